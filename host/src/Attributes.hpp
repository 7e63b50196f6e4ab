// The project's attribute tables, for the host's own calls and for tests.
#pragma once

#include "API_Attributes.h"
#include "host/src/ZeroedRecord.hpp"

#include <vector>

namespace Host {

// One attribute as the project holds it. The record's pointers (UTF-16 name, texts, texture
// location) are always empty here: the texts are held by value, the definition data deep-copied.
struct AttributeEntry {
    bool deleted = false;
    API_Attribute record = Host::Zeroed<API_Attribute>();
    GS::UniString name;
    // Building materials.
    GS::UniString id;
    GS::UniString manufacturer;
    GS::UniString description;
    // Vector fills.
    std::vector<API_FillLine> fillLines;
    std::vector<double> lineLengths;
    // Symbol fills.
    std::vector<API_SFill_Line> symbolLines;
    std::vector<API_SFill_Arc> symbolArcs;
    // Composite structures.
    std::vector<API_CWallComponent> skins;
    std::vector<API_CWallLineComponent> skinLines;
    // Zone categories: the parameter list, its array handles held as bytes by entry.
    std::vector<API_AddParType> additionalParameters;
    std::vector<std::vector<char>> parameterArrays;

    API_AttrTypeID Type() const { return record.header.typeID; }
    API_AttributeIndex Index() const { return record.header.index; }
};

// The table of one type: entry i has index i + 1; deleted entries keep their place.
// A fresh project holds line type 1, "Solid Line", as every host project does.
std::vector<AttributeEntry>& AttributeTable(API_AttrTypeID type);

// Appends the entry to its type's table with the next index and a new guid, without any of
// the checks of the host's calls; returns the index.
API_AttributeIndex PutAttribute(AttributeEntry entry);

// The live attribute of the type with that index or name; nullptr when there is none.
AttributeEntry* FindAttribute(API_AttrTypeID type, API_AttributeIndex index);
AttributeEntry* FindAttribute(API_AttrTypeID type, const GS::UniString& name);

} // namespace Host
