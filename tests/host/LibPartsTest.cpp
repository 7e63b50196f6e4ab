#include "host/src/LibParts.hpp"
#include "ACAPinc.h"
#include "host/src/ZeroedRecord.hpp"
#include "host/testing/HostTest.hpp"
#include "host/testing/ProjectBuilders.hpp"

#include <algorithm>
#include <cstring>

namespace {

using namespace HostTesting;

class LibPartsTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        AddLibPart(u"Window 1.gsm", 0.9, 1.2);
        AddLibPart(u"Corvane Fensterbank – 40.gsm", 1.5, 0.04,
                   {NumberParam("A", APIParT_Length, 1.5), TextParam("material", u"Ziegel"),
                    NumberArrayParam("grid", APIParT_RealNum, {{1, 2, 3}, {4, 5, 6}}),
                    TextArrayParam("names", {{u"a", u"bc"}}), NumberParam("flag", APIParT_Boolean, 1),
                    TextParam("title", u"Titel", APIParT_Title)});
    }

    GSErrCode Search(const std::u16string& name, API_LibPart* part) {
        std::memcpy(part->file_UName, name.c_str(), (name.size() + 1) * sizeof(char16_t));
        return ACAPI_LibPart_Search(part, false, false);
    }
};

TEST_F(LibPartsTest, SearchFindsTheExactFileName) {
    const std::pair<std::u16string, Int32> cases[] = {{u"Window 1.gsm", 1},
                                                      {u"Corvane Fensterbank – 40.gsm", 2},
                                                      {u"window 1.gsm", 0},
                                                      {u"Window 1", 0},
                                                      {u"Window 1.gsm ", 0}};
    for (const auto& [name, index] : cases) {
        SCOPED_TRACE(GS::UniString(name).ToCStr().Get());
        API_LibPart part = Host::Zeroed<API_LibPart>();
        GSErrCode err = Search(name, &part);
        EXPECT_EQ(part.index, index);
        if (index == 0) {
            EXPECT_EQ(err, APIERR_BADNAME);
            EXPECT_EQ(part.location, nullptr);
            continue;
        }
        EXPECT_EQ(err, NoError);
        ASSERT_NE(part.location, nullptr);
        EXPECT_EQ(part.location->Utf8Path(), "/Library/" + std::string(GS::UniString(name).ToCStr().Get()));
        delete part.location;
    }
}

TEST_F(LibPartsTest, SearchWithoutTerminatingZeroOrCreationIsRefused) {
    API_LibPart part = Host::Zeroed<API_LibPart>();
    std::fill(std::begin(part.file_UName), std::end(part.file_UName), u'a');
    EXPECT_EQ(ACAPI_LibPart_Search(&part, false), APIERR_BADPARS);
    EXPECT_EQ(Search(u"New.gsm", &part), APIERR_BADNAME);
    EXPECT_EQ(ACAPI_LibPart_Search(&part, true), APIERR_NOTSUPPORTED);
    EXPECT_EQ(part.location, nullptr);
}

// A document name is searched as such (the file name is not), both names must match when both
// are given, and only placeable parts count when asked; a found record gets both names.
TEST_F(LibPartsTest, SearchByDocumentNameAndOnlyAmongPlaceableParts) {
    Host::LibParts()[0].docName = u"Ablak egy";
    const Int32 macro = AddLibPart(u"Macro.gsm", 0, 0);
    Host::LibParts()[static_cast<size_t>(macro) - 1].placeable = false;
    struct Case {
        const char* name;
        std::u16string docName;
        std::u16string fileName;
        bool onlyPlaceable;
        Int32 index;
    };
    const Case cases[] = {
        {"document name", u"Ablak egy", u"", false, 1},
        {"the file name as document name", u"Window 1.gsm", u"", false, 0},
        {"both names", u"Ablak egy", u"Window 1.gsm", false, 1},
        {"both names of different parts", u"Ablak egy", u"Macro.gsm", false, 0},
        {"a macro", u"Macro", u"", false, macro},
        {"a macro among placeable parts", u"Macro", u"", true, 0},
        {"a window among placeable parts", u"", u"Window 1.gsm", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        API_LibPart part = Host::Zeroed<API_LibPart>();
        std::copy(c.docName.begin(), c.docName.end(), part.docu_UName);
        std::copy(c.fileName.begin(), c.fileName.end(), part.file_UName);
        const GSErrCode err = ACAPI_LibPart_Search(&part, false, c.onlyPlaceable);
        EXPECT_EQ(err, c.index != 0 ? NoError : APIERR_BADNAME);
        EXPECT_EQ(part.index, c.index);
        if (c.index == 0)
            continue;
        const Host::LibPartRecord& found = Host::LibParts()[static_cast<size_t>(c.index) - 1];
        EXPECT_EQ(std::u16string(part.docu_UName), found.docName);
        EXPECT_EQ(std::u16string(part.file_UName), found.fileName);
        delete part.location;
    }
    API_LibPart nameless = Host::Zeroed<API_LibPart>();
    EXPECT_EQ(ACAPI_LibPart_Search(&nameless, false), APIERR_BADPARS);
}

// The location a found record brings is the caller's to delete; one left is reported.
TEST_F(LibPartsTest, HandedOutLocationsAreTrackedUntilDeleted) {
    API_LibPart part = Host::Zeroed<API_LibPart>();
    ASSERT_EQ(Search(u"Window 1.gsm", &part), NoError);
    ASSERT_EQ(Host::HandedOutLocations().size(), 1u);
    EXPECT_EQ(Host::HandedOutLocations()[0], part.location);
    IO::Location copy = *part.location; // a copy is the caller's own
    delete part.location;
    EXPECT_TRUE(Host::HandedOutLocations().empty());
    EXPECT_EQ(copy.Utf8Path(), "/Library/Window 1.gsm");
}

TEST_F(LibPartsTest, ParamsGiveSizesAndEveryKindOfEntry) {
    double a = 0, b = 0;
    Int32 count = -1;
    API_AddParType** params = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetParams(2, &a, &b, &count, &params), NoError);
    EXPECT_DOUBLE_EQ(a, 1.5);
    EXPECT_DOUBLE_EQ(b, 0.04);
    ASSERT_EQ(count, 6);
    ASSERT_EQ(BMGetHandleSize(reinterpret_cast<GSHandle>(params)), GSSize(6 * sizeof(API_AddParType)));
    const API_AddParType* p = *params;

    EXPECT_STREQ(p[0].name, "A");
    EXPECT_EQ(p[0].typeID, APIParT_Length);
    EXPECT_EQ(p[0].typeMod, API_ParSimple);
    EXPECT_DOUBLE_EQ(p[0].value.real, 1.5);

    EXPECT_EQ(p[1].typeID, APIParT_CString);
    EXPECT_EQ(std::u16string(p[1].value.uStr), u"Ziegel");

    EXPECT_EQ(p[2].typeMod, API_ParArray);
    EXPECT_EQ(p[2].dim1, 2);
    EXPECT_EQ(p[2].dim2, 3);
    ASSERT_EQ(BMGetHandleSize(p[2].value.array), GSSize(6 * sizeof(double)));
    const auto* numbers = reinterpret_cast<const double*>(*p[2].value.array);
    EXPECT_DOUBLE_EQ(numbers[0], 1);
    EXPECT_DOUBLE_EQ(numbers[5], 6);

    EXPECT_EQ(p[3].dim1, 1);
    EXPECT_EQ(p[3].dim2, 2);
    ASSERT_EQ(BMGetHandleSize(p[3].value.array), GSSize(5 * sizeof(char16_t)));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(*p[3].value.array), 5),
              std::u16string(u"a\0bc\0", 5));

    EXPECT_EQ(p[4].typeID, APIParT_Boolean);
    EXPECT_DOUBLE_EQ(p[4].value.real, 1);
    EXPECT_EQ(p[5].typeID, APIParT_Title);
    EXPECT_EQ(std::u16string(p[5].value.uStr), u"Titel");

    // The list and its array handles are released together (the fixture fails on a leak).
    API_AddParType** released = params;
    EXPECT_EQ(ACAPI_DisposeAddParHdl(&params), NoError);
    EXPECT_EQ(params, released); // the caller clears it
    EXPECT_TRUE(Host::LiveBlocks().empty());
}

TEST_F(LibPartsTest, ParamsOfAnUnknownIndexAreRefused) {
    double a = 7, b = 7;
    Int32 count = 7;
    API_AddParType** params = nullptr;
    for (Int32 index : {0, 3, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(ACAPI_LibPart_GetParams(index, &a, &b, &count, &params), APIERR_BADINDEX);
        EXPECT_EQ(params, nullptr);
        EXPECT_DOUBLE_EQ(a, 7);
    }
}

TEST_F(LibPartsTest, DisposingAListTwiceIsRecordedAsMisuse) {
    double a, b;
    Int32 count;
    API_AddParType** params = nullptr;
    ASSERT_EQ(ACAPI_LibPart_GetParams(1, &a, &b, &count, &params), NoError);
    API_AddParType** copy = params;
    EXPECT_EQ(ACAPI_DisposeAddParHdl(&params), NoError);
    EXPECT_EQ(ACAPI_DisposeAddParHdl(&copy), APIERR_BADPARS);
    EXPECT_EQ(Host::Misuses().size(), 1u);
    Host::Misuses().clear();
}

} // namespace

namespace {

using namespace HostTesting;

class LibraryFolderTest : public HostTest {};

TEST_F(LibraryFolderTest, TheGsmFilesOfANewLibraryBecomeLibraryParts) {
    WriteFile("Lib/Skylight 78x118.gsm", "part");
    WriteFile("Lib/Deep/Window 1.gsm", "part");
    WriteFile("Lib/readme.txt", "no part");
    GS::Array<API_LibraryInfo> list;
    API_LibraryInfo info;
    info.location = IO::Location((TempDir() / "Lib").string().c_str());
    list.Push(info);
    ASSERT_EQ(InCommand([&] { return ACAPI_Environment(APIEnv_SetLibrariesID, &list); }), NoError);
    ASSERT_EQ(InCommand([&] { return ACAPI_Environment(APIEnv_SetLibrariesID, &list); }), NoError);
    std::vector<std::u16string> names;
    for (const auto& part : Host::LibParts())
        names.push_back(part.fileName);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Skylight 78x118.gsm", u"Window 1.gsm"})) << "each once";
    API_LibPart part = Host::Zeroed<API_LibPart>();
    const std::u16string name = u"Skylight 78x118.gsm";
    std::memcpy(part.file_UName, name.c_str(), (name.size() + 1) * sizeof(char16_t));
    ASSERT_EQ(ACAPI_LibPart_Search(&part, false, false), NoError);
    EXPECT_EQ(part.location->Utf8Path(), (TempDir() / "Lib/Skylight 78x118.gsm").string());
    delete part.location;
}

} // namespace
