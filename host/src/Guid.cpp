/*
 * Converts between a GUID as sixteen bytes and the API record with its integer fields. The
 * record's comparisons and its text go through the byte form, so the conversion below decides them
 * too.
 */
#include "API_Base.h"
#include "GSGuid.hpp"

#include <cstdio>
#include <tuple>

namespace GS {

bool Guid::IsNull() const {
    for (UInt8 b : bytes_)
        if (b != 0)
            return false;
    return true;
}

// Sixteen bytes as two digits each make 32 characters, four hyphens make 36, and the closing zero
// fills the 37th.
UniString Guid::ToUniString() const {
    char text[37];
    const auto& b = bytes_;
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return UniString(text);
}

} // namespace GS

bool API_Guid::operator==(const API_Guid& o) const {
    return APIGuid2GSGuid(*this) == APIGuid2GSGuid(o);
}
bool API_Guid::operator<(const API_Guid& o) const {
    return APIGuid2GSGuid(*this) < APIGuid2GSGuid(o);
}

// Integer fields go highest byte first whatever the machine's byte order: time_low 0x01020304
// gives 01 02 03 04.
GS::Guid APIGuid2GSGuid(const API_Guid& g) {
    std::array<UInt8, 16> b{};
    b[0] = static_cast<UInt8>(g.time_low >> 24);
    b[1] = static_cast<UInt8>(g.time_low >> 16);
    b[2] = static_cast<UInt8>(g.time_low >> 8);
    b[3] = static_cast<UInt8>(g.time_low);
    b[4] = static_cast<UInt8>(g.time_mid >> 8);
    b[5] = static_cast<UInt8>(g.time_mid);
    b[6] = static_cast<UInt8>(g.time_hi_and_version >> 8);
    b[7] = static_cast<UInt8>(g.time_hi_and_version);
    b[8] = g.clock_seq_hi_and_reserved;
    b[9] = g.clock_seq_low;
    for (int i = 0; i < 6; ++i)
        b[10 + i] = g.node[i];
    return GS::Guid(b);
}

// Undoes APIGuid2GSGuid field by field; a change of byte order in one must be made in the other.
API_Guid GSGuid2APIGuid(const GS::Guid& guid) {
    const auto& b = guid.Bytes();
    API_Guid g{};
    // Widened before the shift, as a byte of 0x80 or more shifted by 24 overflows int.
    g.time_low = (UInt32(b[0]) << 24) | (UInt32(b[1]) << 16) | (UInt32(b[2]) << 8) | UInt32(b[3]);
    g.time_mid = static_cast<UInt16>((b[4] << 8) | b[5]);
    g.time_hi_and_version = static_cast<UInt16>((b[6] << 8) | b[7]);
    g.clock_seq_hi_and_reserved = b[8];
    g.clock_seq_low = b[9];
    for (int i = 0; i < 6; ++i)
        g.node[i] = b[10 + i];
    return g;
}

GS::UniString APIGuidToString(const API_Guid& guid) {
    return APIGuid2GSGuid(guid).ToUniString();
}
