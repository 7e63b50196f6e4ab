#include "src/Messages.hpp"

#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/platform/Addon.hpp"

namespace Corvane {
namespace utils {

std::string Message(MessageId id, const std::string& value) {
    std::string text = LocalizedText(id);
    const std::size_t placeholder = text.find("%s");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 2, value);
    return text;
}

std::string Message(MessageId id, std::initializer_list<std::string> values) {
    std::string text = LocalizedText(id);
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

void ReportMessage(MessageId id, const std::string& value) {
    zelkon::ac::interop::WriteReport(Message(id, value), true);
}

void ReportMessage(MessageId id, std::initializer_list<std::string> values) {
    zelkon::ac::interop::WriteReport(Message(id, values), true);
}

} // namespace utils
} // namespace Corvane
