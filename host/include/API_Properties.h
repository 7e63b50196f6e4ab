// Property groups, property definitions and the property values of tool defaults and placed
// elements; the classifications of tool defaults. Host 19 has none of them; hosts 20 and 21 have
// the older calls without definition filter, editable test or value status.
#pragma once

#include "API_Base.h"
#include "API_Elements.h"
#include "GSRoot.hpp"

#if HOST_VERSION >= 20

enum API_VariantType : Int32 {
    API_PropertyUndefinedValueType = 0,
    API_PropertyIntegerValueType = 1,
    API_PropertyRealValueType = 2,
    API_PropertyStringValueType = 3,
    API_PropertyBooleanValueType = 4,
};

// One value; the field of `type` holds it.
struct API_Variant {
    API_VariantType type = API_PropertyUndefinedValueType;
    Int32 intValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    GS::UniString uniStringValue;
};

struct API_SingleVariant {
    API_Variant variant;
};

#if HOST_VERSION >= 22
enum API_VariantStatus : Int32 {
    API_VariantStatusNull = 0,
    API_VariantStatusUserUndefined = 1,
    API_VariantStatusNormal = 2,
};
#endif

struct API_PropertyValue {
#if HOST_VERSION >= 22
    API_VariantStatus variantStatus = API_VariantStatusNull;
#endif
    API_SingleVariant singleVariant;
};

struct API_PropertyGroup {
    API_Guid guid;
    GS::UniString name;
};

struct API_PropertyDefinition {
    API_Guid guid;
    API_Guid groupGuid;
    GS::UniString name;
};

#if HOST_VERSION >= 24
enum API_PropertyStatus : Int32 {
    API_Property_NotAvailable = 0, // the definition does not apply to the element
    API_Property_NotEvaluated = 1, // it applies but gives no value
    API_Property_HasValue = 2,
};
#endif

// A definition with its value for one element or tool default. The value's type is the
// definition's, also when the value is the default or missing.
struct API_Property {
    API_PropertyDefinition definition;
#if HOST_VERSION == 23
    bool isEvaluated = false;
#elif HOST_VERSION >= 24
    API_PropertyStatus status = API_Property_NotAvailable;
#endif
    API_PropertyValue value;
    // Set: the definition's default value applies; a write with it set resets the value.
    bool isDefault = true;
};

// The group of group.guid; APIERR_BADID when there is none.
GSErrCode ACAPI_Property_GetPropertyGroup(API_PropertyGroup& group);

#endif // HOST_VERSION >= 20

#if HOST_VERSION >= 22

// Which definitions the definition calls give: the ones users defined, the host's own, or both.
#if HOST_VERSION == 22
enum API_PropertyDefinitionFilter : Int32 {
    API_PropertyDefinitionFilter_UserDefined = 0,
    API_PropertyDefinitionFilter_FundamentalBuiltIn = 1,
    API_PropertyDefinitionFilter_All = 2,
};
#else
enum API_PropertyDefinitionFilter : Int32 {
    API_PropertyDefinitionFilter_UserDefined = 0,
    API_PropertyDefinitionFilter_FundamentalBuiltIn = 1,
    API_PropertyDefinitionFilter_All = 3,
};
#endif

// The definitions that apply to the tool's default element, in the order they were defined.
// APIERR_BADELEMENTTYPE for an unknown tool, APIERR_BADPARS for an unknown filter.
GSErrCode ACAPI_Element_GetPropertyDefinitionsOfDefaultElem(API_ElemTypeID typeID,
                                                            API_ElemVariationID variationID,
                                                            API_PropertyDefinitionFilter filter,
                                                            GS::Array<API_PropertyDefinition>& definitions);
// One property per definition, in the definitions' order. APIERR_BADPROPERTY for an unknown
// definition; one that does not apply gives a property without value.
GSErrCode ACAPI_Element_GetPropertyValuesOfDefaultElem(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                                       const GS::Array<API_PropertyDefinition>& definitions,
                                                       GS::Array<API_Property>& properties);
bool ACAPI_Element_IsPropertyDefinitionValueEditableDefault(API_ElemTypeID typeID,
                                                            API_ElemVariationID variationID,
                                                            const API_Guid& definitionGuid);
// Writes the properties' values; a project change. All or nothing: APIERR_BADPROPERTY when one
// of them has an unknown definition, one that does not apply or cannot be edited, or a value of
// another type than its definition's.
GSErrCode ACAPI_Element_SetPropertiesOfDefaultElem(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                                   const GS::Array<API_Property>& properties);

// The same for a placed element; APIERR_BADID when there is none.
GSErrCode ACAPI_Element_GetPropertyDefinitions(const API_Guid& elemGuid, API_PropertyDefinitionFilter filter,
                                               GS::Array<API_PropertyDefinition>& definitions);
GSErrCode ACAPI_Element_GetPropertyValues(const API_Guid& elemGuid,
                                          const GS::Array<API_PropertyDefinition>& definitions,
                                          GS::Array<API_Property>& properties);
bool ACAPI_Element_IsPropertyDefinitionValueEditable(const API_Guid& elemGuid,
                                                     const API_Guid& definitionGuid);
GSErrCode ACAPI_Element_SetProperties(const API_Guid& elemGuid, const GS::Array<API_Property>& properties);

#elif HOST_VERSION >= 20

// Every definition that applies, in the order they were defined; every one of them is editable.
GSErrCode ACAPI_Element_GetPropertyDefinitionsDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                                      GS::Array<API_PropertyDefinition>& definitions);
// Fills the value of each property from its definition; APIERR_BADPROPERTY for an unknown one.
GSErrCode ACAPI_Element_GetPropertiesDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                             GS::Array<API_Property>& properties);
// Writes the properties' values; a project change, all or nothing as in the later hosts.
GSErrCode ACAPI_Element_SetPropertiesDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                             const GS::Array<API_Property>& properties);

GSErrCode ACAPI_Element_GetPropertyDefinitions(const API_Guid& elemGuid,
                                               GS::Array<API_PropertyDefinition>& definitions);
GSErrCode ACAPI_Element_GetProperties(const API_Guid& elemGuid, GS::Array<API_Property>& properties);
GSErrCode ACAPI_Element_SetProperties(const API_Guid& elemGuid, const GS::Array<API_Property>& properties);

#endif

#if HOST_VERSION >= 23
// Pairs of (classification system, classification item) of the tool's default element.
GSErrCode
ACAPI_Element_GetClassificationItemsDefault(API_ElemTypeID typeID, API_ElemVariationID variationID,
                                            GS::Array<GS::Pair<API_Guid, API_Guid>>& systemItemPairs);
#endif
