/*
 * Covers the installing half of an update: fetching the archive, checking it, unpacking it and
 * moving its files into the data folder. Some tests run the whole check, with WriteDataFolder
 * giving a known start and OfferCatalogue a version file that points at the archive under test;
 * others call SaveOnlineFile, ZipUnCompressFile or SwapIntoPlace directly. The rule behind them is
 * all or nothing: snapshots taken with Files before and after a failed update must be equal. An
 * accepted update that is refused later still makes the check return true, while one that is
 * declined or cannot start gives false.
 */
#include "src/UpdateInstallation.hpp"

#include "src/OnlineUpdate.hpp"
#include "tests/src/UpdateTest.hpp"

#include "APIErrors.h"
#include "host/src/LibraryList.hpp"

#include "tests/zelkon/ac/dgx/TestPictures.hpp"

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <functional>

namespace {

namespace fs = std::filesystem;
using Corvane::utils::CheckOnlineUpdate;
using Corvane::utils::SaveOnlineFile;
using Corvane::utils::SwapIntoPlace;
using Corvane::utils::UpdateLimits;
using Corvane::utils::ZipUnCompressFile;
using Form = LoopbackHttpServer::Form;
using FileMap = std::map<std::string, std::string>;
using Strings = std::vector<std::string>;

const std::string DbPath = "/CorvaneUpdater/database/version.xml";
const std::string ArchivePath = "/update/DBupdate.zip";
// One step above the old 1.2, so the partial release 1.3 is newer than the local catalogue and is
// offered. The contents differ too, so a snapshot shows which of the two is in place.
const std::string NewCatalogue = "<Root ver=\"1.3\">new</Root>";
const std::string OldCatalogue = "<Root ver=\"1.2\">old</Root>";
const std::string ReadError = "An error has occured while reading the database!";

class UpdateInstallationTest : public UpdateTest {
protected:
    void SetUp() override {
        UpdateTest::SetUp();
        WriteDataFolder();
    }

    // A versioned catalogue, the user's own data, a file of the user's and the object library in
    // the project.
    void WriteDataFolder() {
        // Loops call this again for a fresh start. A link left in the folder is removed as a link,
        // without touching the files it points to.
        fs::remove_all(DataFolder());
        fs::create_directories(Library());
        std::ofstream(DataFolder() / "Corvane_DB.xml") << OldCatalogue;
        std::ofstream(DataFolder() / "addon_data.xml") << "<Root version=\"1.11\">my products</Root>";
        std::ofstream(DataFolder() / "keep.txt") << "mine";
        std::ofstream(DataFolder() / "CorvaneLibrary" / "old.gsm") << "old part";
        Host::LibraryList() = {Library()};
    }

    // The server offers a partial catalogue 1.3 whose archive is `archive`.
    void OfferCatalogue(LoopbackHttpServer::Response archive) {
        // The server has to run first, because the archive's address is made from the server's own
        // and goes into the version file.
        LoopbackHttpServer& server = Serve({});
        server.Route(DbPath, {200, DbVersions("<Release version=\"1.3\" full=\"false\" url=\"" +
                                              Url(ArchivePath) + "\"/>")});
        if (archive.status != 404)
            server.Route(ArchivePath, archive);
    }
};

TEST_F(UpdateInstallationTest, AnAcceptedCatalogueIsUnpackedOverTheDataFolder) {
    // Holds the kinds of change an update can bring: a folder entry of its own, files that are
    // new, and old.gsm, which replaces a file already there.
    OfferCatalogue({200, Zip({{"Corvane_DB.xml", NewCatalogue},
                              {"Pictures/", ""},
                              {"Pictures/p1.png", "png"},
                              {"CorvaneLibrary/new.gsm", "new part"},
                              {"CorvaneLibrary/old.gsm", "changed part"}})});
    Host::ScriptAlertAnswer(1);
    EXPECT_TRUE(InCommand(CheckOnlineUpdate));

    // The whole folder is compared, so a leftover archive or staging folder would show as an extra
    // entry. keep.txt and addon_data.xml are not in the archive and stay: the update adds and
    // replaces but does not delete the user's files.
    EXPECT_EQ(Files(DataFolder()), (FileMap{{"Corvane_DB.xml", NewCatalogue},
                                            {"CorvaneLibrary/", ""},
                                            {"CorvaneLibrary/new.gsm", "new part"},
                                            {"CorvaneLibrary/old.gsm", "changed part"},
                                            {"Pictures/", ""},
                                            {"Pictures/p1.png", "png"},
                                            {"addon_data.xml", "<Root version=\"1.11\">my products</Root>"},
                                            {"keep.txt", "mine"}}));
    // The library is out of the project until the next command adds it again.
    EXPECT_TRUE(Host::LibraryList().empty());
    EXPECT_EQ(CallsOf("ACAPI_Environment"), (Strings{"GLIB", "SLIB"}));
    EXPECT_EQ(Server().RequestedPaths(),
              (Strings{"/CorvaneUpdater/application/version.xml", DbPath, ArchivePath}));
    EXPECT_EQ(Alerts(), (std::vector<ShownAlert>{DbQuestion(),
                                                 ReportAlert(Resource(Corvane::DbUpdateText::Installed))}));
}

TEST_F(UpdateInstallationTest, ADeclinedCatalogueIsNotFetched) {
    OfferCatalogue({200, Zip({{"Corvane_DB.xml", NewCatalogue}})});
    const FileMap before = Files(DataFolder());
    Host::ScriptAlertAnswer(2);
    EXPECT_FALSE(InCommand(CheckOnlineUpdate));
    EXPECT_EQ(Files(DataFolder()), before);
    EXPECT_EQ(Host::LibraryList(), Strings{Library()});
    EXPECT_EQ(Server().RequestedPaths(), (Strings{"/CorvaneUpdater/application/version.xml", DbPath}));
    EXPECT_EQ(Alerts(), std::vector<ShownAlert>{DbQuestion()});
}

TEST_F(UpdateInstallationTest, AFailedUpdateLeavesEveryFileAsItWas) {
    // Small limits, so that the archives over them stay small.
    SetEnvironment("CORVANE_UPDATE_MAX_ARCHIVE", "65536");
    // The zip bomb unpacks to 1 << 20 zero bytes, sixteen times this limit. Such a run packs very
    // small, so the size of the archive alone does not give it away.
    SetEnvironment("CORVANE_UPDATE_MAX_UNPACKED", "65536");
    SetEnvironment("CORVANE_UPDATE_MAX_ENTRIES", "20");
    SetEnvironment("CORVANE_UPDATE_DOWNLOAD_TIME", "2");
    // Half the archive limit, so that a picture of 40000 bytes passes the limits on the archive
    // and breaks just this one.
    SetEnvironment("CORVANE_PICTURE_MAX_FILE", "32768");
    // The target of entries that try to leave the data folder. It lies within TempDir, so the
    // snapshots would show a file written there.
    const fs::path outside = TempDir() / "outside";
    fs::create_directories(outside);
    const std::string good = Zip({{"Corvane_DB.xml", NewCatalogue}, {"Pictures/p1.png", "png"}});
    std::vector<std::pair<std::string, std::string>> many = {{"Corvane_DB.xml", NewCatalogue}};
    // Together with the catalogue that makes 21 entries, one over the limit of 20.
    for (int i = 0; i < 20; ++i)
        many.push_back({"Pictures/p" + std::to_string(i) + ".png", "png"});
    // The flags have defaults, so a case names them just where it departs from the rest: a
    // Pictures folder that is a link, or a catalogue whose reading error is shown before the
    // refusal.
    struct Case {
        std::string name;
        LoopbackHttpServer::Response archive;
        bool linkedPictures = false;
        bool catalogueError = false;
    };
    // Cutting 30 bytes off the good archive damages its end record, which takes at least 22 bytes.
    // The length 4000000000 does not fit a signed 32-bit number, whose greatest value is
    // 2147483647. The huge picture claims 400 million pixels in its header, and that claim has to
    // be enough for the refusal. The garbage that starts with a zero byte is passed with its
    // length, 9; without it the string would be empty. In the last case both files equal those on
    // disk, which counts as a refusal too.
    const Case cases[] = {
        {"not found", {404, ""}},
        {"a server error", {500, good}},
        {"a transfer broken off", {200, good, Form::Truncated}},
        {"no answer", {200, "", Form::Silent}},
        {"a truncated archive", {200, good.substr(0, good.size() - 30)}},
        {"an error page", {200, "<html><body>Service unavailable</body></html>"}},
        {"an empty answer", {200, ""}},
        {"a drip past the download time",
         {200, good, Form::Drip, std::nullopt, std::chrono::milliseconds(200)}},
        {"an archive over its limit",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"Pictures/p.png", Noise(70000)}})}},
        {"an archive over its limit, unannounced",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"Pictures/p.png", Noise(70000)}}), Form::Unsized}},
        {"a huge announced length", {200, good, Form::Whole, 4000000000ull}},
        {"a zip bomb",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"Pictures/p.png", std::string(1 << 20, '\0')}})}},
        {"more files than its limit", {200, Zip(many)}},
        {"a parent folder", {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"../evil.txt", "evil"}})}},
        {"a parent folder inside", {200, Zip({{"Pictures/../../outside/evil.txt", "evil"}})}},
        {"an absolute path",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {(outside / "evil.txt").string(), "evil"}})}},
        {"a backslash", {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"Pictures\\p1.png", "png"}})}},
        {"a backslashed parent folder",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"..\\..\\evil.txt", "evil"}})}},
        {"a link",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"Pictures", outside.string()}}, {"Pictures"})}},
        {"through a linked folder",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"Pictures/evil.txt", "evil"}})},
         true},
        {"a file over a folder", {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"CorvaneLibrary", "file"}})}},
        {"the user's own data",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"addon_data.xml", "<Root/>"}})}},
        {"the user's own data in capitals",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"./ADDON_DATA.XML", "<Root/>"}})}},
        {"a copy of the user's own data",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"addon_data.xml.bak", "<Root/>"}})}},
        {"a catalogue that does not parse",
         {200, Zip({{"Corvane_DB.xml", "<Root ver=\"1.3\"><TGProducts>"}})}},
        {"a catalogue that cannot be read",
         {200, Zip({{"Corvane_DB.xml", "<Root ver=\"1.3\"><TGProductGroups><TGProductGroup id=\"G\"/>"
                                       "</TGProductGroups></Root>"},
                    {"Pictures/p1.png", "png"}})},
         false,
         true},
        {"attributes that do not parse",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue},
                    {"attributes.xml", "<AttributeFile><RegisteredAttributes>"}})}},
        {"attributes without their root", {200, Zip({{"attributes.xml", "<AttributeFile/>"}})}},
        {"attributes in capitals that are no XML", {200, Zip({{"ATTRIBUTES.XML", "garbage"}})}},
        {"attributes with a bad value",
         {200,
          Zip({{"attributes.xml", "<AttributeFile><RegisteredAttributes><Attributes Type=\"Fill Types\">"
                                  "<Fill Name=\"Solid\" Idx=\"one\"><FillType>SolidFill</FillType></Fill>"
                                  "</Attributes></RegisteredAttributes></AttributeFile>"}})}},
        {"listing rules that do not parse",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"TG_listazasDB.xml", "<Root><TGWallProperies>"}})}},
        {"listing rules that are no XML", {200, Zip({{"TG_listazasDB.xml", "garbage"}})}},
        {"listing rules of no element", {200, Zip({{"TG_listazasDB.xml", std::string("\0\1garbage", 9)}})}},
        {"listing rules of another root", {200, Zip({{"TG_listazasDB.xml", "<Rules/>"}})}},
        {"a picture of 20,000 x 20,000 pixels",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue},
                    {"Pictures/huge.png", TestPictures::PngHeaderOf(20000, 20000)}})}},
        {"a picture over its file size",
         {200, Zip({{"Corvane_DB.xml", NewCatalogue}, {"pictures/big.jpg", "\xFF\xD8" + Noise(40000)}})}},
        {"an empty archive", {200, EmptyZip()}},
        {"folders only", {200, Zip({{"Pictures/", ""}, {"CorvaneLibrary/", ""}})}},
        {"nothing new", {200, Zip({{"Corvane_DB.xml", OldCatalogue}, {"keep.txt", "mine"}})}},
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
        // Taken after the link and the fresh folders are made and before the command runs. It
        // covers TempDir and not just the data folder, so a file written outside is seen as well.
        const FileMap before = Files(TempDir());
        Host::ScriptAlertAnswer(1);

        // True even though nothing is installed: the user said yes and is told the outcome, so the
        // command ends.
        EXPECT_TRUE(InCommand(CheckOnlineUpdate));
        EXPECT_EQ(Files(TempDir()), before);
        std::vector<ShownAlert> alerts = {DbQuestion()};
        if (c.catalogueError)
            alerts.push_back(ReportAlert(ReadError));
        alerts.push_back(ReportAlert(Resource(Corvane::DbUpdateText::Refused)));
        EXPECT_EQ(Alerts(), alerts);
        EXPECT_TRUE(Host::Misuses().empty());
    }
}

// Every data file it brings reads with its own reader before the swap; pictures within their
// limits, and ones whose size the add-on cannot tell (never decoded), are taken.
TEST_F(UpdateInstallationTest, AnUpdateWhoseDataFilesReadIsInstalled) {
    const fs::path samples = HostTesting::SourceDir() / "samples" / "appdata" / "Corvane";
    // Reads in binary, so that the bytes can be compared with the unpacked ones. A sample that
    // cannot be opened gives an empty string.
    auto sample = [&](const char* name) {
        std::ifstream in(samples / name, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    };
    const std::string attributes = sample("attributes.xml");
    const std::string listing = sample("TG_listazasDB.xml");
    const std::string picture = TestPictures::Png(400, 300);
    // The icon has just three bytes, too few to tell a picture size, and must still be taken.
    OfferCatalogue({200, Zip({{"Corvane_DB.xml", NewCatalogue},
                              {"attributes.xml", attributes},
                              {"TG_listazasDB.xml", listing},
                              {"Pictures/tile.png", picture},
                              {"Pictures/icon.tif", "II*"}})});
    Host::ScriptAlertAnswer(1);
    EXPECT_TRUE(InCommand(CheckOnlineUpdate));
    const FileMap files = Files(DataFolder());
    EXPECT_EQ(files.at("Corvane_DB.xml"), NewCatalogue);
    EXPECT_EQ(files.at("attributes.xml"), attributes);
    EXPECT_EQ(files.at("TG_listazasDB.xml"), listing);
    EXPECT_EQ(files.at("Pictures/tile.png"), picture);
    EXPECT_EQ(files.at("Pictures/icon.tif"), "II*");
    EXPECT_EQ(Alerts(), (std::vector<ShownAlert>{DbQuestion(),
                                                 ReportAlert(Resource(Corvane::DbUpdateText::Installed))}));
}

// When the host gives no text for an outcome, the user is told it all the same, never with an
// empty alert.
TEST_F(UpdateInstallationTest, AnOutcomeWhoseTextTheHostRefusesIsStillTold) {
    struct Case {
        std::string name;
        std::string archive;
        bool leftover;
        const char* refused;
        std::string told;
        bool asked;
    };
    // The refused text is the one that belongs to the outcome: 17772/6 for installed, 17772/7 for
    // refused, 17772/8 for not started. The last told text is just the beginning of a sentence,
    // which is why beginnings are compared below.
    const Case cases[] = {
        {"installed", Zip({{"Corvane_DB.xml", NewCatalogue}}), false, "17772/6",
         "The Corvane catalogue has been updated.", true},
        {"refused", EmptyZip(), false, "17772/7", "The Corvane catalogue update could not be installed.",
         true},
        {"not started", Zip({{"Corvane_DB.xml", NewCatalogue}}), true, "17772/8",
         "The Corvane catalogue update could not start", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        WriteDataFolder();
        // A folder where the archive should be saved keeps the update from starting, so no
        // question comes and there is one alert instead of two.
        if (c.leftover)
            fs::create_directories(DataFolder() / "DBupdate.zip");
        OfferCatalogue({200, c.archive});
        if (c.asked)
            Host::ScriptAlertAnswer(1);
        Host::InjectFault("ACAPI_Resource_GetLocUStr", c.refused, APIERR_GENERAL);
        EXPECT_EQ(InCommand(CheckOnlineUpdate), c.asked);
        const std::vector<ShownAlert> alerts = Alerts();
        // These two stop the test on a mismatch, because back() and texts[0] are undefined on
        // empty lists.
        ASSERT_EQ(alerts.size(), c.asked ? 2u : 1u);
        ASSERT_EQ(alerts.back().texts.size(), 1u);
        EXPECT_EQ(alerts.back().texts[0].rfind(c.told, 0), 0u) << alerts.back().texts[0];
    }
}

// A swap whose undo cannot put an old file back says where it is: it stays in a ".DBold-" folder.
TEST_F(UpdateInstallationTest, AnOldFileThatCannotBePutBackIsNamed) {
    const fs::path folder = TempDir() / "data";
    WriteFile("data/a.txt", "old a");
    WriteFile("data/b.txt", "old b");
    const fs::path archive = WriteFile("update.zip", Zip({{"a.txt", "new a"}, {"b.txt", "new b"}}));
    // The moves: a aside, a in, b aside, b in; the last fails, and a folder takes b's place, so
    // that the old b cannot go back.
    int moves = 0;
    std::string keptAside = "left over";
    const bool unpacked = ZipUnCompressFile(
        archive.string(), folder.string(), UpdateLimits(), {}, &keptAside,
        [&](const std::string& from, const std::string& to, boost::system::error_code& error) {
            // Reports the failure through the error code, as the rename below does, and returns
            // without moving. The folder now standing at b.txt is not empty, so the old b cannot
            // be renamed over it.
            if (++moves == 4) {
                fs::create_directories(fs::path(to) / "in the way");
                error = boost::system::errc::make_error_code(boost::system::errc::io_error);
                return;
            }
            boost::filesystem::rename(from, to, error);
        });
    EXPECT_FALSE(unpacked);
    ASSERT_NE(keptAside, "left over");
    const fs::path aside(keptAside);
    EXPECT_EQ(aside.parent_path(), folder);
    EXPECT_EQ(aside.filename().string().rfind(".DBold-", 0), 0u);
    // b alone is left aside, and the old a is back in its place: one file that cannot return must
    // not keep the others from returning.
    EXPECT_EQ(Files(aside), (FileMap{{"b.txt", "old b"}}));
    EXPECT_EQ(Files(folder).at("a.txt"), "old a");

    // A swap that is undone whole names nothing.
    fs::remove_all(folder);
    // b.txt is not there this time, so there is nothing to set aside for it and the moves are a
    // aside, a in, b in. The third fails, and the undo has just the old a to put back.
    WriteFile("data/a.txt", "old a");
    moves = 0;
    keptAside.clear();
    EXPECT_FALSE(ZipUnCompressFile(
        archive.string(), folder.string(), UpdateLimits(), {}, &keptAside,
        [&](const std::string& from, const std::string& to, boost::system::error_code& error) {
            if (++moves == 3)
                error = boost::system::errc::make_error_code(boost::system::errc::io_error);
            else
                boost::filesystem::rename(from, to, error);
        }));
    EXPECT_EQ(keptAside, "");
    EXPECT_EQ(Files(folder), (FileMap{{"a.txt", "old a"}}));
}

TEST_F(UpdateInstallationTest, AnArchiveIsFetchedOnlyFromTheUpdateServer) {
    LoopbackHttpServer& server = Serve({});
    const std::string port = server.Address().substr(server.Address().rfind(':') + 1);
    const std::string own = "127.0.0.1:" + port;
    struct Case {
        std::string name;
        std::string address;
        bool kept;
    };
    // Scheme and host have to match the server's, the scheme without regard to capitals, while the
    // port may differ. localhost leads to the same machine but is refused, as the names are
    // compared and not what they resolve to. An address without a scheme does not take over the
    // server's.
    const Case cases[] = {
        {"the server's own", "http://" + own + ArchivePath, true},
        {"in capitals, on another port", "HTTP://127.0.0.1:8080" + ArchivePath, true},
        {"another name of this machine", "http://localhost:" + port + ArchivePath, false},
        {"another host", "http://127.0.0.2:" + port + ArchivePath, false},
        {"another scheme", "https://" + own + ArchivePath, false},
        {"no scheme", "//" + own + ArchivePath, false},
        {"a file", "file://" + (DataFolder() / "keep.txt").string(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Route(
            DbPath, {200, DbVersions("<Release version=\"1.3\" full=\"false\" url=\"" + c.address + "\"/>")});
        std::string archive = "left over";
        Corvane::utils::CheckDatabaseUpdate(Url(DbPath), archive);
        EXPECT_EQ(archive, c.kept ? c.address : "");
    }

    // Offered from elsewhere, the archive is never asked for, nor the user.
    server.Route(DbPath, {200, DbVersions("<Release version=\"1.3\" full=\"false\" url=\"http://localhost:" +
                                          port + ArchivePath + "\"/>")});
    // The archive is there and would install, so nothing but its address stands in the way.
    server.Route(ArchivePath, {200, Zip({{"Corvane_DB.xml", NewCatalogue}})});
    const FileMap before = Files(TempDir());
    Host::ScriptAlertAnswer(1);
    EXPECT_FALSE(InCommand(CheckOnlineUpdate));
    EXPECT_EQ(Files(TempDir()), before);
    EXPECT_TRUE(Alerts().empty());
    const Strings requested = server.RequestedPaths();
    // The list also holds the requests made in the loop above, so the archive's are counted
    // instead of comparing the list whole.
    EXPECT_EQ(std::count(requested.begin(), requested.end(), ArchivePath), 0);
}

// The user is not asked about an update that cannot start.
TEST_F(UpdateInstallationTest, ALeftoverInTheArchivesPlaceIsReportedAndTheCommandGoesOn) {
    const fs::path outside = TempDir() / "outside.txt";
    struct Case {
        std::string name;
        std::function<void(const fs::path&)> make;
    };
    // A folder with a file in it cannot be cleared by a plain remove or overwritten by a file. The
    // link would let a download write through into a file that is not the add-on's.
    const Case cases[] = {
        {"a folder",
         [](const fs::path& archive) {
             fs::create_directories(archive / "inside");
             std::ofstream(archive / "inside" / "file.txt") << "something";
         }},
        {"a link to a file elsewhere",
         [&](const fs::path& archive) { fs::create_symlink(outside, archive); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        WriteDataFolder();
        std::ofstream(outside) << "not the add-on's";
        c.make(DataFolder() / "DBupdate.zip");
        OfferCatalogue({200, Zip({{"Corvane_DB.xml", NewCatalogue}})});
        const FileMap before = Files(TempDir());

        // No answer is scripted, as no question is expected. The offered archive is good, so the
        // leftover alone is what keeps the update from starting.
        EXPECT_FALSE(InCommand(CheckOnlineUpdate));
        EXPECT_EQ(Files(TempDir()), before);
        EXPECT_EQ(Alerts(),
                  (std::vector<ShownAlert>{ReportAlert(Resource(Corvane::DbUpdateText::NotStarted))}));
        EXPECT_EQ(Host::LibraryList(), Strings{Library()});
        EXPECT_EQ(Server().RequestedPaths(), (Strings{"/CorvaneUpdater/application/version.xml", DbPath}));
    }
}

TEST_F(UpdateInstallationTest, ASwapThatFailsHalfWayPutsEveryFileBack) {
    const fs::path folder = TempDir() / "data";
    const fs::path staged = TempDir() / "staged";
    const std::vector<std::pair<std::string, std::string>> old = {{"a.txt", "old a"}, {"sub/b.txt", "old b"}};
    // An entry with a closing slash is a folder: it has to appear in place but takes no move.
    // new/deep/c.txt needs two folders that the target does not have yet.
    const std::vector<std::string> entries = {"a.txt", "sub/b.txt", "new/deep/c.txt", "empty/"};
    // The moves: a aside, a in, b aside, b in, c in.
    for (int failing = 0; failing <= 5; ++failing) {
        SCOPED_TRACE(failing);
        // A swap moves files out of staged and into folder, so both are built anew for the next
        // round.
        fs::remove_all(folder);
        fs::remove_all(staged);
        for (const auto& [name, content] : old)
            WriteFile("data/" + name, content);
        for (const char* name : {"a.txt", "sub/b.txt", "new/deep/c.txt"})
            WriteFile("staged/" + std::string(name), std::string("new ") + name);
        fs::create_directories(staged / "empty");
        const FileMap before = Files(folder);

        // Counted up before the comparison, so the first move is 1 and a failing value of 0 never
        // matches: that round runs through. With 3, for example, a is already replaced when
        // setting b aside fails, and the undo has to bring the old a back.
        int moves = 0;
        const bool swapped = SwapIntoPlace(
            staged.string(), folder.string(), entries,
            [&](const std::string& from, const std::string& to, boost::system::error_code& error) {
                if (++moves == failing)
                    error = boost::system::errc::make_error_code(boost::system::errc::io_error);
                else
                    boost::filesystem::rename(from, to, error);
            });
        EXPECT_EQ(swapped, failing == 0);
        if (failing == 0) {
            // Two moves for each of the two files that replace an old one, one for the new file
            // and none for the empty folder: 2 + 2 + 1.
            EXPECT_EQ(moves, 5);
            EXPECT_EQ(Files(folder), (FileMap{{"a.txt", "new a.txt"},
                                              {"empty/", ""},
                                              {"new/", ""},
                                              {"new/deep/", ""},
                                              {"new/deep/c.txt", "new new/deep/c.txt"},
                                              {"sub/", ""},
                                              {"sub/b.txt", "new sub/b.txt"}}));
        } else {
            // No call follows the failed one: the remaining entries are given up, and the undo
            // does not go through the function passed in, which would raise the count.
            EXPECT_EQ(moves, failing);
            // Folders made on the way, such as new/deep, have to be gone too, since a snapshot
            // lists folders as well.
            EXPECT_EQ(Files(folder), before);
        }
    }
}

TEST_F(UpdateInstallationTest, TheDownloadMakesTheDataFolder) {
    fs::remove_all(DataFolder());
    const std::string archive = Zip({{"Corvane_DB.xml", "new"}});
    Serve({{ArchivePath, {200, archive}}});
    EXPECT_TRUE(SaveOnlineFile(Url(ArchivePath), "Corvane/DBupdate.zip", UpdateLimits()));
    EXPECT_EQ(Files(DataFolder()), (FileMap{{"DBupdate.zip", archive}}));
}

TEST_F(UpdateInstallationTest, AnAnnouncedLengthOverTheLimitIsRefusedBeforeTheBody) {
    UpdateLimits limits;
    limits.archiveBytes = 1000;
    // Both announced lengths are over the limit of 1000. The server stalls in the body, so a
    // client that waited for the rest would end by the stall limit of 1 s instead.
    Serve({{"/announced", {200, std::string(5000, 'x'), Form::Stall, 2000}},
           {"/huge", {200, std::string(5000, 'x'), Form::Stall, 4000000000ull}}});
    for (const char* path : {"/announced", "/huge"}) {
        SCOPED_TRACE(path);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(SaveOnlineFile(Url(path), "Corvane/DBupdate.zip", limits));
        // Below that 1 s, so the refusal has to come from the announced length.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
        // The file has been made by then, but no byte of the body may reach it. file_size throws
        // if there is no file.
        EXPECT_EQ(fs::file_size(DataFolder() / "DBupdate.zip"), 0u);
    }
}

TEST_F(UpdateInstallationTest, UnpacksIntoAFolderWhosePathHasBlanksAndQuotes) {
    // Blanks and both kinds of quotes would break a path that is pasted unquoted into a shell
    // command, and the archive's name below has an apostrophe of its own. Both have to be taken
    // literally.
    const fs::path folder = TempDir() / "my \"data\" 'folder'";
    fs::create_directories(folder);
    std::ofstream(folder / "a.txt") << "old";
    const fs::path archive = WriteFile("the archive's name.zip", Zip({{"a.txt", "new"}, {"b/c.txt", "c"}}));
    EXPECT_TRUE(ZipUnCompressFile(archive.string(), folder.string(), UpdateLimits()));
    EXPECT_EQ(Files(folder), (FileMap{{"a.txt", "new"}, {"b/", ""}, {"b/c.txt", "c"}}));
}

} // namespace
