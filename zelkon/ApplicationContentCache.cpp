/*
 * Decides whether a content file may be read, and reads it. The cache's lookup first tests the
 * name as text, then resolves links and checks the real location, and only then builds an object
 * whose Init loads the bytes. Failures give empty results and a line on standard error, not
 * exceptions.
 */
#include "zelkon/ApplicationContentCache.hpp"

#include "zelkon/platform/Files.hpp"
#include "zelkon/platform/Paths.hpp"

#include <boost/filesystem/operations.hpp>

#include <iostream>
#include <utility>

namespace zelkon {

bool IsSafeContentName(const std::string& fileName) {
    if (fileName.empty() || fileName[0] == '/' || fileName[0] == '\\')
        return false;
    if (fileName.size() >= 2 && fileName[1] == ':')
        return false;
    std::size_t start = 0;
    // Compares whole components: "a/../b" is refused at its second part, while "a..b" passes. The
    // loop ends because the last part moves start past the size.
    while (start <= fileName.size()) {
        std::size_t end = fileName.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = fileName.size();
        if (fileName.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void ApplicationContentObject::Init(const char* path, const AnyKey&, const ContentLimits& limits) {
    boost::system::error_code error;
    // The size is checked before the file is read into memory. If it cannot be determined,
    // ReadFile decides.
    const std::uintmax_t bytes = boost::filesystem::file_size(platform::ToPath(std::string(path)), error);
    if (!error && bytes > limits.fileBytes) {
        size = 0;
        detail::ReportTooLarge(path);
        return;
    }
    char* buffer = nullptr;
    size = platform::ReadFile(path, buffer);
    data.reset(buffer);
    if (size == 0)
        detail::ReportNotFound(path);
}

namespace detail {

void ReportNotFound(const std::string& path) {
    std::cerr << "NOT FOUND: " << path << std::endl;
}

void ReportTooLarge(const std::string& path) {
    std::cerr << "TOO LARGE: " << path << std::endl;
}

std::string ResolvedInside(const std::string& folder, const std::string& path) {
    namespace fs = boost::filesystem;
    boost::system::error_code error;
    const fs::path inside = fs::canonical(platform::ToPath(folder), error);
    if (error)
        return {};
    const fs::path resolved = fs::canonical(platform::ToPath(path), error);
    if (error || !fs::is_regular_file(resolved, error) || error)
        return {};
    // Part by part, so that "Pictures2" is not inside "Pictures".
    auto part = resolved.begin();
    // For "/r/Pictures" and "/r/Pictures2/a.png" the walk stops at the differing third part.
    for (const fs::path& step : inside) {
        if (part == resolved.end() || *part != step)
            return {};
        ++part;
    }
    return part == resolved.end() ? std::string() : platform::ToString(resolved);
}

} // namespace detail

ApplicationContentCache::ApplicationContentCache(std::string root, ContentLimits limits)
    : root_(std::move(root)), limits_(limits) {
    entries_.max_load_factor(1.0f);
}

} // namespace zelkon
