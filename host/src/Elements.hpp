// Placed elements and tool defaults of the project.
#pragma once

#include "API_Elements.h"

#include <string>
#include <utility>
#include <vector>

namespace Host {

bool IsKnownElemType(API_ElemTypeID type);
// "wall", "window", ...; "type N" for a type this host does not know.
std::string ElemTypeName(API_ElemTypeID type);
// The variations a tool has: the generic one, and for labels also the symbol label.
bool IsKnownVariation(API_ElemTypeID type, API_ElemVariationID variation);

// The fields of a type's record that the host reads and writes, by their byte position in
// API_Element.
enum class FieldKind { Int32, Double, Bytes };
struct ElementField {
    const char* name;
    size_t offset;
    size_t size;
    FieldKind kind;
};
// Empty for a type whose record has no fields beyond the header.
const std::vector<ElementField>& FieldsOf(API_ElemTypeID type);
// The fields marked in mask (first byte 0xFF) copied from `from` into `into`; returns how many.
int CopyMaskedFields(API_ElemTypeID type, const API_Element& from, const API_Element& mask,
                     API_Element* into);
// "wall/0: modelElemStructureType 1, composite 5, ..."
std::string DescribeElement(const API_Element& element);

// The memo data of a placed element, deep-copied: the handles as the element was created with
// them (coordinates and sub-polygon ends from index 0), the parameter list with its array
// handles' bytes held by entry.
struct ElementMemoData {
    std::vector<API_Coord> coords;
    std::vector<Int32> subPolyEnds;
    std::vector<API_PolyArc> arcs;
    std::string text;
    std::vector<API_AddParType> params;
    std::vector<std::vector<char>> paramArrays;
};
// The memo of a placed element; nullptr for an element placed without one.
const ElementMemoData* PlacedMemo(const API_Guid& guid);

// Placed elements in creation order.
std::vector<API_Element>& PlacedElements();
API_Element* FindElement(const API_Guid& guid);
// Places a copy of the record with a new GUID and returns it.
API_Guid PlaceElement(const API_Element& element);

// The defaults of a tool; a tool not asked for yet starts as a zeroed record.
API_Element& ToolDefaults(API_ElemTypeID type, API_ElemVariationID variation);
// The memo a tool's defaults bring; empty for a tool not given one. A tool with a library part
// (zone stamp, object, opening, label) whose memo has no parameters brings the part's.
ElementMemoData& ToolDefaultMemo(API_ElemTypeID type, API_ElemVariationID variation);
// The tools whose defaults the add-on changed (a field marked), in the order of their first change.
std::vector<std::pair<API_ElemTypeID, API_ElemVariationID>>& ChangedDefaults();

} // namespace Host
