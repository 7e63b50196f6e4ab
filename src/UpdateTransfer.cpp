#include "UpdateTransfer.hpp"

#include <cerrno>
#include <cstdlib>

namespace Corvane {
namespace utils {
namespace {

constexpr const char* UserAgent = "Corvane ArchiCAD AddOn";

} // namespace

std::string UpdateServer() {
    const char* setting = std::getenv("CORVANE_UPDATE_SERVER");
    std::string server = setting && *setting ? setting : DefaultUpdateServer;
    if (server.back() != '/')
        server += '/';
    return server;
}

long UpdateTimeout() {
    const char* setting = std::getenv("CORVANE_UPDATE_TIMEOUT");
    if (!setting || !*setting)
        return DefaultUpdateTimeout;
    char* end = nullptr;
    errno = 0;
    const long seconds = std::strtol(setting, &end, 10);
    if (errno != 0 || *end != '\0' || seconds <= 0 || seconds > 3600)
        return DefaultUpdateTimeout;
    return seconds;
}

UpdateTransfer::UpdateTransfer() : curl_(curl_easy_init()) {}

UpdateTransfer::~UpdateTransfer() {
    if (curl_)
        curl_easy_cleanup(curl_);
}

bool UpdateTransfer::Prepare(const char* address, Kind kind, curl_write_callback writer, void* data) {
    if (!curl_)
        return false;
    kind_ = kind;
    const long limit = UpdateTimeout();
    bool ok = curl_easy_setopt(curl_, CURLOPT_URL, address) == CURLE_OK &&
              curl_easy_setopt(curl_, CURLOPT_USERAGENT, UserAgent) == CURLE_OK &&
              curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, writer) == CURLE_OK &&
              curl_easy_setopt(curl_, CURLOPT_WRITEDATA, data) == CURLE_OK &&
              // Addresses come from the server's files: no other protocol, here or after a redirect.
              curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
              curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
              // The requests run on the host's user-interface thread.
              curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
              curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, limit) == CURLE_OK &&
              curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
              curl_easy_setopt(curl_, CURLOPT_LOW_SPEED_TIME, limit) == CURLE_OK;
    if (ok && kind == Kind::Text)
        ok = curl_easy_setopt(curl_, CURLOPT_TIMEOUT, 3 * limit) == CURLE_OK;
    return ok;
}

bool UpdateTransfer::Perform() {
    if (!curl_ || curl_easy_perform(curl_) != CURLE_OK)
        return false;
    if (kind_ == Kind::Text)
        return true;
    long status = 0;
    return curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 &&
           status < 300;
}

} // namespace utils
} // namespace Corvane
