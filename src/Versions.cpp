#include "src/Versions.hpp"

#include <algorithm>
#include <cctype>

namespace Corvane {
namespace utils {

bool VersionNumbers(const std::string& version, std::vector<std::string>& numbers) {
    numbers.clear();
    size_t start = 0;
    for (;;) {
        const size_t dot = std::min(version.find('.', start), version.size());
        if (dot == start)
            return false;
        for (size_t i = start; i < dot; ++i)
            if (!std::isdigit(static_cast<unsigned char>(version[i])))
                return false;
        const size_t first = std::min(version.find_first_not_of('0', start), dot - 1);
        numbers.push_back(version.substr(first, dot - first));
        if (dot == version.size())
            return true;
        start = dot + 1;
    }
}

int CompareNumbers(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

std::optional<int> CompareVersions(const std::string& a, const std::string& b) {
    std::vector<std::string> left, right;
    if (!VersionNumbers(a, left) || !VersionNumbers(b, right))
        return std::nullopt;
    // Missing numbers count as 0: 1.11 is 1.11.0.
    for (size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        const int order = CompareNumbers(i < left.size() ? left[i] : "0", i < right.size() ? right[i] : "0");
        if (order != 0)
            return order;
    }
    return 0;
}

} // namespace utils
} // namespace Corvane
