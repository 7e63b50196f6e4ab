#include "OnlineUpdate.hpp"

#include "Main.hpp"
#include "UpdateTest.hpp"

#include "LibraryList.hpp"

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
    static std::string Release(const std::string& version, const std::string& ac, const std::string& url) {
        return "<Release version=\"" + version + "\" ac=\"" + ac + "\" dmg_url=\"" + url + "\"/>";
    }
    static std::string DbRelease(const std::string& version, const std::string& full, const std::string& url) {
        return "<Release version=\"" + version + "\" full=\"" + full + "\" url=\"" + url + "\"/>";
    }
    ShownAlert AppQuestion(const std::string& first, const std::string& second = "") const {
        return {"DGAlert",
                {Resource(17771, 1), Resource(17771, 2), Resource(17771, 3)},
                {first, second, Resource(17771, 5)}};
    }
    static std::string DownloadButton(const std::string& type) {
        std::string text = Resource(17771, 4);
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
    Serve({{"/ok", {200, "<ApplicationVersionInfo/>"}},
           {"/empty", {200, ""}},
           {"/error", {500, "<ApplicationVersionInfo/>"}},
           {"/redirect", {302, "<moved/>"}},
           {"/truncated", {200, "<ApplicationVersionInfo/>", Form::Truncated}},
           {"/silent", {200, "", Form::Silent}},
           {"/hang", {200, "", Form::Hang}}});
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
        std::string content = "left over";
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(GetOnlineContent(c.address.c_str(), content), c.received);
        EXPECT_EQ(content, c.content);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    }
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
    const Case cases[] = {
        {"compared as text: 1.9 is newer than 1.11", AppVersions(Release("1.9", host, a)), {a}},
        {"1.100 is older than 1.11", AppVersions(Release("1.100", host, a)), {}},
        {"the same version", AppVersions(Release("1.11", host, a)), {}},
        {"a list of hosts", AppVersions(Release("1.9", "19,20,21,22,23,24", a)), {a}},
        {"another host", AppVersions(Release("1.9", host.substr(0, 1) + "." + host.substr(1), a)), {}},
        {"equal versions: the first", AppVersions(Release("1.5", host, a) + Release("1.5", host, b)), {a}},
        {"the greatest", AppVersions(Release("1.5", host, a) + Release("1.8", host, b)), {b}},
        {"the greatest first", AppVersions(Release("1.8", host, b) + Release("1.5", host, a)), {b}},
        {"no installer", AppVersions(Release("1.9", host, "") + Release("1.5", host, a)), {a}},
        {"another root", "<Versions>" + Release("1.9", host, a) + "</Versions>", {}},
        {"not XML", "<ApplicationVersionInfo>" + Release("1.9", host, a), {}},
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
    const std::string whole = "https://get.corvane.example/whole.zip";
    const std::string part = "https://get.corvane.example/part.zip";
    const std::string older = "https://get.corvane.example/older.zip";
    const std::string versioned12 = "<Root ver=\"1.2\"/>";
    struct Case {
        std::string name;
        std::optional<std::string> local;
        std::string releases;
        std::string archive;
    };
    const std::string both = DbRelease("1.5", "true", whole) + DbRelease("1.6", "false", part);
    const Case cases[] = {
        {"no local catalogue: a whole one", std::nullopt, both, whole},
        {"no version: a whole one", "<Root/>", both, whole},
        {"unreadable: a whole one", "<Root ver=", both, whole},
        {"a whole one must be newer than 1.0", std::nullopt, DbRelease("1.0", "true", whole), ""},
        {"versioned: a partial one", versioned12, both, part},
        {"partial is anything but true", versioned12, DbRelease("1.3", "TRUE", part), part},
        {"older than the local one", versioned12, DbRelease("1.1", "false", part), ""},
        {"a greater major number", "<Root ver=\"2024.1\"/>", DbRelease("2024.2", "false", part), ""},
        {"the best has no address", versioned12,
         DbRelease("1.6", "false", "") + DbRelease("1.4", "false", older), ""},
        {"a version without a number is passed over", versioned12,
         DbRelease("x.9", "false", part) + DbRelease("1.4", "false", older), older},
        {"the greatest", versioned12,
         DbRelease("1.4", "false", older) + DbRelease("1.7", "false", part) + DbRelease("1.5", "false", whole),
         part},
    };
    Routes routes;
    for (size_t i = 0; i < std::size(cases); ++i)
        routes["/" + std::to_string(i)] = {200, DbVersions(cases[i].releases)};
    Serve(routes);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        fs::remove(DataFolder() / "Corvane_DB.xml");
        if (cases[i].local)
            std::ofstream(DataFolder() / "Corvane_DB.xml") << *cases[i].local;
        std::string archive = "left over";
        CheckDatabaseUpdate(Url("/" + std::to_string(i)), archive);
        EXPECT_EQ(archive, cases[i].archive);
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
    const Case cases[] = {
        {"taken", {pkg}, 1, {AppQuestion(DownloadButton("PKG"))}, pkg},
        {"declined", {pkg}, 3, {AppQuestion(DownloadButton("PKG"))}, ""},
        {"the second installer", {pkg, zip}, 2, {AppQuestion(DownloadButton("PKG"), DownloadButton("ZIP"))}, zip},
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

TEST_F(OnlineUpdateTest, WithoutANewerReleaseNothingIsShown) {
    Serve({{AppPath, {200, AppVersions(Release("1.10", HostText(), "https://get.corvane.example/a.dmg"))}},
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
            alerts.push_back(ReportAlert(Resource(17771, 6)));
        EXPECT_EQ(Alerts(), alerts);
    }
}

TEST_F(OnlineUpdateTest, ACommandEndsWhenAnUpdateWasStarted) {
    fs::create_directories(Library());
    for (Int32 answer : {1, 3}) {
        SCOPED_TRACE(answer);
        Host::ResetProject();
        Serve({{AppPath, {200, AppVersions(Release("1.12", HostText(), "https://get.corvane.example/a.dmg"))}}});
        Host::ScriptAlertAnswer(answer);
        API_MenuParams params{};
        params.menuItemRef.menuResID = 32503;
        params.menuItemRef.itemIndex = 1;
        EXPECT_EQ(InCommand([&] { return MenuCommandHandler(&params); }), NoError);
        // Only a command that goes on adds the object library.
        EXPECT_EQ(Host::LibraryList(), answer == 1 ? Strings{} : Strings{Library()});
    }
}

} // namespace
