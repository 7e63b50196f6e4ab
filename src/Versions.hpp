// Dotted version texts ("1.11", "2024.10"), compared number by number.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Corvane {
namespace utils {

// The numbers of a dotted version ("2024.10" gives 2024 and 10) as digit texts without leading
// zeros; false for anything else.
bool VersionNumbers(const std::string& version, std::vector<std::string>& numbers);

// Below 0, 0 or above 0 as the digit text `a` (no leading zeros) is a smaller, the same or a
// greater number than `b`, of any length.
int CompareNumbers(const std::string& a, const std::string& b);

// Below 0, 0 or above 0 as version `a` is older than, the same as or newer than `b`; nothing
// when either is not a dotted number ("1", "1.11", "2024.10"). Missing numbers count as 0.
std::optional<int> CompareVersions(const std::string& a, const std::string& b);

} // namespace utils
} // namespace Corvane
