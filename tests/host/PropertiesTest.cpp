#include "ACAPinc.h"
#include "host/src/GuidGenerator.hpp"
#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/PropertyBuilders.hpp"

namespace {

using namespace HostTesting;
using Host::PropertyType;

#if HOST_VERSION >= 20

class PropertiesTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        group = AddPropertyGroup(u"Listing");
        text = AddPropertyDefinition(NewDefinition(group, u"Text"));
        auto wallsOnly = NewDefinition(group, u"Walls only", PropertyType::Real);
        wallsOnly.availability = {API_WallID};
        wallsOnly.defaultValue = Host::RealValue(2.5);
        real = AddPropertyDefinition(wallsOnly);
        wall = PlaceElement(NewElement(API_WallID));
        slab = PlaceElement(NewElement(API_SlabID));
    }

    static std::vector<std::u16string> Names(const GS::Array<API_PropertyDefinition>& definitions) {
        std::vector<std::u16string> names;
        for (const auto& definition : definitions)
            names.push_back(definition.name.Units());
        return names;
    }

    GS::Array<API_PropertyDefinition> DefinitionsOf(const API_Guid& element) {
        GS::Array<API_PropertyDefinition> definitions;
#if HOST_VERSION >= 22
        EXPECT_EQ(
            ACAPI_Element_GetPropertyDefinitions(element, API_PropertyDefinitionFilter_All, definitions),
            NoError);
#else
        EXPECT_EQ(ACAPI_Element_GetPropertyDefinitions(element, definitions), NoError);
#endif
        return definitions;
    }

    GS::Array<API_Property> PropertiesOf(const API_Guid& element,
                                         const GS::Array<API_PropertyDefinition>& definitions,
                                         GSErrCode expected = NoError) {
        GS::Array<API_Property> properties;
#if HOST_VERSION >= 22
        EXPECT_EQ(ACAPI_Element_GetPropertyValues(element, definitions, properties), expected);
#else
        for (const auto& definition : definitions) {
            API_Property property;
            property.definition = definition;
            properties.Push(property);
        }
        EXPECT_EQ(ACAPI_Element_GetProperties(element, properties), expected);
#endif
        return properties;
    }

    API_Guid group, text, real, wall, slab;
};

TEST_F(PropertiesTest, DefinitionsApplyByElementTypeAndGroupsAreFoundByIdentifier) {
    EXPECT_EQ(Names(DefinitionsOf(wall)), (std::vector<std::u16string>{u"Text", u"Walls only"}));
    EXPECT_EQ(Names(DefinitionsOf(slab)), std::vector<std::u16string>{u"Text"});
    const auto definitions = DefinitionsOf(wall);
    EXPECT_EQ(definitions[0].guid, text);
    EXPECT_EQ(definitions[0].groupGuid, group);

    API_PropertyGroup found;
    found.guid = group;
    ASSERT_EQ(ACAPI_Property_GetPropertyGroup(found), NoError);
    EXPECT_EQ(found.name.Units(), u"Listing");
    API_PropertyGroup unknown;
    unknown.guid = Host::NewGuid();
    EXPECT_EQ(ACAPI_Property_GetPropertyGroup(unknown), APIERR_BADID);

    GS::Array<API_PropertyDefinition> none;
#if HOST_VERSION >= 22
    EXPECT_EQ(ACAPI_Element_GetPropertyDefinitions(Host::NewGuid(), API_PropertyDefinitionFilter_All, none),
              APIERR_BADID);
    EXPECT_EQ(ACAPI_Element_GetPropertyDefinitionsOfDefaultElem(API_WallID, APIVarId_Symb,
                                                                API_PropertyDefinitionFilter_All, none),
              APIERR_BADELEMENTTYPE);
#else
    EXPECT_EQ(ACAPI_Element_GetPropertyDefinitions(Host::NewGuid(), none), APIERR_BADID);
    EXPECT_EQ(ACAPI_Element_GetPropertyDefinitionsDefault(API_WallID, APIVarId_Symb, none),
              APIERR_BADELEMENTTYPE);
#endif
}

TEST_F(PropertiesTest, ValuesAreTheDefaultUntilWrittenAndHaveTheDefinitionsType) {
    auto properties = PropertiesOf(wall, DefinitionsOf(wall));
    ASSERT_EQ(properties.GetSize(), 2u);
    EXPECT_TRUE(properties[0].isDefault);
    EXPECT_EQ(properties[0].value.singleVariant.variant.type, API_PropertyStringValueType);
    EXPECT_EQ(Host::FromAPI(properties[0].value).status,
              HOST_VERSION >= 22 ? Host::ValueStatus::UserUndefined : Host::ValueStatus::Normal);
    EXPECT_TRUE(properties[1].isDefault);
    EXPECT_EQ(properties[1].value.singleVariant.variant.doubleValue, 2.5);

    properties[0].isDefault = false;
    properties[0].value.singleVariant.variant.uniStringValue = GS::UniString("new");
#if HOST_VERSION >= 22
    properties[0].value.variantStatus = API_VariantStatusNormal;
#endif
    EXPECT_EQ(ACAPI_Element_SetProperties(wall, properties), APIERR_REFUSEDCMD);
    EXPECT_EQ(ElementPropertyValue(wall, text), std::nullopt);
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_SetProperties(wall, properties); }), NoError);
    EXPECT_EQ(ElementPropertyValue(wall, text), Host::TextValue(u"new"));
    EXPECT_EQ(ElementPropertyValue(wall, real), std::nullopt);

    auto again = PropertiesOf(wall, DefinitionsOf(wall));
    EXPECT_FALSE(again[0].isDefault);
    EXPECT_EQ(again[0].value.singleVariant.variant.uniStringValue.Units(), u"new");

    // Written with the default flag, the value goes back to the default.
    again[0].isDefault = true;
    ASSERT_EQ(InCommand([&] { return ACAPI_Element_SetProperties(wall, again); }), NoError);
    EXPECT_EQ(ElementPropertyValue(wall, text), std::nullopt);
}

TEST_F(PropertiesTest, AWriteIsAllOrNothing) {
    auto properties = PropertiesOf(wall, DefinitionsOf(wall));
    for (auto& property : properties)
        property.isDefault = false;
    properties[0].value.singleVariant.variant.uniStringValue = GS::UniString("x");
    // A text where the definition holds a real.
    properties[1].value.singleVariant.variant.type = API_PropertyStringValueType;
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_SetProperties(wall, properties); }), APIERR_BADPROPERTY);
    EXPECT_EQ(ElementPropertyValue(wall, text), std::nullopt);

    // A definition that does not apply to slabs.
    auto forSlab = properties;
    forSlab[1].value.singleVariant.variant.type = API_PropertyRealValueType;
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_SetProperties(slab, forSlab); }), APIERR_BADPROPERTY);
    EXPECT_EQ(ElementPropertyValue(slab, text), std::nullopt);
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_SetProperties(Host::NewGuid(), forSlab); }), APIERR_BADID);

    GS::Array<API_PropertyDefinition> unknown{API_PropertyDefinition()};
    unknown[0].guid = Host::NewGuid();
    PropertiesOf(wall, unknown, APIERR_BADPROPERTY);
}

#if HOST_VERSION >= 22
TEST_F(PropertiesTest, FiltersEditabilityAndEvaluationOfLaterHosts) {
    auto builtIn = NewDefinition(group, u"Built-in");
    builtIn.builtIn = true;
    builtIn.editable = false;
    const API_Guid id = AddPropertyDefinition(builtIn);
    auto failing = NewDefinition(group, u"Failing");
    failing.evaluates = false;
    AddPropertyDefinition(failing);

    const struct {
        API_PropertyDefinitionFilter filter;
        std::vector<std::u16string> names;
    } cases[] = {
        {API_PropertyDefinitionFilter_UserDefined, {u"Text", u"Walls only", u"Failing"}},
        {API_PropertyDefinitionFilter_FundamentalBuiltIn, {u"Built-in"}},
        {API_PropertyDefinitionFilter_All, {u"Text", u"Walls only", u"Built-in", u"Failing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        GS::Array<API_PropertyDefinition> definitions;
        ASSERT_EQ(ACAPI_Element_GetPropertyDefinitionsOfDefaultElem(API_WallID, APIVarId_Generic, c.filter,
                                                                    definitions),
                  NoError);
        EXPECT_EQ(Names(definitions), c.names);
    }
    GS::Array<API_PropertyDefinition> definitions;
    EXPECT_EQ(ACAPI_Element_GetPropertyDefinitions(wall, API_PropertyDefinitionFilter(7), definitions),
              APIERR_BADPARS);

    EXPECT_TRUE(ACAPI_Element_IsPropertyDefinitionValueEditable(wall, text));
    EXPECT_FALSE(ACAPI_Element_IsPropertyDefinitionValueEditable(slab, real)) << "does not apply";
    EXPECT_FALSE(ACAPI_Element_IsPropertyDefinitionValueEditableDefault(API_WallID, APIVarId_Generic, id));
    EXPECT_TRUE(ACAPI_Element_IsPropertyDefinitionValueEditableDefault(API_WallID, APIVarId_Generic, real));

    // Not applying, failing, and applying with a value.
    auto properties = PropertiesOf(slab, DefinitionsOf(wall));
    ASSERT_EQ(properties.GetSize(), 4u);
    EXPECT_EQ(Host::FromAPI(properties[1].value).status, Host::ValueStatus::Null);
    EXPECT_EQ(Host::FromAPI(properties[3].value).status, Host::ValueStatus::Null);
#if HOST_VERSION == 23
    EXPECT_EQ(
        (std::vector<bool>{properties[0].isEvaluated, properties[1].isEvaluated, properties[3].isEvaluated}),
        (std::vector<bool>{true, false, false}));
#elif HOST_VERSION >= 24
    EXPECT_EQ(properties[0].status, API_Property_HasValue);
    EXPECT_EQ(properties[1].status, API_Property_NotAvailable);
    EXPECT_EQ(properties[3].status, API_Property_NotEvaluated);
#endif

    auto builtInOnly = PropertiesOf(wall, DefinitionsOf(wall));
    builtInOnly.Delete(3);
    builtInOnly.Delete(1);
    builtInOnly.Delete(0);
    EXPECT_EQ(InCommand([&] { return ACAPI_Element_SetProperties(wall, builtInOnly); }), APIERR_BADPROPERTY);
}
#endif

#if HOST_VERSION >= 23
TEST_F(PropertiesTest, ToolDefaultsHaveClassifications) {
    const Host::Classifications pairs{{Host::NewGuid(), Host::NewGuid()}, {Host::NewGuid(), Host::NewGuid()}};
    SetDefaultClassifications(API_SlabID, pairs);
    GS::Array<GS::Pair<API_Guid, API_Guid>> found;
    ASSERT_EQ(ACAPI_Element_GetClassificationItemsDefault(API_SlabID, APIVarId_Generic, found), NoError);
    ASSERT_EQ(found.GetSize(), 2u);
    EXPECT_EQ(found[1].first, pairs[1].first);
    EXPECT_EQ(found[1].second, pairs[1].second);
    ASSERT_EQ(ACAPI_Element_GetClassificationItemsDefault(API_WallID, APIVarId_Generic, found), NoError);
    EXPECT_TRUE(found.IsEmpty());
}
#endif

#endif

} // namespace
