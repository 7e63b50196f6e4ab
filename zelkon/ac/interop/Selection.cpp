/*
 * Reads the host's selection and the composite structure behind a selected element. ReadSelection
 * gives API_Neig entries, CompositeOfSelected turns one of them into an attribute index, and
 * ReadComposite takes such an index and fills a CompositeRecord. The functions share no state.
 * Host handles are freed here after their contents have been copied, so callers receive plain
 * vectors and own no handle.
 */
#include "zelkon/ac/interop/Selection.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"

#include <algorithm>

namespace zelkon {
namespace ac {
namespace interop {
namespace {

// Works on a copy of the pointer because BMKillHandle takes the address of a GSHandle. The field
// is then nulled, so a second call on the same record does nothing.
void ReleaseMarquee(API_SelectionInfo& info) {
    if (info.marquee.coords != nullptr) {
        GSHandle coords = reinterpret_cast<GSHandle>(info.marquee.coords);
        BMKillHandle(&coords);
        info.marquee.coords = nullptr;
    }
}

} // namespace

std::vector<API_Neig> ReadSelection(GSErrCode& failure) {
    API_SelectionInfo info;
    ClearRecord(info);
    std::vector<API_Neig> selected;
    failure = NoError;
#if HOST_VERSION <= 22
    API_Neig** neigs = nullptr;
    const GSErrCode err = ACAPI_Selection_Get(&info, &neigs, true, true, API_InsidePartially);
    // APIERR_NOSEL is not a failure: the caller gets an empty list and `failure` stays NoError.
    if (err != NoError && err != APIERR_NOSEL) {
        failure = err;
        if (neigs != nullptr) {
            GSHandle handle = reinterpret_cast<GSHandle>(neigs);
            BMKillHandle(&handle);
        }
        return selected;
    }
    ReleaseMarquee(info);
    if (neigs != nullptr) {
        if (err == NoError) {
            // The element count comes from the handle's size in bytes: a handle three API_Neig
            // records long gives 3.
            const GSSize count =
                BMGetHandleSize(reinterpret_cast<GSHandle>(neigs)) / GSSize(sizeof(API_Neig));
            // Copies the entries, so this must come before the handle is killed below.
            selected.assign(*neigs, *neigs + count);
        }
        GSHandle handle = reinterpret_cast<GSHandle>(neigs);
        BMKillHandle(&handle);
    }
#else
    GS::Array<API_Neig> neigs;
    const GSErrCode err = ACAPI_Selection_Get(&info, &neigs, true, true, API_InsidePartially);
    if (err != NoError && err != APIERR_NOSEL) {
        failure = err;
        return selected;
    }
    ReleaseMarquee(info);
    if (err == NoError)
        selected.assign(neigs.begin(), neigs.end());
#endif
    // The host's own count has the last word: when it is 0, entries that came with it are dropped.
    if (info.sel_nElem == 0)
        selected.clear();
    return selected;
}

namespace {

// The composite structure an element uses, when it is a wall, slab, roof or shell with one.
std::optional<API_AttributeIndex> CompositeOf(const API_Element& element) {
    // The structure type is tested before the index is taken, so a wall with another structure
    // gives nullopt whatever its composite field holds.
    switch (element.header.typeID) {
    case API_WallID:
        if (element.wall.modelElemStructureType == API_CompositeStructure)
            return element.wall.composite;
        break;
    case API_SlabID:
        if (element.slab.modelElemStructureType == API_CompositeStructure)
            return element.slab.composite;
        break;
    case API_RoofID:
        if (element.roof.shellBase.modelElemStructureType == API_CompositeStructure)
            return element.roof.shellBase.composite;
        break;
    case API_ShellID:
        if (element.shell.shellBase.modelElemStructureType == API_CompositeStructure)
            return element.shell.shellBase.composite;
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

// An empty result has two meanings: with `error` at NoError the element has no composite,
// otherwise the host refused a step. Callers must look at `error` to tell them apart.
std::optional<API_AttributeIndex> CompositeOfSelected(const API_Neig& selected, GSErrCode& error) {
    error = NoError;
    API_ElemTypeID type = API_ZombieElemID;
    if ((error = ACAPI_Goodies(APIAny_NeigIDToElemTypeID, const_cast<API_NeigID*>(&selected.neigID), &type)))
        return std::nullopt;
    // Other kinds leave before the element is read, with `error` still NoError.
    if (type != API_WallID && type != API_SlabID && type != API_RoofID && type != API_ShellID)
        return std::nullopt;
    API_Element element;
    ClearRecord(element);
    element.header.guid = selected.guid;
    if ((error = ACAPI_Element_Get(&element)))
        return std::nullopt;
    return CompositeOf(element);
}

// `composite` is touched only after both host reads have succeeded, so on an error it keeps its
// earlier contents.
GSErrCode ReadComposite(API_AttributeIndex index, CompositeRecord& composite) {
    API_Attribute attribute;
    ClearRecord(attribute);
    GS::UniString name;
    attribute.header.typeID = API_CompWallID;
    attribute.header.index = index;
    attribute.header.uniStringNamePtr = &name;
    // The skins' handle is released on every way out.
    struct Skins {
        API_AttributeDefExt defs;
        // Cleared at once because the destructor also runs when the definitions were never read.
        Skins() { ClearRecord(defs); }
        ~Skins() { ACAPI_DisposeAttrDefsHdlsExt(&defs); }
    } skins;
    API_AttributeDefExt& defs = skins.defs;
    GSErrCode err = ACAPI_Attribute_Get(&attribute);
    if (err == NoError)
        err = ACAPI_Attribute_GetDefExt(API_CompWallID, index, &defs);
    if (err != NoError)
        return err;
    composite.name = zelkon::U(name);
    composite.flags = attribute.header.flags;
    // A reused record must not keep old skins when the host gives no component handle.
    composite.skins.clear();
    if (defs.cwall_compItems != nullptr) {
        const GSSize stored = BMGetHandleSize(reinterpret_cast<GSHandle>(defs.cwall_compItems)) /
                              GSSize(sizeof(API_CWallComponent));
        // Bounded by both the handle and the declared count, negative counts being taken as 0: 5
        // stored and 3 declared give 3, 5 stored and -1 declared give 0.
        const GSSize count = std::min<GSSize>(stored, std::max<Int16>(attribute.compWall.componentCount, 0));
        composite.skins.assign(*defs.cwall_compItems, *defs.cwall_compItems + count);
    }
    return NoError;
}

} // namespace interop
} // namespace ac
} // namespace zelkon
