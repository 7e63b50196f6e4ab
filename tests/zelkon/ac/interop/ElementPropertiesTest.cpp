/*
 * Checks how a list of named values is written to the properties of a tool's default or of a
 * placed element, and how a value gives itself as number or text. A value goes to a property whose
 * group and name match exactly and is then flagged as applied, so it serves at most one property
 * per call. Group names pass through a cache that saves repeated host calls. Host 19 writes
 * nothing and has one short test for that, while the other versions run the write tests on both
 * targets.
 */
#include "zelkon/ac/interop/ElementProperties.hpp"

#include "zelkon/Strings.hpp"

#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/PropertyBuilders.hpp"

#include <cmath>
#include <limits>

namespace {

using namespace zelkon::ac::interop;
using namespace HostTesting;
using Host::PropertyType;

// Returns the base type, so text and real values can stand in one PropertyList.
std::shared_ptr<PropertyBase> Text(const std::u16string& group, const std::u16string& name,
                                   const std::u16string& value) {
    return std::make_shared<SimpleStringProperty>(group, name, value);
}

std::shared_ptr<PropertyBase> Real(const std::u16string& group, const std::u16string& name, double value) {
    return std::make_shared<SimpleRealProperty>(group, name, value);
}

// Keeps the order of the list, so a test can compare the flags of all its values at once.
std::vector<bool> AppliedFlags(const PropertyList& values) {
    std::vector<bool> flags;
    for (const auto& value : values)
        flags.push_back(value->applied);
    return flags;
}

TEST(PropertyValues, KeepTheirNamesAndGiveTheirValueAsNumberOrText) {
    SimpleStringProperty text(u"Listing", u"Short description", u"Blokk 30 \u00e9");
    // Both names are kept in two forms, as a host string and as plain UTF-16 text, and the two
    // have to agree.
    EXPECT_EQ(text.groupName, GS::UniString(std::u16string(u"Listing")));
    EXPECT_EQ(text.propertyName, GS::UniString(std::u16string(u"Short description")));
    EXPECT_EQ(text.groupNameText, u"Listing");
    EXPECT_EQ(text.propertyNameText, u"Short description");
    EXPECT_FALSE(text.applied);
    EXPECT_EQ(text.GetStringValue().Units(), u"Blokk 30 \u00e9");

    SimpleRealProperty real(u"Listing", u"Angle", 0.5235987755982988);
    EXPECT_FALSE(real.applied);
    EXPECT_EQ(real.GetRealValue(), 0.5235987755982988);
    // A real value has no text form. It gives empty text, and that is also what a text property
    // receives from it.
    EXPECT_TRUE(real.GetStringValue().IsEmpty());
}

TEST(PropertyValues, TextIsReadAsANumberWithTheClassicLocale) {
    // The number at the start is read and the rest ignored: " 12.5 W/m2K" gives 12.5, and "1,5"
    // stops at the comma and gives 1. Text that does not start with a number gives 0.
    const struct {
        std::u16string text;
        double number;
    } cases[] = {{u"", 0},    {u"0.235", 0.235}, {u" 12.5 W/m2K", 12.5},
                 {u"abc", 0}, {u"1,5", 1},       {u"-2e3", -2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(zelkon::S(c.text));
        EXPECT_EQ(SimpleStringProperty(u"G", u"P", c.text).GetRealValue(), c.number);
    }
    // A number too large for a double becomes infinity, not 0 and not an error.
    EXPECT_EQ(SimpleStringProperty(u"G", u"P", u"1e999").GetRealValue(),
              std::numeric_limits<double>::infinity());
}

#if HOST_VERSION == 19

class ElementProperties : public HostTest {};

TEST_F(ElementProperties, Host19WritesNoPropertiesAndLeavesTheFlags) {
    const API_Guid wall = PlaceElement(NewElement(API_WallID));
    PropertyList values{Text(u"Listing", u"Short description", u"x"), Real(u"Listing", u"Angle", 1)};
    // One flag is set beforehand, so the unchanged pair below shows that the calls neither set nor
    // clear any.
    values[1]->applied = true;
    InCommand([&] {
        ChangeDefaultElemProperties(API_WallID, APIVarId_Generic, values);
        ChangeElementProperties(wall, values);
    });
    EXPECT_EQ(AppliedFlags(values), (std::vector<bool>{false, true}));
    GroupNameCache cache;
    // Even with equal names the answer is no, and it is given without asking the host.
    EXPECT_FALSE(IsEqualGroupName(GS::UniString("Listing"), API_Guid{}, cache));
    EXPECT_TRUE(Host::CallLog().empty());
}

#else

// Counted in the call log to see how often the host was asked for a group's name.
const char* const GroupCall = "ACAPI_Property_GetPropertyGroup";

class ElementProperties : public HostTest {
protected:
    void SetUp() override {
        // Comes first, so that the groups are added to the state the base set-up leaves.
        HostTest::SetUp();
        listing = AddPropertyGroup(u"Listing");
        other = AddPropertyGroup(u"Other");
    }

    API_Guid listing{};
    API_Guid other{};
};

TEST_F(ElementProperties, GroupNamesMatchExactlyAndAreAskedForOncePerCache) {
    GroupNameCache cache;
    EXPECT_TRUE(IsEqualGroupName(GS::UniString("Listing"), listing, cache));
    // Case counts, and so does a trailing blank in the next line.
    EXPECT_FALSE(IsEqualGroupName(GS::UniString("listing"), listing, cache));
    EXPECT_FALSE(IsEqualGroupName(GS::UniString("Listing "), listing, cache));
    EXPECT_FALSE(IsEqualGroupName(GS::UniString("Listing"), other, cache));
    // Four comparisons but only two groups: the first three share one cached name, so the host is
    // asked twice.
    EXPECT_EQ(CallsOf(GroupCall).size(), 2u);
    ASSERT_EQ(cache.GetSize(), 2u);
    // Entries stand in the order of their first lookup, as pairs of guid and name.
    EXPECT_EQ(cache[0].first, listing);
    EXPECT_EQ(cache[0].second, GS::UniString("Listing"));

    // A failed lookup is not kept: the next test asks again.
    Host::InjectFault(GroupCall, "", APIERR_GENERAL);
    GroupNameCache fresh;
    EXPECT_FALSE(IsEqualGroupName(GS::UniString("Other"), other, fresh));
    EXPECT_TRUE(fresh.IsEmpty());
    EXPECT_TRUE(IsEqualGroupName(GS::UniString("Other"), other, fresh));
    // An unknown group also counts as a failed lookup and leaves no entry, so the size stays 1.
    EXPECT_FALSE(IsEqualGroupName(GS::UniString("Other"), API_Guid{}, fresh));
    EXPECT_EQ(fresh.GetSize(), 1u);
}

// The same walk on the wall tool's default and on a placed wall.
enum class Where { Default, Element };

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as the enum.
void PrintTo(Where where, std::ostream* out) {
    *out << (where == Where::Default ? "wall tool default" : "placed wall");
}

// The helpers that touch the target choose it by GetParam(), so each test body is written once and
// holds for the tool default and for the wall.
class PropertyWrites : public ElementProperties, public ::testing::WithParamInterface<Where> {
protected:
    void SetUp() override {
        ElementProperties::SetUp();
        wall = PlaceElement(NewElement(API_WallID));
    }

    void Apply(const PropertyList& values) {
        InCommand([&] {
            if (GetParam() == Where::Default)
                ChangeDefaultElemProperties(API_WallID, APIVarId_Generic, values);
            else
                ChangeElementProperties(wall, values);
        });
    }

    // Empty when the target has no value of its own and still follows the property's default.
    std::optional<Host::PropertyValue> Stored(const API_Guid& definition) const {
        return GetParam() == Where::Default ? DefaultPropertyValue(API_WallID, definition)
                                            : ElementPropertyValue(wall, definition);
    }

    void Store(const API_Guid& definition, const Host::PropertyValue& value) const {
        if (GetParam() == Where::Default)
            SetDefaultPropertyValue(API_WallID, definition, value);
        else
            SetElementPropertyValue(wall, definition, value);
    }

    API_Guid Define(const API_Guid& group, const std::u16string& name,
                    PropertyType type = PropertyType::String) {
        return AddPropertyDefinition(NewDefinition(group, name, type));
    }

    // Faults are injected and calls counted by name, so this has to be exactly the call made for
    // the given version and target.
    std::string ReadCall() const {
#if HOST_VERSION >= 22
        return GetParam() == Where::Default ? "ACAPI_Element_GetPropertyValuesOfDefaultElem"
                                            : "ACAPI_Element_GetPropertyValues";
#else
        return GetParam() == Where::Default ? "ACAPI_Element_GetPropertiesDefault"
                                            : "ACAPI_Element_GetProperties";
#endif
    }

    // Only the name for the tool default differs between the version ranges; the one for elements
    // is the same in both.
    std::string DefinitionsCall() const {
#if HOST_VERSION >= 22
        return GetParam() == Where::Default ? "ACAPI_Element_GetPropertyDefinitionsOfDefaultElem"
                                            : "ACAPI_Element_GetPropertyDefinitions";
#else
        return GetParam() == Where::Default ? "ACAPI_Element_GetPropertyDefinitionsDefault"
                                            : "ACAPI_Element_GetPropertyDefinitions";
#endif
    }

    std::string WriteCall() const {
#if HOST_VERSION >= 22
        return GetParam() == Where::Default ? "ACAPI_Element_SetPropertiesOfDefaultElem"
                                            : "ACAPI_Element_SetProperties";
#else
        return GetParam() == Where::Default ? "ACAPI_Element_SetPropertiesDefault"
                                            : "ACAPI_Element_SetProperties";
#endif
    }

    API_Guid wall{};
};

TEST_P(PropertyWrites, TextAndRealPropertiesTakeTheValueInTheirType) {
    // The type of the property decides the conversion, not that of the value. The text "0.235" is
    // stored as the number 0.235, while the real 0.5 leaves a text property empty.
    const struct {
        std::u16string name;
        PropertyType type;
        std::shared_ptr<PropertyBase> value;
        Host::PropertyValue stored;
    } cases[] = {
        {u"Text from text", PropertyType::String, Text(u"Listing", u"Text from text", u"Blokk 30"),
         Host::TextValue(u"Blokk 30")},
        {u"Real from text", PropertyType::Real, Text(u"Listing", u"Real from text", u"0.235"),
         Host::RealValue(0.235)},
        {u"Real from empty text", PropertyType::Real, Text(u"Listing", u"Real from empty text", u""),
         Host::RealValue(0)},
        {u"Text from real", PropertyType::String, Real(u"Listing", u"Text from real", 0.5),
         Host::TextValue(u"")},
        {u"Real from real", PropertyType::Real, Real(u"Listing", u"Real from real", 0.5235987755982988),
         Host::RealValue(0.5235987755982988)},
    };
    PropertyList values;
    std::vector<API_Guid> definitions;
    for (const auto& c : cases) {
        definitions.push_back(Define(listing, c.name, c.type));
        values.push_back(c.value);
    }
    // A value of its own before: it is replaced.
    Store(definitions[0], Host::TextValue(u"old"));

    Apply(values);

    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(zelkon::S(cases[i].name));
        EXPECT_EQ(Stored(definitions[i]), cases[i].stored);
        EXPECT_TRUE(values[i]->applied);
    }
    // All five values go out together in one write.
    EXPECT_EQ(CallsOf(WriteCall()).size(), 1u);
}

TEST_P(PropertyWrites, OtherTypesAreWrittenBackUnchangedAndUseTheValueUp) {
    const API_Guid flag = Define(listing, u"Flag", PropertyType::Boolean);
    const API_Guid count = Define(listing, u"Count", PropertyType::Integer);
    // Flag gets a value of its own and Count none, which covers both states a property can be in
    // before the write.
    Store(flag, Host::BooleanValue(true));
    PropertyList values{Text(u"Listing", u"Flag", u"0"), Text(u"Listing", u"Count", u"5"),
                        Text(u"Listing", u"Count", u"7")};

    Apply(values);

    EXPECT_EQ(Stored(flag), Host::BooleanValue(true));
    EXPECT_EQ(Stored(count), std::nullopt) << "the default stays the default";
    // Count takes "5" as its first match and uses it up without storing it. No second Count exists
    // for "7", so that one stays unapplied.
    EXPECT_EQ(AppliedFlags(values), (std::vector<bool>{true, true, false}));
}

TEST_P(PropertyWrites, EachValueGoesToOneHostPropertyOfExactlyItsNames) {
    // Two definitions with the same group and name can both exist. Matching values are dealt out
    // to them in list order.
    const API_Guid first = Define(listing, u"Description");
    const API_Guid second = Define(listing, u"Description");
    const API_Guid elsewhere = Define(other, u"Description");
    PropertyList values{
        Text(u"Listing", u"Description", u"one"),   Text(u"LISTING", u"Description", u"case"),
        Text(u"Listing", u"description", u"case"),  Text(u"Listing", u"Description", u"two"),
        Text(u"Listing", u"Description", u"three"), Text(u"Missing", u"Description", u"none")};

    Apply(values);

    EXPECT_EQ(Stored(first), Host::TextValue(u"one"));
    EXPECT_EQ(Stored(second), Host::TextValue(u"two"));
    EXPECT_EQ(Stored(elsewhere), std::nullopt);
    // "one" goes to the first and "two" to the second definition, and "three" finds none left. The
    // others differ in case or name a group that does not exist.
    EXPECT_EQ(AppliedFlags(values), (std::vector<bool>{true, false, false, true, false, false}));
}

TEST_P(PropertyWrites, EachGroupIsAskedForOnceAndAFailedLookupAgain) {
    const API_Guid a = Define(listing, u"A");
    const API_Guid b = Define(listing, u"B");
    const API_Guid c = Define(other, u"C");
    // The order matters: the value for B comes first and meets the failed lookup while property A
    // is being served, where it would not fit anyway. The value for A then asks again and matches,
    // so the failure costs no write.
    PropertyList values{Text(u"Listing", u"B", u"b"), Text(u"Listing", u"A", u"a"),
                        Text(u"Other", u"C", u"c")};
    // The first lookup of "Listing" fails; the next value that reaches the group asks again.
    Host::InjectFault(GroupCall, APIGuidToString(listing).ToCStr().Get(), APIERR_GENERAL);

    Apply(values);

    EXPECT_EQ(Stored(a), Host::TextValue(u"a"));
    EXPECT_EQ(Stored(b), Host::TextValue(u"b"));
    EXPECT_EQ(Stored(c), Host::TextValue(u"c"));
    EXPECT_EQ(CallsOf(GroupCall).size(), 3u) << "Listing twice, Other once";
}

TEST_P(PropertyWrites, AnEmptyListStillWritesAndFlagsAreClearedOnEveryCall) {
    Define(listing, u"A");
    Apply({});
    EXPECT_EQ(CallsOf(WriteCall()).size(), 1u);

    // Flags left from an earlier call do not keep a value from being used again.
    const API_Guid d = Define(listing, u"D");
    PropertyList values{Text(u"Listing", u"D", u"d"), Text(u"Listing", u"Unknown", u"x")};
    values[0]->applied = true;
    values[1]->applied = true;
    Apply(values);
    EXPECT_EQ(Stored(d), Host::TextValue(u"d"));
    // The second flag was true and is now false, so after a call the flags tell only what that
    // call applied.
    EXPECT_EQ(AppliedFlags(values), (std::vector<bool>{true, false}));
}

TEST_P(PropertyWrites, AHostErrorWhileReadingEndsTheCall) {
    const API_Guid a = Define(listing, u"A");
    // Takes the two reading steps in turn. A failure in either one ends the call before anything
    // is written.
    for (const std::string& call : {DefinitionsCall(), ReadCall()}) {
        SCOPED_TRACE(call);
        // Cleared in each round, so the check for write calls sees this round alone.
        Host::CallLog().clear();
        Host::InjectFault(call, "", APIERR_GENERAL);
        PropertyList values{Text(u"Listing", u"A", u"a"), Text(u"Listing", u"B", u"b")};
        values[1]->applied = true;
        Apply(values);
        EXPECT_EQ(Stored(a), std::nullopt);
        // The flags are as they were before the call, which means that they are cleared only after
        // both reads have succeeded.
        EXPECT_EQ(AppliedFlags(values), (std::vector<bool>{false, true}));
        EXPECT_TRUE(CallsOf(WriteCall()).empty());
    }
}

#if HOST_VERSION >= 22
TEST_P(PropertyWrites, BuiltInPropertiesAreWrittenAndThoseNotEditableSkipped) {
    auto builtIn = NewDefinition(listing, u"Element ID");
    builtIn.builtIn = true;
    const API_Guid id = AddPropertyDefinition(builtIn);
    auto computed = NewDefinition(listing, u"Area");
    // Such a property has to be left out of the write, or the values beside it would be refused
    // too.
    computed.editable = false;
    const API_Guid area = AddPropertyDefinition(computed);
    const API_Guid note = Define(listing, u"Note");
    PropertyList values{Text(u"Listing", u"Element ID", u"W-01"), Text(u"Listing", u"Area", u"12"),
                        Text(u"Listing", u"Note", u"n")};

    Apply(values);

    EXPECT_EQ(Stored(id), Host::TextValue(u"W-01"));
    EXPECT_EQ(Stored(area), std::nullopt);
    EXPECT_EQ(Stored(note), Host::TextValue(u"n"))
        << "the host refuses a write that holds a non-editable property";
    // The value for Area has the right names but is not used up, because its property is skipped.
    EXPECT_EQ(AppliedFlags(values), (std::vector<bool>{true, false, true}));
}
#endif

INSTANTIATE_TEST_SUITE_P(DefaultAndElement, PropertyWrites, ::testing::Values(Where::Default, Where::Element),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // text from PrintTo, with its blanks, could not be used here.
                             return info.param == Where::Default ? "Default" : "Element";
                         });

TEST_F(ElementProperties, OneListIsAppliedToSeveralElementsInTurn) {
    const API_Guid note = AddPropertyDefinition(NewDefinition(listing, u"Note"));
    const API_Guid first = PlaceElement(NewElement(API_WallID));
    const API_Guid second = PlaceElement(NewElement(API_SlabID));
    PropertyList values{Text(u"Listing", u"Note", u"n")};
    InCommand([&] {
        ChangeElementProperties(first, values);
        // The flag is still set from the first call. If it were not cleared at the start of this
        // one, the slab would get nothing.
        ChangeElementProperties(second, values);
    });
    EXPECT_EQ(ElementPropertyValue(first, note), Host::TextValue(u"n"));
    EXPECT_EQ(ElementPropertyValue(second, note), Host::TextValue(u"n"));
    EXPECT_TRUE(values[0]->applied);
}

#endif

} // namespace
