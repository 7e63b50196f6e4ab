#include "host/src/Resources.hpp"
#include "ACAPinc.h"
#include "host/testing/HostTest.hpp"

#include <cstring>

namespace {

class ResourcesTest : public HostTesting::HostTest {
protected:
    std::u16string UStr(GSResID id, Int32 index, GSErrCode* err = nullptr) {
        GS::UniChar::Layout buffer[API_ResStringUnits] = {};
        GSErrCode result = ACAPI_Resource_GetLocUStr(buffer, id, index, ACAPI_GetOwnResModule());
        if (err)
            *err = result;
        return buffer;
    }
    void UseResourceFile(const std::string& content) {
        Host::SetSetting("resource-file", WriteFile("own.rsrc.xml", content).string());
    }
};

TEST_F(ResourcesTest, TheBundlesResourceFileLiesBesideItAndHoldsTheAddOnsStrings) {
    std::string path = Host::ResourceFilePath();
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    EXPECT_EQ(std::filesystem::path(path).parent_path(),
              std::filesystem::path(CORVANE_BUNDLE_PATH).parent_path());

    const std::pair<GSResID, Int32> present[] = {{32000, 1}, {32000, 2}, {32522, 1},
                                                 {32523, 1}, {32524, 1}, {23000, 3}};
    for (const auto& [id, index] : present) {
        SCOPED_TRACE(std::to_string(id) + "/" + std::to_string(index));
        GSErrCode err = APIERR_GENERAL;
        EXPECT_FALSE(UStr(id, index, &err).empty());
        EXPECT_EQ(err, NoError);
    }
    EXPECT_EQ(UStr(32000, 1), u"Corvane");
    EXPECT_NE(UStr(32000, 2).find(u"%s"), std::u16string::npos);
}

TEST_F(ResourcesTest, NarrowStringsAreUtf8) {
    UseResourceFile(
        R"(<resources><strings id="7"><string index="1">Größe – 20 m²</string></strings></resources>)");
    char narrow[API_ResStringBytes] = {};
    EXPECT_EQ(ACAPI_Resource_GetLocStr(narrow, 7, 1, ACAPI_GetOwnResModule()), NoError);
    EXPECT_STREQ(narrow, "Größe – 20 m²");
    EXPECT_EQ(UStr(7, 1), u"Größe – 20 m²");
}

TEST_F(ResourcesTest, AStringThatIsNotThereLeavesTheBufferAsItWas) {
    struct Case {
        GSResID id;
        Int32 index;
        GSResModule module;
        GSErrCode expected;
    };
    const Case cases[] = {{32000, 99, ACAPI_GetOwnResModule(), APIERR_BADID},
                          {31999, 1, ACAPI_GetOwnResModule(), APIERR_BADID},
                          {32000, 0, ACAPI_GetOwnResModule(), APIERR_BADID},
                          {32000, 1, ACAPI_GetOwnResModule() + 1, APIERR_BADPARS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.index));
        GS::UniChar::Layout wide[4] = {u'o', u'l', u'd', 0};
        EXPECT_EQ(ACAPI_Resource_GetLocUStr(wide, c.id, c.index, c.module), c.expected);
        EXPECT_EQ(std::u16string(wide), u"old");
        char narrow[4] = "old";
        EXPECT_EQ(ACAPI_Resource_GetLocStr(narrow, c.id, c.index, c.module), c.expected);
        EXPECT_STREQ(narrow, "old");
    }
}

TEST_F(ResourcesTest, AMissingOrMalformedResourceFileGivesAnErrorForEveryString) {
    const std::pair<const char*, std::string> files[] = {
        {"not XML", "<resources><strings id=\"1\">"},
        {"no root", "<other/>"},
        {"bad index", R"(<resources><strings id="1"><string index="x">a</string></strings></resources>)"},
        {"twice",
         R"(<resources><strings id="1"><string index="1">a</string><string index="1">b</string></strings></resources>)"},
        {"too long", "<resources><strings id=\"1\"><string index=\"1\">" + std::string(256, 'a') +
                         "</string><string index=\"2\">b</string></strings></resources>"}};
    for (const auto& [what, content] : files) {
        SCOPED_TRACE(what);
        UseResourceFile(content);
        GSErrCode err = NoError;
        EXPECT_EQ(UStr(1, 2, &err), u"");
        EXPECT_EQ(err, APIERR_GENERAL);
    }
    Host::SetSetting("resource-file", (TempDir() / "missing.rsrc.xml").string());
    GSErrCode err = NoError;
    UStr(32000, 1, &err);
    EXPECT_EQ(err, APIERR_GENERAL);
}

TEST_F(ResourcesTest, AStringOf255UnitsFits) {
    UseResourceFile("<resources><strings id=\"1\"><string index=\"1\">" + std::string(255, 'a') +
                    "</string></strings></resources>");
    EXPECT_EQ(UStr(1, 1), std::u16string(255, u'a'));
}

TEST_F(ResourcesTest, OwnLocationIsTheBundleFile) {
    IO::Location location;
    ASSERT_EQ(ACAPI_GetOwnLocation(&location), NoError);
    EXPECT_EQ(location.Utf8Path(), CORVANE_BUNDLE_PATH);

    Host::SetSetting("own-location", "");
    EXPECT_EQ(ACAPI_GetOwnLocation(&location), APIERR_GENERAL);
    GSErrCode err = NoError;
    UStr(32000, 1, &err);
    EXPECT_EQ(err, APIERR_GENERAL);
}

} // namespace
