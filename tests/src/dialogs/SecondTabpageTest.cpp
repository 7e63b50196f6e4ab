#include "dialogs/SecondTabpage.hpp"

#include "dialogs/BuildUp.hpp"

#include "src/controllers/ControllerTest.hpp"

#include "AttributeBuilders.hpp"
#include "DialogScript.hpp"
#include "Report.hpp"

#include "zelkon/Strings.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Corvane::Template;
using Corvane::dialogs::SecondTabpage;
using HostTesting::Script;

constexpr short Frame = 32501;
constexpr short Editor = 32601;
constexpr short Chooser = 32502;
constexpr short OwnProduct = 32506;
constexpr short TemplateName = 32507;
constexpr short Settings = 32508;
constexpr short SettingsPage = 32610;

// The editor on tab 2 of the product manager's tab control, as the product manager builds it,
// with a controller of the sample data.
class EditorTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        UseSamples();
        controller_ = Build();
        dialog_ = std::make_unique<DG::ModalDialog>(ACAPI_GetOwnResModule(), Frame, ACAPI_GetOwnResModule());
        tab_ = std::make_unique<DG::NormalTab>(*dialog_, 8);
        page_ = std::make_unique<SecondTabpage>(*tab_, 2, Editor, *controller_, cache_);
    }
    void TearDown() override {
        page_.reset();
        tab_.reset();
        dialog_.reset();
        Host::Dialogs::World& world = HostTesting::Dialogs();
        for (const std::string& failure : world.failures)
            ADD_FAILURE() << "dialog step failed: " << failure;
        if (!world.script.empty())
            ADD_FAILURE() << world.script.size() << " scripted steps were not taken";
        ControllerTest::TearDown();
    }

    // Steps on the editor's page.
    static Script OnEditor() {
        Script script;
        script.In(Frame).SelectTab(8, 2).Page(Editor);
        return script;
    }
    // Plays the steps, then closes the frame.
    void Run(Script& script) {
        script.In(Frame).Do([this] { dialog_->PostCloseRequest(DG::ModalDialog::Cancel); });
        HostTesting::Play(script);
        InCommand([this] { return dialog_->Invoke(); });
    }

    std::shared_ptr<Template> TemplateOf(const std::u16string& id) const { return controller_->DB.FindTemplate(id); }
    std::shared_ptr<Corvane::Product> ProductOf(const std::u16string& id) const {
        return controller_->DB.FindProduct(id);
    }
    void LoadEtics(const std::u16string& product) {
        auto chosen = ProductOf(product);
        page_->LoadMatchingTemplates(chosen);
        page_->LoadComplexComposite(TemplateOf(u"T_WALL_ETICS"), chosen);
    }

    static Host::Dialogs::ItemRecord& Item(short item, short panel = Editor) {
        return HostTesting::Dialogs().Item(panel, item);
    }
    static std::u16string TextOf(short item, short panel = Editor) { return Item(item, panel).text; }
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
    static std::vector<std::string> Reports() {
        std::vector<std::string> texts;
        for (const auto& entry : Host::SessionReport())
            texts.push_back(zelkon::S(entry.text));
        return texts;
    }

    std::unique_ptr<Corvane::CorvaneController> controller_;
    zelkon::ApplicationContentCache cache_{DataFolder().string()};
    std::unique_ptr<DG::ModalDialog> dialog_;
    std::unique_ptr<DG::NormalTab> tab_;
    std::unique_ptr<SecondTabpage> page_;
};

TEST_F(EditorTest, ATemplateLoadsAsCopiesWithItsBandsTotalsAndChoices) {
    LoadEtics(u"P_FACADE_100");

    const auto& etics = TemplateOf(u"T_WALL_ETICS");
    ASSERT_EQ(4u, page_->Layers.Entities.size());
    for (std::size_t i = 0; i < 4; ++i) {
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
    EXPECT_EQ(u"0.175 W/m²K", TextOf(19));
    for (const auto& row : Item(14).rows)
        EXPECT_EQ(16, row.fontStyle);

    EXPECT_EQ(etics->SurfaceResistance, page_->SurfaceResistances.GetSelectedEntity());
    EXPECT_EQ(etics, page_->NormalTemplates.GetSelectedEntity());
    EXPECT_EQ(u"dummy_template", page_->OwnTemplates.GetSelectedEntity()->Id);
    EXPECT_EQ(etics, controller_->CurrentTemplate);
    EXPECT_FALSE(page_->BuildUpChanged);
    EXPECT_TRUE(Item(21).enabled);
    // The lime plaster's one option in items 28 and 29; the drawing and the design text shown.
    EXPECT_FALSE(Item(26).visible);
    EXPECT_TRUE(Item(28).visible && Item(29).visible);
    EXPECT_TRUE(Item(30).visible && Item(33).visible);
    EXPECT_EQ(etics->DesignInfo, TextOf(33));

    // A template without layers empties both and shows no totals.
    page_->LoadTemplate(Corvane::dialogs::PlaceholderTemplate(controller_->DB));
    EXPECT_TRUE(Item(14).rows.empty());
    EXPECT_TRUE(page_->Preview.Components.empty());
    EXPECT_EQ(u"-", TextOf(17));
    EXPECT_EQ(u"-", TextOf(19));
    EXPECT_FALSE(Item(21).enabled);
}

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
        .In(Frame)
        .Page(Editor)
        .Check([this] {
            EXPECT_EQ(u"Vasbeton", Column(2).back());
            EXPECT_EQ(5u, page_->Preview.Components.size());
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
            EXPECT_DOUBLE_EQ(1234.5678, page_->Layers.Entities.back()->Thickness);
            EXPECT_DOUBLE_EQ(1234.5678, page_->Preview.Components.back().Thickness);
            EXPECT_EQ(u"1664.57 mm", TextOf(17));
            EXPECT_EQ(u"0.091 W/m²K", TextOf(19));
        })
        // A catalogue row swaps its product in its name cell.
        .SelectRow(14, 3)
        .Choose(11, u"Corvane Homlokzati lemez 150 mm")
        .Check([this] {
            EXPECT_EQ(u"150 mm", Column(3)[2]);
            EXPECT_DOUBLE_EQ(150, page_->Preview.Components[2].Thickness);
            EXPECT_EQ(u"1714.57 mm", TextOf(17));
        })
        .DragRow(14, 5, 1)
        .Check([this] {
            EXPECT_EQ(u"Vasbeton", Column(2).front());
            EXPECT_EQ((std::vector<double>{1234.5678, 15, 300, 150, 15}), BandThicknesses());
            EXPECT_EQ(0, page_->Preview.SelectedIndex);
        })
        .SelectRow(14, 1)
        .Click(36)
        .Check([this] {
            EXPECT_EQ(4u, Item(14).rows.size());
            EXPECT_EQ((std::vector<double>{15, 300, 150, 15}), BandThicknesses());
            EXPECT_EQ(u"480 mm", TextOf(17));
            EXPECT_EQ(u"0.14 W/m²K", TextOf(19));
        });
    Run(script);
    EXPECT_TRUE(page_->BuildUpChanged);
    // The catalogue's template itself was not edited.
    EXPECT_EQ(4u, TemplateOf(u"T_WALL_ETICS")->Layers.size());
}

} // namespace
