/*
 * Pins down the text that attributes print and how a collection finds them by name. Most print
 * tests set some fields and compare the whole output, so the order of the lines, the separators
 * and the fields that aren't printed are all part of the check. Names are held as UTF-16 and
 * printed as UTF-8, so a malformed one makes the print throw. The collection tests mix lookups
 * with additions, copies and direct changes to items, and expect the first entry of the name that
 * the list holds at that moment.
 */
#include "zelkon/ac/Attributes.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/ac/AttributeCollection.hpp"

#include <boost/uuid/string_generator.hpp>
#include <gtest/gtest.h>
#include <utf8.h>

#include <chrono>
#include <iomanip>
#include <sstream>
#include <string>

namespace {

using namespace zelkon::ac;
using zelkon::geom::LineSegment;

// The line of an attribute whose guid was left as constructed, shared by the expected texts below.
const std::string nilGuid = "Guid: 00000000-0000-0000-0000-000000000000\n";

// Each call has a new stream, so the number format is the default one and nothing carries over
// from an earlier print.
std::string Print(const PlanObject& object) {
    std::ostringstream out;
    object.PrintImpl(out);
    return out.str();
}

TEST(AttributePrint, SolidFill) {
    SolidFillAttribute fill;
    fill.name = u"Beton 50%";
    fill.guid = boost::uuids::string_generator()("0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9");
    // The pattern prints up to its first zero byte, so "ABC" appears and the four letters after
    // the zero don't.
    fill.pattern = {'A', 'B', 'C', 0, 'D', 'E', 'F', 'G'};
    fill.spacingX = 0.5;
    fill.spacingY = 1.25;
    fill.angle = 45;
    // Neither flags nor percent has a line in the output below.
    fill.flags = 9;
    fill.percent = 50;
    EXPECT_EQ(Print(fill), "Name: Beton 50%\n"
                           "Guid: 0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9\n"
                           "Pattern: ABC\n"
                           "Spacing X: 0.5\n"
                           "Spacing Y: 1.25\n"
                           "Angle: 45\n");

    // With no zero among the eight bytes, printing has to end at the length of the array. The
    // bytes go out unchanged, though 0xFF can't occur in UTF-8.
    fill.pattern.fill(0xFF);
    const std::string text = Print(fill);
    EXPECT_NE(text.find("Pattern: " + std::string(8, '\xFF') + "\n"), std::string::npos) << text;
}

TEST(AttributePrint, NumbersFollowTheStreamFormat) {
    SolidFillAttribute fill;
    fill.spacingX = 1.0 / 3;
    fill.spacingY = 1234567;
    // A new stream shows six significant digits, so 1234567 comes out as 1.23457e+06.
    std::ostringstream fresh;
    fill.PrintImpl(fresh);
    EXPECT_NE(fresh.str().find("Spacing X: 0.333333\nSpacing Y: 1.23457e+06\n"), std::string::npos);
    std::ostringstream narrow;
    // The precision belongs to the caller's stream and PrintImpl must leave it in force: with two
    // digits the same values print as 0.33 and 1.2e+06.
    narrow << std::setprecision(2);
    fill.PrintImpl(narrow);
    EXPECT_NE(narrow.str().find("Spacing X: 0.33\nSpacing Y: 1.2e+06\n"), std::string::npos);
}

TEST(AttributePrint, VectorFillLineFamilies) {
    VectorFillAttribute fill;
    fill.name = u"Hatch";
    fill.c1 = {1, 2};
    fill.c2 = {3.5, -4};
    OffsetedFillLine dashed;
    dashed.frequency = 0.1;
    dashed.angle = 45;
    dashed.offsetLine = 0.25;
    dashed.offset = {0, 0.5};
    // One call adds one dash and one gap, which keeps the two lists equally long. They are printed
    // in alternation, as "Dash=2 Gap=1 Dash=0.5 Gap=0.25".
    dashed.AddLineLength(2, 1);
    dashed.AddLineLength(0.5, 0.25);
    OffsetedFillLine unpaired;
    unpaired.frequency = 1;
    unpaired.offset = {1, 1};
    // Three dashes against two gaps can't be paired, so the line is printed without dashes or gaps
    // at all.
    unpaired.dashes = {1, 2, 3};
    unpaired.gaps = {4, 5};
    fill.lines = {dashed, unpaired, OffsetedFillLine()};
    EXPECT_EQ(Print(fill),
              "Name: Hatch\n" + nilGuid +
                  "Pattern: \n"
                  "Spacing X: 0\n"
                  "Spacing Y: 0\n"
                  "Angle: 0\n"
                  "C1: (1,2)\n"
                  "C2: (3.5,-4)\n"
                  "Lines: \n"
                  "[Freq=0.1  Angle=45  OffsetLine=0.25  Offset=(0;0.5) Dash=2 Gap=1 Dash=0.5 Gap=0.25]\n"
                  "[Freq=1  Angle=0  OffsetLine=0  Offset=(1;1)]\n"
                  "[Freq=0  Angle=0  OffsetLine=0  Offset=(0;0)]\n");
    EXPECT_EQ(dashed.dashes, (std::vector<double>{2, 0.5}));
    EXPECT_EQ(dashed.gaps, (std::vector<double>{1, 0.25}));
}

TEST(AttributePrint, SymbolAndImageFills) {
    SymbolFillAttribute symbol;
    symbol.name = u"Tiles";
    symbol.c2 = {10, 10};
    // The arguments are start x, start y, end x, end y: the first segment prints as
    // (0,0)->(1.5,2).
    symbol.lines = {LineSegment<double, 2>(0, 0, 1.5, 2), LineSegment<double, 2>(1, 1, 2, 2)};
    // The arc is set to show that it leaves no trace in the output, which ends with the lines.
    symbol.arcs = {SymbolFillArc{{1, 0}, {0, 0}, 1.5}};
    EXPECT_EQ(Print(symbol), "Name: Tiles\n" + nilGuid +
                                 "Pattern: \nSpacing X: 0\nSpacing Y: 0\nAngle: 0\n"
                                 "c1: (0,0) c2: (10,10)\n"
                                 "Lines: \n"
                                 "[LS:(0,0)->(1.5,2)]\n"
                                 "[LS:(1,1)->(2,2)]\n");

    ImageFillAttribute image;
    image.name = u"Wood";
    image.c2 = {2, 3};
    // The letter outside ASCII shows that the texture's name goes through the same conversion to
    // UTF-8 as the attribute's name.
    image.textureName = u"wood_ö.jpg";
    image.textureStatus = 2;
    image.textureSizeX = 1.5;
    image.textureSizeY = 0.75;
    image.textureAngle = 90;
    EXPECT_EQ(Print(image), "Name: Wood\n" + nilGuid +
                                "Pattern: \nSpacing X: 0\nSpacing Y: 0\nAngle: 0\n"
                                "c1: (0,0) c2: (2,3)\n"
                                "Texture data below\n"
                                "[name=wood_ö.jpg, status=2, sizeXY=(1.5,0.75), angle=90]\n");
}

TEST(AttributePrint, SurfaceMaterialWithAndWithoutFill) {
    SurfaceMaterialAttribute surface;
    surface.name = u"Plaster";
    surface.materialType = 3;
    surface.surfaceColor = {1, 0.5, 0.25};
    surface.specularColor = {0.1, 0.2, 0.3};
    surface.ambientReflection = 50;
    surface.diffuseReflection = 60;
    surface.specularReflection = 70;
    surface.transparency = 10;
    surface.shine = 20;
    surface.transparencyAttenuation = 3;
    surface.emissionAttenuation = 4;
    surface.fillColorIndex = 12;
    surface.textureName = u"plaster.png";
    surface.textureStatus = 1;
    surface.textureSizeX = 2;
    surface.textureSizeY = 3;
    // The expected text is split at the place where the fill's name belongs, so the same two
    // halves serve with and without a fill.
    const std::string head = "Name: Plaster\n" + nilGuid +
                             "SurfaceColor RGB: (1,0.5,0.25)\n"
                             "EmissionColor RGB: (0,0,0)\n"
                             "SpecularColor RGB: (0.1,0.2,0.3)\n"
                             "Reflections (ambient, diffuse, specular): [50,60,70]\n"
                             "Transparency: 10\n"
                             "Shine: 20\n"
                             "Attenuations (transparency, emission): [3,4]\n";
    const std::string tail = "FillColorIndex: 12\n"
                             "Texture data below:\n"
                             "[name=plaster.png, status=1, sizeXY=(2,3), angle=0]\n";
    EXPECT_EQ(Print(surface), head + tail);
    // A fill adds one line, its name, between the halves. Without one the line is left out
    // altogether and not printed empty.
    surface.fill = std::make_shared<SolidFillAttribute>();
    surface.fill->name = u"Solid 100";
    EXPECT_EQ(Print(surface), head + "Fillname: Solid 100\n" + tail);
}

TEST(AttributePrint, BuildingMaterialCompositeAndOthers) {
    BuildingMaterialAttribute material;
    material.name = u"Brick";
    material.id = u"CV-001";
    material.manufacturer = u"Corvane";
    material.description = u"Hőszigetelő";
    // Too large for 32 bits, so this also shows that the field and its output are wider than that.
    material.connectionPriority = 5000000000;
    // Density is set but has no line in the expected text.
    material.density = 1800;
    EXPECT_EQ(Print(material), "Name: Brick\n" + nilGuid +
                                   "ID: CV-001\n"
                                   "Manufacturer: Corvane\n"
                                   "Description: Hőszigetelő\n"
                                   "ConnectionPriority: 5000000000\n");

    CompositeAttribute composite;
    composite.name = u"Wall 30";
    composite.totalThickness = 0.3;
    // The layers of a composite and its total thickness are not printed, and name and guid are all
    // that is left.
    composite.components.push_back({std::make_shared<BuildingMaterialAttribute>(), 0.3, 1, SkinIsCore});
    EXPECT_EQ(Print(composite), "Name: Wall 30\n" + nilGuid);
    LayerAttribute layer;
    layer.name = u"A-WALL";
    EXPECT_EQ(Print(layer), "Name: A-WALL\n" + nilGuid);
    ZoneCategoryAttribute category;
    category.code = u"X";
    EXPECT_EQ(Print(category), "Name: \n" + nilGuid);
}

TEST(AttributePrint, UnpairedSurrogateThrows) {
    BuildingMaterialAttribute material;
    // A high surrogate alone in the description and, further down, a low one alone in the name.
    // Both fields are converted while printing, and the error reaches the caller.
    material.description = std::u16string(1, char16_t(0xD800));
    EXPECT_THROW(Print(material), utf8::invalid_utf16);
    SolidFillAttribute fill;
    fill.name = std::u16string(1, char16_t(0xDC00));
    EXPECT_THROW(Print(fill), utf8::invalid_utf16);
}

TEST(AttributeKinds, DefaultBuildingMaterialIsAllZero) {
    // Declared without braces, so the zeros checked below must come from the type itself and not
    // from value initialisation by the caller.
    const BuildingMaterialAttribute m;
    EXPECT_EQ(m.id, u"");
    EXPECT_EQ(m.manufacturer, u"");
    EXPECT_EQ(m.description, u"");
    EXPECT_EQ(m.connectionPriority, 0);
    EXPECT_EQ(m.cutFill, nullptr);
    EXPECT_EQ(m.cutSurface, nullptr);
    for (double value :
         {m.thermalConductivity, m.density, m.heatCapacity, m.embodiedEnergy, m.embodiedCarbon})
        EXPECT_EQ(value, 0);
    EXPECT_EQ(m.cutFillPen, 0);
    EXPECT_EQ(m.cutFillBackgroundPen, 0);
    EXPECT_EQ(m.cutFillOrientation, 0);
    EXPECT_FALSE(m.showUncutLines);
    EXPECT_FALSE(m.collisionDetection);

    const VectorFillAttribute v;
    EXPECT_EQ(v.c1, glm::dvec2(0));
    EXPECT_EQ(v.pattern, FillPattern{});
    const SurfaceMaterialAttribute s;
    EXPECT_EQ(s.surfaceColor.red + s.surfaceColor.green + s.surfaceColor.blue, 0);
    EXPECT_EQ(s.fill, nullptr);
    const ImageFillAttribute i;
    EXPECT_EQ(i.c2, glm::dvec2(0));
    EXPECT_EQ(i.textureSizeX, 0);
}

// Returns the concrete type and not the base, so the tests can pass pointers to different fill
// kinds to one collection.
template <typename K> std::shared_ptr<K> Named(const std::u16string& name) {
    auto attribute = std::make_shared<K>();
    attribute->name = name;
    return attribute;
}

TEST(AttributeCollection, FindTakesTheFirstExactName) {
    AttributeCollection<FillAttribute> fills;
    const auto unnamed = Named<SolidFillAttribute>(u"");
    const auto first = Named<SolidFillAttribute>(u"Brick");
    const auto second = Named<VectorFillAttribute>(u"Brick");
    // FillAttribute can also be stored as itself, beside the kinds derived from it.
    const auto plain = Named<FillAttribute>(u"Placeholder");
    const auto accented = Named<ImageFillAttribute>(u"Tégla");
    fills.AddAttribute(unnamed);
    fills.AddAttribute(first);
    fills.AddAttribute(second);
    fills.AddAttribute(plain);
    fills.AddAttribute(accented);
    fills.AddAttribute(first); // no duplicate check
    fills.AddAttribute(std::shared_ptr<SymbolFillAttribute>());

    // Seven calls leave six entries: the repeated fill is kept a second time, while the null
    // pointer is dropped.
    ASSERT_EQ(fills.items.size(), 6u);
    // The second "Brick" stays in the list at its own place, although a lookup by name returns the
    // first.
    EXPECT_EQ(fills.items[2], second);
    EXPECT_EQ(fills.items[5], first);

    // Names match exactly: a small first letter, a space at the end or a missing accent each make
    // a different name that finds nothing.
    const struct {
        std::u16string name;
        std::shared_ptr<FillAttribute> found;
    } cases[] = {
        {u"", nullptr},          {u"Brick", first},    {u"brick", nullptr}, {u"Brick ", nullptr},
        {u"Placeholder", plain}, {u"Tégla", accented}, {u"Tegla", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(zelkon::S(c.name));
        EXPECT_EQ(fills.Find(c.name), c.found);
    }
}

// Lookups between additions, on a copy and after the list was shortened from outside all give
// the first entry of the name the list holds now.
TEST(AttributeCollection, FindFollowsTheListAsItChanges) {
    AttributeCollection<FillAttribute> fills;
    const auto first = Named<SolidFillAttribute>(u"Brick");
    const auto second = Named<VectorFillAttribute>(u"Brick");
    const auto other = Named<SolidFillAttribute>(u"Air");
    // A lookup in the empty collection comes first, so that a miss remembered here would show up
    // once the fill has been added.
    EXPECT_EQ(fills.Find(u"Brick"), nullptr);
    fills.AddAttribute(first);
    EXPECT_EQ(fills.Find(u"Brick"), first);
    fills.AddAttribute(second);
    fills.AddAttribute(other);
    // Asked again after a second fill of the same name came in, the collection must stay with the
    // earlier one.
    EXPECT_EQ(fills.Find(u"Brick"), first);
    EXPECT_EQ(fills.Find(u"Air"), other);

    // The copy refers to the same attribute objects but has a list of its own: the fill added to
    // it is found there and not in the original.
    AttributeCollection<FillAttribute> copy = fills;
    copy.AddAttribute(Named<SolidFillAttribute>(u"Glass"));
    EXPECT_EQ(copy.Find(u"Brick"), first);
    EXPECT_EQ(copy.Find(u"Glass")->name, u"Glass");
    EXPECT_EQ(fills.Find(u"Glass"), nullptr);

    // With the first entry gone the others move up by one, so the second "Brick" is now the first
    // of its name, and positions remembered from before no longer fit.
    fills.items.erase(fills.items.begin());
    EXPECT_EQ(fills.Find(u"Brick"), second);
    // Replaces the two remaining entries by one. "Air" was found earlier but is no longer in the
    // list, so it must not be found now.
    fills.items = {first};
    EXPECT_EQ(fills.Find(u"Brick"), first);
    EXPECT_EQ(fills.Find(u"Air"), nullptr);
    fills.items.clear();
    EXPECT_EQ(fills.Find(u"Air"), nullptr);
}

// Mended: every lookup scanned the list, so finding each of 100,000 fills took seconds, growing
// with the square (a product's fill and surface are looked up for each product of the catalogue).
TEST(AttributeCollection, EachFindIsALookup) {
    constexpr int Count = 100000;
    AttributeCollection<FillAttribute> fills;
    std::vector<std::u16string> names;
    for (int i = 0; i < Count; ++i) {
        names.push_back(zelkon::U("Fill " + std::to_string(i)));
        fills.AddAttribute(Named<SolidFillAttribute>(names.back()));
    }
    // Building the fills is not timed. A scan for each of the 100,000 names would take about
    // 5,000,000,000 comparisons, which the limit of three seconds is meant to catch.
    const auto start = std::chrono::steady_clock::now();
    // Hits are counted and compared once after the loop, which keeps the cost of a check for each
    // name out of the measured time.
    int found = 0;
    for (const auto& name : names)
        found += fills.Find(name) != nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(found, Count);
    EXPECT_EQ(fills.Find(u"Fill 7")->name, u"Fill 7");
}

TEST(AttributeDatabase, HoldsFourCollections) {
    AttributeDatabase db;
    // The same name goes into two collections. Each lookup must answer from its own, which the
    // differing types below confirm.
    db.surfaceMaterials.AddAttribute(Named<SurfaceMaterialAttribute>(u"Glass"));
    db.buildingMaterials.AddAttribute(Named<BuildingMaterialAttribute>(u"Glass"));
    db.composites.AddAttribute(Named<CompositeAttribute>(u"Wall"));
    EXPECT_EQ(db.fills.items.size(), 0u);
    EXPECT_EQ(db.surfaceMaterials.Find(u"Glass")->GetType(), AttributeType::SurfaceMaterial);
    EXPECT_EQ(db.buildingMaterials.Find(u"Glass")->GetType(), AttributeType::BuildingMaterial);
    EXPECT_EQ(db.composites.Find(u"Wall")->name, u"Wall");
}

} // namespace
