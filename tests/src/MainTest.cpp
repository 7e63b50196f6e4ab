// The real bundle of this host version, loaded with dlopen and driven as the host drives it.
#include "tests/src/DataFolderTest.hpp"

#include "src/StringLists.hpp"

#include "APIErrors.h"
#include "host/src/AddOnLoader.hpp"
#include "host/src/AddOnState.hpp"
#include "host/src/LibraryList.hpp"
#include "host/src/Report.hpp"
#include "host/src/Resources.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/DialogScript.hpp"
#include "host/testing/SelectionBuilders.hpp"
#include "tests/support/Fifo.hpp"
#include "tests/support/FileContent.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The general alert for a command that ended in an exception; the text of the exception follows it
// as a report entry of its own.
const std::string FailureAlert =
    "Hmmm... something went awfully wrong. Check 'File->Info->Session Report' for further details!";
const std::string LibraryFailure = "Failed to load Corvane Library!";

// The add-on's message from its resource file, "%s" filled in.
std::string MessageText(Corvane::MessageId id, const std::string& value) {
    // The resource string is dereferenced unchecked, so `id` must exist in the loaded resources.
    // The first "%s" alone is filled in, and a text without one comes back unchanged.
    std::string text = zelkon::S(*Host::ResourceString(Corvane::ListOf(id), Corvane::IndexOf(id)));
    const size_t placeholder = text.find("%s");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 2, value);
    return text;
}

struct MenuEntry {
    GSResID menu;
    GSResID prompt;
};
// In the order in which the add-on registers them. The tests compare by index, and the
// registration test expects the entries before a refused one to have been tried first.
const MenuEntry AddOnMenus[] = {{32502, 32522}, {32503, 32523}, {32504, 32524}};

// The name and description the add-on gave, in this host version's form of the record.
std::pair<std::string, std::string> AddOnInfo(const API_EnvirParams& envir) {
#if HOST_VERSION <= 20
    return {envir.addOnInfo.name, envir.addOnInfo.description};
#else
    return {envir.addOnInfo.name.ToCStr().Get(), envir.addOnInfo.description.ToCStr().Get()};
#endif
}

// Gives each test a data folder and a freshly loaded bundle. A test normally calls Start, prepares
// files, settings or faults, calls Run with a menu number, and then looks at what was opened,
// reported and alerted. In Lines the bool tells whether the entry was also shown as an alert.
class BundleTest : public DataFolderTest {
protected:
    using Lines = std::vector<std::pair<std::string, bool>>;

    void SetUp() override {
        DataFolderTest::SetUp();
        std::string error;
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // loaded bundle.
        ASSERT_TRUE(addOn_.Load(CORVANE_BUNDLE_PATH, &error)) << error;
    }

    // CheckEnvironment, RegisterInterface and Initialize, in the host's order.
    void Start() {
        API_EnvirParams envir = Host::MakeEnvirParams();
        ASSERT_EQ(addOn_.CheckEnvironment(&envir), APIAddon_Normal);
        ASSERT_EQ(addOn_.RegisterInterface(), NoError);
        ASSERT_EQ(addOn_.Initialize(), NoError);
    }

    // Runs the handler of a registered menu for menu number `number`, the way the host runs a
    // command, over standard streams that print into buffers of the test. Afterwards both
    // streams must print into those buffers again, in a good state, and nothing the command
    // printed may have reached them.
    GSErrCode Run(GSResID number, GSResID registered = 0) {
        // `registered` picks the handler and `number` is what the handler is told. Run(12345,
        // 32502) thus sends an unknown number through the handler of 32502, while with
        // `registered` left at 0 the two are the same.
        const Host::MenuRegistration* menu = Host::FindMenu(registered != 0 ? registered : number);
        if (menu == nullptr || menu->handler == nullptr) {
            ADD_FAILURE() << "menu " << number << " has no handler";
            return APIERR_BADID;
        }
        std::stringstream out;
        std::stringstream err;
        std::streambuf* realOut = std::cout.rdbuf(out.rdbuf());
        std::streambuf* realErr = std::cerr.rdbuf(err.rdbuf());
        API_MenuParams params{};
        params.menuItemRef.menuResID = number;
        params.menuItemRef.itemIndex = 1;
        GSErrCode result;
        {
            // The scope ends with the handler call, before the streams are looked at, so whatever
            // its end does to them is checked too.
            Host::CommandScope scope(false);
            result = menu->handler(&params);
        }
        // The state is taken before the test prints anything itself. The real buffers go back
        // before the first EXPECT, so failure messages reach the real output and neither stream is
        // left pointing at a local buffer that is about to be destroyed.
        const bool good = std::cout.good() && std::cerr.good();
        std::cout << "after";
        std::cerr << "after";
        std::cout.rdbuf(realOut);
        std::cerr.rdbuf(realErr);
        EXPECT_TRUE(good);
        EXPECT_EQ(out.str(), "after");
        EXPECT_EQ(err.str(), "after");
        return result;
    }

    // The session report without its empty entries, with the alert flags.
    static Lines Report() {
        Lines lines;
        for (const auto& entry : Host::SessionReport())
            if (!entry.text.empty())
                lines.emplace_back(zelkon::S(entry.text), entry.alert);
        return lines;
    }
    // All texts of all alerts in one flat list, so an alert with one text compares equal to a list
    // of one.
    static std::vector<std::string> AlertTexts() {
        std::vector<std::string> texts;
        for (const auto& alert : Host::Alerts())
            for (const auto& text : alert.texts)
                texts.push_back(zelkon::S(text));
        return texts;
    }

    // `texts` goes into the root element as it stands: the caller brings the TGTexts section and
    // writes XML escapes such as &amp; itself. An earlier catalogue is overwritten.
    void WriteCatalogue(const std::string& texts) const {
        std::ofstream(DataFolder() / "Corvane_DB.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root version=\"3\">\n"
            << texts << "</Root>\n";
    }

    Host::AddOnLoader addOn_;
};

TEST_F(BundleTest, GivesItsNameAndDescription) {
    API_EnvirParams envir = Host::MakeEnvirParams();
    ASSERT_EQ(addOn_.CheckEnvironment(&envir), APIAddon_Normal);
    const std::u16string* format = Host::ResourceString(Corvane::ListOf(Corvane::AddOnText::Description),
                                                        Corvane::IndexOf(Corvane::AddOnText::Description));
    ASSERT_NE(format, nullptr);
    std::string description = zelkon::S(*format);
    // If the description had no "%s", find would give npos and replace would throw, which fails
    // the test as well.
    description.replace(description.find("%s"), 2, "1.11");
    EXPECT_EQ(AddOnInfo(envir),
              std::make_pair(zelkon::S(*Host::ResourceString(Corvane::ListOf(Corvane::AddOnText::Name),
                                                             Corvane::IndexOf(Corvane::AddOnText::Name))),
                             description));
}

// Of the three application numbers one is the host's. For the others the add-on must ask not to be
// registered and must leave its name empty.
TEST_F(BundleTest, RegistersOnlyInTheHostApplication) {
    for (Int32 server : {0, 1, 2}) {
        SCOPED_TRACE(server);
        API_EnvirParams envir = Host::MakeEnvirParams();
        envir.serverInfo.serverApplication = server;
        const bool host = server == APIAppl_ArchiCADID;
        EXPECT_EQ(addOn_.CheckEnvironment(&envir), host ? APIAddon_Normal : APIAddon_DontRegister);
        EXPECT_EQ(AddOnInfo(envir).first.empty(), !host);
    }
}

TEST_F(BundleTest, RegistersAndInstallsItsThreeMenus) {
    Start();
    ASSERT_EQ(Host::Menus().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Host::MenuRegistration& menu = Host::Menus()[i];
        EXPECT_EQ(menu.menuResID, AddOnMenus[i].menu);
        EXPECT_EQ(menu.promptResID, AddOnMenus[i].prompt);
        EXPECT_EQ(menu.menuPosCode, MenuCode_UserDef);
        EXPECT_EQ(menu.menuFlags, 0u);
        EXPECT_NE(menu.handler, nullptr);
    }
}

// Refuses each menu in turn, first at registration and then at the installing of its handler. With
// `refused` at 1 the calls tried are 32502 and 32503, the refused one included, and one menu has
// succeeded. The host's error code must come back unchanged.
TEST_F(BundleTest, RegistrationStopsAtTheFirstRefusedMenu) {
    for (size_t refused = 0; refused < 3; ++refused) {
        const std::string menu = std::to_string(AddOnMenus[refused].menu);
        SCOPED_TRACE(menu);
        std::vector<std::string> tried;
        for (size_t i = 0; i <= refused; ++i)
            tried.push_back(std::to_string(AddOnMenus[i].menu));

        Host::ResetProject();
        Host::InjectFault("ACAPI_Register_Menu", menu, APIERR_BADID);
        EXPECT_EQ(addOn_.RegisterInterface(), APIERR_BADID);
        EXPECT_EQ(CallsOf("ACAPI_Register_Menu"), tried);
        EXPECT_EQ(Host::Menus().size(), refused);

        // The second half needs a clean host: all three menus must register this time, and the
        // fault hits the handler of one of them. The menus before it keep their handlers, and it
        // and the later ones have none.
        Host::ResetProject();
        ASSERT_EQ(addOn_.RegisterInterface(), NoError);
        Host::InjectFault("ACAPI_Install_MenuHandler", menu, APIERR_GENERAL);
        EXPECT_EQ(addOn_.Initialize(), APIERR_GENERAL);
        EXPECT_EQ(CallsOf("ACAPI_Install_MenuHandler"), tried);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(Host::Menus()[i].handler != nullptr, i < refused) << i;
    }
}

TEST_F(BundleTest, EveryCommandAddsTheLibraryFirst) {
    Start();
    fs::create_directories(Library());
    // 32502 reads the data files and the selection (nothing selected) and shows the product
    // manager, which the user closes; 12345 is a number the add-on does not know.
    const fs::path samples = HostTesting::SourceDir() / "samples" / "appdata" / "Corvane";
    for (const char* file : {"attributes.xml", "Corvane_DB.xml", "addon_data.xml"})
        fs::copy_file(samples / file, DataFolder() / file);
    fs::copy(samples / "Pictures", DataFolder() / "Pictures");
    // Pairs of the number sent and the menu whose handler gets it, 0 meaning the same menu. The
    // last pair sends the unknown number through the handler of 32502; it must return NoError and
    // still add the library.
    const std::pair<GSResID, GSResID> commands[] = {{32502, 0}, {32503, 0}, {32504, 0}, {12345, 32502}};
    for (const auto& [number, registered] : commands) {
        SCOPED_TRACE(number);
        // Emptied before each command, so that each one has to add the library itself and cannot
        // pass on the work of the one before.
        Host::LibraryList().clear();
        // The closing of the dialog has to be scripted before Run, because the handler returns
        // after the dialog has ended.
        if (number == 32502) {
            HostTesting::Script close;
            close.In(32501).CloseBox();
            HostTesting::Play(close);
        }
        EXPECT_EQ(Run(number, registered), NoError);
        EXPECT_EQ(Host::LibraryList(), std::vector<std::string>{Library()});
    }
    // The sample catalogue's video link; the data folder holds no manual.
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://www.youtube.com/@corvane-building-materials"});
    EXPECT_EQ(Report(),
              (Lines{{MessageText(Corvane::MessageId::ManualMissing, DataFolder().string()), true}}));
}

// The match on the ending is case-sensitive, so "Manual.PDF" does not count as a manual. Among
// several the first by name is opened, whatever the order in which they were written: c, a, b
// gives a.pdf.
TEST_F(BundleTest, TheManualCommandOpensTheFirstPdf) {
    Start();
    fs::create_directories(Library());
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::vector<std::string> opened;
    };
    // Mended: without a manual the command did nothing and said nothing.
    const Case cases[] = {
        {"no manual", {"Corvane_DB.xml", "Manual.PDF"}, {}},
        {"one manual", {"Corvane_DB.xml", "Manual.pdf"}, {"Manual.pdf"}},
        {"several manuals", {"c.pdf", "a.pdf", "b.pdf"}, {"a.pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host::SessionReport().clear();
        // Clears the files of the case before. The library folder is no regular file and stays;
        // without it each report would also hold the library failure.
        for (const auto& entry : fs::directory_iterator(DataFolder()))
            if (entry.is_regular_file())
                fs::remove(entry.path());
        for (const auto& file : c.files)
            std::ofstream(DataFolder() / file) << "content";
        ForgetOpened();
        EXPECT_EQ(Run(32503), NoError);
        std::vector<std::string> expected;
        // The add-on opens the resolved path, so the expected one is resolved too. canonical needs
        // the file to exist, which it does, as it was written above.
        for (const auto& file : c.opened)
            expected.push_back(fs::canonical(DataFolder() / file).string());
        EXPECT_EQ(Opened(), expected);
        const Lines expectedReport =
            c.opened.empty()
                ? Lines{{MessageText(Corvane::MessageId::ManualMissing, DataFolder().string()), true}}
                : Lines{};
        EXPECT_EQ(Report(), expectedReport);
    }
}

// The first record with the id text_url_youtube decides. If its nameHun is empty or absent nothing
// is opened, even when a later record with the same id has an address.
TEST_F(BundleTest, TheVideoCommandOpensTheAddressOfTheFirstVideoRecord) {
    Start();
    fs::create_directories(Library());
    struct Case {
        const char* name;
        std::string texts;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"no text records", "<TGTexts/>", {}},
        {"no section", "<Products/>", {}},
        {"no video record",
         "<TGTexts><TTGText id=\"text_company\" nameHun=\"https://company.example\"/></TGTexts>",
         {}},
        {"records without an id are skipped",
         "<TGTexts><TTGText nameHun=\"https://skipped.example\"/>"
         "<TTGText id=\"text_url_youtube\" nameHun=\"https://video.example/watch?v=1&amp;t=2\"/></TGTexts>",
         {"https://video.example/watch?v=1&t=2"}},
        {"an empty address ends the search",
         "<TGTexts><TTGText id=\"text_url_youtube\" nameHun=\"\"/>"
         "<TTGText id=\"text_url_youtube\" nameHun=\"https://late.example\"/></TGTexts>",
         {}},
        {"no address ends the search",
         "<TGTexts><TTGText id=\"text_url_youtube\" nameEng=\"https://english.example\"/>"
         "<TTGText id=\"text_url_youtube\" nameHun=\"https://late.example\"/></TGTexts>",
         {}},
        {"the id need not be the first attribute",
         "<TGTexts><TTGText nameHun=\"https://video.example\" id=\"text_url_youtube\"/></TGTexts>",
         {"https://video.example"}},
        {"several video records with addresses",
         "<TGTexts><TTGText id=\"text_url_youtube\" nameHun=\"https://first.example\"/>"
         "<TTGText id=\"text_url_youtube\" nameHun=\"https://second.example\"/></TGTexts>",
         {"https://first.example"}},
        {"only web addresses are opened",
         "<TGTexts><TTGText id=\"text_url_youtube\" nameHun=\"file:///etc/passwd\"/></TGTexts>",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCatalogue(c.texts);
        // The whole content is compared, so even a rewrite that changed nothing but the formatting
        // would be noticed.
        const std::string before = TestSupport::FileContent(DataFolder() / "Corvane_DB.xml");
        ForgetOpened();
        EXPECT_EQ(Run(32504), NoError);
        EXPECT_EQ(Opened(), c.opened);
        // The catalogue is only read.
        EXPECT_EQ(TestSupport::FileContent(DataFolder() / "Corvane_DB.xml"), before);
    }
    // Checked once after all the cases: neither a catalogue without a video nor a refused address
    // puts up an alert.
    EXPECT_TRUE(Host::Alerts().empty());
}

// Mended: without a catalogue the command did nothing and said nothing.
TEST_F(BundleTest, TheVideoCommandWithoutACatalogueSaysSoAndCreatesNothing) {
    Start();
    fs::create_directories(Library());
    EXPECT_EQ(Run(32504), NoError);
    EXPECT_TRUE(Opened().empty());
    // Looking for the address must not leave a new, empty catalogue behind, which the next run
    // would take for a real one.
    EXPECT_FALSE(fs::exists(DataFolder() / "Corvane_DB.xml"));
    EXPECT_EQ(
        Report(),
        (Lines{{MessageText(Corvane::MessageId::CatalogueMissing, (DataFolder() / "Corvane_DB.xml").string()),
                true}}));
}

// The refused address is named in the session report for whoever looks there, but the user gets no
// alert. The command itself still ends with NoError.
TEST_F(BundleTest, ARefusedAddressIsReportedInTheSessionReport) {
    Start();
    fs::create_directories(Library());
    WriteCatalogue("<TGTexts><TTGText id=\"text_url_youtube\" nameHun=\"javascript:alert(1)\"/></TGTexts>");
    EXPECT_EQ(Run(32504), NoError);
    EXPECT_TRUE(Opened().empty());
    const Lines report = Report();
    // Fatal, because the lines below read report[0].
    ASSERT_EQ(report.size(), 1u);
    EXPECT_NE(report[0].first.find("javascript:alert(1)"), std::string::npos) << report[0].first;
    EXPECT_FALSE(report[0].second);
}

// Mended: a library the host would not take ended every command, and a library list the host
// would not give was passed over in silence. Browsing and writing composites do not need it.
TEST_F(BundleTest, ALibraryThatCannotBeLoadedIsReportedAndTheCommandsStillRun) {
    Start();
    std::ofstream(DataFolder() / "Manual.pdf") << "%PDF-1.4\n";
    WriteCatalogue("<TGTexts><TTGText id=\"text_url_youtube\" nameHun=\"https://video.example\"/></TGTexts>");
    struct Case {
        const char* name;
        bool folder;
        const char* fault;
        GSErrCode code;
    };
    // The case without the folder has to come first: the later ones create it and nothing removes
    // it again. Its NoError is a filler, since without a fault no code is injected.
    const Case cases[] = {
        {"no library folder", false, nullptr, NoError},
        {"the list is not given", true, "GLIB", APIERR_GENERAL},
        {"the list is not taken", true, "SLIB", APIERR_NOTSUPPORTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.folder)
            fs::create_directories(Library());
        for (GSResID menu : {32503, 32504}) {
            SCOPED_TRACE(menu);
            Host::SessionReport().clear();
            Host::Alerts().clear();
            ForgetOpened();
            // Set anew for each menu, so that both commands meet the failure.
            if (c.fault != nullptr)
                Host::InjectFault("ACAPI_Environment", c.fault, c.code);
            EXPECT_EQ(Run(menu), NoError);
            EXPECT_EQ(Report(), (Lines{{LibraryFailure, true}}));
            EXPECT_EQ(AlertTexts(), std::vector<std::string>{LibraryFailure});
            // The command went on after the alert: 32503 opened the manual, 32504 the video
            // address.
            EXPECT_EQ(Opened().size(), 1u);
            EXPECT_TRUE(Host::LibraryList().empty());
        }
    }
}

// The exception does not reach the host: the handler returns NoError and leaves two report
// entries. The first is the general alert; the second holds the captured text and is not an alert,
// so the user sees no parser message.
TEST_F(BundleTest, AnExceptionInACommandIsReportedAndTheCommandEndsWithZero) {
    Start();
    fs::create_directories(Library());
    const std::string catalogue = (DataFolder() / "Corvane_DB.xml").string();
    struct Case {
        const char* name;
        GSResID menu;
        bool sharedFolder;
        std::string failure; // the start of the captured text
    };
    const Case cases[] = {
        {"a damaged catalogue", 32504, true, "LOAD FAILED! \nXml parse error in " + catalogue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host::SessionReport().clear();
        Host::Alerts().clear();
        // Neither element is closed, so the parser must fail on this text.
        std::ofstream(catalogue, std::ios::binary) << "<Root><TGTexts>";
        // The setting names the parent of the data folder, since the add-on's own folder lies one
        // level below the shared one. An empty string stands for a missing shared folder.
        Host::SetSetting("appdata", c.sharedFolder ? DataFolder().parent_path().string() : "");
        EXPECT_EQ(Run(c.menu), NoError);
        const Lines report = Report();
        ASSERT_EQ(report.size(), 2u);
        EXPECT_EQ(report[0], std::make_pair(FailureAlert, true));
        // Just the start is compared; what the parser adds after the file name is left open.
        EXPECT_EQ(report[1].first.substr(0, c.failure.size()), c.failure);
        EXPECT_EQ(report[1].first.back(), '\n');
        EXPECT_FALSE(report[1].second);
        EXPECT_EQ(AlertTexts(), std::vector<std::string>{FailureAlert});
    }
    EXPECT_TRUE(Opened().empty());
}

// Mended: without the shared application-data folder the user read only "Error in GS call!".
TEST_F(BundleTest, WithoutTheSharedFolderEveryCommandSaysSo) {
    Start();
    Host::SetSetting("appdata", "");
    for (GSResID menu : {32502, 32503, 32504}) {
        SCOPED_TRACE(menu);
        Host::SessionReport().clear();
        EXPECT_EQ(Run(menu), NoError);
        const Lines report = Report();
        ASSERT_EQ(report.size(), 1u);
        // rfind with position 0 can match at the very start alone, so this is a starts-with test,
        // here on the first 30 characters of the message. The error text is looked for separately
        // below.
        EXPECT_EQ(
            report[0].first.rfind(MessageText(Corvane::MessageId::DataFolderMissing, "").substr(0, 30), 0),
            0u)
            << report[0].first;
        EXPECT_NE(report[0].first.find(zelkon::ac::interop::HostErrorText(IO_ERR_NOTFOUND)),
                  std::string::npos)
            << report[0].first;
        EXPECT_TRUE(report[0].second);
    }
    EXPECT_TRUE(Opened().empty());
}

// Runs on the sample folder itself, with nothing copied. The setting is changed before Start, so
// the add-on never sees the test's own folder. As manual, video address and library are all there,
// the report must stay empty.
TEST_F(BundleTest, TheSampleDataFolderOpensItsManualAndVideo) {
    const fs::path samples = HostTesting::SourceDir() / "samples" / "appdata";
    Host::SetSetting("appdata", samples.string());
    Start();
    EXPECT_EQ(Run(32503), NoError);
    EXPECT_EQ(Run(32504), NoError);
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{fs::canonical(samples / "Corvane" / "Corvane_Manual.pdf").string(),
                                        "https://www.youtube.com/@corvane-building-materials"}));
    EXPECT_EQ(Host::LibraryList(),
              std::vector<std::string>{(samples / "Corvane" / "CorvaneLibrary").string()});
    EXPECT_TRUE(Report().empty());
}

// Two selected walls with different composites leave no single structure to work on, so the
// command ends before a dialog opens; none is scripted here. The two composites share one material
// and differ in thickness, but they are separate attributes.
TEST_F(BundleTest, TheProductManagerEndsWhenTheSelectionMixesCompositeStructures) {
    Start();
    fs::create_directories(Library());
    for (const char* file : {"attributes.xml", "Corvane_DB.xml", "addon_data.xml"})
        fs::copy_file(HostTesting::SourceDir() / "samples" / "appdata" / "Corvane" / file,
                      DataFolder() / file);
    const API_AttributeIndex material = HostTesting::AddBuildingMaterial(u"Board");
    const API_AttributeIndex first = HostTesting::AddComposite(u"First", APICWall_ForWall, {{material, 0.1}});
    const API_AttributeIndex second =
        HostTesting::AddComposite(u"Second", APICWall_ForWall, {{material, 0.2}});
    HostTesting::SelectElements(
        {HostTesting::PlaceStructured(API_WallID, first), HostTesting::PlaceStructured(API_WallID, second)});
    const std::string message =
        zelkon::S(*Host::ResourceString(Corvane::ListOf(Corvane::FileError::MixedComposites),
                                        Corvane::IndexOf(Corvane::FileError::MixedComposites)));

    // This ending is no exception: the handler returns a code other than NoError, and the message
    // itself is the alert, without the general failure text.
    EXPECT_EQ(Run(32502), -50);
    EXPECT_EQ(Report(), (Lines{{message, true}}));
    EXPECT_EQ(AlertTexts(), std::vector<std::string>{message});
    // The command must not have added or removed a composite before it gave up.
    EXPECT_EQ(HostTesting::AttributeNames(API_CompWallID),
              (std::vector<std::u16string>{u"First", u"Second"}));
}

// attributes.xml is there, so the catalogue is the file whose absence ends the command. The
// failure comes before the dialog, which is why no closing is scripted, and no addon_data.xml may
// have been created by then.
TEST_F(BundleTest, TheProductManagerWithoutItsCatalogueReportsTheMissingFile) {
    Start();
    fs::create_directories(Library());
    fs::copy_file(HostTesting::SourceDir() / "samples" / "appdata" / "Corvane" / "attributes.xml",
                  DataFolder() / "attributes.xml");
    EXPECT_EQ(Run(32502), NoError);
    const Lines report = Report();
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0], std::make_pair(FailureAlert, true));
    EXPECT_EQ(report[1].first.rfind("LOAD FAILED! \n", 0), 0u) << report[1].first;
    EXPECT_NE(report[1].first.find("Corvane_DB.xml"), std::string::npos) << report[1].first;
    EXPECT_FALSE(fs::exists(DataFolder() / "addon_data.xml"));
}

// Opening a FIFO for reading normally waits until somebody opens it for writing, so a command that
// opened its data file without looking at the kind of file would hang the host. Each case puts a
// FIFO in the place of one file and wants the command to end in time.
TEST_F(BundleTest, AFifoInPlaceOfADataFileHoldsNoCommand) {
    Start();
    fs::create_directories(Library());
    std::ofstream(DataFolder() / "Manual.pdf") << "%PDF-1.4\n";
    // `fails` tells whether the command needs the file. A needed file ends it with the general
    // alert; otherwise the command goes on and does its work.
    struct Case {
        const char* file;
        GSResID menu;
        bool fails;
    };
    const Case cases[] = {
        // The update check reads the catalogue's version before every command.
        {"Corvane_DB.xml", 32503, false},
        {"Corvane_DB.xml", 32504, true},
        {"Corvane_DB.xml", 32502, true},
        {"attributes.xml", 32502, true},
        // Own data that cannot be read is left as it is; the product manager opens without it.
        {"addon_data.xml", 32502, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.menu));
        Host::SessionReport().clear();
        Host::Alerts().clear();
        ForgetOpened();
        // Builds the folder anew for each case: whatever is there goes, including the FIFO of the
        // case before, and the samples are copied except for the file under test. remove on a path
        // that does not exist is no error.
        for (const char* file : {"attributes.xml", "Corvane_DB.xml", "addon_data.xml"}) {
            fs::remove(DataFolder() / file);
            if (std::string(file) != c.file)
                fs::copy_file(HostTesting::SourceDir() / "samples" / "appdata" / "Corvane" / file,
                              DataFolder() / file);
        }
        const fs::path path = DataFolder() / c.file;
        const TestSupport::Fifo fifo(path);
        // True for the addon_data.xml case, where the dialog really opens and needs a scripted
        // closing. The failing 32502 cases end before the dialog, so a script would have nothing
        // to close.
        const bool productManager = !c.fails && c.menu == 32502;
        if (productManager) {
            HostTesting::Script close;
            close.In(32501).CloseBox();
            HostTesting::Play(close);
        }

        // Starts at a value other than NoError, so that a command that did not end in time cannot
        // pass the check below.
        GSErrCode result = -1;
        EXPECT_TRUE(fifo.EndsWithin(
            std::chrono::seconds(3), [&] { return Run(c.menu); }, result));
        EXPECT_EQ(result, NoError);
        // The command must neither delete the FIFO nor put a file of its own in its place.
        EXPECT_TRUE(fs::is_fifo(path));
        const Lines report = Report();
        if (c.fails) {
            ASSERT_EQ(report.size(), 2u);
            EXPECT_EQ(report[0], std::make_pair(FailureAlert, true));
            EXPECT_EQ(report[1].first, "LOAD FAILED! \nXml file cannot be read: " + path.string() + "\n");
        } else if (productManager) {
            ASSERT_GE(report.size(), 2u); // then the pictures this data folder lacks
            // The order matters: first the reason, for the report alone, then the alert telling
            // the user that the own data was not copied. The second is compared by its start.
            EXPECT_EQ(report[0], std::make_pair("Xml file cannot be read: " + path.string(), false));
            EXPECT_EQ(report[1].first.rfind(
                          MessageText(Corvane::MessageId::DamagedOwnDataNotCopied, path.string()), 0),
                      0u)
                << report[1].first;
            EXPECT_TRUE(report[1].second);
        } else {
            // The manual command does not need the catalogue, so an unreadable one is passed over
            // without a report entry and the manual still opens.
            EXPECT_TRUE(report.empty());
            EXPECT_EQ(Opened(),
                      std::vector<std::string>{fs::canonical(DataFolder() / "Manual.pdf").string()});
        }
    }
}

} // namespace
