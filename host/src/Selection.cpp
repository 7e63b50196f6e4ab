/*
 * Holds the project's selection and answers ACAPI_Selection_Get from it. The state is one shared
 * object that the host's own calls and tests change through Selection(). A query first passes
 * Host::Enter, then SelectedNeigs turns the stored guids into API_Neig records and fills the
 * selection record, and the entry point copies the records into the container its host version
 * uses. NeigOf and ElemTypeOfNeig translate between element types and selection kinds through one
 * table.
 */
#include "host/src/Selection.hpp"
#include "APIErrors.h"
#include "host/src/Elements.hpp"
#include "host/src/HostState.hpp"
#include "host/src/Memory.hpp"

#include <cstring>

namespace Host {
namespace {

SelectionState selection;
// The hook assigns a fresh state to the same object, so a reference obtained from Selection()
// stays valid.
ResetHook resetSelection([] { selection = SelectionState(); });

// Read in both directions, so a kind and an element type may each appear in one row only; the
// lookups take the first match.
const std::pair<API_NeigID, API_ElemTypeID> NeigTypes[] = {
    {APINeig_Wall, API_WallID},   {APINeig_Colu, API_ColumnID}, {APINeig_Beam, API_BeamID},
    {APINeig_Wind, API_WindowID}, {APINeig_Door, API_DoorID},   {APINeig_Symb, API_ObjectID},
    {APINeig_Shell, API_ShellID}, {APINeig_Slab, API_SlabID},   {APINeig_Roof, API_RoofID},
    {APINeig_Mesh, API_MeshID},   {APINeig_Word, API_TextID},   {APINeig_Hatch, API_HatchID},
    {APINeig_Line, API_LineID},   {APINeig_Room, API_ZoneID},
};

// The selected elements that still exist, with their kinds, and the selection record.
std::vector<API_Neig> SelectedNeigs(API_SelectionInfo* info) {
    std::vector<API_Neig> neigs;
    // Guids of elements that no longer exist stay in the selection but are skipped here, so the
    // result can be shorter than selection.elements.
    for (const API_Guid& guid : selection.elements) {
        const API_Element* element = FindElement(guid);
        if (element == nullptr)
            continue;
        API_Neig neig{};
        neig.neigID = NeigOf(element->header.typeID);
        neig.guid = guid;
        neigs.push_back(neig);
    }
    *info = API_SelectionInfo();
    info->sel_nElem = static_cast<Int32>(neigs.size());
    // Each element found counts as editable.
    info->sel_nElemEdit = info->sel_nElem;
    // A marquee decides the record's type even when elements are selected too; their count and
    // records are still delivered.
    if (!selection.marquee.empty()) {
        info->typeID = API_MarqueePoly;
        info->marquee.nCoords = static_cast<Int32>(selection.marquee.size());
        // The points go into a new handle that leaves with the record, so later changes to the
        // selection do not reach it.
        info->marquee.coords = reinterpret_cast<API_Coord**>(Host::NewHandle(
            static_cast<GSSize>(selection.marquee.size() * sizeof(API_Coord)), ALLOCATE_CLEAR));
        std::memcpy(*info->marquee.coords, selection.marquee.data(),
                    selection.marquee.size() * sizeof(API_Coord));
    } else if (!neigs.empty()) {
        info->typeID = API_SelElems;
    }
    return neigs;
}

} // namespace

SelectionState& Selection() {
    return selection;
}

API_NeigID NeigOf(API_ElemTypeID type) {
    for (const auto& [neig, elemType] : NeigTypes)
        if (elemType == type)
            return neig;
    return APINeig_None;
}

API_ElemTypeID ElemTypeOfNeig(API_NeigID neig) {
    for (const auto& [kind, elemType] : NeigTypes)
        if (kind == neig)
            return elemType;
    return API_ZombieElemID;
}

} // namespace Host

#if HOST_VERSION <= 22
// The two flags and the relative position are ignored.
GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, API_Neig*** selNeigs, bool, bool,
                              API_SelRelativePosID) {
    if (selectionInfo == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Selection_Get"))
        return err;
    std::vector<API_Neig> neigs = Host::SelectedNeigs(selectionInfo);
    if (selNeigs != nullptr) {
        *selNeigs = nullptr;
        // With nothing selected no handle is made and the caller gets a null one.
        if (!neigs.empty()) {
            *selNeigs = reinterpret_cast<API_Neig**>(
                Host::NewHandle(static_cast<GSSize>(neigs.size() * sizeof(API_Neig)), ALLOCATE_CLEAR));
            for (size_t i = 0; i < neigs.size(); ++i)
                (**selNeigs)[i] = neigs[i];
        }
    }
    // Only elements count here: a marquee alone fills the record and still gives APIERR_NOSEL.
    return neigs.empty() ? APIERR_NOSEL : NoError;
}
#else
GSErrCode ACAPI_Selection_Get(API_SelectionInfo* selectionInfo, GS::Array<API_Neig>* selNeigs, bool, bool,
                              API_SelRelativePosID) {
    if (selectionInfo == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Selection_Get"))
        return err;
    std::vector<API_Neig> neigs = Host::SelectedNeigs(selectionInfo);
    if (selNeigs != nullptr) {
        // Cleared first, so entries from an earlier query do not mix with the new ones.
        selNeigs->Clear();
        for (const API_Neig& neig : neigs)
            selNeigs->Push(neig);
    }
    return neigs.empty() ? APIERR_NOSEL : NoError;
}
#endif
