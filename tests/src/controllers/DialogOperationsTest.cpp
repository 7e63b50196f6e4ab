/*
 * Drives the controller through what a user can do in the dialog and compares the recorded view
 * calls, alerts, catalogue and data file with what is expected. Each test gets a fresh controller
 * on the sample data, wired to a recording view whose call list shows both which calls were made
 * and in what order. The larger tests run a table of cases against that one controller, so each
 * loop first resets the state its checks read. What must outlast the dialog is checked by building
 * a second controller, which reads the data file again.
 */
#include "tests/src/controllers/ControllerTest.hpp"

#include "src/StringLists.hpp"

#include "host/src/Report.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "tests/support/FileContent.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"

namespace {

using Corvane::Template;
using Calls = std::vector<std::string>;

// Holds the controller under test and the view it reports to. The lookup helpers return the common
// base type so that groups, products and null can stand in the same column of a case table.
class DialogOperationsTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        UseSamples();
        // The sample data has to be in place first, since the tests look up its groups, products
        // and templates by id in this controller's catalogue.
        controller_ = Build();
        controller_->View = &view_;
    }
    std::shared_ptr<Corvane::BoxableEntity> Group(const std::u16string& id) const {
        return controller_->DB.FindProdGroup(id);
    }
    std::shared_ptr<Corvane::BoxableEntity> Product(const std::u16string& id) const {
        return controller_->DB.FindProduct(id);
    }
    // Makes a layer bound to a catalogue product but carrying a name chosen by the test. The name
    // is assigned after the product data, so it is the one that stands whatever SetProductData
    // fills in.
    std::shared_ptr<Template::TLayer> LayerOf(const std::u16string& productId,
                                              const std::u16string& name) const {
        auto layer = std::make_shared<Template::TLayer>();
        layer->SetProductData(controller_->DB.FindProduct(productId));
        layer->Name = name;
        return layer;
    }

    // Declared before the controller because the controller holds a plain pointer to it: members
    // are destroyed in reverse order, so the view outlives its user.
    RecordingView view_;
    std::unique_ptr<Corvane::CorvaneController> controller_;
};

TEST_F(DialogOperationsTest, TopEntityChangedTellsTheViewWhatChanged) {
    // This group is built by hand and has neither parent nor products, so descending finds nothing
    // to show and the top entity becomes null, recorded as "none".
    auto empty = std::make_shared<Corvane::ProdGroup>();
    empty->Id = u"EMPTY";
    struct Case {
        const char* name;
        std::shared_ptr<Corvane::BoxableEntity> before;
        std::shared_ptr<Corvane::BoxableEntity> entity;
        bool descend;
        Calls calls;
        std::string top;
    };
    // The expected calls show when the sibling boxes are reloaded. Going from P_BRICK_30 to
    // P_BRICK_38 stays among the same siblings, and so does going from one root group to another,
    // so LoadSiblingsOfEntityToTopBoxes is left out. A move to P_FACADE_100, in another group, or
    // from a product to a group needs it. The calls carry the entity finally settled on, not the
    // one passed in: G_WALL_BRICKS is reported as G_WALLS.
    const Case cases[] = {
        {"an empty root group, descending",
         nullptr,
         empty,
         true,
         {"SetNavigationEnd(none)", "LoadSiblingsOfEntityToTopBoxes(none)", "LoadTabPagesForEntity(none)"},
         "none"},
        {"an empty root group stays",
         nullptr,
         empty,
         false,
         {"SetNavigationEnd(EMPTY)", "LoadSiblingsOfEntityToTopBoxes(EMPTY)", "LoadTabPagesForEntity(EMPTY)"},
         "EMPTY"},
        {"a leaf group gives its parent",
         nullptr,
         Group(u"G_WALL_BRICKS"),
         true,
         {"SetNavigationEnd(G_WALLS)", "LoadSiblingsOfEntityToTopBoxes(G_WALLS)",
          "LoadTabPagesForEntity(G_WALLS)"},
         "G_WALLS"},
        {"a root leaf group descends to its first product",
         nullptr,
         Group(u"G_PLASTERS"),
         true,
         {"SetNavigationEnd(P_PLASTER_LIME)", "LoadSiblingsOfEntityToTopBoxes(P_PLASTER_LIME)",
          "LoadTabPagesForEntity(P_PLASTER_LIME)"},
         "P_PLASTER_LIME"},
        {"a product of the same group",
         Product(u"P_BRICK_30"),
         Product(u"P_BRICK_38"),
         false,
         {"SetNavigationEnd(P_BRICK_38)", "LoadTabPagesForEntity(P_BRICK_38)"},
         "P_BRICK_38"},
        {"a product of another group",
         Product(u"P_BRICK_30"),
         Product(u"P_FACADE_100"),
         false,
         {"SetNavigationEnd(P_FACADE_100)", "LoadSiblingsOfEntityToTopBoxes(P_FACADE_100)",
          "LoadTabPagesForEntity(P_FACADE_100)"},
         "P_FACADE_100"},
        {"from a product to a group",
         Product(u"P_BRICK_30"),
         Group(u"G_ROOFS"),
         false,
         {"SetNavigationEnd(G_ROOFS)", "LoadSiblingsOfEntityToTopBoxes(G_ROOFS)",
          "LoadTabPagesForEntity(G_ROOFS)"},
         "G_ROOFS"},
        {"two root groups",
         Group(u"G_WALLS"),
         Group(u"G_ROOFS"),
         false,
         {"SetNavigationEnd(G_ROOFS)", "LoadTabPagesForEntity(G_ROOFS)"},
         "G_ROOFS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous entity is set directly on the field, which makes each case independent of
        // where the last one ended. The calls are cleared after that, leaving just those of the
        // change itself.
        controller_->TopEntity = c.before;
        view_.calls.clear();
        controller_->TopEntityChanged(c.entity, c.descend);
        EXPECT_EQ(view_.calls, c.calls);
        EXPECT_EQ(RecordingView::Name(controller_->TopEntity), c.top);
    }
    // Without a view the change must still go through: the leaf group is replaced by its parent as
    // before, here with descend false, and there is no one to notify.
    controller_->View = nullptr;
    controller_->TopEntityChanged(Group(u"G_WALL_BRICKS"), false);
    EXPECT_EQ(RecordingView::Name(controller_->TopEntity), "G_WALLS");
}

TEST_F(DialogOperationsTest, TheDefaultCompositeName) {
    const std::u16string fallback = Corvane::LocalizedUText(Corvane::ManagerText::CompositeName);
    // An empty text here would let the fallback cases pass on an empty result, so the test stops
    // at once.
    ASSERT_FALSE(fallback.empty());
    struct Case {
        const char* name;
        std::u16string templateName;
        std::vector<std::shared_ptr<Template::TLayer>> layers;
        std::u16string result;
    };
    // The template name and the layer names are joined with " - ", leaving out layers of general
    // materials: "Wall" with A, C and B gives "Wall - A - B" because C belongs to GL_CONCRETE. A
    // template name that already contains the separator is taken as complete, so "X - Y" gets no
    // A. When nothing is left, or just the single character "W", the localized default is used.
    const Case cases[] = {
        {"name and catalogue layers",
         u"Wall",
         {LayerOf(u"P_BRICK_30", u"A"), LayerOf(u"GL_CONCRETE", u"C"), LayerOf(u"P_FACADE_100", u"B")},
         u"Wall - A - B"},
        {"no name", u"", {LayerOf(u"P_BRICK_30", u"A"), LayerOf(u"P_FACADE_100", u"B")}, u"A - B"},
        {"a name with the separator", u"X - Y", {LayerOf(u"P_BRICK_30", u"A")}, u"X - Y"},
        {"only general layers", u"", {LayerOf(u"GL_CONCRETE", u"C")}, fallback},
        {"one character", u"W", {}, fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        controller_->WorkingTemplate->Name = c.templateName;
        controller_->WorkingTemplate->Layers = c.layers;
        EXPECT_EQ(controller_->GetDefaultCompositeName(), c.result);
    }
}

TEST_F(DialogOperationsTest, CreateChecksChangedLayerNamesAgainstTheMaterials) {
    struct Case {
        const char* name;
        std::u16string templateName;
        std::vector<std::shared_ptr<Template::TLayer>> layers;
        Calls calls;
        size_t alerts;
    };
    // An empty call list means Create stopped before asking the view for the composite data. A
    // list without CloseWindow means it got that far and then refused, leaving the dialog open.
    // The last case has two layers renamed to materials that already exist, yet one alert is
    // expected, not one per layer.
    const Case cases[] = {
        // Without a name the editor stays open with its build-up.
        {"no name", u"", {LayerOf(u"P_BRICK_30", u"x")}, {}, 1},
        {"a blank name", u" \t ", {LayerOf(u"P_BRICK_30", u"x")}, {}, 1},
        {"no layers", u"T", {}, {"GetGeneralCompositeInfo", "CloseWindow(OK)"}, 0},
        // The layer keeps its product's name although a material of that name exists.
        {"unchanged names",
         u"T",
         {LayerOf(u"GL_CONCRETE", u"Vasbeton")},
         {"GetGeneralCompositeInfo", "CloseWindow(OK)"},
         0},
        {"a new name",
         u"T",
         {LayerOf(u"P_BRICK_30", u"Brick B")},
         {"GetGeneralCompositeInfo", "CloseWindow(OK)"},
         0},
        {"two clashes, one alert",
         u"T",
         {LayerOf(u"P_BRICK_30", u"Corvane Brick 30"), LayerOf(u"P_FACADE_100", u"Corvane EPS 80")},
         {"GetGeneralCompositeInfo"},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The alerts and the report belong to the host, not to the controller, so entries of the
        // previous case would otherwise be counted in this one.
        Host::Alerts().clear();
        Host::SessionReport().clear();
        view_.calls.clear();
        // Reset so that finding it true afterwards proves this click set it.
        controller_->OpenToolSettings = false;
        controller_->WorkingTemplate->Name = c.templateName;
        controller_->WorkingTemplate->Layers = c.layers;
        controller_->CreateButtonClicked();
        EXPECT_EQ(view_.calls, c.calls);
        EXPECT_EQ(Host::SessionReport().size(), c.alerts);
        // Both values are taken over as soon as the view has been asked, so they are also expected
        // in the clash case, where the window stays open.
        if (!c.calls.empty()) {
            EXPECT_TRUE(controller_->OpenToolSettings);
            EXPECT_DOUBLE_EQ(controller_->UValue, 0.25);
        }
        if (c.alerts > 0) {
            ASSERT_EQ(Host::SessionReport().size(), 1u);
            // The template name tells the two alerts apart: among the cases with an alert, the one
            // named "T" is the name clash and the others lack a template name.
            EXPECT_EQ(zelkon::S(Host::SessionReport().at(0).text),
                      c.templateName == u"T"
                          ? "A réteg módosított neve már használatban van, kérjük adjon meg másikat!"
                          : "The composite structure needs a name.");
            EXPECT_TRUE(Host::SessionReport().at(0).alert);
        }
    }
}

// Create checks what the write needs while the dialog is open: what the write would refuse keeps
// the user in the editor with the build-up, told why, and the project is not touched.
TEST_F(DialogOperationsTest, CreateKeepsTheEditorOpenWhenTheWriteWouldBeRefused) {
    struct Case {
        const char* name;
        std::u16string templateName;
        std::vector<std::shared_ptr<Template::TLayer>> layers;
        const char* fault; // a host call's selector refused once; none when empty
        std::string told;  // the start of the alert; closed with OK when empty
    };
    // Layer numbers in the message count from one: "Brick" is layer 1, so the blank name after it
    // is reported as layer 2. A told value of "?" accepts whatever text the alert has, as long as
    // there is some.
    const Case cases[] = {
        {"a blank layer name",
         u"T",
         {LayerOf(u"P_BRICK_30", u"Brick"), LayerOf(u"GL_CONCRETE", u"  ")},
         "",
         "The composite structure cannot be written: the building material of layer 2 has no name."},
        {"the host refuses a layer's priority", u"T", {LayerOf(u"GL_CONCRETE", u"Vasbeton")}, "U2EP", "?"},
        {"nothing to refuse", u"T", {LayerOf(u"GL_CONCRETE", u"Concrete B")}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host::SessionReport().clear();
        view_.calls.clear();
        // Taken before the click and compared at the end of the case. Even the case that closes
        // with OK must leave the list as it was, because Create checks the materials and does not
        // add them.
        const auto materials = HostTesting::AttributeNames(API_BuildingMaterialID);
        controller_->WorkingTemplate->Name = c.templateName;
        controller_->WorkingTemplate->Layers = c.layers;
        // The fault is set just before the click so that the controller's own call meets it, not
        // one made while preparing the case.
        if (*c.fault)
            Host::InjectFault("ACAPI_Goodies", c.fault, APIERR_GENERAL);
        controller_->CreateButtonClicked();
        if (c.told.empty()) {
            EXPECT_EQ(view_.calls, (Calls{"GetGeneralCompositeInfo", "CloseWindow(OK)"}));
            EXPECT_TRUE(Host::SessionReport().empty());
        } else {
            EXPECT_EQ(view_.calls, Calls{"GetGeneralCompositeInfo"});
            // The entry is indexed below, so a missing alert has to end the test here.
            ASSERT_EQ(Host::SessionReport().size(), 1u);
            EXPECT_TRUE(Host::SessionReport()[0].alert);
            const std::string text = zelkon::S(Host::SessionReport()[0].text);
            if (c.told != "?") {
                EXPECT_EQ(text, c.told);
            }
            EXPECT_FALSE(text.empty());
        }
        // The vectors hold shared pointers, so this compares identity: the same layer objects in
        // the same order, not equal copies.
        EXPECT_EQ(controller_->WorkingTemplate->Layers, c.layers);
        EXPECT_EQ(HostTesting::AttributeNames(API_BuildingMaterialID), materials);
    }
}

TEST_F(DialogOperationsTest, OwnTemplatesTakeTheFirstFreeNumberAndAreKeptInTheFile) {
    // With 10 and 12 taken, the next template must fill the gap and become OwnTemplate11, not
    // continue with 13.
    for (const char* id : {"OwnTemplate10", "OwnTemplate12"}) {
        auto tmpl = std::make_shared<Template>();
        tmpl->Id = zelkon::U(id);
        controller_->DB.AddTemplate(tmpl);
    }
    auto& working = *controller_->WorkingTemplate;
    working.Name = u"Mine";
    working.ElemTypeMask = Corvane::Wall;
    working.DefaultElemType = Corvane::Wall;
    working.Layers = {LayerOf(u"P_BRICK_30", u"Corvane Blokk 30")};
    // Saving puts a new object into WorkingTemplate. This second pointer keeps hold of the one
    // that was edited, so that it can be recognised afterwards.
    const auto saved = controller_->WorkingTemplate;
    // The surface resistances come from the view at the moment of saving, which is why they are
    // set here and not on the template.
    view_.resistances = controller_->DB.FindFeluletiEllenallas(u"FE_WALL");
    controller_->SaveTemplateToOwndata();
    EXPECT_EQ(saved->Id, u"OwnTemplate11");
    EXPECT_EQ(saved->SurfaceResistance, view_.resistances);
    EXPECT_EQ(controller_->CurrentTemplate, saved);
    EXPECT_EQ(controller_->DB.FindTemplate(u"OwnTemplate11"), saved);
    // The edited object now belongs to the catalogue, so editing goes on with a different one. It
    // keeps the id, name and element types but starts without layers, and later edits do not reach
    // the saved template.
    EXPECT_NE(controller_->WorkingTemplate, saved);
    EXPECT_EQ(controller_->WorkingTemplate->Id, u"OwnTemplate11");
    EXPECT_EQ(controller_->WorkingTemplate->Name, u"Mine");
    EXPECT_EQ(controller_->WorkingTemplate->ElemTypeMask, Corvane::Wall);
    EXPECT_TRUE(controller_->WorkingTemplate->Layers.empty());
    const std::string file = (DataFolder() / "addon_data.xml").string();
    // A new controller knows just what was written, so finding the template here proves it reached
    // the file and not merely the catalogue in memory.
    auto reread = Build();
    EXPECT_TRUE(reread->DB.ContainsTemplate(u"OwnTemplate11"));

    // Deleting: from the catalogue and the file, then the tab pages are reloaded.
    controller_->TopEntity = Product(u"P_BRICK_30");
    view_.calls.clear();
    controller_->DeleteOwnTemplate(u"OwnTemplate11");
    EXPECT_FALSE(controller_->DB.ContainsTemplate(u"OwnTemplate11"));
    EXPECT_EQ(view_.calls, Calls{"LoadTabPagesForEntity(P_BRICK_30)"});
    EXPECT_FALSE(Build()->DB.ContainsTemplate(u"OwnTemplate11"));

    // An unknown id leaves the file and the view alone.
    const std::string content = TestSupport::FileContent(file);
    view_.calls.clear();
    // The exception has to come before anything is written or reloaded, as the two checks after it
    // show.
    EXPECT_THROW(controller_->DeleteOwnTemplate(u"OwnTemplate99"), zelkon::ZelkonException);
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_EQ(TestSupport::FileContent(file), content);
}

// Mended: a bar in a layer name was saved as it stood, and the names of the later layers shifted.
TEST_F(DialogOperationsTest, OwnProductsTakeTheFirstFreeNumberFromTen) {
    EXPECT_EQ(u"OwnProduct10", Corvane::NextOwnProductId(Corvane::CorvaneDB()));
    Corvane::CorvaneDB db;
    // Numbering starts at ten, so OwnProduct1 neither counts as taken nor draws the search down to
    // 2. With 10 and 12 in use the result is 11.
    for (const char16_t* id : {u"OwnProduct10", u"OwnProduct12", u"OwnProduct1"}) {
        auto product = std::make_shared<Corvane::Product>();
        product->Id = id;
        db.AddProduct(product);
    }
    EXPECT_EQ(u"OwnProduct11", Corvane::NextOwnProductId(db));
}

TEST_F(DialogOperationsTest, ALayerNameWithABarIsRefusedAndNothingIsSaved) {
    // The file's content is read before the save, so the comparison at the end covers the whole
    // file and not just the template list.
    const std::string file = (DataFolder() / "addon_data.xml").string();
    const std::string content = TestSupport::FileContent(file);
    auto& working = *controller_->WorkingTemplate;
    working.Name = u"Mine";
    working.Layers = {LayerOf(u"P_BRICK_30", u"Brick | outer"), LayerOf(u"P_PLASTER_LIME", u"Plaster")};
    const auto saved = controller_->WorkingTemplate;
    const auto templates = controller_->DB.Templates().size();
    controller_->SaveTemplateToOwndata();

    // A successful save would have replaced the working template, so the unchanged pointer shows
    // that the save was given up before that step.
    EXPECT_EQ(controller_->WorkingTemplate, saved) << "the build-up stays to be renamed";
    EXPECT_EQ(controller_->DB.Templates().size(), templates);
    ASSERT_EQ(Host::SessionReport().size(), 1u);
    EXPECT_EQ(zelkon::S(Host::SessionReport()[0].text),
              Corvane::OwnXmlHandler::LayerNameMessage(u"Brick | outer"));
    EXPECT_TRUE(Host::SessionReport()[0].alert);
    EXPECT_EQ(TestSupport::FileContent(file), content);
}

TEST_F(DialogOperationsTest, PlacingAnObjectNeedsAnObjectOnlyProductWithALibraryPart) {
    auto mixed = std::make_shared<Corvane::Product>(*controller_->DB.FindProduct(u"P_SKYLIGHT"));
    // The first case still expects the catalogue's skylight to be placed, so the copy must have
    // its own ElementTypes. If it were shared, the Wall bit would reach P_SKYLIGHT too.
    mixed->ElementTypes->ElemTypeMask = Corvane::Object | Corvane::Wall;
    auto unnamed = std::make_shared<Corvane::Product>(*controller_->DB.FindProduct(u"P_SKYLIGHT"));
    unnamed->SurfaceRef.clear();
    struct Case {
        const char* name;
        std::shared_ptr<Corvane::BoxableEntity> top;
        bool placed;
    };
    const Case cases[] = {
        {"the skylight", Product(u"P_SKYLIGHT"), true},
        {"object and wall", mixed, false},
        {"no library part", unnamed, false},
        {"a group", Group(u"G_ROOF_WINDOWS"), false},
        {"nothing", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful placement clears the working template, so each case needs a new one. The
        // check at the end of the loop relies on this: null means placed, and a cancelled click
        // leaves it alone.
        controller_->WorkingTemplate = std::make_shared<Template>();
        controller_->TopEntity = c.top;
        view_.calls.clear();
        controller_->PlaceObjectButtonClicked();
        EXPECT_EQ(view_.calls, Calls{c.placed ? "CloseWindow(OK)" : "CloseWindow(Cancel)"});
        EXPECT_EQ(controller_->WorkingTemplate == nullptr, c.placed);
    }
}

TEST_F(DialogOperationsTest, HostFillsAndSurfacesBecomeCatalogueReferences) {
    const API_AttributeIndex solid = HostTesting::AddFill(u"Plain Solid", APIFill_Solid);
    const API_AttributeIndex vector = HostTesting::AddFill(u"Hatch", APIFill_Vector);
    const API_AttributeIndex surface = HostTesting::AddSurfaceMaterial(u"Painted");
    const size_t fills = controller_->DB.ACFills().size();
    // A solid fill and an index with no fill behind it both give null and add nothing to the
    // catalogue. Of the two fills created here, just the vector one can become a reference.
    EXPECT_EQ(controller_->SaveACFillIntoDBs(solid), nullptr);
    EXPECT_EQ(controller_->SaveACFillIntoDBs(999), nullptr);
    EXPECT_EQ(controller_->DB.ACFills().size(), fills);

    const auto hatch = controller_->SaveACFillIntoDBs(vector);
    ASSERT_NE(hatch, nullptr);
    EXPECT_EQ(hatch->Name, u"Hatch");
    EXPECT_TRUE(hatch->Id.empty());
    // The catalogue keeps one reference per id, and these have none: a second call may make a
    // new reference, of the same host fill.
    EXPECT_EQ(controller_->SaveACFillIntoDBs(vector)->Name, u"Hatch");
    // The fill must also be found by name in the controller's own list, not just returned to the
    // caller.
    EXPECT_NE(controller_->fills.Find(u"Hatch"), nullptr);
    const auto painted = controller_->SaveACSurfaceIntoDBs(surface);
    ASSERT_NE(painted, nullptr);
    EXPECT_EQ(painted->Name, u"Painted");

    // An own product takes both, goes into the catalogue and the file and gets its material.
    auto product = std::make_shared<Corvane::Product>();
    product->Id = u"OWN_NEW";
    product->Name = u"My board";
    product->IsOwnProduct = true;
    // The fill and surface are passed as host attribute indexes. Saving turns them into references
    // on the product, so both pointers are null before this call and must be set after it.
    controller_->SaveOwnProduct(product, vector, surface);
    ASSERT_NE(product->Fill, nullptr);
    ASSERT_NE(product->Surface, nullptr);
    EXPECT_EQ(product->Fill->Name, u"Hatch");
    EXPECT_EQ(product->Surface->Name, u"Painted");
    EXPECT_EQ(controller_->DB.FindProduct(u"OWN_NEW"), product);
    // The building material is found under the product's name, not its id, and has no manufacturer
    // because the product is the user's own.
    const auto material = controller_->buildingMaterials.Find(u"My board");
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->manufacturer.empty());
    EXPECT_TRUE(Build()->DB.ContainsProduct(u"OWN_NEW"));

    // Unlike an own template, an own product is not removed: it stays in the catalogue and in the
    // file, marked as hidden, so a lookup by its id still succeeds.
    controller_->DeleteOwnProduct(u"OWN_NEW");
    EXPECT_TRUE(controller_->DB.ContainsProduct(u"OWN_NEW"));
    EXPECT_TRUE(Build()->DB.FindProduct(u"OWN_NEW")->Hidden);
}

TEST_F(DialogOperationsTest, AddressesOfTheTopEntityAndTheTemplateAreOpened) {
    // Five clicks lead to two opened addresses. The first two come before the test has chosen an
    // entity or a template, and T_WALL_BRICK has no drawing, so these three must pass without
    // opening anything or failing.
    controller_->InfoButtonClicked();
    controller_->DrawingButtonClicked();
    controller_->TopEntity = Group(u"G_WALLS");
    controller_->InfoButtonClicked();
    controller_->CurrentTemplate = controller_->DB.FindTemplate(u"T_WALL_BRICK"); // no drawing address
    controller_->DrawingButtonClicked();
    controller_->CurrentTemplate = controller_->DB.FindTemplate(u"T_WALL_ETICS");
    controller_->DrawingButtonClicked();
    // The whole list is compared, so an extra address or a different order would fail as well.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"https://www.corvane.example/walls",
                                                  "https://www.corvane.example/details/wall-etics.pdf"}));
}

} // namespace
