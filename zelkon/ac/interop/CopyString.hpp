// Copying a text into a fixed-size text field of a host record.
#pragma once

#include "zelkon/ZelkonException.hpp"

#include <algorithm>
#include <cstddef>
#include <string>

namespace zelkon {
namespace ac {
namespace interop {

// The text and its terminating zero must fit the field; a longer text throws before anything is
// written.
template <typename Char, std::size_t N>
void CopyString(Char (&field)[N], const std::basic_string<Char>& text) {
    if (text.size() + 1 > N)
        throw ZelkonException("CopyString: limit exceeded!");
    std::copy(text.begin(), text.end(), field);
    field[text.size()] = Char(0);
}

} // namespace interop
} // namespace ac
} // namespace zelkon
