// The catalogue's enumerations; all are 16 bits wide, as the host's fields they end up in.
#pragma once

#include <cstdint>

namespace Corvane {

enum class Layer_Type : std::int16_t { core = 0, finish = 1, other = 2, none = 3 };

enum class Fill_Direction : std::int16_t { projectorigin = 0, elementorigin = 1, fittoskin = 2 };

// Single bits: an element-type mask is the bitwise or of several. 0 means none.
enum AC_Elem_Type : std::uint16_t { Wall = 1, Slab = 2, Roof = 4, Shell = 8, Object = 16 };
// The element types a composite structure serves; a composite's host flags keep them in the same
// bits.
constexpr std::uint16_t CompositeElemTypes = Wall | Slab | Roof | Shell;

// Tile layout of a product group.
enum class GroupAppearance : std::int16_t { top_large = 0, top = 1, bottom = 2 };

} // namespace Corvane
