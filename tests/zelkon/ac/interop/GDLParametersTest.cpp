#include "zelkon/ac/interop/HostUtilities.hpp"

#include "host/src/LibParts.hpp"
#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"

#include <cstring>

namespace {

using namespace zelkon::ac::interop;
using HostTesting::NumberArrayParam;
using HostTesting::NumberParam;
using HostTesting::TextArrayParam;
using HostTesting::TextParam;
using zelkon::ZelkonException;
using zelkon::ac::GDLParameter;
using Rows = std::vector<std::vector<double>>;
using TextRows = std::vector<std::vector<std::u16string>>;

class GDLParameters : public HostTesting::HostTest {};

GDLParameter ByIndex(Int16 index, Rows numbers, TextRows texts = {}) {
    return GDLParameter{index, "", std::move(numbers), std::move(texts)};
}

GDLParameter ByName(const std::string& name, Rows numbers, TextRows texts = {}) {
    return GDLParameter{-1, name, std::move(numbers), std::move(texts)};
}

// The host's parameter list of a stamp library part, released at the end.
class ParameterList {
public:
    explicit ParameterList(const std::vector<Host::LibPartParam>& params) {
        const Int32 part = Host::AddLibPart({u"Stamp.gsm", "/Library/Stamp.gsm", 0, 0, params, u"Stamp"});
        double a = 0, b = 0;
        EXPECT_EQ(ACAPI_LibPart_GetParams(part, &a, &b, &count, &list), NoError);
    }
    ~ParameterList() { ACAPI_DisposeAddParHdl(&list); }

    API_AddParType& operator[](int i) { return (*list)[i]; }
    std::vector<double> Numbers(int i) {
        GSHandle array = (*this)[i].value.array;
        const auto* first = reinterpret_cast<const double*>(*array);
        return {first, first + BMGetHandleSize(array) / sizeof(double)};
    }
    std::u16string Units(int i) {
        GSHandle array = (*this)[i].value.array;
        return {reinterpret_cast<const char16_t*>(*array), size_t(BMGetHandleSize(array)) / sizeof(char16_t)};
    }
    std::u16string Plain(int i) { return (*this)[i].value.uStr; }
    // The entries and their arrays, byte for byte.
    std::string Snapshot() {
        std::string bytes(reinterpret_cast<const char*>(*list), size_t(count) * sizeof(API_AddParType));
        for (int i = 0; i < count; ++i)
            if ((*this)[i].typeMod == API_ParArray)
                bytes.append(*(*this)[i].value.array, size_t(BMGetHandleSize((*this)[i].value.array)));
        return bytes;
    }

    API_AddParType** list = nullptr;
    Int32 count = 0;
};

std::vector<Host::LibPartParam> StampParams() {
    return {
        NumberParam("A", APIParT_RealNum, 1),              // 0
        NumberArrayParam("widths", APIParT_Length, {{0}}), // 1
        TextParam("caption", u"old"),                      // 2
        TextArrayParam("names", {{u"old"}}),               // 3
        NumberParam("flag", APIParT_Boolean, 0),           // 4
        TextParam("heading", u"old", APIParT_Title),       // 5
        NumberParam("A", APIParT_Integer, 7),              // 6: same name as entry 0
        NumberParam("pen", APIParT_PenCol, 1),             // 7
    };
}

TEST_F(GDLParameters, PlainValuesAndArraysByIndexAndByName) {
    ParameterList list(StampParams());
    const std::vector<GDLParameter> values = {
        ByIndex(0, {{2.5}}),
        ByName("widths", {{1, 2, 3}, {4, 5, 6}}),
        ByName("caption", {}, {{u"új felirat"}}),
        ByIndex(3, {}, {{u"a", u"bc"}}),
        ByName("flag", {{1}}),
        ByIndex(5, {{99}}, {{u"Cím"}}),
        ByName("pen", {{12}}),
    };
    EXPECT_EQ(CopyGDLParameters(values, list.list, list.count), NoError);

    EXPECT_EQ(list[0].value.real, 2.5);
    EXPECT_EQ(list[0].dim1, 0);
    EXPECT_EQ(list[0].dim2, 0);
    EXPECT_EQ(list[1].dim1, 2);
    EXPECT_EQ(list[1].dim2, 3);
    EXPECT_EQ(list.Numbers(1), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.Plain(2), u"új felirat");
    EXPECT_EQ(list[3].dim1, 1);
    EXPECT_EQ(list[3].dim2, 2);
    EXPECT_EQ(list.Units(3), std::u16string(u"a\0bc\0", 5));
    EXPECT_EQ(list[4].value.real, 1);
    EXPECT_EQ(list.Plain(5), u"Cím");
    EXPECT_EQ(list[6].value.real, 7);
    EXPECT_EQ(list[7].value.real, 12);
}

TEST_F(GDLParameters, EachParameterFindsItsOwnEntry) {
    ParameterList list(StampParams());
    // Both find the first "A"; the second one wins, the later "A" is never reached.
    EXPECT_EQ(
        CopyGDLParameters({ByName("A", {{1}}), ByName("A", {{2}}), ByIndex(0, {{3}}), ByName("A", {{4}})},
                          list.list, list.count),
        NoError);
    EXPECT_EQ(list[0].value.real, 4);
    EXPECT_EQ(list[6].value.real, 7);
}

TEST_F(GDLParameters, ParametersWithoutAnEntryAreSkippedAndChangeNothing) {
    ParameterList list(StampParams());
    const std::string before = list.Snapshot();
    const std::vector<GDLParameter> values = {
        ByName("missing", {{1}}, {{u"x"}}),
        ByName("a", {{1}}),
        ByName("captionx", {{1}}, {{u"x"}}),
        ByName("", {{1}}),
        ByName(std::string(40, 'A'), {{1}}),
        ByIndex(8, {{1}}),
        ByIndex(-2, {{1}}),
        ByIndex(32767, {{1}}),
    };
    EXPECT_EQ(CopyGDLParameters(values, list.list, list.count), NoError);
    EXPECT_EQ(list.Snapshot(), before);
    EXPECT_EQ(CopyGDLParameters({}, nullptr, 0), NoError);
}

TEST_F(GDLParameters, ValuesThatCannotBeWrittenStopWithTheGeneralError) {
    struct Case {
        const char* what;
        GDLParameter value;
    } cases[] = {
        {"no numbers", ByName("A", {}, {{u"1"}})},
        {"an empty first row", ByName("A", {{}, {1}})},
        {"an array for a plain number", ByName("A", {{1, 2}})},
        {"two rows for a plain number", ByName("A", {{1}, {2}})},
        {"rows of unequal length", ByName("widths", {{1, 2}, {3}})},
        {"a longer later row", ByName("widths", {{1}, {2, 3}})},
        {"no texts", ByName("caption", {{1}})},
        {"an empty first text row", ByName("names", {}, {{}})},
        {"an array for a plain text", ByName("caption", {}, {{u"a", u"b"}})},
        {"texts of unequal rows", ByName("names", {}, {{u"a", u"b"}, {u"c"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParameterList list(StampParams());
        const std::string before = list.Snapshot();
        EXPECT_EQ(CopyGDLParameters({c.value, ByName("pen", {{5}})}, list.list, list.count), APIERR_GENERAL);
        EXPECT_EQ(list.Snapshot(), before) << "a later parameter was written or the entry changed";
    }

    ParameterList list(StampParams());
    EXPECT_EQ(CopyGDLParameters({ByName("pen", {{5}}), ByName("flag", {})}, list.list, list.count),
              APIERR_GENERAL);
    EXPECT_EQ(list[7].value.real, 5) << "an earlier parameter stays written";
}

TEST_F(GDLParameters, OneValueForAnArrayEntryIsAOneByOneArray) {
    ParameterList list(StampParams());
    EXPECT_EQ(
        CopyGDLParameters({ByName("widths", {{8}}), ByName("names", {}, {{u"egy"}})}, list.list, list.count),
        NoError);
    EXPECT_EQ(list[1].dim1, 1);
    EXPECT_EQ(list[1].dim2, 1);
    EXPECT_EQ(list.Numbers(1), std::vector<double>{8});
    EXPECT_EQ(list.Units(3), std::u16string(u"egy\0", 4));
}

TEST_F(GDLParameters, APlainTextMustFitItsField) {
    ParameterList list(StampParams());
    const std::u16string fits(255, u'é');
    EXPECT_EQ(CopyGDLParameters({ByName("caption", {}, {{fits}})}, list.list, list.count), NoError);
    EXPECT_EQ(list.Plain(2), fits);

    const std::string before = list.Snapshot();
    try {
        CopyGDLParameters({ByName("caption", {}, {{std::u16string(256, u'x')}})}, list.list, list.count);
        FAIL() << "no exception";
    } catch (const ZelkonException& e) {
        EXPECT_STREQ(e.what(), "CopyString: limit exceeded!");
    }
    EXPECT_EQ(list.Snapshot(), before);
}

TEST_F(GDLParameters, AnEntryTypeWithoutValueIsRefused) {
    ParameterList list({NumberParam("pen", APIParT_PenCol, 1), NumberParam("line", APIParT_Separator, 0)});
    try {
        CopyGDLParameters({ByIndex(0, {{3}}), ByName("line", {{1}}, {{u"x"}})}, list.list, list.count);
        FAIL() << "no exception";
    } catch (const ZelkonException& e) {
        EXPECT_STREQ(e.what(), "Error! Unimplemented GDL parameter type!");
    }
    EXPECT_EQ(list[0].value.real, 3);
}

} // namespace
