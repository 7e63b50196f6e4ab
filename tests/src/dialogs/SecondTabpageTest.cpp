/*
 * Tests the build-up editor page through a scripted user and through direct calls, and compares
 * what the list, the preview, the totals and the controller hold afterwards. A test usually loads
 * a template with LoadEtics, queues steps in a Script and hands it to Run, which adds a closing
 * step and invokes the dialog. Checks placed in the script run while the dialog is open, those
 * after Run see what is left. Rows and columns count from 1 in script steps and in the list, while
 * Entities, Components and the preview's SelectedIndex count from 0, so nothing selected is row 0
 * but index -1.
 */
#include "src/dialogs/SecondTabpage.hpp"

#include "src/StringLists.hpp"
#include "src/dialogs/BuildUp.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/ThermalValues.hpp"

#include "tests/src/controllers/ControllerTest.hpp"
#include "tests/src/dialogs/ScriptPlayed.hpp"
#include "tests/support/FileSizeLimit.hpp"

#include "host/src/Report.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/DialogScript.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Corvane::Template;
using Corvane::dialogs::SecondTabpage;
using HostTesting::Script;

using namespace Corvane::DialogIds;

// The editor on tab 2 of the product manager's tab control, as the product manager builds it,
// with a controller of the sample data.
class EditorTest : public ControllerTest {
protected:
    // The order matters: the samples are in place before the controller is built, and the page
    // comes last because its constructor is given the tab, the controller and the cache.
    void SetUp() override {
        ControllerTest::SetUp();
        UseSamples();
        controller_ = Build();
        // The brick's surface textured, as a host hands such a surface out with its texture's
        // location, which the reader must delete.
        auto brickSurface = controller_->surfaceMaterials.Find(u"Brick - Ceramic Block");
        // If the surface is missing, SetUp returns here and the test body is skipped; TearDown
        // still runs, and resetting the empty pointers does nothing.
        ASSERT_TRUE(brickSurface);
        brickSurface->textureName = u"Corvane_Brick.jpg";
        brickSurface->textureStatus = 1;
        dialog_ =
            std::make_unique<DG::ModalDialog>(ACAPI_GetOwnResModule(), Manager, ACAPI_GetOwnResModule());
        tab_ = std::make_unique<DG::NormalTab>(*dialog_, 8);
        page_ = std::make_unique<SecondTabpage>(*tab_, 2, Editor, *controller_, cache_);
    }
    // Takes the page down before the tab and the dialog it was built on. The script is judged
    // after that, so a step that fails while they are closing would be told as well. The
    // controller is not reset here and lives until the fixture itself is destroyed.
    void TearDown() override {
        page_.reset();
        tab_.reset();
        dialog_.reset();
        ExpectScriptPlayed();
        ControllerTest::TearDown();
    }

    // Steps on the editor's page.
    static Script OnEditor() {
        // Item 8 and page 2 are the numbers SetUp gives to the tab control and the page; change
        // them together.
        Script script;
        script.In(Manager).SelectTab(8, 2).Page(Editor);
        return script;
    }
    // Plays the steps, then closes the frame.
    void Run(Script& script) {
        // The closing step is appended to the caller's own script, so a script serves for one Run
        // only; tests that run several times build a new one each time. The script has to be
        // queued before Invoke, because the steps are taken while Invoke is running.
        script.In(Manager).Do([this] { dialog_->PostCloseRequest(DG::ModalDialog::Cancel); });
        HostTesting::Play(script);
        InCommand([this] { return dialog_->Invoke(); });
    }

    std::shared_ptr<Template> TemplateOf(const std::u16string& id) const {
        return controller_->DB.FindTemplate(id);
    }
    std::shared_ptr<Corvane::Product> ProductOf(const std::u16string& id) const {
        return controller_->DB.FindProduct(id);
    }
    // Offers the product's templates first, then loads the ETICS wall with that product in it. The
    // product ends up in the third layer: P_FACADE_100 gives 15, 300, 100 and 15 mm, P_FACADE_150
    // gives 150 mm there.
    void LoadEtics(const std::u16string& product) {
        auto chosen = ProductOf(product);
        page_->LoadMatchingTemplates(chosen);
        page_->LoadComplexComposite(TemplateOf(u"T_WALL_ETICS"), chosen);
    }

    static Host::Dialogs::ItemRecord& Item(short item, short panel = Editor) {
        return HostTesting::Dialogs().Item(panel, item);
    }
    static std::u16string TextOf(short item, short panel = Editor) { return Item(item, panel).text; }
    // The column counts from 1 as on the dialog and is turned into a cell index here. The result
    // is indexed from 0, so Column(3)[2] is the thickness cell of row 3. A row with too few cells
    // throws from at instead of being read past its end.
    static std::vector<std::u16string> Column(short column, short item = 14, short panel = Editor) {
        std::vector<std::u16string> texts;
        for (const auto& row : Item(item, panel).rows)
            texts.push_back(row.cells.at(column - 1).text);
        return texts;
    }
    std::vector<double> BandThicknesses() const {
        std::vector<double> thicknesses;
        for (const auto& band : page_->Preview.Components)
            thicknesses.push_back(band.Thickness);
        return thicknesses;
    }
    // A y inside band `index` of the preview, as the preview lays its bands out.
    short BandMiddle(std::size_t index) const {
        // Repeats the preview's own layout, so it must change whenever that layout does. Bands
        // start at y 1, are at least 2 high, are cut to whole pixels and have one pixel between
        // them. With a ratio of 0.5, bands of 15 and 300 mm are 7 and 150 high; the second starts
        // at 1 + 7 + 1 = 9 and its middle is 84.
        const double ratio = page_->Preview.GetPixelRatio();
        const auto height = [ratio](const auto& band) {
            return std::trunc(std::max(2.0, band.Thickness * ratio));
        };
        double top = 1;
        for (std::size_t i = 0; i < index; ++i)
            top += height(page_->Preview.Components[i]) + 1;
        return static_cast<short>(top + height(page_->Preview.Components[index]) / 2);
    }
    // Holds every entry of the session report, alerts and others alike, so a test that expects an
    // exact count must clear the report first if earlier steps may have written to it.
    static std::vector<std::string> Reports() {
        std::vector<std::string> texts;
        for (const auto& entry : Host::SessionReport())
            texts.push_back(zelkon::S(entry.text));
        return texts;
    }

    // Declared before the page, as are the cache, the dialog and the tab, so that without a
    // TearDown the members would still be destroyed with the page first.
    std::unique_ptr<Corvane::CorvaneController> controller_;
    zelkon::ApplicationContentCache cache_{DataFolder().string()};
    std::unique_ptr<DG::ModalDialog> dialog_;
    std::unique_ptr<DG::NormalTab> tab_;
    std::unique_ptr<SecondTabpage> page_;
};

// Loads without any script, since loading fills the controls before the dialog is ever invoked. It
// pins down the whole starting state that the other tests build on.
TEST_F(EditorTest, ATemplateLoadsAsCopiesWithItsBandsTotalsAndChoices) {
    LoadEtics(u"P_FACADE_100");

    const auto& etics = TemplateOf(u"T_WALL_ETICS");
    ASSERT_EQ(4u, page_->Layers.Entities.size());
    for (std::size_t i = 0; i < 4; ++i) {
        // The layers are compared as pointers: the page must hold objects of its own, or an edit
        // on screen would change the catalogue's template. The products inside them stay shared.
        EXPECT_NE(etics->Layers[i], page_->Layers.Entities[i]);
        EXPECT_EQ(etics->Layers[i]->CurrentProduct, page_->Layers.Entities[i]->CurrentProduct);
    }
    EXPECT_EQ((std::vector<std::u16string>{u"Corvane Mészvakolat", u"Corvane Blokk 30",
                                           u"Corvane Homlokzati lemez 100 mm", u"Corvane Mészvakolat"}),
              Column(2));
    EXPECT_EQ((std::vector<std::u16string>{u"15 mm", u"300 mm", u"100 mm", u"15 mm"}), Column(3));
    EXPECT_EQ((std::vector<double>{15, 300, 100, 15}), BandThicknesses());
    EXPECT_EQ(-1, page_->Preview.SelectedIndex);
    EXPECT_EQ(u"430 mm", TextOf(17));
    // The resistances of this wall add up to 5.70158, whose inverse is 0.17539; the total shows
    // three decimals.
    EXPECT_EQ(u"0.175 W/m²K", TextOf(19));
    for (const auto& row : Item(14).rows)
        EXPECT_EQ(16, row.fontStyle);

    // The pop-ups must hold the very objects of the database, not equal copies, because the page
    // finds its choice again by them.
    EXPECT_EQ(etics->SurfaceResistance, page_->SurfaceResistances.GetSelectedEntity());
    EXPECT_EQ(etics, page_->NormalTemplates.GetSelectedEntity());
    // Only one of the two template pop-ups can name the loaded template; the other one stands on
    // its placeholder.
    EXPECT_EQ(u"dummy_template", page_->OwnTemplates.GetSelectedEntity()->Id);
    EXPECT_EQ(etics, controller_->CurrentTemplate);
    // Loading is not an edit. The flag has to stay clear until the user changes something.
    EXPECT_FALSE(page_->BuildUpChanged);
    EXPECT_TRUE(Item(21).enabled);
    // The lime plaster's one option in items 28 and 29; the drawing and the design text shown.
    EXPECT_FALSE(Item(26).visible);
    EXPECT_TRUE(Item(28).visible && Item(29).visible);
    EXPECT_TRUE(Item(30).visible && Item(33).visible);
    EXPECT_EQ(etics->DesignInfo, TextOf(33));

    // A template without layers empties both and shows no totals.
    page_->LoadTemplate(Corvane::dialogs::PlaceholderTemplate(controller_->DB));
    // The totals become a dash instead of a zero, and item 21, which creates the composite, is
    // switched off along with them.
    EXPECT_TRUE(Item(14).rows.empty());
    EXPECT_TRUE(page_->Preview.Components.empty());
    EXPECT_EQ(u"-", TextOf(17));
    EXPECT_EQ(u"-", TextOf(19));
    EXPECT_FALSE(Item(21).enabled);
}

// One long script on a single open dialog, where each step starts from what the one before it
// left. Every edit has to reach the layer, its cell, its band and both totals, so the numbers can
// be followed from 430 mm at the start to 480 mm at the end.
TEST_F(EditorTest, EditingMovingAndDeletingKeepTheListThePreviewAndTheTotalsInStep) {
    LoadEtics(u"P_FACADE_100");
    Script script = OnEditor();
    // A general layer through the chooser: the search ignores case.
    script.Click(34)
        .In(Chooser)
        .Type(15, u"BETON")
        .Check([] { EXPECT_EQ((std::vector<std::u16string>{u"Vasbeton"}), Column(1, 4, Chooser)); })
        .SelectRow(4, 1)
        .Click(1)
        .In(Manager)
        .Page(Editor)
        .Check([this] {
            EXPECT_EQ(u"Vasbeton", Column(2).back());
            EXPECT_EQ(5u, page_->Preview.Components.size());
            // The concrete brings 200 mm to the 430 mm already there, and its band is appended as
            // the fifth.
            EXPECT_EQ(u"630 mm", TextOf(17));
            EXPECT_EQ(u"0.171 W/m²K", TextOf(19));
        })
        // Thickness and conductivity count as the cells show them.
        .SelectRow(14, 5)
        .Number(8, 1234.5678)
        .Number(12, 0.234567)
        .Check([this] {
            EXPECT_EQ(u"1234.57 mm", Column(3).back());
            EXPECT_EQ(u"0.23456", Column(4).back());
            // The cell is rounded for display, but the layer and the band keep the number as it
            // was typed.
            EXPECT_DOUBLE_EQ(1234.5678, page_->Layers.Entities.back()->Thickness);
            EXPECT_DOUBLE_EQ(1234.5678, page_->Preview.Components.back().Thickness);
            // 430 + 1234.5678 = 1664.5678. The new row adds 1.2345678 / 0.23456 = 5.263 to the
            // resistance of 5.70158, which makes 10.965 and a U value of 0.0912, shown as 0.091.
            EXPECT_EQ(u"1664.57 mm", TextOf(17));
            EXPECT_EQ(u"0.091 W/m²K", TextOf(19));
        })
        // A catalogue row swaps its product in its name cell.
        .SelectRow(14, 3)
        .Choose(11, u"Corvane Homlokzati lemez 150 mm")
        .Check([this] {
            EXPECT_EQ(u"150 mm", Column(3)[2]);
            // The band has to follow the product's thickness too: 50 mm more in the third layer
            // also lifts the total from 1664.57 to 1714.57 mm.
            EXPECT_DOUBLE_EQ(150, page_->Preview.Components[2].Thickness);
            EXPECT_EQ(u"1714.57 mm", TextOf(17));
        })
        .DragRow(14, 5, 1)
        .Check([this] {
            EXPECT_EQ(u"Vasbeton", Column(2).front());
            // The dragged layer arrives with its edited thickness, and the other bands keep their
            // order behind it.
            EXPECT_EQ((std::vector<double>{1234.5678, 15, 300, 150, 15}), BandThicknesses());
            // Row 3 was selected and is row 4 now, in the list and in the preview.
            EXPECT_EQ(4, Item(14).SelectedRow());
            EXPECT_EQ(3, page_->Preview.SelectedIndex);
        })
        .SelectRow(14, 1)
        .Click(36)
        .Check([this] {
            // Row 1 is the dragged concrete, so the four rows of the template remain, with the 150
            // mm board in place of the 100 mm one: 15 + 300 + 150 + 15 = 480.
            EXPECT_EQ(4u, Item(14).rows.size());
            EXPECT_EQ((std::vector<double>{15, 300, 150, 15}), BandThicknesses());
            EXPECT_EQ(u"480 mm", TextOf(17));
            EXPECT_EQ(u"0.14 W/m²K", TextOf(19));
        });
    Run(script);
    // Checked after the dialog has closed: the flag outlasts the deletion of the added layer,
    // since the swapped board still differs from the template.
    EXPECT_TRUE(page_->BuildUpChanged);
    // The catalogue's template itself was not edited.
    EXPECT_EQ(4u, TemplateOf(u"T_WALL_ETICS")->Layers.size());
}

// A blank layer name could not be written: the name cell keeps the layer's name, and the layer
// settings' OK waits for a name, as the own product and own template dialogs do.
TEST_F(EditorTest, ABlankLayerNameIsRefusedWhereItIsTyped) {
    LoadEtics(u"P_FACADE_100");
    // Nothing, spaces only, and a mix with a tab: a check for an empty string alone would let the
    // last two through.
    const std::u16string blanks[] = {u"", u"   ", u" \t "};
    Script script = OnEditor();
    // The test needs a general layer, because a catalogue row offers a pop-up in its name cell and
    // no text field. The one added here becomes row 5.
    script.Click(34).In(Chooser).Type(15, u"beton").SelectRow(4, 1).Click(1).In(Manager).Page(Editor);
    script.SelectRow(14, 5);
    // This loop only queues steps. The checks run later, inside Run, and so each takes its own
    // copy of the blank text.
    for (const std::u16string& blank : blanks)
        script.Type(10, blank).Check([this, blank] {
            SCOPED_TRACE("cell: \"" + zelkon::S(blank) + "\"");
            // The cell and the layer are checked separately, since a refusal could restore one and
            // leave the blank in the other.
            EXPECT_EQ(u"Vasbeton", Column(2).back());
            EXPECT_EQ(u"Vasbeton", page_->Layers.Entities.back()->Name);
        });
    // A proper name after the refused ones must still be taken, so a refusal does not lock the
    // cell.
    script.Type(10, u"Beton B").Check([this] { EXPECT_EQ(u"Beton B", page_->Layers.Entities.back()->Name); });
    script.Click(40).In(Settings).Check([] { EXPECT_TRUE(Item(1, Settings).enabled); }).Page(SettingsPage);
    // OK is followed through both changes: it goes off with each blank and comes back with the
    // next real name.
    for (const std::u16string& blank : blanks)
        script.Type(4, blank).Check([blank] {
            SCOPED_TRACE("settings: \"" + zelkon::S(blank) + "\"");
            EXPECT_FALSE(Item(1, Settings).enabled);
        });
    script.Type(4, u"Beton C").Check([] { EXPECT_TRUE(Item(1, Settings).enabled); });
    // Leaves through Cancel with a blank in the field. Neither that blank nor the earlier Beton C
    // may reach the layer, which keeps the name given in its cell.
    script.Type(4, u" ").Page(0).Click(2).In(Manager).Page(Editor).Check(
        [this] { EXPECT_EQ(u"Beton B", page_->Layers.Entities.back()->Name); });
    Run(script);
}

// The fills and surfaces written for the layer settings that the host will not delete again are
// told, each kind, not left in the project without a word.
TEST_F(EditorTest, ARefusedDeletionOfTheLayerSettingsAttributesIsTold) {
    // Loaded once for both cases; the settings are opened and cancelled in each.
    LoadEtics(u"P_FACADE_100");
    struct Case {
        const char* name;
        int skip; // deletions the host does before it refuses one: the fills go first
        std::string told;
    };
    // Surfaces first: what a case leaves is in the project and is not written again, and the
    // fills stay temporary for the second case.
    const Case cases[] = {
        {"surfaces", 1, "surface(s) written into the project for the layer settings"},
        {"fills", 0, "fill(s) written into the project for the layer settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases count alerts, so the first one's alert must be gone before the second begins.
        Host::SessionReport().clear();
        Script script = OnEditor();
        // The fault is set while the settings are open, so it strikes the deletion on leaving and
        // not an earlier one. With a skip of 1 the fills are deleted and the surfaces are refused;
        // with 0 the fills are refused at once.
        script.SelectRow(14, 2).Click(40).In(Settings).Do(
            [&] { Host::InjectFault("ACAPI_Attribute_DeleteMore", "", APIERR_GENERAL, c.skip); });
        script.Click(2).In(Manager).Page(Editor);
        Run(script);
        std::vector<std::string> alerts;
        // Only entries shown as alerts count here: a line in the report alone would not have told
        // the user.
        for (const auto& entry : Host::SessionReport())
            if (entry.alert)
                alerts.push_back(zelkon::S(entry.text));
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_NE(alerts[0].find(c.told), std::string::npos) << alerts[0];
        EXPECT_NE(alerts[0].find("could not be deleted again (host error 0x"), std::string::npos)
            << alerts[0];
    }
}

// The settings dialog can offer only attributes that are in the project, so the database's fills
// and surfaces are there while it is open and must be gone afterwards. The test goes through
// Cancel, through OK with the fill untouched, and through OK with a fill that the database does
// not take.
TEST_F(EditorTest, TheLayerSettingsLeaveTheProjectsAttributesAsTheUserHasThem) {
    // The user's own fill of a name the attribute database also has, of another kind; and the
    // brick layer's fill, which the database does not take (solid).
    const API_AttributeIndex usersBrick = HostTesting::AddFill(u"Corvane Brick", APIFill_Solid);
    const API_AttributeIndex layerFill = HostTesting::AddFill(u"Brick", APIFill_Solid);
    const API_AttributeIndex otherSolid = HostTesting::AddFill(u"Other Solid", APIFill_Solid);
    // Taken after the test's own three fills were added, so that these count as the user's and
    // have to survive every round.
    const auto fillsBefore = HostTesting::AttributeNames(API_FilltypeID);
    const auto surfacesBefore = HostTesting::AttributeNames(API_MaterialID);
    LoadEtics(u"P_FACADE_100");
    const auto brick = page_->Layers.Entities[1];
    // Remembered as a pointer, so that the later comparisons prove the layer kept the same fill
    // object and not one of equal content.
    const auto brickFill = brick->Fill;
    ASSERT_TRUE(brickFill);

    // Comparing the names is not enough for the user's Corvane Brick, as an overwritten fill would
    // keep its name; its kind has to be solid still.
    const auto unchanged = [&] {
        EXPECT_EQ(fillsBefore, HostTesting::AttributeNames(API_FilltypeID));
        EXPECT_EQ(surfacesBefore, HostTesting::AttributeNames(API_MaterialID));
        EXPECT_EQ(APIFill_Solid,
                  HostTesting::AttributeAt(API_FilltypeID, usersBrick)->record.filltype.subType);
    };
    // Runs while the settings are open. Each fill and surface of the database must be found by
    // name, yet the user's fill of the same name is left solid. Item 19 shows the project's own
    // Brick fill, although the database has no such solid fill.
    const auto allThere = [&] {
        for (const auto& fill : controller_->fills.items)
            EXPECT_NE(nullptr, HostTesting::AttributeNamed(API_FilltypeID, fill->name))
                << zelkon::S(fill->name);
        for (const auto& surface : controller_->surfaceMaterials.items)
            EXPECT_NE(nullptr, HostTesting::AttributeNamed(API_MaterialID, surface->name))
                << zelkon::S(surface->name);
        EXPECT_EQ(APIFill_Solid,
                  HostTesting::AttributeAt(API_FilltypeID, usersBrick)->record.filltype.subType);
        EXPECT_EQ(layerFill, Item(19, SettingsPage).value);
    };
    Script script = OnEditor();
    script.SelectRow(14, 2)
        .Click(40)
        .In(Settings)
        .Check(allThere)
        .Page(SettingsPage)
        .Number(30, 777)
        .Page(0)
        .Click(2)
        .In(Manager)
        .Page(Editor)
        .Check([&] {
            unchanged();
            // Cancel drops the priority typed in the settings; the same number is typed again
            // below and then kept by OK.
            EXPECT_NE(777, brick->Priority);
        })
        // OK with the fill untouched keeps the layer's fill, though the database would not take it.
        .SelectRow(14, 2)
        .Click(40)
        .In(Settings)
        .Page(SettingsPage)
        .Number(30, 777)
        .Page(0)
        .Click(1)
        .In(Manager)
        .Page(Editor)
        .Check([&] {
            unchanged();
            EXPECT_EQ(777, brick->Priority);
            EXPECT_EQ(brickFill, brick->Fill);
            // No report up to this point, so the single one expected after the next round can only
            // come from the refused fill.
            EXPECT_TRUE(Reports().empty());
            // OK leaves the list and the preview without a selection, which is why the row is
            // selected again before the next round.
            EXPECT_EQ(0, Item(14).SelectedRow());
            EXPECT_EQ(-1, page_->Preview.SelectedIndex);
        })
        // A fill the database does not take keeps the previous one, and the user is told.
        .SelectRow(14, 2)
        .Click(40)
        .In(Settings)
        .Page(SettingsPage)
        .Pick(19, otherSolid)
        .Page(0)
        .Click(1)
        .In(Manager)
        .Page(Editor)
        .Check([&] {
            unchanged();
            EXPECT_EQ(brickFill, brick->Fill);
            ASSERT_EQ(1u, Reports().size());
            EXPECT_NE(std::string::npos, Reports()[0].find("keeps its previous one"));
        });
    Run(script);
}

// Follows one own product from its dialog through the chooser into a layer, then saves the
// build-up as an own template. The point is the moment of saving: later edits must not change what
// was saved, and a newly built controller must read back the same.
TEST_F(EditorTest, AnOwnProductAndAnOwnTemplateAreSavedAsTheyWereWhenSaved) {
    const API_AttributeIndex hatch = HostTesting::AddFill(u"My Hatch", APIFill_Vector);
    const API_AttributeIndex surface = HostTesting::AddSurfaceMaterial(u"My Surface");
    LoadEtics(u"P_FACADE_100");
    // The list the chooser should show, built with the same two conditions: own products, without
    // the hidden ones, in the database's order.
    std::vector<std::u16string> own;
    for (const auto& product : controller_->DB.Products())
        if (product->IsOwnProduct && !product->Hidden)
            own.push_back(product->Name);
    std::shared_ptr<Template> saved;
    Script script = OnEditor();
    script.Click(34)
        .In(Chooser)
        .Click(7)
        .Check([&] { EXPECT_EQ(own, Column(1, 4, Chooser)); })
        .Click(12)
        .In(OwnProduct)
        .Check([] { EXPECT_FALSE(Item(1, OwnProduct).enabled); })
        .Type(5, u"   ")
        .Check([] { EXPECT_FALSE(Item(1, OwnProduct).enabled); })
        .Type(5, u"Saját szigetelés")
        .Check([] { EXPECT_TRUE(Item(1, OwnProduct).enabled); })
        .Number(7, 80)
        .Number(9, 0.04)
        .Pick(11, hatch)
        .Pick(13, surface)
        .Click(1)
        .In(Chooser)
        .Check([&] {
            // Runs while the script is being played, long after the steps below were put together.
            own.push_back(u"Saját szigetelés");
            EXPECT_EQ(own, Column(1, 4, Chooser));
        })
        .SelectRow(4, static_cast<short>(own.size() + 1))
        .Click(1)
        .In(Manager)
        .Page(Editor)
        .Check([] {
            EXPECT_EQ(u"Saját szigetelés", Column(2).back());
            EXPECT_EQ(u"80 mm", Column(3).back());
        })
        .Click(39)
        .In(TemplateName)
        .Type(3, u" \t ")
        .Check([] { EXPECT_FALSE(Item(1, TemplateName).enabled); })
        .Type(3, u"Saját fal")
        .Click(1)
        .In(Manager)
        .Page(Editor)
        .Check([&] {
            // Kept beyond the script, for the comparison after the edit and for the look-up in the
            // next controller.
            saved = page_->OwnTemplates.GetSelectedEntity();
            ASSERT_TRUE(saved);
            EXPECT_EQ(u"Saját fal", saved->Name);
            EXPECT_EQ(u"dummy_template", page_->NormalTemplates.GetSelectedEntity()->Id);
            // The saved template must hold copies of the layers; with shared ones the edit of the
            // thickness below would change it too.
            for (std::size_t i = 0; i < saved->Layers.size(); ++i)
                EXPECT_NE(page_->Layers.Entities[i], saved->Layers[i]);
        })
        // Later edits on screen do not reach the saved template.
        .SelectRow(14, 5)
        .Number(8, 120)
        .Check([&] {
            // The edit arrived on screen, which gives the next line its meaning: 120 mm in the
            // page, still 80 mm in the saved template.
            EXPECT_DOUBLE_EQ(120, page_->Layers.Entities[4]->Thickness);
            EXPECT_DOUBLE_EQ(80, saved->Layers[4]->Thickness);
        });
    Run(script);

    // The next command finds both as they were saved.
    auto next = Build();
    // The look-up goes by the id the save gave out, and the reloaded layers must find the own
    // product and its fill again by themselves.
    ASSERT_TRUE(next->DB.ContainsTemplate(saved->Id));
    const auto& reloaded = next->DB.FindTemplate(saved->Id);
    EXPECT_EQ(u"Saját fal", reloaded->Name);
    ASSERT_EQ(5u, reloaded->Layers.size());
    EXPECT_DOUBLE_EQ(80, reloaded->Layers[4]->Thickness);
    EXPECT_EQ(u"Saját szigetelés", reloaded->Layers[4]->CurrentProduct->Name);
    EXPECT_EQ(u"My Hatch", reloaded->Layers[4]->CurrentProduct->Fill->Name);
    // The catalogue layer in the middle is checked as well, so own and catalogue products both
    // come back from the file.
    EXPECT_EQ(u"Corvane Homlokzati lemez 100 mm", reloaded->Layers[2]->CurrentProduct->Name);
}

// Mended: a refused save switched the own templates to the placeholder, and the typed name stayed
// on the working template as the composite's proposed name.
TEST_F(EditorTest, ARefusedOwnTemplateSaveChangesNothing) {
    // The flag chooses how the save is made to fail: by a name typed into a layer, or by a limit
    // on file size put around the whole run.
    const std::pair<const char*, bool> cases[] = {{"a layer name holding a bar", true},
                                                  {"a full disk", false}};
    for (const auto& [name, barredLayer] : cases) {
        SCOPED_TRACE(name);
        Host::SessionReport().clear();
        const auto roof = TemplateOf(u"T_ROOF_PITCHED");
        auto tile = ProductOf(u"P_TILE_CLASSIC");
        // Loaded anew for each case, so the name with the bar does not carry over into the second
        // one.
        page_->LoadMatchingTemplates(tile);
        page_->LoadComplexComposite(roof, tile);
        // A copy of the list, since the page's own list is what a failed save might change.
        const auto ownBefore = page_->OwnTemplates.Entities;
        Script script = OnEditor();
        if (barredLayer)
            script.SelectRow(14, 2).Type(10, u"Lég|rés");
        script.Click(39).In(TemplateName).Type(3, u"Saját tető").Click(1).In(Manager).Page(Editor).Check([&] {
            // Exactly one report, and it is checked before the state, so the save is known to have
            // failed and not to have been skipped.
            ASSERT_EQ(1u, Reports().size());
            EXPECT_EQ(roof, page_->NormalTemplates.GetSelectedEntity());
            EXPECT_EQ(u"dummy_template", page_->OwnTemplates.GetSelectedEntity()->Id);
            EXPECT_EQ(ownBefore, page_->OwnTemplates.Entities);
            EXPECT_EQ(roof, controller_->CurrentTemplate);
            // The name is looked for in four places: the pop-ups, the working template, the
            // composite's proposed name and the database.
            EXPECT_EQ(roof->Id, controller_->WorkingTemplate->Id);
            EXPECT_EQ(roof->Name, controller_->WorkingTemplate->Name);
            EXPECT_EQ(std::u16string::npos, controller_->GetDefaultCompositeName().find(u"Saját tető"));
            for (const auto& tmpl : controller_->DB.Templates())
                EXPECT_NE(u"Saját tető", tmpl->Name);
        });
        // The limit is in force only while the script is played, so the loading above and the next
        // case are not touched by it.
        if (barredLayer)
            Run(script);
        else
            ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(64, [&] { Run(script); }));
    }
}

// A handler that throws must be reported and must leave nothing half done. Two ways are tried:
// choosing a template that cannot be loaded, and selecting a row whose type cannot be read. Both
// reports carry the same text, so the count shows that each came.
TEST_F(EditorTest, AFailingHandlerIsReportedAndLeavesThePageAsItWas) {
    // A template whose layer has no type, offered beside the facade board's templates.
    auto bad = std::make_shared<Template>();
    bad->Id = u"T_BAD";
    bad->Name = u"Hibás";
    auto layer = std::make_shared<Template::TLayer>();
    layer->SetProductData(ProductOf(u"GL_CONCRETE"));
    // Set after the product data, so that the layer is complete except for its type.
    layer->LayerType = Corvane::Layer_Type::none;
    bad->Layers.push_back(layer);
    controller_->DB.AddTemplate(bad);
    // Added to the product before LoadEtics, because that call fills the pop-up from the product's
    // templates.
    ProductOf(u"P_FACADE_100")->Templates.push_back(bad);
    LoadEtics(u"P_FACADE_100");
    const auto etics = TemplateOf(u"T_WALL_ETICS");
    const auto rows = page_->Layers.Entities;

    Script script = OnEditor();
    script.Choose(25, u"Hibás")
        .Check([&] {
            // The same layer objects as before, not a new set with equal values: the failed load
            // must not have touched the list.
            EXPECT_EQ(rows, page_->Layers.Entities);
            EXPECT_EQ(4u, page_->Preview.Components.size());
            EXPECT_EQ(etics, controller_->CurrentTemplate);
            EXPECT_EQ(u"0.175 W/m²K", TextOf(19));
            ASSERT_EQ(1u, Reports().size());
            EXPECT_EQ("Unknown layer type!", Reports()[0]);
        })
        // A row whose type icon is none of the three offers no editors and stays unselected.
        .Do([] { Item(14).rows[1].cells[4].icon = DG::Icon(ACAPI_GetOwnResModule(), DialogIcon); })
        .SelectRow(14, 2)
        .Check([&] {
            // The reading of the icon fails in the middle of selecting, so both the list and the
            // preview have to be back at no selection.
            EXPECT_EQ(0, Item(14).SelectedRow());
            EXPECT_EQ(-1, page_->Preview.SelectedIndex);
            ASSERT_EQ(2u, Reports().size());
            EXPECT_EQ("Unknown layer type!", Reports()[1]);
        });
    Run(script);
}

// One choice is made for the lime plaster, which is the first and the last layer. Creating
// collects the results for each layer by itself: both plasters receive the coarse fill, while the
// brick and the board, having no options, receive an empty list.
TEST_F(EditorTest, CreateCollectsEachLayersOwnOptionChoiceAndAsksTheName) {
    LoadEtics(u"P_FACADE_100");
    Script script = OnEditor();
    script.Choose(29, u"Durva (2 mm)").Click(21).In(CompositeName).Type(3, u"Saját homlokzat").Click(1);
    Run(script);

    const Template& working = *controller_->WorkingTemplate;
    EXPECT_EQ(u"Saját homlokzat", working.Name);
    // The working template takes over the page's layers themselves. The fatal check also guards
    // the loop below, which would otherwise index a shorter list.
    ASSERT_EQ(page_->Layers.Entities, working.Layers);
    const std::vector<std::vector<std::string>> results = {
        {"FILL_PLASTER_COARSE"}, {}, {}, {"FILL_PLASTER_COARSE"}};
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(results[i], working.Layers[i]->ParameterResults);
    }
}

// Separates the two possible sources of the surface resistances: the set in the loaded template
// and the set chosen in the pop-up. Without resistances 1 / 5.53158 = 0.18078 is shown as 0.18,
// and with the wall's set 1 / 5.70158 = 0.17539 is shown as 0.175, so the total tells which one
// was used.
TEST_F(EditorTest, TheLoadedTemplatesOwnSetCountsOnlyInTheHost19Build) {
    // A copy of the ETICS build-up whose set the pop-up does not hold (no resistances at all).
    LoadEtics(u"P_FACADE_100");
    auto copy = std::make_shared<Template>();
    copy->Id = u"T_COPY";
    copy->Name = u"Másolat";
    // Copies, so that the two templates share no layer; the build-up is the same and only the set
    // of resistances can make a difference.
    copy->Layers = Corvane::dialogs::CopiedLayers(TemplateOf(u"T_WALL_ETICS")->Layers, false);
    copy->SurfaceResistance = std::make_shared<Corvane::FeluletiEllenallas>();
    page_->LoadTemplate(copy);
    // R without resistances is 5.53158...; with those of the wall still chosen 5.70158...
    EXPECT_EQ(HOST_VERSION == 19 ? u"0.18 W/m²K" : u"0.175 W/m²K", TextOf(19));
}

TEST_F(EditorTest, ModificationModeShowsTheTemplateNameAndMovesTheSaveButtonUp) {
    // Read before the switch, as the check is on how far the button moves and not on a fixed
    // place.
    const short saveY = Item(39).y;
    page_->SwitchToModificationMode();
    // The controls for choosing another template or radio go away, together with the delete
    // button, item 41; the name in items 3 and 4 is shown in their place.
    for (const short item : {1, 2, 23, 24, 25, 37, 38, 41})
        EXPECT_FALSE(Item(item).visible) << item;
    EXPECT_TRUE(Item(3).visible && Item(4).visible);
    EXPECT_EQ(saveY - 99, Item(39).y);
    EXPECT_EQ(Corvane::LocalizedUText(Corvane::ManagerText::ModifySelection), page_->CreateButton.Caption);
}

// Selecting a row decides which editors lie over its cells, and the editors of the row before must
// go away. The rows are selected both in the list and by a click in the preview, since both ways
// have to end in the same state.
TEST_F(EditorTest, EachRowOffersExactlyItsOwnEditorsHoweverItWasSelected) {
    // Pitched roof: a tile that ignores the U value, an air gap, the roof wool, a membrane.
    auto tile = ProductOf(u"P_TILE_CLASSIC");
    page_->LoadComplexComposite(TemplateOf(u"T_ROOF_PITCHED"), tile);
    using Editors = std::map<short, short>; // column -> item
    // The names tell two things apart. A general row has a text field for its name and may change
    // its thickness, a catalogue row has a pop-up and may not. The rows without U leave out column
    // 4, the conductivity, because that value would count for nothing.
    const Editors catalogueNoU = {{2, 11}, {5, 9}};
    const Editors generalNoU = {{2, 10}, {3, 8}, {5, 9}};
    const Editors catalogue = {{2, 11}, {4, 12}, {5, 9}};
    const Editors general = {{2, 10}, {3, 8}, {4, 12}, {5, 9}};
    enum class By { List, Preview };
    struct Case {
        By by;
        short row;
        Editors editors;
    };
    // In this order: each row follows one that had other editors.
    const Case cases[] = {
        {By::List, 4, general},         {By::List, 1, catalogueNoU},  {By::List, 4, general},
        {By::Preview, 1, catalogueNoU}, {By::List, 2, generalNoU},    {By::Preview, 3, catalogue},
        {By::Preview, 4, general},      {By::Preview, 2, generalNoU}, {By::List, 3, catalogue},
    };
    // Each case is a separate Run on the same page, so the selection and the editors of the case
    // before are still there when the next begins.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.by == By::List ? " from the list" : " from the preview"));
        Script script = OnEditor();
        if (c.by == By::List)
            script.SelectRow(14, c.row);
        else
            script.UserClick(7, 10, BandMiddle(c.row - 1));
        // The selection is compared in both counts: row 3 of the list is index 2 of the preview.
        script.Check([&] {
            EXPECT_EQ(c.row, Item(14).SelectedRow());
            EXPECT_EQ(c.row - 1, page_->Preview.SelectedIndex);
            EXPECT_EQ(c.editors, Item(14).onTabItems);
            // The map in the list and the visibility of the controls are separate states. An
            // editor left visible but no longer in the map would lie over a cell that is not its
            // own.
            for (const short editor : {8, 9, 10, 11, 12}) {
                const bool offered = std::any_of(c.editors.begin(), c.editors.end(),
                                                 [&](const auto& entry) { return entry.second == editor; });
                EXPECT_EQ(offered, Item(editor).visible) << editor;
            }
            EXPECT_EQ(page_->Layers.Entities[c.row - 1]->LayerType, page_->TypeEditor.GetSelectedEntity());
        });
        Run(script);
    }
    // The roof wool's pop-up offers its layer group: the roof insulation and the facade board.
    EXPECT_EQ(2u, page_->ProductEditor.Entities.size());

    // A click above the first band selects nothing and offers nothing.
    Script script = OnEditor();
    // Bands begin at y 1, so y 0 hits none of them. Row 3 was selected until now, which makes this
    // a real change to no selection.
    script.UserClick(7, 10, 0).Check([this] {
        EXPECT_EQ(0, Item(14).SelectedRow());
        EXPECT_EQ(-1, page_->Preview.SelectedIndex);
        EXPECT_TRUE(Item(14).onTabItems.empty());
    });
    Run(script);
}

// Cutting to four decimals by multiplying and truncating would turn 0.69 into 0.6899. The first
// two cases must come out unchanged, while 0.12345 has one decimal too many and is cut, not
// rounded up, to 0.1234.
TEST_F(EditorTest, ACatalogueConductivityOfFourDecimalsIsOfferedAndShownAsItIs) {
    // 0.69 * 10000 is 6899.99... in doubles.
    const struct {
        double conductivity;
        double offered;
        std::u16string shown;
    } cases[] = {{0.69, 0.69, u"0.69"}, {0.57, 0.57, u"0.57"}, {0.12345, 0.1234, u"0.1234"}};
    for (const auto& [conductivity, offered, shown] : cases) {
        SCOPED_TRACE(conductivity);
        // Changes the database's product before the load, and the script then swaps that product
        // in, so the value passes through the same path as a user's choice.
        ProductOf(u"P_FACADE_150")->ThCond = conductivity;
        LoadEtics(u"P_FACADE_100");
        Script script = OnEditor();
        // Named copies: clang 14 does not capture structured bindings.
        script.SelectRow(14, 3)
            .Choose(11, u"Corvane Homlokzati lemez 150 mm")
            .Check([&, offered = offered, shown = shown] {
                // The editor and the cell are checked apart, as one holds a number and the other a
                // text.
                EXPECT_EQ(offered, Item(12).value);
                EXPECT_EQ(shown, Corvane::dialogs::Trimmed(Column(4)[2]));
            });
        Run(script);
    }
}

// Mended: a NaN thickness became a "nan mm" cell, a "nan m" skin and Thickness="nan" in own data.
TEST_F(EditorTest, ACellEditThatIsNotAFiniteNumberChangesNothingAndSaysSo) {
    // Row 4 of the pitched roof: a general layer with thickness and conductivity editors.
    page_->LoadComplexComposite(TemplateOf(u"T_ROOF_PITCHED"), ProductOf(u"P_TILE_CLASSIC"));
    struct Case {
        short editor;
        double value;
        std::string told;
    };
    // Not-a-number and both infinities are spread over the two editors. Each message names the
    // quantity and the value, so a message from the wrong editor would be noticed.
    const Case cases[] = {
        {8, std::nan(""), "The thickness must be a finite number, not nan."},
        {8, -HUGE_VAL, "The thickness must be a finite number, not -inf."},
        {12, HUGE_VAL, "The thermal conductivity must be a finite number, not inf."},
        {12, std::nan(""), "The thermal conductivity must be a finite number, not nan."},
    };
    const auto layer = page_->Layers.Entities[3];
    // A copy of the layer by value. The pointer above shows the live layer, so comparing it with
    // itself would prove nothing.
    const Template::TLayer before = *layer;
    const auto cells = Item(14).rows;
    const auto bands = BandThicknesses();
    // All of the state is remembered once, before the first case; as no case may change anything,
    // it holds for all of them.
    const std::u16string totals[] = {TextOf(17), TextOf(19)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        Host::SessionReport().clear();
        Script script = OnEditor();
        // As a host that let the number through would hand it on, through the toolkit's observer.
        script.SelectRow(14, 4).Do([&] {
            zelkon::ac::dgx::RunReported([&] {
                // Calls the handler as the control would, inside the observer that turns an
                // exception into a report. Typing the value through the script could be stopped by
                // the control before it came this far.
                if (c.editor == 8)
                    page_->ThicknessEditor.ChangeHandler(c.value);
                else
                    page_->LambdaEditor.ChangeHandler(c.value);
            });
        });
        script.Check([&] {
            EXPECT_EQ((std::vector<std::string>{c.told}), Reports());
            EXPECT_EQ(before.Thickness, layer->Thickness);
            EXPECT_EQ(before.Lambda, layer->Lambda);
            // The thickness and conductivity cells must still show the old texts, not merely the
            // layer behind them the old numbers.
            for (short column : {3, 4})
                EXPECT_EQ(cells[3].cells[column - 1].text, Item(14).rows[3].cells[column - 1].text);
            EXPECT_EQ(bands, BandThicknesses());
            EXPECT_EQ(totals[0], TextOf(17));
            EXPECT_EQ(totals[1], TextOf(19));
            EXPECT_FALSE(page_->BuildUpChanged);
        });
        Run(script);
    }
}

// A drag changes row numbers but must not change which layer is selected. For {2, 4, 1} the layer
// of row 2 ends in row 3, for {3, 1, 4} that of row 3 ends in row 2, for {4, 4, 1} the dragged
// layer itself is the selected one, and {1, 2, 3} leaves the selected row where it is.
TEST_F(EditorTest, AfterADragTheListAndThePreviewSelectTheSameLayer) {
    struct Case {
        short selected; // 0: none
        short from, to;
    };
    const Case cases[] = {{2, 4, 1}, {4, 4, 1}, {1, 2, 3}, {3, 1, 4}, {0, 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + ": " + std::to_string(c.from) + " -> " +
                     std::to_string(c.to));
        LoadEtics(u"P_FACADE_100");
        // The layer is held by pointer and not by row, since its row is just what the drag may
        // change.
        const std::shared_ptr<Template::TLayer> chosen =
            c.selected > 0 ? page_->Layers.Entities[c.selected - 1] : nullptr;
        // Used after the drag and again after the deletion. It compares the selection and the
        // order of thicknesses between the list and the preview; with no selection, row 0 gives
        // index -1.
        const auto inStep = [this] {
            const short row = Item(14).SelectedRow();
            EXPECT_EQ(row - 1, page_->Preview.SelectedIndex);
            std::vector<double> rows;
            for (const auto& layer : page_->Layers.Entities)
                rows.push_back(layer->Thickness);
            EXPECT_EQ(rows, BandThicknesses());
        };
        Script script = OnEditor();
        if (c.selected > 0)
            script.SelectRow(14, c.selected);
        script.DragRow(14, c.from, c.to).Check([&] {
            inStep();
            // With nothing selected both sides are null, so the same line covers that case.
            EXPECT_EQ(chosen, page_->Layers.GetSelectedEntity());
            if (!chosen) {
                EXPECT_TRUE(Item(14).onTabItems.empty());
            }
        });
        // Delete takes the same layer out of both.
        script.Click(36).Check([&] {
            inStep();
            const auto& rows = page_->Layers.Entities;
            // Without a selection the delete button takes nothing out and all 4 rows stay;
            // otherwise the chosen layer goes and 3 are left. The search for a null layer finds
            // none, so it holds in both cases.
            EXPECT_EQ(c.selected > 0 ? 3u : 4u, rows.size());
            EXPECT_EQ(rows.end(), std::find(rows.begin(), rows.end(), chosen));
        });
        Run(script);
    }
}

TEST_F(EditorTest, RadiosPlaceholderDuplicateAndOwnTemplateDeletion) {
    // The same product that LoadEtics hands to the page, so that the controller and the page agree
    // when the radios are clicked.
    controller_->TopEntity = ProductOf(u"P_FACADE_150");
    LoadEtics(u"P_FACADE_150");
    const auto etics = TemplateOf(u"T_WALL_ETICS");
    Script script = OnEditor();
    // The simple radio loads the product's one-layer build-up, the other its group's template.
    script.Click(1)
        .Check([this] {
            EXPECT_EQ(u"SC P_FACADE_150", controller_->CurrentTemplate->Id);
            EXPECT_EQ((std::vector<std::u16string>{u"Corvane Homlokzati lemez 150 mm"}), Column(2));
        })
        .Click(2)
        .Check([&] { EXPECT_EQ(etics, controller_->CurrentTemplate); })
        // The placeholder puts the current template back and loads nothing.
        .Choose(25, 1)
        .Check([&] {
            // The pop-up is put back to the loaded template, so it never shows a placeholder above
            // a build-up that has layers.
            EXPECT_EQ(etics, page_->NormalTemplates.GetSelectedEntity());
            EXPECT_EQ(4u, page_->Layers.Entities.size());
        })
        // A duplicate comes right after its row, sharing product and layer group.
        .SelectRow(14, 2)
        .Click(35)
        .Check([this] {
            const auto& rows = page_->Layers.Entities;
            ASSERT_EQ(5u, rows.size());
            // Two separate layers with the same product: an edit of one must not reach the other.
            EXPECT_NE(rows[1], rows[2]);
            EXPECT_EQ(rows[1]->CurrentProduct, rows[2]->CurrentProduct);
            EXPECT_EQ(rows[1]->ChoiceGroup, rows[2]->ChoiceGroup);
            // The second 300 stands directly after the first, in the preview as in the list, and
            // the total grows from 480 to 780 mm.
            EXPECT_EQ((std::vector<double>{15, 300, 300, 150, 15}), BandThicknesses());
            EXPECT_EQ(u"780 mm", TextOf(17));
        })
        .Click(39)
        .In(TemplateName)
        .Type(3, u"Törlendő")
        .Click(1)
        .In(Manager)
        .Page(Editor)
        // Deleting asks first; only the first answer deletes.
        .Click(41)
        .Alert(2)
        .Check([this] { EXPECT_EQ(u"Törlendő", page_->OwnTemplates.GetSelectedEntity()->Name); })
        .Click(41)
        .Alert(1)
        .Check([this] {
            // Both pop-up and, through a newly built controller below, the stored data are
            // checked, as a deletion on screen alone would come back with the next command.
            for (const auto& tmpl : page_->OwnTemplates.Entities)
                EXPECT_NE(u"Törlendő", tmpl->Name);
        });
    Run(script);
    // The sample's own build-up holds the first number: the saved one took the next, and went.
    const auto again = Build();
    EXPECT_FALSE(again->DB.ContainsTemplate(u"OwnTemplate11"));
    EXPECT_TRUE(again->DB.ContainsTemplate(u"OwnTemplate10"));
}

// The own build-up that comes with the sample data is offered beside the placeholder.
TEST_F(EditorTest, TheSamplesOwnBuildUpIsOffered) {
    // Nothing is loaded in this test: the pop-up has to be filled by building the page alone.
    std::vector<std::u16string> offered;
    for (const auto& tmpl : page_->OwnTemplates.Entities)
        offered.push_back(tmpl->Name);
    EXPECT_NE(std::find(offered.begin(), offered.end(), u"Saját téglafal kenderszigeteléssel"),
              offered.end());
}

// The design text and the options share the page's lower left: with or without the drawing
// button, and with none, one or two options, the text covers neither an option nor the button.
// With no option shown it takes their place.
TEST_F(EditorTest, TheDesignTextCoversNoOptionAndNoButton) {
    const auto& etics = TemplateOf(u"T_WALL_ETICS");
    const std::u16string drawing = etics->DrawingURLRef;
    ASSERT_FALSE(drawing.empty());
    const auto plaster = ProductOf(u"P_PLASTER_LIME");
    ASSERT_EQ(1u, plaster->AdditionalParams.size());
    const auto option = plaster->AdditionalParams[0];
    // Two rectangles overlap when they do so in both directions. The comparisons are strict, so
    // items that merely touch do not count as overlapping.
    const auto overlap = [](const Host::Dialogs::ItemRecord& a, const Host::Dialogs::ItemRecord& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    struct Case {
        bool withDrawing;
        std::size_t options;
        short bottom; // of the design text
    };
    // Each sum is top plus height. The drawing button moves the top from 182 to 226 but not the
    // bottom, which is 397 without options and 347 with one or two: 226 + 171 and 182 + 215 are
    // both 397.
    const Case cases[] = {
        {true, 0, 226 + 171},  {true, 1, 226 + 121},  {true, 2, 226 + 121},
        {false, 0, 182 + 215}, {false, 1, 182 + 165}, {false, 2, 182 + 165},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.withDrawing) + " " + std::to_string(c.options));
        etics->DrawingURLRef = c.withDrawing ? drawing : u"";
        // The single option of the plaster is repeated to get two, and the chosen values must have
        // as many entries as there are options.
        plaster->AdditionalParams.assign(c.options, option);
        plaster->SelectedValues.assign(c.options, option->Values.front());
        // The changes above reach the page only by loading again, since the places of the items
        // are worked out then.
        LoadEtics(u"P_FACADE_100");
        const auto& text = Item(33);
        ASSERT_TRUE(text.visible);
        EXPECT_EQ(c.bottom, text.y + text.height);
        // Items 26 to 29 belong to the options and item 30 to the drawing. Hidden ones are passed
        // over, because the text may take their place.
        for (short other : {26, 27, 28, 29, 30}) {
            SCOPED_TRACE(other);
            if (Item(other).visible) {
                EXPECT_FALSE(overlap(text, Item(other)));
            }
        }
        // Makes sure the options really were shown or hidden, or the check for overlaps could pass
        // with nothing to compare.
        EXPECT_EQ(c.options > 0, Item(29).visible);
    }
}

TEST_F(EditorTest, PenColoursAreAskedOnceAndNegativePensNever) {
    // Counts the host's attribute reads so far. The differences between two counts show whether a
    // colour came from the host or from the cache.
    const auto reads = [this] { return CallsOf("ACAPI_Attribute_Get").size(); };
    const std::size_t before = reads();
    EXPECT_EQ((SecondTabpage::Color{1, 1, 1}), page_->GetPenColor(-1));
    // A negative pen gives white without a read, and the size of 1 checked further down shows that
    // it left no entry in the cache either.
    EXPECT_EQ(before, reads());
    auto pen = HostTesting::NewAttribute(API_PenID, u"Red pen");
    pen.record.pen.rgb = {0.5, 0.25, 0.0};
    const auto index = static_cast<short>(HostTesting::AddAttribute(std::move(pen)));
    EXPECT_EQ((SecondTabpage::Color{0.5, 0.25, 0.0}), page_->GetPenColor(index));
    const std::size_t once = reads();
    EXPECT_EQ((SecondTabpage::Color{0.5, 0.25, 0.0}), page_->GetPenColor(index));
    EXPECT_EQ(once, reads());
    const std::size_t cached = page_->PenColorCache.size();
    EXPECT_EQ(1u, cached);
    // A pen the host does not have is white and asked again next time.
    EXPECT_EQ((SecondTabpage::Color{1, 1, 1}), page_->GetPenColor(32000));
    const std::size_t afterMissing = reads();
    page_->GetPenColor(32000);
    EXPECT_EQ(afterMissing + 1, reads());
    // The missing pen must not enter the cache, or a pen made later under that index would go on
    // being white.
    EXPECT_EQ(cached, page_->PenColorCache.size());
}

// Goes from one layer to none and back to one within an open dialog, so the create button has to
// follow the list in both directions and not only when a template is loaded.
TEST_F(EditorTest, CreateIsOfferedOnlyWhileTheBuildUpHasLayers) {
    page_->LoadSimpleComposite(ProductOf(u"P_FACADE_150"));
    ASSERT_EQ(1u, page_->Layers.Entities.size());
    Script script = OnEditor();
    script.SelectRow(14, 1)
        .Click(36)
        .Check([] {
            EXPECT_TRUE(Item(14).rows.empty());
            EXPECT_EQ(u"-", TextOf(19));
            EXPECT_FALSE(Item(21).enabled);
        })
        .Click(34)
        .In(Chooser)
        .SelectRow(4, 1)
        .Click(1)
        .In(Manager)
        .Page(Editor)
        .Check([] {
            EXPECT_EQ(1u, Item(14).rows.size());
            EXPECT_TRUE(Item(21).enabled);
        });
    Run(script);
}

// RefreshTemplate tells by its result whether it found a row for the product. Concrete belongs to
// no layer group of this wall, so the selection and the cells stay; the 100 mm board belongs to
// the group of row 3 and takes the place of the 150 mm one.
TEST_F(EditorTest, APickedProductReplacesOnlyTheRowsWhoseLayerGroupHoldsIt) {
    LoadEtics(u"P_FACADE_150");
    page_->Layers->SelectItem(2);
    const auto rows = page_->Layers.Entities;
    auto concrete = ProductOf(u"GL_CONCRETE");
    EXPECT_FALSE(page_->RefreshTemplate(concrete));
    EXPECT_EQ(2, Item(14).SelectedRow());
    EXPECT_EQ(u"150 mm", Column(3)[2]);

    auto board = ProductOf(u"P_FACADE_100");
    EXPECT_TRUE(page_->RefreshTemplate(board));
    // The layers remain the same objects and only their product is changed, so pointers to them
    // taken earlier, such as those in rows, stay valid.
    EXPECT_EQ(rows, page_->Layers.Entities);
    EXPECT_EQ(board, rows[2]->CurrentProduct);
    EXPECT_EQ(u"100 mm", Column(3)[2]);
    EXPECT_DOUBLE_EQ(100, page_->Preview.Components[2].Thickness);
    // The swap clears the selection, while the refused product above left row 2 selected.
    EXPECT_EQ(0, Item(14).SelectedRow());
    EXPECT_EQ(u"0.175 W/m²K", TextOf(19));
    // A product picked outside the editor does not count as an edit of the build-up by the user.
    EXPECT_FALSE(page_->BuildUpChanged);
    // A product without a one-layer build-up leaves the build-up as it is.
    auto skylight = ProductOf(u"P_SKYLIGHT");
    page_->LoadSimpleComposite(skylight);
    EXPECT_EQ(rows, page_->Layers.Entities);
}

} // namespace
