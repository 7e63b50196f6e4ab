/*
 * Tests the store that keeps a user's own products and templates in an XML file, working on real
 * files in a temporary folder. A typical test builds entities against a small catalogue and saves
 * them through OwnXmlHandler. It then checks the raw records or the file's bytes, or calls Reload,
 * which fills a fresh catalogue and loads the file into it. Loading has a fixed order: the version
 * check, then products, then templates, because template layers refer to products by id. The later
 * tests damage the file, limit its size or plant bad records, and check that the user's data is
 * neither lost nor half written.
 */
#include "src/db/OwnXmlHandler.hpp"

#include "src/db/CorvaneImportContext.hpp"

#include "src/Messages.hpp"

#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"
#include "tests/support/ExceptionMessage.hpp"
#include "tests/support/FileContent.hpp"
#include "tests/support/FileSizeLimit.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/ACAttributeImportContext.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"
#include "zelkon/platform/Addon.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using namespace Corvane;
using TestSupport::MessageOf;
using zelkon::PugiXmlHandler;
using zelkon::U;
using AttributeList = PugiXmlHandler::AttributeList;

namespace {

// What the own-data file holds after a preparation that found nothing to keep.
const std::string Skeleton = "<?xml version=\"1.0\"?>\n<AddonData version=\"1.11\">\n\t<OwnProducts />\n"
                             "\t<OwnTemplates />\n</AddonData>\n";

// Only the id and the name are set; every other member keeps the value its constructor gives. An
// empty id stands for something the catalogue does not hold, which makes the store refer to it by
// name.
template <typename T> std::shared_ptr<T> Entity(const std::u16string& id, const std::u16string& name) {
    auto entity = std::make_shared<T>();
    entity->Id = id;
    entity->Name = name;
    return entity;
}

// The catalogue the own data refers to: groups G1 > G2 holding the catalogue products P1 and P2,
// the general layer GL1, the fill F1, the surface S1 and the surface-resistance set R1.
void BuildCatalogue(CorvaneDB& db) {
    auto root = Entity<ProdGroup>(u"G1", u"Walls");
    auto sub = Entity<ProdGroup>(u"G2", u"Bricks");
    // The tree is linked by hand in both directions. The parent link matters to the template test,
    // which expects a layer of P1, a member of G2, to offer the root group G1.
    sub->ParentGroup = root;
    root->SubGroups.push_back(sub);
    db.AddProdGroup(root);
    db.AddProdGroup(sub);
    db.AddACFill(Entity<ACFill>(u"F1", u"Brick hatch"));
    db.AddACSurface(Entity<ACSurface>(u"S1", u"Plaster"));
    auto resistance = Entity<FeluletiEllenallas>(u"R1", u"Outer wall");
    resistance->Rse = 0.04;
    resistance->Rsi = 0.13;
    db.AddFeluletiEllenallas(resistance);
    // The products come after the fill and the surface because they look both up in the catalogue
    // and share those objects.
    for (const char16_t* id : {u"P1", u"P2"}) {
        auto product = Entity<Product>(id, std::u16string(u"Brick ") + id);
        // Cleared for P1 and P2 only; GL1 below keeps the default. After a reload the template
        // test expects a choice group on the layer of P1 and none on the layer of GL1.
        product->IsGeneralLayer = false;
        product->Thickness = 300;
        product->ThCond = 0.2;
        product->Fill = db.FindACFill(u"F1");
        product->Surface = db.FindACSurface(u"S1");
        sub->AddChild(product, true);
        db.AddProduct(product);
    }
    // GL1 has no group, fill or surface. Its conductivity of 0.025 and its name are what a layer
    // falls back to when a template's list is too short to reach it.
    auto general = Entity<Product>(u"GL1", u"Air gap");
    general->Thickness = 40;
    general->ThCond = 0.025;
    db.AddProduct(general);
}

// The product is not added to a catalogue. It exists to be saved, or to lend its id to a layer,
// and the tests meet it again as a separate object after a reload.
std::shared_ptr<Product> OwnProduct(const std::u16string& id, const std::u16string& name) {
    auto product = Entity<Product>(id, name);
    product->IsOwnProduct = true;
    return product;
}

// SetProductData fills the layer from the product, so a test sets only the fields it wants
// different. The brick layer in OwnTemplateRoundTrip, for one, sets no fill and is still saved
// with "Brick hatch" from P1.
std::shared_ptr<Template::TLayer> Layer(const std::shared_ptr<Product>& product) {
    auto layer = std::make_shared<Template::TLayer>();
    layer->SetProductData(product);
    return layer;
}

// Turns a null pointer into a printable name, so two absent fills compare equal and a lost one
// fails with a readable message. Names are compared because the saved and the loaded object belong
// to different catalogues.
template <typename T> std::u16string NameOf(const std::shared_ptr<T>& entity) {
    return entity ? entity->Name : u"(none)";
}

// Compares the fields a template record stores. ChoiceGroup and DefaultProduct are left out
// because the record does not hold them. The saved layer must have a product, as it is
// dereferenced unchecked.
void ExpectSameLayer(const Template::TLayer& saved, const Template::TLayer& loaded) {
    // A failed ASSERT returns from this helper only, so a calling loop still goes on to the next
    // layer.
    ASSERT_TRUE(loaded.CurrentProduct);
    EXPECT_EQ(loaded.CurrentProduct->Id, saved.CurrentProduct->Id);
    // Doubles are compared exactly here and below. That works as long as the tests use values of
    // at most six significant digits, such as 1850.25, because the file keeps no more than that.
    EXPECT_EQ(loaded.Thickness, saved.Thickness);
    EXPECT_EQ(loaded.Name, saved.Name);
    EXPECT_EQ(loaded.Lambda, saved.Lambda);
    EXPECT_EQ(loaded.LayerType, saved.LayerType);
    EXPECT_EQ(NameOf(loaded.Fill), NameOf(saved.Fill));
    EXPECT_EQ(loaded.FillForegroundPen, saved.FillForegroundPen);
    EXPECT_EQ(loaded.FillBackgroundPen, saved.FillBackgroundPen);
    EXPECT_EQ(loaded.FillDirection, saved.FillDirection);
    EXPECT_EQ(NameOf(loaded.Surface), NameOf(saved.Surface));
    EXPECT_EQ(loaded.Priority, saved.Priority);
    EXPECT_EQ(loaded.TopLineNeed, saved.TopLineNeed);
    EXPECT_EQ(loaded.TopLinePen, saved.TopLinePen);
    EXPECT_EQ(loaded.TopLineType, saved.TopLineType);
    EXPECT_EQ(loaded.BottomLineNeed, saved.BottomLineNeed);
    EXPECT_EQ(loaded.BottomLinePen, saved.BottomLinePen);
    EXPECT_EQ(loaded.BottomLineType, saved.BottomLineType);
    EXPECT_EQ(loaded.SideLineNeed, saved.SideLineNeed);
    EXPECT_EQ(loaded.SideLinePen, saved.SideLinePen);
    EXPECT_EQ(loaded.Density, saved.Density);
    EXPECT_EQ(loaded.HeatCapacity, saved.HeatCapacity);
    EXPECT_EQ(loaded.EmbodiedEnergy, saved.EmbodiedEnergy);
    EXPECT_EQ(loaded.EmbodiedCarbon, saved.EmbodiedCarbon);
}

// Holds the catalogue that saved entities are built from and the path that the stores share.
// Reload does not touch this catalogue, so what a test finds after it must have come from the
// file.
class OwnXmlHandlerTest : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Only the folder is made, not the file, so a test starts without own data until it saves
        // or writes some.
        std::filesystem::create_directories(TempDir() / "Corvane");
        path = (TempDir() / "Corvane" / "addon_data.xml").string();
        BuildCatalogue(db);
    }

    // What a preparation reported: the reset of an older file and the records it skipped.
    struct Outcome {
        OwnXmlHandler::VersionReset reset;
        // Product reports come before template reports, so the last entry is a template's whenever
        // a template was skipped.
        std::vector<std::string> skipped;
    };
    // The controller's preparation: open, discard older data, load products then templates, close.
    Outcome Prepare(CorvaneDB& catalogue, zelkon::ac::AttributeDatabase& attrs) {
        OwnXmlHandler store(path);
        Outcome outcome;
        outcome.reset = store.HandleVersions();
        // Products must be in the catalogue before LoadTemplates runs. A layer whose product is
        // not found there gets its template skipped with "Invalid Product id".
        outcome.skipped = store.LoadProducts(catalogue, attrs);
        for (std::string& skipped : store.LoadTemplates(catalogue, attrs))
            outcome.skipped.push_back(std::move(skipped));
        store.XmlHandler.Close();
        return outcome;
    }

    // A fresh command: a new catalogue and attribute database with the own data loaded.
    struct Loaded {
        // Separate from the fixture's member of the same name, so pointers from the two catalogues
        // must not be compared with each other.
        CorvaneDB db;
        zelkon::ac::AttributeDatabase attributes;
        Outcome outcome;
    };
    std::unique_ptr<Loaded> Reload() {
        auto loaded = std::make_unique<Loaded>();
        // The catalogue has to be filled first, since the own records refer to its fills,
        // surfaces, products and surface resistances by id or name.
        BuildCatalogue(loaded->db);
        loaded->outcome = Prepare(loaded->db, loaded->attributes);
        return loaded;
    }

    std::string File() const { return TestSupport::FileContent(path); }
    // The relative path must name the same file as the path member set in SetUp; otherwise the
    // stores would not see what a test writes.
    void WriteOwnData(const std::string& content) const { WriteFile("Corvane/addon_data.xml", content); }

    // The records of one section as the file holds them.
    std::vector<AttributeList> Records(const std::string& record, const std::string& section) const {
        // Reads with the plain XML handler instead of OwnXmlHandler, so the checks on what was
        // written do not depend on the loading code under test.
        PugiXmlHandler reader(path, "AddonData", "1.11");
        reader.Open();
        std::vector<AttributeList> records;
        AttributeList attributes;
        // GetNode returns false past the last record, which ends the loop. The index is a short,
        // so this helper suits files with few records; the test with 40,000 checks the loaded
        // catalogue instead. Attributes come in file order, which lets tests address them by
        // position.
        for (short i = 0; reader.GetNode(record, i, section, attributes); ++i)
            records.push_back(attributes);
        return records;
    }

    // The names in the data folder: a failed save must leave no temporary file behind.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(TempDir() / "Corvane"))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives its entries in no particular order, so they are sorted to be
        // compared with fixed lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string path;
    CorvaneDB db;
    zelkon::ac::AttributeDatabase attributes;
};

} // namespace

TEST_F(OwnXmlHandlerTest, OwnProductsRoundTrip) {
    // The host must have these attributes before the reload, because a fill or surface that the
    // file gives only by name is looked up there and taken into the attribute database.
    HostTesting::AddFill(u"Own hatch", APIFill_Vector);
    HostTesting::AddSurfaceMaterial(u"Host paint");

    auto byName = OwnProduct(u"own1", u"Clay plaster");
    byName->Thickness = 15;
    byName->Type = Layer_Type::finish;
    // With an empty id the fill is written as ACFillName, while the catalogue surface S1 on the
    // next line is written as ACSurfaceRef. The product byId has the two the other way round, so
    // both forms are covered for both kinds.
    byName->Fill = Entity<ACFill>(u"", u"Own hatch");
    byName->Surface = db.FindACSurface(u"S1");
    byName->Priority = 12;
    byName->ThCond = 0.7;
    auto byId = OwnProduct(u"own2", u"Ürge wool");
    byId->Thickness = 80.5;
    // The type none is written as an empty string, not left out, and must come back as none.
    byId->Type = Layer_Type::none;
    byId->Fill = db.FindACFill(u"F1");
    byId->Surface = Entity<ACSurface>(u"", u"Host paint");
    byId->Priority = -3;
    byId->ThCond = 0.035;
    // Neither fill nor surface: written without them, loaded without them.
    auto bare = OwnProduct(u"own3", u"Bare");
    bare->Type = Layer_Type::other;

    OwnXmlHandler store(path);
    for (const auto& product : {byName, byId, bare})
        store.SaveProduct(product);

    // The store is still alive here, so this also shows that a save is in the file once
    // SaveProduct returns, and that new records are appended in the order they were saved.
    const auto records = Records("Product", "OwnProducts");
    ASSERT_EQ(records.size(), 3u);
    // Comparing the whole list fixes the attribute order and rules out extras, such as an
    // ACFillRef beside the ACFillName.
    EXPECT_EQ(records[0], (AttributeList{{"id", "own1"},
                                         {"nameHun", "Clay plaster"},
                                         {"Thickness", "15"},
                                         {"type", "finish"},
                                         {"ACFillName", "Own hatch"},
                                         {"ACSurfaceRef", "S1"},
                                         {"priority", "12"},
                                         {"ThCond", "0.7"},
                                         {"hidden", "0"}}));
    // Positions 3, 4 and 5 are type, fill and surface. They hold only for a record that has both a
    // fill and a surface, as an absent one takes up no place.
    EXPECT_EQ(records[1][3], (PugiXmlHandler::Attribute{"type", ""}));
    EXPECT_EQ(records[1][4], (PugiXmlHandler::Attribute{"ACFillRef", "F1"}));
    EXPECT_EQ(records[1][5], (PugiXmlHandler::Attribute{"ACSurfaceName", "Host paint"}));

    auto loaded = Reload();
    for (const auto& saved : {byName, byId, bare}) {
        SCOPED_TRACE(zelkon::S(saved->Id));
        ASSERT_TRUE(loaded->db.ContainsProduct(saved->Id));
        const auto& product = loaded->db.FindProduct(saved->Id);
        EXPECT_EQ(product->Name, saved->Name);
        EXPECT_EQ(product->Thickness, saved->Thickness);
        EXPECT_EQ(product->Type, saved->Type);
        EXPECT_EQ(NameOf(product->Fill), NameOf(saved->Fill));
        EXPECT_EQ(NameOf(product->Surface), NameOf(saved->Surface));
        EXPECT_EQ(product->Priority, saved->Priority);
        EXPECT_EQ(product->ThCond, saved->ThCond);
        EXPECT_FALSE(product->Hidden);
        // Neither this flag nor the next is an attribute of the record. Loading sets both,
        // whatever the section's records say.
        EXPECT_TRUE(product->IsOwnProduct);
        EXPECT_TRUE(product->IsGeneralLayer);
    }
    // A fill by id is the catalogue's; one by name a new reference without id, its host fill
    // taken into the attribute database.
    EXPECT_EQ(loaded->db.FindProduct(u"own2")->Fill, loaded->db.FindACFill(u"F1"));
    EXPECT_TRUE(loaded->db.FindProduct(u"own1")->Fill->Id.empty());
    EXPECT_TRUE(loaded->db.FindProduct(u"own2")->Surface->Id.empty());
    EXPECT_TRUE(loaded->attributes.fills.Find(u"Own hatch"));
    EXPECT_TRUE(loaded->attributes.surfaceMaterials.Find(u"Host paint"));
}

TEST_F(OwnXmlHandlerTest, NumbersAreWrittenWithSixSignificantDigits) {
    auto product = OwnProduct(u"own1", u"Fine");
    // Seven significant digits, one more than the file keeps: 0.1234567 is written as 0.123457,
    // and that rounded value is what a reload gives.
    product->Thickness = 0.1234567;
    product->ThCond = 1e-07;
    // Too large for 32 bits, and written in full. Put through the six-digit form used for the
    // doubles, it would become 9e+09.
    product->Priority = 9000000000;
    OwnXmlHandler(path).SaveProduct(product);

    const AttributeList record = Records("Product", "OwnProducts").at(0);
    EXPECT_EQ(record[2], (PugiXmlHandler::Attribute{"Thickness", "0.123457"}));
    // This product has no fill or surface, so the record runs id, nameHun, Thickness, type,
    // priority, ThCond, hidden. That puts priority at 4 and ThCond at 5, against 6 and 7 in a full
    // record.
    EXPECT_EQ(record[4], (PugiXmlHandler::Attribute{"priority", "9000000000"}));
    EXPECT_EQ(record[5], (PugiXmlHandler::Attribute{"ThCond", "1e-07"}));
    auto loaded = Reload();
    EXPECT_EQ(loaded->db.FindProduct(u"own1")->Thickness, 0.123457);
    EXPECT_EQ(loaded->db.FindProduct(u"own1")->Priority, 9000000000);
}

TEST_F(OwnXmlHandlerTest, DeletedProductStaysHiddenAtTheEnd) {
    OwnXmlHandler store(path);
    for (const char16_t* id : {u"own1", u"own2", u"own3"})
        store.SaveProduct(OwnProduct(id, u"Own"));
    // The template needs own2 by id only, so a second object with the same id serves as well as
    // the one that was saved.
    auto tmpl = Entity<Template>(u"T1", u"Uses own2");
    tmpl->Layers = {Layer(OwnProduct(u"own2", u"Own"))};
    store.SaveTemplate(tmpl);

    // Deleting marks the record as hidden and moves it to the end, so own1, own2, own3 becomes
    // own1, own3, own2. Were the record removed, the template T1 that refers to own2 would be
    // skipped on the next load.
    store.DeleteProduct("own2");

    const auto records = Records("Product", "OwnProducts");
    ASSERT_EQ(records.size(), 3u);
    // The first attribute of a product record is its id and the last is its hidden flag, which is
    // what the index 0 and back() rely on.
    EXPECT_EQ(records[0][0].second, "own1");
    EXPECT_EQ(records[1][0].second, "own3");
    EXPECT_EQ(records[2][0].second, "own2");
    EXPECT_EQ(records[2].back(), (PugiXmlHandler::Attribute{"hidden", "1"}));
    EXPECT_EQ(records[0].back(), (PugiXmlHandler::Attribute{"hidden", "0"}));

    auto loaded = Reload();
    EXPECT_FALSE(loaded->db.FindProduct(u"own1")->Hidden);
    EXPECT_TRUE(loaded->db.FindProduct(u"own2")->Hidden);
    ASSERT_TRUE(loaded->db.ContainsTemplate(u"T1"));
    // The template still resolves to the hidden product itself, not to a substitute.
    EXPECT_EQ(loaded->db.FindTemplate(u"T1")->Layers.at(0)->CurrentProduct, loaded->db.FindProduct(u"own2"));
}

TEST_F(OwnXmlHandlerTest, OwnTemplateRoundTrip) {
    HostTesting::AddFill(u"Host hatch", APIFill_Vector);
    HostTesting::AddSurfaceMaterial(u"Host paint");
    auto own = OwnProduct(u"own1", u"Clay plaster");
    own->Thickness = 15;
    OwnXmlHandler store(path);
    // The own product has to be in the file as well, because the template stores only its id and
    // the reload starts from a catalogue without it.
    store.SaveProduct(own);

    // A catalogue product in a layer group; a general layer of type none without fill, surface
    // or name; an own product with a host fill and surface the catalogue does not know.
    auto brick = Layer(db.FindProduct(u"P1"));
    // The choice group and the default product are not written. The group here has no members, yet
    // the loaded one must contain G1, which shows that loading derives both from the product.
    brick->ChoiceGroup = std::make_shared<LayerGroup>();
    brick->DefaultProduct = brick->CurrentProduct;
    brick->Name = u"Brick";
    brick->Thickness = 250;
    brick->Lambda = 0.21;
    brick->LayerType = Layer_Type::core;
    brick->FillForegroundPen = 161;
    brick->FillBackgroundPen = 19;
    brick->FillDirection = Fill_Direction::fittoskin;
    brick->Priority = 5;
    brick->TopLinePen = 3;
    brick->TopLineType = 4;
    brick->BottomLineNeed = false;
    brick->BottomLinePen = 6;
    brick->BottomLineType = 7;
    brick->SideLinePen = 8;
    brick->Density = 1800;
    brick->HeatCapacity = 840;
    brick->EmbodiedEnergy = 2.5;
    brick->EmbodiedCarbon = 0.25;
    auto air = Layer(db.FindProduct(u"GL1"));
    // An empty name is a value of its own, different from a missing one: it must come back empty
    // and not as the product's "Air gap".
    air->Name = u"";
    air->LayerType = Layer_Type::none;
    air->Fill = nullptr;
    air->Surface = nullptr;
    air->SideLineNeed = false;
    air->TopLineNeed = false;
    auto plaster = Layer(own);
    plaster->Name = u"Plaster";
    plaster->LayerType = Layer_Type::finish;
    plaster->Fill = Entity<ACFill>(u"", u"Host hatch");
    plaster->Surface = Entity<ACSurface>(u"", u"Host paint");
    plaster->FillDirection = Fill_Direction::elementorigin;
    plaster->Lambda = 0.8;

    auto tmpl = Entity<Template>(u"T1", u"My wall");
    tmpl->Layers = {brick, air, plaster};
    // The mask is a set of bits. The file spreads it over asWall, asSlab, asRoof and asShell, and
    // loading puts it together again.
    tmpl->ElemTypeMask = Wall | Slab;
    tmpl->DefaultElemType = Slab;
    tmpl->SurfaceResistance = db.FindFeluletiEllenallas(u"R1");
    store.SaveTemplate(tmpl);

    // The format stays: empty entries for none, and names each followed by " |" less the last bar.
    const AttributeList record = Records("Template", "OwnTemplates").at(0);
    // Looks an attribute up by name. "(missing)" keeps an absent attribute apart from an empty
    // one. It is built as a std::string because both returns of the lambda must deduce the same
    // type.
    auto value = [&](const std::string& name) {
        for (const auto& [n, v] : record)
            if (n == name)
                return v;
        return std::string("(missing)");
    };
    EXPECT_EQ(value("layerRefs"), "P1,GL1,own1");
    // The three parts are "Brick |", " |" and "Plaster |". Joined, and without the last bar, they
    // give this text, so the reader has to trim the space before each bar to get the names back.
    EXPECT_EQ(value("names"), "Brick | |Plaster ");
    EXPECT_EQ(value("layertypes"), "core,,finish");
    // Templates store fills and surfaces by name, even the catalogue's F1, and separate them with
    // semicolons. The empty middle entry keeps the third layer's fill in its place.
    EXPECT_EQ(value("acfills"), "Brick hatch;;Host hatch");
    EXPECT_EQ(value("acsurfs"), "Plaster;;Host paint");
    // The air layer's direction was not set in this test, so the middle entry shows that a default
    // is written out by name too.
    EXPECT_EQ(value("filldirections"), "fittoskin,projectorigin,elementorigin");
    EXPECT_EQ(value("toplineneeds"), "true,false,true");
    EXPECT_EQ(value("sidelineneeds"), "true,false,true");
    EXPECT_EQ(value("asWall"), "true");
    EXPECT_EQ(value("asRoof"), "false");
    EXPECT_EQ(value("defaultFlag"), "Slab");
    EXPECT_EQ(value("FeluletiEll_Ref"), "R1");

    auto loaded = Reload();
    ASSERT_TRUE(loaded->db.ContainsTemplate(u"T1"));
    // A reference into the catalogue owned by loaded, so it must not be used once loaded is gone.
    const auto& back = loaded->db.FindTemplate(u"T1");
    EXPECT_EQ(back->Name, u"My wall");
    EXPECT_EQ(back->ElemTypeMask, Wall | Slab);
    EXPECT_EQ(back->DefaultElemType, Slab);
    EXPECT_EQ(back->SurfaceResistance, loaded->db.FindFeluletiEllenallas(u"R1"));
    EXPECT_FALSE(back->IsCatalogueTemplate);
    ASSERT_EQ(back->Layers.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectSameLayer(*tmpl->Layers[i], *back->Layers[i]);
    }
    // ExpectSameLayer would also accept a fill that is really named "(none)"; these two checks
    // look at the pointers themselves.
    EXPECT_FALSE(back->Layers[1]->Fill);
    EXPECT_FALSE(back->Layers[1]->Surface);
    // The name "Brick hatch" is matched to the catalogue's own fill object. "Host hatch", which
    // the catalogue lacks, comes from the host and ends up in the attribute database.
    EXPECT_EQ(back->Layers[0]->Fill, loaded->db.FindACFill(u"F1"));
    EXPECT_TRUE(loaded->attributes.fills.Find(u"Host hatch"));
    EXPECT_TRUE(loaded->attributes.surfaceMaterials.Find(u"Host paint"));

    // A catalogue product's layer may switch within its root group, and falls back to its product.
    const auto& group = back->Layers[0]->ChoiceGroup;
    ASSERT_TRUE(group);
    // P1 belongs to G2, whose parent is G1. The layer may therefore pick from the root group G1,
    // not just from its direct group.
    EXPECT_EQ(group->MemberGroups,
              (std::vector<std::shared_ptr<ProdGroup>>{loaded->db.FindProdGroup(u"G1")}));
    EXPECT_EQ(back->Layers[0]->DefaultProduct, loaded->db.FindProduct(u"P1"));
    EXPECT_FALSE(back->Layers[1]->ChoiceGroup);
    EXPECT_FALSE(back->Layers[2]->ChoiceGroup);
    // P2 lies under G1 as well, so the first layer switches to it. Passing null returns that layer
    // to its default, P1, and the plaster layer, which has no choice group, stays on own1.
    back->SetDefaultProduct(loaded->db.FindProduct(u"P2"));
    EXPECT_EQ(back->Layers[0]->CurrentProduct, loaded->db.FindProduct(u"P2"));
    back->SetDefaultProduct(nullptr);
    EXPECT_EQ(back->Layers[0]->CurrentProduct, loaded->db.FindProduct(u"P1"));
    EXPECT_EQ(back->Layers[2]->CurrentProduct, loaded->db.FindProduct(u"own1"));
}

// Every layer field set, each layer to values of its own: the file's bytes are the ones the add-on
// has always written (names, separators, order and number forms), and each field reads back into
// its own member.
TEST_F(OwnXmlHandlerTest, EveryTemplateFieldKeepsItsPlaceAndValue) {
    HostTesting::AddFill(u"Host hatch", APIFill_Vector);
    HostTesting::AddSurfaceMaterial(u"Host paint");
    auto first = Layer(db.FindProduct(u"P2"));
    first->Thickness = 37.5;
    first->Lambda = 0.035;
    first->Name = u"Outer leaf";
    first->LayerType = Layer_Type::core;
    first->Priority = 7;
    first->Fill = db.FindACFill(u"F1");
    // Pens and line types run from 11 to 17 in this layer and from 21 to 27 in the next, so two
    // lists that traded places would show up as wrong numbers.
    first->FillForegroundPen = 11;
    first->FillDirection = Fill_Direction::elementorigin;
    first->FillBackgroundPen = 12;
    first->Surface = db.FindACSurface(u"S1");
    first->TopLineNeed = false;
    first->TopLinePen = 13;
    first->TopLineType = 14;
    first->BottomLineNeed = true;
    first->BottomLinePen = 15;
    first->BottomLineType = 16;
    first->SideLineNeed = false;
    first->SideLinePen = 17;
    first->Density = 1850.25;
    first->HeatCapacity = 1000;
    first->EmbodiedEnergy = 3.75;
    first->EmbodiedCarbon = 0.125;
    auto second = Layer(db.FindProduct(u"GL1"));
    second->Thickness = 0.1;
    second->Lambda = 2;
    second->Name = u"Gap";
    second->LayerType = Layer_Type::other;
    second->Priority = -3;
    second->Fill = Entity<ACFill>(u"", u"Host hatch");
    second->FillForegroundPen = 21;
    second->FillDirection = Fill_Direction::fittoskin;
    second->FillBackgroundPen = 22;
    second->Surface = Entity<ACSurface>(u"", u"Host paint");
    second->TopLineNeed = true;
    second->TopLinePen = 23;
    second->TopLineType = 24;
    second->BottomLineNeed = false;
    second->BottomLinePen = 25;
    second->BottomLineType = 26;
    second->SideLineNeed = true;
    second->SideLinePen = 27;
    second->Density = 0.5;
    // Six-digit output turns to exponent form once the exponent reaches six, so 1e7 is written as
    // 1e+07 while 1000 stays plain. 12345.5 below uses all six digits.
    second->HeatCapacity = 1e7;
    second->EmbodiedEnergy = 12345.5;
    second->EmbodiedCarbon = 0.001;
    auto tmpl = Entity<Template>(u"T7", u"Every field");
    tmpl->Layers = {first, second};
    // The complement of the mask in OwnTemplateRoundTrip, so between the two tests each of the
    // four element flags is stored both set and clear.
    tmpl->ElemTypeMask = Roof | Shell;
    tmpl->DefaultElemType = Shell;
    tmpl->SurfaceResistance = db.FindFeluletiEllenallas(u"R1");
    OwnXmlHandler store(path);
    store.SaveTemplate(tmpl);

    // The whole file is compared, with declaration, tabs and line ends. There is no OwnProducts
    // section, because a section first appears when something is saved into it.
    const std::string written =
        "<?xml version=\"1.0\"?>\n<AddonData version=\"1.11\">\n\t<OwnTemplates>\n\t\t<Template "
        "id=\"T7\" nameHun=\"Every field\" layerRefs=\"P2,GL1\" layerThicknesses=\"37.5,0.1\" "
        "lambdas=\"0.035,2\" names=\"Outer leaf |Gap \" layertypes=\"core,other\" "
        "priorities=\"7,-3\" acfills=\"Brick hatch;Host hatch\" fillforegrounds=\"11,21\" "
        "filldirections=\"elementorigin,fittoskin\" fillbackgrounds=\"12,22\" "
        "acsurfs=\"Plaster;Host paint\" toplineneeds=\"false,true\" toplinepens=\"13,23\" "
        "toplinetypes=\"14,24\" bottomlineneeds=\"true,false\" bottomlinepens=\"15,25\" "
        "bottomlinetypes=\"16,26\" sidelineneeds=\"false,true\" sidelinepens=\"17,27\" "
        "densities=\"1850.25,0.5\" heatCapacities=\"1000,1e+07\" "
        "embodiedEnergies=\"3.75,12345.5\" embodiedCarbons=\"0.125,0.001\" asWall=\"false\" "
        "asSlab=\"false\" asRoof=\"true\" asShell=\"true\" defaultFlag=\"Shell\" "
        "FeluletiEll_Ref=\"R1\" "
        "/>\n\t</OwnTemplates>\n</AddonData>\n";
    EXPECT_EQ(File(), written);

    auto loaded = Reload();
    ASSERT_TRUE(loaded->db.ContainsTemplate(u"T7"));
    const auto& back = loaded->db.FindTemplate(u"T7");
    EXPECT_EQ(back->ElemTypeMask, Roof | Shell);
    EXPECT_EQ(back->DefaultElemType, Shell);
    ASSERT_EQ(back->Layers.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectSameLayer(*tmpl->Layers[i], *back->Layers[i]);
    }
}

TEST_F(OwnXmlHandlerTest, TemplateWithoutLayersWritesEmptyLists) {
    OwnXmlHandler store(path);
    auto tmpl = Entity<Template>(u"T0", u"Empty");
    store.SaveTemplate(tmpl);

    const AttributeList record = Records("Template", "OwnTemplates").at(0);
    // The id and name, then 23 lists with one entry per layer, then the four element flags and
    // defaultFlag. FeluletiEll_Ref is left out because no surface resistance was set.
    ASSERT_EQ(record.size(), 2u + 23u + 5u);
    // Indices 2 to 24 are the 23 lists, from layerRefs to embodiedCarbons. The flags follow from
    // index 25, which puts defaultFlag at 29.
    for (std::size_t i = 2; i < 25; ++i) {
        SCOPED_TRACE(record[i].first);
        EXPECT_EQ(record[i].second, "");
    }
    EXPECT_EQ(record[25], (PugiXmlHandler::Attribute{"asWall", "false"}));
    EXPECT_EQ(record[29], (PugiXmlHandler::Attribute{"defaultFlag", "None"}));
    auto loaded = Reload();
    ASSERT_TRUE(loaded->db.ContainsTemplate(u"T0"));
    // An empty layerRefs has to mean no layers, not one layer whose product id is empty.
    EXPECT_TRUE(loaded->db.FindTemplate(u"T0")->Layers.empty());
    EXPECT_FALSE(loaded->db.FindTemplate(u"T0")->SurfaceResistance);
}

TEST_F(OwnXmlHandlerTest, DeletedTemplateIsGone) {
    OwnXmlHandler store(path);
    // T1 is saved twice, before and after T2, and one delete must leave no trace of it: a single
    // record remains at the end. Templates are really removed, unlike products, which stay in the
    // file as hidden.
    for (const char16_t* id : {u"T1", u"T2", u"T1"}) {
        auto tmpl = Entity<Template>(id, u"Wall");
        tmpl->Layers = {Layer(db.FindProduct(u"GL1"))};
        store.SaveTemplate(tmpl);
    }
    store.DeleteTemplate("T1");
    auto loaded = Reload();
    EXPECT_FALSE(loaded->db.ContainsTemplate(u"T1"));
    EXPECT_TRUE(loaded->db.ContainsTemplate(u"T2"));
    ASSERT_EQ(Records("Template", "OwnTemplates").size(), 1u);

    // An id the file does not hold changes nothing, and the file is not written.
    const std::string spaced =
        "<AddonData version=\"1.11\">\n    <OwnTemplates>\n        <Template id=\"T2\"/>\n"
        "    </OwnTemplates>\n</AddonData>\n";
    // The four-space indent and the missing declaration differ from what the store writes itself,
    // so even a rewrite with the same content would change the bytes.
    WriteOwnData(spaced);
    store.DeleteTemplate("T9");
    store.DeleteProduct("own9");
    EXPECT_EQ(File(), spaced);
}

// Mended: versions were compared as text, so "1.9" was kept and "1.100" reset, and a reset threw
// the user's own data away without a copy or a word.
TEST_F(OwnXmlHandlerTest, AFileOfAnOlderVersionIsCopiedAsideBeforeItIsReset) {
    // The closing tag is stored with the root because one case uses another root name and still
    // has to be well-formed XML.
    struct Case {
        const char* root;
        const char* end;
        bool kept;
    };
    // Version parts are compared as numbers against 1.11: 1.9 is older since 9 is less than 11,
    // 1.100 is newer, and 1.11.0 counts as equal. A part that is not a number, a missing version
    // or another root element is treated like an older file.
    const Case cases[] = {
        {"<AddonData version=\"1.10\">", "</AddonData>", false},
        {"<AddonData version=\"1.9\">", "</AddonData>", false},
        {"<AddonData version=\"1.0\">", "</AddonData>", false},
        {"<AddonData version=\"1.x\">", "</AddonData>", false},
        {"<AddonData>", "</AddonData>", false},
        {"<OwnData version=\"1.11\">", "</OwnData>", false},
        {"<AddonData version=\"1.11\">", "</AddonData>", true},
        {"<AddonData version=\"1.11.0\">", "</AddonData>", true},
        {"<AddonData version=\"1.100\">", "</AddonData>", true},
        {"<AddonData version=\"1.12\">", "</AddonData>", true},
        {"<AddonData version=\"2\">", "</AddonData>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        // The folder is emptied for each case, because a copy left by the previous one would make
        // the next reset use ".bak2" instead of ".bak".
        for (const auto& entry : std::filesystem::directory_iterator(TempDir() / "Corvane"))
            std::filesystem::remove(entry.path());
        // The leading comment and the GUIstate section are there to show that the copy holds the
        // file byte for byte, including parts the product and template loading does not touch.
        const std::string content = "<!-- mine -->\n" + std::string(c.root) +
                                    "<OwnProducts><Product id=\"own1\" nameHun=\"Mine\"/></OwnProducts>"
                                    "<GUIstate><MainDialog open_settings_dialog=\"true\"/></GUIstate>" +
                                    c.end;
        WriteOwnData(content);
        auto loaded = Reload();
        EXPECT_EQ(loaded->db.ContainsProduct(u"own1"), c.kept);
        EXPECT_EQ(loaded->outcome.reset.Done, !c.kept);
        EXPECT_TRUE(loaded->outcome.reset.Failure.empty());
        if (c.kept) {
            EXPECT_EQ(File(), content) << "a kept file is only read";
            EXPECT_EQ(FolderEntries(), std::vector<std::string>{"addon_data.xml"});
            // Both start as false, so open can become true only through the value in the file. The
            // record has no save_favorite, so favorite is not checked.
            bool open = false, favorite = false;
            OwnXmlHandler(path).LoadMainDialogState(open, favorite);
            EXPECT_TRUE(open);
        } else {
            EXPECT_EQ(File(), Skeleton);
            EXPECT_EQ(loaded->outcome.reset.Backup, path + ".bak");
            EXPECT_EQ(TestSupport::FileContent(path + ".bak"), content);
        }
    }

    // A second reset keeps the first copy; the same file again (a reset whose save failed) reuses
    // its copy.
    const std::pair<const char*, const char*> resets[] = {
        {"own1", ".bak"}, {"own2", ".bak2"}, {"own1", ".bak"}};
    // The last case above was kept, so no copy exists yet. The file with own1 goes to ".bak", the
    // one with own2 differs and goes to ".bak2", and the third equals ".bak" again, so no third
    // copy appears.
    for (const auto& [id, backup] : resets) {
        SCOPED_TRACE(id);
        WriteOwnData("<AddonData version=\"1.0\"><OwnProducts><Product id=\"" + std::string(id) +
                     "\"/></OwnProducts></AddonData>");
        EXPECT_EQ(Reload()->outcome.reset.Backup, path + backup);
    }
    EXPECT_NE(TestSupport::FileContent(path + ".bak").find("own1"), std::string::npos);
    EXPECT_NE(TestSupport::FileContent(path + ".bak2").find("own2"), std::string::npos);
    EXPECT_EQ(FolderEntries(),
              (std::vector<std::string>{"addon_data.xml", "addon_data.xml.bak", "addon_data.xml.bak2"}));
}

TEST_F(OwnXmlHandlerTest, AnOlderFileThatCannotBeCopiedAsideIsLeftAsItIsAndNotUsed) {
    // The 200 characters of padding make the file longer than the 64 bytes allowed below, so
    // copying it must break off partway.
    const std::string content = "<AddonData version=\"1.10\"><OwnProducts><Product id=\"own1\" nameHun=\"" +
                                std::string(200, 'x') + "\"/></OwnProducts></AddonData>";
    WriteOwnData(content);
    std::unique_ptr<Loaded> loaded;
    // A full disk: the copy cannot be written whole.
    ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(64, [&] { loaded = Reload(); }));
    // With no copy made there is no reset. The old file keeps its place, but its records are not
    // loaded either, so own1 is absent.
    EXPECT_FALSE(loaded->outcome.reset.Done);
    EXPECT_FALSE(loaded->outcome.reset.Failure.empty());
    EXPECT_FALSE(loaded->db.ContainsProduct(u"own1"));
    EXPECT_EQ(File(), content);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"addon_data.xml"}) << "no partial copy is left";
}

TEST_F(OwnXmlHandlerTest, NoFileGivesNoOwnDataAndCreatesNone) {
    // The pass without a file has to come first, as nothing removes the file that the second pass
    // writes. That file has a declaration but no root element, which counts as no data and not as
    // damage.
    for (const char* content : {"", "<?xml version=\"1.0\"?>\n"}) {
        SCOPED_TRACE(content);
        if (*content != '\0')
            WriteOwnData(content);
        auto loaded = Reload();
        // Looks for own products only, since the catalogue's products are present in any case.
        EXPECT_TRUE(std::none_of(loaded->db.Products().begin(), loaded->db.Products().end(),
                                 [](const auto& p) { return p->IsOwnProduct; }));
        EXPECT_FALSE(loaded->outcome.reset.Done);
        EXPECT_EQ(std::filesystem::exists(path), *content != '\0');
        if (*content != '\0') {
            EXPECT_EQ(File(), content);
        }
    }
}

// Mended: a file that did not parse stopped every command until the user mended it by hand.
TEST_F(OwnXmlHandlerTest, ADamagedFileIsCopiedAsideAndReplacedByTheEmptySkeleton) {
    // In order: cut off inside an attribute, cut off in the final closing tag, plain text, and
    // tags that do not match.
    const std::string cases[] = {
        "<AddonData version=\"1.11\"><OwnProducts><Product id=\"own1\" nameHun=\"Mi",
        "<?xml version=\"1.0\"?>\n<AddonData version=\"1.11\"><OwnProducts/></AddonData",
        "not XML at all",
        "<AddonData version=\"1.11\"><OwnProducts></OwnTemplates></AddonData>",
    };
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged);
        for (const auto& entry : std::filesystem::directory_iterator(TempDir() / "Corvane"))
            std::filesystem::remove(entry.path());
        WriteOwnData(damaged);
        auto loaded = Reload();
        const OwnXmlHandler::VersionReset& reset = loaded->outcome.reset;
        // Damaged tells why the file was replaced and Done that it was. An older file that parses
        // sets only Done, and a damaged one that cannot be copied sets only Damaged.
        EXPECT_TRUE(reset.Damaged);
        EXPECT_TRUE(reset.Done);
        EXPECT_NE(reset.Reason.find(path), std::string::npos) << reset.Reason;
        EXPECT_EQ(reset.Backup, path + ".bak");
        EXPECT_EQ(TestSupport::FileContent(path + ".bak"), damaged);
        EXPECT_EQ(File(), Skeleton);
        EXPECT_FALSE(loaded->db.ContainsProduct(u"own1"));

        // The next command finds the skeleton and keeps it.
        auto again = Reload();
        EXPECT_FALSE(again->outcome.reset.Done);
        EXPECT_FALSE(again->outcome.reset.Damaged);
        EXPECT_EQ(File(), Skeleton);
    }

    // An earlier copy is never written over; the same damaged file again reuses its copy.
    const std::pair<const char*, const char*> damages[] = {{"<A", ".bak2"}, {"<B", ".bak3"}, {"<A", ".bak2"}};
    for (const auto& [damaged, backup] : damages) {
        SCOPED_TRACE(damaged);
        WriteOwnData(damaged);
        EXPECT_EQ(Reload()->outcome.reset.Backup, path + backup);
        EXPECT_EQ(TestSupport::FileContent(path + backup), damaged);
    }
    EXPECT_EQ(TestSupport::FileContent(path + ".bak"), cases[std::size(cases) - 1]);
}

// A data folder that cannot be written (no file may grow by a byte, as for root too): the damaged
// file stays as it is, and the store leaves it alone for the rest of the command, also once the
// folder could be written again.
TEST_F(OwnXmlHandlerTest, ADamagedFileThatCannotBeCopiedAsideIsLeftAloneForTheCommand) {
    const std::string damaged = "<AddonData version=\"1.11\"><OwnProducts><Product id=\"own1\" nameHun=\"Mi";
    WriteOwnData(damaged);
    // One store serves the whole test, because the decision to leave the file alone is kept in the
    // object; a new store would try the copy again.
    OwnXmlHandler store(path);
    OwnXmlHandler::VersionReset reset;
    ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(0, [&] {
        reset = store.HandleVersions();
        // Loading from a disused store gives nothing and reports nothing. The reason for it is in
        // reset.Failure, not in the lists of skipped records.
        EXPECT_TRUE(store.LoadProducts(db, attributes).empty());
        EXPECT_TRUE(store.LoadTemplates(db, attributes).empty());
        store.XmlHandler.Close();
    }));
    EXPECT_TRUE(reset.Damaged);
    EXPECT_FALSE(reset.Done);
    EXPECT_FALSE(reset.Failure.empty());
    EXPECT_TRUE(store.IsDisused());
    EXPECT_FALSE(store.XmlHandler.IsOpen());
    EXPECT_FALSE(db.ContainsProduct(u"own1"));
    EXPECT_EQ(File(), damaged);
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"addon_data.xml"}) << "no partial copy is left";

    // Reading the dialog state does not throw here and leaves both values as the caller set them,
    // so the defaults apply.
    bool open = true, favorite = false;
    store.LoadMainDialogState(open, favorite);
    EXPECT_TRUE(open);
    EXPECT_FALSE(favorite);
    auto tmpl = Entity<Template>(u"T1", u"Wall");
    // The size limit is lifted by now, so a write could succeed. Each of these must still refuse,
    // as saving over the damaged file would destroy data that has no copy.
    const std::pair<const char*, std::function<void()>> saves[] = {
        {"SaveProduct", [&] { store.SaveProduct(OwnProduct(u"own2", u"New")); }},
        {"DeleteProduct", [&] { store.DeleteProduct("own1"); }},
        {"SaveTemplate", [&] { store.SaveTemplate(tmpl); }},
        {"DeleteTemplate", [&] { store.DeleteTemplate("T1"); }},
        {"SaveMainDialogState", [&] { store.SaveMainDialogState(false, true); }},
    };
    for (const auto& [name, save] : saves) {
        SCOPED_TRACE(name);
        EXPECT_EQ(MessageOf<zelkon::ZelkonException>(save),
                  Corvane::utils::Message(Corvane::MessageId::OwnDataNotUsed, path));
        EXPECT_EQ(File(), damaged);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"addon_data.xml"});
    }
    // The comparisons in the loop would also pass if the message left the path out; this checks
    // that the user is told which file is meant.
    EXPECT_NE(Corvane::utils::Message(Corvane::MessageId::OwnDataNotUsed, path).find(path),
              std::string::npos);
}

// A file damaged after the preparation: every later call fails naming it and leaves it as it is.
TEST_F(OwnXmlHandlerTest, AFileDamagedLaterIsReportedAndLeftUntouched) {
    const std::string damaged = "<AddonData version=\"1.11\"><OwnProducts><Product id=\"own1\" nameHun=\"Mi";
    // HandleVersions is not called on this store, so nothing copies or replaces the file, and each
    // operation meets the damage itself.
    OwnXmlHandler store(path);
    auto tmpl = Entity<Template>(u"T1", u"Wall");
    bool open = true, favorite = false;
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"SaveProduct", [&] { store.SaveProduct(OwnProduct(u"own2", u"New")); }},
        {"DeleteProduct", [&] { store.DeleteProduct("own1"); }},
        {"SaveTemplate", [&] { store.SaveTemplate(tmpl); }},
        {"DeleteTemplate", [&] { store.DeleteTemplate("T1"); }},
        {"LoadMainDialogState", [&] { store.LoadMainDialogState(open, favorite); }},
        {"SaveMainDialogState", [&] { store.SaveMainDialogState(false, true); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        // Written anew each time, so that one operation cannot influence the next.
        WriteOwnData(damaged);
        const std::string message = MessageOf<zelkon::ZelkonException>(operation);
        EXPECT_NE(message.find(path), std::string::npos) << message;
        EXPECT_EQ(File(), damaged);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"addon_data.xml"});
        // The failure must not leave the handler open, as the same store goes on to the next
        // operation.
        EXPECT_FALSE(store.XmlHandler.IsOpen());
    }
    // A failed load leaves the caller's values as they were.
    EXPECT_TRUE(open);
    EXPECT_FALSE(favorite);
}

TEST_F(OwnXmlHandlerTest, FailedSaveLeavesThePreviousFileWhole) {
    OwnXmlHandler store(path);
    store.SaveProduct(OwnProduct(u"own1", u"Mine"));
    store.SaveMainDialogState(true, true);
    const std::string previous = File();
    auto tmpl = Entity<Template>(u"T1", u"Wall");
    tmpl->Layers = {Layer(db.FindProduct(u"GL1"))};

    // DeleteTemplate is not in the list: the file holds no template, and deleting an id that is
    // not there writes nothing, so there would be no save to fail.
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"SaveProduct", [&] { store.SaveProduct(OwnProduct(u"own2", u"New")); }},
        {"DeleteProduct", [&] { store.DeleteProduct("own1"); }},
        {"SaveTemplate", [&] { store.SaveTemplate(tmpl); }},
        {"SaveMainDialogState", [&] { store.SaveMainDialogState(false, false); }},
    };
    for (const auto& [name, operation] : operations) {
        SCOPED_TRACE(name);
        std::string message;
        // Every file these operations would write is longer than 64 bytes, so the save breaks off
        // midway. The binding is captured as run because C++17 does not let a lambda capture a
        // structured binding directly.
        ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(
            64, [&, &run = operation] { message = MessageOf<zelkon::ZelkonException>(run); }));

        // Finding the text at position 0 makes this a prefix test, so the message may go on after
        // the path.
        EXPECT_EQ(message.rfind("Xml file could not be saved: " + path, 0), 0u) << message;
        EXPECT_EQ(File(), previous);
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"addon_data.xml"});
    }

    // A data folder that cannot be made: its place is taken by a regular file.
    const std::string plain = WriteFile("plain", "not a folder").string();
    OwnXmlHandler nowhere(plain + "/addon_data.xml");
    EXPECT_THROW(nowhere.SaveProduct(OwnProduct(u"own1", u"Mine")), zelkon::ZelkonException);
    EXPECT_THROW(nowhere.SaveMainDialogState(true, true), zelkon::ZelkonException);
    EXPECT_EQ(TestSupport::FileContent(plain), "not a folder");
}

TEST_F(OwnXmlHandlerTest, UnsaveableTemplateWritesNothing) {
    OwnXmlHandler store(path);
    // Gives the file some content, so that an unwanted write would show as a difference.
    store.SaveProduct(OwnProduct(u"own1", u"Mine"));
    const std::string previous = File();

    auto badDirection = Layer(db.FindProduct(u"GL1"));
    // A value outside the named directions, which therefore has no text to be written as.
    badDirection->FillDirection = static_cast<Fill_Direction>(7);
    // SetProductData is not called, so CurrentProduct is null and there is no id to put into
    // layerRefs.
    auto noProduct = std::make_shared<Template::TLayer>();
    // A product without an id cannot be found again on loading. The message names it by its name,
    // the only thing left to identify it.
    auto noId = Layer(Entity<Product>(u"", u"Board"));
    // Mended: a bar in a layer name shifted the names of every later layer.
    auto barred = Layer(db.FindProduct(u"GL1"));
    // The bar separates the entries of the names list, so this one name would read back as two.
    barred->Name = u"Air | gap";
    struct Case {
        std::shared_ptr<Template::TLayer> layer;
        std::string message;
    };
    for (const Case& c :
         {Case{badDirection, "Unknown fill direction!"}, Case{noProduct, "Template layer without product!"},
          Case{noId, "Template layer whose product has no id: Board"},
          Case{barred, OwnXmlHandler::LayerNameMessage(u"Air | gap")}}) {
        SCOPED_TRACE(c.message);
        auto tmpl = Entity<Template>(u"T1", u"Wall");
        // The faulty layer comes second, after a good one, so a save that wrote while checking
        // would leave a partial record behind.
        tmpl->Layers = {Layer(db.FindProduct(u"P1")), c.layer};
        EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] { store.SaveTemplate(tmpl); }), c.message);
        EXPECT_EQ(File(), previous);
    }
    EXPECT_NE(OwnXmlHandler::LayerNameMessage(u"Air | gap").find("Air | gap"), std::string::npos);
}

// Mended: one record the catalogue could not resolve (after a catalogue update, say) made every
// later command fail until the user edited the file by hand.
TEST_F(OwnXmlHandlerTest, BadRecordsAreSkippedWithAReportAndStayInTheFile) {
    const std::string thickness3 = "layerThicknesses=\"1,2,3\"";
    // The tag is left open on purpose: each case adds the attribute it tests and then closes it.
    const std::string templateOf2 = "<Template id=\"T1\" layerRefs=\"P1,GL1\" layerThicknesses=\"1,2\" ";
    // The good records follow the bad one in their sections, so they load only if loading goes on
    // after a skip. T_ok uses the product ok, which ties the two sections together.
    const std::string goodProduct = "<Product id=\"ok\" nameHun=\"Fine\"/>";
    const std::string goodTemplate = "<Template id=\"T_ok\" layerRefs=\"ok\" layerThicknesses=\"5\"/>";
    struct Case {
        std::string products;
        std::string templates;
        std::string skipped;
    };
    // The cases cover an unknown word (type "Core" fails because case counts), an id the catalogue
    // lacks, a thickness count that differs from the layer count, numbers that are not finite,
    // among them 1e999, which overflows a double, and text that is not UTF-8.
    const Case cases[] = {
        {"<Product id=\"own1\" type=\"Core\"/>", "", "Product \"own1\": Unknown layer type!"},
        {"<Product id=\"own1\" ACFillRef=\"F_RENDER\"/>", "",
         "Product \"own1\": Invalid ACFill id: F_RENDER"},
        {"<Product id=\"own1\" ACSurfaceRef=\"S9\"/>", "", "Product \"own1\": Invalid ACSurface id: S9"},
        {"", templateOf2 + "layertypes=\"core,bad\"/>", "Template \"T1\": Unknown layer type!"},
        {"", templateOf2 + "filldirections=\"fittoskin,sideways\"/>",
         "Template \"T1\": Unknown fill direction!"},
        {"", "<Template id=\"T1\" layerRefs=\"P9\" layerThicknesses=\"1\"/>",
         "Template \"T1\": Invalid Product id: P9"},
        {"", "<Template id=\"T1\" FeluletiEll_Ref=\"R9\"/>",
         "Template \"T1\": Invalid FeluletiEllenallas id: R9"},
        {"", "<Template id=\"T1\" layerRefs=\"P1,GL1\" " + thickness3 + "/>",
         "Template \"T1\": " + Corvane::LocalizedText(Corvane::FileError::ThicknessCountMismatch)},
        // Numbers that are not finite would be shown, counted and written back as such.
        {"<Product id=\"own1\" Thickness=\"nan\"/>", "",
         "Product \"own1\": \"Thickness\" is not a finite number: nan"},
        {"<Product id=\"own1\" ThCond=\"inf\"/>", "",
         "Product \"own1\": \"ThCond\" is not a finite number: inf"},
        {"<Product id=\"own1\" Thickness=\"1e999\"/>", "",
         "Product \"own1\": \"Thickness\" is not a finite number: 1e999"},
        {"", "<Template id=\"T1\" layerRefs=\"P1,GL1\" layerThicknesses=\"1,nan\"/>",
         "Template \"T1\": \"layerThicknesses\" is not a finite number: nan"},
        {"", templateOf2 + "lambdas=\"0.3,-inf\"/>",
         "Template \"T1\": \"lambdas\" is not a finite number: -inf"},
        {"", templateOf2 + "densities=\"NaN,1\"/>",
         "Template \"T1\": \"densities\" is not a finite number: NaN"},
        {"", templateOf2 + "embodiedCarbons=\"1,1e400\"/>",
         "Template \"T1\": \"embodiedCarbons\" is not a finite number: 1e400"},
        // Text in another encoding than UTF-8; the report names the record in UTF-8.
        {"<Product id=\"own1\" nameHun=\"T\xE9gla\"/>", "", "Product \"own1\": Text that is not UTF-8"},
        {"", "<Template id=\"T1\" nameHun=\"F\xFCrdo\"/>", "Template \"T1\": Text that is not UTF-8"},
        {"<Product id=\"own1\xE9\"/>", "", "Product \"own1\uFFFD\": Text that is not UTF-8"},
        // A template on a product that was skipped is skipped too.
        {"<Product id=\"own1\" ACFillRef=\"F9\"/>",
         "<Template id=\"T1\" layerRefs=\"own1\" layerThicknesses=\"1\"/>",
         "Template \"T1\": Invalid Product id: own1"},
    };
    // With an empty text the expected report for the thickness case would end after the record's
    // name and prove little.
    ASSERT_FALSE(Corvane::LocalizedText(Corvane::FileError::ThicknessCountMismatch).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skipped);
        const std::string content = "<AddonData version=\"1.11\"><OwnProducts>" + c.products + goodProduct +
                                    "</OwnProducts><OwnTemplates>" + c.templates + goodTemplate +
                                    "</OwnTemplates></AddonData>";
        WriteOwnData(content);
        std::unique_ptr<Loaded> loaded;
        ASSERT_NO_THROW(loaded = Reload());
        ASSERT_FALSE(loaded->outcome.skipped.empty());
        // The last entry is compared because the final case gives two reports: the product own1
        // first, then the template that needs it.
        EXPECT_EQ(loaded->outcome.skipped.back(), c.skipped);
        EXPECT_FALSE(loaded->db.ContainsProduct(u"own1"));
        EXPECT_FALSE(loaded->db.ContainsTemplate(u"T1"));
        EXPECT_TRUE(loaded->db.ContainsProduct(u"ok")) << "the rest loads";
        ASSERT_TRUE(loaded->db.ContainsTemplate(u"T_ok"));
        EXPECT_EQ(loaded->db.FindTemplate(u"T_ok")->Layers.size(), 1u);
        EXPECT_EQ(File(), content);

        // A later save keeps the skipped record for a catalogue that has it again.
        OwnXmlHandler(path).SaveProduct(OwnProduct(u"own3", u"New"));
        // Product cases search for the id without its closing quote, because one of them has a
        // stray byte after own1.
        EXPECT_NE(File().find(c.products.empty() ? "\"T1\"" : "\"own1"), std::string::npos);
    }
}

TEST_F(OwnXmlHandlerTest, ShortListsLeaveTheLayersOwnValues) {
    // Two layers, one conductivity and one name: the second layer keeps its product's values.
    WriteOwnData("<AddonData version=\"1.11\"><OwnTemplates><Template id=\"T1\" nameHun=\"Short\" "
                 "layerRefs=\"P1,GL1\" layerThicknesses=\"250,30\" lambdas=\"0.3\" names=\"  Outer \" "
                 "layertypes=\",finish\" acfills=\";Brick hatch\" acsurfs=\"Plaster\" unknown=\"x\"/>"
                 "</OwnTemplates></AddonData>");
    auto loaded = Reload();
    const auto& layers = loaded->db.FindTemplate(u"T1")->Layers;
    ASSERT_EQ(layers.size(), 2u);
    // The single lambda entry goes to the first layer. The second has none and keeps the 0.025 of
    // GL1, just as it keeps the name "Air gap" below.
    EXPECT_EQ(layers[0]->Lambda, 0.3);
    EXPECT_EQ(layers[1]->Lambda, 0.025);
    // Most lists may be short, but the thickness list is checked against the layers: three entries
    // for two layers get the template skipped.
    EXPECT_EQ(layers[1]->Thickness, 30);
    EXPECT_EQ(layers[0]->Name, u"Outer");
    EXPECT_EQ(layers[1]->Name, u"Air gap");
    // Empty entries keep their places: the first layer has type none and no fill.
    EXPECT_EQ(layers[0]->LayerType, Layer_Type::none);
    EXPECT_EQ(layers[1]->LayerType, Layer_Type::finish);
    // P1 has a fill of its own, so the empty entry really clears it. An empty entry sets nothing
    // in its place, whereas a missing entry leaves the product's value.
    EXPECT_FALSE(layers[0]->Fill);
    EXPECT_EQ(NameOf(layers[1]->Fill), u"Brick hatch");
    EXPECT_EQ(NameOf(layers[0]->Surface), u"Plaster");
    EXPECT_FALSE(layers[1]->Surface);
}

TEST_F(OwnXmlHandlerTest, MainDialogState) {
    OwnXmlHandler store(path);
    WriteOwnData("<AddonData version=\"1.11\"><OwnProducts/></AddonData>");
    bool open = true, favorite = true;
    // The file has no MainDialog record, so both values stay as passed in.
    store.LoadMainDialogState(open, favorite);
    EXPECT_TRUE(open);
    EXPECT_TRUE(favorite);
    EXPECT_EQ(File(), "<AddonData version=\"1.11\"><OwnProducts/></AddonData>") << "a read writes nothing";

    store.SaveMainDialogState(true, false);
    // Saved twice to show that the record is replaced: the check below finds exactly one.
    store.SaveMainDialogState(true, false);
    EXPECT_EQ(Records("MainDialog", "GUIstate"),
              (std::vector<AttributeList>{{{"open_settings_dialog", "true"}, {"save_favorite", "false"}}}));
    // Both are set to the opposite of what was saved, so the values checked below must come from
    // the file.
    open = false;
    favorite = true;
    store.LoadMainDialogState(open, favorite);
    EXPECT_TRUE(open);
    EXPECT_FALSE(favorite);
}

TEST_F(OwnXmlHandlerTest, SampleOwnDataLoadsIntoTheSampleCatalogue) {
    const auto samples = HostTesting::SourceDir() / "samples/appdata/Corvane";
    std::filesystem::copy_file(samples / "addon_data.xml", path);
    const std::string sample = File();
    CorvaneDB catalogue = zelkon::ImportFromXmlFile<CorvaneImportContext, CorvaneDB>(
        (samples / "Corvane_DB.xml").string(), "Root");
    ASSERT_TRUE(catalogue.Loaded);
    auto attrs =
        zelkon::ImportFromXmlFile<zelkon::ac::ACAttributeImportContext, zelkon::ac::AttributeDatabase>(
            (samples / "attributes.xml").string(), "AttributeFile/RegisteredAttributes");
    // Held from before the preparation, so that the check further down can tell the same entry
    // from a new one with an equal name.
    const auto wool = attrs.fills.Find(u"Corvane Mineral Wool");
    ASSERT_TRUE(wool);

    Prepare(catalogue, attrs);

    const auto& hemp = catalogue.FindProduct(u"OWN_HEMP_120");
    EXPECT_TRUE(hemp->IsOwnProduct);
    EXPECT_EQ(hemp->Thickness, 120);
    // Hemp has its fill by name and its surface by id, and the clay plaster the reverse, so the
    // sample uses both kinds of reference for each.
    EXPECT_EQ(NameOf(hemp->Fill), u"Corvane Mineral Wool");
    EXPECT_EQ(hemp->Surface, catalogue.FindACSurface(u"SURF_WOOL"));
    const auto& clay = catalogue.FindProduct(u"OWN_CLAY_PLASTER");
    EXPECT_EQ(clay->Fill, catalogue.FindACFill(u"FILL_PLASTER_COARSE"));
    EXPECT_EQ(NameOf(clay->Surface), u"Corvane Render Grey");
    // The named fill is the attribute file's; nothing new was read from the host for it.
    EXPECT_EQ(attrs.fills.Find(u"Corvane Mineral Wool"), wool);

    const auto& tmpl = catalogue.FindTemplate(u"OwnTemplate10");
    ASSERT_EQ(tmpl->Layers.size(), 4u);
    EXPECT_EQ(tmpl->SurfaceResistance, catalogue.FindFeluletiEllenallas(u"FE_WALL"));
    EXPECT_EQ(tmpl->ElemTypeMask, Wall);
    EXPECT_EQ(tmpl->Layers[0]->Name, u"Belső vakolat");
    EXPECT_EQ(tmpl->Layers[3]->Name, u"Agyagvakolat");
    EXPECT_EQ(tmpl->Layers[1]->ChoiceGroup->MemberGroups.at(0), catalogue.FindProdGroup(u"G_WALLS"));
    EXPECT_EQ(tmpl->Layers[1]->Fill, catalogue.FindACFill(u"FILL_BRICK"));
    EXPECT_EQ(tmpl->Layers[2]->CurrentProduct, hemp);
    EXPECT_EQ(tmpl->Layers[2]->FillDirection, Fill_Direction::fittoskin);
    EXPECT_FALSE(tmpl->Layers[2]->SideLineNeed);
    EXPECT_FALSE(tmpl->Layers[2]->ChoiceGroup);

    bool open = false, favorite = true;
    OwnXmlHandler(path).LoadMainDialogState(open, favorite);
    EXPECT_TRUE(open);
    EXPECT_FALSE(favorite);
    // The sample is in the store's own format: writing it back changes nothing.
    EXPECT_EQ(File(), sample);
}

// Mended: records were read by a 16-bit index, so own products past the 32,768th were silently
// not loaded, and each record read walked the section from its start.
TEST_F(OwnXmlHandlerTest, EveryOwnProductAndTemplateIsLoaded) {
    // More than the 32,767 that a signed 16-bit index can reach, for products and templates alike.
    const int count = 40000;
    std::string content = "<AddonData version=\"1.11\"><OwnProducts>";
    for (int i = 0; i < count; ++i)
        content += "<Product id=\"own" + std::to_string(i) + "\" hidden=\"0\"/>";
    content += "</OwnProducts><OwnTemplates>";
    for (int i = 0; i < count; ++i)
        content += "<Template id=\"T" + std::to_string(i) + "\"/>";
    content += "</OwnTemplates></AddonData>";
    WriteOwnData(content);
    auto loaded = Reload();
    EXPECT_TRUE(loaded->outcome.skipped.empty());
    EXPECT_TRUE(loaded->db.ContainsProduct(u"own39999"));
    EXPECT_TRUE(loaded->db.ContainsTemplate(u"T39999"));
    // Counting shows that none is missing in between, where the check on the last id would not
    // notice. The catalogue's own three products are not counted, as they lack the flag.
    EXPECT_EQ(std::count_if(loaded->db.Products().begin(), loaded->db.Products().end(),
                            [](const auto& p) { return p->IsOwnProduct; }),
              count);

    OwnXmlHandler store(path);
    // The last record is chosen so that the delete has to search the whole section.
    store.DeleteProduct("own39999");
    EXPECT_TRUE(Reload()->db.FindProduct(u"own39999")->Hidden) << "a delete finds a record past the 32,768th";
}
