/*
 * Keeps one in-memory project of property groups, definitions, overriding values and
 * classifications, and answers the add-on's property calls from it. A call first goes through
 * Host::Enter, then has its element or tool default checked, and only then reads or writes the
 * maps. Reads combine a definition with the value stored for that element or default, falling back
 * to the definition's own default. Writes go the other way and store or erase such a value, after
 * the whole batch has been checked. Which calls exist, and how much status they report, depends on
 * HOST_VERSION.
 */
#include "host/src/Properties.hpp"
#include "APIErrors.h"
#include "API_Properties.h"
#include "host/src/Elements.hpp"
#include "host/src/HostState.hpp"

#include <algorithm>
#include <sstream>

namespace Host {
namespace {

// The value maps hold only overrides, so a missing key means that the definition's default
// applies. Tool defaults are keyed by (type, variation) and placed elements by guid. References to
// map entries survive the insertion of other keys, while pointers into the two vectors do not
// survive growth of the vector.
struct Project {
    std::vector<PropertyGroupRecord> groups;
    std::vector<PropertyDefinitionRecord> definitions;
    std::map<std::pair<Int32, GSType>, PropertyValues> defaults;
    std::map<API_Guid, PropertyValues> elements;
    std::map<std::pair<Int32, GSType>, Classifications> classifications;
};

Project project;
// Assigning a fresh Project empties every container at once, so a member added to the struct is
// reset without a change here. References and pointers taken into the old contents must not be
// used after a reset.
ResetHook resetProperties([] { project = Project(); });

// The type is kept although there is no value, so an undefined real and an undefined text stay
// different when compared or described.
PropertyValue Undefined(PropertyType type) {
    PropertyValue value;
    value.status = ValueStatus::UserUndefined;
    value.type = type;
    return value;
}

} // namespace

// Compares every field, including those the type does not use. This works for values from the
// helpers below and from FromAPI because they leave the unused fields at their initial values; a
// value filled in by hand with a stray integer would differ from an otherwise equal text. Reals
// are compared exactly, without a tolerance.
bool PropertyValue::operator==(const PropertyValue& o) const {
    return status == o.status && type == o.type && integer == o.integer && real == o.real &&
           boolean == o.boolean && text == o.text;
}

PropertyValue TextValue(const std::u16string& text) {
    PropertyValue value;
    value.type = PropertyType::String;
    value.text = text;
    return value;
}

PropertyValue RealValue(double real) {
    PropertyValue value;
    value.type = PropertyType::Real;
    value.real = real;
    return value;
}

PropertyValue IntegerValue(Int32 integer) {
    PropertyValue value;
    value.type = PropertyType::Integer;
    value.integer = integer;
    return value;
}

PropertyValue BooleanValue(bool boolean) {
    PropertyValue value;
    value.type = PropertyType::Boolean;
    value.boolean = boolean;
    return value;
}

// The status is looked at before the value: Null gives "no real", UserUndefined gives "undefined
// real", and only another status prints the value itself. Reals use the stream's default six
// significant digits, so 0.12345678 is shown as 0.123457 and two unequal values can read the same.
std::string DescribeValue(const PropertyValue& value) {
    // The order must follow the numbers of PropertyType, where String is 3 and Boolean is 4, since
    // the type's number is the index.
    static const char* const typeNames[] = {"undefined-type", "integer", "real", "text", "boolean"};
    const Int32 typeIndex = static_cast<Int32>(value.type);
    // FromAPI casts whatever number the caller passed, so a type can lie outside the enum; the
    // range check keeps such a number from indexing past the array.
    const char* typeName = typeIndex >= 0 && typeIndex <= 4 ? typeNames[typeIndex] : "unknown-type";
    std::ostringstream out;
    if (value.status == ValueStatus::Null)
        out << "no " << typeName;
    else if (value.status == ValueStatus::UserUndefined)
        out << "undefined " << typeName;
    else {
        out << typeName << ' ';
        switch (value.type) {
        case PropertyType::Integer:
            out << value.integer;
            break;
        case PropertyType::Real:
            out << value.real;
            break;
        case PropertyType::Boolean:
            out << (value.boolean ? "true" : "false");
            break;
        case PropertyType::String:
            out << '\'' << GS::UniString(value.text).ToCStr().Get() << '\'';
            break;
        // An undefined or unknown type has no field to print, so the text ends after the type name
        // and its space.
        default:
            break;
        }
    }
    return out.str();
}

bool PropertyDefinitionRecord::AppliesTo(API_ElemTypeID elemType) const {
    return availability.empty() ||
           std::find(availability.begin(), availability.end(), elemType) != availability.end();
}

// The optional is copied out, so the caller gets its own value and cannot change the definition
// through it.
PropertyValue PropertyDefinitionRecord::Default() const {
    return defaultValue ? *defaultValue : Undefined(type);
}

// This is the live list, not a copy: what a caller adds or changes here is what the calls below
// see next.
std::vector<PropertyGroupRecord>& PropertyGroups() {
    return project.groups;
}

std::vector<PropertyDefinitionRecord>& PropertyDefinitions() {
    return project.definitions;
}

// A linear search in which the first match wins if a guid occurs twice. The result points into the
// vector, so adding or removing groups can invalidate it.
const PropertyGroupRecord* FindPropertyGroup(const API_Guid& guid) {
    for (const auto& group : project.groups)
        if (group.guid == guid)
            return &group;
    return nullptr;
}

// Follows the same rule as the group search: null for an unknown guid, and a pointer that holds
// only until the list of definitions changes.
const PropertyDefinitionRecord* FindPropertyDefinition(const API_Guid& guid) {
    for (const auto& definition : project.definitions)
        if (definition.guid == guid)
            return &definition;
    return nullptr;
}

// The map's operator[] creates an empty entry on first use, so even a read leaves one behind. That
// is harmless to the result, because an empty set of overrides means that all values are defaults.
// The calls below check the variation first, so a rejected one creates no entry.
PropertyValues& DefaultPropertyValues(API_ElemTypeID type, API_ElemVariationID variation) {
    return project.defaults[{type, variation}];
}

// Creates an empty entry for any guid it is given, whether or not such an element exists; the
// calls below look the element up before they come here.
PropertyValues& ElementPropertyValues(const API_Guid& element) {
    return project.elements[element];
}

Classifications& DefaultClassifications(API_ElemTypeID type, API_ElemVariationID variation) {
    return project.classifications[{type, variation}];
}

} // namespace Host

#if HOST_VERSION >= 20

namespace {

using Host::PropertyDefinitionRecord;
using Host::PropertyType;
using Host::PropertyValue;
using Host::PropertyValues;
using Host::ValueStatus;

// Numbers the tool default for Host::Enter: type 4 with variation 0 becomes "4/0".
std::string DefaultDetail(API_ElemTypeID type, API_ElemVariationID variation) {
    return std::to_string(type) + "/" + std::to_string(variation);
}

std::string ElementDetail(const API_Guid& guid) {
    return APIGuidToString(guid).ToCStr().Get();
}

// Copies all value fields, whatever the type; the reader has to pick the one that the type names.
// Before version 22 the status is not passed on, so an undefined real arrives as type Real with 0
// in doubleValue.
API_PropertyValue ToAPI(const PropertyValue& value) {
    API_PropertyValue result;
#if HOST_VERSION >= 22
    result.variantStatus = API_VariantStatus(static_cast<Int32>(value.status));
#endif
    API_Variant& variant = result.singleVariant.variant;
    variant.type = API_VariantType(static_cast<Int32>(value.type));
    variant.intValue = value.integer;
    variant.doubleValue = value.real;
    variant.boolValue = value.boolean;
    variant.uniStringValue = GS::UniString(value.text);
    return result;
}

} // namespace

// The casts rely on PropertyType and ValueStatus having the same numbers as the API's enums.
// Before version 22 there is no status to read, so the result keeps its initial Normal.
Host::PropertyValue Host::FromAPI(const API_PropertyValue& value) {
    PropertyValue result;
#if HOST_VERSION >= 22
    result.status = ValueStatus(static_cast<Int32>(value.variantStatus));
#endif
    const API_Variant& variant = value.singleVariant.variant;
    result.type = PropertyType(static_cast<Int32>(variant.type));
    // Only the field of the value's type is kept.
    switch (result.type) {
    case PropertyType::Integer:
        result.integer = variant.intValue;
        break;
    case PropertyType::Real:
        result.real = variant.doubleValue;
        break;
    case PropertyType::Boolean:
        result.boolean = variant.boolValue;
        break;
    case PropertyType::String:
        result.text = variant.uniStringValue.Units();
        break;
    // An undefined or unknown type keeps its number but no data. Write compares that number with
    // the definition's type, so a mismatch is still noticed there.
    default:
        break;
    }
    return result;
}

namespace {

using Host::FromAPI;

// Fills in just the guid, the group and the name; whether the definition is editable, evaluates or
// is built in has to be asked through the calls.
API_PropertyDefinition ToAPI(const PropertyDefinitionRecord& definition) {
    API_PropertyDefinition result;
    result.guid = definition.guid;
    result.groupGuid = definition.group;
    result.name = GS::UniString(definition.name);
    return result;
}

// Picks one of three outcomes. A definition that does not apply or does not evaluate gives a Null
// value of its type, even if an override is stored. Otherwise a stored override wins, and without
// one the definition's default is used. isDefault is written only for an override; in the other
// cases it keeps what API_Property starts with.
API_Property PropertyOf(const PropertyDefinitionRecord& definition, API_ElemTypeID type,
                        const PropertyValues& values) {
    API_Property property;
    property.definition = ToAPI(definition);
    const bool applies = definition.AppliesTo(type);
    const bool evaluated = applies && definition.evaluates;
#if HOST_VERSION == 23
    // Version 23 has a single flag, so "does not apply" and "applies but fails to evaluate" both
    // read false. From 24 on the status tells them apart: the first gives NotAvailable, the second
    // NotEvaluated.
    property.isEvaluated = evaluated;
#elif HOST_VERSION >= 24
    property.status = !applies ? API_Property_NotAvailable
                               : (evaluated ? API_Property_HasValue : API_Property_NotEvaluated);
#endif
    PropertyValue value;
    auto stored = values.find(definition.guid);
    if (!evaluated) {
        value.status = ValueStatus::Null;
        value.type = definition.type;
    } else if (stored != values.end()) {
        value = stored->second;
        property.isDefault = false;
    } else {
        value = definition.Default();
    }
    property.value = ToAPI(value);
    return property;
}

// Definitions that apply to the type, in the order they were defined.
std::vector<const PropertyDefinitionRecord*> DefinitionsFor(API_ElemTypeID type, bool userDefined,
                                                            bool builtIn) {
    // A built-in definition is judged by the builtIn argument alone and a user's by userDefined
    // alone, so passing false for both gives an empty list. The pointers lead into the project's
    // list and hold only until it changes.
    std::vector<const PropertyDefinitionRecord*> result;
    for (const auto& definition : Host::PropertyDefinitions())
        if (definition.AppliesTo(type) && (definition.builtIn ? builtIn : userDefined))
            result.push_back(&definition);
    return result;
}

GSErrCode Values(API_ElemTypeID type, const PropertyValues& values,
                 const GS::Array<API_PropertyDefinition>& definitions, GS::Array<API_Property>& properties) {
    // The answer is collected apart and assigned at the end, so an unknown definition halfway
    // through leaves the caller's array as it was. A known definition that does not apply to the
    // type is no error; PropertyOf gives it a Null value.
    GS::Array<API_Property> result;
    for (const auto& definition : definitions) {
        // Only the guid of the caller's definition counts. The name and group in the answer come
        // from the project's own record.
        const PropertyDefinitionRecord* known = Host::FindPropertyDefinition(definition.guid);
        if (known == nullptr)
            return APIERR_BADPROPERTY;
        result.Push(PropertyOf(*known, type, values));
    }
    properties = result;
    return NoError;
}

// Hosts from 22 on have definitions that cannot be written; the older ones have none.
bool Writable(const PropertyDefinitionRecord& definition, API_ElemTypeID type) {
#if HOST_VERSION >= 22
    // The three conditions are independent: a definition can apply and be editable, yet be refused
    // because its expression gives no value.
    return definition.AppliesTo(type) && definition.editable && definition.evaluates;
#else
    return definition.AppliesTo(type);
#endif
}

// All or nothing.
GSErrCode Write(API_ElemTypeID type, PropertyValues& values, const GS::Array<API_Property>& properties) {
    // Checked before the batch is looked at, so even an empty array is refused while changes are
    // not allowed.
    if (!Host::ChangesAllowed())
        return APIERR_REFUSEDCMD;
    // This pass only checks and the next one only writes. Merging them would leave the first
    // properties changed when a later one is refused: with a good property followed by one of the
    // wrong type, nothing may be stored.
    for (const auto& property : properties) {
        const PropertyDefinitionRecord* definition = Host::FindPropertyDefinition(property.definition.guid);
        if (definition == nullptr || !Writable(*definition, type))
            return APIERR_BADPROPERTY;
        // A property marked as default skips the type check because its value is never read. For
        // the others only the type is compared, not the status, so an undefined value of the right
        // type is accepted and stored as an override.
        if (!property.isDefault && FromAPI(property.value).type != definition->type)
            return APIERR_BADPROPERTY;
    }
    for (const auto& property : properties) {
        // Erasing the override makes the next read fall back to the definition's default, and
        // erasing one that is not there does nothing. Storing a value that happens to equal the
        // default still makes it an override. If a guid occurs twice in the batch, the later entry
        // decides.
        if (property.isDefault)
            values.erase(property.definition.guid);
        else
            values[property.definition.guid] = FromAPI(property.value);
    }
    return NoError;
}

GSErrCode CopyDefinitions(const std::vector<const PropertyDefinitionRecord*>& found,
                          GS::Array<API_PropertyDefinition>& definitions) {
    // The caller's earlier contents are dropped, not added to. The result is NoError in every
    // case, so that callers can return this call directly.
    definitions.Clear();
    for (const auto* definition : found)
        definitions.Push(ToAPI(*definition));
    return NoError;
}

#if HOST_VERSION >= 22
// The kinds of definition a filter asks for; false when the filter is not one of the host's.
bool Kinds(API_PropertyDefinitionFilter filter, bool& userDefined, bool& builtIn) {
    // The two flags are written only for a filter listed here, so the caller must give them a
    // value first and must not use them after false.
    switch (filter) {
    case API_PropertyDefinitionFilter_UserDefined:
        userDefined = true, builtIn = false;
        return true;
    case API_PropertyDefinitionFilter_FundamentalBuiltIn:
        userDefined = false, builtIn = true;
        return true;
    case API_PropertyDefinitionFilter_All:
        userDefined = true, builtIn = true;
        return true;
    }
    return false;
}

// An unknown definition counts as not editable, since a yes-or-no answer has no room for an error
// code.
bool Editable(API_ElemTypeID type, const API_Guid& definitionGuid) {
    const PropertyDefinitionRecord* definition = Host::FindPropertyDefinition(definitionGuid);
    return definition != nullptr && Writable(*definition, type);
}
#endif

// Enters a call on a placed element and finds it.
GSErrCode EnterElement(const char* call, const API_Guid& guid, const API_Element*& element) {
    // Entering comes before the lookup, so a call with a bad guid still passes through
    // Host::Enter. If entering fails, its code is returned and element is left untouched, which is
    // why the callers start it at null.
    if (auto err = Host::Enter(call, ElementDetail(guid)))
        return err;
    element = Host::FindElement(guid);
    return element == nullptr ? APIERR_BADID : NoError;
}

// Enters a call on a tool's default element.
GSErrCode EnterDefault(const char* call, API_ElemTypeID type, API_ElemVariationID variation) {
    if (auto err = Host::Enter(call, DefaultDetail(type, variation)))
        return err;
    // This check keeps unknown variations away from the default maps, which would otherwise gain
    // an entry for them.
    return Host::IsKnownVariation(type, variation) ? NoError : APIERR_BADELEMENTTYPE;
}

#if HOST_VERSION < 22
// The definitions of the properties asked for.
GS::Array<API_PropertyDefinition> DefinitionsOf(const GS::Array<API_Property>& properties) {
    // In these versions one array of properties is both question and answer; this takes the
    // question out of it before Values replaces the array.
    GS::Array<API_PropertyDefinition> definitions;
    for (const auto& property : properties)
        definitions.Push(property.definition);
    return definitions;
}
#endif

} // namespace

// The guid in group is the input and stays as it is; only the name is filled in, and only when the
// group is found.
GSErrCode ACAPI_Property_GetPropertyGroup(API_PropertyGroup& group) {
    if (auto err = Host::Enter("ACAPI_Property_GetPropertyGroup", ElementDetail(group.guid)))
        return err;
    const Host::PropertyGroupRecord* known = Host::FindPropertyGroup(group.guid);
    if (known == nullptr)
        return APIERR_BADID;
    group.name = GS::UniString(known->name);
    return NoError;
}

#if HOST_VERSION >= 22

GSErrCode ACAPI_Element_GetPropertyDefinitionsOfDefaultElem(API_ElemTypeID typeID,
                                                            API_ElemVariationID variationID,
                                                            API_PropertyDefinitionFilter filter,
                                                            GS::Array<API_PropertyDefinition>& definitions) {
    if (auto err = EnterDefault("ACAPI_Element_GetPropertyDefinitionsOfDefaultElem", typeID, variationID))
        return err;
    // A filter that Kinds does not know ends the call before definitions is cleared, so the caller
    // keeps its old array.
    bool userDefined = false, builtIn = false;
    if (!Kinds(filter, userDefined, builtIn))
        return APIERR_BADPARS;
    return CopyDefinitions(DefinitionsFor(typeID, userDefined, builtIn), definitions);
}

GSErrCode ACAPI_Element_GetPropertyValuesOfDefaultElem(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                                       const GS::Array<API_PropertyDefinition>& definitions,
                                                       GS::Array<API_Property>& properties) {
    if (auto err = EnterDefault("ACAPI_Element_GetPropertyValuesOfDefaultElem", typeID, variationID))
        return err;
    return Values(typeID, Host::DefaultPropertyValues(typeID, variationID), definitions, properties);
}

bool ACAPI_Element_IsPropertyDefinitionValueEditableDefault(API_ElemTypeID typeID,
                                                            API_ElemVariationID variationID,
                                                            const API_Guid& definitionGuid) {
    // Any nonzero code from Enter becomes false, so the caller cannot tell a failed call from a
    // value that is not editable.
    if (Host::Enter("ACAPI_Element_IsPropertyDefinitionValueEditableDefault",
                    DefaultDetail(typeID, variationID)))
        return false;
    return Host::IsKnownVariation(typeID, variationID) && Editable(typeID, definitionGuid);
}

GSErrCode ACAPI_Element_SetPropertiesOfDefaultElem(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                                   const GS::Array<API_Property>& properties) {
    if (auto err = EnterDefault("ACAPI_Element_SetPropertiesOfDefaultElem", typeID, variationID))
        return err;
    // Only this variation's overrides change; another variation of the same type has its own entry
    // in the map.
    return Write(typeID, Host::DefaultPropertyValues(typeID, variationID), properties);
}

GSErrCode ACAPI_Element_GetPropertyDefinitions(const API_Guid& elemGuid, API_PropertyDefinitionFilter filter,
                                               GS::Array<API_PropertyDefinition>& definitions) {
    const API_Element* element = nullptr;
    if (auto err = EnterElement("ACAPI_Element_GetPropertyDefinitions", elemGuid, element))
        return err;
    bool userDefined = false, builtIn = false;
    if (!Kinds(filter, userDefined, builtIn))
        return APIERR_BADPARS;
    return CopyDefinitions(DefinitionsFor(element->header.typeID, userDefined, builtIn), definitions);
}

GSErrCode ACAPI_Element_GetPropertyValues(const API_Guid& elemGuid,
                                          const GS::Array<API_PropertyDefinition>& definitions,
                                          GS::Array<API_Property>& properties) {
    const API_Element* element = nullptr;
    if (auto err = EnterElement("ACAPI_Element_GetPropertyValues", elemGuid, element))
        return err;
    // The element's type decides which definitions apply, while its guid selects the overrides.
    return Values(element->header.typeID, Host::ElementPropertyValues(elemGuid), definitions, properties);
}

bool ACAPI_Element_IsPropertyDefinitionValueEditable(const API_Guid& elemGuid,
                                                     const API_Guid& definitionGuid) {
    if (Host::Enter("ACAPI_Element_IsPropertyDefinitionValueEditable", ElementDetail(elemGuid)))
        return false;
    const API_Element* element = Host::FindElement(elemGuid);
    return element != nullptr && Editable(element->header.typeID, definitionGuid);
}

#else

GSErrCode ACAPI_Element_GetPropertyDefinitionsDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                                      GS::Array<API_PropertyDefinition>& definitions) {
    if (auto err = EnterDefault("ACAPI_Element_GetPropertyDefinitionsDefault", typeID, variationID))
        return err;
    // These versions pass no filter, so user-defined and built-in definitions are both listed.
    return CopyDefinitions(DefinitionsFor(typeID, true, true), definitions);
}

GSErrCode ACAPI_Element_GetPropertiesDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                             GS::Array<API_Property>& properties) {
    if (auto err = EnterDefault("ACAPI_Element_GetPropertiesDefault", typeID, variationID))
        return err;
    // DefinitionsOf builds a separate array that lives until Values returns, so reading the
    // question and replacing the same properties array do not disturb each other. Values the
    // caller had put into the array are ignored.
    return Values(typeID, Host::DefaultPropertyValues(typeID, variationID), DefinitionsOf(properties),
                  properties);
}

GSErrCode ACAPI_Element_SetPropertiesDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                             const GS::Array<API_Property>& properties) {
    if (auto err = EnterDefault("ACAPI_Element_SetPropertiesDefault", typeID, variationID))
        return err;
    return Write(typeID, Host::DefaultPropertyValues(typeID, variationID), properties);
}

GSErrCode ACAPI_Element_GetPropertyDefinitions(const API_Guid& elemGuid,
                                               GS::Array<API_PropertyDefinition>& definitions) {
    const API_Element* element = nullptr;
    if (auto err = EnterElement("ACAPI_Element_GetPropertyDefinitions", elemGuid, element))
        return err;
    return CopyDefinitions(DefinitionsFor(element->header.typeID, true, true), definitions);
}

GSErrCode ACAPI_Element_GetProperties(const API_Guid& elemGuid, GS::Array<API_Property>& properties) {
    const API_Element* element = nullptr;
    if (auto err = EnterElement("ACAPI_Element_GetProperties", elemGuid, element))
        return err;
    return Values(element->header.typeID, Host::ElementPropertyValues(elemGuid), DefinitionsOf(properties),
                  properties);
}

#endif

// Shared by all versions from 20 on, unlike the call for tool defaults, whose name differs before
// 22.
GSErrCode ACAPI_Element_SetProperties(const API_Guid& elemGuid, const GS::Array<API_Property>& properties) {
    const API_Element* element = nullptr;
    if (auto err = EnterElement("ACAPI_Element_SetProperties", elemGuid, element))
        return err;
    return Write(element->header.typeID, Host::ElementPropertyValues(elemGuid), properties);
}

#if HOST_VERSION >= 23
GSErrCode
ACAPI_Element_GetClassificationItemsDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                            GS::Array<GS::Pair<API_Guid, API_Guid>>& systemItemPairs) {
    if (auto err = EnterDefault("ACAPI_Element_GetClassificationItemsDefault", typeID, variationID))
        return err;
    // The pairs come out in stored order, system first and item second. A default without
    // classifications gives an empty array and NoError.
    systemItemPairs.Clear();
    for (const auto& pair : Host::DefaultClassifications(typeID, variationID))
        systemItemPairs.Push(GS::Pair<API_Guid, API_Guid>(pair.first, pair.second));
    return NoError;
}
#endif

#endif // HOST_VERSION >= 20
