// Text helpers of the dialog world: resources, journal, render and script files.
#pragma once

#include "UniString.hpp"

#include <sstream>
#include <string>

namespace Host {
namespace Dialogs {

inline std::string Utf8(const std::u16string& text) {
    return GS::UniString(text).ToCStr().Get();
}

inline std::u16string Utf16(const std::string& utf8) {
    return GS::UniString(utf8).Units();
}

inline std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace Dialogs
} // namespace Host
