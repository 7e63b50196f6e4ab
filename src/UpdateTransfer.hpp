// One HTTP GET of the online update, with the options every update request shares.
//
// The update server is the setting CORVANE_UPDATE_SERVER (environment), by default
// DefaultUpdateServer. CORVANE_UPDATE_TIMEOUT (whole seconds) bounds connecting and any stall of a
// transfer; a text may take three times as long in all. Only http and https are spoken.
#pragma once

#include <curl/curl.h>

#include <string>

namespace Corvane {
namespace utils {

constexpr const char* DefaultUpdateServer = "https://updates.corvane.example/";
constexpr long DefaultUpdateTimeout = 10;

// The server address of the setting, ending in "/".
std::string UpdateServer();
// The time limit of the setting in seconds; the default for a missing or bad value.
long UpdateTimeout();

class UpdateTransfer {
public:
    enum class Kind { Text, File };

    UpdateTransfer();
    ~UpdateTransfer();
    UpdateTransfer(const UpdateTransfer&) = delete;
    UpdateTransfer& operator=(const UpdateTransfer&) = delete;

    // Sets the address, the user agent, the time limits and the writer with its data; false
    // when the transfer could not be made or an option is refused.
    bool Prepare(const char* address, Kind kind, curl_write_callback writer, void* data);
    // A complete transfer: false for a failed or broken-off transfer and an HTTP error (400 and
    // up); a file also needs a success status (2xx), so the body of a redirect is no file.
    bool Perform();

private:
    CURL* curl_;
    Kind kind_ = Kind::Text;
};

} // namespace utils
} // namespace Corvane
