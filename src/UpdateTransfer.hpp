// One HTTP GET of the online update, with the options and limits every update request shares.
//
// Settings (environment), each falling back to its default when missing or not a number in range:
//   CORVANE_UPDATE_SERVER            the update server, by default DefaultUpdateServer
//   CORVANE_UPDATE_TIMEOUT           seconds (10): connecting, and any stall of a transfer; a
//                                    version file may take three times as long in all
//   CORVANE_UPDATE_DOWNLOAD_TIME     seconds (600): the whole archive download
//   CORVANE_UPDATE_MAX_VERSION_FILE  bytes (1 MiB) of a version file
//   CORVANE_UPDATE_MAX_ARCHIVE       bytes (256 MiB) of an archive
//   CORVANE_UPDATE_MAX_UNPACKED      bytes (1 GiB) of all files of an archive, unpacked
//   CORVANE_UPDATE_MAX_ENTRIES       entries (10,000) of an archive
//   CORVANE_PICTURE_MAX_FILE         bytes (16 MiB) of a picture file, shown or brought by an update
//   CORVANE_PICTURE_MAX_PIXELS       pixels (4096 x 4096) a picture's header declares
// Only http and https are spoken.
#pragma once

#include "zelkon/ApplicationContentCache.hpp"

#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace Corvane {
namespace utils {

constexpr const char* DefaultUpdateServer = "https://updates.corvane.example/";

struct UpdateLimits {
    long stallSeconds = 10;
    long downloadSeconds = 600;
    std::uint64_t versionFileBytes = std::uint64_t(1) << 20;
    std::uint64_t archiveBytes = std::uint64_t(256) << 20;
    std::uint64_t unpackedBytes = std::uint64_t(1) << 30;
    std::uint64_t entries = 10000;
};

// The server address of the setting, ending in "/".
std::string UpdateServer();
// The limits of the settings.
UpdateLimits ReadUpdateLimits();
// The limits of a picture, of the settings.
zelkon::ContentLimits ReadPictureLimits();

// True when `address` is an http or https address with the scheme and host of `server`.
bool OnSameServer(const std::string& address, const std::string& server);

class UpdateTransfer {
public:
    enum class Kind { Text, File };

    explicit UpdateTransfer(const UpdateLimits& limits);
    ~UpdateTransfer();
    UpdateTransfer(const UpdateTransfer&) = delete;
    UpdateTransfer& operator=(const UpdateTransfer&) = delete;

    // Sets the address, the user agent, the limits of the kind and the writer with its data;
    // false when the transfer could not be made or an option is refused.
    bool Prepare(const char* address, Kind kind, curl_write_callback writer, void* data);
    // A complete transfer: false for a failed or broken-off transfer, an HTTP error (400 and
    // up), a stall, a transfer over its time or size limit (an announced size over it is refused
    // before the body comes); a file also needs a success status (2xx), so the body of a
    // redirect is no file.
    bool Perform();
    // Whether the last Perform was cut at a time limit (connecting, a stall, the whole time).
    bool TimedOut() const { return timedOut_; }

private:
    static size_t Receive(char* data, size_t size, size_t count, void* transfer);

    CURL* curl_;
    UpdateLimits limits_;
    Kind kind_ = Kind::Text;
    curl_write_callback writer_ = nullptr;
    void* data_ = nullptr;
    std::uint64_t received_ = 0;
    std::uint64_t maxBytes_ = 0;
    std::chrono::steady_clock::time_point lastData_;
    bool timedOut_ = false;
};

} // namespace utils
} // namespace Corvane
