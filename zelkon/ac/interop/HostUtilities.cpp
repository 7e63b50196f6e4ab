#include "zelkon/ac/interop/HostUtilities.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/CopyString.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zelkon {
namespace ac {
namespace interop {
namespace {

API_ToolBoxItem ToolOf(API_ElemTypeID type) {
    API_ToolBoxItem item;
    ClearRecord(item);
    item.typeID = type;
    item.variationID = APIVarId_Generic;
    return item;
}

// Walls, slabs, roofs and shells name their structure fields alike.
template <typename Record>
void SetStructure(Record& record, Record& mask, API_ModelElemStructureType kind, Int16 index,
                  double thickness) {
    record.modelElemStructureType = kind;
    ACAPI_ELEMENT_MASK_SET(mask, modelElemStructureType);
    if (kind != API_BasicStructure) {
        record.composite = index;
        ACAPI_ELEMENT_MASK_SET(mask, composite);
    } else {
        record.buildingMaterial = index;
        record.thickness = thickness;
        ACAPI_ELEMENT_MASK_SET(mask, buildingMaterial);
        ACAPI_ELEMENT_MASK_SET(mask, thickness);
    }
}

void SetStructure(API_ElemTypeID type, API_Element& element, API_Element& mask,
                  API_ModelElemStructureType kind, Int16 index, double thickness) {
    switch (type) {
    case API_WallID:
        SetStructure(element.wall, mask.wall, kind, index, thickness);
        break;
    case API_SlabID:
        SetStructure(element.slab, mask.slab, kind, index, thickness);
        break;
    case API_RoofID:
        SetStructure(element.roof.shellBase, mask.roof.shellBase, kind, index, thickness);
        break;
    case API_ShellID:
        SetStructure(element.shell.shellBase, mask.shell.shellBase, kind, index, thickness);
        break;
    default:
        break;
    }
}

template <typename Opening> void SetOpening(Opening& record, Opening& mask, int libPart, double a, double b) {
    record.libInd = libPart;
    record.width = a;
    record.height = b;
    ACAPI_ELEMENT_MASK_SET(mask, libInd);
    ACAPI_ELEMENT_MASK_SET(mask, width);
    ACAPI_ELEMENT_MASK_SET(mask, height);
}

API_Element ClearedMask() {
    API_Element mask;
    ACAPI_ELEMENT_MASK_CLEAR(mask);
    return mask;
}

std::u16string LocationText(const IO::Location& location) {
    GS::UniString path;
    if (GSErrCode error = location.ToPath(&path))
        throw GSException(error);
    return U(path);
}

std::u16string SpecialLocation(IO::FileSystem::SpecialLocation which) {
    IO::Location location;
    if (GSErrCode error = IO::fileSystem.GetSpecialLocation(which, &location))
        throw GSException(error);
    return LocationText(location);
}

API_AddParType* FindEntry(const GDLParameter& parameter, API_AddParType** list, int count) {
    if (parameter.index != -1)
        return parameter.index >= 0 && parameter.index < count ? &(*list)[parameter.index] : nullptr;
    for (int i = 0; i < count; ++i) {
        const char* name = (*list)[i].name;
        const std::size_t length = strnlen(name, sizeof((*list)[i].name));
        if (length == parameter.name.size() && std::memcmp(name, parameter.name.data(), length) == 0)
            return &(*list)[i];
    }
    return nullptr;
}

bool IsNumeric(API_AddParID type) {
    return (type >= APIParT_Integer && type <= APIParT_PenCol) || type == APIParT_Boolean;
}

bool IsText(API_AddParID type) {
    return type == APIParT_CString || type == APIParT_Title;
}

// Every row as long as the first, and the first not empty.
template <typename Rows> bool IsRectangle(const Rows& rows) {
    if (rows.empty() || rows.front().empty())
        return false;
    return std::all_of(rows.begin(), rows.end(),
                       [&](const auto& row) { return row.size() == rows.front().size(); });
}

template <typename Rows> bool IsSingle(const Rows& rows) {
    return rows.size() == 1 && rows.front().size() == 1;
}

// The entry's array handle resized to `bytes`; nullptr when the host cannot give it.
GSHandle ResizeArray(API_AddParType& entry, GSSize bytes) {
    if (entry.value.array == nullptr)
        entry.value.array = BMAllocateHandle(bytes, ALLOCATE_CLEAR, 0);
    else if (BMReallocHandle(entry.value.array, bytes, 0, 0) == nullptr)
        return nullptr;
    return entry.value.array;
}

void SetDimensions(API_AddParType& entry, std::size_t rows, std::size_t columns) {
    entry.dim1 = static_cast<Int32>(rows);
    entry.dim2 = static_cast<Int32>(columns);
}

GSErrCode CopyNumbers(const std::vector<std::vector<double>>& rows, API_AddParType& entry) {
    if (!IsRectangle(rows))
        return APIERR_GENERAL;
    const bool isArray = entry.typeMod == API_ParArray;
    if (!isArray) {
        if (!IsSingle(rows))
            return APIERR_GENERAL;
        entry.value.real = rows.front().front();
        return NoError;
    }
    const std::size_t columns = rows.front().size();
    GSHandle array = ResizeArray(entry, static_cast<GSSize>(rows.size() * columns * sizeof(double)));
    if (!array)
        return APIERR_MEMFULL;
    SetDimensions(entry, rows.size(), columns);
    char* out = *array;
    for (const auto& row : rows) {
        std::memcpy(out, row.data(), row.size() * sizeof(double));
        out += row.size() * sizeof(double);
    }
    return NoError;
}

GSErrCode CopyTexts(const std::vector<std::vector<std::u16string>>& rows, API_AddParType& entry) {
    if (!IsRectangle(rows))
        return APIERR_GENERAL;
    const bool isArray = entry.typeMod == API_ParArray;
    if (!isArray) {
        if (!IsSingle(rows))
            return APIERR_GENERAL;
        CopyString(entry.value.uStr, rows.front().front());
        return NoError;
    }
    std::size_t units = 0;
    for (const auto& row : rows)
        for (const auto& text : row)
            units += text.size() + 1;
    GSHandle array = ResizeArray(entry, static_cast<GSSize>(units * sizeof(GS::UniChar::Layout)));
    if (!array)
        return APIERR_MEMFULL;
    SetDimensions(entry, rows.size(), rows.front().size());
    char* out = *array;
    for (const auto& row : rows)
        for (const auto& text : row) {
            const std::size_t bytes = (text.size() + 1) * sizeof(GS::UniChar::Layout);
            std::memcpy(out, text.c_str(), bytes);
            out += bytes;
        }
    return NoError;
}

} // namespace

GSErrCode SelectToolbox(API_ElemTypeID type) {
    API_ToolBoxItem item = ToolOf(type);
    return ACAPI_Environment(APIEnv_SelectToolBoxItemID, &item);
}

GSErrCode OpenToolSettingsDialog(API_ElemTypeID type) {
    API_ToolBoxItem item = ToolOf(type);
    return ACAPI_Interface(APIIo_SettingsDialogID, &item);
}

GSErrCode ChangeDefaultStructure(API_ElemTypeID type, API_ModelElemStructureType kind, Int16 index,
                                 double thickness) {
    API_Element element;
    ClearRecord(element);
    element.header.typeID = type;
    if (GSErrCode error = ACAPI_Element_GetDefaults(&element, nullptr))
        return error;
    API_Element mask = ClearedMask();
    SetStructure(type, element, mask, kind, index, thickness);
    return ACAPI_Element_ChangeDefaults(&element, nullptr, &mask);
}

GSErrCode ChangeElementStructure(API_ElemTypeID type, const API_Guid& guid, API_ModelElemStructureType kind,
                                 Int16 index, double thickness) {
    API_Element element;
    ClearRecord(element);
    element.header.guid = guid;
    if (GSErrCode error = ACAPI_Element_Get(&element))
        return error;
    if (element.header.typeID != type)
        return NoError;
    API_Element mask = ClearedMask();
    SetStructure(type, element, mask, kind, index, thickness);
    return ACAPI_Element_Change(&element, &mask, nullptr, 0, true);
}

void ChangeDefaultLibPart(API_ElemTypeID type, int libPartIndex) {
    API_Element element;
    ClearRecord(element);
    element.header.typeID = type;
    if (ACAPI_Element_GetDefaults(&element, nullptr) != NoError)
        return;
    double a = 0;
    double b = 0;
    Int32 parameterCount = 0;
    API_AddParType** parameters = nullptr;
    const GSErrCode error = ACAPI_LibPart_GetParams(libPartIndex, &a, &b, &parameterCount, &parameters);
    if (parameters)
        ACAPI_DisposeAddParHdl(&parameters);
    if (error != NoError)
        return;

    API_Element mask = ClearedMask();
    switch (type) {
    case API_WindowID:
        SetOpening(element.window.openingBase, mask.window.openingBase, libPartIndex, a, b);
        break;
    case API_DoorID:
        SetOpening(element.door.openingBase, mask.door.openingBase, libPartIndex, a, b);
        break;
    case API_SkylightID:
        SetOpening(element.skylight.openingBase, mask.skylight.openingBase, libPartIndex, a, b);
        break;
    case API_ObjectID:
        element.object.libInd = libPartIndex;
        element.object.xRatio = a;
        element.object.yRatio = b;
        ACAPI_ELEMENT_MASK_SET(mask, object.libInd);
        ACAPI_ELEMENT_MASK_SET(mask, object.xRatio);
        ACAPI_ELEMENT_MASK_SET(mask, object.yRatio);
        break;
    case API_LabelID:
        element.header.typeID = API_LabelID;
        element.header.variationID = APIVarId_Symb;
        element.label.labelClass = APILblClass_Symbol;
        element.label.libInd = libPartIndex;
        ACAPI_ELEMENT_MASK_SET(mask, header.typeID);
        ACAPI_ELEMENT_MASK_SET(mask, header.variationID);
        ACAPI_ELEMENT_MASK_SET(mask, label.labelClass);
        ACAPI_ELEMENT_MASK_SET(mask, label.libInd);
        break;
    default:
        break;
    }
    ACAPI_Element_ChangeDefaults(&element, nullptr, &mask);
}

int GetLibPartId(const std::u16string& name) {
    API_LibPart part;
    ClearRecord(part);
    CopyString(part.file_UName, name + u".gsm");
    ACAPI_LibPart_Search(&part, false, false);
    delete part.location;
    return part.index;
}

bool IsExistingAttribute(API_AttrTypeID type, const std::u16string& name) {
    API_Attribute attribute;
    ClearRecord(attribute);
    attribute.header.typeID = type;
    const std::string narrow = S(name);
    if (narrow.size() >= sizeof attribute.header.name)
        return false;
    CopyString(attribute.header.name, narrow);
    return ACAPI_Attribute_Search(&attribute.header) == NoError;
}

int CopyGDLParameters(const std::vector<GDLParameter>& parameters, API_AddParType** list, int count) {
    for (const GDLParameter& parameter : parameters) {
        API_AddParType* entry = list ? FindEntry(parameter, list, count) : nullptr;
        if (!entry)
            continue;
        GSErrCode error = NoError;
        if (IsNumeric(entry->typeID))
            error = CopyNumbers(parameter.numericValues, *entry);
        else if (IsText(entry->typeID))
            error = CopyTexts(parameter.textValues, *entry);
        else
            throw ZelkonException("Error! Unimplemented GDL parameter type!");
        if (error != NoError)
            return error;
    }
    return NoError;
}

std::u16string GetLocalizedUString(Int16 resourceId, Int16 index) {
    std::u16string text;
    FindLocalizedUString(resourceId, index, text);
    return text;
}

bool FindLocalizedUString(Int16 resourceId, Int16 index, std::u16string& text) {
    GS::UniChar::Layout buffer[1024] = {};
    text.clear();
    if (ACAPI_Resource_GetLocUStr(buffer, resourceId, index, ACAPI_GetOwnResModule()) != NoError)
        return false;
    text.assign(buffer, std::find(buffer, buffer + 1024, u'\0'));
    return true;
}

std::string GetLocalizedUTF8String(Int16 resourceId, Int16 index) {
    char buffer[1024] = {};
    ACAPI_Resource_GetLocStr(buffer, resourceId, index, ACAPI_GetOwnResModule());
    return std::string(buffer, std::find(buffer, buffer + 1024, '\0'));
}

std::u16string GetAddonDirectoryU() {
    IO::Location location;
    if (GSErrCode error = ACAPI_GetOwnLocation(&location))
        throw GSException(error);
    if (GSErrCode error = location.DeleteLastLocalName())
        throw GSException(error);
    return LocationText(location);
}

std::u16string GetAppDataRoamingU() {
    return SpecialLocation(IO::FileSystem::ApplicationDataRoaming);
}

std::u16string GetAppDataLocalU() {
    return SpecialLocation(IO::FileSystem::ApplicationDataLocal);
}

std::u16string GetAppDataCommonU() {
    return SpecialLocation(IO::FileSystem::ApplicationDataShared);
}

std::string GetAppDataFullPath2(const std::string& relative) {
    return S(GetAppDataCommonU()) + "/" + relative;
}

} // namespace interop
} // namespace ac
} // namespace zelkon
