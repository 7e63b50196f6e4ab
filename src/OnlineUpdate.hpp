// The online update check: a newer add-on for this host version, or else a newer catalogue.
//
// The server publishes <server>CorvaneUpdater/application/version.xml and
// <server>CorvaneUpdater/database/version.xml (server: UpdateServer()). Versions are dotted
// numbers compared number by number, so 1.11 is newer than 1.9.
#pragma once

#include <string>
#include <vector>

namespace Corvane {
namespace utils {

// True when an add-on or catalogue update was started (installed or failed); the menu command
// then ends. Once a request has timed out, the command asks that server nothing more.
bool CheckOnlineUpdate();

// How a request of the update ended: with a whole answer, failed, or cut at a time limit.
enum class Fetch { Received, Failed, TimedOut };

// The body of a GET of `address`; `content` stays empty unless the whole answer came and is no
// HTTP error.
Fetch FetchOnlineContent(const char* address, std::string& content);
// The same, true when the answer came.
bool GetOnlineContent(const char* address, std::string& content);

// `offers` becomes the installer address of the greatest release newer than the add-on whose
// "ac" lists this host version (exactly: "124" is not host 24), or stays empty. The result is how
// the version file's request ended (Failed too when it does not parse).
Fetch CheckApplicationUpdate(const std::string& address, std::vector<std::string>& offers);

// `archive` becomes the address of the greatest catalogue release newer than the local
// catalogue (a whole catalogue when the local one has no version, a partial update otherwise),
// or stays empty. A release whose version is not a dotted number is passed over; the address is
// kept only when it is on the scheme and host of `address`.
void CheckDatabaseUpdate(const std::string& address, std::string& archive);

// Asks about the installer of the first offer (and of a second one); the chosen address, empty
// when the user declines, no offer has a usable file type or a text of the question cannot be
// read (it is then not asked).
std::string GetUserConfirmationForAppUpdate(const std::vector<std::string>& offers);

// Asks about a catalogue update; true when the user agreed, false without asking when a text of
// the question cannot be read.
bool GetUserConfirmationForDbUpdate(const std::string& archive);

} // namespace utils
} // namespace Corvane
