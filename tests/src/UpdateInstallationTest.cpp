#include "UpdateInstallation.hpp"

#include "OnlineUpdate.hpp"
#include "UpdateTest.hpp"

#include "LibraryList.hpp"

namespace {

namespace fs = std::filesystem;
using Corvane::utils::CheckOnlineUpdate;
using Corvane::utils::SaveOnlineFile;
using Corvane::utils::ZipUnCompressFile;
using Form = LoopbackHttpServer::Form;
using FileMap = std::map<std::string, std::string>;
using Strings = std::vector<std::string>;

const std::string DbPath = "/CorvaneUpdater/database/version.xml";
const std::string ArchivePath = "/update/DBupdate.zip";

class UpdateInstallationTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        WriteDataFolder();
    }

    // A versioned catalogue, a file of the user's and the object library in the project.
    void WriteDataFolder() {
        fs::remove_all(DataFolder());
        fs::create_directories(Library());
        std::ofstream(DataFolder() / "Corvane_DB.xml") << "<Root ver=\"1.2\">old</Root>";
        std::ofstream(DataFolder() / "keep.txt") << "mine";
        std::ofstream(DataFolder() / "CorvaneLibrary" / "old.gsm") << "old part";
        Host::LibraryList() = {Library()};
    }

    // The server offers a partial catalogue 1.3 whose archive is `archive`.
    void OfferCatalogue(LoopbackHttpServer::Response archive) {
        LoopbackHttpServer& server = Serve({});
        server.Route(DbPath, {200, DbVersions("<Release version=\"1.3\" full=\"false\" url=\"" + Url(ArchivePath) +
                                              "\"/>")});
        if (archive.status != 404)
            server.Route(ArchivePath, archive);
    }
};

TEST_F(UpdateInstallationTest, AnAcceptedCatalogueIsUnpackedOverTheDataFolder) {
    OfferCatalogue({200, Zip({{"Corvane_DB.xml", "<Root ver=\"1.3\">new</Root>"},
                              {"Pictures/", ""},
                              {"Pictures/p1.png", "png"},
                              {"CorvaneLibrary/new.gsm", "new part"},
                              {"CorvaneLibrary/old.gsm", "changed part"}})});
    Host::ScriptAlertAnswer(1);
    EXPECT_TRUE(InCommand(CheckOnlineUpdate));

    EXPECT_EQ(Files(DataFolder()), (FileMap{{"Corvane_DB.xml", "<Root ver=\"1.3\">new</Root>"},
                                          {"CorvaneLibrary/", ""},
                                          {"CorvaneLibrary/new.gsm", "new part"},
                                          {"CorvaneLibrary/old.gsm", "changed part"},
                                          {"Pictures/", ""},
                                          {"Pictures/p1.png", "png"},
                                          {"keep.txt", "mine"}}));
    // The library is out of the project until the next command adds it again.
    EXPECT_TRUE(Host::LibraryList().empty());
    EXPECT_EQ(CallsOf("ACAPI_Environment"), (Strings{"GLIB", "SLIB"}));
    EXPECT_EQ(Server().RequestedPaths(), (Strings{"/CorvaneUpdater/application/version.xml", DbPath, ArchivePath}));
    EXPECT_EQ(Alerts(), (std::vector<ShownAlert>{DbQuestion(), ReportAlert(Resource(17772, 6))}));
}

TEST_F(UpdateInstallationTest, ADeclinedCatalogueIsNotFetched) {
    OfferCatalogue({200, Zip({{"Corvane_DB.xml", "new"}})});
    const FileMap before = Files(DataFolder());
    Host::ScriptAlertAnswer(2);
    EXPECT_FALSE(InCommand(CheckOnlineUpdate));
    EXPECT_EQ(Files(DataFolder()), before);
    EXPECT_EQ(Host::LibraryList(), Strings{Library()});
    EXPECT_EQ(Server().RequestedPaths(), (Strings{"/CorvaneUpdater/application/version.xml", DbPath}));
    EXPECT_EQ(Alerts(), std::vector<ShownAlert>{DbQuestion()});
}

TEST_F(UpdateInstallationTest, AFailedUpdateLeavesEveryFileAsItWas) {
    const fs::path outside = TempDir() / "outside";
    fs::create_directories(outside);
    const std::string good = Zip({{"Corvane_DB.xml", "new"}, {"Pictures/p1.png", "png"}});
    struct Case {
        std::string name;
        LoopbackHttpServer::Response archive;
        bool linkedPictures = false;
    };
    const Case cases[] = {
        {"not found", {404, ""}},
        {"a server error", {500, good}},
        {"a transfer broken off", {200, good, Form::Truncated}},
        {"no answer", {200, "", Form::Silent}},
        {"a truncated archive", {200, good.substr(0, good.size() - 30)}},
        {"an error page", {200, "<html><body>Service unavailable</body></html>"}},
        {"an empty answer", {200, ""}},
        {"a parent folder", {200, Zip({{"Corvane_DB.xml", "new"}, {"../evil.txt", "evil"}})}},
        {"a parent folder inside", {200, Zip({{"Pictures/../../outside/evil.txt", "evil"}})}},
        {"an absolute path", {200, Zip({{"Corvane_DB.xml", "new"}, {(outside / "evil.txt").string(), "evil"}})}},
        {"a link", {200, Zip({{"Corvane_DB.xml", "new"}, {"Pictures", outside.string()}}, {"Pictures"})}},
        {"through a linked folder", {200, Zip({{"Corvane_DB.xml", "new"}, {"Pictures/evil.txt", "evil"}})}, true},
        {"a file over a folder", {200, Zip({{"Corvane_DB.xml", "new"}, {"CorvaneLibrary", "file"}})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        WriteDataFolder();
        fs::remove_all(outside);
        fs::create_directories(outside);
        if (c.linkedPictures)
            fs::create_directory_symlink(outside, DataFolder() / "Pictures");
        OfferCatalogue(c.archive);
        const FileMap before = Files(TempDir());
        Host::ScriptAlertAnswer(1);

        EXPECT_TRUE(InCommand(CheckOnlineUpdate));
        EXPECT_EQ(Files(TempDir()), before);
        EXPECT_EQ(Alerts(), (std::vector<ShownAlert>{DbQuestion(), ReportAlert(Resource(17772, 7))}));
        EXPECT_TRUE(Host::Misuses().empty());
    }
}

TEST_F(UpdateInstallationTest, TheDownloadMakesTheDataFolder) {
    fs::remove_all(DataFolder());
    const std::string archive = Zip({{"Corvane_DB.xml", "new"}});
    Serve({{ArchivePath, {200, archive}}});
    EXPECT_TRUE(SaveOnlineFile(Url(ArchivePath), "Corvane/DBupdate.zip"));
    EXPECT_EQ(Files(DataFolder()), (FileMap{{"DBupdate.zip", archive}}));
}

TEST_F(UpdateInstallationTest, UnpacksIntoAFolderWhosePathHasBlanksAndQuotes) {
    const fs::path folder = TempDir() / "my \"data\" 'folder'";
    fs::create_directories(folder);
    std::ofstream(folder / "a.txt") << "old";
    const fs::path archive = WriteFile("the archive's name.zip", Zip({{"a.txt", "new"}, {"b/c.txt", "c"}}));
    EXPECT_TRUE(ZipUnCompressFile(archive.string(), folder.string()));
    EXPECT_EQ(Files(folder), (FileMap{{"a.txt", "new"}, {"b/", ""}, {"b/c.txt", "c"}}));
}

} // namespace
