#pragma once

#include <cstddef>
#include <cstdint>

using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using GSSize = Int64;
using USize = UInt32;
using GSFlags = UInt32;
using GSType = UInt32;
using GSErrCode = Int32;
using GSPtr = char*;
using GSHandle = char**;
using GSConstHandle = const char* const*;

constexpr GSErrCode NoError = 0;

namespace GS {
namespace UniChar {
// One UTF-16 code unit.
using Layout = char16_t;
} // namespace UniChar
} // namespace GS
