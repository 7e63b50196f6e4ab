#include "ACAPinc.h"
#include "host/testing/HostTest.hpp"

#include <string>
#include <vector>

namespace {

std::string PathOf(const IO::Location& location) {
    GS::UniString path;
    EXPECT_EQ(location.ToPath(&path), NoError);
    return path.ToCStr().Get();
}

class IOTest : public HostTesting::HostTest {};

TEST_F(IOTest, LocationNamesAreAppendedAndRemoved) {
    IO::Location location(GS::UniString("/data/Größe/"));
    EXPECT_EQ(PathOf(location), "/data/Größe");
    EXPECT_EQ(location.AppendToLocal(IO::Name("Corvane")), NoError);
    EXPECT_EQ(location.AppendToLocal(IO::Name("manual.pdf")), NoError);
    EXPECT_EQ(PathOf(location), "/data/Größe/Corvane/manual.pdf");

    IO::Name last;
    ASSERT_EQ(location.GetLastLocalName(&last), NoError);
    EXPECT_EQ(last.ToString(), GS::UniString("manual.pdf"));
    EXPECT_EQ(last.GetExtension(), GS::UniString("pdf"));

    EXPECT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(location.DeleteLastLocalName(), NoError);
    EXPECT_EQ(PathOf(location), "/");
    EXPECT_EQ(location.DeleteLastLocalName(), IO_ERR_BADLOCATION);
    EXPECT_EQ(location.GetLastLocalName(&last), IO_ERR_BADLOCATION);
}

TEST_F(IOTest, NamesThatAreNotOneEntryAreRefused) {
    const std::vector<std::u16string> bad = {u"", u".", u"..", u"a/b", u"/", std::u16string(u"a\0b", 3)};
    for (const auto& name : bad) {
        SCOPED_TRACE(GS::UniString(name).ToCStr().Get());
        IO::Location location("/data");
        EXPECT_EQ(location.AppendToLocal(IO::Name(GS::UniString(name))), IO_ERR_BADNAME);
        EXPECT_EQ(PathOf(location), "/data");
    }
}

TEST_F(IOTest, APathWithAnEmbeddedNulIsNoLocation) {
    IO::Location location(GS::UniString(std::u16string(u"/data\0/etc", 10)));
    GS::UniString path("unchanged");
    EXPECT_TRUE(location.IsEmpty());
    EXPECT_EQ(location.ToPath(&path), IO_ERR_BADLOCATION);
    EXPECT_EQ(path, GS::UniString("unchanged"));
    EXPECT_EQ(location.AppendToLocal(IO::Name("x")), IO_ERR_BADLOCATION);
}

TEST_F(IOTest, ExtensionsOfNames) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"manual.pdf", "pdf"}, {"Manual.PDF", "PDF"}, {"archive.tar.gz", "gz"},
        {"README", ""},        {".profile", ""},      {"ends.", ""}};
    for (const auto& [name, extension] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(IO::Name(name).GetExtension(), GS::UniString(extension));
    }
}

struct Seen {
    std::vector<std::pair<std::string, bool>> entries;
    size_t stopAfter = 100;
};

bool Collect(const IO::Folder&, const IO::Name& name, bool isFolder, void* data) {
    auto* seen = static_cast<Seen*>(data);
    seen->entries.emplace_back(name.ToString().ToCStr().Get(), isFolder);
    return seen->entries.size() < seen->stopAfter;
}

TEST_F(IOTest, FolderEnumeratesEntriesByNameUntilTheCallbackStops) {
    WriteFile("data/b.pdf", "b");
    WriteFile("data/a.txt", "a");
    WriteFile("data/c.pdf/inner.txt", "c");
    IO::Folder folder(IO::Location((TempDir() / "data").c_str()));
    ASSERT_EQ(folder.GetStatus(), NoError);

    Seen all;
    EXPECT_EQ(folder.Enumerate(Collect, &all), NoError);
    EXPECT_EQ(all.entries, (std::vector<std::pair<std::string, bool>>{
                               {"a.txt", false}, {"b.pdf", false}, {"c.pdf", true}}));

    Seen two;
    two.stopAfter = 2;
    EXPECT_EQ(folder.Enumerate(Collect, &two), NoError);
    EXPECT_EQ(two.entries.size(), 2u);
}

TEST_F(IOTest, AMissingFolderFailsOrEnumeratesNothingByItsOption) {
    IO::Location missing((TempDir() / "missing").c_str());
    IO::Folder failing(missing, IO::Folder::Fail);
    EXPECT_EQ(failing.GetStatus(), IO_ERR_NOTFOUND);
    Seen seen;
    EXPECT_EQ(failing.Enumerate(Collect, &seen), IO_ERR_NOTFOUND);

    IO::Folder ignoring(missing, IO::Folder::Ignore);
    EXPECT_EQ(ignoring.GetStatus(), NoError);
    EXPECT_EQ(ignoring.Enumerate(Collect, &seen), NoError);
    EXPECT_TRUE(seen.entries.empty());

    // A file is not a folder.
    IO::Folder file(IO::Location(WriteFile("file.txt", "x").c_str()), IO::Folder::Fail);
    EXPECT_EQ(file.GetStatus(), IO_ERR_NOTFOUND);
}

TEST_F(IOTest, SpecialLocationsComeFromTheirSettings) {
    const std::vector<std::pair<IO::FileSystem::SpecialLocation, const char*>> cases = {
        {IO::FileSystem::ApplicationDataLocal, "appdata-local"},
        {IO::FileSystem::ApplicationDataRoaming, "appdata-roaming"},
        {IO::FileSystem::ApplicationDataShared, "appdata"}};
    auto folder = TempDir() / "folder";
    std::filesystem::create_directories(folder);
    for (const auto& [which, setting] : cases) {
        SCOPED_TRACE(setting);
        for (const auto& other : cases)
            Host::SetSetting(other.second, "");
        IO::Location location("/before");
        EXPECT_EQ(IO::FileSystem::GetSpecialLocation(which, &location), IO_ERR_NOTFOUND);
        EXPECT_EQ(PathOf(location), "/before");

        Host::SetSetting(setting, (TempDir() / "missing").string());
        EXPECT_EQ(IO::fileSystem.GetSpecialLocation(which, &location), IO_ERR_NOTFOUND);

        Host::SetSetting(setting, folder.string() + "/");
        EXPECT_EQ(IO::fileSystem.GetSpecialLocation(which, &location), NoError);
        EXPECT_EQ(PathOf(location), folder.string());
    }
    IO::Location location;
    EXPECT_EQ(IO::FileSystem::GetSpecialLocation(IO::FileSystem::SpecialLocation(7), &location),
              IO_ERR_BADLOCATION);
}

TEST_F(IOTest, SpecialLocationFaultsCanBeInjected) {
    Host::SetSetting("appdata", TempDir().string());
    Host::InjectFault("IO::FileSystem::GetSpecialLocation", "15", IO_ERR_GENERAL);
    IO::Location location;
    EXPECT_EQ(IO::FileSystem::GetSpecialLocation(IO::FileSystem::ApplicationDataShared, &location),
              IO_ERR_GENERAL);
    EXPECT_TRUE(location.IsEmpty());
    EXPECT_EQ(IO::FileSystem::GetSpecialLocation(IO::FileSystem::ApplicationDataShared, &location), NoError);
}

} // namespace
