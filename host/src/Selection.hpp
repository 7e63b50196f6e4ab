// The project's selection, for the host's own calls and for tests.
#pragma once

#include "API_Elements.h"
#include "API_Selection.h"

#include <vector>

namespace Host {

struct SelectionState {
    std::vector<API_Guid> elements; // in selection order
    std::vector<API_Coord> marquee; // empty: no marquee
};
SelectionState& Selection();

// The kind of a selected element of that type; APINeig_None for a type without one here.
API_NeigID NeigOf(API_ElemTypeID type);
// The element type of a kind; API_ZombieElemID for APINeig_None or an unknown kind.
API_ElemTypeID ElemTypeOfNeig(API_NeigID neig);

} // namespace Host
