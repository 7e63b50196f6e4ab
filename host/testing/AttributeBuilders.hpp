// Putting attributes into the stand-in project and reading them back, for tests.
#pragma once

#include "host/src/Attributes.hpp"

#include <string>
#include <vector>

namespace HostTesting {

// An attribute of the type with the name, everything else zero; fill its record and
// definition data, then add it with AddAttribute.
Host::AttributeEntry NewAttribute(API_AttrTypeID type, const std::u16string& name);
// Adds the attribute as the project's next of its type (new index and guid), without the
// checks of the host's calls; returns its index.
API_AttributeIndex AddAttribute(Host::AttributeEntry entry);

API_AttributeIndex AddFill(const std::u16string& name, API_FillSubtype subType = APIFill_Solid);
API_AttributeIndex AddSurfaceMaterial(const std::u16string& name, API_AttributeIndex fill = 0);
API_AttributeIndex AddBuildingMaterial(const std::u16string& name, API_AttributeIndex cutFill = 0,
                                       API_AttributeIndex cutSurface = 0);
API_AttributeIndex AddLineType(const std::u16string& name);

// The attribute with that index, deleted or not; nullptr beyond the table.
const Host::AttributeEntry* AttributeAt(API_AttrTypeID type, API_AttributeIndex index);
// The live attribute with that name; nullptr when there is none.
const Host::AttributeEntry* AttributeNamed(API_AttrTypeID type, const std::u16string& name);
// The names of the type's live attributes in index order.
std::vector<std::u16string> AttributeNames(API_AttrTypeID type);

} // namespace HostTesting
