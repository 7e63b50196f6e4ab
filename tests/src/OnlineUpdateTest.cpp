/*
 * Exercises the online update check against a loopback HTTP server, from fetching one version file
 * up to a whole menu command. Tests publish version files with Serve, set the user's answer
 * beforehand with Host::ScriptAlertAnswer, run the code and compare its result with the recorded
 * requests, alerts and opened addresses. The check asks for the add-on's version file first and
 * the catalogue's second, and returns true when the command should end there. Expected offers rest
 * on a local add-on version of 1.11. Table-driven loops share one fixture, so state left by one
 * case has to be reset or overwritten before the next.
 */
#include "src/OnlineUpdate.hpp"

#include "src/Main.hpp"
#include "src/Messages.hpp"
#include "src/UpdateInstallation.hpp"
#include "src/Versions.hpp"
#include "tests/src/UpdateTest.hpp"

#include "host/src/LibraryList.hpp"

#include <chrono>

namespace {

namespace fs = std::filesystem;
using Corvane::utils::CheckApplicationUpdate;
using Corvane::utils::CheckDatabaseUpdate;
using Corvane::utils::CheckOnlineUpdate;
using Corvane::utils::GetOnlineContent;
using Corvane::utils::GetUserConfirmationForAppUpdate;
using Corvane::utils::GetUserConfirmationForDbUpdate;
using Form = LoopbackHttpServer::Form;
using Strings = std::vector<std::string>;

const std::string AppPath = "/CorvaneUpdater/application/version.xml";
const std::string DbPath = "/CorvaneUpdater/database/version.xml";
const std::string UserAgent = "Corvane ArchiCAD AddOn";

class OnlineUpdateTest : public UpdateTest {
protected:
    // Joins the text without escaping, so a version, host list or address with a quote, an
    // ampersand or a less-than sign would make the file unreadable. An empty address still writes
    // the attribute.
    static std::string Release(const std::string& version, const std::string& ac, const std::string& url) {
        return "<Release version=\"" + version + "\" ac=\"" + ac + "\" dmg_url=\"" + url + "\"/>";
    }
    static std::string DbRelease(const std::string& version, const std::string& full,
                                 const std::string& url) {
        return "<Release version=\"" + version + "\" full=\"" + full + "\" url=\"" + url + "\"/>";
    }
    // The buttons stand in answer order: 1 takes the first installer, 2 the second, 3 declines.
    // With one installer the middle text is empty but keeps its place, so declining stays 3.
    ShownAlert AppQuestion(const std::string& first, const std::string& second = "") const {
        return {"DGAlert",
                {Resource(Corvane::AppUpdateText::Title), Resource(Corvane::AppUpdateText::Heading),
                 Resource(Corvane::AppUpdateText::Question)},
                {first, second, Resource(Corvane::AppUpdateText::NotNow)}};
    }
    // The resource text must hold a %s, which gives way to the file type, for example PKG. Without
    // it find returns npos and replace throws std::out_of_range.
    static std::string DownloadButton(const std::string& type) {
        std::string text = Resource(Corvane::AppUpdateText::Download);
        return text.replace(text.find("%s"), 2, type);
    }
};

TEST_F(OnlineUpdateTest, FetchesTheBodyOfACompleteSuccessfulAnswer) {
    const fs::path local = WriteFile("local.xml", "<local/>");
    struct Case {
        std::string address;
        bool received;
        std::string content;
    };
    // /error has a complete body that must be dropped because of its status, and /truncated has
    // the right status but must fail because its transfer breaks off. /missing gets no route on
    // purpose.
    Serve({{"/ok", {200, "<ApplicationVersionInfo/>"}},
           {"/empty", {200, ""}},
           {"/error", {500, "<ApplicationVersionInfo/>"}},
           {"/redirect", {302, "<moved/>"}},
           {"/truncated", {200, "<ApplicationVersionInfo/>", Form::Truncated}},
           {"/silent", {200, "", Form::Silent}},
           {"/hang", {200, "", Form::Hang}}});
    // A received empty body and a failure both leave an empty string, so only the return value
    // tells them apart. The file address names a file that exists, which shows that the scheme is
    // refused rather than the file not found.
    const Case cases[] = {
        {Url("/ok"), true, "<ApplicationVersionInfo/>"},
        {Url("/empty"), true, ""},
        // Not followed: the redirect's own body.
        {Url("/redirect"), true, "<moved/>"},
        {Url("/missing"), false, ""},
        {Url("/error"), false, ""},
        {Url("/truncated"), false, ""},
        {Url("/silent"), false, ""},
        {Url("/hang"), false, ""},
        {"http://127.0.0.1:1/closed", false, ""},
        {"file://" + local.string(), false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        // Filled beforehand, so that a failed fetch which leaves its output untouched is noticed;
        // failure has to end with an empty string.
        std::string content = "left over";
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(GetOnlineContent(c.address.c_str(), content), c.received);
        EXPECT_EQ(content, c.content);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    }
    // Ten addresses, eight requests: the closed port and the file address never reach this server.
    // A retry would raise the count.
    const auto requests = Server().Requests();
    EXPECT_EQ(requests.size(), 8u);
    for (const auto& request : requests)
        EXPECT_EQ(request.userAgent, UserAgent) << request.path;
}

TEST_F(OnlineUpdateTest, OffersTheInstallerOfTheGreatestNewerReleaseForThisHost) {
    const std::string host = HostText();
    const std::string a = "https://get.corvane.example/a.dmg";
    const std::string b = "https://get.corvane.example/b.dmg";
    struct Case {
        std::string name;
        std::string file;
        Strings offers;
    };
    // With a host of 22, the list of lookalikes is 122,322, so a plain search for the digits would
    // wrongly match. A release without an installer is passed over: 1.19 has an empty address, so
    // 1.15 is offered. Of two equal versions the earlier in the file wins. The last file lacks its
    // closing root tag, and nothing is offered although its release is written out in full.
    const Case cases[] = {
        {"compared as numbers: 1.9 is older than 1.11", AppVersions(Release("1.9", host, a)), {}},
        {"1.100 is newer than 1.11", AppVersions(Release("1.100", host, a)), {a}},
        {"the same version", AppVersions(Release("1.11", host, a)), {}},
        {"the same version with a zero", AppVersions(Release("1.11.0", host, a)), {}},
        {"a version that is no number", AppVersions(Release("1.12b", host, a)), {}},
        {"a list of hosts", AppVersions(Release("1.12", "19,20,21,22,23,24", a)), {a}},
        {"another host", AppVersions(Release("1.12", host.substr(0, 1) + "." + host.substr(1), a)), {}},
        {"a number that holds the host's", AppVersions(Release("1.12", "1" + host + ",3" + host, a)), {}},
        {"equal versions: the first", AppVersions(Release("1.15", host, a) + Release("1.15", host, b)), {a}},
        {"the greatest", AppVersions(Release("1.15", host, a) + Release("1.18", host, b)), {b}},
        {"the greatest first", AppVersions(Release("1.18", host, b) + Release("1.15", host, a)), {b}},
        {"no installer", AppVersions(Release("1.19", host, "") + Release("1.15", host, a)), {a}},
        {"another root", "<Versions>" + Release("1.12", host, a) + "</Versions>", {}},
        {"not XML", "<ApplicationVersionInfo>" + Release("1.12", host, a), {}},
    };
    Routes routes;
    for (size_t i = 0; i < std::size(cases); ++i)
        routes["/" + std::to_string(i)] = {200, cases[i].file};
    Serve(routes);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        Strings offers = {"left over"};
        CheckApplicationUpdate(Url("/" + std::to_string(i)), offers);
        EXPECT_EQ(offers, cases[i].offers);
    }
    Strings offers = {"left over"};
    CheckApplicationUpdate(Url("/missing"), offers);
    EXPECT_TRUE(offers.empty());
}

TEST_F(OnlineUpdateTest, FindsTheCatalogueReleaseThatFitsTheLocalCatalogue) {
    // The server has to run before the table is built, because Url makes addresses on it and an
    // archive from elsewhere is not offered.
    LoopbackHttpServer& server = Serve({});
    const std::string whole = Url("/whole.zip");
    const std::string part = Url("/part.zip");
    const std::string older = Url("/older.zip");
    const std::string versioned12 = "<Root ver=\"1.2\"/>";
    struct Case {
        std::string name;
        std::optional<std::string> local;
        std::string releases;
        std::string archive;
    };
    // The lower version is the whole catalogue and the higher the partial one, so the address
    // returned shows which kind was looked for: a local 1.2 takes 1.6, while an unknown local
    // version takes 1.5 although 1.6 is greater.
    const std::string both = DbRelease("1.5", "true", whole) + DbRelease("1.6", "false", part);
    // The start tag case breaks off inside an element and has > signs in a comment and in a quoted
    // value: the version must be found without parsing the whole file or stopping at the first >.
    // Unlike the add-on's choice, the best release is picked first and its address looked at
    // afterwards, so 1.6 without one hides 1.4. A local 2024.1 is offered nothing from 2024.2,
    // although that is the greater version.
    const Case cases[] = {
        {"no local catalogue: a whole one", std::nullopt, both, whole},
        {"no version: a whole one", "<Root/>", both, whole},
        {"unreadable: a whole one", "<Root ver=", both, whole},
        {"a version that is no number: a whole one", "<Root ver=\"new\"/>", both, whole},
        {"another root: a whole one", "<Catalogue ver=\"1.2\"/>", both, whole},
        {"read from the root's start tag",
         "<?xml version=\"1.0\"?>\n<!-- c > d -->\n<Root a=\"x>y\" ver=\"1.2\"><Tr", both, part},
        {"a whole one must be newer than 1.0", std::nullopt, DbRelease("1.0", "true", whole), ""},
        {"versioned: a partial one", versioned12, both, part},
        {"partial is anything but true", versioned12, DbRelease("1.3", "TRUE", part), part},
        {"older than the local one", versioned12, DbRelease("1.1", "false", part), ""},
        {"compared as numbers", "<Root ver=\"1.9\"/>", DbRelease("1.10", "false", part), part},
        {"a greater major number", "<Root ver=\"2024.1\"/>", DbRelease("2024.2", "false", part), ""},
        {"the best has no address", versioned12,
         DbRelease("1.6", "false", "") + DbRelease("1.4", "false", older), ""},
        {"a version without a number is passed over", versioned12,
         DbRelease("x.9", "false", part) + DbRelease("1.4", "false", older), older},
        {"the greatest", versioned12,
         DbRelease("1.4", "false", older) + DbRelease("1.7", "false", part) +
             DbRelease("1.5", "false", whole),
         part},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        server.Route("/" + std::to_string(i), {200, DbVersions(cases[i].releases)});
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // Takes away the file of the case before, otherwise a case without a local catalogue would
        // read that one.
        fs::remove(DataFolder() / "Corvane_DB.xml");
        if (cases[i].local)
            std::ofstream(DataFolder() / "Corvane_DB.xml") << *cases[i].local;
        std::string archive = "left over";
        CheckDatabaseUpdate(Url("/" + std::to_string(i)), archive);
        EXPECT_EQ(archive, cases[i].archive);
    }
}

TEST_F(OnlineUpdateTest, ComparesVersionsNumberByNumber) {
    struct Case {
        std::string a;
        std::string b;
        std::optional<int> order;
    };
    // A missing part counts as 0, so 1.11 equals 1.11.0, and leading zeros do not matter: 011
    // equals 11. The twenty-digit parts are greater than 18446744073709551615, the most an
    // unsigned 64-bit number can hold, and still must be told apart. Empty parts, signs, letters
    // and blanks give no result, which is not the same as 0.
    const Case cases[] = {
        {"1.11", "1.9", 1},
        {"1.9", "1.11", -1},
        {"2024.10", "2024.9", 1},
        {"1.100", "1.11", 1},
        {"1.11", "1.11", 0},
        {"1.11", "1.11.0", 0},
        {"1.011", "1.11", 0},
        {"1.11.1", "1.11", 1},
        {"2", "1.99", 1},
        {"0.0.0", "0.0.1", -1},
        {"99999999999999999999.1", "99999999999999999998.9", 1},
        {"1.11", "", std::nullopt},
        {"1..2", "1.2", std::nullopt},
        {"1.2.", "1.2", std::nullopt},
        {"1.2", "1.2b", std::nullopt},
        {"-1", "1", std::nullopt},
        {" 1.2", "1.2", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " : " + c.b);
        const std::optional<int> order = Corvane::utils::CompareVersions(c.a, c.b);
        // Has to stop on a mismatch: the lines below dereference c.order, which is undefined when
        // it has no value.
        ASSERT_EQ(order.has_value(), c.order.has_value());
        if (order) {
            EXPECT_EQ(*order > 0, *c.order > 0);
            EXPECT_EQ(*order < 0, *c.order < 0);
        }
    }
}

TEST_F(OnlineUpdateTest, AVersionFileOverItsLimitIsNotRead) {
    SetEnvironment("CORVANE_UPDATE_MAX_VERSION_FILE", "2000");
    const std::string release = Release("1.12", HostText(), "https://get.corvane.example/a.dmg");
    const std::string fits = AppVersions(release);
    // The padding sits in an XML comment, so the large file is well formed and holds the same
    // offer; size is the one reason to refuse it. The 2000 x characters alone reach the limit and
    // the tags around them pass it.
    const std::string large = AppVersions(release + "<!--" + std::string(2000, 'x') + "-->");
    // An unsized answer does not announce its length, so the limit has to be kept while the body
    // arrives.
    Serve({{"/fits", {200, fits}},
           {"/announced", {200, large}},
           {"/unannounced", {200, large, Form::Unsized}},
           {"/fits-unannounced", {200, fits, Form::Unsized}}});
    struct Case {
        std::string path;
        bool read;
    };
    for (const Case& c : {Case{"/fits", true}, Case{"/announced", false}, Case{"/unannounced", false},
                          Case{"/fits-unannounced", true}}) {
        SCOPED_TRACE(c.path);
        std::string content = "left over";
        EXPECT_EQ(GetOnlineContent(Url(c.path).c_str(), content), c.read);
        EXPECT_EQ(content, c.read ? fits : "");
        Strings offers;
        CheckApplicationUpdate(Url(c.path), offers);
        EXPECT_EQ(offers.size(), c.read ? 1u : 0u);
    }
}

TEST_F(OnlineUpdateTest, EveryTransferEndsWithinItsLimits) {
    // A stall after 1 s of silence; a version file in 3 s, an archive in 2 s in all.
    SetEnvironment("CORVANE_UPDATE_DOWNLOAD_TIME", "2");
    const std::string body = AppVersions(std::string(400, ' '));
    Serve({{"/stall", {200, body, Form::Stall}},
           {"/drip", {200, body, Form::Drip, std::nullopt, std::chrono::milliseconds(100)}}});
    using Seconds = std::chrono::duration<double>;
    // The lower bound shows that the intended limit ended the transfer and not an earlier failure.
    // The drip is never silent for 1 s, so the stall limit does not catch it: fetched as text it
    // ends at about 3 s, saved to a file at about 2 s.
    struct Case {
        std::string path;
        bool file;
        double least;
        double most;
    };
    const Case cases[] = {
        {"/stall", false, 0.9, 1.8},
        {"/stall", true, 0.9, 1.8},
        {"/drip", false, 2.9, 3.8},
        {"/drip", true, 1.9, 2.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + (c.file ? " to a file" : ""));
        const auto start = std::chrono::steady_clock::now();
        std::string content;
        // ReadUpdateLimits has to run after the environment was set above, or the file cases would
        // not get the 2 s given there.
        if (c.file)
            EXPECT_FALSE(Corvane::utils::SaveOnlineFile(Url(c.path), "Corvane/DBupdate.zip",
                                                        Corvane::utils::ReadUpdateLimits()));
        else
            EXPECT_FALSE(GetOnlineContent(Url(c.path).c_str(), content));
        const double took = Seconds(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(took, c.least);
        EXPECT_LT(took, c.most);
    }
}

// A server that takes the connection and never answers costs a command one time limit (1 s
// here): once a request has timed out, the command asks that server nothing more.
TEST_F(OnlineUpdateTest, AServerThatTimesOutIsNotAskedAgainInTheSameCommand) {
    const std::string appPath = "/CorvaneUpdater/application/version.xml";
    const std::string dbPath = "/CorvaneUpdater/database/version.xml";
    using Seconds = std::chrono::duration<double>;
    struct Case {
        std::string name;
        LoopbackHttpServer::Response app;
        LoopbackHttpServer::Response db;
        Strings requested;
    };
    // In the first two cases the catalogue's file would answer at once, so its absence from the
    // requested paths is what shows that the server was given up.
    const Case cases[] = {
        {"the add-on's file never answered", {200, "", Form::Hang}, {200, DbVersions("")}, {appPath}},
        {"the add-on's file stalled",
         {200, AppVersions(std::string(400, ' ')), Form::Stall},
         {200, DbVersions("")},
         {appPath}},
        {"the catalogue's file never answered",
         {200, AppVersions("")},
         {200, "", Form::Hang},
         {appPath, dbPath}},
        // A refusal is no time-out: it costs nothing, and the next request is made.
        {"the add-on's file refused", {500, ""}, {200, "", Form::Hang}, {appPath, dbPath}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        Serve({{appPath, c.app}, {dbPath, c.db}});
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(InCommand(CheckOnlineUpdate));
        // Less than two limits of 1 s: a second request that also timed out would go past it.
        EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 1.8);
        EXPECT_EQ(Server().RequestedPaths(), c.requested);
        EXPECT_TRUE(Alerts().empty());
    }
}

TEST_F(OnlineUpdateTest, AsksAboutTheInstallerByItsFileType) {
    const std::string pkg = "https://get.corvane.example/Setup.pkg";
    const std::string zip = "https://get.corvane.example/Corvane.zip";
    struct Case {
        std::string name;
        Strings offers;
        Int32 answer;
        std::vector<ShownAlert> alerts;
        std::string chosen;
    };
    // The type is what follows the last dot, shown in capitals. One of nine letters, an empty one
    // or none at all drops the offer, and no question is asked. The answer 1 is scripted even
    // there, so a question that did appear would be accepted and show in the result.
    const Case cases[] = {
        {"taken", {pkg}, 1, {AppQuestion(DownloadButton("PKG"))}, pkg},
        {"declined", {pkg}, 3, {AppQuestion(DownloadButton("PKG"))}, ""},
        {"the second installer",
         {pkg, zip},
         2,
         {AppQuestion(DownloadButton("PKG"), DownloadButton("ZIP"))},
         zip},
        {"a nine-letter type", {"https://get.corvane.example/Corvane.installer"}, 1, {}, ""},
        {"no type", {"https://get.corvane.example/Corvane."}, 1, {}, ""},
        {"no dot in the path", {"https://get/download"}, 1, {}, ""},
        {"no offer", {}, 1, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        Host::ScriptAlertAnswer(c.answer);
        EXPECT_EQ(GetUserConfirmationForAppUpdate(c.offers), c.chosen);
        EXPECT_EQ(Alerts(), c.alerts);
        // Makes as many copies of the text as alerts are expected, so with none expected there
        // must be no call at all.
        EXPECT_EQ(CallsOf("DGAlert"), Strings(c.alerts.size(), "-3"));
    }
}

TEST_F(OnlineUpdateTest, AsksAboutTheCatalogue) {
    for (Int32 answer : {1, 2}) {
        SCOPED_TRACE(answer);
        Host::ResetProject();
        Host::ScriptAlertAnswer(answer);
        EXPECT_EQ(GetUserConfirmationForDbUpdate("https://get.corvane.example/db.zip"), answer == 1);
        EXPECT_EQ(Alerts(), std::vector<ShownAlert>{DbQuestion()});
        EXPECT_EQ(CallsOf("DGAlert"), Strings{"-3"});
    }
}

TEST_F(OnlineUpdateTest, AQuestionWhoseTextsCannotBeReadIsNotAsked) {
    const std::string installer = "https://get.corvane.example/Setup.pkg";
    struct Case {
        std::string name;
        short list;
        std::string strings; // the list's strings in the resource file
    };
    // List 17771 belongs to the question about the add-on and 17772 to the one about the
    // catalogue. One text is missing or empty in a case and the others are present, so that text
    // alone must stop the question.
    const Case cases[] = {
        {"the add-on's download button missing", 17771,
         "<string index=\"1\">t</string><string index=\"2\">l</string><string index=\"3\">s</string>"
         "<string index=\"5\">Not now</string>"},
        {"the add-on's title empty", 17771,
         "<string index=\"1\"></string><string index=\"2\">l</string><string index=\"3\">s</string>"
         "<string index=\"4\">Download (%s)</string><string index=\"5\">Not now</string>"},
        {"the catalogue's update button missing", 17772,
         "<string index=\"1\">t</string><string index=\"2\">l</string><string index=\"3\">s</string>"
         "<string index=\"5\">Not now</string>"},
        {"the catalogue's second button empty", 17772,
         "<string index=\"1\">t</string><string index=\"2\">l</string><string index=\"3\">s</string>"
         "<string index=\"4\">Update</string><string index=\"5\"></string>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        const fs::path resources =
            WriteFile("resources.xml", "<resources><strings id=\"" + std::to_string(c.list) + "\">" +
                                           c.strings + "</strings></resources>");
        Host::SetSetting("resource-file", resources.string());
        // Would accept the question if it were asked, so an empty address or false cannot come
        // from a refusal by the user.
        Host::ScriptAlertAnswer(1);
        if (c.list == 17771)
            EXPECT_EQ(GetUserConfirmationForAppUpdate({installer}), "");
        else
            EXPECT_FALSE(GetUserConfirmationForDbUpdate("https://get.corvane.example/db.zip"));
        EXPECT_TRUE(Host::Alerts().empty());
    }
}

TEST_F(OnlineUpdateTest, WithoutANewerReleaseNothingIsShown) {
    // 1.9 is below the local 1.11, and a whole catalogue must be newer than 1.0. Both files are
    // readable, so the silence comes from the versions and not from a failed fetch.
    Serve({{AppPath, {200, AppVersions(Release("1.9", HostText(), "https://get.corvane.example/a.dmg"))}},
           {DbPath, {200, DbVersions(DbRelease("1.0", "true", "https://get.corvane.example/db.zip"))}}});
    EXPECT_FALSE(InCommand(CheckOnlineUpdate));
    EXPECT_EQ(Server().RequestedPaths(), (Strings{AppPath, DbPath}));
    EXPECT_TRUE(Host::Alerts().empty());
    EXPECT_TRUE(Host::SessionReport().empty());
}

TEST_F(OnlineUpdateTest, AServerThatCannotBeReachedMeansNoUpdate) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(InCommand(CheckOnlineUpdate));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_TRUE(Host::Alerts().empty());
    EXPECT_TRUE(Host::SessionReport().empty());
}

TEST_F(OnlineUpdateTest, ANewerAddOnIsOfferedBeforeAnyCatalogue) {
    const std::string installer = "https://get.corvane.example/Corvane 1.12.dmg";
    for (Int32 answer : {1, 3}) {
        SCOPED_TRACE(answer);
        Host::ResetProject();
        // The second round expects no opened address, while the first has opened one, so the
        // record is cleared in between.
        ForgetOpened();
        Serve({{AppPath, {200, AppVersions(Release("1.12", HostText(), installer))}},
               {DbPath, {200, DbVersions(DbRelease("1.5", "true", "https://get.corvane.example/db.zip"))}}});
        Host::ScriptAlertAnswer(answer);
        const bool taken = answer == 1;
        EXPECT_EQ(InCommand(CheckOnlineUpdate), taken);
        // Declined, the catalogue is not asked for either.
        EXPECT_EQ(Server().RequestedPaths(), Strings{AppPath});
        EXPECT_EQ(Opened(), taken ? Strings{installer} : Strings{});
        std::vector<ShownAlert> alerts = {AppQuestion(DownloadButton("DMG"))};
        if (taken)
            alerts.push_back(ReportAlert(Resource(Corvane::AppUpdateText::DownloadStarted)));
        EXPECT_EQ(Alerts(), alerts);
    }
}

// Mended: an installer address the browser was never given was told as a started download, and
// the command ended.
TEST_F(OnlineUpdateTest, AnInstallerTheBrowserIsNotGivenIsReportedAndTheCommandGoesOn) {
    struct Case {
        const char* name;
        std::string installer;
        bool openerMissing;
    };
    // The ftp address has a usable file type, so the question is asked and the refusal comes after
    // the answer. The case without a browser stands last, because nothing in the loop sets its
    // environment back.
    const Case cases[] = {
        {"refused address", "ftp://get.corvane.example/Corvane.dmg", false},
        {"no browser", "https://get.corvane.example/Corvane.dmg", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        if (c.openerMissing) {
            SetEnvironment("CORVANE_OPEN_LOG", "");
            SetEnvironment("CORVANE_OPENER", (TempDir() / "no-such-browser").string());
        }
        Serve({{AppPath, {200, AppVersions(Release("1.12", HostText(), c.installer))}}});
        Host::ScriptAlertAnswer(1);
        // False although the user accepted: no download was started, so the command has to go on.
        EXPECT_FALSE(InCommand(CheckOnlineUpdate));
        EXPECT_EQ(Opened(), Strings{});
        EXPECT_EQ(Alerts(),
                  (std::vector<ShownAlert>{AppQuestion(DownloadButton("DMG")),
                                           ReportAlert(Corvane::utils::Message(
                                               Corvane::MessageId::DownloadNotStarted, c.installer))}));
    }
}

TEST_F(OnlineUpdateTest, ACommandEndsWhenAnUpdateWasStarted) {
    fs::create_directories(Library());
    for (Int32 answer : {1, 3}) {
        SCOPED_TRACE(answer);
        Host::ResetProject();
        Serve({{AppPath,
                {200, AppVersions(Release("1.12", HostText(), "https://get.corvane.example/a.dmg"))}}});
        Host::ScriptAlertAnswer(answer);
        API_MenuParams params{};
        params.menuItemRef.menuResID = 32503;
        params.menuItemRef.itemIndex = 1;
        // The handler returns NoError in both rounds, so the library list is what tells an ended
        // command from one that went on.
        EXPECT_EQ(InCommand([&] { return MenuCommandHandler(&params); }), NoError);
        // Only a command that goes on adds the object library.
        EXPECT_EQ(Host::LibraryList(), answer == 1 ? Strings{} : Strings{Library()});
    }
}

} // namespace
