// Property groups, definitions and values of the project, and the classifications of the tool
// defaults, as the host keeps them in every version (host 19 keeps them but has no calls for them).
#pragma once

#include "API_Elements.h"
#include "API_Properties.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Host {

// The numbers of the host's value types.
enum class PropertyType : Int32 { Undefined = 0, Integer = 1, Real = 2, String = 3, Boolean = 4 };
// The numbers of the host's value status: no value, a value the user left undefined, a value.
enum class ValueStatus : Int32 { Null = 0, UserUndefined = 1, Normal = 2 };

struct PropertyValue {
    ValueStatus status = ValueStatus::Normal;
    PropertyType type = PropertyType::Undefined;
    Int32 integer = 0;
    double real = 0;
    bool boolean = false;
    std::u16string text;

    bool operator==(const PropertyValue& o) const;
    bool operator!=(const PropertyValue& o) const { return !(*this == o); }
};
PropertyValue TextValue(const std::u16string& text);
PropertyValue RealValue(double real);
PropertyValue IntegerValue(Int32 integer);
PropertyValue BooleanValue(bool boolean);
// "text 'abc'", "real 0.25", "undefined real" ...
std::string DescribeValue(const PropertyValue& value);

struct PropertyGroupRecord {
    API_Guid guid{};
    std::u16string name;
};

struct PropertyDefinitionRecord {
    API_Guid guid{};
    API_Guid group{};
    std::u16string name;
    PropertyType type = PropertyType::String;
    bool builtIn = false;  // the host's own, not defined by a user
    bool editable = true;  // the value can be written
    bool evaluates = true; // false: it applies but gives no value (an expression that fails)
    // The element types it applies to; empty: every type.
    std::vector<API_ElemTypeID> availability;
    // Absent: the default is a value the user left undefined.
    std::optional<PropertyValue> defaultValue;

    bool AppliesTo(API_ElemTypeID type) const;
    // The default value, or an undefined one of the definition's type.
    PropertyValue Default() const;
};

std::vector<PropertyGroupRecord>& PropertyGroups();
std::vector<PropertyDefinitionRecord>& PropertyDefinitions();
const PropertyGroupRecord* FindPropertyGroup(const API_Guid& guid);
const PropertyDefinitionRecord* FindPropertyDefinition(const API_Guid& guid);

// Values that differ from the definitions' defaults, by definition.
using PropertyValues = std::map<API_Guid, PropertyValue>;
PropertyValues& DefaultPropertyValues(API_ElemTypeID type, API_ElemVariationID variation);
PropertyValues& ElementPropertyValues(const API_Guid& element);

// (classification system, classification item) pairs of a tool default.
using Classifications = std::vector<std::pair<API_Guid, API_Guid>>;
Classifications& DefaultClassifications(API_ElemTypeID type, API_ElemVariationID variation);

#if HOST_VERSION >= 20
// A value as the host's calls take it (only the field of its type is kept).
PropertyValue FromAPI(const API_PropertyValue& value);
#endif

} // namespace Host
