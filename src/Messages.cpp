#include "Messages.hpp"

#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/platform/Addon.hpp"

namespace Corvane {
namespace utils {

std::string Message(std::int16_t index, const std::string& value) {
    std::string text = zelkon::platform::GetLocalizedString(MessageStrings, index);
    const std::size_t placeholder = text.find("%s");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 2, value);
    return text;
}

std::string Message(std::int16_t index, std::initializer_list<std::string> values) {
    std::string text = zelkon::platform::GetLocalizedString(MessageStrings, index);
    std::size_t from = 0;
    for (const std::string& value : values) {
        const std::size_t placeholder = text.find("%s", from);
        if (placeholder == std::string::npos)
            break;
        text.replace(placeholder, 2, value);
        from = placeholder + value.size();
    }
    return text;
}

void ReportMessage(std::int16_t index, const std::string& value) {
    zelkon::ac::interop::WriteReport(Message(index, value), true);
}

void ReportMessage(std::int16_t index, std::initializer_list<std::string> values) {
    zelkon::ac::interop::WriteReport(Message(index, values), true);
}

} // namespace utils
} // namespace Corvane
