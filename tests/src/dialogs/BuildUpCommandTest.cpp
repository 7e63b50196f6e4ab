// A build-up edited in the product manager from menu 32502 and created in the project, over a
// copy of the sample data folder: the scripted user edits the catalogue template the dialog
// opens with, saves it as an own template, creates the composite, and a second command finds the
// own template as saved.
#include "src/dialogs/DialogIds.hpp"
#include "tests/src/dialogs/MenuCommandTest.hpp"

#include "host/src/AddOnState.hpp"
#include "host/src/Report.hpp"
#include "host/src/Undo.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/DialogScript.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/PropertyBuilders.hpp"
#include "host/testing/SelectionBuilders.hpp"
#include "src/Main.hpp"

#include "zelkon/Strings.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

using namespace Corvane::DialogIds;

class BuildUpCommand : public MenuCommandTest {
protected:
    static std::vector<std::u16string> Column(short panel, short item, short column) {
        std::vector<std::u16string> texts;
        for (const auto& row : Item(panel, item).rows)
            texts.push_back(row.cells.at(column - 1).text);
        return texts;
    }
    static std::u16string Totals() { return Item(Editor, 17).text + u" / " + Item(Editor, 19).text; }
    static std::vector<std::u16string> Names(API_AttrTypeID type) {
        return HostTesting::AttributeNames(type);
    }
};

// Keeping the project's composite of the chosen name, or giving no name, returns the user to the
// editor with the build-up as it was; nothing is written, and the user can still create.
TEST_F(BuildUpCommand, DecliningTheNameReturnsToTheEditorWithTheBuildUp) {
    HostTesting::AddComposite(u"Taken", APICWall_ForWall, {});
    struct Case {
        const char* name;
        const char16_t* typed;
        Int32 answer;     // to the existing composite's alert; 0: no alert
        const char* told; // an alert of the add-on; none when empty
    };
    const Case cases[] = {
        {"an existing composite kept", u"Taken", 2, ""},
        {"no name", u"", 0, "The composite structure needs a name."},
        {"a blank name", u"   ", 0, "The composite structure needs a name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::SessionReport().clear();
        const auto composites = Names(API_CompWallID);
        const auto materials = Names(API_BuildingMaterialID);
        HostTesting::Script s;
        std::vector<std::u16string> rows;
        s.In(Manager).SelectTab(8, 2).Page(Editor).SelectRow(14, 3).Choose(
            11, u"Corvane Homlokzati lemez 100 mm");
        s.Check([&] { rows = Column(Editor, 14, 2); });
        s.Click(21).In(CompositeName).Type(3, c.typed).Click(1);
        if (c.answer != 0)
            s.Alert(c.answer);
        s.In(Manager).Page(Editor).Check([&] {
            EXPECT_EQ(Column(Editor, 14, 2), rows);
            EXPECT_EQ(Totals(), u"430 mm / 0.175 W/m²K");
            EXPECT_EQ(Names(API_CompWallID), composites);
            EXPECT_EQ(Names(API_BuildingMaterialID), materials);
        });
        // Another name creates the build-up as edited.
        s.Click(21).In(CompositeName).Type(3, u"Another name").Click(1);

        EXPECT_EQ(RunMenu(s), NoError);
        bool told = false;
        for (const auto& entry : Host::SessionReport())
            if (entry.alert && !std::string(c.told).empty() && zelkon::S(entry.text) == c.told)
                told = true;
        EXPECT_EQ(told, !std::string(c.told).empty());
        const Host::AttributeEntry* created = HostTesting::AttributeNamed(API_CompWallID, u"Another name");
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->skins.size(), rows.size());
        Host::ResetProject();
        Start();
        HostTesting::AddComposite(u"Taken", APICWall_ForWall, {});
    }
}

TEST_F(BuildUpCommand, AnEditedBuildUpBecomesTheProjectsCompositeInOneUndoStep) {
    const API_AttributeIndex hatch = HostTesting::AddFill(u"My Hatch", APIFill_Vector);
    const API_AttributeIndex surface = HostTesting::AddSurfaceMaterial(u"My Surface");
    const API_Guid group = HostTesting::AddPropertyGroup(u"Corvane");
    const API_Guid uValue = HostTesting::AddPropertyDefinition(
        HostTesting::NewDefinition(group, u"Hőátbocsátási tényező (U)", Host::PropertyType::Real));
    const auto fillsBefore = Names(API_FilltypeID);
    const auto surfacesBefore = Names(API_MaterialID);
    const short ownProducts = 2; // in the sample's own data

    HostTesting::Script s;
    s.In(Manager).SelectTab(8, 2).Page(Editor).Check([] {
        // The walls' group opens with its first template, with the layer groups' defaults.
        EXPECT_EQ(Column(Editor, 14, 2),
                  (std::vector<std::u16string>{u"Corvane Mészvakolat", u"Corvane Blokk 30",
                                               u"Corvane Homlokzati lemez 150 mm", u"Corvane Mészvakolat"}));
        EXPECT_EQ(Totals(), u"480 mm / 0.14 W/m²K");
    });
    // The facade board swapped in its row; a brick from the chooser's catalogue view; a general
    // layer found by the search, its thickness and conductivity edited.
    s.SelectRow(14, 3).Choose(11, u"Corvane Homlokzati lemez 100 mm").Check([] {
        EXPECT_EQ(Totals(), u"430 mm / 0.175 W/m²K");
    });
    s.Click(34).In(Chooser).Click(5).Check([] {
        EXPECT_EQ(Column(Chooser, 4, 1),
                  (std::vector<std::u16string>{u"Corvane Blokk 30", u"Corvane Blokk 38 hőszigetelő",
                                               u"Corvane Blokk 25 (kifutó)"}));
    });
    s.SelectRow(4, 2).Click(1).In(Manager).Page(Editor).Check(
        [] { EXPECT_EQ(Totals(), u"810 mm / 0.09 W/m²K"); });
    s.Click(34).In(Chooser).Type(15, u"vasb").SelectRow(4, 1).Click(1).In(Manager).Page(Editor);
    s.SelectRow(14, 6).Number(8, 250).Number(12, 1.2).Check(
        [] { EXPECT_EQ(Totals(), u"1060 mm / 0.088 W/m²K"); });
    // Moved to the top; the brick, now last, deleted.
    s.DragRow(14, 6, 1).SelectRow(14, 6).Click(36).Check([] {
        EXPECT_EQ(Column(Editor, 14, 2).front(), u"Vasbeton");
        EXPECT_EQ(Item(Editor, 14).rows.size(), 5u);
        EXPECT_EQ(Totals(), u"680 mm / 0.169 W/m²K");
    });
    // The layer settings opened and cancelled leave the project's attributes as they were.
    s.SelectRow(14, 3).Click(40).In(Settings).Check(
        [&] { EXPECT_GT(Names(API_FilltypeID).size(), fillsBefore.size()); });
    s.Click(2).In(Manager).Page(Editor).Check([&] {
        EXPECT_EQ(Names(API_FilltypeID), fillsBefore);
        EXPECT_EQ(Names(API_MaterialID), surfacesBefore);
    });
    // An own product, made in the chooser and added.
    s.Click(34).In(Chooser).Click(7).Click(12).In(OwnProduct);
    s.Type(5, u"Saját lemez").Number(7, 30).Number(9, 0.04).Pick(11, hatch).Pick(13, surface).Click(1);
    s.In(Chooser).SelectRow(4, ownProducts + 1).Click(1).In(Manager).Page(Editor).Check([] {
        EXPECT_EQ(Column(Editor, 14, 2).back(), u"Saját lemez");
        EXPECT_EQ(Totals(), u"710 mm / 0.15 W/m²K");
    });
    // Saved as an own template, then created under a name of its own, as a favourite.
    s.Click(39).In(TemplateName).Type(3, u"Saját homlokzat").Click(1).In(Manager).Page(Editor);
    s.Click(31).Click(21).In(CompositeName).Type(3, u"Corvane teszt fal").Click(1);

    EXPECT_EQ(RunMenu(s), NoError);

    const Host::AttributeEntry* composite = HostTesting::AttributeNamed(API_CompWallID, u"Corvane teszt fal");
    ASSERT_NE(composite, nullptr);
    std::vector<std::u16string> materials;
    std::vector<double> thicknesses;
    for (const auto& skin : composite->skins) {
        const Host::AttributeEntry* material =
            HostTesting::AttributeAt(API_BuildingMaterialID, skin.buildingMaterial);
        ASSERT_NE(material, nullptr);
        materials.push_back(material->name.Units());
        thicknesses.push_back(skin.thickness);
        // Each material's fill and surface are the project's own.
        if (material->record.buildingMaterial.cutFill != 0) {
            EXPECT_NE(HostTesting::AttributeAt(API_FilltypeID, material->record.buildingMaterial.cutFill),
                      nullptr);
        }
        if (material->record.buildingMaterial.cutSurface != 0) {
            EXPECT_NE(HostTesting::AttributeAt(API_MaterialID, material->record.buildingMaterial.cutSurface),
                      nullptr);
        }
    }
    EXPECT_EQ(materials,
              (std::vector<std::u16string>{u"Vasbeton", u"TG_Corvane Mészvakolat", u"TG_Corvane Blokk 30",
                                           u"TG_Corvane Homlokzati lemez 100 mm", u"TG_Corvane Mészvakolat",
                                           u"Saját lemez"}));
    EXPECT_THAT(thicknesses, testing::ElementsAre(testing::DoubleEq(0.25), testing::DoubleEq(0.015),
                                                  testing::DoubleEq(0.3), testing::DoubleEq(0.1),
                                                  testing::DoubleEq(0.015), testing::DoubleEq(0.03)));
    const Host::AttributeEntry* own = HostTesting::AttributeNamed(API_BuildingMaterialID, u"Saját lemez");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->record.buildingMaterial.cutFill, hatch);
    EXPECT_EQ(own->record.buildingMaterial.cutSurface, surface);

    EXPECT_EQ(HostTesting::ToolDefaultsOf(API_WallID).wall.composite, composite->Index());
    if (HOST_VERSION >= 20) {
        const auto shown = HostTesting::DefaultPropertyValue(API_WallID, uValue);
        ASSERT_TRUE(shown.has_value());
        EXPECT_DOUBLE_EQ(shown->real, 0.15);
    }
    EXPECT_FALSE(HostTesting::StoredFavorites().empty());
    ASSERT_EQ(Host::UndoSteps().size(), 1u);

    // The next command offers the own template as it was saved; cancelled, it writes nothing.
    const auto composites = Names(API_CompWallID);
    const auto buildingMaterials = Names(API_BuildingMaterialID);
    HostTesting::Script again;
    again.In(Manager).SelectTab(8, 2).Page(Editor).Choose(38, u"Saját homlokzat").Check([] {
        EXPECT_EQ(Column(Editor, 14, 2),
                  (std::vector<std::u16string>{u"Vasbeton", u"Corvane Mészvakolat", u"Corvane Blokk 30",
                                               u"Corvane Homlokzati lemez 100 mm", u"Corvane Mészvakolat",
                                               u"Saját lemez"}));
        EXPECT_EQ(Totals(), u"710 mm / 0.15 W/m²K");
    });
    again.In(Manager).CloseBox();
    EXPECT_EQ(RunMenu(again), NoError);
    EXPECT_EQ(Names(API_CompWallID), composites);
    EXPECT_EQ(Names(API_BuildingMaterialID), buildingMaterials);
    EXPECT_EQ(Host::UndoSteps().size(), 1u);
}

// The small dialogs show pictures of the add-on's own folder: when the host does not give that
// folder they open without them, and the product manager goes on.
TEST_F(BuildUpCommand, ASmallDialogOpensWhenTheHostDoesNotGiveTheAddOnsFolder) {
    const auto refuseOwnLocation = [] { Host::InjectFault("ACAPI_GetOwnLocation", "", APIERR_GENERAL); };
    struct Case {
        const char* name;
        std::function<void(HostTesting::Script&)> open;
        short dialog;
    };
    const Case cases[] = {
        {"the layer chooser", [&](HostTesting::Script& s) { s.Check(refuseOwnLocation).Click(34); }, Chooser},
        {"the layer settings",
         [&](HostTesting::Script& s) { s.SelectRow(14, 1).Check(refuseOwnLocation).Click(40); }, Settings},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t alerts = Host::Alerts().size();
        HostTesting::Script s;
        s.In(Manager).SelectTab(8, 2).Page(Editor);
        c.open(s);
        s.In(c.dialog).Click(2).In(Manager).Page(Editor).Check(
            [] { EXPECT_EQ(Item(Editor, 14).rows.size(), 4u); });
        s.In(Manager).CloseBox();
        EXPECT_EQ(RunMenu(s), NoError);
        ExpectScriptPlayed();
        EXPECT_EQ(Host::Alerts().size(), alerts);
    }
}

} // namespace
