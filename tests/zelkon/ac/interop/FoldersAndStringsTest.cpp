#include "zelkon/ac/interop/HostUtilities.hpp"

#include "zelkon/Strings.hpp"

#include "host/testing/HostTest.hpp"

namespace {

using namespace zelkon::ac::interop;

// The add-on's resource file and the host's folders are settings of the host.
class FoldersAndStrings : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        const auto resources = WriteFile("Corvane.rsrc.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<resources>
  <strings id="23000">
    <string index="1">Hiba történt az adatbázis olvasásakor!</string>
    <string index="2">Plain text</string>
  </strings>
</resources>
)");
        Host::SetSetting("resource-file", resources.string());
    }

    std::string MakeFolder(const std::string& relative) {
        std::filesystem::create_directories(TempDir() / relative);
        return (TempDir() / relative).string();
    }
};

TEST_F(FoldersAndStrings, LocalizedStringsInBothEncodings) {
    EXPECT_EQ(GetLocalizedUString(23000, 1), u"Hiba történt az adatbázis olvasásakor!");
    EXPECT_EQ(GetLocalizedUTF8String(23000, 1), "Hiba történt az adatbázis olvasásakor!");
    EXPECT_EQ(GetLocalizedUString(23000, 2), u"Plain text");
    EXPECT_EQ(CallsOf("ACAPI_Resource_GetLocUStr").size(), 2u);
}

TEST_F(FoldersAndStrings, MissingStringsAreEmpty) {
    const std::pair<Int16, Int16> missing[] = {{23000, 3}, {23000, 0}, {23001, 1}, {-1, -1}};
    for (const auto& [list, index] : missing) {
        SCOPED_TRACE(testing::Message() << list << "/" << index);
        EXPECT_EQ(GetLocalizedUString(list, index), u"");
        EXPECT_EQ(GetLocalizedUTF8String(list, index), "");
    }
    Host::SetSetting("resource-file", (TempDir() / "none.rsrc.xml").string());
    EXPECT_EQ(GetLocalizedUString(23000, 1), u"");
    EXPECT_EQ(GetLocalizedUTF8String(23000, 1), "");
}

TEST_F(FoldersAndStrings, AddonDirectoryIsTheFolderOfTheAddOn) {
    const std::string folder = MakeFolder("Add-Ons/Corvane ünnep");
    Host::SetSetting("own-location", folder + "/corvane-ac24.so");
    EXPECT_EQ(GetAddonDirectoryU(), zelkon::U(folder));
}

template <typename Fn> void ExpectGSException(Fn fn, GSErrCode code) {
    try {
        fn();
        ADD_FAILURE() << "no exception";
    } catch (const GSException& e) {
        EXPECT_STREQ(e.what(), "Error in GS call!");
        EXPECT_EQ(e.GetCode(), code);
        const zelkon::ZelkonException& base = e;
        EXPECT_STREQ(base.what(), "Error in GS call!");
    }
}

TEST_F(FoldersAndStrings, AddonDirectoryThatTheHostCannotGiveThrows) {
    Host::SetSetting("own-location", "");
    ExpectGSException(GetAddonDirectoryU, APIERR_GENERAL);
    Host::SetSetting("own-location", "/");
    ExpectGSException(GetAddonDirectoryU, IO_ERR_BADLOCATION);
    Host::SetSetting("own-location", "/opt/corvane.so");
    Host::InjectFault("ACAPI_GetOwnLocation", "", APIERR_MEMFULL);
    ExpectGSException(GetAddonDirectoryU, APIERR_MEMFULL);
}

TEST_F(FoldersAndStrings, ApplicationDataFoldersAreTheSpecialLocations) {
    struct Case {
        const char* setting;
        std::u16string (*function)();
        const char* number;
    } cases[] = {
        {"appdata", GetAppDataCommonU, "15"},
        {"appdata-local", GetAppDataLocalU, "6"},
        {"appdata-roaming", GetAppDataRoamingU, "9"},
    };
    for (const auto& c : cases)
        Host::SetSetting(c.setting, MakeFolder(std::string("Közös/") + c.setting));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(c.function(), zelkon::U((TempDir() / "Közös" / c.setting).string()));
        EXPECT_EQ(CallsOf("IO::FileSystem::GetSpecialLocation").back(), c.number);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        Host::InjectFault("IO::FileSystem::GetSpecialLocation", c.number, APIERR_GENERAL);
        ExpectGSException(c.function, APIERR_GENERAL);
        Host::SetSetting(c.setting, (TempDir() / "no such folder").string());
        ExpectGSException(c.function, IO_ERR_NOTFOUND);
    }
}

TEST_F(FoldersAndStrings, FullPathJoinsTheSharedFolderAndTheRelativePath) {
    const std::string shared = MakeFolder("Shared Ünnep");
    Host::SetSetting("appdata", shared);
    const std::pair<std::string, std::string> cases[] = {
        {"Corvane/addon_data.xml", shared + "/Corvane/addon_data.xml"},
        {"/Corvane/attributes.xml", shared + "//Corvane/attributes.xml"},
        {"Corvane/../x", shared + "/Corvane/../x"},
        {"", shared + "/"},
    };
    for (const auto& [relative, full] : cases) {
        SCOPED_TRACE(relative);
        EXPECT_EQ(GetAppDataFullPath2(relative), full);
    }
    Host::SetSetting("appdata", "");
    ExpectGSException([] { GetAppDataFullPath2("Corvane/attributes.xml"); }, IO_ERR_NOTFOUND);
}

} // namespace
