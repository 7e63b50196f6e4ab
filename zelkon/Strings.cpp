#include "zelkon/Strings.hpp"

#include <UniString.hpp>
#include <utf8.h>

#include <iterator>

namespace zelkon {

std::u16string U(const std::string& utf8) {
    std::u16string result;
    utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(result));
    return result;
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
