/*
 * Runs one HTTP transfer at a time under limits on size, silence and total time, and reads those
 * limits from environment variables. Prepare must succeed before Perform: it sets the curl handle
 * up and picks the byte limit and total time by kind. During Perform, libcurl passes each block to
 * Receive, which counts it, restarts the stall clock and hands it to the caller's writer. The two
 * methods share `received_` and `lastData_`, which Perform resets before it starts.
 */
#include "src/UpdateTransfer.hpp"

#include <boost/algorithm/string/case_conv.hpp>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <locale>
#include <memory>

namespace Corvane {
namespace utils {
namespace {

constexpr const char* UserAgent = "Corvane ArchiCAD AddOn";
// How often a running transfer looks at its stall clock.
constexpr long PollMilliseconds = 50;

// A whole positive number of the setting, at most `max`; `fallback` otherwise.
std::uint64_t Setting(const char* name, std::uint64_t fallback, std::uint64_t max) {
    const char* setting = std::getenv(name);
    // strtoull would skip spaces and accept a sign, turning "-5" into a huge number; asking for a
    // leading digit rules both out.
    if (!setting || !std::isdigit(static_cast<unsigned char>(*setting)))
        return fallback;
    char* end = nullptr;
    // strtoull reports an overflow through errno and does not clear it on success, so an older
    // error would otherwise be taken for one.
    errno = 0;
    const unsigned long long value = std::strtoull(setting, &end, 10);
    // A bad value is replaced, not clamped: with a maximum of 3600, "120" gives 120, while "4000",
    // "0" and "10s" all give the fallback.
    if (errno != 0 || *end != '\0' || value == 0 || value > max)
        return fallback;
    return value;
}

// The scheme and host of an absolute address, lower case; false when it has none.
bool SchemeAndHost(const std::string& address, std::string& scheme, std::string& host) {
    std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    // With no flags libcurl does not guess a scheme, so an address without one is refused here.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return false;
    char* part = nullptr;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &part, 0) != CURLUE_OK)
        return false;
    scheme = boost::algorithm::to_lower_copy(std::string(part), std::locale::classic());
    // The string belongs to libcurl and must be released with curl_free once copied; the host
    // below is handled the same way.
    curl_free(part);
    if (curl_url_get(url.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK)
        return false;
    host = boost::algorithm::to_lower_copy(std::string(part), std::locale::classic());
    curl_free(part);
    return !host.empty();
}

} // namespace

std::string UpdateServer() {
    const char* setting = std::getenv("CORVANE_UPDATE_SERVER");
    // A variable that is set but empty counts as not set.
    std::string server = setting && *setting ? setting : DefaultUpdateServer;
    // Guarantees a trailing "/", so a file name can be appended directly: a setting ending in
    // "/updates" becomes "/updates/".
    if (server.back() != '/')
        server += '/';
    return server;
}

UpdateLimits ReadUpdateLimits() {
    const UpdateLimits defaults;
    UpdateLimits limits;
    // The maximum of an hour, and of a day for the next setting, keeps an accepted value within a
    // 32-bit long, even after Prepare multiplies the stall time by three.
    limits.stallSeconds = long(Setting("CORVANE_UPDATE_TIMEOUT", std::uint64_t(defaults.stallSeconds), 3600));
    limits.downloadSeconds =
        long(Setting("CORVANE_UPDATE_DOWNLOAD_TIME", std::uint64_t(defaults.downloadSeconds), 86400));
    const std::uint64_t terabyte = std::uint64_t(1) << 40;
    limits.versionFileBytes = Setting("CORVANE_UPDATE_MAX_VERSION_FILE", defaults.versionFileBytes, terabyte);
    limits.archiveBytes = Setting("CORVANE_UPDATE_MAX_ARCHIVE", defaults.archiveBytes, terabyte);
    limits.unpackedBytes = Setting("CORVANE_UPDATE_MAX_UNPACKED", defaults.unpackedBytes, terabyte);
    limits.entries = Setting("CORVANE_UPDATE_MAX_ENTRIES", defaults.entries, 1000000);
    return limits;
}

zelkon::ContentLimits ReadPictureLimits() {
    const zelkon::ContentLimits defaults;
    zelkon::ContentLimits limits;
    // A picture is read into memory whole, its size an int for the decoder.
    limits.fileBytes = Setting("CORVANE_PICTURE_MAX_FILE", defaults.fileBytes, std::uint64_t(1) << 30);
    limits.pixels = Setting("CORVANE_PICTURE_MAX_PIXELS", defaults.pixels, std::uint64_t(1) << 28);
    return limits;
}

bool OnSameServer(const std::string& address, const std::string& server) {
    std::string scheme, host, serverScheme, serverHost;
    // Testing one scheme for http or https is enough, as the other must equal it. The same host
    // under http and https does not count as the same server.
    return SchemeAndHost(address, scheme, host) && SchemeAndHost(server, serverScheme, serverHost) &&
           (scheme == "http" || scheme == "https") && scheme == serverScheme && host == serverHost;
}

UpdateTransfer::UpdateTransfer(const UpdateLimits& limits) : curl_(curl_easy_init()), limits_(limits) {}

UpdateTransfer::~UpdateTransfer() {
    if (curl_)
        curl_easy_cleanup(curl_);
}

bool UpdateTransfer::Prepare(const char* address, Kind kind, curl_write_callback writer, void* data) {
    // curl_easy_init may have failed in the constructor, which cannot report it; Prepare and
    // Perform then return false.
    if (!curl_)
        return false;
    kind_ = kind;
    writer_ = writer;
    data_ = data;
    maxBytes_ = kind == Kind::Text ? limits_.versionFileBytes : limits_.archiveBytes;
    // A text gets three times the stall time in all, so 20 seconds of allowed silence mean at most
    // 60 for the whole transfer. An archive has its own total.
    const long total = kind == Kind::Text ? 3 * limits_.stallSeconds : limits_.downloadSeconds;
    // The first option that libcurl refuses makes the result false. The handle keeps `this` and,
    // through it, `data`, so both must stay in place until Perform has returned.
    return curl_easy_setopt(curl_, CURLOPT_URL, address) == CURLE_OK &&
           curl_easy_setopt(curl_, CURLOPT_USERAGENT, UserAgent) == CURLE_OK &&
           curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &UpdateTransfer::Receive) == CURLE_OK &&
           curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this) == CURLE_OK &&
           // Addresses come from the server's files: no other protocol, here or after a redirect.
           curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(curl_, CURLOPT_FAILONERROR, 1L) == CURLE_OK &&
           // The requests run on the host's user-interface thread.
           curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, limits_.stallSeconds) == CURLE_OK &&
           curl_easy_setopt(curl_, CURLOPT_TIMEOUT, total) == CURLE_OK &&
           // An announced length over the limit is refused before the body comes.
           curl_easy_setopt(curl_, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(maxBytes_)) == CURLE_OK;
}

size_t UpdateTransfer::Receive(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<UpdateTransfer*>(self);
    // With a limit of 100 and 90 received, a block of 16 is more than the 10 left: returning 0
    // makes libcurl end the transfer with a write error. The std::min below keeps the subtraction
    // from wrapping.
    const std::uint64_t bytes = std::uint64_t(size) * count;
    // A body without an announced length is counted as it comes.
    if (bytes > transfer->maxBytes_ - std::min(transfer->received_, transfer->maxBytes_))
        return 0;
    transfer->received_ += bytes;
    transfer->lastData_ = std::chrono::steady_clock::now();
    return transfer->writer_(data, size, count, transfer->data_);
}

bool UpdateTransfer::Perform() {
    if (!curl_)
        return false;
    // Driven here rather than by curl_easy_perform: libcurl's own low-speed check averages over
    // seconds and cuts a stall late, at up to several times its limit.
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), curl_) != CURLM_OK)
        return false;
    const auto stall = std::chrono::seconds(limits_.stallSeconds);
    received_ = 0;
    timedOut_ = false;
    // The clock starts before the connection is made, so a server that never answers also counts
    // as stalled.
    lastData_ = std::chrono::steady_clock::now();
    bool ok = true;
    for (int running = 1;;) {
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            ok = false;
            break;
        }
        // Tested before the stall clock, so a transfer that has just finished is not reported as
        // timed out.
        if (!running)
            break;
        if (std::chrono::steady_clock::now() - lastData_ >= stall) {
            ok = false;
            timedOut_ = true;
            break;
        }
        // Returns early when the connection has something to do, and after 50 ms at the latest, so
        // a stall is noticed soon after its limit.
        if (curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr) != CURLM_OK) {
            ok = false;
            break;
        }
    }
    CURLcode result = CURLE_OK;
    if (ok) {
        int left = 0;
        // The message is valid only until the handle is removed, so its result is copied before
        // curl_multi_remove_handle.
        const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
        ok = message && message->msg == CURLMSG_DONE;
        if (ok)
            result = message->data.result;
    }
    curl_multi_remove_handle(multi.get(), curl_);
    // Covers both kinds of timeout: the stall found in the loop, and the connection or total time
    // limit that libcurl enforces itself.
    timedOut_ = timedOut_ || result == CURLE_OPERATION_TIMEDOUT;
    if (!ok || result != CURLE_OK)
        return false;
    if (kind_ == Kind::Text)
        return true;
    // FAILONERROR fails only statuses from 400 up, so a 304 would still end with CURLE_OK. An
    // archive is accepted only with a status from 200 to 299.
    long status = 0;
    return curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status >= 200 &&
           status < 300;
}

} // namespace utils
} // namespace Corvane
