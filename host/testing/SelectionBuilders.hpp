// The selection, undo steps and property imports of the stand-in project, for tests.
#pragma once

#include "API_Attributes.h"
#include "host/src/PropertyImport.hpp"
#include "host/src/Selection.hpp"
#include "host/src/Undo.hpp"

#include <vector>

namespace HostTesting {

// Replaces the selection; with a marquee the host hands its outline back with the selection.
void SelectElements(const std::vector<API_Guid>& elements, bool withMarquee = false);

// A composite structure of the given skins (building material index, thickness in metres, flag
// bits) with skin lines of line type 1 and pen 1; returns its index.
struct SkinSpec {
    API_AttributeIndex buildingMaterial;
    double thickness;
    Int16 flagBits = 0;
    Int16 endFacePen = 1;
};
API_AttributeIndex AddComposite(const std::u16string& name, Int16 useFlags,
                                const std::vector<SkinSpec>& skins);

// A placed wall, slab, roof or shell with a composite (index > 0) or basic structure (index 0).
API_Guid PlaceStructured(API_ElemTypeID type, API_AttributeIndex composite);

} // namespace HostTesting
