/*
 * Builds attribute entries and puts them straight into the project's attribute tables, then reads
 * those tables back. Each Add function for a particular type starts from NewAttribute, fills in
 * the few fields it takes as arguments and hands the entry to AddAttribute, which returns the new
 * index. That index is what links attributes, so a fill is added before the surface or building
 * material that refers to it.
 */
#include "host/testing/AttributeBuilders.hpp"

namespace HostTesting {

Host::AttributeEntry NewAttribute(API_AttrTypeID type, const std::u16string& name) {
    Host::AttributeEntry entry;
    entry.record.header.typeID = type;
    entry.name = GS::UniString(name);
    return entry;
}

API_AttributeIndex AddAttribute(Host::AttributeEntry entry) {
    return Host::PutAttribute(std::move(entry));
}

API_AttributeIndex AddFill(const std::u16string& name, API_FillSubtype subType) {
    auto entry = NewAttribute(API_FilltypeID, name);
    entry.record.filltype.subType = subType;
    // Other subtypes keep the percentage NewAttribute left; a caller who needs one builds the
    // entry by hand.
    if (subType == APIFill_Solid)
        entry.record.filltype.percentage = 100;
    return AddAttribute(std::move(entry));
}

API_AttributeIndex AddSurfaceMaterial(const std::u16string& name, API_AttributeIndex fill) {
    auto entry = NewAttribute(API_MaterialID, name);
    entry.record.material.fillIndex = fill;
    return AddAttribute(std::move(entry));
}

API_AttributeIndex AddBuildingMaterial(const std::u16string& name, API_AttributeIndex cutFill,
                                       API_AttributeIndex cutSurface) {
    auto entry = NewAttribute(API_BuildingMaterialID, name);
    entry.record.buildingMaterial.cutFill = cutFill;
    entry.record.buildingMaterial.cutSurface = cutSurface;
    return AddAttribute(std::move(entry));
}

API_AttributeIndex AddLineType(const std::u16string& name) {
    return AddAttribute(NewAttribute(API_LinetypeID, name));
}

const Host::AttributeEntry* AttributeAt(API_AttrTypeID type, API_AttributeIndex index) {
    const auto& table = Host::AttributeTable(type);
    // Indices count from 1: with three entries, index 3 reads table[2], while 0 and 4 give
    // nullptr.
    if (index < 1 || index > static_cast<API_AttributeIndex>(table.size()))
        return nullptr;
    return &table[index - 1];
}

const Host::AttributeEntry* AttributeNamed(API_AttrTypeID type, const std::u16string& name) {
    return Host::FindAttribute(type, GS::UniString(name));
}

std::vector<std::u16string> AttributeNames(API_AttrTypeID type) {
    // Deleted entries are skipped, so a position here is not an index: with the second of three
    // deleted, the third name comes at position 1.
    std::vector<std::u16string> names;
    for (const auto& entry : Host::AttributeTable(type))
        if (!entry.deleted)
            names.push_back(entry.name.Units());
    return names;
}

} // namespace HostTesting
