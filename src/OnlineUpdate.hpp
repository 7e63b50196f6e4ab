// The online update check: a newer add-on for this host version, or else a newer catalogue.
//
// The server publishes <server>CorvaneUpdater/application/version.xml and
// <server>CorvaneUpdater/database/version.xml (server: UpdateServer()). Versions are compared as
// plain text, so 1.9 is newer than 1.11.
#pragma once

#include <string>
#include <vector>

namespace Corvane {
namespace utils {

// True when an add-on or catalogue update was started; the menu command then ends.
bool CheckOnlineUpdate();

// The body of a GET of `address`; false (and `content` empty) when no complete answer came or
// the answer is an HTTP error.
bool GetOnlineContent(const char* address, std::string& content);

// `offers` becomes the installer address of the greatest release newer than the add-on for this
// host version, or stays empty.
void CheckApplicationUpdate(const std::string& address, std::vector<std::string>& offers);

// `archive` becomes the address of the greatest catalogue release newer than the local
// catalogue (a whole catalogue when the local one has no version, a partial update otherwise),
// or stays empty. A release whose version does not begin with a number is passed over.
void CheckDatabaseUpdate(const std::string& address, std::string& archive);

// Asks about the installer of the first offer (and of a second one); the chosen address, empty
// when the user declines or no offer has a usable file type.
std::string GetUserConfirmationForAppUpdate(const std::vector<std::string>& offers);

// Asks about a catalogue update; true when the user agreed.
bool GetUserConfirmationForDbUpdate(const std::string& archive);

} // namespace utils
} // namespace Corvane
