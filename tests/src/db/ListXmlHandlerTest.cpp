/*
 * Checks how ListXmlHandler turns the rules of an XML file into listing properties for a set of
 * products. Most tests write a small rules file, load one section of it through Rule or Load, and
 * compare the resulting properties as plain text made by Describe. A record names its source (the
 * calculated U value, a catalogue text or a product field), when it applies, and the group and
 * name of the property to make. The remaining tests cover missing, broken and very long files, and
 * finally the sample rules run against the sample catalogue.
 */
#include "src/db/ListXmlHandler.hpp"

#include "src/db/CorvaneImportContext.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"

#include "host/testing/HostTest.hpp"
#include "tests/support/FileSizeLimit.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace Corvane;
using zelkon::ac::interop::PropertyList;
using zelkon::ac::interop::SimpleRealProperty;
using zelkon::ac::interop::SimpleStringProperty;

// Element names are matched as written and their endings differ: the slab record ends in
// "Property", the wall and roof records in "Propery". The sample rules are read by these same
// names, so evening out the spelling here would make their sections come back empty.
const std::string Wall = "TGWallProperies";
const std::string WallRecord = "TGWallPropery";
const std::string Slab = "TGSlabProperies";
const std::string SlabRecord = "TGSlabProperty";
const std::string Roof = "TGRoofProperies";
const std::string RoofRecord = "TGRoofPropery";

// A value as the rules made it: "group/name: text 'x'", "group/name: real 0.5".
std::string Describe(const zelkon::ac::interop::PropertyBase& value) {
    std::ostringstream out;
    out << zelkon::S(value.groupNameText) << '/' << zelkon::S(value.propertyNameText) << ": ";
    // The stream keeps its default precision, so a real shows six significant digits:
    // 0.5235987755982988 prints as 0.523599. A property of another type would print its group and
    // name with nothing after the colon.
    if (auto* text = dynamic_cast<const SimpleStringProperty*>(&value))
        out << "text '" << zelkon::S(text->valueText) << '\'';
    else if (auto* real = dynamic_cast<const SimpleRealProperty*>(&value))
        out << "real " << real->value;
    return out.str();
}

std::vector<std::string> Describe(const PropertyList& values) {
    std::vector<std::string> result;
    for (const auto& value : values)
        result.push_back(Describe(*value));
    return result;
}

// Id and name are the same here. IsGeneralLayer has to be cleared because a new Product starts
// with it true, which would mark these as general materials and not catalogue products.
std::shared_ptr<Product> NewProduct(const std::u16string& name, Layer_Type type) {
    auto product = std::make_shared<Product>();
    product->Id = name;
    product->Name = name;
    product->Type = type;
    product->IsGeneralLayer = false;
    return product;
}

class ListXmlHandlerTest : public HostTesting::HostTest {
protected:
    void SetUp() override {
        // The base class goes first, before the fixture adds its own data. Each test gets a new
        // fixture object, so changes to db or to the products do not reach the next test.
        HostTest::SetUp();
        auto text = std::make_shared<CustomText>();
        text->Id = u"text_company";
        text->Name = u"Corvane \u00c9p\u00edt\u0151anyag Kft.";
        db.AddCustomText(text);

        brick->Listing.listShortDesc = u"Ker\u00e1mia falaz\u00f3blokk";
        // In degrees; the listing property made from it is in radians.
        brick->Listing.listRoofMinAngle = 30;
    }

    // The rules file with these records in the section, each record's attributes as XML text.
    std::string WriteRules(const std::string& section, const std::string& record,
                           const std::vector<std::string>& records) {
        // Attributes are pasted in unescaped, so a test can write an odd record, such as one with
        // a repeated attribute, but must itself keep the text readable as XML. The file name is
        // the same for each call, so a test that needs a second file writes it under another name.
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n  <" + section + ">\n";
        for (const auto& attributes : records)
            xml += "    <" + record + " " + attributes + "/>\n";
        xml += "  </" + section + ">\n</Root>\n";
        return WriteFile("Corvane/TG_listazasDB.xml", xml).string();
    }

    std::vector<std::string> Load(const std::string& path, const std::string& section,
                                  const std::string& record,
                                  const std::vector<std::shared_ptr<Product>>& products,
                                  double uValue = 0.235) {
        // Each call starts with an empty list and a new handler, so the result comes from this one
        // load. Tests about appending or reusing a handler call LoadProperties directly.
        PropertyList values;
        ListXmlHandler(path).LoadProperties(db, values, uValue, products, section, record);
        return Describe(values);
    }

    // The values of one record of the wall section (or `section`).
    std::vector<std::string> Rule(const std::string& attributes,
                                  const std::vector<std::shared_ptr<Product>>& products,
                                  const std::string& section = Wall) {
        // Any section other than roof or slab gets the wall record name, so a new section needs
        // its own branch here.
        const std::string& record = section == Roof ? RoofRecord : section == Slab ? SlabRecord : WallRecord;
        return Load(WriteRules(section, record, {attributes}), section, record, products);
    }

    CorvaneDB db;
    std::shared_ptr<Product> brick = NewProduct(u"Corvane Blokk 30", Layer_Type::core);
    std::shared_ptr<Product> plaster = NewProduct(u"Corvane M\u00e9szvakolat", Layer_Type::finish);
    std::shared_ptr<Product> wool = NewProduct(u"Corvane Tet\u0151filc", Layer_Type::core);
};

using Values = std::vector<std::string>;
const Values None{};

TEST_F(ListXmlHandlerTest, ARuleAppliesByTheNumberOfProducts) {
    const std::string calculated = R"(DBTableRef="Calculated" ACPropGroupRef="Listing" ACPropRef="U" )";
    // "simple" needs exactly one product and "composite" at least two, so with no products only
    // "all" applies. The word is case-sensitive, and a record without the attribute does not apply
    // at all.
    const struct {
        const char* compatibility;
        std::vector<std::shared_ptr<Product>> products;
        bool applies;
    } cases[] = {
        {"", {brick}, false},
        {R"(ConstCompatibility="All")", {brick}, false},
        {R"(ConstCompatibility="all")", {}, true},
        {R"(ConstCompatibility="all")", {brick, plaster}, true},
        {R"(ConstCompatibility="simple")", {brick}, true},
        {R"(ConstCompatibility="simple")", {brick, plaster}, false},
        {R"(ConstCompatibility="simple")", {}, false},
        {R"(ConstCompatibility="composite")", {brick}, false},
        {R"(ConstCompatibility="composite")", {brick, plaster}, true},
        {R"(ConstCompatibility="composite")", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.compatibility) + " with " + std::to_string(c.products.size()) +
                     " products");
        EXPECT_EQ(Rule(calculated + c.compatibility, c.products),
                  c.applies ? Values{"Listing/U: text '0.235'"} : None);
    }
}

TEST_F(ListXmlHandlerTest, TheCalculatedNumberIsWrittenWithSixSignificantDigits) {
    const std::string rule =
        R"(DBTableRef="Calculated" ConstCompatibility="all" ACPropGroupRef="G" ACPropRef="U")";
    const std::string path = WriteRules(Wall, WallRecord, {rule});
    // 0.2345678 is rounded at the sixth significant digit to 0.234568. Small values switch to
    // exponent form, as the next line shows, so a reader of the text must expect both.
    EXPECT_EQ(Load(path, Wall, WallRecord, {brick}, 0.2345678), Values{"G/U: text '0.234568'"});
    EXPECT_EQ(Load(path, Wall, WallRecord, {brick}, 1.0 / 3e6), Values{"G/U: text '3.33333e-07'"});
}

TEST_F(ListXmlHandlerTest, CatalogueTextsAreFoundByTheirIdAfterIdColon) {
    // An unknown id, a missing "id:" or one in capitals gives no property at all, not one with an
    // empty text. The expected text is split before "anyag" because a hex escape takes every hex
    // digit that follows, and the "a" would become part of \x91.
    const struct {
        const char* property;
        Values values;
    } cases[] = {
        {"id:text_company",
         {"Listing/Company: text 'Corvane \xc3\x89p\xc3\xadt\xc5\x91"
          "anyag Kft.'"}},
        {"id:text_unknown", None},
        {"ID:text_company", None},
        {"text_company", None},
        {"id:", None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        EXPECT_EQ(
            Rule(std::string(R"(DBTableRef="TGTexts" ConstCompatibility="all" ACPropGroupRef="Listing" )") +
                     R"(ACPropRef="Company" DBpropertyRef=")" + c.property + "\"",
                 {brick}),
            c.values);
    }
}

TEST_F(ListXmlHandlerTest, ProductsAreChosenByLayerTypeOrOnRoofsByPosition) {
    // On walls and slabs TGProd_01 picks the first core product and TGProd_02 the first finish
    // product, wherever they stand: plaster, brick, wool gives brick for 01. On roofs the numbers
    // are positions, so plaster, brick gives plaster for 01. When nothing fits, the property is
    // still made, with an empty text.
    const struct {
        std::string section;
        const char* informationType;
        std::vector<std::shared_ptr<Product>> products;
        const char* name; // empty: an empty text
    } cases[] = {
        {Wall, "TGProd_01", {plaster, brick, wool}, "Corvane Blokk 30"},
        {Wall, "TGProd_02", {brick, wool, plaster}, "Corvane Mészvakolat"},
        {Wall, "TGProd_01", {plaster}, ""},
        {Wall, "TGProd_02", {plaster}, "Corvane Mészvakolat"},
        {Slab, "TGProd_02", {brick, wool}, ""},
        {Wall, "TGProd_03", {brick, plaster}, ""},
        {Wall, "TGProd_01", {}, ""},
        {Roof, "TGProd_01", {plaster, brick}, "Corvane Mészvakolat"},
        {Roof, "TGProd_02", {plaster, brick, wool}, "Corvane Blokk 30"},
        {Roof, "TGProd_02", {wool}, ""},
        {Roof, "", {wool}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section + " " + c.informationType + " of " + std::to_string(c.products.size()));
        EXPECT_EQ(
            Rule(std::string(R"(DBTableRef="ProductDB" DBpropertyRef="nameHun" ConstCompatibility="all" )") +
                     R"(ACPropGroupRef="Listing" ACPropRef="Name" InformationType=")" + c.informationType +
                     "\"",
                 c.products, c.section),
            Values{std::string("Listing/Name: text '") + c.name + "'"});
    }
}

TEST_F(ListXmlHandlerTest, ProductFieldsByName) {
    Product::ListingData& listing = brick->Listing;
    // Replaces the whole listing set in SetUp. The values are matched to the members by position,
    // so reordering the fields of ListingData would change which text ends up in which field.
    listing = {u"short", u"REI 90",        u"A1",    u"Rw 48 dB", u"250", u"300",
               u"238",   u"16 db/m\u00b2", u"60 db", 30};
    // Field names are case-sensitive, and an unknown one gives no property. That differs from a
    // known field with no matching product, which gives an empty text. Only listRoofMinAngle
    // becomes a real; the other fields, dimensions included, stay texts.
    const struct {
        const char* field;
        Values values;
    } cases[] = {
        {"nameHun", {"G/P: text 'Corvane Blokk 30'"}},
        {"listShortDesc", {"G/P: text 'short'"}},
        {"listFireResistance", {"G/P: text 'REI 90'"}},
        {"listFireResistanceClass", {"G/P: text 'A1'"}},
        {"listSoundInsulation", {"G/P: text 'Rw 48 dB'"}},
        {"listProdDim_1", {"G/P: text '250'"}},
        {"listProdDim_2", {"G/P: text '300'"}},
        {"listProdDim_3", {"G/P: text '238'"}},
        {"listProdQuantity_1", {"G/P: text '16 db/m\xc2\xb2'"}},
        {"listProdQuantity_2", {"G/P: text '60 db'"}},
        {"listRoofMinAngle", {"G/P: real 0.523599"}},
        {"listshortdesc", None},
        {"Name", None},
        {"", None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(Rule(std::string(R"(DBTableRef="ProductDB" ConstCompatibility="all" ACPropGroupRef="G" )") +
                           R"(ACPropRef="P" InformationType="TGProd_01" DBpropertyRef=")" + c.field + "\"",
                       {brick}),
                  c.values);
    }
}

TEST_F(ListXmlHandlerTest, TheRoofAngleIsInRadians) {
    PropertyList values;
    ListXmlHandler(
        WriteRules(Roof, RoofRecord,
                   {R"(DBTableRef="ProductDB" DBpropertyRef="listRoofMinAngle" ConstCompatibility="all" )"
                    R"(InformationType="TGProd_01" ACPropGroupRef="Roof" ACPropRef="Minimum pitch")"}))
        .LoadProperties(db, values, 0, {brick}, Roof, RoofRecord);
    // Stops the test here if nothing was made, since the next line reads the first element.
    ASSERT_EQ(values.size(), 1u);
    auto* angle = dynamic_cast<SimpleRealProperty*>(values[0].get());
    ASSERT_NE(angle, nullptr);
    // Compared as a number because Describe would show six digits only. 30 degrees times pi / 180
    // is 0.5235987755982988.
    EXPECT_EQ(angle->value, 0.5235987755982988);
    EXPECT_EQ(angle->propertyNameText, u"Minimum pitch");
}

TEST_F(ListXmlHandlerTest, RecordsYieldTheirValuesInOrderAndAreAppended) {
    // Five records give four values, because the unknown table yields nothing. A missing group or
    // property name becomes an empty string, so the third reads "/: ...", and the unknown
    // attribute Other is ignored. Where DBTableRef appears twice the last one counts, so the fifth
    // gives the U value and not a text.
    const std::string path = WriteRules(
        Wall, WallRecord,
        {R"(DBTableRef="Calculated" ConstCompatibility="all" ACPropGroupRef="Listázás" ACPropRef="U érték")",
         R"(DBTableRef="Unknown" ConstCompatibility="all" ACPropGroupRef="G" ACPropRef="X")",
         R"(DBTableRef="ProductDB" DBpropertyRef="nameHun" InformationType="TGProd_01" ConstCompatibility="all")",
         R"(DBTableRef="TGTexts" DBpropertyRef="id:text_company" ConstCompatibility="all" Other="x" ACPropRef="A")",
         R"(DBTableRef="TGTexts" DBTableRef="Calculated" ConstCompatibility="all" ACPropGroupRef="G" ACPropRef="A")"});
    // Already in the list before loading, and expected to stay first: LoadProperties appends and
    // does not clear.
    PropertyList values{std::make_shared<SimpleRealProperty>(u"Earlier", u"Value", 1)};
    ListXmlHandler handler(path);
    handler.LoadProperties(db, values, 0.235, {brick}, Wall, WallRecord);
    // The same handler is used twice, and the second load adds a full second set, with no check
    // for repeats.
    handler.LoadProperties(db, values, 0.5, {brick}, Wall, WallRecord);
    const Values once{"Listázás/U érték: text '0.235'", "/: text 'Corvane Blokk 30'",
                      "/A: text 'Corvane Építőanyag Kft.'", "G/A: text '0.235'"};
    Values expected{"Earlier/Value: real 1"};
    expected.insert(expected.end(), once.begin(), once.end());
    // Taken by value because the text is edited for the second set. Only the two calculated
    // entries contain "0.235", and its five characters become "0.5"; product and catalogue texts
    // do not depend on the U value.
    for (std::string text : once) {
        if (auto at = text.find("0.235"); at != std::string::npos)
            text.replace(at, 5, "0.5");
        expected.push_back(text);
    }
    EXPECT_EQ(Describe(values), expected);
}

TEST_F(ListXmlHandlerTest, OnlyTheSectionAskedForUnderARootNamedRootIsRead) {
    const std::string rule =
        R"(DBTableRef="Calculated" ConstCompatibility="all" ACPropGroupRef="G" ACPropRef="U")";
    const std::string path = WriteRules(Slab, SlabRecord, {rule});
    EXPECT_EQ(Load(path, Slab, SlabRecord, {brick}), Values{"G/U: text '0.235'"});
    EXPECT_EQ(Load(path, Wall, WallRecord, {brick}), None);
    // The section exists but holds slab records, so asking for wall records in it finds none.
    // Section and record name must both match.
    EXPECT_EQ(Load(path, Slab, WallRecord, {brick}), None);

    // The same section and record under a root called "Rules", so the root name alone makes the
    // difference. The result is an empty list and not an error.
    const std::string other = WriteFile("Corvane/other.xml", "<Rules><" + Slab + "><" + SlabRecord + " " +
                                                                 rule + "/></" + Slab + "></Rules>")
                                  .string();
    EXPECT_EQ(Load(other, Slab, SlabRecord, {brick}), None);
}

// Mended: reading the rules created a missing file and wrote empty sections into it.
TEST_F(ListXmlHandlerTest, AMissingFileGivesNoValuesAndStaysMissing) {
    // Nothing is written to this path, so the handler meets a file that does not exist. That
    // counts as having no rules and does not throw, unlike a file that cannot be parsed.
    const std::string path = (TempDir() / "TG_listazasDB.xml").string();
    EXPECT_EQ(Load(path, Roof, RoofRecord, {brick}), None);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ListXmlHandlerTest, AFileThatDoesNotParseIsReportedAndLeftAsItIs) {
    // Breaks off inside a tag, after a record has begun, so a reader that kept what it had parsed
    // so far could still return something.
    const std::string broken = "<Root><TGWallProperies><TGWallPropery DBTableRef=\"Calculated\"";
    const std::string path = WriteFile("Corvane/TG_listazasDB.xml", broken).string();
    PropertyList values;
    // Construction and loading are one statement here, so the exception may come from either. What
    // matters is that the list stays empty and the file keeps its content.
    EXPECT_THROW(ListXmlHandler(path).LoadProperties(db, values, 0.235, {brick}, Wall, WallRecord),
                 zelkon::ZelkonException);
    EXPECT_TRUE(values.empty());
    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), broken);
}

// Mended: every rule read walked the section from its start, and rules past the 32,768th were
// never read.
TEST_F(ListXmlHandlerTest, EveryRuleIsReadAndTheFileIsNotWritten) {
    // Well beyond 32,768, the largest count a signed 16-bit index could cover.
    const std::size_t count = 40000;
    std::vector<std::string> records(count,
                                     R"(DBTableRef="Calculated" ConstCompatibility="all" ACPropGroupRef="G" )"
                                     R"(ACPropRef="U")");
    // The final record has its own property name, so the last value proves that reading reached
    // the end; the count alone could not show which records were read.
    records.back() =
        R"(DBTableRef="Calculated" ConstCompatibility="all" ACPropGroupRef="G" ACPropRef="Last")";
    const std::string path = WriteRules(Wall, WallRecord, records);
    std::ifstream before(path);
    std::stringstream old;
    old << before.rdbuf();

    PropertyList values;
    // A read needs no room on the disk.
    ASSERT_NO_FATAL_FAILURE(TestSupport::WithFileSizeLimit(0, [&] {
        EXPECT_NO_THROW(ListXmlHandler(path).LoadProperties(db, values, 0.235, {brick}, Wall, WallRecord));
    }));

    // Must come before the call to back(), which needs a list that is not empty.
    ASSERT_EQ(values.size(), count);
    EXPECT_EQ(Describe(*values.back()), "G/Last: text '0.235'");
    std::ifstream after(path);
    std::stringstream now;
    now << after.rdbuf();
    EXPECT_EQ(now.str(), old.str());
}

// The catalogue products of a template's layers, in layer order.
std::vector<std::shared_ptr<Product>> CatalogueProducts(const Template& tmpl) {
    std::vector<std::shared_ptr<Product>> products;
    // Every layer must have a CurrentProduct, as it is read without a check. General materials are
    // left out, which matters on roofs: the rules pick by position, so the positions count
    // catalogue products and not layers. A product used in two layers is listed twice.
    for (const auto& layer : tmpl.Layers)
        if (!layer->CurrentProduct->IsGeneralLayer)
            products.push_back(layer->CurrentProduct);
    return products;
}

TEST_F(ListXmlHandlerTest, TheSampleRulesFitTheSampleCatalogue) {
    const auto samples = HostTesting::SourceDir() / "samples/appdata/Corvane";
    const CorvaneDB catalogue = zelkon::ImportFromXmlFile<CorvaneImportContext, CorvaneDB>(
        (samples / "Corvane_DB.xml").string(), "Root");
    // A failed import would otherwise show up later as templates that cannot be found, and the
    // pointers from FindTemplate are dereferenced directly.
    ASSERT_TRUE(catalogue.Loaded);
    const auto rules = TempDir() / "TG_listazasDB.xml";
    // The handler works on a copy in the temporary folder, so the sample itself stays untouched
    // and can be compared with the copy at the end.
    std::filesystem::copy_file(samples / "TG_listazasDB.xml", rules);
    ListXmlHandler handler(rules.string());

    PropertyList wall;
    // Depends on the sample data: the template must exist under this id, and a change to its
    // layers or to the product texts changes the list expected below. The order is that of the
    // records in the rules file.
    handler.LoadProperties(catalogue, wall, 0.2, CatalogueProducts(*catalogue.FindTemplate(u"T_WALL_ETICS")),
                           Wall, WallRecord);
    EXPECT_EQ(Describe(wall), (Values{
                                  "Corvane/Hőátbocsátási tényező (U): text '0.2'",
                                  "Corvane/Teherhordó réteg: text 'Corvane Blokk 30'",
                                  "Corvane/Rövid leírás: text 'Kerámia falazóblokk 30 cm'",
                                  "Corvane/Tűzállósági határérték: text 'REI 90'",
                                  "Corvane/Tűzvédelmi osztály: text 'A1'",
                                  "Corvane/Elem hossza: text '250'",
                                  "Corvane/Elem szélessége: text '300'",
                                  "Corvane/Elem magassága: text '238'",
                                  "Corvane/Anyagszükséglet: text '16 db/m²'",
                                  "Corvane/Kiszerelés: text '60 db/raklap'",
                                  "Corvane/Felületképzés: text 'Corvane Mészvakolat'",
                                  "Corvane/Gyártó: text 'Corvane Építőanyag Kft.'",
                                  "Corvane/Műszaki tanácsadás: text 'Műszaki tanácsadás: +36 1 555 0100'",
                              }));

    // A separate list for each section, because loading into the wall list would append to it. The
    // same handler serves all three sections.
    PropertyList roof;
    handler.LoadProperties(catalogue, roof, 0.18,
                           CatalogueProducts(*catalogue.FindTemplate(u"T_ROOF_PITCHED")), Roof, RoofRecord);
    // The products are taken by position here: the tile is first and the insulation second. The
    // minimum pitch of 0.383972 is 22 degrees in radians, printed with six digits.
    EXPECT_EQ(Describe(roof), (Values{
                                  "Corvane/Hőátbocsátási tényező (U): text '0.18'",
                                  "Corvane/Héjazat: text 'Corvane Klasszikus tetőcserép'",
                                  "Corvane/Minimális tetőhajlásszög: real 0.383972",
                                  "Corvane/Anyagszükséglet: text '10.5 db/m²'",
                                  "Corvane/Hőszigetelés: text 'Corvane Tetőfilc 200 mm'",
                                  "Corvane/Gyártó: text 'Corvane Építőanyag Kft.'",
                              }));

    PropertyList slab;
    handler.LoadProperties(catalogue, slab, 0.3, CatalogueProducts(*catalogue.FindTemplate(u"T_SLAB_FLOOR")),
                           Slab, SlabRecord);
    // Slabs choose by layer type, as walls do, so the insulation board is found as the core
    // product.
    EXPECT_EQ(Describe(slab), (Values{
                                  "Corvane/Hőátbocsátási tényező (U): text '0.3'",
                                  "Corvane/Hőszigetelés: text 'Corvane Homlokzati lemez 100 mm'",
                                  "Corvane/Rövid leírás: text 'Homlokzati kőzetgyapot 100 mm'",
                                  "Corvane/Tűzvédelmi osztály: text 'A1'",
                                  "Corvane/Gyártó: text 'Corvane Építőanyag Kft.'",
                              }));

    // Reading writes the file back; the sample is kept in the form it is written in.
    std::ifstream sample(samples / "TG_listazasDB.xml"), written(rules);
    std::stringstream before, after;
    before << sample.rdbuf();
    after << written.rdbuf();
    EXPECT_EQ(after.str(), before.str());
}

} // namespace
