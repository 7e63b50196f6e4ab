// Property groups, definitions and values, classifications and favourites of the stand-in
// project, for tests.
#pragma once

#include "host/src/Favorites.hpp"
#include "host/src/Properties.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Host {
// For test messages.
void PrintTo(const PropertyValue& value, std::ostream* out);
} // namespace Host

namespace HostTesting {

// Adds a group and returns its identifier.
API_Guid AddPropertyGroup(const std::u16string& name);
// A user-defined, editable definition of the group that applies to every element type; change
// its fields before adding it.
Host::PropertyDefinitionRecord NewDefinition(const API_Guid& group, const std::u16string& name,
                                             Host::PropertyType type = Host::PropertyType::String);
// Adds the definition with a new identifier and returns it.
API_Guid AddPropertyDefinition(Host::PropertyDefinitionRecord definition);

// A value of a tool default or of a placed element; nullopt: the definition's default applies.
void SetDefaultPropertyValue(API_ElemTypeID type, const API_Guid& definition,
                             const Host::PropertyValue& value,
                             API_ElemVariationID variation = APIVarId_Generic);
std::optional<Host::PropertyValue> DefaultPropertyValue(API_ElemTypeID type, const API_Guid& definition,
                                                        API_ElemVariationID variation = APIVarId_Generic);
void SetElementPropertyValue(const API_Guid& element, const API_Guid& definition,
                             const Host::PropertyValue& value);
std::optional<Host::PropertyValue> ElementPropertyValue(const API_Guid& element, const API_Guid& definition);

void SetDefaultClassifications(API_ElemTypeID type, const Host::Classifications& pairs,
                               API_ElemVariationID variation = APIVarId_Generic);

// A favourite of the type, as if the user had saved it; returns what is stored.
Host::FavoriteRecord& AddStoredFavorite(const std::u16string& name, API_ElemTypeID type,
                                        const std::vector<std::u16string>& folder = {});
const std::vector<Host::FavoriteRecord>& StoredFavorites();
// Null when there is none of that name.
const Host::FavoriteRecord* StoredFavorite(const std::u16string& name);

} // namespace HostTesting
