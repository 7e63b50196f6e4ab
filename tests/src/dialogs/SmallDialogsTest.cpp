// The editor's small dialogs run by themselves on a controller of the sample data: the layer
// product chooser, the own product dialog, the composite-name check and the layer settings' page.
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/LayerAddDialog.hpp"
#include "src/dialogs/LayerSettingsDialog.hpp"
#include "src/dialogs/NameDialogs.hpp"
#include "src/dialogs/NewOwnLayerDialog.hpp"

#include "tests/src/controllers/ControllerTest.hpp"
#include "tests/src/dialogs/ScriptPlayed.hpp"
#include "tests/support/FileSizeLimit.hpp"

#include "host/src/Report.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/DialogScript.hpp"
#include "host/testing/SelectionBuilders.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace Corvane;
using HostTesting::Script;

using namespace Corvane::DialogIds;

// Base for tests that drive a dialog with a prepared script instead of a user. A test builds the
// dialog on `controller_`, writes the clicks, typing and checks into a `Script`, and hands both to
// `Run`. The checks are lambdas that run while the dialog is open, so what they capture by
// reference has to live until `Run` returns.
class SmallDialogsTest : public ControllerTest {
protected:
    // The base class comes first, and the samples are chosen before `Build`, because the tests
    // look up sample products such as P_BRICK_30 in the controller built here.
    void SetUp() override {
        ControllerTest::SetUp();
        UseSamples();
        controller_ = Build();
    }
    // Most expectations sit inside script steps, so a step that was not reached would leave its
    // checks unrun without a failure. The script is therefore looked at before the base class
    // tears the fixture down.
    void TearDown() override {
        ExpectScriptPlayed();
        ControllerTest::TearDown();
    }
    // The script is queued before the dialog is invoked, since the call returns once the dialog
    // has closed. The result is true when the dialog was accepted, as after a click on item 1, and
    // false after item 2 or the close box.
    template <typename Dialog> bool Run(Dialog& dialog, const Script& script) {
        HostTesting::Play(script);
        return InCommand([&] { return dialog.GetItem().Invoke(); });
    }
    // The reference leads to the host's own record, not a copy: checks read the current state
    // through it, and a test can also write to it, as the one for non-finite numbers does.
    static Host::Dialogs::ItemRecord& Item(short panel, short item) {
        return HostTesting::Dialogs().Item(panel, item);
    }
    // Item 4 is the chooser's list, and the first cell of a row holds the product's name. Call it
    // from a script check, while the dialog is open and its list is filled.
    static std::vector<std::u16string> Rows() {
        std::vector<std::u16string> names;
        for (const auto& row : Item(Chooser, 4).rows)
            names.push_back(row.cells.at(0).text);
        return names;
    }
    // Gives the names in the database's order, so comparing them with `Rows` pins the order of the
    // list as well as its content. The names are copies: hiding a product later does not change a
    // list taken earlier.
    std::vector<std::u16string> NamesWhere(const std::function<bool(const Product&)>& keep) const {
        std::vector<std::u16string> names;
        for (const auto& product : controller_->DB.Products())
            if (keep(*product))
                names.push_back(product->Name);
        return names;
    }

    // Built anew for each test. The dialogs are locals of the test bodies and so are destroyed
    // before it.
    std::unique_ptr<CorvaneController> controller_;
};

// Calls the search functions directly, with no dialog and no database, on four made-up products
// whose names hold accented letters in both cases.
TEST_F(SmallDialogsTest, TheSearchIgnoresCaseAndMatchesAnywhereInTheName) {
    std::vector<std::shared_ptr<Product>> products;
    for (const char16_t* name : {u"Vasbeton", u"Párazáró fólia", u"ŐSZI LOMB", u"Cement esztrich"}) {
        auto product = std::make_shared<Product>();
        product->Name = name;
        // The same id for all four: if the search looked at ids too, "BETON" would find every
        // product and not just "Vasbeton".
        product->Id = u"beton";
        products.push_back(product);
    }
    struct Case {
        const char16_t* text;
        std::vector<std::u16string> found;
    };
    // The accented cases need folding beyond ASCII: "őszi" has to meet "ŐSZI". A blank in the text
    // counts, so "ó f" is found in "Párazáró fólia" but "óf" is not. An empty text finds
    // everything, in the order given.
    const Case cases[] = {
        {u"BETON", {u"Vasbeton"}},
        {u"ZÁRÓ", {u"Párazáró fólia"}},
        {u"őszi", {u"ŐSZI LOMB"}},
        {u"ó f", {u"Párazáró fólia"}},
        {u"óf", {}},
        {u"", {u"Vasbeton", u"Párazáró fólia", u"ŐSZI LOMB", u"Cement esztrich"}},
        {u"xyz", {}},
    };
    const auto entries = dialogs::SearchEntries(products);
    for (const Case& c : cases) {
        SCOPED_TRACE(zelkon::S(c.text));
        std::vector<std::u16string> found;
        for (const auto& product : dialogs::SearchProducts(entries, c.text))
            found.push_back(product->Name);
        EXPECT_EQ(c.found, found);
    }
}

// Keystrokes that narrow, widen or replace the result leave the rows a fresh fill would show,
// with no row selected.
TEST_F(SmallDialogsTest, TheChooserSearchShowsTheRowsOfAFreshFillAfterEveryKeystroke) {
    // The same choice of products, in the same order, as the view the chooser opens with, so a
    // direct search over them gives the rows to expect.
    std::vector<std::shared_ptr<Product>> general;
    for (const auto& product : controller_->DB.Products())
        if (product->IsGeneralLayer && !product->IsOwnProduct)
            general.push_back(product);
    const auto entries = dialogs::SearchEntries(general);
    dialogs::LayerAddDialog chooser(*controller_);
    Script s;
    s.In(Chooser);
    // Tells whether the previous text left rows in the list. After a text that finds nothing there
    // is no row 1 to select, so the script leaves the selecting step out.
    bool anyShown = true;
    // "e" to "et" narrows, going back to "e" widens, "beton" to "fólia" replaces, and "E" differs
    // from the earlier "e" in case alone. The order matters, because each result is reached from
    // the one before it.
    for (const char16_t* text : {u"", u"e", u"et", u"e", u"", u"beton", u"fólia", u"xyz", u"o", u"", u"E"}) {
        std::vector<std::u16string> expected;
        for (const auto& product : dialogs::SearchProducts(entries, text))
            expected.push_back(product->Name);
        // A selected row that stays loses its selection too.
        if (anyShown)
            s.SelectRow(4, 1);
        // `expected` and `text` are captured by value: the check runs later, inside `Run`, when
        // this turn of the loop is long over.
        s.Type(15, text).Check([&, expected, text] {
            SCOPED_TRACE(zelkon::S(text));
            EXPECT_EQ(expected, Rows());
            // `Entities` runs parallel to the rows, and a selected row is turned into a product
            // through it. If the two drifted apart, the user would get another product than the
            // one shown. The loop below is bounded by both sizes because a failed EXPECT does not
            // stop the check.
            EXPECT_EQ(expected.size(), chooser.Products.Entities.size());
            for (std::size_t i = 0; i < chooser.Products.Entities.size() && i < expected.size(); ++i)
                EXPECT_EQ(expected[i], chooser.Products.Entities[i]->Name);
            EXPECT_EQ(0, Item(Chooser, 4).SelectedRow());
        });
        anyShown = !expected.empty();
    }
    s.Click(2);
    EXPECT_FALSE(Run(chooser, s));
}

// One dialog is taken through its general, catalogue and own-product views in a single script, so
// each step starts from the state the earlier ones left. A second dialog then checks the choice
// that is handed on.
TEST_F(SmallDialogsTest, TheChooserOffersItsThreeViewsAndHandsOnTheSelectedProduct) {
    const auto general = NamesWhere([](const Product& p) { return p.IsGeneralLayer && !p.IsOwnProduct; });
    // Not const, unlike `general`: a script check takes the deleted product's name out, and the
    // later checks compare with the shortened list.
    auto own = NamesWhere([](const Product& p) { return p.IsOwnProduct && !p.Hidden; });
    // With two or more own products a row remains after the deletion, so a second click that
    // wrongly deleted another one would show.
    ASSERT_GE(own.size(), 2u);
    // Set before the dialog runs, to see at the end whether an OK without a selection overwrites
    // it.
    controller_->ProductToAdd = controller_->DB.FindProduct(u"GL_AIR");
    dialogs::LayerAddDialog chooser(*controller_);
    Script s;
    s.In(Chooser).Check([&] {
        EXPECT_EQ(general, Rows());
        // Nothing is selected yet, so OK is disabled. The family pop-up, item 9, belongs to the
        // catalogue view and is hidden here, which leaves the list its full height.
        EXPECT_FALSE(Item(Chooser, 1).enabled);
        EXPECT_FALSE(Item(Chooser, 9).visible);
        EXPECT_EQ(432, Item(Chooser, 4).height);
    });
    // Catalogue products: the first family's first group, its hidden product too; another family
    // refills the groups.
    s.Click(5).Check([&] {
        EXPECT_EQ((std::vector<std::u16string>{u"Corvane Blokk 30", u"Corvane Blokk 38 hőszigetelő",
                                               u"Corvane Blokk 25 (kifutó)"}),
                  Rows());
        // In this view the list starts lower, and the pop-ups for family (9) and group (11) take
        // the place of the search edit, item 15.
        EXPECT_EQ(135, Item(Chooser, 4).y);
        EXPECT_FALSE(Item(Chooser, 15).visible);
    });
    s.Choose(9, u"Magastetők").Check([&] {
        // The skylight, a library object, is never offered.
        EXPECT_EQ((std::vector<std::u16string>{u"Corvane Klasszikus tetőcserép"}), Rows());
        EXPECT_EQ(3u, Item(Chooser, 11).popUp.size());
    });
    // Own products: deleting one takes it out for good, a second click deletes nothing more.
    s.Click(7).Check([&] { EXPECT_EQ(own, Rows()); });
    s.SelectRow(4, 1).Click(13).Click(13).Check([&] {
        // Runs after both clicks on item 13. `own` is captured by reference, so the check of the
        // search further down sees the shortened list too. Moving that step before this one would
        // break it.
        own.erase(own.begin());
        EXPECT_EQ(own, Rows());
    });
    // The text matches every remaining own product whatever its case, so the list should be
    // unchanged. A deleted product coming back through the search would show here.
    s.Type(15, u"SAJÁT").Check([&] { EXPECT_EQ(own, Rows()); });
    // OK with nothing selected keeps the product the caller set.
    s.Click(6).Type(15, u"vasbeton").Check([&] { EXPECT_FALSE(Item(Chooser, 1).enabled); });
    // Typing a new search drops the selection made just before it. OK then closes the dialog as
    // accepted with no row selected, and the product to add is still GL_AIR.
    s.SelectRow(4, 1).Type(15, u"fólia").Click(1);
    EXPECT_TRUE(Run(chooser, s));
    EXPECT_EQ(u"GL_AIR", controller_->ProductToAdd->Id);

    // The next choice is handed on.
    dialogs::LayerAddDialog again(*controller_);
    Script t;
    t.In(Chooser).Type(15, u"fólia").SelectRow(4, 1).Click(1);
    EXPECT_TRUE(Run(again, t));
    EXPECT_EQ(u"GL_VAPOUR", controller_->ProductToAdd->Id);
}

// A handler of a small dialog that fails tells the user and leaves the dialog open as it was: the
// own product whose deletion could not be saved stays in the list, and the chooser goes on.
TEST_F(SmallDialogsTest, AFailingHandlerOfTheChooserIsToldAndTheChooserGoesOn) {
    const auto own = NamesWhere([](const Product& p) { return p.IsOwnProduct && !p.Hidden; });
    // Stops the test when the samples hold no own product, since the script selects row 1 and a
    // check reads `own[0]`.
    ASSERT_FALSE(own.empty());
    dialogs::LayerAddDialog chooser(*controller_);
    Script s;
    // Item 13 deletes the selected own product, which has to be saved. `Run` is called under a
    // limit of 64 bytes per file further down, so the save fails and this check sees what the
    // handler left behind.
    s.In(Chooser).Click(7).SelectRow(4, 1).Click(13).Check([&] {
        const auto& report = Host::SessionReport();
        // An ASSERT in a lambda leaves the lambda and not the test, which is enough here to keep
        // `report[0]` from being read on an empty report.
        ASSERT_EQ(1u, report.size());
        EXPECT_TRUE(report[0].alert);
        EXPECT_NE(std::u16string::npos, report[0].text.find(u"addon_data.xml")) << zelkon::S(report[0].text);
        EXPECT_EQ(own, Rows());
        // The row staying in the list is not enough: the product's own flag must be back too, or
        // it would vanish at the next fill.
        EXPECT_FALSE(controller_->DB.FindProductByName(own[0])->Hidden);
    });
    // OK after the failed deletion shows that the dialog still works, and makes `Run` return true.
    s.Click(1);
    bool accepted = false;
    // `WithFileSizeLimit` returns nothing, so the result comes out through `accepted`. Its own
    // ASSERTs end that function alone; the macro around it ends the test when the limit could not
    // be set.
    ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(64, [&] { accepted = Run(chooser, s); }));
    EXPECT_TRUE(accepted);
}

// A catalogue of any shape may come with an update: a chain of groups deeper than the call stack
// reaches, and groups or searches with more products than the host's list has rows. The list keeps
// its first rows, says so in its header, and any of them can be taken.
class LargeCatalogueChooserTest : public SmallDialogsTest {
protected:
    // The number of rows at which the list is cut. `CutNote` spells the same number out in its
    // text, so the two have to change together.
    static constexpr std::size_t MostRows = 32767;

    // Links parent and child both ways and uses the id as the name, so ids must differ. Without a
    // parent the group becomes a family, offered in item 9. Passing the returned group back in as
    // the parent builds a chain.
    std::shared_ptr<ProdGroup> AddGroup(const std::u16string& id, const std::shared_ptr<ProdGroup>& parent) {
        auto group = std::make_shared<ProdGroup>();
        group->Id = id;
        group->Name = id;
        if (parent) {
            group->ParentGroup = parent;
            parent->SubGroups.push_back(group);
        }
        controller_->DB.AddProdGroup(group);
        return group;
    }
    // The id is derived from the name, so names must be distinct within a test. General layers are
    // added with a null group. The returned pointer is the object the database was given, which
    // lets a test compare identity and not just names.
    std::shared_ptr<Product> AddProduct(const std::u16string& name, const std::shared_ptr<ProdGroup>& group,
                                        bool general) {
        auto product = std::make_shared<Product>();
        product->Id = u"LARGE_" + name;
        product->Name = name;
        product->IsGeneralLayer = general;
        if (group)
            group->AddChild(product, false);
        controller_->DB.AddProduct(product);
        return product;
    }
    // The heading of the list's first column. It is empty as long as the list shows everything.
    static std::u16string Header() { return Item(Chooser, 4).headers.at(0); }
    // `offered` is the full count before the cut, for instance 50000 when 32767 rows are shown.
    static std::u16string CutNote(std::size_t offered) {
        return zelkon::U("Only the first 32767 of " + std::to_string(offered) +
                         " products are listed: narrow the search or choose a smaller group.");
    }
};

TEST_F(LargeCatalogueChooserTest, AProductAtTheEndOfAChainOfGroupsCanBeTaken) {
    constexpr int depth = 100000;
    std::shared_ptr<ProdGroup> group = AddGroup(u"Lánc", nullptr);
    // Starts at 1 because the family itself is the first group, so the last one is "Lánc 99999".
    // Walking this chain by recursion would need a stack frame or more for each of its 100000
    // levels.
    for (int level = 1; level < depth; ++level)
        group = AddGroup(u"Lánc " + zelkon::U(std::to_string(level)), group);
    const auto deepest = AddProduct(u"Legmélyebb termék", group, false);
    dialogs::LayerAddDialog chooser(*controller_);
    Script s;
    s.In(Chooser).Click(5).Choose(9, u"Lánc").Check([&] {
        // Choosing the family fills the group pop-up with its direct subgroup, and the list with
        // products from anywhere below. The one product hangs 99998 levels under "Lánc 1".
        EXPECT_EQ(u"Lánc 1", Item(Chooser, 11).popUp.at(0).text);
        EXPECT_EQ((std::vector<std::u16string>{u"Legmélyebb termék"}), Rows());
        EXPECT_EQ(u"", Header());
    });
    s.SelectRow(4, 1).Click(1);
    EXPECT_TRUE(Run(chooser, s));
    EXPECT_EQ(deepest, controller_->ProductToAdd);
}

TEST_F(LargeCatalogueChooserTest, AGroupOfMoreProductsThanRowsShowsItsFirstAndSaysSo) {
    constexpr std::size_t count = 50000;
    const auto group = AddGroup(u"Nagy csoport", nullptr);
    std::vector<std::shared_ptr<Product>> products;
    for (std::size_t i = 1; i <= count; ++i)
        products.push_back(AddProduct(u"Termék " + zelkon::U(std::to_string(i)), group, false));
    dialogs::LayerAddDialog chooser(*controller_);
    Script s;
    s.In(Chooser).Click(5).Choose(9, u"Nagy csoport").Check([&] {
        const auto& list = Item(Chooser, 4);
        // Both sizes are asserted first because the loop indexes up to `MostRows`. Inside the loop
        // ASSERT ends the check at the first wrong row instead of reporting thousands.
        ASSERT_EQ(MostRows, list.rows.size());
        ASSERT_EQ(MostRows, chooser.Products.Entities.size());
        for (std::size_t row = 0; row < MostRows; ++row)
            ASSERT_EQ(products[row]->Name, list.rows[row].cells.at(0).text) << row;
        EXPECT_EQ(CutNote(count), Header());
        EXPECT_FALSE(Item(Chooser, 1).enabled);
    });
    // Rows count from 1 and the vector from 0: the last row, 32767, is `products[32766]`, named
    // "Termék 32767". This is the highest row the list can offer, so an error of one in the
    // mapping shows here.
    s.SelectRow(4, 32767).Check([&] { EXPECT_TRUE(Item(Chooser, 1).enabled); }).Click(1);
    EXPECT_TRUE(Run(chooser, s));
    EXPECT_EQ(products[MostRows - 1], controller_->ProductToAdd);
}

// Each search shows exactly the first rows of what it finds, and the header says when that is not all.
TEST_F(LargeCatalogueChooserTest, SearchesOverMoreProductsThanRowsKeepOnlyWhatMatches) {
    // Half of them are "Páros" and half "Páratlan", 20000 of each. Either word alone fits into the
    // list, while "réteg" finds all 40000 and is cut, so the searches go back and forth over the
    // limit.
    constexpr std::size_t count = 40000;
    std::vector<std::shared_ptr<Product>> general;
    for (const auto& product : controller_->DB.Products())
        if (product->IsGeneralLayer && !product->IsOwnProduct)
            general.push_back(product);
    for (std::size_t i = 1; i <= count; ++i)
        general.push_back(
            AddProduct((i % 2 == 0 ? u"Páros réteg " : u"Páratlan réteg ") + zelkon::U(std::to_string(i)),
                       nullptr, true));
    const auto entries = dialogs::SearchEntries(general);
    dialogs::LayerAddDialog chooser(*controller_);
    Script s;
    s.In(Chooser);
    std::shared_ptr<Product> last;
    for (const char16_t* text :
         {u"", u"páratlan", u"PÁROS RÉTEG 1", u"páros réteg 2", u"réteg", u"", u"39999"}) {
        // Worked out while the script is written and captured by value, so each check has its own
        // result to compare with.
        const auto found = dialogs::SearchProducts(entries, text);
        s.Type(15, text).Check([&, found, text] {
            SCOPED_TRACE(zelkon::S(text));
            const std::size_t shown = std::min(found.size(), MostRows);
            const auto& list = Item(Chooser, 4);
            ASSERT_EQ(shown, list.rows.size());
            ASSERT_EQ(shown, chooser.Products.Entities.size());
            for (std::size_t row = 0; row < shown; ++row) {
                ASSERT_EQ(found[row], chooser.Products.Entities[row]) << row;
                ASSERT_EQ(found[row]->Name, list.rows[row].cells.at(0).text) << row;
            }
            // The note has to go again when a narrower search follows a cut one, not merely appear
            // when rows are left out.
            EXPECT_EQ(found.size() > MostRows ? CutNote(found.size()) : u"", Header());
        });
        // The last product shown by the latest search. The script ends by taking row 1, so the two
        // agree only if the final text finds a single product, as "39999" does with "Páratlan
        // réteg 39999". Keep such a text at the end of the list.
        last = found.empty() ? nullptr : found[std::min(found.size(), MostRows) - 1];
    }
    ASSERT_TRUE(last);
    s.SelectRow(4, 1).Click(1);
    EXPECT_TRUE(Run(chooser, s));
    EXPECT_EQ(last, controller_->ProductToAdd);
}

TEST_F(SmallDialogsTest, AnExistingCompositesNameIsStoredOnlyWhenConfirmed) {
    HostTesting::AddComposite(u"Taken", APICWall_ForWall, {});
    // A fill of the same name is no obstacle: the last case expects no alert, so only composites
    // count as taken.
    HostTesting::AddFill(u"Fill name", APIFill_Vector);
    struct Case {
        const char16_t* name;
        Int32 answer; // 0: no alert expected
        const char16_t* stored;
        bool declined;
    };
    // Keeping the existing composite leaves the build-up's name as it was.
    const Case cases[] = {{u"Taken", 1, u"Taken", false},
                          {u"Taken", 2, u"before", true},
                          {u"Fill name", 0, u"Fill name", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(zelkon::S(c.name));
        controller_->WorkingTemplate->Name = u"before";
        // Alerts pile up over the cases, so the number is compared with the count before this
        // case.
        const std::size_t alerts = Host::Alerts().size();
        dialogs::NameCheckerDialog dialog(*controller_);
        Script s;
        s.In(CompositeName).Type(3, c.name).Click(1);
        // The answer is queued only where an alert is expected, as an answer nobody asks for would
        // be left over in the script.
        if (c.answer != 0)
            s.Alert(c.answer);
        // The dialog counts as accepted even when the user keeps the existing composite.
        // `Declined` is what tells the two outcomes apart.
        EXPECT_TRUE(Run(dialog, s));
        EXPECT_EQ(c.stored, controller_->WorkingTemplate->Name);
        EXPECT_EQ(c.declined, dialog.Declined());
        EXPECT_EQ(alerts + (c.answer != 0 ? 1 : 0), Host::Alerts().size());
    }
    // Closed by the window's own control, the name stays.
    dialogs::NameCheckerDialog dialog(*controller_);
    Script s;
    s.In(CompositeName).Type(3, u"Other").CloseBox();
    EXPECT_FALSE(Run(dialog, s));
    // "Fill name" is what the last case of the loop stored, so this line depends on the order of
    // the cases.
    EXPECT_EQ(u"Fill name", controller_->WorkingTemplate->Name);
}

// Both name dialogs keep OK centred and the label and the edit within their margins when the
// user resizes them, and get no narrower than 200.
TEST_F(SmallDialogsTest, TheNameDialogsKeepTheirItemsCentredWhenResized) {
    struct Size {
        short width;
        short okX;
        short fieldWidth;
    };
    // Returns the script before it is played, so the check captures copies of `dialog` and `size`;
    // references to the parameters would be dangling by then.
    const auto resizedAndClosed = [](short dialog, const Size& size) {
        Script s;
        s.In(dialog).Resize(size.width, 100).Check([=] {
            EXPECT_EQ(size.okX, Item(dialog, 1).x);
            EXPECT_EQ(size.fieldWidth, Item(dialog, 2).width);
            EXPECT_EQ(size.fieldWidth, Item(dialog, 3).width);
        });
        s.CloseBox();
        return s;
    };
    // Label and edit are 20 narrower than the window: 500 gives 480. OK is centred: at x = 200 it
    // leaves 300 to its right, which fits a button 100 wide. A request for 100 is raised to 200,
    // giving 180 and (200 - 100) / 2 = 50.
    for (const Size& size : {Size{500, 200, 480}, Size{100, 50, 180}}) {
        SCOPED_TRACE(size.width);
        dialogs::NameCheckerDialog checker(*controller_);
        EXPECT_FALSE(Run(checker, resizedAndClosed(CompositeName, size)));
        dialogs::TemplateNameDialog naming(*controller_);
        EXPECT_FALSE(Run(naming, resizedAndClosed(TemplateName, size)));
    }
}

TEST_F(SmallDialogsTest, TheSettingsPageScrollsInStepsAndReturnsToItsPlace) {
    auto layer = std::make_shared<Template::TLayer>();
    layer->SetProductData(controller_->DB.FindProduct(u"P_BRICK_30"));
    controller_->StoreCurrentTLayer(layer);
    dialogs::LayerSettingsDialog dialog(*controller_);
    // The position before the dialog runs, from which the scrolled positions are measured.
    const short top = Item(SettingsPage, 30).y;
    Script s;
    s.In(Settings).Check([&] {
        // A catalogue product's values are texts; its name, thickness and type are shown.
        EXPECT_FALSE(Item(SettingsPage, 4).visible);
        EXPECT_EQ(u"Corvane Blokk 30", Item(SettingsPage, 3).text);
        EXPECT_EQ(u"300", Item(SettingsPage, 6).text);
    });
    // The scroll bar starts at 1 and one step moves the page by 24, so position 14 shifts its
    // items up by 13 * 24 = 312.
    s.Scroll(5, 14).Check([&] { EXPECT_EQ(top - 13 * 24, Item(SettingsPage, 30).y); });
    // Scrolling to 14 again must not move the page further, and going back to 1 must undo the full
    // 312. An offset added up on each event would not end at `top`.
    s.Scroll(5, 14).Scroll(5, 1).Check([&] { EXPECT_EQ(top, Item(SettingsPage, 30).y); });
    s.CloseBox();
    EXPECT_FALSE(Run(dialog, s));
}

TEST_F(SmallDialogsTest, AnOwnProductNeedsAFillAndSurfaceTheDatabaseTakes) {
    const API_AttributeIndex solid = HostTesting::AddFill(u"Plain", APIFill_Solid);
    const API_AttributeIndex hatch = HostTesting::AddFill(u"Hatch", APIFill_Vector);
    const API_AttributeIndex surface = HostTesting::AddSurfaceMaterial(u"Surface");
    const std::size_t products = controller_->DB.Products().size();
    {
        // Cancel after every change creates nothing.
        dialogs::NewOwnLayerDialog dialog(*controller_);
        Script s;
        // Every field is given an acceptable value, so it is the cancelling alone that keeps the
        // product from being made.
        s.In(OwnProduct).Type(5, u"Elvetett").Number(7, 12).Pick(11, hatch).Pick(13, surface).Click(2);
        EXPECT_FALSE(Run(dialog, s));
        EXPECT_EQ(products, controller_->DB.Products().size());
    }
    dialogs::NewOwnLayerDialog dialog(*controller_);
    Script s;
    // Name and surface are fine here, which leaves the solid fill as the one reason for the
    // refusal.
    s.In(OwnProduct).Type(5, u"Saját").Pick(11, solid).Pick(13, surface).Click(1).Check([&] {
        // Still open: the solid fill is not taken, and the user is told.
        EXPECT_EQ(products, controller_->DB.Products().size());
        ASSERT_EQ(1u, Host::SessionReport().size());
        EXPECT_NE(std::u16string::npos, Host::SessionReport()[0].text.find(u"choose another one"));
    });
    // Only the fill is picked again: the name and the surface entered before the refusal must have
    // been kept.
    s.Pick(11, hatch).Click(1);
    EXPECT_TRUE(Run(dialog, s));
    // The next test expects the same id without a cancelled dialog before it, so neither
    // cancelling nor a refused OK may use up a number.
    ASSERT_TRUE(controller_->DB.ContainsProduct(u"OwnProduct10"));
    const auto& product = controller_->DB.FindProduct(u"OwnProduct10");
    EXPECT_EQ(u"Hatch", product->Fill->Name);
    EXPECT_EQ(u"Surface", product->Surface->Name);
    EXPECT_TRUE(product->IsOwnProduct && product->IsGeneralLayer && !product->Hidden);
}

// Mended: a name holding "|" was taken, and a build-up using the product could never be saved.
TEST_F(SmallDialogsTest, AnOwnProductsNameMayNotHoldABar) {
    const API_AttributeIndex hatch = HostTesting::AddFill(u"Hatch", APIFill_Vector);
    const API_AttributeIndex surface = HostTesting::AddSurfaceMaterial(u"Surface");
    const std::size_t products = controller_->DB.Products().size();
    dialogs::NewOwnLayerDialog dialog(*controller_);
    Script s;
    // Fill and surface are valid from the start, so a refusal below can come from the name alone.
    s.In(OwnProduct).Pick(11, hatch).Pick(13, surface);
    // The bar in the middle, on its own and at the end after a blank.
    const std::u16string refused[] = {u"Saját|szigetelés", u"|", u"Szigetelés |"};
    for (const std::u16string& name : refused) {
        s.Type(5, name).Click(1).Check([&, name] {
            SCOPED_TRACE(zelkon::S(name));
            // Still open, nothing made, and the user is told why.
            EXPECT_EQ(products, controller_->DB.Products().size());
            ASSERT_FALSE(Host::SessionReport().empty());
            EXPECT_TRUE(Host::SessionReport().back().alert);
            EXPECT_NE(std::u16string::npos, Host::SessionReport().back().text.find(name));
            EXPECT_NE(std::u16string::npos, Host::SessionReport().back().text.find(u"may not contain"));
        });
    }
    s.Type(5, u"Saját szigetelés").Click(1);
    EXPECT_TRUE(Run(dialog, s));
    // One alert for each refused name, three in all, and none for the OK that succeeds.
    EXPECT_EQ(std::size(refused), Host::SessionReport().size());
    ASSERT_TRUE(controller_->DB.ContainsProduct(u"OwnProduct10"));
    EXPECT_EQ(u"Saját szigetelés", controller_->DB.FindProduct(u"OwnProduct10")->Name);
}

// Mended: a NaN from an edit went into the layer or the product, and on into a "nan m" skin and
// the own-data file. A number that is not finite keeps the dialog open, changes nothing and says
// which value it was.
TEST_F(SmallDialogsTest, ANumberThatIsNotFiniteIsRefusedByTheLayerSettingsAndTheOwnProductDialog) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    struct Case {
        // `page` is 0 when the item sits on the dialog itself, as in the own product dialog, and
        // the settings page otherwise.
        short dialog, page, item;
        double value;
        std::u16string told;
    };
    const Case cases[] = {
        {Settings, SettingsPage, 7, nan, u"The thickness must be a finite number, not nan."},
        {Settings, SettingsPage, 11, inf, u"The thermal conductivity must be a finite number, not inf."},
        {Settings, SettingsPage, 51, -inf, u"The density must be a finite number, not -inf."},
        {Settings, SettingsPage, 55, nan, u"The heat capacity must be a finite number, not nan."},
        {Settings, SettingsPage, 59, nan, u"The embodied energy must be a finite number, not nan."},
        {Settings, SettingsPage, 63, inf, u"The embodied carbon must be a finite number, not inf."},
        {OwnProduct, 0, 7, inf, u"The thickness must be a finite number, not inf."},
        {OwnProduct, 0, 9, nan, u"The thermal conductivity must be a finite number, not nan."},
    };
    const API_AttributeIndex hatch = HostTesting::AddFill(u"Hatch", APIFill_Vector);
    const API_AttributeIndex surface = HostTesting::AddSurfaceMaterial(u"Surface");
    const std::size_t products = controller_->DB.Products().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dialog) + " item " + std::to_string(c.item));
        // Each case expects exactly one report, so those of the case before are dropped.
        Host::SessionReport().clear();
        // A host's edit would not take it; the add-on does not rely on that.
        const auto slipThrough = [&] { Item(c.page == 0 ? c.dialog : c.page, c.item).value = c.value; };
        const auto refused = [&] {
            ASSERT_EQ(1u, Host::SessionReport().size());
            EXPECT_EQ(c.told, Host::SessionReport()[0].text);
            EXPECT_TRUE(Host::SessionReport()[0].alert);
        };
        Script s;
        if (c.dialog == Settings) {
            auto layer = std::make_shared<Template::TLayer>();
            // A general layer, whose values can be edited; those of a catalogue product are shown
            // as texts.
            layer->SetProductData(controller_->DB.FindProduct(u"GL_CONCRETE"));
            // A copy of the object and not of the pointer, since the dialog works on the layer
            // that `layer` shares with the controller.
            const Template::TLayer before = *layer;
            controller_->StoreCurrentTLayer(layer);
            dialogs::LayerSettingsDialog dialog(*controller_);
            // A valid change to item 30 goes in before the bad number. If OK stored values one by
            // one until it met the bad one, the 777 would already be in the layer, and the
            // comparison of `Priority` would catch it. `Page(0)` returns to the dialog's own
            // items, where OK and Cancel are.
            s.In(Settings)
                .Page(SettingsPage)
                .Number(30, 777)
                .Do(slipThrough)
                .Page(0)
                .Click(1)
                .Check(refused)
                .Click(2);
            EXPECT_FALSE(Run(dialog, s));
            EXPECT_EQ(before.Priority, layer->Priority);
            EXPECT_EQ(before.Thickness, layer->Thickness);
            EXPECT_EQ(before.Lambda, layer->Lambda);
        } else {
            dialogs::NewOwnLayerDialog dialog(*controller_);
            s.In(OwnProduct)
                .Type(5, u"Saját")
                .Pick(11, hatch)
                .Pick(13, surface)
                .Do(slipThrough)
                .Click(1)
                .Check(refused);
            // The refused OK left the dialog open, so the script has to cancel it; `Run` then
            // returns false and the number of products is unchanged.
            s.Click(2);
            EXPECT_FALSE(Run(dialog, s));
            EXPECT_EQ(products, controller_->DB.Products().size());
        }
    }
}

} // namespace
