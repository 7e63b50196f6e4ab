// The add-on's messages about own data and about commands that could not do what was asked.
#pragma once

#include "src/StringLists.hpp"

#include <initializer_list>
#include <string>

namespace Corvane {
namespace utils {

// Message `id`, its "%s" replaced by the value.
std::string Message(MessageId id, const std::string& value = {});
// Message `id`, its "%s" replaced by the values in turn.
std::string Message(MessageId id, std::initializer_list<std::string> values);
// Writes the message into the session report and shows it as an alert.
void ReportMessage(MessageId id, const std::string& value = {});
void ReportMessage(MessageId id, std::initializer_list<std::string> values);

} // namespace utils
} // namespace Corvane
