/*
 * Writes small catalogue XML texts to disk, imports them through CorvaneImportContext into a
 * CorvaneDB and checks both the resulting objects and what reached the host's session report.
 * String helpers build records and sections, and the fixture wraps them in a root element, reads
 * the file and checks either a silent success or the two-entry error report. Report and alerts are
 * shared host state checked by exact count, so a test that reads more than once with such checks
 * resets the project between readings. The expected values fix the reader's rules on defaults,
 * separators, duplicates and unresolved references.
 */
#include "src/db/CorvaneImportContext.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"

#include "host/src/Report.hpp"
#include "host/testing/HostTest.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace Corvane;
using zelkon::S;

// Expected as the second report entry after a failed reading, the one that raises the alert. The
// entry before it carries the specific cause.
const char* const ReadError = "An error has occured while reading the database!";

// The catalogue errors' texts in the add-on's resource file.
const std::map<int, std::string> CatalogueErrors = {
    // Shared with the own-data file.
    {2,
     "A layer build-up of the catalogue or of your own data (addon_data.xml) does not give one thickness for "
     "each of its layers. The file was left unchanged."},
    {4,
     "The catalogue is damaged: a layer build-up does not give one default for each of its product and layer "
     "group layers."},
    {6, "The catalogue is damaged: a layer of a layer build-up names neither a product nor a layer group."},
    {8, "The catalogue is damaged: a layer group used in a layer build-up holds no product."},
    {9, "The catalogue is damaged: an option does not give one name for each of its values."},
    {10, "The catalogue is damaged: a product does not give one default for each of its options."},
};

// Fixture for the reading tests. ReadFile imports an existing file, Read first writes one from
// section texts, and ReadOk and ReadFailing add the checks for the two possible outcomes. The last
// two expect a report that was empty beforehand.
class CatalogueReader : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // Remembered here because a test may point the setting at its own resource file; without
        // the restore in TearDown, later tests would look up their error texts in that file.
        previousResources_ = Host::GetSetting("resource-file");
    }
    void TearDown() override {
        Host::SetSetting("resource-file", previousResources_);
        HostTest::TearDown();
    }

    CorvaneDB ReadFile(const std::string& path) {
        // "Root" is the document element the importer looks for; a file with another one makes
        // this call throw. Nothing is caught here, so a test can check the exceptions for a
        // missing or unsuitable file.
        return zelkon::ImportFromXmlFile<CorvaneImportContext, CorvaneDB>(path, "Root");
    }
    // Reads a catalogue whose root holds `sections`.
    CorvaneDB Read(const std::string& sections, const std::string& rootAttributes = "") {
        // rootAttributes is put directly behind "<Root", so a caller has to bring the leading
        // space, as in " ver=\"1\"". The sections are inserted as raw text, which lets a test
        // write malformed bytes.
        const auto path =
            WriteFile("Corvane/Corvane_DB.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root" +
                                                    rootAttributes + ">" + sections + "</Root>");
        return ReadFile(path.string());
    }
    // Reads and expects a complete catalogue without any report.
    CorvaneDB ReadOk(const std::string& sections) {
        // EXPECT is used rather than ASSERT because gtest's fatal assertions return without a
        // value and so cannot stand in a function that returns a CorvaneDB.
        CorvaneDB db = Read(sections);
        EXPECT_TRUE(db.Loaded);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty report.
        EXPECT_TRUE(Host::SessionReport().empty()) << S(Host::SessionReport().front().text);
        return db;
    }
    // Reads and expects the catalogue error path with `message` in the report.
    CorvaneDB ReadFailing(const std::string& sections, const std::string& message) {
        // A failed reading still returns a database: Loaded is false, but the records read before
        // the error are in it, and callers check for them.
        CorvaneDB db = Read(sections);
        EXPECT_FALSE(db.Loaded);
        const auto& report = Host::SessionReport();
        EXPECT_EQ(report.size(), 2u);
        // EXPECT_EQ does not stop the function, so this guard keeps the two index accesses in
        // range when the report has another length.
        if (report.size() == 2) {
            EXPECT_EQ(S(report[0].text), message);
            EXPECT_FALSE(report[0].alert);
            EXPECT_EQ(S(report[1].text), ReadError);
            EXPECT_TRUE(report[1].alert);
        }
        // The cause is reported silently and only the general text alerts, so one failed reading
        // gives one alert. A second failed reading without Host::ResetProject in between would
        // break both this count and the report size.
        EXPECT_EQ(Host::Alerts().size(), 1u);
        return db;
    }

private:
    std::string previousResources_;
};

// Section snippets.
std::string Section(const std::string& section, const std::string& records) {
    // Nothing is escaped: records has to be ready XML text. Comments, loose text or foreign
    // elements can therefore be placed between records as well.
    return "<" + section + ">" + records + "</" + section + ">";
}
std::string Fills(const std::string& records) {
    return Section("ACKitoltesek", records);
}
std::string Surfaces(const std::string& records) {
    return Section("ACFeluletek", records);
}
std::string Options(const std::string& records) {
    return Section("Additionaparameters", records);
}
std::string GeneralLayers(const std::string& records) {
    return Section("AltalanosRetegek", records);
}
std::string Groups(const std::string& records) {
    return Section("TGProductGroups", records);
}
std::string Products(const std::string& records) {
    return Section("TGProducts", records);
}
std::string LayerGroups(const std::string& records) {
    return Section("TGLayerGroups", records);
}
std::string Resistances(const std::string& records) {
    return Section("FeluletiEllenallas", records);
}
std::string Templates(const std::string& records) {
    return Section("Retegrendek", records);
}
std::string Record(const std::string& element, const std::string& attributes) {
    // The attribute text goes in as given, keeping its order and any repeated names, which the
    // tests on attribute order and malformed text rely on.
    return "<" + element + " " + attributes + "/>";
}
std::string Group(const std::string& id, const std::string& parent, const std::string& more = "") {
    // ParentGroupRef is written even when parent is empty, because a group without the attribute
    // ends the whole reading with an error. An empty value means a top-level group.
    return Record("TGProductGroup", "id=\"" + id + "\" ParentGroupRef=\"" + parent + "\" " + more);
}
std::string Prod(const std::string& attributes) {
    return Record("Product", attributes);
}
std::string Tmpl(const std::string& attributes) {
    // FeluletiEll_Ref is a required attribute, so it is supplied for every template made here. It
    // comes first, and the first attribute of a name counts, so a second one passed in attributes
    // would have no effect; a test that needs another reference uses Record instead.
    return Record("Retegrend", "FeluletiEll_Ref=\"FE\" " + attributes);
}

template <typename Range> std::vector<std::u16string> Ids(const Range& range) {
    // Order and repeats are kept, so comparing the result checks the sequence of a list as well as
    // its members. The elements must be non-null pointers; a weak reference has to be locked
    // first.
    std::vector<std::u16string> ids;
    for (const auto& entity : range)
        ids.push_back(entity->Id);
    return ids;
}

TEST_F(CatalogueReader, ReadsTheSampleCatalogueWithItsLinks) {
    // The one test that reads a catalogue from the source tree instead of a generated one. Its
    // counts and ids are tied to that sample, so changing the sample means changing them too.
    const CorvaneDB db =
        ReadFile((HostTesting::SourceDir() / "samples/appdata/Corvane/Corvane_DB.xml").string());
    ASSERT_TRUE(db.Loaded);
    EXPECT_TRUE(Host::SessionReport().empty());
    EXPECT_EQ(db.Version, u"2024.03.1");
    EXPECT_EQ(db.AdditionalParameters().size(), 2);
    EXPECT_EQ(db.Downloads().size(), 5);
    EXPECT_EQ(db.CustomTexts().size(), 7); // the video link, two contact texts, four download categories
    EXPECT_EQ(db.ACFills().size(), 9);
    EXPECT_EQ(db.ACSurfaces().size(), 8);
    EXPECT_EQ(db.Products().size(), 13); // 4 general layers, 9 catalogue products
    EXPECT_EQ(db.ProdGroups().size(), 8);
    EXPECT_EQ(db.FeluletiEllenallasok().size(), 3);
    EXPECT_EQ(db.LayerGroups().size(), 3);
    EXPECT_EQ(db.Templates().size(), 4);

    const std::u16string youtube = db.FindCustomText(u"text_url_youtube")->Name;
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the text
    // starts with the prefix.
    EXPECT_EQ(youtube.rfind(u"https://", 0), 0u);

    const auto& walls = db.FindProdGroup(u"G_WALLS");
    EXPECT_EQ(Ids(walls->SubGroups), (std::vector<std::u16string>{u"G_WALL_BRICKS", u"G_WALL_INSULATION"}));
    // Links up to a parent are weak pointers: expired() stands for no parent, and lock() gives the
    // parent as long as the database still holds it.
    EXPECT_TRUE(walls->ParentGroup.expired());
    const auto& bricks = db.FindProdGroup(u"G_WALL_BRICKS");
    EXPECT_EQ(bricks->ParentGroup.lock(), walls);
    EXPECT_EQ(Ids(bricks->children),
              (std::vector<std::u16string>{u"P_BRICK_30", u"P_BRICK_38", u"P_BRICK_25_OLD"}));
    EXPECT_EQ(bricks->Image2, u"group_bricks_banner.png");
    EXPECT_EQ(Ids(bricks->Downloads), std::vector<std::u16string>{u"D_TDS_BRICK"});
    // G_WALLS gets its first product through its subgroups: G_WALL_BRICKS comes first there, and
    // P_BRICK_30 is first among that group's children.
    EXPECT_EQ(walls->GetFirstProduct()->Id, u"P_BRICK_30");

    const auto& tile = db.FindProduct(u"P_TILE_CLASSIC");
    EXPECT_FALSE(tile->IsGeneralLayer);
    EXPECT_EQ(tile->parent.lock(), db.FindProdGroup(u"G_ROOF_TILES"));
    EXPECT_EQ(tile->Type, Layer_Type::finish);
    // The reference text stays as written while the resolved surface includes the selected
    // option's postfix: SURF_ROOFTILE plus _red leads to SURF_ROOFTILE_red.
    EXPECT_EQ(tile->SurfaceRef, "SURF_ROOFTILE");
    EXPECT_EQ(tile->Surface, db.FindACSurface(u"SURF_ROOFTILE_red"));
    EXPECT_EQ(tile->Fill, db.FindACFill(u"FILL_ROOFTILE"));
    ASSERT_EQ(tile->SelectedValues.size(), 1u);
    EXPECT_EQ(tile->SelectedValues[0], (AdditionalParameter::t_name_value(u"Natúr vörös", "_red")));
    EXPECT_EQ(tile->Listing.listRoofMinAngle, 22);

    const auto& plaster = db.FindProduct(u"P_PLASTER_LIME");
    EXPECT_EQ(plaster->Fill, db.FindACFill(u"FILL_PLASTER_FINE"));

    const auto& skylight = db.FindProduct(u"P_SKYLIGHT");
    EXPECT_FALSE(skylight->IsLayer);
    EXPECT_EQ(skylight->ElementTypes->ElemTypeMask, Object);
    // This reference matches no surface record of the catalogue. The text is kept, the resolved
    // pointer is null, and the reading still counts as complete.
    EXPECT_EQ(skylight->SurfaceRef, "Corvane Skylight 78x118");
    EXPECT_EQ(skylight->Surface, nullptr);
    EXPECT_TRUE(db.FindProduct(u"P_BRICK_25_OLD")->Hidden);

    const auto& concrete = db.FindProduct(u"GL_CONCRETE");
    EXPECT_TRUE(concrete->IsGeneralLayer);
    EXPECT_TRUE(concrete->parent.expired());
    EXPECT_EQ(concrete->ElementTypes->ElemTypeMask, Slab | Wall | Roof);
    EXPECT_EQ(concrete->ElementTypes->DefaultElemType, Slab);

    const auto& roofInsulation = db.FindLayerGroup(u"LG_ROOF_INSULATION");
    EXPECT_EQ(Ids(roofInsulation->GetAllProducts()),
              (std::vector<std::u16string>{u"P_ROOF_WOOL_200", u"P_FACADE_150"}));

    const auto& roof = db.FindTemplate(u"T_ROOF_PITCHED");
    EXPECT_TRUE(roof->IsCatalogueTemplate);
    EXPECT_EQ(roof->SurfaceResistance, db.FindFeluletiEllenallas(u"FE_ROOF"));
    EXPECT_EQ(roof->ElemTypeMask, Roof | Shell);
    EXPECT_EQ(roof->DefaultElemType, Roof);
    ASSERT_EQ(roof->Layers.size(), 4u);
    EXPECT_EQ(roof->Layers[0]->CurrentProduct, tile);
    EXPECT_EQ(roof->Layers[1]->Thickness, 40);
    EXPECT_EQ(roof->Layers[2]->ChoiceGroup, roofInsulation);
    // A layer that offers a layer group starts with a chosen product, and that product is also
    // remembered as the default, so the two pointers are equal right after reading.
    EXPECT_EQ(roof->Layers[2]->CurrentProduct->Id, u"P_ROOF_WOOL_200");
    EXPECT_EQ(roof->Layers[2]->DefaultProduct, roof->Layers[2]->CurrentProduct);
    EXPECT_EQ(roof->Layers[3]->Thickness, 0.2);
    EXPECT_EQ(Ids(roof->ProductGroupRefs), std::vector<std::u16string>{u"G_ROOFS"});

    const auto& brickWall = db.FindTemplate(u"T_WALL_BRICK");
    EXPECT_EQ(brickWall->Layers[1]->CurrentProduct->Id, u"P_BRICK_38");
    const auto& floor = db.FindTemplate(u"T_SLAB_FLOOR");
    EXPECT_EQ(floor->Layers[2]->Thickness, 100); // a catalogue product keeps its own thickness
    EXPECT_EQ(floor->Layers[3]->Thickness, 220);
}

TEST_F(CatalogueReader, AttributesAreFoundInAnyOrderAndTheFirstOfANameCounts) {
    // Records whose attributes come in different orders, with unknown ones between them, and a
    // name given twice.
    const CorvaneDB db =
        Read(Products(Prod("id=\"A\" nameHun=\"Alpha\" Thickness=\"10\" AC_ID=\"a\"") +
                      Prod("AC_ID=\"b\" extra=\"x\" Thickness=\"20\" id=\"B\" nameHun=\"Beta\"") +
                      Prod("nameHun=\"Gamma\" id=\"C\" nameHun=\"Other\" Thickness=\"30\"") +
                      Prod("id=\"D\" other=\"y\" nameHun=\"Delta\" Thickness=\"40\" Thickness=\"1\"")));
    // One row per record above. B has its id behind other attributes; C gives nameHun twice and
    // keeps Gamma, not Other; D gives Thickness twice and keeps 40, not 1. A missing AC_ID reads
    // as an empty text.
    const struct {
        const char16_t* id;
        const char16_t* name;
        double thickness;
        const char16_t* acId;
    } cases[] = {
        {u"A", u"Alpha", 10, u"a"},
        {u"B", u"Beta", 20, u"b"},
        {u"C", u"Gamma", 30, u""},
        {u"D", u"Delta", 40, u""},
    };
    // Stops the test here if a record was lost or added, since the loop looks up each product by
    // id and uses the result directly.
    ASSERT_EQ(db.Products().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.id));
        const auto& product = db.FindProduct(c.id);
        EXPECT_EQ(product->Name, c.name);
        EXPECT_EQ(product->Thickness, c.thickness);
        EXPECT_EQ(product->ACId, c.acId);
    }
}

TEST_F(CatalogueReader, SectionsAreReadInTheirOwnOrderWhateverTheDocumentOrder) {
    // The sections stand in reverse order of dependence: the template needs the layer group, which
    // needs the product and its group, and the product needs the fill. The links resolve only if
    // the reader picks the sections in its own order instead of following the document.
    const CorvaneDB db = ReadOk(
        Templates(Tmpl("id=\"T\" layerRefs=\"LG\"")) + Resistances(Record("FeluletiEllenall", "id=\"FE\"")) +
        LayerGroups(Record("TGLayerGroup", "id=\"LG\" memberGroups=\"G\"")) +
        Products(Prod("id=\"P\" ProductGroup=\"G\" ACFillRef=\"F\"")) + Groups(Group("G", "")) +
        Fills(Record("ACKitoltes", "id=\"F\" nameHun=\"Brick\"")));
    const auto& product = db.FindProduct(u"P");
    EXPECT_EQ(product->Fill, db.FindACFill(u"F"));
    EXPECT_EQ(product->parent.lock(), db.FindProdGroup(u"G"));
    const auto& layer = db.FindTemplate(u"T")->Layers.at(0);
    // The longest chain: T names LG, LG has the member group G, and G holds P, which becomes the
    // chosen product. A single link missed because of section order would break it.
    EXPECT_EQ(layer->CurrentProduct, product);
    EXPECT_EQ(db.FindTemplate(u"T")->SurfaceResistance, db.FindFeluletiEllenallas(u"FE"));
}

TEST_F(CatalogueReader, SingleReferencesTakeTheLastRecordAndListsTheFirst) {
    // Two fills and two groups share an id. The stored lists keep the first of each, while a
    // product's single reference resolves to the last, so the same id leads to different objects
    // depending on the path taken.
    const CorvaneDB db =
        ReadOk(Fills(Record("ACKitoltes", "id=\"F\" nameHun=\"first\"") +
                     Record("ACKitoltes", "id=\"F\" nameHun=\"second\"")) +
               Groups(Group("G", "", "nameHun=\"first\"") + Group("G", "", "nameHun=\"second\"")) +
               Products(Prod("id=\"P\" ACFillRef=\"F\" ProductGroup=\"G\"")) +
               LayerGroups(Record("TGLayerGroup", "id=\"LG\" memberGroups=\"G\"")));
    EXPECT_EQ(db.ACFills().size(), 1);
    EXPECT_EQ(db.FindACFill(u"F")->Name, u"first");
    const auto& product = db.FindProduct(u"P");
    // The second fill is reachable through the product although ACFills lists just the first one.
    EXPECT_EQ(product->Fill->Name, u"second");
    EXPECT_EQ(db.ProdGroups().size(), 1);
    const auto& kept = db.FindProdGroup(u"G");
    EXPECT_EQ(kept->Name, u"first");
    EXPECT_TRUE(kept->children.empty());
    // The product went to the second group, which nothing keeps once the reading is over.
    EXPECT_TRUE(product->parent.expired());
    // Member lists of a layer group follow the other rule and find the first group. That group has
    // no children here, because the product attached itself to the second.
    EXPECT_EQ(db.FindLayerGroup(u"LG")->MemberGroups.at(0), kept);
}

TEST_F(CatalogueReader, RecordsWithoutIdAreKeptButCannotBeReferenced) {
    const CorvaneDB db = ReadOk(Fills(Record("ACKitoltes", "nameHun=\"Anonymous\"")) +
                                Products(Prod("id=\"P\" ACFillRef=\"\"")));
    ASSERT_EQ(db.ACFills().size(), 1);
    // A missing id reads as an empty one, so the record can still be found under the empty id in
    // the list.
    EXPECT_EQ(db.FindACFill(u"")->Name, u"Anonymous");
    // An empty reference means no reference. It must not match the fill above, whose id is empty
    // too.
    EXPECT_EQ(db.FindProduct(u"P")->Fill, nullptr);
}

TEST_F(CatalogueReader, OptionsPairValuesWithNamesAndCutThePostfix) {
    // Result values and control values are split by different rules. Empty result values are
    // dropped, so ";a;;" gives one value and pairs with "only". Empty names are kept, so an empty
    // controlValues still counts as one name.
    const CorvaneDB db = ReadOk(Options(
        Record("Additionaparameter", "id=\"A\" resultParam=\"ACSurfaceRef_Postfix\" resultvalues=\"a;b\" "
                                     "controlValues=\"x;y\"") +
        Record("Additionaparameter",
               "id=\"B\" resultParam=\"ACFillRef\" resultvalues=\";a;;\" controlValues=\"only\"") +
        Record("Additionaparameter", "id=\"C\" resultvalues=\"a\" controlValues=\"\"")));
    const auto& a = db.FindAdditionalParameter(u"A");
    // The ending _Postfix is cut from the parameter name and turned into the flag. It decides
    // whether a value is appended to the product's reference, as here, or replaces it, as with
    // option B.
    EXPECT_EQ(a->ResultParam, "ACSurfaceRef");
    EXPECT_TRUE(a->IsPostfix);
    EXPECT_EQ(a->Values, (std::vector<AdditionalParameter::t_name_value>{{u"x", "a"}, {u"y", "b"}}));
    const auto& b = db.FindAdditionalParameter(u"B");
    EXPECT_EQ(b->ResultParam, "ACFillRef");
    EXPECT_FALSE(b->IsPostfix);
    EXPECT_EQ(b->Values, (std::vector<AdditionalParameter::t_name_value>{{u"only", "a"}}));
    // One value against an empty name text agrees in number, so the option is accepted with an
    // empty name.
    EXPECT_EQ(db.FindAdditionalParameter(u"C")->Values,
              (std::vector<AdditionalParameter::t_name_value>{{u"", "a"}}));
}

TEST_F(CatalogueReader, OptionValuesAndNamesMustAgreeInNumber) {
    // In the first case there are no values at all, and it still fails because an empty name text
    // counts as one name. In the second, the trailing semicolon makes three names for two values.
    // The third has two values and no names.
    for (const char* attributes :
         {"", "resultvalues=\"a;b\" controlValues=\"x;y;\"", "resultvalues=\"a;b\""}) {
        SCOPED_TRACE(attributes);
        // ReadFailing expects exactly two report entries and one alert, so what the previous case
        // left behind must be cleared first.
        Host::ResetProject();
        ReadFailing(Options(Record("Additionaparameter", std::string("id=\"A\" ") + attributes)),
                    CatalogueErrors.at(9));
    }
}

TEST_F(CatalogueReader, ProductOptionsChooseTheFillOrSurfaceResolved) {
    const CorvaneDB db = ReadOk(
        Options(Record("Additionaparameter", "id=\"COLOUR\" resultParam=\"ACSurfaceRef_Postfix\" "
                                             "resultvalues=\"_red;_grey\" controlValues=\"Red;Grey\"") +
                Record("Additionaparameter", "id=\"GRAIN\" resultParam=\"ACFillRef\" "
                                             "resultvalues=\"FINE;COARSE\" controlValues=\"Fine;Coarse\"") +
                Record("Additionaparameter", "id=\"GRAIN2\" resultParam=\"ACFillRef\" "
                                             "resultvalues=\"COARSE\" controlValues=\"Coarse\"")) +
        Fills(Record("ACKitoltes", "id=\"FINE\"") + Record("ACKitoltes", "id=\"COARSE\"") +
              Record("ACKitoltes", "id=\"PLAIN\"")) +
        Surfaces(Record("ACFelulet", "id=\"Brick\"") + Record("ACFelulet", "id=\"Brick_red\"") +
                 Record("ACFelulet", "id=\"Brick_grey\"")) +
        Products(
            // postfix: Brick + _grey
            Prod("id=\"P1\" additionalParam=\"COLOUR\" addParDefValue=\"_grey\" ACSurfaceRef=\"Brick\"") +
            // the default matches no choice: neither option nor value, the surface stays Brick
            Prod("id=\"P2\" additionalParam=\"COLOUR\" addParDefValue=\"_blue\" ACSurfaceRef=\"Brick\"") +
            // replacing option, unknown option skipped, only the first fill option counts
            Prod("id=\"P3\" additionalParam=\"NOPE;GRAIN;GRAIN2\" addParDefValue=\"x;COARSE;COARSE\" "
                 "ACFillRef=\"PLAIN\"")));
    const auto& p1 = db.FindProduct(u"P1");
    // Brick plus the default _grey gives Brick_grey. SurfaceRef keeps the plain Brick, so the base
    // stays available for combining with another value.
    EXPECT_EQ(p1->Surface, db.FindACSurface(u"Brick_grey"));
    EXPECT_EQ(p1->SurfaceRef, "Brick");
    EXPECT_EQ(p1->SelectedValues, (std::vector<AdditionalParameter::t_name_value>{{u"Grey", "_grey"}}));

    const auto& p2 = db.FindProduct(u"P2");
    // A default that matches none of the option's values removes the option from the product too,
    // which keeps AdditionalParams and SelectedValues the same length.
    EXPECT_TRUE(p2->AdditionalParams.empty());
    EXPECT_TRUE(p2->SelectedValues.empty());
    EXPECT_EQ(p2->Surface, db.FindACSurface(u"Brick"));

    const auto& p3 = db.FindProduct(u"P3");
    // Ids and defaults are paired by position before unknown options are dropped: NOPE takes "x"
    // away with it, and GRAIN gets COARSE. If NOPE were removed first, GRAIN would be paired with
    // "x", match nothing and be missing here.
    EXPECT_EQ(Ids(p3->AdditionalParams), (std::vector<std::u16string>{u"GRAIN", u"GRAIN2"}));
    EXPECT_EQ(p3->SelectedValues.size(), p3->AdditionalParams.size());
    // This option replaces the reference instead of extending it, so the fill is COARSE and not
    // PLAINCOARSE. FillRef still holds the product's own PLAIN.
    EXPECT_EQ(p3->Fill, db.FindACFill(u"COARSE"));
    EXPECT_EQ(p3->FillRef, "PLAIN");
}

TEST_F(CatalogueReader, ProductOptionIdsAndDefaultsMustAgreeInNumber) {
    // Two option ids against one default. The numbers are compared although neither A nor B
    // exists, so the count check does not depend on the options being found.
    ReadFailing(Products(Prod("id=\"P\" additionalParam=\"A;B\" addParDefValue=\"x\"")),
                CatalogueErrors.at(10));
}

TEST_F(CatalogueReader, MissingProductAttributesGiveTheReadersDefaults) {
    // A product with nothing but an id, once in each of the two product sections. Both go into the
    // same product list and differ here only in IsGeneralLayer.
    const CorvaneDB db = ReadOk(Products(Prod("id=\"P\"")) + GeneralLayers(Prod("id=\"G\"")));
    for (const auto& id : {u"P", u"G"}) {
        const auto& product = db.FindProduct(id);
        EXPECT_EQ(product->FramePen, 0);
        EXPECT_EQ(product->FillForegroundPen, 0);
        EXPECT_EQ(product->FillBackgroundPen, 0);
        EXPECT_EQ(product->Type, Layer_Type::other);
        // A product is hidden unless Visibility is "1", so leaving the attribute out hides it.
        EXPECT_TRUE(product->Hidden);
        EXPECT_EQ(product->Thickness, 0.0);
        // For these physical values -1 marks "not given", which stays distinct from a real 0.
        // Thickness has no such mark and falls back to 0.
        EXPECT_EQ(product->ThCond, -1.0);
        EXPECT_EQ(product->Fajho, -1.0);
        // The element types are present even without the attribute, with an empty mask. Fatal,
        // because the next lines dereference the optional.
        ASSERT_TRUE(product->ElementTypes.has_value());
        EXPECT_EQ(product->ElementTypes->ElemTypeMask, 0);
        EXPECT_EQ(product->ElementTypes->DefaultElemType, 0);
        EXPECT_FALSE(product->IgnoreUvCalv);
        EXPECT_TRUE(product->IsLayer);
    }
    EXPECT_FALSE(db.FindProduct(u"P")->IsGeneralLayer);
    EXPECT_TRUE(db.FindProduct(u"G")->IsGeneralLayer);
}

TEST_F(CatalogueReader, ProductWordsAndNumbers) {
    // Each case is a catalogue of one product with these attributes added. Layer types are matched
    // without regard to case, but the two yes/no attributes are exact: only "No" turns IsLayer off
    // and only "true" turns IgnoreUvCalv on; other spellings leave the default.
    const struct {
        std::string attributes;
        std::function<void(const Product&)> check;
    } cases[] = {
        {"type=\"Finish\"", [](const Product& p) { EXPECT_EQ(p.Type, Layer_Type::finish); }},
        {"type=\"CORE\"", [](const Product& p) { EXPECT_EQ(p.Type, Layer_Type::core); }},
        {"type=\"none\"", [](const Product& p) { EXPECT_EQ(p.Type, Layer_Type::other); }},
        {"Visibility=\"1\"", [](const Product& p) { EXPECT_FALSE(p.Hidden); }},
        {"Visibility=\"2\"", [](const Product& p) { EXPECT_TRUE(p.Hidden); }},
        {"IsLayer=\"no\"", [](const Product& p) { EXPECT_TRUE(p.IsLayer); }},
        {"IsLayer=\"No\"", [](const Product& p) { EXPECT_FALSE(p.IsLayer); }},
        {"ignoreUvCalv=\"True\"", [](const Product& p) { EXPECT_FALSE(p.IgnoreUvCalv); }},
        {"ignoreUvCalv=\"true\"", [](const Product& p) { EXPECT_TRUE(p.IgnoreUvCalv); }},
        {"ThCond=\"\" Density=\"\"",
         [](const Product& p) {
             // An attribute that is present but empty counts as not given and yields the same -1
             // as a missing one.
             EXPECT_EQ(p.ThCond, -1.0);
             EXPECT_EQ(p.Density, -1.0);
         }},
        {"ThCond=\"0.035\" Density=\"abc\" Thickness=\"12.5mm\"",
         [](const Product& p) {
             EXPECT_EQ(p.ThCond, 0.035);
             // Text that does not start with a number reads as 0, not as the -1 for a missing
             // value. A number with trailing text keeps its leading part, so "12.5mm" gives 12.5.
             EXPECT_EQ(p.Density, 0.0);
             EXPECT_EQ(p.Thickness, 12.5);
         }},
        {"ACFramePenIndex=\"5\" ACFillForegroundPenIndex=\"40000\" ACFillBackgroundPenIndex=\"-3\" "
         "priority=\"9000000000\"",
         [](const Product& p) {
             EXPECT_EQ(p.FramePen, 5);
             // Pen numbers are limited to the 16-bit signed range: 40000 is clamped to 32767
             // instead of wrapping to a negative number. Negative values inside the range pass
             // unchanged.
             EXPECT_EQ(p.FillForegroundPen, 32767);
             EXPECT_EQ(p.FillBackgroundPen, -3);
             // 9000000000 does not fit into 32 bits, so the priority has to be read and stored as
             // a 64-bit number.
             EXPECT_EQ(p.Priority, 9000000000LL);
         }},
        {"ACElementType=\"Slab/Wall\"",
         [](const Product& p) {
             EXPECT_EQ(p.ElementTypes->ElemTypeMask, 3);
             // The first word of the list gives the default element type, while the mask collects
             // all known words.
             EXPECT_EQ(p.ElementTypes->DefaultElemType, Slab);
         }},
        {"ACElementType=\"wall\"",
         [](const Product& p) {
             // Element type words are case-sensitive: "wall" is unknown and adds nothing to the
             // mask.
             EXPECT_EQ(p.ElementTypes->ElemTypeMask, 0);
             EXPECT_EQ(p.ElementTypes->DefaultElemType, 0);
         }},
        {"ACElementType=\"Beam/Roof/Roof\"",
         [](const Product& p) {
             // The unknown word Beam adds no bit, and the repeated Roof sets the same bit again.
             // The default depends on the first word alone, so it stays 0 although a known type
             // follows.
             EXPECT_EQ(p.ElementTypes->ElemTypeMask, Roof);
             EXPECT_EQ(p.ElementTypes->DefaultElemType, 0);
         }},
        {"HeatCap=\"1030\" EmbEnergy=\"16.8\" EmbCarbon=\"1.2\" ParavezEllenallas=\"3\" "
         "ParadiffTenyezo=\"1\" Fajho=\"0.84\"",
         [](const Product& p) {
             // The numbers all differ from each other, so two attributes swapped in the reader
             // would show up.
             EXPECT_EQ(p.HeatCap, 1030);
             EXPECT_EQ(p.EmbEnergy, 16.8);
             EXPECT_EQ(p.EmbCarbon, 1.2);
             EXPECT_EQ(p.ParavezEllenallas, 3);
             EXPECT_EQ(p.ParadiffTenyezo, 1);
             EXPECT_EQ(p.Fajho, 0.84);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        Host::ResetProject();
        const CorvaneDB db = ReadOk(Products(Prod("id=\"P\" " + c.attributes)));
        c.check(*db.FindProduct(u"P"));
    }
}

TEST_F(CatalogueReader, TileAttributesDependOnTheSection) {
    // Holds both spellings of the picture and description attributes, so each section shows which
    // one it reads. The trailing space lets further attributes be appended directly.
    const std::string tile =
        "ImgRef=\"img.png\" ImgRef2=\"img2.png\" Picture=\"pic.png\" DescriptionHun=\"long\" "
        "DescHun=\"short\" ProdInfoURL=\"https://x.example/\" ";
    const CorvaneDB db =
        ReadOk(Section("TDownloads",
                       Record("Download",
                              "id=\"D1\" nameHun=\"Adatlap\" size=\"1 MB\" URL=\"https://d.example/a.pdf\" "
                              "picture=\"pdf.png\" downloadGroup=\"Docs\"") +
                           Record("Download", "id=\"D2\"")) +
               GeneralLayers(Prod("id=\"GL\" " + tile +
                                  "DownloadIDs=\"D2,NOPE,D1,D2\" ProductGroup=\"G\" listShortDesc=\"x\" "
                                  "SimpleReplace=\"LG\" IsLayer=\"No\"")) +
               Groups(Group("G", "", tile + "DownloadIDs=\"D1\"")) +
               Products(Prod("id=\"P\" " + tile +
                             "ProductGroup=\"G\" listShortDesc=\"Brick\" listProdDim_3=\"238\" "
                             "listRoofMinAngle=\"12.5\" SimpleReplace=\"LG\"")));
    const auto& d1 = db.FindDownload(u"D1");
    EXPECT_EQ(d1->Name, u"Adatlap");
    EXPECT_EQ(d1->Size, u"1 MB");
    EXPECT_EQ(d1->URL, u"https://d.example/a.pdf");
    EXPECT_EQ(d1->Picture, u"pdf.png");
    EXPECT_EQ(d1->DownloadGroup, u"Docs");

    const auto& general = db.FindProduct(u"GL");
    EXPECT_EQ(general->Image, u"img.png");
    EXPECT_EQ(general->Image2, u"img2.png");
    EXPECT_EQ(general->Description, u"long");
    EXPECT_EQ(general->ProdInfoURL, u"https://x.example/");
    // Download lists are separated by commas. The unknown id is skipped, but the repeated D2
    // stays, unlike the member lists of layer groups, where repeats are removed.
    EXPECT_EQ(Ids(general->Downloads), (std::vector<std::u16string>{u"D2", u"D1", u"D2"}));
    // A general layer reads neither group nor listing nor the catalogue-product flags.
    EXPECT_TRUE(general->parent.expired());
    EXPECT_TRUE(general->Listing.listShortDesc.empty());
    EXPECT_TRUE(general->SimpleReplace.empty());
    // The record says IsLayer="No", but general layers do not read that attribute, so the default
    // true remains.
    EXPECT_TRUE(general->IsLayer);

    const auto& group = db.FindProdGroup(u"G");
    EXPECT_EQ(group->Image, u"img.png");
    EXPECT_EQ(group->Image2, u"img2.png");
    EXPECT_EQ(group->Description, u"long");
    EXPECT_EQ(Ids(group->Downloads), std::vector<std::u16string>{u"D1"});

    const auto& product = db.FindProduct(u"P");
    // Catalogue products take Picture and DescHun, where general layers and groups take ImgRef and
    // DescriptionHun. ImgRef2 is not read for them at all.
    EXPECT_EQ(product->Image, u"pic.png");
    EXPECT_TRUE(product->Image2.empty());
    EXPECT_EQ(product->Description, u"short");
    EXPECT_EQ(product->Listing.listShortDesc, u"Brick");
    EXPECT_EQ(product->Listing.listProdDim_3, u"238");
    EXPECT_EQ(product->Listing.listRoofMinAngle, 12.5);
    EXPECT_EQ(product->SimpleReplace, u"LG");
    // The general layer named the group G too, yet only the catalogue product is among its
    // children.
    EXPECT_EQ(group->children, std::vector<std::shared_ptr<Product>>{product});
}

TEST_F(CatalogueReader, GroupNestingFollowsTheOrderOfReading) {
    // A parent is looked up at the moment the group is read, so it has to stand earlier in the
    // document. SUB comes before ROOT and stays without a parent; CHILD and GRANDCHILD come after
    // theirs and are linked.
    const CorvaneDB db = ReadOk(Groups(Group("SUB", "ROOT") + Group("ROOT", "") + Group("CHILD", "ROOT") +
                                       Group("GRANDCHILD", "CHILD") + Group("LOST", "NOWHERE")));
    const auto& root = db.FindProdGroup(u"ROOT");
    EXPECT_TRUE(db.FindProdGroup(u"SUB")->ParentGroup.expired()); // its parent came later
    EXPECT_TRUE(db.FindProdGroup(u"LOST")->ParentGroup.expired());
    EXPECT_EQ(Ids(root->SubGroups), std::vector<std::u16string>{u"CHILD"});
    const auto& child = db.FindProdGroup(u"CHILD");
    EXPECT_EQ(child->ParentGroup.lock(), root);
    EXPECT_EQ(child->SubGroups.at(0), db.FindProdGroup(u"GRANDCHILD"));
    // The flat list holds all groups in document order, including the nested ones and those whose
    // parent was not found.
    EXPECT_EQ(Ids(db.ProdGroups()),
              (std::vector<std::u16string>{u"SUB", u"ROOT", u"CHILD", u"GRANDCHILD", u"LOST"}));
}

TEST_F(CatalogueReader, GroupAppearanceWords) {
    // The words are matched without regard to case. An unknown word such as "wide" and a missing
    // attribute both give bottom, without any report.
    const CorvaneDB db =
        ReadOk(Groups(Group("A", "", "Appearance=\"TOP_LARGE\"") + Group("B", "", "Appearance=\"top\"") +
                      Group("C", "", "Appearance=\"Bottom\"") + Group("D", "", "Appearance=\"wide\"") +
                      Group("E", "", "TabDescHun=\"Fülszöveg\"")));
    EXPECT_EQ(db.FindProdGroup(u"A")->Appearance, GroupAppearance::top_large);
    EXPECT_EQ(db.FindProdGroup(u"B")->Appearance, GroupAppearance::top);
    EXPECT_EQ(db.FindProdGroup(u"C")->Appearance, GroupAppearance::bottom);
    EXPECT_EQ(db.FindProdGroup(u"D")->Appearance, GroupAppearance::bottom);
    EXPECT_EQ(db.FindProdGroup(u"E")->Appearance, GroupAppearance::bottom);
    EXPECT_EQ(db.FindProdGroup(u"E")->TabDescription, u"Fülszöveg");
}

TEST_F(CatalogueReader, LayerGroupMembersAreResolvedOnceEach) {
    const CorvaneDB db =
        ReadOk(Groups(Group("G1", "") + Group("G2", "")) + Products(Prod("id=\"P1\"") + Prod("id=\"P2\"")) +
               LayerGroups(Record("TGLayerGroup",
                                  "id=\"LG\" memberGroups=\"G2,NOPE,G1,G2\" memberProducts=\"P2,P2,P1\"") +
                           Record("TGLayerGroup", "id=\"EMPTY\"")));
    const auto& group = db.FindLayerGroup(u"LG");
    // Unknown ids are dropped, and a repeated id counts once, at its first place: "G2,NOPE,G1,G2"
    // becomes G2, G1. The order matters because the first product found becomes the choice when a
    // template gives no usable default.
    EXPECT_EQ(Ids(group->MemberGroups), (std::vector<std::u16string>{u"G2", u"G1"}));
    EXPECT_EQ(Ids(group->MemberProducts), (std::vector<std::u16string>{u"P2", u"P1"}));
    // A layer group without members is accepted by itself; it becomes an error once a template
    // uses it as a layer.
    EXPECT_TRUE(db.FindLayerGroup(u"EMPTY")->MemberGroups.empty());
    EXPECT_TRUE(db.FindLayerGroup(u"EMPTY")->MemberProducts.empty());
}

// G1 a general layer, P1 a catalogue product, L1 a layer group of P2 and P3.
std::string LayerFixture(const std::string& tmpl) {
    // The thicknesses 10, 30, 100 and 150 all differ, so a layer's thickness tells where it came
    // from. OUT is a product in no group, used as a default that L1 cannot offer, and EMPTY has no
    // product to offer. FE is the record that Tmpl refers to.
    return GeneralLayers(Prod("id=\"G1\" Thickness=\"10\"")) + Groups(Group("G", "")) +
           Products(Prod("id=\"P1\" Thickness=\"30\"") +
                    Prod("id=\"P2\" ProductGroup=\"G\" Thickness=\"100\"") +
                    Prod("id=\"P3\" ProductGroup=\"G\" Thickness=\"150\"") + Prod("id=\"OUT\"")) +
           Resistances(Record("FeluletiEllenall",
                              "id=\"FE\" kulsoFelEllenallas_Rse=\"0.04\" belsoFelEllenallas_Rsi=\"0.13\"")) +
           LayerGroups(Record("TGLayerGroup", "id=\"L1\" memberGroups=\"G\"") +
                       Record("TGLayerGroup", "id=\"EMPTY\"")) +
           Templates(tmpl);
}

TEST_F(CatalogueReader, TemplateLayersUseThicknessesAndDefaultsByPosition) {
    // layerThicknesses has one entry per general layer, here just 25 for G1. layerDefaults has one
    // entry for each of the other layers, here P1 and L1, or none at all. In "P3;P2" the P3
    // belongs to P1's place and is ignored, so L1 gets P2.
    const struct {
        const char* defaults;
        const char16_t* chosen;
    } cases[] = {
        {"", u"P2"},      // no defaults: the group's first product
        {"x;P3", u"P3"},  // the place of P1 is used up, its text not read
        {"P3;P2", u"P2"}, // only the second place counts for L1
        {"x;OUT", u"P2"}, // a product outside the group: the first product
        {"x;NOPE", u"P2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaults);
        Host::ResetProject();
        // ReadOk shows that a default outside the group or an unknown one is no error: the choice
        // falls back to the first product without a report.
        const CorvaneDB db = ReadOk(
            LayerFixture(Tmpl("id=\"T\" layerRefs=\"G1;P1;L1\" layerThicknesses=\"25\" layerDefaults=\"" +
                              std::string(c.defaults) + "\"")));
        const auto& layers = db.FindTemplate(u"T")->Layers;
        ASSERT_EQ(layers.size(), 3u);
        EXPECT_EQ(layers[0]->CurrentProduct, db.FindProduct(u"G1"));
        // The template's 25 takes the place of the general layer's own 10.
        EXPECT_EQ(layers[0]->Thickness, 25);
        EXPECT_EQ(layers[0]->ChoiceGroup, nullptr);
        EXPECT_EQ(layers[1]->CurrentProduct, db.FindProduct(u"P1"));
        EXPECT_EQ(layers[1]->Thickness, 30);
        // A layer naming a product directly offers no choice, so it has no default either.
        EXPECT_EQ(layers[1]->DefaultProduct, nullptr);
        EXPECT_EQ(layers[2]->ChoiceGroup, db.FindLayerGroup(u"L1"));
        EXPECT_EQ(layers[2]->CurrentProduct, db.FindProduct(c.chosen));
        EXPECT_EQ(layers[2]->DefaultProduct, layers[2]->CurrentProduct);
        // The thickness follows the chosen product: 100 with P2, 150 with P3.
        EXPECT_EQ(layers[2]->Thickness, db.FindProduct(c.chosen)->Thickness);
    }
}

TEST_F(CatalogueReader, TemplateLayerErrors) {
    // The number is the key of the expected text in CatalogueErrors. "100;50" fails because
    // thicknesses are separated by commas, so it counts as one entry for two general layers. "P2"
    // alone fails because P1 needs a place among the defaults too. "p1" fails because ids are
    // case-sensitive.
    const struct {
        std::string tmpl;
        int error;
    } cases[] = {
        {"layerRefs=\"G1;P1;L1\"", 2},
        {"layerRefs=\"G1;G1\" layerThicknesses=\"100;50\"", 2},
        {"layerRefs=\"G1\" layerThicknesses=\"1,2\"", 2},
        {"layerRefs=\"G1;P1;L1\" layerThicknesses=\"25\" layerDefaults=\"P2\"", 4},
        {"layerRefs=\"P1\" layerDefaults=\"P1;P1\"", 4},
        {"layerRefs=\"P1;NOPE\"", 6},
        {"layerRefs=\"p1\"", 6},
        {"layerRefs=\"EMPTY\"", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpl);
        Host::ResetProject();
        const CorvaneDB db =
            ReadFailing(LayerFixture(Tmpl("id=\"T\" " + c.tmpl)), CatalogueErrors.at(c.error));
        // The template that failed is not stored, while the sections read before the templates
        // stay in the database.
        EXPECT_FALSE(db.ContainsTemplate(u"T"));
        EXPECT_TRUE(db.ContainsLayerGroup(u"L1")); // read as far as it came
    }
}

// A catalogue of several megabytes, so that the text of records already read is handed back in
// many batches, with comments, text and a foreign element between records and sections after
// the products: every record reads whole, and so does everything read after them.
TEST_F(CatalogueReader, ALargeCatalogueReadsWholeWhileItsReadTextIsHandedBack) {
    // Each record takes a little over 400 bytes, so 6000 of them make about 2.6 MB of product
    // text.
    constexpr int count = 6000;
    // The name has a two-byte character near its start and a long filler, and it contains the
    // index, so text cut off or taken from a neighbouring record would not compare equal.
    const auto name = [](int i) { return "Kőzetgyapot " + std::to_string(i) + " " + std::string(120, 'x'); };
    std::string products;
    for (int i = 0; i < count; ++i) {
        products +=
            Prod("id=\"P" + std::to_string(i) + "\" nameHun=\"" + name(i) + "\" AC_ID=\"CV-" +
                 std::to_string(i) + "\" Thickness=\"" + std::to_string(10 + i % 90) + "\" ProductGroup=\"G" +
                 std::to_string(i % 3) + "\" DescHun=\"" + std::string(200, 'd') + "\"");
        // Gives 60 comments spread over the whole section, at records 7, 107, 207 and so on. The
        // loose text and the foreign element each come once, and none of them may swallow the
        // record that follows.
        if (i % 100 == 7)
            products += "<!-- a comment between records -->";
        if (i == 2500)
            products += "text between records";
        if (i == 4000)
            products += "<Note about=\"products\">kept</Note>";
    }
    std::string templates;
    // The first layer reference jumps by 97 through the products and the second runs backwards
    // from the last one: for i = 2 they are P194 and P5997. The templates come after all the
    // products, so ids and names must still be intact when the text they were read from is gone.
    for (int i = 0; i < 50; ++i)
        templates += Tmpl("id=\"T" + std::to_string(i) + "\" nameHun=\"Rétegrend " + std::to_string(i) +
                          "\" layerRefs=\"P" + std::to_string(i * 97 % count) + ";P" +
                          std::to_string(count - 1 - i) + "\" productRef=\"P" + std::to_string(i) + "\"");
    const CorvaneDB db =
        ReadOk(Groups(Group("G0", "") + Group("G1", "") + Group("G2", "")) + Products(products) +
               Resistances(Record("FeluletiEllenall", "id=\"FE\" nameHun=\"Set\"")) + Templates(templates));
    ASSERT_EQ(db.Products().size(), static_cast<std::size_t>(count));
    // ASSERT ends the test at the first damaged record; with EXPECT, one fault could print
    // thousands of failures. The index works as a key because products keep their document order.
    for (int i = 0; i < count; ++i) {
        const auto& product = db.Products()[static_cast<std::size_t>(i)];
        ASSERT_EQ(S(product->Id), "P" + std::to_string(i));
        ASSERT_EQ(S(product->Name), name(i));
        ASSERT_EQ(S(product->ACId), "CV-" + std::to_string(i));
        ASSERT_EQ(product->Thickness, 10 + i % 90);
        ASSERT_EQ(S(product->Description), std::string(200, 'd'));
        // Locking is possible because the database holds the three groups; the product's own link
        // does not keep its group alive.
        ASSERT_EQ(S(product->parent.lock()->Id), "G" + std::to_string(i % 3));
    }
    EXPECT_EQ(S(db.FindFeluletiEllenallas(u"FE")->Name), "Set");
    ASSERT_EQ(db.Templates().size(), 50u);
    for (int i = 0; i < 50; ++i) {
        const auto& tmpl = db.Templates()[static_cast<std::size_t>(i)];
        ASSERT_EQ(S(tmpl->Name), "Rétegrend " + std::to_string(i));
        ASSERT_EQ(tmpl->Layers.size(), 2u);
        // The layer takes over its product's name.
        EXPECT_EQ(S(tmpl->Layers[0]->Name), name(i * 97 % count));
        EXPECT_EQ(S(tmpl->Layers[1]->CurrentProduct->Id), "P" + std::to_string(count - 1 - i));
        ASSERT_EQ(tmpl->ProductRefs.size(), 1u);
        EXPECT_EQ(S(tmpl->ProductRefs[0]->ACId), "CV-" + std::to_string(i));
    }
}

TEST_F(CatalogueReader, TemplateReferencesAndElementTypes) {
    // The space after the comma in "100, 50" is accepted. The separators differ between
    // attributes: thicknesses and compACElementType use commas, while layer, group and product
    // references use semicolons.
    const CorvaneDB db = ReadOk(LayerFixture(
        Tmpl("id=\"T\" nameHun=\"Fal\" layerThicknesses=\"100, 50\" layerRefs=\"G1;G1\" drawingRef=\"d.dwg\" "
             "drawingURLRef=\"https://x.example/d.pdf\" designInfo=\"Info\" productGroupRef=\"G;NOPE;G\" "
             "productRef=\"P3;P1;P3\" compACElementType=\"Slab,Wall,wall\"") +
        Record("Retegrend", "id=\"T2\" FeluletiEll_Ref=\"NOPE\" compACElementType=\"Beam,Roof\"")));
    const auto& tmpl = db.FindTemplate(u"T");
    EXPECT_EQ(tmpl->Name, u"Fal");
    EXPECT_EQ(tmpl->Layers.at(0)->Thickness, 100);
    EXPECT_EQ(tmpl->Layers.at(1)->Thickness, 50);
    EXPECT_EQ(tmpl->DrawingRef, u"d.dwg");
    EXPECT_EQ(tmpl->DrawingURLRef, u"https://x.example/d.pdf");
    EXPECT_EQ(tmpl->DesignInfo, u"Info");
    EXPECT_EQ(tmpl->SurfaceResistance, db.FindFeluletiEllenallas(u"FE"));
    EXPECT_EQ(tmpl->SurfaceResistance->Rse, 0.04);
    EXPECT_EQ(tmpl->SurfaceResistance->Rsi, 0.13);
    // Unknown groups are skipped and repeats removed, as in the list of products below, which
    // keeps the order of first appearance.
    EXPECT_EQ(Ids(tmpl->ProductGroupRefs), std::vector<std::u16string>{u"G"});
    EXPECT_EQ(Ids(tmpl->ProductRefs), (std::vector<std::u16string>{u"P3", u"P1"}));
    // The lower-case "wall" is unknown and changes nothing. Here too the first word, Slab, gives
    // the default.
    EXPECT_EQ(tmpl->ElemTypeMask, Slab | Wall);
    EXPECT_EQ(tmpl->DefaultElemType, Slab);
    EXPECT_TRUE(tmpl->IsCatalogueTemplate);

    const auto& bare = db.FindTemplate(u"T2");
    // Without layerRefs a template has no layers, and that is no error.
    EXPECT_TRUE(bare->Layers.empty());
    // The reference attribute must be present, but an id that matches nothing simply gives null
    // and no report.
    EXPECT_EQ(bare->SurfaceResistance, nullptr);
    EXPECT_EQ(bare->ElemTypeMask, Roof);
    EXPECT_EQ(bare->DefaultElemType, 0);
}

TEST_F(CatalogueReader, RequiredReferencesMissingEndTheReading) {
    // H has no ParentGroupRef at all, which is different from the empty one on G. The importer's
    // own error text, with its double space, becomes the first report entry and is compared
    // exactly.
    ReadFailing(Groups(Group("G", "") + Record("TGProductGroup", "id=\"H\"")),
                "Xml ImportError: No  result for query: @ParentGroupRef(looking for UTF-16 string)");
    Host::ResetProject();
    const CorvaneDB db =
        ReadFailing(Products(Prod("id=\"P\"")) + Templates(Record("Retegrend", "id=\"T\"")),
                    "Xml ImportError: No  result for query: @FeluletiEll_Ref(looking for UTF-16 string)");
    // Products are read before templates, so P is already stored when the template ends the
    // reading.
    EXPECT_TRUE(db.ContainsProduct(u"P"));
}

TEST_F(CatalogueReader, MalformedUtf8IsACatalogueError) {
    // \xC5 opens a two-byte character but is followed by z, and \xFF occurs nowhere in valid
    // UTF-8. The letter z also ends the hex escape, since it is not a hex digit.
    const std::string bad = "K\xC5z\xFF";
    // The bad bytes stand in a plain text, a single reference, a list of references and an
    // attribute of the root. In the "cut" case the lead byte comes right before the closing quote,
    // so a decoder that trusts it would run past the end of the value.
    const struct {
        std::string sections;
        std::string rootAttributes;
    } cases[] = {
        {Fills(Record("ACKitoltes", "id=\"F\" nameHun=\"" + bad + "\"")), ""},
        {Products(Prod("id=\"P\" ACFillRef=\"" + bad + "\"")), ""},
        {Templates(Tmpl("id=\"T\" layerRefs=\"" + bad + "\"")), ""},
        {Products(Prod("id=\"P\" nameHun=\"cut \xC3\"")), ""},
        {"", " ver=\"" + bad + "\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections + c.rootAttributes);
        Host::ResetProject();
        // Declared outside the macro so that the result can still be checked after the assignment
        // inside EXPECT_NO_THROW.
        CorvaneDB db;
        EXPECT_NO_THROW(db = Read(c.sections, c.rootAttributes));
        EXPECT_FALSE(db.Loaded);
        const auto& report = Host::SessionReport();
        // Fatal, because the next lines index both entries. The first text is only required to be
        // non-empty, so its wording is left open.
        ASSERT_EQ(report.size(), 2u);
        EXPECT_FALSE(report[0].text.empty());
        EXPECT_EQ(S(report[1].text), ReadError);
        EXPECT_EQ(Host::Alerts().size(), 1u);
    }
}

TEST_F(CatalogueReader, AReportedTextIsNeverTakenAsAFormat) {
    // A resource-file text that holds a per-cent sign reaches the report unchanged.
    const auto resources = WriteFile("Corvane.rsrc.xml", "<resources><strings id=\"23000\">"
                                                         "<string index=\"6\">100% unknown: %d %s</string>"
                                                         "</strings></resources>");
    // TearDown puts the earlier setting back, so the replaced text does not reach other tests.
    Host::SetSetting("resource-file", resources.string());
    ReadFailing(Templates(Tmpl("id=\"T\" layerRefs=\"NOPE\"")), "100% unknown: %d %s");
}

TEST_F(CatalogueReader, FileEntryFailuresReachTheCaller) {
    const std::string missing = (TempDir() / "none.xml").string();
    // A try block is used instead of EXPECT_THROW because the message is checked as well, and it
    // must contain the path. ADD_FAILURE marks the test as failed if nothing is thrown.
    try {
        ReadFile(missing);
        ADD_FAILURE() << "no exception";
    } catch (const zelkon::FileNotFoundException& e) {
        EXPECT_EQ(std::string(e.what()), "File not found: " + missing);
    }
    const auto noRoot = WriteFile("Corvane_DB.xml", "<Other/>");
    EXPECT_THROW(ReadFile(noRoot.string()), zelkon::ZelkonException);
    // Failures at file entry go to the caller as exceptions and leave the report empty, whereas
    // errors inside the catalogue are reported and not thrown.
    EXPECT_TRUE(Host::SessionReport().empty());
}

} // namespace
