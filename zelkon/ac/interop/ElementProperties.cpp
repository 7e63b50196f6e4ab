#include "zelkon/ac/interop/ElementProperties.hpp"

namespace zelkon {
namespace ac {
namespace interop {

#if HOST_VERSION == 19

bool IsEqualGroupName(const GS::UniString&, const API_Guid&, GroupNameCache&) {
    return false;
}

GSErrCode ChangeDefaultElemProperties(API_ElemTypeID, API_ElemVariationID, const PropertyList&) {
    return NoError;
}

GSErrCode ChangeElementProperties(const API_Guid&, const PropertyList&) {
    return NoError;
}

#else

namespace {

#if HOST_VERSION < 22
// The properties to ask the older hosts for: one of each definition, no value yet.
void ToBeRead(const GS::Array<API_PropertyDefinition>& definitions, GS::Array<API_Property>& properties) {
    properties.Clear();
    for (const API_PropertyDefinition& definition : definitions) {
        API_Property property;
        property.definition = definition;
        properties.Push(property);
    }
}
#endif

// The property calls of a tool's default element, in this host version's form.
struct DefaultElement {
    API_ElemTypeID type;
    API_ElemVariationID variation;

#if HOST_VERSION >= 22
    GSErrCode Read(GS::Array<API_Property>& properties) const {
        GS::Array<API_PropertyDefinition> definitions;
        if (GSErrCode error = ACAPI_Element_GetPropertyDefinitionsOfDefaultElem(
                type, variation, API_PropertyDefinitionFilter_All, definitions))
            return error;
        return ACAPI_Element_GetPropertyValuesOfDefaultElem(type, variation, definitions, properties);
    }
    bool IsEditable(const API_Guid& definition) const {
        return ACAPI_Element_IsPropertyDefinitionValueEditableDefault(type, variation, definition);
    }
    GSErrCode Write(const GS::Array<API_Property>& properties) const {
        return ACAPI_Element_SetPropertiesOfDefaultElem(type, variation, properties);
    }
#else
    GSErrCode Read(GS::Array<API_Property>& properties) const {
        GS::Array<API_PropertyDefinition> definitions;
        if (GSErrCode error = ACAPI_Element_GetPropertyDefinitionsDefault(type, variation, definitions))
            return error;
        ToBeRead(definitions, properties);
        return ACAPI_Element_GetPropertiesDefault(type, variation, properties);
    }
    bool IsEditable(const API_Guid&) const {
        return true;
    }
    GSErrCode Write(const GS::Array<API_Property>& properties) const {
        return ACAPI_Element_SetPropertiesDefault(type, variation, properties);
    }
#endif
};

// The same for a placed element.
struct PlacedElement {
    API_Guid element;

#if HOST_VERSION >= 22
    GSErrCode Read(GS::Array<API_Property>& properties) const {
        GS::Array<API_PropertyDefinition> definitions;
        if (GSErrCode error =
                ACAPI_Element_GetPropertyDefinitions(element, API_PropertyDefinitionFilter_All, definitions))
            return error;
        return ACAPI_Element_GetPropertyValues(element, definitions, properties);
    }
    bool IsEditable(const API_Guid& definition) const {
        return ACAPI_Element_IsPropertyDefinitionValueEditable(element, definition);
    }
#else
    GSErrCode Read(GS::Array<API_Property>& properties) const {
        GS::Array<API_PropertyDefinition> definitions;
        if (GSErrCode error = ACAPI_Element_GetPropertyDefinitions(element, definitions))
            return error;
        ToBeRead(definitions, properties);
        return ACAPI_Element_GetProperties(element, properties);
    }
    bool IsEditable(const API_Guid&) const {
        return true;
    }
#endif
    GSErrCode Write(const GS::Array<API_Property>& properties) const {
        return ACAPI_Element_SetProperties(element, properties);
    }
};

// The first value not yet applied that names the definition's group and the definition.
PropertyBase* FindValue(const PropertyList& values, const API_PropertyDefinition& definition,
                        GroupNameCache& cache) {
    for (const auto& value : values)
        if (!value->applied && IsEqualGroupName(value->groupName, definition.groupGuid, cache) &&
            value->propertyName == definition.name)
            return value.get();
    return nullptr;
}

// The host property with the value's number or text; other types stay as they were read.
API_Property Filled(const API_Property& property, const PropertyBase& value) {
    API_Property filled = property;
    API_Variant& variant = filled.value.singleVariant.variant;
    switch (variant.type) {
    case API_PropertyRealValueType:
        variant.doubleValue = value.GetRealValue();
        break;
    case API_PropertyStringValueType:
        variant.uniStringValue = value.GetStringValue();
        break;
    default:
        return filled;
    }
#if HOST_VERSION >= 22
    filled.value.variantStatus = API_VariantStatusNormal;
#endif
    filled.isDefault = false;
    return filled;
}

template <typename Target> GSErrCode ChangeProperties(const Target& target, const PropertyList& values) {
    GS::Array<API_Property> properties;
    if (GSErrCode error = target.Read(properties))
        return error;
    for (const auto& value : values)
        value->applied = false;
    GroupNameCache cache;
    GS::Array<API_Property> writeList;
    for (const API_Property& property : properties) {
        if (!target.IsEditable(property.definition.guid))
            continue;
        PropertyBase* value = FindValue(values, property.definition, cache);
        if (value == nullptr)
            continue;
        value->applied = true;
        writeList.Push(Filled(property, *value));
    }
    return target.Write(writeList);
}

} // namespace

bool IsEqualGroupName(const GS::UniString& groupName, const API_Guid& groupId, GroupNameCache& cache) {
    for (const auto& cached : cache)
        if (cached.first == groupId)
            return cached.second == groupName;
    API_PropertyGroup group;
    group.guid = groupId;
    if (ACAPI_Property_GetPropertyGroup(group) != NoError)
        return false;
    cache.Push(GS::Pair<API_Guid, GS::UniString>(groupId, group.name));
    return group.name == groupName;
}

GSErrCode ChangeDefaultElemProperties(API_ElemTypeID type, API_ElemVariationID variation,
                                      const PropertyList& values) {
    return ChangeProperties(DefaultElement{type, variation}, values);
}

GSErrCode ChangeElementProperties(const API_Guid& elementId, const PropertyList& values) {
    return ChangeProperties(PlacedElement{elementId}, values);
}

#endif

} // namespace interop
} // namespace ac
} // namespace zelkon
