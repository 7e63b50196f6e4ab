#include "host/src/Elements.hpp"
#include "APIErrors.h"
#include "host/src/Attributes.hpp"
#include "host/src/GuidGenerator.hpp"
#include "host/src/HostState.hpp"
#include "host/src/LibParts.hpp"
#include "host/src/Memory.hpp"
#include "host/src/ZeroedRecord.hpp"

#include <algorithm>
#include <cstddef>
#include <map>
#include <sstream>

namespace Host {
namespace {

struct TypeInfo {
    API_ElemTypeID type;
    const char* name;
    std::vector<ElementField> fields;
};

#define CORVANE_FIELD(path, kind)                                                                            \
    ElementField {                                                                                           \
#path, offsetof(API_Element, path), sizeof(API_Element::path), FieldKind::kind                       \
    }

// The line settings of lines, arcs, circles and polylines.
#define CORVANE_LINE_FIELDS(kind)                                                                            \
    CORVANE_FIELD(kind.linePen, Bytes), CORVANE_FIELD(kind.ltypeInd, Int32),                                 \
        CORVANE_FIELD(kind.lineFlags, Bytes), CORVANE_FIELD(kind.lineCode, Bytes),                           \
        CORVANE_FIELD(kind.arrowData, Bytes), CORVANE_FIELD(kind.lineValue, Double)
#define CORVANE_ARC_FIELDS                                                                                   \
    CORVANE_FIELD(arc.origC.x, Double), CORVANE_FIELD(arc.origC.y, Double), CORVANE_FIELD(arc.r, Double),    \
        CORVANE_FIELD(arc.mainAxisDir, Double), CORVANE_FIELD(arc.ratio, Double),                            \
        CORVANE_FIELD(arc.begAng, Double), CORVANE_FIELD(arc.endAng, Double)

const std::vector<TypeInfo>& Types() {
    static const std::vector<TypeInfo> types = {
        {API_WallID,
         "wall",
         {CORVANE_FIELD(wall.modelElemStructureType, Int32), CORVANE_FIELD(wall.composite, Int32),
          CORVANE_FIELD(wall.buildingMaterial, Int32), CORVANE_FIELD(wall.thickness, Double)}},
        {API_ColumnID, "column", {}},
        {API_BeamID, "beam", {}},
        {API_WindowID,
         "window",
         {CORVANE_FIELD(window.openingBase.libInd, Int32), CORVANE_FIELD(window.openingBase.width, Double),
          CORVANE_FIELD(window.openingBase.height, Double)}},
        {API_DoorID,
         "door",
         {CORVANE_FIELD(door.openingBase.libInd, Int32), CORVANE_FIELD(door.openingBase.width, Double),
          CORVANE_FIELD(door.openingBase.height, Double)}},
        {API_ObjectID,
         "object",
         {CORVANE_FIELD(object.libInd, Int32), CORVANE_FIELD(object.xRatio, Double),
          CORVANE_FIELD(object.yRatio, Double)}},
        {API_LampID, "lamp", {}},
        {API_SlabID,
         "slab",
         {CORVANE_FIELD(slab.modelElemStructureType, Int32), CORVANE_FIELD(slab.composite, Int32),
          CORVANE_FIELD(slab.buildingMaterial, Int32), CORVANE_FIELD(slab.thickness, Double)}},
        {API_RoofID,
         "roof",
         {CORVANE_FIELD(roof.shellBase.modelElemStructureType, Int32),
          CORVANE_FIELD(roof.shellBase.composite, Int32),
          CORVANE_FIELD(roof.shellBase.buildingMaterial, Int32),
          CORVANE_FIELD(roof.shellBase.thickness, Double)}},
        {API_MeshID, "mesh", {}},
        {API_TextID,
         "text",
         {CORVANE_FIELD(text.pen, Bytes), CORVANE_FIELD(text.font, Bytes),
          CORVANE_FIELD(text.styleFlags, Bytes), CORVANE_FIELD(text.size, Double),
          CORVANE_FIELD(text.angle, Double), CORVANE_FIELD(text.charCode, Int32),
          CORVANE_FIELD(text.loc.x, Double), CORVANE_FIELD(text.loc.y, Double),
          CORVANE_FIELD(text.width, Double), CORVANE_FIELD(text.height, Double),
          CORVANE_FIELD(text.fixedSize, Bytes)}},
        {API_LabelID, "label", {CORVANE_FIELD(label.labelClass, Int32), CORVANE_FIELD(label.libInd, Int32)}},
        {API_ZoneID,
         "zone",
         {CORVANE_FIELD(zone.pen, Bytes), CORVANE_FIELD(zone.catInd, Int32),
          CORVANE_FIELD(zone.showName, Bytes), CORVANE_FIELD(zone.showNumber, Bytes),
          CORVANE_FIELD(zone.stampFlags, Bytes), CORVANE_FIELD(zone.roomName, Bytes),
          CORVANE_FIELD(zone.roomNoStr, Bytes), CORVANE_FIELD(zone.zoneValue, Double),
          CORVANE_FIELD(zone.valueSet, Bytes), CORVANE_FIELD(zone.secondPen, Bytes),
          CORVANE_FIELD(zone.fillInd, Int32), CORVANE_FIELD(zone.thirdPen, Bytes),
          CORVANE_FIELD(zone.zoneFlags, Bytes), CORVANE_FIELD(zone.fillSet, Bytes),
          CORVANE_FIELD(zone.libInd, Int32), CORVANE_FIELD(zone.poly, Bytes),
          CORVANE_FIELD(zone.pos.x, Double), CORVANE_FIELD(zone.pos.y, Double)}},
        {API_HatchID,
         "hatch",
         {CORVANE_FIELD(hatch.contourPen, Bytes), CORVANE_FIELD(hatch.contourFlags, Int32),
          CORVANE_FIELD(hatch.fillPen, Bytes), CORVANE_FIELD(hatch.fillInd, Int32),
          CORVANE_FIELD(hatch.poly, Bytes)}},
        {API_LineID,
         "line",
         {CORVANE_LINE_FIELDS(line), CORVANE_FIELD(line.begC.x, Double), CORVANE_FIELD(line.begC.y, Double),
          CORVANE_FIELD(line.endC.x, Double), CORVANE_FIELD(line.endC.y, Double)}},
        {API_PolyLineID, "polyline", {CORVANE_LINE_FIELDS(polyLine), CORVANE_FIELD(polyLine.poly, Bytes)}},
        {API_ArcID, "arc", {CORVANE_LINE_FIELDS(arc), CORVANE_ARC_FIELDS}},
        {API_CircleID, "circle", {CORVANE_LINE_FIELDS(arc), CORVANE_ARC_FIELDS}},
        {API_HotspotID,
         "hotspot",
         {CORVANE_FIELD(hotspot.pen, Bytes), CORVANE_FIELD(hotspot.pos.x, Double),
          CORVANE_FIELD(hotspot.pos.y, Double), CORVANE_FIELD(hotspot.height, Double)}},
        {API_ShellID,
         "shell",
         {CORVANE_FIELD(shell.shellBase.modelElemStructureType, Int32),
          CORVANE_FIELD(shell.shellBase.composite, Int32),
          CORVANE_FIELD(shell.shellBase.buildingMaterial, Int32),
          CORVANE_FIELD(shell.shellBase.thickness, Double)}},
        {API_SkylightID,
         "skylight",
         {CORVANE_FIELD(skylight.openingBase.libInd, Int32),
          CORVANE_FIELD(skylight.openingBase.width, Double),
          CORVANE_FIELD(skylight.openingBase.height, Double)}},
    };
    return types;
}

#undef CORVANE_ARC_FIELDS
#undef CORVANE_LINE_FIELDS
#undef CORVANE_FIELD

// What every record has in its header and the host changes: the layer and the drawing order.
const std::vector<ElementField>& HeaderFields() {
    static const std::vector<ElementField> fields = {
        {"header.layer", offsetof(API_Element, header.layer), sizeof(Int32), FieldKind::Int32},
        {"header.drwIndex", offsetof(API_Element, header.drwIndex), sizeof(UInt8), FieldKind::Bytes},
    };
    return fields;
}

const TypeInfo* InfoOf(API_ElemTypeID type) {
    for (const auto& info : Types())
        if (info.type == type)
            return &info;
    return nullptr;
}

struct Project {
    std::vector<API_Element> elements;
    std::map<API_Guid, ElementMemoData> memos;
    std::map<std::pair<Int32, GSType>, API_Element> defaults;
    std::map<std::pair<Int32, GSType>, ElementMemoData> defaultMemos;
    std::vector<std::pair<API_ElemTypeID, API_ElemVariationID>> changedDefaults;
};

Project project;
ResetHook resetElements([] { project = Project(); });

std::string Detail(const API_Elem_Head& head) {
    return std::to_string(head.typeID) + "/" + std::to_string(head.variationID);
}

bool IsLineLike(API_ElemTypeID type) {
    return type == API_LineID || type == API_ArcID || type == API_CircleID || type == API_PolyLineID;
}

bool IsDrafting(API_ElemTypeID type) {
    return IsLineLike(type) || type == API_HotspotID || type == API_HatchID || type == API_TextID ||
           type == API_ZoneID;
}

// 0 for none, else a live attribute of the type.
bool ValidReference(API_AttrTypeID type, Int32 index) {
    return index == 0 || FindAttribute(type, index) != nullptr;
}

bool ExistingAttribute(API_AttrTypeID type, Int32 index) {
    return index != 0 && FindAttribute(type, index) != nullptr;
}

GSErrCode CheckReferences(const API_Element& element) {
    const API_ElemTypeID type = element.header.typeID;
    if (!ValidReference(API_LayerID, element.header.layer))
        return APIERR_BADINDEX;
    Int32 lineType = 0;
    if (type == API_LineID)
        lineType = element.line.ltypeInd;
    else if (type == API_ArcID || type == API_CircleID)
        lineType = element.arc.ltypeInd;
    else if (type == API_PolyLineID)
        lineType = element.polyLine.ltypeInd;
    if (!ValidReference(API_LinetypeID, lineType))
        return APIERR_BADINDEX;
    if (type == API_HatchID && !ExistingAttribute(API_FilltypeID, element.hatch.fillInd))
        return APIERR_BADINDEX;
    if (type == API_ZoneID) {
        const API_ZoneType& zone = element.zone;
        if (!ExistingAttribute(API_ZoneCatID, zone.catInd) || !ValidReference(API_FilltypeID, zone.fillInd))
            return APIERR_BADINDEX;
        if (zone.libInd < 0 || static_cast<size_t>(zone.libInd) > LibParts().size())
            return APIERR_BADINDEX;
    }
    return NoError;
}

// The first count records of a live handle of at least that many; none for a null handle when
// count is 0.
template <typename T> bool ReadMemoRecords(T** handle, size_t count, std::vector<T>& out, const char* what) {
    out.clear();
    if (handle == nullptr)
        return count == 0;
    auto h = reinterpret_cast<GSConstHandle>(handle);
    if (!IsLiveHandle(h)) {
        RecordMisuse(std::string("element memo ") + what + " is not a live handle");
        return false;
    }
    if (static_cast<size_t>(BMGetHandleSize(h)) < count * sizeof(T))
        return false;
    out.assign(*handle, *handle + count);
    return true;
}

// The counts of the record must match the memo's handles; closed polygons repeat the first point
// of every sub-polygon as its last.
GSErrCode TakePolygon(const API_Polygon& poly, const API_ElementMemo& memo, bool closed,
                      ElementMemoData& data) {
    if (poly.nCoords < 2 || poly.nSubPolys < 1 || poly.nArcs < 0 || (!closed && poly.nSubPolys != 1))
        return APIERR_BADPARS;
    if (!ReadMemoRecords(memo.coords, static_cast<size_t>(poly.nCoords) + 1, data.coords, "coordinates") ||
        !ReadMemoRecords(memo.pends, static_cast<size_t>(poly.nSubPolys) + 1, data.subPolyEnds,
                         "sub-polygon ends") ||
        !ReadMemoRecords(memo.parcs, static_cast<size_t>(poly.nArcs), data.arcs, "arcs"))
        return APIERR_BADPARS;
    const std::vector<Int32>& ends = data.subPolyEnds;
    if (ends.front() != 0 || ends.back() != poly.nCoords)
        return APIERR_BADPARS;
    for (size_t j = 1; j < ends.size(); ++j) {
        if (ends[j] - ends[j - 1] < 2)
            return APIERR_BADPARS;
        const API_Coord& first = data.coords[static_cast<size_t>(ends[j - 1]) + 1];
        const API_Coord& last = data.coords[static_cast<size_t>(ends[j])];
        if (closed && (first.x != last.x || first.y != last.y))
            return APIERR_BADPARS;
    }
    for (const API_PolyArc& arc : data.arcs)
        if (arc.begIndex < 1 || arc.endIndex != arc.begIndex + 1 || arc.endIndex > poly.nCoords ||
            std::find(ends.begin(), ends.end(), arc.begIndex) != ends.end())
            return APIERR_BADPARS;
    return NoError;
}

GSErrCode TakeMemo(const API_Element& element, const API_ElementMemo* memo, ElementMemoData& data) {
    const API_ElementMemo none{};
    const API_ElementMemo& m = memo != nullptr ? *memo : none;
    switch (element.header.typeID) {
    case API_PolyLineID:
        return TakePolygon(element.polyLine.poly, m, false, data);
    case API_HatchID:
        return TakePolygon(element.hatch.poly, m, true, data);
    case API_ZoneID: {
        if (auto err = TakePolygon(element.zone.poly, m, true, data))
            return err;
        if (m.params == nullptr)
            return NoError;
        auto h = reinterpret_cast<GSConstHandle>(m.params);
        if (!IsLiveHandle(h)) {
            RecordMisuse("element memo parameters are not a live handle");
            return APIERR_BADPARS;
        }
        const size_t count = static_cast<size_t>(BMGetHandleSize(h)) / sizeof(API_AddParType);
        data.params.assign(*m.params, *m.params + count);
        data.paramArrays.assign(count, {});
        for (size_t i = 0; i < count; ++i) {
            API_AddParType& param = data.params[i];
            if (param.typeMod != API_ParArray)
                continue;
            if (param.value.array != nullptr) {
                auto array = reinterpret_cast<GSConstHandle>(param.value.array);
                if (!IsLiveHandle(array)) {
                    RecordMisuse("element memo parameter array is not a live handle");
                    return APIERR_BADPARS;
                }
                data.paramArrays[i].assign(*array, *array + BMGetHandleSize(array));
            }
            param.value.array = nullptr;
        }
        return NoError;
    }
    case API_TextID: {
        if (m.textContent == nullptr)
            return APIERR_BADPARS;
        auto h = reinterpret_cast<GSConstHandle>(m.textContent);
        if (!IsLiveHandle(h)) {
            RecordMisuse("element memo text content is not a live handle");
            return APIERR_BADPARS;
        }
        const char* text = *h;
        const size_t size = static_cast<size_t>(BMGetHandleSize(h));
        const char* end = std::find(text, text + size, '\0');
        if (end == text + size)
            return APIERR_BADPARS; // not terminated within the handle
        data.text.assign(text, end);
        return NoError;
    }
    default:
        return NoError;
    }
}

} // namespace

const ElementMemoData* PlacedMemo(const API_Guid& guid) {
    auto it = project.memos.find(guid);
    return it == project.memos.end() ? nullptr : &it->second;
}

bool IsKnownElemType(API_ElemTypeID type) {
    return InfoOf(type) != nullptr;
}

std::string ElemTypeName(API_ElemTypeID type) {
    const TypeInfo* info = InfoOf(type);
    return info ? info->name : "type " + std::to_string(type);
}

bool IsKnownVariation(API_ElemTypeID type, API_ElemVariationID variation) {
    return IsKnownElemType(type) &&
           (variation == APIVarId_Generic || (type == API_LabelID && variation == APIVarId_Symb));
}

const std::vector<ElementField>& FieldsOf(API_ElemTypeID type) {
    static const std::vector<ElementField> none;
    const TypeInfo* info = InfoOf(type);
    return info ? info->fields : none;
}

int CopyMaskedFields(API_ElemTypeID type, const API_Element& from, const API_Element& mask,
                     API_Element* into) {
    const auto* maskBytes = reinterpret_cast<const unsigned char*>(&mask);
    int copied = 0;
    for (const auto* fields : {&HeaderFields(), &FieldsOf(type)})
        for (const auto& field : *fields)
            if (maskBytes[field.offset] == 0xFF) {
                std::memcpy(reinterpret_cast<char*>(into) + field.offset,
                            reinterpret_cast<const char*>(&from) + field.offset, field.size);
                ++copied;
            }
    return copied;
}

std::string DescribeElement(const API_Element& element) {
    std::ostringstream out;
    out << ElemTypeName(element.header.typeID);
    if (element.header.variationID != APIVarId_Generic) {
        out << '/';
        for (int shift = 24; shift >= 0; shift -= 8)
            out << static_cast<char>((element.header.variationID >> shift) & 0xFF);
    }
    const char* separator = ": ";
    for (const auto& field : FieldsOf(element.header.typeID)) {
        if (field.kind == FieldKind::Bytes)
            continue;
        const char* at = reinterpret_cast<const char*>(&element) + field.offset;
        std::string name = field.name;
        out << separator << name.substr(name.rfind('.') + 1) << ' ';
        if (field.kind == FieldKind::Int32) {
            Int32 value;
            std::memcpy(&value, at, sizeof value);
            out << value;
        } else {
            double value;
            std::memcpy(&value, at, sizeof value);
            out << value;
        }
        separator = ", ";
    }
    return out.str();
}

std::vector<API_Element>& PlacedElements() {
    return project.elements;
}

API_Element* FindElement(const API_Guid& guid) {
    for (auto& element : project.elements)
        if (element.header.guid == guid)
            return &element;
    return nullptr;
}

API_Guid PlaceElement(const API_Element& element) {
    API_Element placed = element;
    placed.header.guid = NewGuid();
    project.elements.push_back(placed);
    return placed.header.guid;
}

API_Element& ToolDefaults(API_ElemTypeID type, API_ElemVariationID variation) {
    auto key = std::make_pair(Int32(type), variation);
    auto it = project.defaults.find(key);
    if (it == project.defaults.end()) {
        API_Element defaults = Host::Zeroed<API_Element>();
        defaults.header.typeID = type;
        defaults.header.variationID = variation;
        it = project.defaults.emplace(key, defaults).first;
    }
    return it->second;
}

ElementMemoData& ToolDefaultMemo(API_ElemTypeID type, API_ElemVariationID variation) {
    return project.defaultMemos[std::make_pair(Int32(type), variation)];
}

namespace {

template <typename T> T** HandleOf(const T* records, size_t count) {
    auto** handle = reinterpret_cast<T**>(NewHandle(static_cast<GSSize>(count * sizeof(T)), ALLOCATE_CLEAR));
    std::memcpy(static_cast<void*>(*handle), records, count * sizeof(T));
    return handle;
}

template <typename T> T** HandleOf(const std::vector<T>& records) {
    return records.empty() ? nullptr : HandleOf(records.data(), records.size());
}

// The library part of a tool's defaults: its parameters come with the defaults' memo.
Int32 LibPartOf(const API_Element& defaults) {
    switch (defaults.header.typeID) {
    case API_ZoneID:
        return defaults.zone.libInd;
    case API_ObjectID:
        return defaults.object.libInd;
    case API_WindowID:
        return defaults.window.openingBase.libInd;
    case API_DoorID:
        return defaults.door.openingBase.libInd;
    case API_SkylightID:
        return defaults.skylight.openingBase.libInd;
    case API_LabelID:
        return defaults.label.libInd;
    default:
        return 0;
    }
}

// Every pointer of the memo set: new handles for what the tool's defaults have.
void GiveDefaultMemo(const API_Element& defaults, API_ElementMemo& memo) {
    const ElementMemoData& data = ToolDefaultMemo(defaults.header.typeID, defaults.header.variationID);
    memo = API_ElementMemo{};
    memo.coords = HandleOf(data.coords);
    memo.pends = HandleOf(data.subPolyEnds);
    memo.parcs = HandleOf(data.arcs);
    if (!data.text.empty())
        memo.textContent = HandleOf(data.text.c_str(), data.text.size() + 1);
    if (!data.params.empty()) {
        memo.params = HandleOf(data.params);
        for (size_t i = 0; i < data.params.size(); ++i)
            if (data.params[i].typeMod == API_ParArray)
                (*memo.params)[i].value.array =
                    i < data.paramArrays.size() ? HandleOf(data.paramArrays[i]) : nullptr;
    } else if (const Int32 part = LibPartOf(defaults);
               part > 0 && static_cast<size_t>(part) <= LibParts().size()) {
        memo.params = ParameterList(LibParts()[static_cast<size_t>(part) - 1]);
    }
}

} // namespace

std::vector<std::pair<API_ElemTypeID, API_ElemVariationID>>& ChangedDefaults() {
    return project.changedDefaults;
}

} // namespace Host

GSErrCode ACAPI_Element_GetDefaults(API_Element* element, API_ElementMemo* memo) {
    if (element == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Element_GetDefaults", Host::Detail(element->header)))
        return err;
    if (!Host::IsKnownVariation(element->header.typeID, element->header.variationID))
        return APIERR_BADELEMENTTYPE;
    *element = Host::ToolDefaults(element->header.typeID, element->header.variationID);
    if (memo != nullptr)
        Host::GiveDefaultMemo(*element, *memo);
    return NoError;
}

GSErrCode ACAPI_Element_ChangeDefaults(API_Element* element, API_ElementMemo*, const API_Element* mask) {
    if (element == nullptr || mask == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Element_ChangeDefaults", Host::Detail(element->header)))
        return err;
    if (!Host::IsKnownVariation(element->header.typeID, element->header.variationID))
        return APIERR_BADELEMENTTYPE;
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    API_ElemTypeID type = element->header.typeID;
    // A change that marks nothing this host keeps changes nothing: refused, not a success.
    if (Host::CopyMaskedFields(type, *element, *mask,
                               &Host::ToolDefaults(type, element->header.variationID)) == 0)
        return APIERR_BADPARS;
    auto key = std::make_pair(type, element->header.variationID);
    auto& changed = Host::ChangedDefaults();
    if (std::find(changed.begin(), changed.end(), key) == changed.end())
        changed.push_back(key);
    return NoError;
}

GSErrCode ACAPI_Element_Get(API_Element* element, UInt32) {
    if (element == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Element_Get", APIGuidToString(element->header.guid).ToCStr().Get()))
        return err;
    const API_Element* placed = Host::FindElement(element->header.guid);
    if (placed == nullptr)
        return APIERR_BADID;
    *element = *placed;
    return NoError;
}

GSErrCode ACAPI_Element_Change(API_Element* element, const API_Element* mask, const API_ElementMemo* memo,
                               UInt64 memoMask, bool) {
    if (element == nullptr || mask == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Element_Change", APIGuidToString(element->header.guid).ToCStr().Get()))
        return err;
    API_Element* placed = Host::FindElement(element->header.guid);
    if (placed == nullptr)
        return APIERR_BADID;
    if (placed->header.typeID != element->header.typeID)
        return APIERR_BADPARS;
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    // The change is checked whole before anything of it is kept; one that marks nothing this
    // host keeps is refused, not answered with success.
    API_Element changed = *placed;
    const int copied = Host::CopyMaskedFields(placed->header.typeID, *element, *mask, &changed);
    const API_ElemTypeID type = placed->header.typeID;
    const bool withMemo =
        memo != nullptr && memoMask != 0 &&
        (type == API_PolyLineID || type == API_HatchID || type == API_ZoneID || type == API_TextID);
    Host::ElementMemoData data;
    if (withMemo)
        if (auto err = Host::TakeMemo(changed, memo, data))
            return err;
    if (copied == 0 && !withMemo)
        return APIERR_BADPARS;
    if (auto err = Host::CheckReferences(changed))
        return err;
    *placed = changed;
    if (withMemo)
        Host::project.memos[placed->header.guid] = std::move(data);
    return NoError;
}

GSErrCode ACAPI_Element_Create(API_Element* element, API_ElementMemo* memo) {
    if (element == nullptr)
        return APIERR_BADPARS;
    if (auto err = Host::Enter("ACAPI_Element_Create", Host::Detail(element->header)))
        return err;
    if (!Host::IsDrafting(element->header.typeID) || element->header.variationID != APIVarId_Generic)
        return APIERR_BADELEMENTTYPE;
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    if (auto err = Host::CheckReferences(*element))
        return err;
    Host::ElementMemoData data;
    if (auto err = Host::TakeMemo(*element, memo, data))
        return err;
    element->header.guid = Host::PlaceElement(*element);
    Host::project.memos[element->header.guid] = std::move(data);
    return NoError;
}

namespace {
template <typename T> void KillMemoHandle(T** handle) {
    GSHandle h = reinterpret_cast<GSHandle>(handle);
    BMKillHandle(&h);
}
} // namespace

// The handles are released; the memo keeps its pointers, which the caller clears.
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo) {
    if (auto err = Host::Enter("ACAPI_DisposeElemMemoHdls"))
        return err;
    if (memo == nullptr)
        return APIERR_BADPARS;
    if (memo->params != nullptr)
        Host::DisposeParameterList(memo->params);
    KillMemoHandle(memo->coords);
    KillMemoHandle(memo->pends);
    KillMemoHandle(memo->parcs);
    KillMemoHandle(memo->textContent);
    return NoError;
}
