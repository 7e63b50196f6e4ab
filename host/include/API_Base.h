// Records shared by every family of host calls.
#pragma once

#include "GSRoot.hpp"

struct API_Guid {
    UInt32 time_low;
    UInt16 time_mid;
    UInt16 time_hi_and_version;
    UInt8 clock_seq_hi_and_reserved;
    UInt8 clock_seq_low;
    UInt8 node[6];

    bool operator==(const API_Guid& o) const;
    bool operator!=(const API_Guid& o) const { return !(*this == o); }
    bool operator<(const API_Guid& o) const;
};

constexpr API_Guid APINULLGuid{};

struct API_Coord {
    double x;
    double y;
};

// Colour components from 0 to 1.
struct API_RGBColor {
    double red;
    double green;
    double blue;
};

// The text form puts time_low first (most significant byte first), as the host's does.
GS::Guid APIGuid2GSGuid(const API_Guid& guid);
API_Guid GSGuid2APIGuid(const GS::Guid& guid);
GS::UniString APIGuidToString(const API_Guid& guid);

// The host marks a field as written by setting its first byte to 0xFF:
// ACAPI_ELEMENT_MASK_SET(mask, wall.modelElemStructureType).
#define ACAPI_ELEMENT_MASK_SET(mask, field) (reinterpret_cast<unsigned char*>(&((mask).field))[0] = 0xFF)
#define ACAPI_ELEMENT_MASK_CHECK(mask, field)                                                                \
    (reinterpret_cast<const unsigned char*>(&((mask).field))[0] == 0xFF)
