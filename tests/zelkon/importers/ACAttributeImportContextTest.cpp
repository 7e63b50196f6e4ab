/*
 * Checks the import of attribute records from XML into an AttributeDatabase, mostly by building a
 * small XML text, writing it to a file and reading it back through the fixture. The record helpers
 * return elements that already carry their required children, so a test changes, repeats or drops
 * just the child it is about and then wraps the records in sections and a file. Much of the
 * checking concerns references, which records hold as numbers and which the import turns into
 * shared pointers by number and expected class. One test reads a sample from the source tree, and
 * three work without the file import.
 */
#include "zelkon/importers/ACAttributeImportContext.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"

#include "host/testing/HostTest.hpp"
#include "tests/support/ExceptionMessage.hpp"
#include <gtest/gtest.h>
#include <utf8.h>

#include <functional>
#include <locale>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace zelkon::ac;
using zelkon::ImportFromXmlFile;
using zelkon::importers::PugiXmlImportException;

// Path from the document to the element holding the sections. File must nest the same two
// elements, and an error for a missing root quotes this text.
const char* const kRoot = "AttributeFile/RegisteredAttributes";

// One record element: its tag, "@Name" and "@Idx", and child elements in order.
struct Record {
    std::string tag;
    std::string name;
    std::string idx;
    // A list of pairs, not a map, because a tag such as Skin may occur several times and the order
    // of children matters to some tests. The second string is raw inner XML and may hold nested
    // elements.
    std::vector<std::pair<std::string, std::string>> children;
    // Tells an absent attribute from an empty one: with false, Xml writes no Name at all, which is
    // what the test for a missing name needs.
    bool withName = true;
    bool withIdx = true;

    // Returns the record itself, so the call can be chained on a temporary. The reference ends
    // with the full expression, so the result has to be copied within it, as the record lists
    // given to Section do.
    Record& NoName() {
        withName = false;
        return *this;
    }
    Record& NoIdx() {
        withIdx = false;
        return *this;
    }
    // Replaces the child of that tag, or appends it.
    Record& Set(const std::string& child, const std::string& inner) {
        // Replaces just the first child with this tag and keeps its position. A later duplicate
        // put there by Add stays as it was.
        for (auto& c : children)
            if (c.first == child) {
                c.second = inner;
                return *this;
            }
        children.emplace_back(child, inner);
        return *this;
    }
    // Appends even when the tag is already there. Two skins need two calls of Add, since a second
    // Set would overwrite the first skin.
    Record& Add(const std::string& child, const std::string& inner) {
        children.emplace_back(child, inner);
        return *this;
    }
    // Removes every child with this tag, and leaves the record unchanged when there is none. A
    // fill from Fill has no Flags child, for example, so dropping it does nothing.
    Record& Drop(const std::string& child) {
        std::vector<std::pair<std::string, std::string>> kept;
        for (auto& c : children)
            if (c.first != child)
                kept.push_back(c);
        children = kept;
        return *this;
    }
    // Writes names and inner texts without escaping. Nested elements and malformed UTF-8 bytes
    // therefore reach the file as given, and a caller that wants a literal ampersand or angle
    // bracket must write the entity itself.
    std::string Xml() const {
        std::string xml = "<" + tag;
        if (withName)
            xml += " Name=\"" + name + "\"";
        if (withIdx)
            xml += " Idx=\"" + idx + "\"";
        xml += ">";
        for (const auto& [child, inner] : children)
            xml += "<" + child + ">" + inner + "</" + child + ">";
        return xml + "</" + tag + ">";
    }
};

// Gives the inner XML of a 2-D vector. Streaming a double keeps six significant digits by default,
// enough for the short values used here, such as 0.75; a longer value would come back rounded and
// fail an exact comparison.
std::string Vec(double x, double y) {
    std::ostringstream out;
    out << "<X>" << x << "</X><Y>" << y << "</Y>";
    return out.str();
}

// Gives a fill with the children common to the kinds plus those its own kind requires. Flags is
// left out, so a fill reads as having no flags unless a test sets them. An unknown type such as
// GradientFill gets the common children only.
Record Fill(const std::string& type, int idx, const std::string& name) {
    // The element is called Fill whatever the kind; the FillType child alone tells the kinds
    // apart.
    Record r{"Fill", name, std::to_string(idx), {}};
    r.Set("FillType", type)
        .Set("Pattern", "FFFFFFFFFFFFFFFF")
        .Set("Angle", "0")
        .Set("XSpace", "0")
        .Set("YSpace", "0");
    if (type == "SolidFill")
        r.Set("Percent", "100");
    // Just the symbol fill gets the two vectors. Vector and image fills go without them, and the
    // field test expects zero vectors there, not an error.
    if (type == "SymbolFill")
        r.Set("C1", Vec(1, 0)).Set("C2", Vec(0, 1));
    if (type == "ImageFill")
        r.Set("TextureName", "t.jpg")
            .Set("TextureStatus", "0")
            .Set("TextureXSize", "1")
            .Set("TextureYSize", "1")
            .Set("TextureRotAng", "0");
    return r;
}

// Channels are passed as text on a scale where 65535 is full intensity. The import divides, so
// 65535 reads as 1, 32767.5 as 0.5 and 13107 as 0.2.
std::string Colour(const std::string& r, const std::string& g, const std::string& b) {
    return "<Red>" + r + "</Red><Green>" + g + "</Green><Blue>" + b + "</Blue>";
}

// The plain numbers 1 to 10 are all different, so a field filled from the wrong element shows up
// in the field test. fillIndex is the Idx of the fill to refer to, and may name one that does not
// exist.
Record Material(int idx, const std::string& name, int fillIndex) {
    Record r{"Material", name, std::to_string(idx), {}};
    r.Set("ImageAttributes",
          "<Type>1</Type><AmbientReflection>2</AmbientReflection>"
          "<DiffuseReflection>3</DiffuseReflection><SpecularReflection>4</SpecularReflection>"
          "<Transparency>5</Transparency><Shine>6</Shine>"
          "<TransparencyAttenuation>7</TransparencyAttenuation>"
          "<EmissionAttenuation>8</EmissionAttenuation>"
          "<SurfaceColor>" +
              Colour("65535", "0", "32767.5") + "</SurfaceColor><SpecularColor>" + Colour("0", "65535", "0") +
              "</SpecularColor><EmissionColor>" + Colour("0", "0", "13107") + "</EmissionColor>")
        .Set("FillIndex", std::to_string(fillIndex))
        .Set("FillColor", "9")
        .Set("TextStatus", "10")
        .Set("XSize", "1.5")
        .Set("YSize", "2.5")
        .Set("RotationAngle", "30");
    return r;
}

// Takes the record by value, so the caller's stays complete. Only the surface colour has this blue
// value, so the specular and emission colours keep theirs.
Record WithoutSurfaceBlue(Record material) {
    for (auto& [child, inner] : material.children)
        if (child == "ImageAttributes") {
            // Must match the text that Material writes, character by character. If it no longer
            // occurs, find returns npos and erase throws std::out_of_range.
            const std::string blue = "<Blue>32767.5</Blue>";
            inner.erase(inner.find(blue), blue.size());
        }
    return material;
}

// Adds a child element called Name next to the attribute of the same name. The attribute is the
// record's name, the child the name of its texture.
Record Material(int idx, const std::string& name, int fillIndex, const std::string& textureName) {
    return Material(idx, name, fillIndex).Add("Name", textureName);
}

// cutFill and cutMaterial are Idx values of a fill and of a surface. Tests that do not care about
// these references pass 0, an Idx that none of their records has.
Record Building(int idx, const std::string& name, int cutFill, int cutMaterial) {
    Record r{"BuildingMaterial", name, std::to_string(idx), {}};
    r.Set("ID", "ID-" + std::to_string(idx))
        .Set("ManuFacturer", "Corvane")
        .Set("Description", "d")
        .Set("ConnPriority", "100")
        .Set("CutFill", std::to_string(cutFill))
        .Set("CutFillPen", "1")
        .Set("CutFillBackgroundPen", "2")
        .Set("CutMaterial", std::to_string(cutMaterial))
        .Set("CutFillOrientation", "ProjectOrigin")
        .Set("ThermalConductivity", "0.5")
        .Set("Density", "1000")
        .Set("HeatCapacity", "900")
        .Set("EmbodiedEnergy", "1")
        .Set("EmbodiedCarbon", "2");
    return r;
}

// Gives the inner XML of a skin, to be added under the tag Skin. The material is text, so large
// indexes can be written as they stand, and flagBits is a complete FlagBits element, not just its
// value.
std::string Skin(const std::string& material, const std::string& flagBits = "") {
    return "<BuildingMaterialIndex>" + material + "</BuildingMaterialIndex><EndFacePen>4</EndFacePen>" +
           "<FillThickness>0.1</FillThickness>" + flagBits;
}

// Starts with no skins and no skin lines; tests append them with Add, in the order in which they
// expect them back.
Record Composite(int idx, const std::string& name) {
    Record r{"CompositeWall", name, std::to_string(idx), {}};
    r.Set("Flags", "CompositeWall").Set("TotalThickness", "0.3");
    return r;
}

// The Type attribute is what the import selects a section by, so it has to be spelled exactly, as
// in "Fill Types" or "Composite Structures".
std::string Section(const std::string& type, const std::vector<Record>& records) {
    std::string xml = "<Attributes Type=\"" + type + "\">";
    for (const Record& r : records)
        xml += r.Xml();
    return xml + "</Attributes>";
}

// Keeps the sections in the order given. Several tests use this to put a section before the ones
// its records refer to.
std::string File(const std::vector<std::string>& sections) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><AttributeFile><RegisteredAttributes>";
    for (const auto& s : sections)
        xml += s;
    return xml + "</RegisteredAttributes></AttributeFile>";
}

class ACAttributeImportTest : public HostTesting::HostTest {
protected:
    // Each call writes to the same relative path, so a test that loops over cases passes new
    // content every time and keeps only the returned database.
    AttributeDatabase Read(const std::string& content) {
        const std::string path = WriteFile("Corvane/attributes.xml", content).string();
        return ImportFromXmlFile<ACAttributeImportContext, AttributeDatabase>(path, kRoot);
    }

    // The qualified name inside is needed: a plain MessageOf would find this member, which takes
    // the file content and not a callable.
    template <typename E> std::string MessageOf(const std::string& content) {
        return TestSupport::MessageOf<E>([&] { Read(content); });
    }
};

// Casts a fill to the expected kind and reports the real kind when that fails. It uses EXPECT
// because ASSERT macros work only in functions returning void, so after a failure the caller
// receives a null pointer.
template <typename K> std::shared_ptr<K> As(const std::shared_ptr<FillAttribute>& fill) {
    auto kind = std::dynamic_pointer_cast<K>(fill);
    EXPECT_NE(kind, nullptr) << (fill ? fill->DisplayName() : "empty");
    return kind;
}

// The expected names, counts and values repeat what the sample file holds, so a change to the
// sample has to be made here too.
TEST_F(ACAttributeImportTest, TheSampleFileWithEveryReferenceResolved) {
    const AttributeDatabase db = ImportFromXmlFile<ACAttributeImportContext, AttributeDatabase>(
        CORVANE_SOURCE_DIR "/samples/appdata/Corvane/attributes.xml", kRoot);

    // By kind first (solid, symbol, vector, image), by document order within a kind.
    std::vector<std::string> fills;
    // Puts the kind in front of the name, so one comparison checks kind, name and order together.
    for (const auto& f : db.fills.items)
        fills.push_back(f->DisplayName() + " " + zelkon::S(f->name));
    EXPECT_EQ(fills, (std::vector<std::string>{
                         "SolidFillAttribute Corvane Solid 100%", "SolidFillAttribute Air Gap",
                         "SolidFillAttribute Membrane", "SymbolFillAttribute Corvane Brick",
                         "SymbolFillAttribute Concrete", "SymbolFillAttribute Plaster Fine",
                         "SymbolFillAttribute Plaster Coarse", "VectorFillAttribute Corvane EPS Insulation",
                         "VectorFillAttribute Corvane Mineral Wool", "VectorFillAttribute Insulation",
                         "VectorFillAttribute Brick", "VectorFillAttribute Screed",
                         "VectorFillAttribute Roof Tile", "ImageFillAttribute Corvane Larch Cladding"}));
    ASSERT_EQ(db.surfaceMaterials.items.size(), 12u);
    ASSERT_EQ(db.buildingMaterials.items.size(), 6u);
    ASSERT_EQ(db.composites.items.size(), 3u);

    // These pointers are the expected targets in the tables below. References are compared by
    // pointer, which proves that a record shares the object in the list and does not hold an equal
    // copy.
    const auto solid = db.fills.Find(u"Corvane Solid 100%");
    const auto brick = db.fills.Find(u"Corvane Brick");
    const auto eps = db.fills.Find(u"Corvane EPS Insulation");
    const auto larch = db.fills.Find(u"Corvane Larch Cladding");
    const auto wool = db.fills.Find(u"Corvane Mineral Wool");
    // Surface material: its fill.
    const struct {
        const char16_t* name;
        std::shared_ptr<FillAttribute> fill;
    } surfaces[] = {
        {u"Corvane Plaster White", solid},
        {u"Corvane Render Grey", brick},
        {u"Corvane Insulation Yellow", eps},
        {u"Corvane Larch", larch},
        {u"Plaster - White", solid},
        {u"Concrete - Smooth", db.fills.Find(u"Concrete")},
        {u"Brick - Ceramic Block", brick},
        {u"Mineral Wool", db.fills.Find(u"Insulation")},
        {u"Roof Tile - Natural Red", db.fills.Find(u"Roof Tile")},
        {u"Roof Tile - Grey", db.fills.Find(u"Roof Tile")},
        {u"Roof Tile - Anthracite", db.fills.Find(u"Roof Tile")},
        {u"Membrane - Black", db.fills.Find(u"Membrane")},
    };
    for (const auto& s : surfaces) {
        SCOPED_TRACE(zelkon::S(s.name));
        const auto surface = db.surfaceMaterials.Find(s.name);
        ASSERT_NE(surface, nullptr);
        // Guards the comparison that follows: if a fill name in the table were misspelled and the
        // surface had no fill either, two null pointers would compare equal and the case would
        // pass.
        ASSERT_NE(s.fill, nullptr);
        EXPECT_EQ(surface->fill, s.fill);
    }

    // Building material: (cut fill, cut surface).
    const struct {
        const char16_t* name;
        std::shared_ptr<FillAttribute> fill;
        const char16_t* surface;
    } materials[] = {
        {u"Corvane Lime Plaster", solid, u"Corvane Plaster White"},
        {u"Corvane Brick 30", brick, u"Corvane Render Grey"},
        {u"Corvane EPS 80", eps, u"Corvane Insulation Yellow"},
        {u"Corvane Silicate Render", solid, u"Corvane Render Grey"},
        {u"Corvane Larch Boards", larch, u"Corvane Larch"},
        {u"Corvane Mineral Wool 100", wool, u"Corvane Insulation Yellow"},
    };
    for (const auto& m : materials) {
        SCOPED_TRACE(zelkon::S(m.name));
        const auto material = db.buildingMaterials.Find(m.name);
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(material->cutFill, m.fill);
        // Looks the surface up by name, which leads to the same object the reference must hold.
        // Two materials may share a surface, as the brick and the silicate render do.
        EXPECT_EQ(material->cutSurface, db.surfaceMaterials.Find(m.surface));
    }

    const auto etics = db.composites.Find(u"Corvane ETICS Brick 30 + EPS 15");
    ASSERT_NE(etics, nullptr);
    EXPECT_EQ(etics->flags, CompositeWall | CompositeShell);
    EXPECT_DOUBLE_EQ(etics->totalThickness, 0.462);
    const struct {
        const char16_t* material;
        double thickness;
        int flagBits;
    } skins[] = {{u"Corvane Lime Plaster", 0.01, SkinIsFinish},
                 {u"Corvane Brick 30", 0.3, SkinIsCore},
                 {u"Corvane EPS 80", 0.15, 0},
                 {u"Corvane Silicate Render", 0.002, SkinIsFinish}};
    // Has to stop the test on failure, because the loop below indexes the components up to 3.
    ASSERT_EQ(etics->components.size(), 4u);
    double sum = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(etics->components[i].buildingMaterial, db.buildingMaterials.Find(skins[i].material));
        EXPECT_DOUBLE_EQ(etics->components[i].fillThickness, skins[i].thickness);
        EXPECT_EQ(etics->components[i].flagBits, skins[i].flagBits);
        sum += skins[i].thickness;
    }
    // The thicknesses 0.01, 0.3, 0.15 and 0.002 add up to 0.462, the total in the file. Adding
    // doubles may be off in the last digits, hence the small tolerance.
    EXPECT_NEAR(sum, etics->totalThickness, 1e-9);
    // Layers have one more face than their number: four skins have two outer faces and three
    // joints, which makes five lines.
    EXPECT_EQ(etics->lineComponents.size(), etics->components.size() + 1);
    EXPECT_EQ(db.composites.Find(u"Corvane Flat Roof EPS 20")->flags, CompositeSlab | CompositeRoof);

    // The file's own values reach the objects unchanged.
    const auto epsFill = As<VectorFillAttribute>(eps);
    ASSERT_EQ(epsFill->lines.size(), 2u);
    // Exact comparison works here because the file's decimal text and the literals in the code
    // give the same doubles.
    EXPECT_EQ(epsFill->lines[1].dashes, (std::vector<double>{0.04, 0.005}));
    EXPECT_EQ(epsFill->flags, ScaledFill | SectionFill | DrawingFill);
    EXPECT_EQ(As<SymbolFillAttribute>(brick)->lines.size(), 3u);
    EXPECT_EQ(As<ImageFillAttribute>(larch)->textureName, u"Corvane_Larch.jpg");
    EXPECT_EQ(db.buildingMaterials.Find(u"Corvane Brick 30")->id, u"CV-BR-30");
}

// The sections stand in the reverse of the order in which they depend on each other: composites,
// building materials, surfaces, fills. The references still resolve, so the import cannot depend
// on the order of sections in the file.
TEST_F(ACAttributeImportTest, ReferencesResolvePerClass) {
    // Every kind has a record with Idx 1; each reference finds the one of the class it expects.
    const AttributeDatabase db = Read(File({
        Section("Composite Structures", {Composite(1, "Wall").Add("Skin", Skin("1")).Add("Skin", Skin("2"))}),
        Section("Building Materials", {Building(1, "Brick", 1, 1), Building(2, "Glass", 2, 2)}),
        Section("Surfaces", {Material(1, "Plaster", 1), Material(2, "Nothing", 7)}),
        Section("Fill Types", {Fill("ImageFill", 2, "Image"), Fill("SolidFill", 1, "Solid")}),
    }));
    const auto solid = db.fills.Find(u"Solid");
    const auto image = db.fills.Find(u"Image");
    const auto plaster = db.surfaceMaterials.Find(u"Plaster");
    EXPECT_EQ(plaster->fill, solid);
    // No fill has Idx 7. A reference without a target becomes null and does not end the import.
    EXPECT_EQ(db.surfaceMaterials.Find(u"Nothing")->fill, nullptr);
    const auto brick = db.buildingMaterials.Find(u"Brick");
    EXPECT_EQ(brick->cutFill, solid);
    EXPECT_EQ(brick->cutSurface, plaster);
    const auto glass = db.buildingMaterials.Find(u"Glass");
    // The number 2 leads to the image fill here and to the surface "Nothing" on the next line,
    // since each reference looks only among records of its own class.
    EXPECT_EQ(glass->cutFill, image);
    EXPECT_EQ(glass->cutSurface, db.surfaceMaterials.Find(u"Nothing"));
    const auto& skins = db.composites.items.at(0)->components;
    ASSERT_EQ(skins.size(), 2u);
    EXPECT_EQ(skins[0].buildingMaterial, brick);
    EXPECT_EQ(skins[1].buildingMaterial, glass);
}

TEST_F(ACAttributeImportTest, ContextRegistersUnderEveryClassOfTheChain) {
    // Has to outlive the nodes taken from it, because a pugi node is only a handle into its
    // document.
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(File({
                                              Section("Fill Types", {Fill("VectorFill", 1, "Vector")}),
                                              Section("Surfaces", {Material(1, "Surface", 1)}),
                                          })
                                         .c_str()));
    const pugi::xml_node root = document.select_node(kRoot).node();
    // One context serves both imports below, and the fills must come first: a surface looks its
    // fill up while it is being read, among the records registered so far.
    ACAttributeImportContext context;
    const auto fills =
        context.ImportAttributeCollection<FillAttribute>(root, "Attributes[@Type='Fill Types']");
    const auto vector = fills.items.at(0);
    // A vector fill is entered under its own class and both of its base classes, so all three
    // lookups with index 1 return the same object.
    EXPECT_EQ(context.Lookup<Attribute>(1), vector);
    EXPECT_EQ(context.Lookup<FillAttribute>(1), vector);
    EXPECT_EQ(context.Lookup<VectorFillAttribute>(1), vector);
    // A sibling kind does not match, even though a fill with this index exists.
    EXPECT_EQ(context.Lookup<SolidFillAttribute>(1), nullptr);
    EXPECT_EQ(context.Lookup<SurfaceMaterialAttribute>(1), nullptr);

    const auto surfaces =
        context.ImportAttributeCollection<SurfaceMaterialAttribute>(root, "Attributes[@Type='Surfaces']");
    const auto surface = surfaces.items.at(0);
    EXPECT_EQ(surface->fill, vector);
    // The entry under Attribute holds the one registered last; the fill keeps its own.
    EXPECT_EQ(context.Lookup<Attribute>(1), surface);
    EXPECT_EQ(context.Lookup<FillAttribute>(1), vector);
    EXPECT_EQ(context.Lookup<SurfaceMaterialAttribute>(1), surface);
    // The fill made three entries: Attribute, FillAttribute and VectorFillAttribute. The surface
    // added one under its own class and took over the one under Attribute, so 3 + 2 - 1 gives 4.
    EXPECT_EQ(context.StoredCount(), 4u); // (1, Attribute) was replaced

    // A missing section gives an empty collection.
    EXPECT_TRUE(
        context
            .ImportAttributeCollection<CompositeAttribute>(root, "Attributes[@Type='Composite Structures']")
            .items.empty());
}

TEST_F(ACAttributeImportTest, FillsAreReadKindByKind) {
    const AttributeDatabase db = Read(File({
        Section("Fill Types", {Fill("ImageFill", 1, "image"), Fill("SolidFill", 2, "solid"),
                               Fill("GradientFill", 3, "gradient"), Fill("SymbolFill", 4, "symbol"),
                               Fill("SolidFill", 5, "no type").Drop("FillType"),
                               Fill("VectorFill", 6, "vector"), Fill("SolidFill", 7, "solid 2")}),
        // Only the first section of a type is read.
        Section("Fill Types", {Fill("SolidFill", 8, "second section")}),
    }));
    std::vector<std::u16string> names;
    for (const auto& f : db.fills.items)
        names.push_back(f->name);
    // The records stand in the file as image, solid, gradient, symbol, one without a type, vector,
    // solid. The result is grouped by kind, with the solids in document order, and the gradient
    // and the record without a FillType are left out without an error.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"solid", u"solid 2", u"symbol", u"vector", u"image"}));
    // The file has no section for the other three types, which gives empty collections and no
    // exception.
    EXPECT_TRUE(db.surfaceMaterials.items.empty());
    EXPECT_TRUE(db.buildingMaterials.items.empty());
    EXPECT_TRUE(db.composites.items.empty());
}

TEST_F(ACAttributeImportTest, EveryFieldOfTheFillKinds) {
    Record solid = Fill("SolidFill", 1, "Sólid");
    // The pattern has 18 digits. Only the first 16 count, so the final AB must not appear in the
    // result.
    solid.Set("Pattern", "0102030405060708AB").Set("Angle", "12.5").Set("XSpace", "0.25").Set("YSpace", "4");
    solid.Set("Percent", "37.5").Set("Flags", "SectionFill|DrawingFill");
    Record symbol = Fill("SymbolFill", 2, "Symbol");
    symbol.Set("C1", Vec(0.5, 0)).Set("C2", Vec(0, 0.75));
    // An arc stands between the two lines. Lines and arcs go into separate lists, each keeping the
    // document order of its own elements.
    symbol.Add("SymbolFillData",
               "<SFLine><BeginCoord>" + Vec(0, 0) + "</BeginCoord><EndCoord>" + Vec(1, 0.5) +
                   "</EndCoord></SFLine><SFArc><BeginCoord>" + Vec(1, 0) + "</BeginCoord><OrigoCoord>" +
                   Vec(0, 0) + "</OrigoCoord><Angle>1.5</Angle></SFArc><SFLine><BeginCoord>" + Vec(2, 2) +
                   "</BeginCoord><EndCoord>" + Vec(3, 3) + "</EndCoord></SFLine>");
    Record vector = Fill("VectorFill", 3, "Vector");
    // Shared by all three line families below, which differ only in their part lengths: four, none
    // and three of them.
    const std::string family =
        "<Frequency>0.1</Frequency><Angle>45</Angle><OffsetLine>0.2</OffsetLine><Offset>" + Vec(0.3, 0.4) +
        "</Offset>";
    vector.Add("VectorFillData", "<OffsetedFillLine>" + family +
                                     "<LinePartLen>2</LinePartLen><LinePartLen>1</LinePartLen>"
                                     "<LinePartLen>0.5</LinePartLen><LinePartLen>0.25</LinePartLen>"
                                     "</OffsetedFillLine><OffsetedFillLine>" +
                                     family + "</OffsetedFillLine><OffsetedFillLine>" + family +
                                     "<LinePartLen>3</LinePartLen><LinePartLen>4</LinePartLen>"
                                     "<LinePartLen>5</LinePartLen></OffsetedFillLine>");
    Record image = Fill("ImageFill", 4, "Image");
    image.Set("TextureName", "wood_é.jpg").Set("TextureStatus", "40000").Set("TextureXSize", "1.25");
    image.Set("TextureYSize", "0.5").Set("TextureRotAng", "90");

    // The fills are written in the reverse of the order in which the kinds are read, so items 0 to
    // 3 come back as solid, symbol, vector and image.
    const AttributeDatabase db = Read(File({Section("Fill Types", {image, vector, symbol, solid})}));
    ASSERT_EQ(db.fills.items.size(), 4u);

    const auto s = As<SolidFillAttribute>(db.fills.items[0]);
    EXPECT_EQ(s->name, u"Sólid");
    EXPECT_EQ(s->pattern, (FillPattern{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(s->angle, 12.5);
    EXPECT_EQ(s->spacingX, 0.25);
    EXPECT_EQ(s->spacingY, 4);
    EXPECT_EQ(s->percent, 37.5);
    EXPECT_EQ(s->flags, SectionFill | DrawingFill);
    // The fill records written here carry no identifier, and the field stays nil.
    EXPECT_TRUE(s->guid.is_nil());

    const auto y = As<SymbolFillAttribute>(db.fills.items[1]);
    EXPECT_EQ(y->c1, glm::dvec2(0.5, 0));
    EXPECT_EQ(y->c2, glm::dvec2(0, 0.75));
    ASSERT_EQ(y->lines.size(), 2u);
    EXPECT_EQ(y->lines[0].start, glm::dvec2(0, 0));
    EXPECT_EQ(y->lines[0].end, glm::dvec2(1, 0.5));
    EXPECT_EQ(y->lines[1].start, glm::dvec2(2, 2));
    ASSERT_EQ(y->arcs.size(), 1u);
    EXPECT_EQ(y->arcs[0].begin, glm::dvec2(1, 0));
    EXPECT_EQ(y->arcs[0].origo, glm::dvec2(0, 0));
    EXPECT_EQ(y->arcs[0].angle, 1.5);
    // The symbol fill was given no Flags child, and that reads as no flags set.
    EXPECT_EQ(y->flags, 0);

    const auto v = As<VectorFillAttribute>(db.fills.items[2]);
    EXPECT_EQ(v->c1, glm::dvec2(0));
    ASSERT_EQ(v->lines.size(), 3u);
    EXPECT_EQ(v->lines[0].frequency, 0.1);
    EXPECT_EQ(v->lines[0].angle, 45);
    EXPECT_EQ(v->lines[0].offsetLine, 0.2);
    EXPECT_EQ(v->lines[0].offset, glm::dvec2(0.3, 0.4));
    // Part lengths alternate between dash and gap: 2, 1, 0.5, 0.25 become the dashes 2 and 0.5 and
    // the gaps 1 and 0.25.
    EXPECT_EQ(v->lines[0].dashes, (std::vector<double>{2, 0.5}));
    EXPECT_EQ(v->lines[0].gaps, (std::vector<double>{1, 0.25}));
    EXPECT_TRUE(v->lines[1].dashes.empty());
    EXPECT_TRUE(v->lines[1].gaps.empty());
    // An unpaired last length is dropped.
    EXPECT_EQ(v->lines[2].dashes, (std::vector<double>{3}));
    EXPECT_EQ(v->lines[2].gaps, (std::vector<double>{4}));

    const auto i = As<ImageFillAttribute>(db.fills.items[3]);
    EXPECT_EQ(i->textureName, u"wood_é.jpg");
    // The file says 40000, which does not fit into 16 signed bits. The value stops at the upper
    // limit and does not wrap to a negative number.
    EXPECT_EQ(i->textureStatus, 32767);
    EXPECT_EQ(i->textureSizeX, 1.25);
    EXPECT_EQ(i->textureSizeY, 0.5);
    EXPECT_EQ(i->textureAngle, 90);
    EXPECT_EQ(i->c2, glm::dvec2(0));
}

TEST_F(ACAttributeImportTest, EveryFieldOfSurfacesAndBuildingMaterials) {
    // Lacks the children a building material can do without. It has to import without an error, in
    // contrast to a record without Density or ID.
    Record lean = Building(2, "Lean", 1, 1);
    lean.Drop("EmbodiedEnergy").Drop("EmbodiedCarbon").Drop("ManuFacturer").Drop("Description");
    lean.Drop("CutFillOrientation");
    const AttributeDatabase db = Read(File({
        Section("Fill Types", {Fill("SolidFill", 1, "Solid")}),
        Section("Surfaces", {Material(1, "Attribute name", 1, "first.png").Add("Name", "second.png")}),
        Section("Building Materials", {Building(1, "Full", 1, 1)
                                           .Set("ConnPriority", "5000000000")
                                           .Set("CutFillOrientation", "42")
                                           .Set("CutFillPen", "-1")
                                           .Add("ShowUncutLines", "true")
                                           .Add("CollisionDetection", "true"),
                                       lean}),
    }));
    const auto& m = *db.surfaceMaterials.items.at(0);
    EXPECT_EQ(m.name, u"Attribute name");
    // The record has two child elements called Name, and the later one wins. Neither touches the
    // record's own name, which comes from the attribute.
    EXPECT_EQ(m.textureName, u"second.png");
    EXPECT_EQ(m.materialType, 1);
    EXPECT_EQ(m.ambientReflection, 2);
    EXPECT_EQ(m.diffuseReflection, 3);
    EXPECT_EQ(m.specularReflection, 4);
    EXPECT_EQ(m.transparency, 5);
    EXPECT_EQ(m.shine, 6);
    EXPECT_EQ(m.transparencyAttenuation, 7);
    EXPECT_EQ(m.emissionAttenuation, 8);
    EXPECT_EQ(m.surfaceColor.red, 1);
    EXPECT_EQ(m.surfaceColor.green, 0);
    // 32767.5 / 65535 is exactly 0.5, so the exact comparison holds; a channel read as an integer
    // would miss it.
    EXPECT_EQ(m.surfaceColor.blue, 0.5);
    EXPECT_EQ(m.specularColor.green, 1);
    EXPECT_EQ(m.emissionColor.blue, 0.2);
    EXPECT_EQ(m.fill, db.fills.items.at(0));
    EXPECT_EQ(m.fillColorIndex, 9);
    EXPECT_EQ(m.textureStatus, 10);
    EXPECT_EQ(m.textureSizeX, 1.5);
    EXPECT_EQ(m.textureSizeY, 2.5);
    EXPECT_EQ(m.textureAngle, 30);

    const auto& full = *db.buildingMaterials.items.at(0);
    EXPECT_EQ(full.id, u"ID-1");
    EXPECT_EQ(full.manufacturer, u"Corvane");
    EXPECT_EQ(full.description, u"d");
    // Larger than a 32-bit integer can hold, so this fails if the value passes through an int on
    // its way.
    EXPECT_EQ(full.connectionPriority, 5000000000);
    EXPECT_EQ(full.cutFillPen, -1);
    EXPECT_EQ(full.cutFillBackgroundPen, 2);
    // The file gives the text 42 here, and the result is 0: the number in the text is not taken
    // over.
    EXPECT_EQ(full.cutFillOrientation, 0);
    EXPECT_EQ(full.thermalConductivity, 0.5);
    EXPECT_EQ(full.density, 1000);
    EXPECT_EQ(full.heatCapacity, 900);
    EXPECT_EQ(full.embodiedEnergy, 1);
    EXPECT_EQ(full.embodiedCarbon, 2);
    EXPECT_TRUE(full.showUncutLines);
    EXPECT_TRUE(full.collisionDetection);

    const auto& bare = *db.buildingMaterials.items.at(1);
    // The fields dropped from the lean record fall back to empty text, zero and false.
    EXPECT_EQ(bare.manufacturer, u"");
    EXPECT_EQ(bare.description, u"");
    EXPECT_EQ(bare.embodiedEnergy, 0);
    EXPECT_EQ(bare.embodiedCarbon, 0);
    EXPECT_FALSE(bare.showUncutLines);
    EXPECT_FALSE(bare.collisionDetection);
    EXPECT_EQ(bare.cutSurface, db.surfaceMaterials.items.at(0));
}

// Gives the same text to a fill and to a composite. Each kind counts only its own tokens, so
// "CompositeWall|SurfaceFill" gives 8 for the fill and 1 for the composite.
TEST_F(ACAttributeImportTest, FlagTokens) {
    const struct {
        const char* text; // nullptr: no "Flags" element
        // Expected bits after splitting at the bar and combining known tokens. Matching is exact,
        // with case and blanks: "ScaledFill | SurfaceFill" splits into two tokens with a blank
        // attached, and neither is known. Empty and unknown tokens are skipped, and a repeated
        // token counts once, so the doubled SurfaceFill stays 8.
        int fill;
        int composite;
    } cases[] = {
        {"ScaledFill|SurfaceFill", 9, 0},
        {"ScaledFill | SurfaceFill", 0, 0},
        {"SurfaceFill||SurfaceFill", 8, 0},
        {"ScaledFill|SectionFill|DrawingFill|SurfaceFill", 15, 0},
        {"scaledfill", 0, 0},
        {"", 0, 0},
        {nullptr, 0, 0},
        {"CompositeWall|CompositeSlab|CompositeRoof|CompositeShell", 0, 15},
        {"CompositeShell|Unknown|CompositeSlab|", 0, 10},
        {"CompositeWall|SurfaceFill", 8, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        Record fill = Fill("VectorFill", 1, "f");
        Record composite = Composite(1, "c");
        if (c.text) {
            fill.Set("Flags", c.text);
            composite.Set("Flags", c.text);
        } else {
            fill.Drop("Flags");
            // Needed because Composite sets Flags by itself; without the drop this case would read
            // as CompositeWall.
            composite.Drop("Flags");
        }
        const AttributeDatabase db =
            Read(File({Section("Fill Types", {fill}), Section("Composite Structures", {composite})}));
        EXPECT_EQ(db.fills.items.at(0)->flags, c.fill);
        EXPECT_EQ(db.composites.items.at(0)->flags, c.composite);
    }
}

// Unlike Flags, these texts are compared as a whole. "SkinIsCore|SkinIsFinish" is therefore no
// known value and gives 0, and a leading blank or different case gives 0 too.
TEST_F(ACAttributeImportTest, SkinFlagBitsAndTrueTexts) {
    const struct {
        const char* text; // nullptr: no element
        int flagBits;
        // Whether the text switches on the two yes/no fields of a building material. Only a
        // lower-case "true" does; "True" and "1" do not.
        bool isTrue;
    } cases[] = {
        {"SkinIsCore", 2, false},
        {"SkinIsFinish", 32, false},
        {"SkinIsCore|SkinIsFinish", 0, false},
        {"skiniscore", 0, false},
        {"true", 0, true},
        {"True", 0, false},
        {"1", 0, false},
        {"", 0, false},
        {nullptr, 0, false},
        {" SkinIsCore", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        // Building writes neither ShowUncutLines nor CollisionDetection, so the case without an
        // element needs no Drop here.
        Record material = Building(1, "m", 0, 0);
        Record composite = Composite(1, "c");
        if (c.text) {
            material.Set("ShowUncutLines", c.text).Set("CollisionDetection", c.text);
            composite.Add("Skin", Skin("1", std::string("<FlagBits>") + c.text + "</FlagBits>"));
        } else {
            composite.Add("Skin", Skin("1"));
        }
        const AttributeDatabase db = Read(
            File({Section("Building Materials", {material}), Section("Composite Structures", {composite})}));
        EXPECT_EQ(db.composites.items.at(0)->components.at(0).flagBits, c.flagBits);
        EXPECT_EQ(db.buildingMaterials.items.at(0)->showUncutLines, c.isTrue);
        EXPECT_EQ(db.buildingMaterials.items.at(0)->collisionDetection, c.isTrue);
    }
}

TEST_F(ACAttributeImportTest, ReferenceEdgeCases) {
    Record wideRef = Building(3, "Wide", 40000, 0);
    Record composite = Composite(1, "c");
    // The three skins cover an index that two records share, one beyond the 16-bit range and one
    // that no record has.
    composite.Add("Skin", Skin("7")).Add("Skin", Skin("2147483647")).Add("Skin", Skin("99"));
    composite.Add("SkinFaceLine", "<LineType>3</LineType><Pen>-2</Pen>");
    // Has the pen before the line type, the other way round from the line above. The values must
    // still land in the right fields.
    composite.Add("SkinFaceLine", "<Pen>5</Pen><LineType>1</LineType>");
    const AttributeDatabase db = Read(File({
        Section("Fill Types", {Fill("SolidFill", 32767, "Top"), Fill("SolidFill", 2147483647, "Unkeyed")}),
        Section("Building Materials",
                {Building(7, "First seven", 0, 0), wideRef, Building(7, "Second seven", 0, 0),
                 Building(2147483647, "Unkeyed material", 0, 0)}),
        Section("Composite Structures", {composite}),
    }));
    // Both records with Idx 7 are kept; a reference finds the later one.
    ASSERT_EQ(db.buildingMaterials.items.size(), 4u);
    EXPECT_EQ(db.buildingMaterials.items[0]->name, u"First seven");
    const auto& skins = db.composites.items.at(0)->components;
    // The second record with Idx 7 replaced the first in the lookup, though not in the list, so
    // the order in the file decides which one a reference reaches.
    EXPECT_EQ(skins.at(0).buildingMaterial->name, u"Second seven");
    // A 16-bit index: 2147483647 reads as 32767, which no material has; 99 matches nothing.
    EXPECT_EQ(skins.at(1).buildingMaterial, nullptr);
    EXPECT_EQ(skins.at(2).buildingMaterial, nullptr);
    // "CutFill" 40000 reads as 32767.
    EXPECT_EQ(db.buildingMaterials.Find(u"Wide")->cutFill, db.fills.Find(u"Top"));
    // "Unkeyed" is in the list although no reference finds it. If its Idx had been cut to 32767
    // like the reference above, it would have replaced "Top" as the later record, and that check
    // would fail.
    EXPECT_EQ(db.fills.items.size(), 2u);
    const auto& lines = db.composites.items.at(0)->lineComponents;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].lineType, 3);
    EXPECT_EQ(lines[0].pen, -2);
    EXPECT_EQ(lines[1].lineType, 1);
    EXPECT_EQ(lines[1].pen, 5);
}

// 2147483647 is the largest 32-bit int. A record with this Idx is stored in its collection but
// cannot be found by number.
TEST_F(ACAttributeImportTest, TheUnkeyedRecordIsKeptButUnreachable) {
    // The surface refers to exactly the number the fill has as its Idx, and the reference still
    // comes out null.
    Record material = Material(1, "m", 2147483647);
    const AttributeDatabase db = Read(File({Section("Fill Types", {Fill("SolidFill", 2147483647, "Unkeyed")}),
                                            Section("Surfaces", {material})}));
    ASSERT_EQ(db.fills.items.size(), 1u);
    EXPECT_EQ(db.surfaceMaterials.items.at(0)->fill, nullptr);
}

// The records are otherwise complete, so the message names the value the case is about. Where a
// case leaves out more than one, as the skin without a pen also lacks its thickness, the first one
// read is reported.
TEST_F(ACAttributeImportTest, MissingRequiredValuesEndTheImport) {
    // The two blanks after "No" belong to the expected text; the messages are compared character
    // by character.
    const std::string prefix = "Xml ImportError: No  result for query: ";
    const struct {
        const char* name;
        std::string file;
        // Ends with the query and the type that was wanted. The query is relative to the element
        // being read, so a C1 without its second coordinate reports just Y. XSpace and YSpace are
        // read together as one vector, so a missing YSpace is reported as a 2-D vector and not as
        // a double.
        std::string message;
    } cases[] = {
        {"no @Name", File({Section("Fill Types", {Fill("SolidFill", 1, "s").NoName()})}),
         prefix + "@Name(looking for UTF-16 string)"},
        {"no @Idx", File({Section("Surfaces", {Material(1, "m", 0).NoIdx()})}),
         prefix + "@Idx(looking for int)"},
        {"no Density", File({Section("Building Materials", {Building(1, "b", 0, 0).Drop("Density")})}),
         prefix + "Density(looking for double)"},
        {"no ID", File({Section("Building Materials", {Building(1, "b", 0, 0).Drop("ID")})}),
         prefix + "ID(looking for UTF-16 string)"},
        {"no Percent", File({Section("Fill Types", {Fill("SolidFill", 1, "s").Drop("Percent")})}),
         prefix + "Percent(looking for double)"},
        {"no YSpace", File({Section("Fill Types", {Fill("SolidFill", 1, "s").Drop("YSpace")})}),
         prefix + "YSpace(looking for 2-D vector)"},
        {"no C2", File({Section("Fill Types", {Fill("SymbolFill", 1, "s").Drop("C2")})}),
         prefix + "C2(looking for 2-D vector)"},
        {"no Y in C1", File({Section("Fill Types", {Fill("SymbolFill", 1, "s").Set("C1", "<X>1</X>")})}),
         prefix + "Y(looking for 2-D vector)"},
        {"no reflections",
         File({Section("Surfaces", {Material(1, "m", 0).Set("ImageAttributes", "<Type>1</Type>")})}),
         prefix + "ImageAttributes/AmbientReflection(looking for short)"},
        {"no Blue", File({Section("Surfaces", {WithoutSurfaceBlue(Material(1, "m", 0))})}),
         prefix + "Blue(looking for double)"},
        {"no FillIndex", File({Section("Surfaces", {Material(1, "m", 0).Drop("FillIndex")})}),
         prefix + "FillIndex(looking for int)"},
        {"no ConnPriority",
         File({Section("Building Materials", {Building(1, "b", 0, 0).Drop("ConnPriority")})}),
         prefix + "ConnPriority(looking for long)"},
        {"no TotalThickness",
         File({Section("Composite Structures", {Composite(1, "c").Drop("TotalThickness")})}),
         prefix + "TotalThickness(looking for double)"},
        {"skin without pen",
         File({Section("Composite Structures",
                       {Composite(1, "c").Add("Skin", "<BuildingMaterialIndex>1</BuildingMaterialIndex>")})}),
         prefix + "EndFacePen(looking for int)"},
        {"skin line without pen",
         File({Section("Composite Structures",
                       {Composite(1, "c").Add("SkinFaceLine", "<LineType>1</LineType>")})}),
         prefix + "Pen(looking for int)"},
        {"fill line without offset",
         File({Section("Fill Types", {Fill("VectorFill", 1, "v")
                                          .Add("VectorFillData",
                                               "<OffsetedFillLine><Frequency>1</Frequency><Angle>0</Angle>"
                                               "<OffsetLine>0</OffsetLine></OffsetedFillLine>")})}),
         prefix + "Offset(looking for 2-D vector)"},
        {"arc without angle",
         File({Section("Fill Types", {Fill("SymbolFill", 1, "s")
                                          .Add("SymbolFillData", "<SFArc><BeginCoord>" + Vec(0, 0) +
                                                                     "</BeginCoord><OrigoCoord>" + Vec(0, 0) +
                                                                     "</OrigoCoord></SFArc>")})}),
         prefix + "Angle(looking for double)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MessageOf<PugiXmlImportException>(c.file), c.message);
    }
}

TEST_F(ACAttributeImportTest, BadPatternsAndTextsEndTheImport) {
    // A missing pattern ends in std::out_of_range, not in the PugiXmlImportException that other
    // missing children cause. Code that catches import errors has to expect both.
    EXPECT_THROW(Read(File({Section("Fill Types", {Fill("SolidFill", 1, "s").Drop("Pattern")})})),
                 std::out_of_range);
    // This pattern has 13 characters, one fewer than the shortest text the converter accepts.
    EXPECT_THROW(
        Read(File({Section("Fill Types", {Fill("SolidFill", 1, "s").Set("Pattern", "FF00FF00FF00F")})})),
        std::out_of_range);
    // The byte C3 opens a two-byte UTF-8 sequence, and the bracket after it cannot continue one.
    EXPECT_THROW(Read(File({Section("Fill Types", {Fill("SolidFill", 1, "bad \xC3(")})})),
                 utf8::invalid_utf8);
    // The byte FF never occurs in valid UTF-8. Optional texts are checked as well: a missing
    // Description is accepted, a malformed one is not.
    EXPECT_THROW(
        Read(File({Section("Building Materials", {Building(1, "b", 0, 0).Set("Description", "\xFF")})})),
        utf8::invalid_utf8);
}

TEST_F(ACAttributeImportTest, FileAndRootErrorsNameThePath) {
    // An empty file gets as far as the search for the root element, so the error is about the
    // missing root and not about the XML syntax.
    const std::string empty = WriteFile("Corvane/attributes.xml", "").string();
    try {
        ImportFromXmlFile<ACAttributeImportContext, AttributeDatabase>(empty, kRoot);
        // Without this line the test would pass when nothing is thrown, because the only check
        // sits in the catch block.
        ADD_FAILURE() << "nothing thrown";
    } catch (const zelkon::ZelkonException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Xml object AttributeFile/RegisteredAttributes not found in " + empty);
    }
    const std::string missing = (TempDir() / "Corvane/none.xml").string();
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((ImportFromXmlFile<ACAttributeImportContext, AttributeDatabase>(missing, kRoot)),
                 zelkon::FileNotFoundException);
}

TEST(FillPatternConverter, SixteenHexDigits) {
    const zelkon::converters::Converter<std::string, FillPattern> convert;
    const std::locale& classic = std::locale::classic();
    const struct {
        const char* text;
        // Two digits make one byte, in either case, from left to right. In a pair, reading stops
        // at the first character that is no hex digit: "0G" gives 0, and so does "-2", which is
        // not taken as a negative number.
        FillPattern bytes;
    } cases[] = {
        {"FF00FF00FF00FF00", {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}},
        {"ff00ff00ff00ff00", {0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0}},
        {"0102030405060708AB", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"aAbBcCdDeEfF0910", {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x09, 0x10}},
        // Shorter texts from 14 characters on do not fail; the missing digits read as absent.
        {"01020304050607", {1, 2, 3, 4, 5, 6, 7, 0}},
        {"010203040506070", {1, 2, 3, 4, 5, 6, 7, 0}},
        {"0102030405060708", {1, 2, 3, 4, 5, 6, 7, 8}},
        // Not validated: a pair reads up to its first non-digit.
        {"0G02030405060708", {0, 2, 3, 4, 5, 6, 7, 8}},
        {"G1-2030405060708", {0, 0, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(convert(c.text, classic), c.bytes);
    }
    // The eighth pair starts at index 14. A text of 14 characters still reaches that point and
    // gets 0 for the last byte, while one of 13 characters throws.
    for (const char* tooShort : {"", "FF", "FF00FF00FF00F"}) {
        SCOPED_TRACE(tooShort);
        EXPECT_THROW(convert(tooShort, classic), std::out_of_range);
    }
}

TEST(ACAttributeRecords, RecordTypesAreNotReadFromAttributes) {
    pugi::xml_document document;
    // All three attributes exist and have values, so the errors below come from the requested type
    // and not from a failed search.
    ASSERT_TRUE(document.load_string("<R V=\"1\" C=\"2\" L=\"3\"/>"));
    const pugi::xml_node element = document.first_child();
    const ACAttributeImportContext context;
    using zelkon::importers::ValueImporter2;
    // The return type is spelled out so that the text is copied while the exception is alive. A
    // deduced type would be a plain character pointer, left dangling once the handler ends.
    auto message = [](auto read) -> std::string {
        try {
            read();
        } catch (const PugiXmlImportException& e) {
            return e.what();
        }
        // Reached only if the read succeeds. This text matches none of the expected messages, so
        // the comparison fails and shows what happened.
        return "nothing thrown";
    };
    // Calls the importer directly with an attribute query. A vector is made of child elements,
    // which an attribute cannot have, so the read must be refused by type even though the
    // attribute holds a number.
    EXPECT_EQ(message([&] {
                  ValueImporter2<ACAttributeImportContext, glm::dvec2, pugi::xml_node, ACImportCategory>()(
                      context, element, "@V");
              }),
              "Xml ImportError: 2-D vector is not importable from xml_attribute!");
    EXPECT_EQ(message([&] {
                  ValueImporter2<ACAttributeImportContext, ColorRGB, pugi::xml_node, ACImportCategory>()(
                      context, element, "@C");
              }),
              "Xml ImportError: ColorRGB is not importable from xml_attribute!");
    EXPECT_EQ(message([&] {
                  ValueImporter2<ACAttributeImportContext, CompositeLineComponent, pugi::xml_node,
                                 ACImportCategory>()(context, element, "@L");
              }),
              "Xml ImportError: CompositeLineComponent is not importable from xml_attribute!");
}

} // namespace
