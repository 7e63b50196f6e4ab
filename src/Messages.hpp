// The add-on's messages about own data and about commands that could not do what was asked.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Corvane {
namespace utils {

// The string list of these messages in the add-on's resource file.
constexpr std::int16_t MessageStrings = 23100;

// Message `index`, its "%s" replaced by the value.
std::string Message(std::int16_t index, const std::string& value = {});
// Message `index`, its "%s" replaced by the values in turn.
std::string Message(std::int16_t index, std::initializer_list<std::string> values);
// Writes the message into the session report and shows it as an alert.
void ReportMessage(std::int16_t index, const std::string& value = {});
void ReportMessage(std::int16_t index, std::initializer_list<std::string> values);

} // namespace utils
} // namespace Corvane
