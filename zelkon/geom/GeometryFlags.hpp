#pragma once

#include "zelkon/EnumNameTable.hpp"

#include <cstdint>

namespace zelkon::geom {

// Bit sets: 2 every curve, 4 straight, 8 circular, 16 bounded, plus one bit per kind.
// None and Point are the empty and the single-point intersection results.
enum class GeometryFlags : std::int32_t {
    None = 0,
    Point = 1,
    Line = 64 + 4 + 2,
    LineSegment = 128 + 16 + 4 + 2,
    Circle = 256 + 8 + 2,
    CircularArc = 512 + 16 + 8 + 2,
};

// The names of the four curve kinds.
extern const EnumNameTable<GeometryFlags> GeometryNameTable;

} // namespace zelkon::geom
