// The product manager from menu 32502 to the project, over a copy of the sample data folder: a
// scripted user browses, opens information and downloads, places a library object, cancels, or
// modifies the composite of the selected elements. The checks read the dialog's items and the
// recorded drawings of its user items, the stand-in project and the data folder.
#include "src/dialogs/DialogIds.hpp"
#include "tests/src/dialogs/MenuCommandTest.hpp"

#include "src/Messages.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/ProductManagerDialog.hpp"

#include "host/src/AddOnState.hpp"
#include "host/src/Environment.hpp"
#include "host/src/LibParts.hpp"
#include "host/src/Report.hpp"
#include "host/src/Resources.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/DialogScript.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/SelectionBuilders.hpp"
#include "src/Main.hpp"

#include "zelkon/Strings.hpp"

#include "tests/support/FileSizeLimit.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Host::Dialogs::DrawCommand;

using namespace Corvane::DialogIds;
enum : short { Breadcrumb = 4, TopTiles = 6, Tabs = 8, Footer = 9 };

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The entry's text as the add-on's resource file holds it.
template <typename Entry> std::u16string Resource(Entry entry) {
    const std::u16string* text = Host::ResourceString(Corvane::ListOf(entry), Corvane::IndexOf(entry));
    return text ? *text : u"(missing)";
}

class ProductManager : public MenuCommandTest {
protected:
    // Changes the copied catalogue: `replace` by `with`, which must be there.
    void EditCatalogue(const std::string& replace, const std::string& with) {
        std::string text = ReadAll(DataFolder() / "Corvane_DB.xml");
        const size_t at = text.find(replace);
        ASSERT_NE(at, std::string::npos) << replace;
        text.replace(at, replace.size(), with);
        std::ofstream(DataFolder() / "Corvane_DB.xml", std::ios::binary) << text;
    }

    // The texts a user item drew last, of one kind of text call.
    static std::vector<std::u16string> Drawn(short panel, short item, DrawCommand::Kind kind) {
        std::vector<std::u16string> texts;
        for (const auto& command : Item(panel, item).drawing)
            if (command.kind == kind)
                texts.push_back(command.text);
        return texts;
    }
    static std::vector<std::u16string> BreadcrumbTexts() {
        return Drawn(Manager, Breadcrumb, DrawCommand::PlainText);
    }
    // Tile names are left-aligned multi-line texts in the product and download layouts.
    static std::vector<std::u16string> TileNames(short panel, short item) {
        std::vector<std::u16string> names;
        for (const auto& command : Item(panel, item).drawing)
            if (command.kind == DrawCommand::MLText && command.font.GetStyle() == 1 &&
                command.justification == 0)
                names.push_back(command.text);
        return names;
    }
    // Range texts and arrow captions are centred: one-line boxes from host 21 on, multi-line ones
    // before.
    static std::vector<std::u16string> PagingTexts() {
        std::vector<std::u16string> texts;
        for (const auto& command : Item(Manager, TopTiles).drawing)
            if (command.kind == DrawCommand::UIText ||
                (command.kind == DrawCommand::MLText && command.justification == 1))
                texts.push_back(command.text);
        return texts;
    }
    static std::u16string TabText(short tab) { return Item(Manager, Tabs).tabs.at(size_t(tab - 1)).text; }

    // The session report without its empty entries.
    static std::vector<std::string> SessionReportTexts() {
        std::vector<std::string> texts;
        for (const auto& entry : Host::SessionReport())
            if (!entry.text.empty())
                texts.push_back(zelkon::S(entry.text));
        return texts;
    }
    std::string GuiState() const {
        const std::string data = ReadAll(DataFolder() / "addon_data.xml");
        const size_t at = data.find("<MainDialog");
        return at == std::string::npos ? std::string() : data.substr(at, data.find("/>", at) - at);
    }
};

// Tiles and the breadcrumb lead through the catalogue; the arrows page through a group's
// products both ways. Closing writes nothing into the project.
TEST_F(ProductManager, BrowsesByTilesAndBreadcrumbAndPagesBothWays) {
    std::string tiles;
    for (int i = 1; i <= 9; ++i)
        tiles +=
            "<Product id=\"P_TILE_" + std::to_string(i) + "\" nameHun=\"Cserép " + std::to_string(i) +
            "\" Picture=\"tile_classic.png\" type=\"finish\" ACFillRef=\"FILL_ROOFTILE\" Thickness=\"30\" "
            "ACElementType=\"Roof\" Visibility=\"1\" ProductGroup=\"G_ROOF_TILES\"/>\n";
    EditCatalogue("</TGProducts>", tiles + "</TGProducts>");
    const auto composites = HostTesting::AttributeNames(API_CompWallID);

    HostTesting::Script s;
    s.In(Manager).Check([&] {
        // The first root group: the root groups as tiles, itself selected; its subgroups below.
        EXPECT_EQ(BreadcrumbTexts(), (std::vector<std::u16string>{Resource(Corvane::ManagerText::Title), u">",
                                                                  u"Falszerkezetek"}));
        EXPECT_EQ(
            Drawn(Manager, TopTiles, DrawCommand::MLText),
            (std::vector<std::u16string>{u"Falszerkezetek", u"Falazóelemek és homlokzati hőszigetelések.",
                                         u"Magastetők", u"Tetőcserepek, tetőszigetelés és tetőablakok.",
                                         u"Vakolatok", u"Beltéri és kültéri vakolatok."}));
        EXPECT_EQ(TabText(1), u" Falszerkezetek rétegrendjei ");
        EXPECT_EQ(TileNames(InformationPage, 1),
                  (std::vector<std::u16string>{u"Falazóblokkok", u"Homlokzati hőszigetelés"}));
        EXPECT_EQ(Item(Manager, Footer).drawing.size(), 1u);
    });
    // The roofs' tile; then their first subgroup's first product.
    s.UserClick(TopTiles, 400, 100).Check([&] {
        EXPECT_EQ(BreadcrumbTexts(),
                  (std::vector<std::u16string>{Resource(Corvane::ManagerText::Title), u">", u"Magastetők"}));
        EXPECT_EQ(TabText(1), u" " + Resource(Corvane::ManagerText::ProductInformation) + u" ");
        EXPECT_EQ(TileNames(InformationPage, 1),
                  (std::vector<std::u16string>{u"Tetőcserepek", u"Tetőszigetelés", u"Tetőablakok"}));
    });
    s.Page(InformationPage).UserClick(1, 100, 100).In(Manager).Check([&] {
        EXPECT_EQ(BreadcrumbTexts(), (std::vector<std::u16string>{Resource(Corvane::ManagerText::Title), u">",
                                                                  u"Magastetők", u">", u"Tetőcserepek", u">",
                                                                  u"Corvane Klasszikus tetőcserép"}));
        const auto names = TileNames(Manager, TopTiles);
        ASSERT_EQ(names.size(), 6u);
        EXPECT_EQ(names.front(), u"Corvane Klasszikus tetőcserép");
        EXPECT_EQ(names.back(), u"Cserép 5");
        EXPECT_EQ(PagingTexts(), (std::vector<std::u16string>{u"1-6", u"1-6", u"(5-10)"}));
        EXPECT_TRUE(Item(InformationPage, 2).visible);
        EXPECT_FALSE(Item(InformationPage, 1).visible);
        EXPECT_FALSE(Item(InformationPage, 5).visible);
    });
    s.UserClick(TopTiles, 1080, 115).Check([&] {
        const auto names = TileNames(Manager, TopTiles);
        ASSERT_EQ(names.size(), 6u);
        EXPECT_EQ(names.front(), u"Cserép 4");
        EXPECT_EQ(names.back(), u"Cserép 9");
        EXPECT_EQ(PagingTexts(), (std::vector<std::u16string>{u"5-10", u"5-10", u"(1-6)"}));
    });
    s.UserClick(TopTiles, 20, 115).Check([&] {
        EXPECT_EQ(TileNames(Manager, TopTiles).front(), u"Corvane Klasszikus tetőcserép");
        EXPECT_EQ(PagingTexts(), (std::vector<std::u16string>{u"1-6", u"1-6", u"(5-10)"}));
    });
    // Back to the roofs through the breadcrumb: its first name spans x 111 to 201.
    s.UserClick(Breadcrumb, 150, 20).Check([&] {
        EXPECT_EQ(BreadcrumbTexts(),
                  (std::vector<std::u16string>{Resource(Corvane::ManagerText::Title), u">", u"Magastetők"}));
        std::vector<double> selectionFrames;
        for (const auto& command : Item(Manager, TopTiles).drawing)
            if (command.kind == DrawCommand::FrameRect && command.fore == Gfx::Color(179, 0, 0))
                selectionFrames.push_back(command.left);
        EXPECT_EQ(selectionFrames, std::vector<double>{330 - 5.5});
        EXPECT_TRUE(Item(InformationPage, 1).visible);
    });
    // Beside the breadcrumb's names nothing happens.
    s.UserClick(Breadcrumb, 600, 20).Check([&] { EXPECT_EQ(BreadcrumbTexts().back(), u"Magastetők"); });
    s.CloseBox();

    EXPECT_EQ(RunMenu(s), NoError);
    EXPECT_EQ(HostTesting::AttributeNames(API_CompWallID), composites);
    EXPECT_FALSE(Host::Toolbox().anySelected);
    EXPECT_EQ(SessionReportTexts(), std::vector<std::string>{});
}

// The information tab opens the shown entity's address; the downloads tab shows the documents of
// the product and its groups, filters them by category and opens only web addresses.
// Three root groups fill the top row; a fourth would start a row that the item has no room for.
// A click below the row, where nothing is drawn, selects nothing.
TEST_F(ProductManager, AClickBelowTheDrawnTilesSelectsNoTileThatIsNotShown) {
    EditCatalogue("</TGProductGroups>",
                  "<TGProductGroup id=\"G_EXTRA\" nameHun=\"Kiegészítők\" ImgRef=\"group_plasters.png\" "
                  "Appearance=\"top\" ParentGroupRef=\"\"/>\n</TGProductGroups>");
    EditCatalogue("</TGProducts>",
                  "<Product id=\"P_EXTRA\" nameHun=\"Kiegészítő\" Picture=\"brick_30.png\" type=\"finish\" "
                  "ACFillRef=\"FILL_ROOFTILE\" Thickness=\"30\" ACElementType=\"Wall\" Visibility=\"1\" "
                  "ProductGroup=\"G_EXTRA\"/>\n</TGProducts>");
    const auto start =
        std::vector<std::u16string>{Resource(Corvane::ManagerText::Title), u">", u"Falszerkezetek"};
    HostTesting::Script s;
    s.In(Manager).Check([&] {
        EXPECT_EQ(BreadcrumbTexts(), start);
        EXPECT_EQ(Item(Manager, TopTiles).height, 230);
    });
    // The fourth tile's place: x 46, 16 pixels under the first row's bottom at 209.
    s.UserClick(TopTiles, 50, 225).Check([&] { EXPECT_EQ(BreadcrumbTexts(), start); });
    s.CloseBox();
    EXPECT_EQ(RunMenu(s), NoError);
}

TEST_F(ProductManager, OpensInformationAndDownloadsAndRefusesAnAddressThatIsNotWeb) {
    EditCatalogue("https://www.corvane.example/docs/facade-board-dop.pdf", "file:///etc/passwd");
    const std::u16string technical = u"Homlokzati hőszigetelő lemez – műszaki adatlap";
    const std::u16string declaration = u"Teljesítménynyilatkozat – homlokzati lemez";

    HostTesting::Script s;
    s.In(Manager)
        .Page(InformationPage)
        .UserClick(1, 300, 100)
        .In(Manager)
        .SelectTab(Tabs, 3)
        .Page(DownloadsPage);
    s.Check([&] {
        EXPECT_EQ(TileNames(DownloadsPage, 1), (std::vector<std::u16string>{technical, declaration}));
        EXPECT_EQ(Item(DownloadsPage, 2).text, u"Műszaki adatlapok");
        EXPECT_EQ(Item(DownloadsPage, 3).text, u"Teljesítménynyilatkozatok");
        for (short box : {2, 3}) {
            EXPECT_TRUE(Item(DownloadsPage, box).visible) << box;
            EXPECT_TRUE(Item(DownloadsPage, box).checked) << box;
        }
        EXPECT_FALSE(Item(DownloadsPage, 4).visible);
    });
    s.Click(3).Check([&] { EXPECT_EQ(TileNames(DownloadsPage, 1), std::vector<std::u16string>{technical}); });
    s.Click(3).Check([&] {
        EXPECT_EQ(TileNames(DownloadsPage, 1), (std::vector<std::u16string>{technical, declaration}));
    });
    s.UserClick(1, 100, 100).UserClick(1, 250, 100);
    // The walls' information address, through the breadcrumb's first name (x 111 to 237).
    s.In(Manager).UserClick(Breadcrumb, 150, 20).SelectTab(Tabs, 1).Page(InformationPage).Click(4);
    s.In(Manager).CloseBox();

    EXPECT_EQ(RunMenu(s), NoError);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://www.corvane.example/docs/facade-board-tds.pdf",
                                                  "https://www.corvane.example/walls"}));
    const auto report = SessionReportTexts();
    EXPECT_TRUE(std::any_of(report.begin(), report.end(), [](const std::string& text) {
        return text.find("not opened") != std::string::npos &&
               text.find("file:///etc/passwd") != std::string::npos;
    })) << (report.empty() ? "no report" : report.front());
}

// Place, on a library-object product, closes with OK and makes its library part the object
// tool's default; no composite is written.
TEST_F(ProductManager, PlacesALibraryObjectAsTheObjectToolsDefault) {
    HostTesting::SetToolDefaults(HostTesting::NewElement(API_ObjectID));
    const auto composites = HostTesting::AttributeNames(API_CompWallID);

    HostTesting::Script s;
    s.In(Manager).UserClick(TopTiles, 400, 100).Page(InformationPage).UserClick(1, 500, 100).Check([&] {
        EXPECT_EQ(BreadcrumbTexts().back(), u"Corvane Tetőablak 78×118");
        EXPECT_TRUE(Item(InformationPage, 5).visible);
        EXPECT_FALSE(Item(Manager, Tabs).tabs.at(1).enabled);
        EXPECT_EQ(Drawn(InformationPage, 5, DrawCommand::MLText),
                  std::vector<std::u16string>{Resource(Corvane::ManagerText::Place)});
    });
    s.UserClick(5, 90, 20);

    EXPECT_EQ(RunMenu(s), NoError);
    // The part comes from the sample's object library, which the command added to the project.
    const auto& parts = Host::LibParts();
    const auto skylight = std::find_if(parts.begin(), parts.end(), [](const Host::LibPartRecord& part) {
        return part.fileName == u"Corvane Skylight 78x118.gsm";
    });
    ASSERT_NE(skylight, parts.end());
    EXPECT_EQ(HostTesting::ToolDefaultsOf(API_ObjectID).object.libInd, Int32(skylight - parts.begin()) + 1);
    EXPECT_TRUE(Host::Toolbox().anySelected);
    EXPECT_EQ(Host::Toolbox().selected.typeID, API_ObjectID);
    EXPECT_EQ(Host::Toolbox().settingsDialogs.size(), 1u);
    EXPECT_EQ(HostTesting::AttributeNames(API_CompWallID), composites);
}

// Cancel and the close box write nothing into the project; both keep the editor's two check
// boxes in the own-data file.
TEST_F(ProductManager, CancelWritesNothingButTheDialogState) {
    struct Case {
        const char* name;
        std::function<void(HostTesting::Script&)> close;
    };
    const Case cases[] = {
        {"close box", [](HostTesting::Script& s) { s.CloseBox(); }},
        {"cancel button", [](HostTesting::Script& s) { s.Click(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        Start();
        HostTesting::Script s;
        s.In(Manager).Page(InformationPage).UserClick(1, 100, 100).In(Manager).Check([&] {
            EXPECT_EQ(BreadcrumbTexts().back(), u"Corvane Blokk 30");
            EXPECT_EQ(Drawn(InformationPage, 2, DrawCommand::MLText),
                      std::vector<std::u16string>{u"30 cm vastag kerámia falazóblokk."});
        });
        c.close(s);
        EXPECT_EQ(RunMenu(s), NoError);
        EXPECT_TRUE(HostTesting::AttributeNames(API_CompWallID).empty());
        EXPECT_TRUE(HostTesting::AttributeNames(API_BuildingMaterialID).empty());
        EXPECT_FALSE(Host::Toolbox().anySelected);
        EXPECT_EQ(GuiState(), "<MainDialog open_settings_dialog=\"true\" save_favorite=\"false\" ");
    }
}

// A data folder the user cannot write (a file may grow by no byte, as for root too) costs
// neither Create nor Cancel: an unchanged dialog state is not written at all, a changed one that
// cannot be stored is noted in the session report, and the command goes on.
TEST_F(ProductManager, ADataFolderThatCannotBeWrittenCostsNeitherCreateNorCancel) {
    const fs::path ownData = DataFolder() / "addon_data.xml";
    const std::string stored = ReadAll(ownData);
    const std::string lost = "The product manager's check boxes could not be remembered";
    struct Case {
        const char* name;
        bool changeBox;
        bool create;
    };
    const Case cases[] = {
        {"cancel, boxes as stored", false, false},
        {"cancel, a box changed", true, false},
        {"create, boxes as stored", false, true},
        {"create, a box changed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        Start();
        HostTesting::Script s;
        s.In(Manager).SelectTab(8, 2).Page(Editor);
        if (c.changeBox)
            s.Click(31);
        if (c.create)
            s.Click(21).In(CompositeName).Type(3, u"Unwritable folder wall").Click(1);
        else
            s.In(Manager).Click(2);

        GSErrCode result = APIERR_GENERAL;
        ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(0, [&] { result = RunMenu(s); }));
        EXPECT_EQ(result, NoError);
        const auto report = SessionReportTexts();
        for (const auto& text : report)
            EXPECT_EQ(text.find("LOAD FAILED"), std::string::npos) << text;
        const bool noted = std::any_of(report.begin(), report.end(), [&](const std::string& text) {
            return text.find(lost) != std::string::npos;
        });
        EXPECT_EQ(noted, c.changeBox);
        EXPECT_EQ(HostTesting::AttributeNamed(API_CompWallID, u"Unwritable folder wall") != nullptr,
                  c.create);
        EXPECT_TRUE(HostTesting::Dialogs().modalStack.empty());
        EXPECT_EQ(ReadAll(ownData), stored);
    }
}

// Mended: an own-data file that did not parse ended every product manager with LOAD FAILED. The
// user is told where the damaged file is kept and creates the composite; in a folder that cannot
// be written the file stays as it is, and the dialog state is neither read from it nor saved.
TEST_F(ProductManager, ADamagedOwnDataFileLeavesTheProductManagerWorking) {
    const fs::path ownData = DataFolder() / "addon_data.xml";
    const std::string damaged = "<AddonData version=\"1.11\"><GUIstate><MainDialog open_settings_dialog=\"tr";
    struct Case {
        const char* name;
        bool writable;
    };
    for (const Case& c : {Case{"a folder that can be written", true}, Case{"one that cannot", false}}) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        Start();
        fs::remove(ownData.string() + ".bak");
        std::ofstream(ownData, std::ios::binary) << damaged;
        HostTesting::Script s;
        s.In(Manager).SelectTab(8, 2).Page(Editor).Check(
            [] { EXPECT_FALSE(Item(Editor, 22).checked) << "no state is read from the damaged file"; });
        s.Click(22).Click(21).In(CompositeName).Type(3, u"After a damaged file").Click(1);

        GSErrCode result = APIERR_GENERAL;
        ASSERT_NO_FATAL_FAILURE(
            TestSupport::WithFileSizeLimit(c.writable ? RLIM_INFINITY : 0, [&] { result = RunMenu(s); }));
        EXPECT_EQ(result, NoError);
        EXPECT_NE(HostTesting::AttributeNamed(API_CompWallID, u"After a damaged file"), nullptr);
        const auto report = SessionReportTexts();
        for (const auto& text : report)
            EXPECT_EQ(text.find("LOAD FAILED"), std::string::npos) << text;
        const std::string told =
            c.writable
                ? Corvane::utils::Message(Corvane::MessageId::DamagedOwnDataReplaced,
                                          ownData.string() + ".bak")
                : Corvane::utils::Message(Corvane::MessageId::DamagedOwnDataNotCopied, ownData.string());
        EXPECT_TRUE(std::any_of(report.begin(), report.end(),
                                [&](const std::string& text) { return text.rfind(told, 0) == 0; }));
        if (c.writable) {
            EXPECT_EQ(ReadAll(ownData.string() + ".bak"), damaged);
            EXPECT_EQ(GuiState(), "<MainDialog open_settings_dialog=\"true\" save_favorite=\"false\" ");
        } else {
            EXPECT_FALSE(fs::exists(ownData.string() + ".bak"));
            EXPECT_EQ(ReadAll(ownData), damaged);
            EXPECT_TRUE(std::any_of(report.begin(), report.end(), [&](const std::string& text) {
                return text.find(Corvane::utils::Message(Corvane::MessageId::OwnDataNotUsed,
                                                         ownData.string())) != std::string::npos;
            }));
        }
    }
}

// Mended: listing rules that could not be read ended Create with LOAD FAILED after the dialog had
// closed, and the build-up was gone. The composite is written; the user is told that the listing
// properties were left out and why.
TEST_F(ProductManager, CreateWithDamagedListingRulesWritesTheCompositeAndSaysWhatWasLeftOut) {
    const fs::path rules = DataFolder() / "TG_listazasDB.xml";
    std::ofstream(rules, std::ios::binary) << "<Root><TGWallProperies><TGWallPropery";
    HostTesting::Script s;
    s.In(Manager)
        .SelectTab(8, 2)
        .Page(Editor)
        .Click(21)
        .In(CompositeName)
        .Type(3, u"Without listing")
        .Click(1);

    EXPECT_EQ(RunMenu(s), NoError);
    EXPECT_NE(HostTesting::AttributeNamed(API_CompWallID, u"Without listing"), nullptr);
    const auto report = SessionReportTexts();
    for (const auto& text : report)
        EXPECT_EQ(text.find("LOAD FAILED"), std::string::npos) << text;
    const std::string told =
        Corvane::utils::Message(Corvane::MessageId::ListingRulesUnread,
                                {"Without listing", Corvane::utils::Message(Corvane::MessageId::WallTool),
                                 "Xml parse error in " + rules.string()});
    EXPECT_TRUE(std::any_of(report.begin(), report.end(),
                            [&](const std::string& text) { return text.rfind(told, 0) == 0; }));
    EXPECT_EQ(ReadAll(rules), "<Root><TGWallProperies><TGWallPropery");
}

// The own-data file damaged while the dialog is open (a folder in its place): the changed state
// is noted in the session report, and the close goes on.
TEST_F(ProductManager, AnOwnDataFileDamagedWhileOpenDoesNotStopTheClose) {
    const fs::path ownData = DataFolder() / "addon_data.xml";
    HostTesting::Script s;
    s.In(Manager).SelectTab(8, 2).Page(Editor).Click(22).Do([&] {
        fs::remove(ownData);
        fs::create_directories(ownData / "blocked");
    });
    s.In(Manager).CloseBox();

    EXPECT_EQ(RunMenu(s), NoError);
    const auto report = SessionReportTexts();
    ASSERT_EQ(report.size(), 1u);
    EXPECT_EQ(report[0].rfind("The product manager's check boxes could not be remembered: ", 0), 0u)
        << report[0];
    EXPECT_NE(report[0].find("addon_data.xml"), std::string::npos) << report[0];
    EXPECT_TRUE(HostTesting::Dialogs().modalStack.empty());
    EXPECT_TRUE(fs::is_directory(ownData / "blocked"));
}

// With the walls of one composite selected, the dialog is the editor alone, 274 pixels lower,
// and starts on that composite without browsing the catalogue.
TEST_F(ProductManager, ModifiesTheCompositeOfTheSelectedElements) {
    const API_AttributeIndex material = HostTesting::AddBuildingMaterial(u"Board");
    const API_AttributeIndex composite =
        HostTesting::AddComposite(u"Selected", APICWall_ForWall, {{material, 0.1}});
    HostTesting::SelectElements({HostTesting::PlaceStructured(API_WallID, composite)});
    const auto composites = HostTesting::AttributeNames(API_CompWallID);

    HostTesting::Script s;
    s.In(Manager).Check([&] {
        Host::Dialogs::PanelRecord& dialog = HostTesting::Dialogs().Dialog(Manager);
        EXPECT_EQ(dialog.height, 482);
        for (short hidden : {short(3), short(Breadcrumb), short(5), short(TopTiles), short(7)})
            EXPECT_FALSE(Item(Manager, hidden).visible) << hidden;
        ASSERT_EQ(Item(Manager, Tabs).tabs.size(), 1u);
        EXPECT_EQ(TabText(1), u" " + Resource(Corvane::ManagerText::ModifySelection) + u" ");
        EXPECT_EQ(Item(Manager, Tabs).y, 0);
        EXPECT_EQ(Item(Manager, Footer).y, 706 - 274);
        EXPECT_TRUE(Item(Manager, Breadcrumb).drawing.empty());
        EXPECT_EQ(Item(Manager, Footer).drawing.size(), 1u);
    });
    s.CloseBox();

    EXPECT_EQ(RunMenu(s), NoError);
    EXPECT_EQ(HostTesting::AttributeNames(API_CompWallID), composites);
}

} // namespace

namespace {

// The dialog built on a controller over the sample data, not run: the controller's steps and the
// view operations are called directly, as the dialog's handlers call them.
class ProductManagerView : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        fs::copy(HostTesting::SourceDir() / "samples" / "appdata" / "Corvane", DataFolder(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    void TearDown() override {
        dialog_.reset();
        controller_.reset();
        DataFolderTest::TearDown();
    }
    void Build() {
        Host::CommandScope scope(false);
        controller_ = std::make_unique<Corvane::CorvaneController>(
            "Corvane/attributes.xml", "Corvane/Corvane_DB.xml", "Corvane/addon_data.xml");
        dialog_ = std::make_unique<Corvane::dialogs::ProductManagerDialog>(*controller_);
    }
    Corvane::CorvaneController& Controller() { return *controller_; }
    Corvane::dialogs::ProductManagerDialog& Dialog() { return *dialog_; }
    std::shared_ptr<Corvane::BoxableEntity> Entity(const std::u16string& id) {
        if (Controller().DB.ContainsProduct(id))
            return Controller().DB.FindProduct(id);
        return Controller().DB.FindProdGroup(id);
    }
    std::vector<std::u16string> Path() {
        std::vector<std::u16string> ids;
        for (const auto& entity : Dialog().NavigationBar.Entities)
            ids.push_back(entity->Id);
        return ids;
    }
    std::vector<std::u16string> TopTileIds() {
        std::vector<std::u16string> ids;
        for (const auto& entity : Dialog().TopTiles.Entities)
            ids.push_back(entity->Id);
        return ids;
    }
    static Host::Dialogs::ItemRecord& Tabs() { return HostTesting::Dialogs().Item(Manager, 8); }

private:
    std::unique_ptr<Corvane::CorvaneController> controller_;
    std::unique_ptr<Corvane::dialogs::ProductManagerDialog> dialog_;
};

// A step down keeps the path, a step to a sibling replaces the last entry, a jump elsewhere
// rebuilds the path from its root group.
TEST_F(ProductManagerView, TheBreadcrumbFollowsEveryStep) {
    Build();
    struct Case {
        const char16_t* to;
        std::vector<std::u16string> path;
        std::vector<std::u16string> tiles;
        std::int64_t selected;
    };
    const Case cases[] = {
        {u"P_FACADE_100",
         {u"G_WALLS", u"G_WALL_INSULATION", u"P_FACADE_100"},
         {u"P_FACADE_100", u"P_FACADE_150"},
         0},
        // Between siblings the top row is not refilled: its selection is the tile the user clicked.
        {u"P_FACADE_150",
         {u"G_WALLS", u"G_WALL_INSULATION", u"P_FACADE_150"},
         {u"P_FACADE_100", u"P_FACADE_150"},
         0},
        {u"P_BRICK_30",
         {u"G_WALLS", u"G_WALL_BRICKS", u"P_BRICK_30"},
         {u"P_BRICK_30", u"P_BRICK_38"},
         0}, // no hidden
        {u"G_ROOFS", {u"G_ROOFS"}, {u"G_WALLS", u"G_ROOFS", u"G_PLASTERS"}, 1},
        {u"P_SKYLIGHT", {u"G_ROOFS", u"G_ROOF_WINDOWS", u"P_SKYLIGHT"}, {u"P_SKYLIGHT"}, 0},
    };
    const auto walls = Dialog().NavigationBar.Entities.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(zelkon::S(c.to));
        Controller().TopEntityChanged(Entity(c.to), true);
        EXPECT_EQ(Path(), c.path);
        EXPECT_EQ(TopTileIds(), c.tiles);
        EXPECT_EQ(Dialog().TopTiles.SelectedIndex, c.selected);
    }
    // The walls' entry of the first two steps was kept, not rebuilt.
    Controller().TopEntityChanged(Entity(u"P_FACADE_100"), true);
    Controller().TopEntityChanged(Entity(u"P_FACADE_150"), true);
    EXPECT_EQ(Dialog().NavigationBar.Entities.front(), walls);
}

// Where each grid of the dialog puts its tiles on its item: the first tile's corner, the tile's
// size, the step to the next tile and row, and how many columns and rows are drawn. Every drawn
// tile takes the points of its rectangle, edges included, and the place of the first tile of the
// row that no longer fits takes none.
template <typename T> struct TileGeometry {
    const char* name;
    float x, y, width, height, stepX, stepY;
    int columns, rows;
};

template <typename T>
void ExpectTileGeometry(Corvane::dialogs::BoxedTilesUserItem<T>& tiles, const TileGeometry<T>& g,
                        const std::function<T(int)>& make) {
    SCOPED_TRACE(g.name);
    tiles.Clear();
    for (int i = 0; i < g.columns * (g.rows + 1); ++i)
        tiles.AppendEntity(make(i));
    const auto w = static_cast<float>(tiles->GetWidth());
    const auto h = static_cast<float>(tiles->GetHeight());
    const auto at = [&](float x, float y) {
        return tiles.GetEntityIndexAtPoint(static_cast<short>(x), static_cast<short>(y), w, h);
    };
    for (int row = 0; row < g.rows; ++row) {
        for (int column = 0; column < g.columns; ++column) {
            const std::int64_t index = row * g.columns + column;
            SCOPED_TRACE(index);
            const float left = g.x + column * g.stepX;
            const float top = g.y + row * g.stepY;
            EXPECT_EQ(at(left, top), index);
            EXPECT_EQ(at(left + g.width, top + g.height), index);
            EXPECT_NE(at(left - 1, top), index);
            EXPECT_NE(at(left, top - 1), index);
            EXPECT_NE(at(left + g.width + 1, top + g.height), index);
            EXPECT_NE(at(left + g.width, top + g.height + 1), index);
        }
    }
    EXPECT_EQ(at(g.x, g.y + g.rows * g.stepY), -1) << "the row that is not drawn";
    EXPECT_EQ(at(g.x + g.columns * g.stepX, g.y), -1) << "right of the last column";
}

TEST_F(ProductManagerView, EachTileGridPlacesItsTilesAsItsLayoutSays) {
    Build();
    const auto group = [](int i) -> std::shared_ptr<Corvane::BoxableEntity> {
        auto made = std::make_shared<Corvane::ProdGroup>();
        made->Id = u"G_" + zelkon::U(std::to_string(i));
        made->Name = made->Id;
        return made;
    };
    const auto download = [](int i) {
        auto made = std::make_shared<Corvane::Download>();
        made->Name = u"D_" + zelkon::U(std::to_string(i));
        return made;
    };
    using Tile = std::shared_ptr<Corvane::BoxableEntity>;
    // Top row, 1100 x 230: one row in each layout.
    const std::pair<const char16_t*, TileGeometry<Tile>> topRow[] = {
        {u"G_WALL_BRICKS", {"siblings of a subgroup", 62, 21, 161, 176, 201, 208, 5, 1}},
        {u"P_BRICK_30", {"products of a group", 57, 24, 122, 176, 157, 212, 6, 1}},
        {u"G_ROOFS", {"root groups", 46, 13, 256, 196, 284, 208, 3, 1}},
    };
    for (const auto& [of, geometry] : topRow) {
        Dialog().LoadSiblingsOfEntityToTopBoxes(Entity(of));
        ExpectTileGeometry<Tile>(Dialog().TopTiles, geometry, group);
    }
    // The first tab's child groups and the downloads, 880 x 380.
    ExpectTileGeometry<Tile>(Dialog().InformationPage.ChildTiles,
                             {"child groups", 50, 34, 151, 327, 187, 351, 4, 1}, group);
    ExpectTileGeometry<std::shared_ptr<Corvane::Download>>(
        Dialog().DownloadsPage.DownloadTiles, {"downloads", 49, 15, 143, 150, 173, 180, 4, 2}, download);
}

// The path is kept down to the entry that has the parent's id, whichever object that entry is: a
// group read again (the same id in another object) does not make the path start over.
TEST_F(ProductManagerView, TheBreadcrumbKeepsAnEntryOfTheParentsIdThatIsAnotherObject) {
    Build();
    Controller().TopEntityChanged(Entity(u"P_FACADE_100"), true);
    ASSERT_EQ(Path(), (std::vector<std::u16string>{u"G_WALLS", u"G_WALL_INSULATION", u"P_FACADE_100"}));
    auto& entries = Dialog().NavigationBar.Entities;
    auto twin = std::make_shared<Corvane::ProdGroup>();
    twin->Id = entries[1]->Id;
    twin->Name = entries[1]->Name;
    entries[1] = twin;
    const auto walls = entries[0];
    Dialog().SetNavigationEnd(Entity(u"P_FACADE_150"));
    EXPECT_EQ(Path(), (std::vector<std::u16string>{u"G_WALLS", u"G_WALL_INSULATION", u"P_FACADE_150"}));
    EXPECT_EQ(entries[0], walls);
    EXPECT_EQ(entries[1], twin);
}

TEST_F(ProductManagerView, TheFirstTabsCaptionIsTheGroupsTabDescriptionOfTwoCharactersOrMore) {
    Build();
    const auto roofs = std::dynamic_pointer_cast<Corvane::ProdGroup>(Entity(u"G_ROOFS"));
    const std::u16string fallback = u" " + Resource(Corvane::ManagerText::ProductInformation) + u" ";
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", fallback}, {u"T", fallback}, {u"Te", u" Te "}, {u"Tetők", u" Tetők "}};
    for (const auto& [description, caption] : cases) {
        SCOPED_TRACE(zelkon::S(description));
        roofs->TabDescription = description;
        Dialog().LoadTabPagesForEntity(roofs, false);
        EXPECT_EQ(Tabs().tabs.at(0).text, caption);
    }
    Dialog().LoadTabPagesForEntity(nullptr, false);
    EXPECT_EQ(Tabs().tabs.at(0).text, u" - ");
    EXPECT_FALSE(Tabs().tabs.at(1).enabled);
}

// A product that may not stand as a layer, and a group without templates, take the editor away.
TEST_F(ProductManagerView, TheEditorTabIsOnlyForLayersAndGroupsWithTemplates) {
    Build();
    const std::tuple<const char16_t*, bool> cases[] = {
        {u"P_SKYLIGHT", false}, {u"G_PLASTERS", false}, {u"P_BRICK_30", true}, {u"G_ROOFS", true}};
    for (const auto& [id, editor] : cases) {
        SCOPED_TRACE(zelkon::S(id));
        Dialog().TabControl->EnableItem(2);
        Dialog().TabControl->SelectItem(2);
        Dialog().LoadTabPagesForEntity(Entity(id), false);
        EXPECT_EQ(Tabs().tabs.at(1).enabled, editor);
        EXPECT_EQ(Dialog().TabControl->GetSelectedItem(), editor ? 2 : 1);
        Dialog().LoadTabPagesForEntity(Entity(id), true);
        EXPECT_EQ(Dialog().TabControl->GetSelectedItem(), 1);
    }
}

TEST_F(ProductManagerView, AGroupWithNothingToShowGetsNoTile) {
    std::string catalogue = ReadAll(DataFolder() / "Corvane_DB.xml");
    const std::string visible = "ACElementType=\"Wall\" Visibility=\"1\" ProductGroup=\"G_PLASTERS\"";
    catalogue.replace(catalogue.find(visible), visible.size(),
                      "ACElementType=\"Wall\" Visibility=\"0\" ProductGroup=\"G_PLASTERS\"");
    std::ofstream(DataFolder() / "Corvane_DB.xml", std::ios::binary) << catalogue;
    Build();
    Dialog().LoadSiblingsOfEntityToTopBoxes(Entity(u"G_PLASTERS"));
    EXPECT_EQ(TopTileIds(), (std::vector<std::u16string>{u"G_WALLS", u"G_ROOFS"}));
    EXPECT_EQ(Dialog().TopTiles.SelectedIndex, -1);
    // Nothing to show keeps the last layout.
    Dialog().LoadSiblingsOfEntityToTopBoxes(nullptr);
    EXPECT_TRUE(Dialog().TopTiles.Entities.empty());
    EXPECT_EQ(Dialog().TopTiles.Layout.cellWidth, 256);
}

} // namespace

namespace {

std::shared_ptr<Corvane::Download> MakeDownload(const std::u16string& name, const std::u16string& group) {
    auto download = std::make_shared<Corvane::Download>();
    download->Id = name;
    download->Name = name;
    download->DownloadGroup = group;
    download->URL = u"https://www.corvane.example/" + name + u".pdf";
    return download;
}

// The downloads of a product and the groups above it, each object once, filtered by the boxes of
// the categories that have a catalogue text; the eighth category and later ones get no box.
TEST_F(ProductManagerView, DownloadBoxesFilterByTheCategoriesThatHaveATextAndABox) {
    Build();
    Corvane::CorvaneDB& db = Controller().DB;
    std::vector<std::u16string> categories;
    for (char16_t c = u'A'; c <= u'H'; ++c) {
        categories.push_back(std::u16string(u"Cat") + c);
        auto text = std::make_shared<Corvane::CustomText>();
        text->Id = categories.back();
        text->Name = u"Text " + categories.back();
        db.AddCustomText(text);
    }
    const auto product = db.FindProduct(u"P_FACADE_100");
    const auto group = db.FindProdGroup(u"G_WALL_INSULATION");
    const auto root = db.FindProdGroup(u"G_WALLS");
    const auto own = MakeDownload(u"own", u"CatA");
    product->Downloads = {own};
    group->Downloads = {MakeDownload(u"g1", u"CatB"), MakeDownload(u"g2", u"CatB"), own,
                        MakeDownload(u"short", u"X"), MakeDownload(u"untexted", u"Plain")};
    root->Downloads = {MakeDownload(u"c", u"CatC"), MakeDownload(u"d", u"CatD"), MakeDownload(u"e", u"CatE"),
                       MakeDownload(u"f", u"CatF"), MakeDownload(u"g", u"CatG"), MakeDownload(u"h", u"CatH")};
    Controller().TopEntityChanged(product, true);
    auto& page = Dialog().DownloadsPage;
    const auto shown = [&] {
        std::vector<std::u16string> names;
        for (const auto& download : page.DownloadTiles.Entities)
            names.push_back(download->Name);
        return names;
    };
    EXPECT_EQ(shown(), (std::vector<std::u16string>{u"own", u"g1", u"g2", u"short", u"untexted", u"c", u"d",
                                                    u"e", u"f", u"g", u"h"}));
    // Categories in the order met: CatA, CatB, Plain (no text, no box), CatC ... CatF; CatG and
    // CatH are the eighth and ninth.
    EXPECT_EQ(page.DownloadCategories,
              (std::vector<std::u16string>{u"CatA", u"CatB", u"Plain", u"CatC", u"CatD", u"CatE", u"CatF",
                                           u"CatG", u"CatH"}));
    const std::vector<std::pair<short, std::u16string>> boxes = {{2, u"Text CatA"}, {3, u"Text CatB"},
                                                                 {5, u"Text CatC"}, {6, u"Text CatD"},
                                                                 {7, u"Text CatE"}, {8, u"Text CatF"}};
    for (const auto& [box, caption] : boxes) {
        EXPECT_TRUE(HostTesting::Dialogs().Item(DownloadsPage, box).visible) << box;
        EXPECT_TRUE(HostTesting::Dialogs().Item(DownloadsPage, box).checked) << box;
        EXPECT_EQ(HostTesting::Dialogs().Item(DownloadsPage, box).text, caption);
    }
    EXPECT_FALSE(HostTesting::Dialogs().Item(DownloadsPage, 4).visible);

    // A change refilters: the one-character and eighth categories drop out, the hidden box of the
    // untexted category still counts with its resource state (unchecked).
    page.CategoryBoxes[1]->Uncheck();
    page.CheckboxClicked();
    EXPECT_EQ(shown(), (std::vector<std::u16string>{u"own", u"c", u"d", u"e", u"f"}));
    page.CategoryBoxes[1]->Check();
    page.CheckboxClicked();
    EXPECT_EQ(shown(), (std::vector<std::u16string>{u"own", u"g1", u"g2", u"c", u"d", u"e", u"f"}));

    page.LoadDownloadBoxes(nullptr);
    EXPECT_TRUE(page.DownloadTiles.Entities.empty());
    for (short box = 2; box <= 8; ++box)
        EXPECT_FALSE(HostTesting::Dialogs().Item(DownloadsPage, box).visible) << box;
}

} // namespace
