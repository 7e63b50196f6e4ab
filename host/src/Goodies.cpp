/*
 * Answers ACAPI_Goodies by its selector code: one selector finds the element type of a neig ID,
 * two convert priorities between the shown and the element scale. These read par1 and write par2;
 * other codes give APIERR_BADPARS.
 */
#include "APIErrors.h"
#include "API_Goodies.h"
#include "API_Selection.h"
#include "host/src/HostState.hpp"
#include "host/src/Selection.hpp"

#include <string>

namespace {

// The host's element priorities are finer than the ones shown to the user: shown p is element
// 4p + 2. Not the identity, so a forgotten conversion shows.
Int32 ElementPriority(Int32 shown) {
    return shown * 4 + 2;
}
// Inverse of ElementPriority that rounds down for values in between: 6 and 9 both give 1. Element
// 1 shifts to -1 and gives -((1 + 3) / 4) = -1, where plain division would truncate to 0.
Int32 ShownPriority(Int32 element) {
    Int32 shifted = element - 2;
    return shifted >= 0 ? shifted / 4 : -((-shifted + 3) / 4);
}

// Highest byte first: 0x41424344 becomes "ABCD".
std::string CodeText(GSType code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char>((code >> shift) & 0xFF);
    return text;
}

} // namespace

GSErrCode ACAPI_Goodies(API_GoodiesID code, void* par1, void* par2, void*, void*) {
    if (auto err = Host::Enter("ACAPI_Goodies", CodeText(code)))
        return err;
    switch (code) {
    case APIAny_NeigIDToElemTypeID: {
        if (par1 == nullptr || par2 == nullptr)
            return APIERR_BADPARS;
        API_ElemTypeID type = Host::ElemTypeOfNeig(*static_cast<const API_NeigID*>(par1));
        // Refused before *par2 is written.
        if (type == API_ZombieElemID)
            return APIERR_BADPARS;
        *static_cast<API_ElemTypeID*>(par2) = type;
        return NoError;
    }
    case APIAny_UI2ElemPriorityID:
        if (par1 == nullptr || par2 == nullptr)
            return APIERR_BADPARS;
        *static_cast<Int32*>(par2) = ElementPriority(*static_cast<const Int32*>(par1));
        return NoError;
    case APIAny_Elem2UIPriorityID:
        if (par1 == nullptr || par2 == nullptr)
            return APIERR_BADPARS;
        *static_cast<Int32*>(par2) = ShownPriority(*static_cast<const Int32*>(par1));
        return NoError;
    }
    return APIERR_BADPARS;
}
