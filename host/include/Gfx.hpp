// Graphix basics: colours and 8 x 8 fill patterns.
#pragma once

#include "GSTypes.hpp"

namespace Gfx {

// Bytes red, green, blue, alpha.
class Color {
public:
    Color() = default;
    Color(UInt8 red, UInt8 green, UInt8 blue, UInt8 alpha = 255) : r_(red), g_(green), b_(blue), a_(alpha) {}

    UInt8 GetRed() const { return r_; }
    UInt8 GetGreen() const { return g_; }
    UInt8 GetBlue() const { return b_; }
    UInt8 GetAlpha() const { return a_; }

    bool operator==(const Color& other) const {
        return r_ == other.r_ && g_ == other.g_ && b_ == other.b_ && a_ == other.a_;
    }
    bool operator!=(const Color& other) const { return !(*this == other); }

private:
    UInt8 r_ = 0, g_ = 0, b_ = 0, a_ = 255;
};

// Eight rows of eight bits, the top row first and the leftmost pixel in the highest bit: a set bit
// is painted in the foreground colour, a clear bit in the background colour.
struct Pattern {
    UInt8 rows[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

    Pattern() = default;
    explicit Pattern(const UInt8 (&bytes)[8]) {
        for (int i = 0; i < 8; ++i)
            rows[i] = bytes[i];
    }
    // Row i is byte i of `bits` counted from the lowest.
    explicit Pattern(UInt64 bits) {
        for (int i = 0; i < 8; ++i)
            rows[i] = UInt8(bits >> (8 * i));
    }
    bool IsSolid() const {
        for (UInt8 row : rows)
            if (row != 0xFF)
                return false;
        return true;
    }
    bool operator==(const Pattern& other) const {
        for (int i = 0; i < 8; ++i)
            if (rows[i] != other.rows[i])
                return false;
        return true;
    }
};

} // namespace Gfx
