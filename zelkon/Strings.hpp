// The one place where UTF-8, UTF-16 and the host's strings meet.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace GS {
class UniString;
}

namespace zelkon {

// UTF-8 to UTF-16; throws utf8-cpp's exceptions on malformed input.
std::u16string U(const std::string& utf8);
// A literal or C string is UTF-8 text, not a host string.
std::u16string U(const char* utf8);
std::u16string U(std::string_view utf8);
// The host string's code units up to its first NUL.
std::u16string U(const GS::UniString& text);
// UTF-16 to UTF-8; throws utf8::invalid_utf16 on an unpaired surrogate.
std::string S(const std::u16string& utf16);
// True when the text holds nothing but spaces, tabs and line breaks: no name the host can take.
bool IsBlank(const std::u16string& text);

namespace detail {

// Builds a text by stream insertion inside one expression.
template <typename Writer> std::string Stringize(Writer writer) {
    std::stringstream stream(std::ios::in | std::ios::out);
    writer(stream);
    return stream.str();
}

} // namespace detail
} // namespace zelkon
