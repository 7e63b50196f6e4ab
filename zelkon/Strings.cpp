#include "zelkon/Strings.hpp"

#include <UniString.hpp>
#include <utf8.h>

#include <cstdint>
#include <cstring>
#include <iterator>

namespace zelkon {

namespace {

bool IsAscii(const char* text, std::size_t length) {
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, text + i, 8);
        bits |= chunk;
    }
    for (; i < length; ++i)
        bits |= static_cast<unsigned char>(text[i]);
    return (bits & 0x8080808080808080ull) == 0;
}

// utf8::utf8to16 with ASCII copied straight through, a whole text or eight bytes at a time: a text
// never has more UTF-16 units than UTF-8 bytes, so the result is sized once. Other bytes go through
// utf8::next, which validates and throws as utf8to16 does.
std::u16string Decode(const char* text, std::size_t length) {
    if (IsAscii(text, length)) // each byte is its unit
        return std::u16string(reinterpret_cast<const unsigned char*>(text),
                              reinterpret_cast<const unsigned char*>(text) + length);
    std::u16string result(length, u'\0');
    char16_t* out = result.data();
    const char* p = text;
    const char* const end = text + length;
    while (p != end) {
        std::uint64_t chunk;
        if (end - p >= 8 && (std::memcpy(&chunk, p, 8), (chunk & 0x8080808080808080ull) == 0)) {
            for (int i = 0; i < 8; ++i)
                out[i] = static_cast<unsigned char>(p[i]);
            out += 8;
            p += 8;
            continue;
        }
        const auto byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) {
            *out++ = byte;
            ++p;
            continue;
        }
        const std::uint32_t codePoint = utf8::next(p, end);
        if (codePoint > 0xFFFF) {
            *out++ = static_cast<char16_t>((codePoint >> 10) + 0xD7C0);
            *out++ = static_cast<char16_t>((codePoint & 0x3FF) + 0xDC00);
        } else {
            *out++ = static_cast<char16_t>(codePoint);
        }
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

} // namespace

std::u16string U(const std::string& utf8) {
    return Decode(utf8.data(), utf8.size());
}

std::u16string U(const char* utf8) {
    return Decode(utf8, std::strlen(utf8));
}

std::u16string U(std::string_view utf8) {
    return Decode(utf8.data(), utf8.size());
}

std::u16string U(const GS::UniString& text) {
    const std::u16string& units = text.Units();
    return units.substr(0, units.find(u'\0'));
}

std::string S(const std::u16string& utf16) {
    std::string result;
    utf8::utf16to8(utf16.begin(), utf16.end(), std::back_inserter(result));
    return result;
}

} // namespace zelkon
