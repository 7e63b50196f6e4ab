/*
 * Fills and reads the host's stores of property groups, definitions, values, classifications and
 * favourites. Identifiers tie the steps together: the GUID from AddPropertyGroup goes into
 * NewDefinition, and the one from AddPropertyDefinition is the key under which values are set and
 * read. Tool defaults are kept by type and variation, element values by the element's GUID.
 */
#include "host/testing/PropertyBuilders.hpp"

#include "host/src/GuidGenerator.hpp"

// The signature with a stream pointer is the one GoogleTest looks for when it prints a value in a
// failed assertion.
void Host::PrintTo(const PropertyValue& value, std::ostream* out) {
    *out << DescribeValue(value);
}

namespace HostTesting {

API_Guid AddPropertyGroup(const std::u16string& name) {
    Host::PropertyGroupRecord group{Host::NewGuid(), name};
    Host::PropertyGroups().push_back(group);
    return group.guid;
}

// The record has no identifier of its own yet; AddPropertyDefinition assigns it.
Host::PropertyDefinitionRecord NewDefinition(const API_Guid& group, const std::u16string& name,
                                             Host::PropertyType type) {
    Host::PropertyDefinitionRecord definition;
    definition.group = group;
    definition.name = name;
    definition.type = type;
    return definition;
}

API_Guid AddPropertyDefinition(Host::PropertyDefinitionRecord definition) {
    // The new GUID goes into this function's copy. The caller's record stays unchanged, so the
    // returned GUID is the one to use, and adding the same record twice makes two definitions.
    definition.guid = Host::NewGuid();
    Host::PropertyDefinitions().push_back(definition);
    return definition.guid;
}

namespace {

// Returns a copy, or nullopt when the map has no entry, which keeps an absent value apart from a
// stored empty one.
std::optional<Host::PropertyValue> Find(const Host::PropertyValues& values, const API_Guid& definition) {
    auto found = values.find(definition);
    if (found == values.end())
        return std::nullopt;
    return found->second;
}

} // namespace

void SetDefaultPropertyValue(API_ElemTypeID type, const API_Guid& definition,
                             const Host::PropertyValue& value, API_ElemVariationID variation) {
    // Adds the entry or overwrites the one already stored for this definition.
    Host::DefaultPropertyValues(type, variation)[definition] = value;
}

std::optional<Host::PropertyValue> DefaultPropertyValue(API_ElemTypeID type, const API_Guid& definition,
                                                        API_ElemVariationID variation) {
    return Find(Host::DefaultPropertyValues(type, variation), definition);
}

void SetElementPropertyValue(const API_Guid& element, const API_Guid& definition,
                             const Host::PropertyValue& value) {
    Host::ElementPropertyValues(element)[definition] = value;
}

std::optional<Host::PropertyValue> ElementPropertyValue(const API_Guid& element, const API_Guid& definition) {
    return Find(Host::ElementPropertyValues(element), definition);
}

void SetDefaultClassifications(API_ElemTypeID type, const Host::Classifications& pairs,
                               API_ElemVariationID variation) {
    // Replaces the whole set rather than merging into it; empty pairs remove the earlier
    // classifications.
    Host::DefaultClassifications(type, variation) = pairs;
}

Host::FavoriteRecord& AddStoredFavorite(const std::u16string& name, API_ElemTypeID type,
                                        const std::vector<std::u16string>& folder) {
    Host::FavoriteRecord favorite;
    favorite.name = name;
    favorite.folder = folder;
    favorite.element.header.typeID = type;
    Host::Favorites().push_back(favorite);
    // The reference points into a vector, so it holds only until another favourite is added.
    // Finish changing the record through it before the next call.
    return Host::Favorites().back();
}

const std::vector<Host::FavoriteRecord>& StoredFavorites() {
    return Host::Favorites();
}

const Host::FavoriteRecord* StoredFavorite(const std::u16string& name) {
    return Host::FindFavorite(name);
}

} // namespace HostTesting
