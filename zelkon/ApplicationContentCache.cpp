#include "zelkon/ApplicationContentCache.hpp"

#include "zelkon/platform/Files.hpp"

#include <iostream>
#include <utility>

namespace zelkon {

bool IsSafeContentName(const std::string& fileName) {
    if (fileName.empty() || fileName[0] == '/' || fileName[0] == '\\')
        return false;
    if (fileName.size() >= 2 && fileName[1] == ':')
        return false;
    std::size_t start = 0;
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

void ApplicationContentObject::Init(const char* path, const AnyKey&) {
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

} // namespace detail

ApplicationContentCache::ApplicationContentCache(std::string root) : root_(std::move(root)) {
    entries_.max_load_factor(1.0f);
}

} // namespace zelkon
