#include "host/src/Attributes.hpp"
#include "APIErrors.h"
#include "host/src/GuidGenerator.hpp"
#include "host/src/HostState.hpp"
#include "host/src/LibParts.hpp"
#include "host/src/Memory.hpp"

#include <cstring>
#include <map>
#include <string>

namespace Host {
namespace {

struct Tables {
    std::map<Int32, std::vector<AttributeEntry>> byType;
    bool seeded = false;
};

Tables& TheTables() {
    static Tables tables;
    return tables;
}

ResetHook resetAttributes([] { TheTables() = Tables(); });

void Seed(Tables& tables) {
    tables.seeded = true;
    AttributeEntry solid;
    solid.record.header.typeID = API_LinetypeID;
    solid.name = GS::UniString("Solid Line");
    PutAttribute(solid);
}

bool IsCreatable(API_AttrTypeID type) {
    switch (type) {
    case API_LayerID:
    case API_FilltypeID:
    case API_CompWallID:
    case API_MaterialID:
    case API_ZoneCatID:
    case API_BuildingMaterialID:
        return true;
    default:
        return false;
    }
}

bool IsKnown(API_AttrTypeID type) {
    return IsCreatable(type) || type == API_PenID || type == API_LinetypeID;
}

std::string Utf8(const GS::UniString& text) {
    return text.ToCStr().Get();
}

std::string Detail(API_AttrTypeID type, const std::string& what) {
    return std::to_string(type) + " " + what;
}

// The narrow name of a header; false when the field has no terminating zero.
bool NarrowName(const API_Attr_Head& header, GS::UniString& name) {
    const void* end = std::memchr(header.name, 0, sizeof header.name);
    if (end == nullptr) {
        RecordMisuse("attribute header name without its terminating zero");
        return false;
    }
    name = GS::UniString(header.name);
    return true;
}

// The name a header gives: the UTF-16 one when set, else the narrow one.
bool HeaderName(const API_Attr_Head& header, GS::UniString& name) {
    if (header.uniStringNamePtr != nullptr) {
        name = *header.uniStringNamePtr;
        return true;
    }
    return NarrowName(header, name);
}

// The call log's detail: the type and the index, name or guid the host goes by.
std::string Describe(const API_Attr_Head& header, bool byIndex) {
    if (byIndex && header.index > 0)
        return Detail(header.typeID, "#" + std::to_string(header.index));
    if (header.uniStringNamePtr != nullptr && !header.uniStringNamePtr->IsEmpty())
        return Detail(header.typeID, Utf8(*header.uniStringNamePtr));
    if (std::memchr(header.name, 0, sizeof header.name) != nullptr && header.name[0] != 0)
        return Detail(header.typeID, header.name);
    return Detail(header.typeID, "{" + Utf8(APIGuidToString(header.guid)) + "}");
}

AttributeEntry* FindByGuid(API_AttrTypeID type, const API_Guid& guid) {
    for (auto& entry : AttributeTable(type))
        if (!entry.deleted && entry.record.header.guid == guid)
            return &entry;
    return nullptr;
}

// The attribute a header names without its index: by the UTF-16 name when set and not empty,
// else by the narrow name when not empty, else by the guid.
GSErrCode FindByHeaderName(const API_Attr_Head& header, AttributeEntry*& found) {
    found = nullptr;
    if (header.uniStringNamePtr != nullptr && !header.uniStringNamePtr->IsEmpty()) {
        found = FindAttribute(header.typeID, *header.uniStringNamePtr);
        return found ? NoError : APIERR_BADNAME;
    }
    GS::UniString narrow;
    if (!NarrowName(header, narrow))
        return APIERR_BADPARS;
    if (!narrow.IsEmpty()) {
        found = FindAttribute(header.typeID, narrow);
        return found ? NoError : APIERR_BADNAME;
    }
    if (header.guid != APINULLGuid) {
        found = FindByGuid(header.typeID, header.guid);
        return found ? NoError : APIERR_BADID;
    }
    return APIERR_BADNAME;
}

GSErrCode FindByIndex(API_AttrTypeID type, API_AttributeIndex index, AttributeEntry*& found) {
    found = nullptr;
    auto& table = AttributeTable(type);
    if (index < 1 || index > static_cast<API_AttributeIndex>(table.size()))
        return APIERR_BADINDEX;
    if (table[index - 1].deleted)
        return APIERR_DELETED;
    found = &table[index - 1];
    return NoError;
}

GSErrCode FindByHeader(const API_Attr_Head& header, AttributeEntry*& found) {
    if (header.index > 0)
        return FindByIndex(header.typeID, header.index, found);
    return FindByHeaderName(header, found);
}

// The UTF-8 name cut to the narrow field, at a character boundary.
void WriteNarrowName(const GS::UniString& name, char (&field)[API_AttrNameLen]) {
    std::string utf8 = Utf8(name);
    size_t length = utf8.size();
    if (length >= sizeof field) {
        length = sizeof field - 1;
        while (length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memset(field, 0, sizeof field);
    std::memcpy(field, utf8.data(), length);
}

// The records of a definition handle; an empty handle stands for none. False when the handle is
// not one the host gave out or does not hold whole records.
template <typename T> bool ReadRecords(T** handle, std::vector<T>& out, const char* what) {
    out.clear();
    if (handle == nullptr)
        return true;
    auto h = reinterpret_cast<GSConstHandle>(handle);
    if (!IsLiveHandle(h)) {
        RecordMisuse(std::string("attribute definition ") + what + " is not a live handle");
        return false;
    }
    GSSize size = BMGetHandleSize(h);
    if (size % static_cast<GSSize>(sizeof(T)) != 0)
        return false;
    out.assign(*handle, *handle + size / static_cast<GSSize>(sizeof(T)));
    return true;
}

template <typename T> T** HandleOf(const std::vector<T>& records) {
    if (records.empty())
        return nullptr;
    auto handle = reinterpret_cast<T**>(Host::NewHandle(static_cast<GSSize>(records.size() * sizeof(T)), 0));
    std::memcpy(*handle, records.data(), records.size() * sizeof(T));
    return handle;
}

// An index that an attribute refers to: 0 for none, else a live attribute of the type.
bool ValidReference(API_AttrTypeID type, API_AttributeIndex index) {
    return index == 0 || FindAttribute(type, index) != nullptr;
}

// Checks what the host would refuse in the kind's record and definition data, and copies the
// definition data into the entry.
GSErrCode TakeKindData(const API_Attribute& attribute, const API_AttributeDefExt* defs,
                       AttributeEntry& entry) {
    API_AttributeDefExt none{};
    const API_AttributeDefExt& d = defs != nullptr ? *defs : none;
    switch (attribute.header.typeID) {
    case API_FilltypeID: {
        const API_FilltypeType& fill = attribute.filltype;
        if (fill.subType < APIFill_Vector || fill.subType > APIFill_Image)
            return APIERR_BADPARS;
        if (fill.subType == APIFill_Vector) {
            if (!ReadRecords(d.fill_lineItems, entry.fillLines, "fill lines") ||
                !ReadRecords(d.fill_lineLength, entry.lineLengths, "fill line lengths"))
                return APIERR_BADPARS;
            if (fill.lineCount != static_cast<Int32>(entry.fillLines.size()))
                return APIERR_BADPARS;
            for (const API_FillLine& line : entry.fillLines)
                if (line.partCount < 0 || line.partOffset < 0 ||
                    static_cast<size_t>(line.partOffset) + static_cast<size_t>(line.partCount) >
                        entry.lineLengths.size())
                    return APIERR_BADPARS;
        } else if (fill.subType == APIFill_Symbol) {
            if (!ReadRecords(d.sfill_Lines, entry.symbolLines, "symbol fill lines") ||
                !ReadRecords(d.sfill_Arcs, entry.symbolArcs, "symbol fill arcs"))
                return APIERR_BADPARS;
            if (fill.lineCount != static_cast<Int32>(entry.symbolLines.size()) ||
                fill.arcCount != static_cast<Int32>(entry.symbolArcs.size()))
                return APIERR_BADPARS;
        }
        return NoError;
    }
    case API_MaterialID:
        return ValidReference(API_FilltypeID, attribute.material.fillIndex) ? NoError : APIERR_BADINDEX;
    case API_BuildingMaterialID: {
        const API_BuildingMaterialType& material = attribute.buildingMaterial;
        if (!ValidReference(API_FilltypeID, material.cutFill) ||
            !ValidReference(API_MaterialID, material.cutSurface))
            return APIERR_BADINDEX;
        entry.id = material.id != nullptr ? *material.id : GS::UniString();
        entry.manufacturer = material.manufacturer != nullptr ? *material.manufacturer : GS::UniString();
        entry.description = material.description != nullptr ? *material.description : GS::UniString();
        return NoError;
    }
    case API_CompWallID: {
        const Int16 count = attribute.compWall.componentCount;
        if (count < 1)
            return APIERR_BADPARS;
        if (!ReadRecords(d.cwall_compItems, entry.skins, "composite skins") ||
            !ReadRecords(d.cwall_compLItems, entry.skinLines, "composite skin lines"))
            return APIERR_BADPARS;
        if (entry.skins.size() != static_cast<size_t>(count) ||
            entry.skinLines.size() != static_cast<size_t>(count) + 1)
            return APIERR_BADPARS;
        for (const API_CWallComponent& skin : entry.skins)
            if (!ValidReference(API_BuildingMaterialID, skin.buildingMaterial))
                return APIERR_BADINDEX;
        for (const API_CWallLineComponent& line : entry.skinLines)
            if (!ValidReference(API_LinetypeID, line.lineType))
                return APIERR_BADINDEX;
        return NoError;
    }
    case API_ZoneCatID: {
        std::vector<API_AddParType>& parameters = entry.additionalParameters;
        if (!ReadRecords(d.zone_addParItems, parameters, "zone category parameters"))
            return APIERR_BADPARS;
        entry.parameterArrays.assign(parameters.size(), {});
        for (size_t i = 0; i < parameters.size(); ++i) {
            if (parameters[i].typeMod != API_ParArray)
                continue;
            if (!ReadRecords(parameters[i].value.array, entry.parameterArrays[i],
                             "zone category parameter array"))
                return APIERR_BADPARS;
            parameters[i].value.array = nullptr;
        }
        return NoError;
    }
    default:
        return NoError;
    }
}

// The record as the project keeps it: no pointers into the caller's memory.
void StoreRecord(const API_Attribute& attribute, AttributeEntry& entry) {
    API_Attribute record = attribute;
    record.header.uniStringNamePtr = nullptr;
    WriteNarrowName(entry.name, record.header.name);
    if (record.header.typeID == API_BuildingMaterialID) {
        record.buildingMaterial.id = nullptr;
        record.buildingMaterial.manufacturer = nullptr;
        record.buildingMaterial.description = nullptr;
    } else if (record.header.typeID == API_MaterialID) {
        record.material.texture.fileLoc = nullptr;
    } else if (record.header.typeID == API_FilltypeID) {
        record.filltype.texture.fileLoc = nullptr;
    }
    entry.record = record;
}

// Checks a create or modify: the change policy, the type and the name.
GSErrCode CheckChange(const API_Attribute* attribute, GS::UniString& name) {
    if (attribute == nullptr)
        return APIERR_BADPARS;
    if (!ChangesAllowed())
        return APIERR_REFUSEDCMD;
    if (!IsCreatable(attribute->header.typeID))
        return APIERR_BADID;
    if (!HeaderName(attribute->header, name))
        return APIERR_BADPARS;
    return NoError;
}

// The entry a create or modify stores: the name, the kind's data and the record.
GSErrCode MakeEntry(const API_Attribute& attribute, const API_AttributeDefExt* defs,
                    const GS::UniString& name, AttributeEntry& entry) {
    entry.name = name;
    if (auto err = TakeKindData(attribute, defs, entry))
        return err;
    StoreRecord(attribute, entry);
    return NoError;
}

} // namespace

std::vector<AttributeEntry>& AttributeTable(API_AttrTypeID type) {
    Tables& tables = TheTables();
    if (!tables.seeded)
        Seed(tables);
    return tables.byType[type];
}

API_AttributeIndex PutAttribute(AttributeEntry entry) {
    auto& table = AttributeTable(entry.Type());
    entry.record.header.index = static_cast<API_AttributeIndex>(table.size() + 1);
    entry.record.header.guid = NewGuid();
    entry.record.header.uniStringNamePtr = nullptr;
    WriteNarrowName(entry.name, entry.record.header.name);
    table.push_back(std::move(entry));
    return table.back().Index();
}

AttributeEntry* FindAttribute(API_AttrTypeID type, API_AttributeIndex index) {
    AttributeEntry* found = nullptr;
    FindByIndex(type, index, found);
    return found;
}

AttributeEntry* FindAttribute(API_AttrTypeID type, const GS::UniString& name) {
    for (auto& entry : AttributeTable(type))
        if (!entry.deleted && entry.name == name)
            return &entry;
    return nullptr;
}

} // namespace Host

using Host::AttributeEntry;

GSErrCode ACAPI_Attribute_Get(API_Attribute* attribute) {
    if (auto err =
            Host::Enter("ACAPI_Attribute_Get", attribute ? Host::Describe(attribute->header, true) : ""))
        return err;
    if (attribute == nullptr)
        return APIERR_BADPARS;
    if (!Host::IsKnown(attribute->header.typeID))
        return APIERR_BADID;
    AttributeEntry* entry = nullptr;
    if (auto err = Host::FindByHeader(attribute->header, entry))
        return err;

    GS::UniString* namePtr = attribute->header.uniStringNamePtr;
    GS::UniString* id = nullptr;
    GS::UniString* manufacturer = nullptr;
    GS::UniString* description = nullptr;
    if (entry->Type() == API_BuildingMaterialID) {
        id = attribute->buildingMaterial.id;
        manufacturer = attribute->buildingMaterial.manufacturer;
        description = attribute->buildingMaterial.description;
    }
    *attribute = entry->record;
    attribute->header.uniStringNamePtr = namePtr;
    if (entry->Type() == API_MaterialID && attribute->material.texture.name[0] != 0)
        attribute->material.texture.fileLoc =
            Host::HandOutLocation(GS::UniString(attribute->material.texture.name).ToCStr().Get());
    if (namePtr != nullptr)
        *namePtr = entry->name;
    if (entry->Type() == API_BuildingMaterialID) {
        attribute->buildingMaterial.id = id;
        attribute->buildingMaterial.manufacturer = manufacturer;
        attribute->buildingMaterial.description = description;
        if (id != nullptr)
            *id = entry->id;
        if (manufacturer != nullptr)
            *manufacturer = entry->manufacturer;
        if (description != nullptr)
            *description = entry->description;
    }
    return NoError;
}

GSErrCode ACAPI_Attribute_Search(API_Attr_Head* header) {
    if (auto err = Host::Enter("ACAPI_Attribute_Search", header ? Host::Describe(*header, false) : ""))
        return err;
    if (header == nullptr)
        return APIERR_BADPARS;
    if (!Host::IsKnown(header->typeID))
        return APIERR_BADID;
    AttributeEntry* entry = nullptr;
    if (auto err = Host::FindByHeaderName(*header, entry))
        return err;
    header->index = entry->Index();
    header->guid = entry->record.header.guid;
    return NoError;
}

GSErrCode ACAPI_Attribute_GetDefExt(API_AttrTypeID typeID, API_AttributeIndex index,
                                    API_AttributeDefExt* defs) {
    if (auto err =
            Host::Enter("ACAPI_Attribute_GetDefExt", Host::Detail(typeID, "#" + std::to_string(index))))
        return err;
    if (defs == nullptr)
        return APIERR_BADPARS;
    if (!Host::IsKnown(typeID))
        return APIERR_BADID;
    AttributeEntry* entry = nullptr;
    if (auto err = Host::FindByIndex(typeID, index, entry))
        return err;
    switch (typeID) {
    case API_FilltypeID:
        defs->fill_lineItems = Host::HandleOf(entry->fillLines);
        defs->fill_lineLength = Host::HandleOf(entry->lineLengths);
        defs->sfill_Lines = Host::HandleOf(entry->symbolLines);
        defs->sfill_Arcs = Host::HandleOf(entry->symbolArcs);
        break;
    case API_CompWallID:
        defs->cwall_compItems = Host::HandleOf(entry->skins);
        defs->cwall_compLItems = Host::HandleOf(entry->skinLines);
        break;
    case API_ZoneCatID:
        defs->zone_addParItems = Host::HandleOf(entry->additionalParameters);
        for (size_t i = 0; i < entry->additionalParameters.size(); ++i)
            if (entry->additionalParameters[i].typeMod == API_ParArray)
                (*defs->zone_addParItems)[i].value.array = Host::HandleOf(entry->parameterArrays[i]);
        break;
    default:
        break;
    }
    return NoError;
}

GSErrCode ACAPI_Attribute_CreateExt(API_Attribute* attribute, API_AttributeDefExt* defs) {
    if (auto err = Host::Enter("ACAPI_Attribute_CreateExt",
                               attribute ? Host::Describe(attribute->header, false) : ""))
        return err;
    GS::UniString name;
    if (auto err = Host::CheckChange(attribute, name))
        return err;
    if (name.IsEmpty())
        return APIERR_BADNAME;
    const API_AttrTypeID type = attribute->header.typeID;
    if (Host::FindAttribute(type, name) != nullptr)
        return APIERR_ATTREXIST;

    AttributeEntry entry;
    if (auto err = Host::MakeEntry(*attribute, defs, name, entry))
        return err;
    API_AttributeIndex index = Host::PutAttribute(std::move(entry));
    attribute->header.index = index;
    attribute->header.guid = Host::FindAttribute(type, index)->record.header.guid;
    return NoError;
}

GSErrCode ACAPI_Attribute_ModifyExt(API_Attribute* attribute, API_AttributeDefExt* defs) {
    if (auto err = Host::Enter("ACAPI_Attribute_ModifyExt",
                               attribute ? Host::Describe(attribute->header, true) : ""))
        return err;
    GS::UniString name;
    if (auto err = Host::CheckChange(attribute, name))
        return err;
    const API_AttrTypeID type = attribute->header.typeID;
    AttributeEntry* target = nullptr;
    if (auto err = Host::FindByHeader(attribute->header, target))
        return err;
    if (name.IsEmpty())
        name = target->name;
    if (AttributeEntry* other = Host::FindAttribute(type, name); other != nullptr && other != target)
        return APIERR_ATTREXIST;

    AttributeEntry entry;
    if (auto err = Host::MakeEntry(*attribute, defs, name, entry))
        return err;
    entry.record.header.index = target->Index();
    entry.record.header.guid = target->record.header.guid;
    *target = std::move(entry);
    attribute->header.index = target->Index();
    attribute->header.guid = target->record.header.guid;
    return NoError;
}

GSErrCode ACAPI_Attribute_DeleteMore(API_AttrTypeID typeID, const GS::Array<API_AttributeIndex>& indices) {
    std::string list;
    for (API_AttributeIndex index : indices)
        list += (list.empty() ? "#" : " #") + std::to_string(index);
    if (auto err = Host::Enter("ACAPI_Attribute_DeleteMore", Host::Detail(typeID, list)))
        return err;
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    if (!Host::IsCreatable(typeID))
        return APIERR_BADID;
    for (API_AttributeIndex index : indices)
        if (Host::FindAttribute(typeID, index) == nullptr)
            return APIERR_BADINDEX;
    for (API_AttributeIndex index : indices)
        Host::FindAttribute(typeID, index)->deleted = true;
    return NoError;
}

GSErrCode ACAPI_DisposeAttrDefsHdlsExt(API_AttributeDefExt* defs) {
    if (auto err = Host::Enter("ACAPI_DisposeAttrDefsHdlsExt"))
        return err;
    if (defs == nullptr)
        return APIERR_BADPARS;
    // The handles are released; the record keeps its pointers, which the caller clears.
    auto kill = [](auto* handle) {
        GSHandle h = reinterpret_cast<GSHandle>(handle);
        BMKillHandle(&h);
    };
    kill(defs->fill_lineItems);
    kill(defs->fill_lineLength);
    kill(defs->sfill_Lines);
    kill(defs->sfill_Arcs);
    kill(defs->cwall_compItems);
    kill(defs->cwall_compLItems);
    if (defs->zone_addParItems != nullptr) {
        API_AddParType** parameters = defs->zone_addParItems;
        Host::DisposeParameterList(parameters);
    }
    return NoError;
}
