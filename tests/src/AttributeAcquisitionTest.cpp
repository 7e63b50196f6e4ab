/*
 * Puts fills, surfaces and building materials into the test host, has AcquireACAttribute look them
 * up by index or by name, and checks the attribute returned, the database contents and the host
 * calls logged. The Add helpers fill host records with known values and return the new index,
 * which a surface or building material can then carry as a reference. The tests read the same
 * numbers back, so a value changed in a helper must be changed in the expectations too. Attributes
 * refer to one another by index in the host but by shared pointer in the database, which is why
 * several tests compare pointers and not just names.
 */
#include "src/AttributeAcquisition.hpp"

#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"
#include "zelkon/Strings.hpp"

#include <ACAPinc.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace zelkon::ac;
using Corvane::utils::AcquireACAttribute;

namespace {

// The number under which the call log shows building materials depends on the host version, while
// fills and surfaces are written as plain 4 and 6 in the expected calls below.
const std::string BuildingMaterialType = HOST_VERSION == 19 ? "18" : "17";

// These are the calls whose order the tests compare. A successful definition read has to be
// followed by the dispose call, so both are listed along with the plain attribute read.
const std::vector<std::string> AttributeCalls = {"ACAPI_Attribute_Get", "ACAPI_Attribute_GetDefExt",
                                                 "ACAPI_DisposeAttrDefsHdlsExt"};

// Sets the part that vector, symbol and image fills share, and ExpectCommonFill checks it again.
// The pattern bytes run 0x11, 0x22 up to 0x88, each different, so a row that is dropped or swapped
// shows up. The spacings, angle and vectors are fractions that a double holds exactly.
void SetCommonFill(API_FilltypeType& fill) {
    fill.head.flags = APIFill_ScaleWithPlan | APIFill_ForPolygon;
    for (UInt8 i = 0; i < 8; ++i)
        fill.bitPattern.bytes[i] = static_cast<UInt8>(0x11 * (i + 1));
    fill.xSpacing = 0.25;
    fill.ySpacing = 0.5;
    fill.angle = 0.75;
    fill.percentage = 40;
    fill.c1 = {1.5, 0};
    fill.c2 = {0, 2.5};
}

// A vector fill of two hatch lines: four part lengths for the first, two for the second.
API_AttributeIndex AddVectorFill(const std::u16string& name) {
    auto entry = HostTesting::NewAttribute(API_FilltypeID, name);
    entry.record.filltype.subType = APIFill_Vector;
    SetCommonFill(entry.record.filltype);
    // In each hatch line the last two numbers are the count of part lengths and the position of
    // its first one in lineLengths. The first line takes 4 from position 0, which is 10, 1, 20, 2;
    // the second takes 2 from position 4, which is 30, 3.
    entry.fillLines = {{2.0, 0.5, 0.1, {0.2, 0.3}, 0, 4, 0}, {3.0, 1.5, 0.4, {0.6, 0.7}, 0, 2, 4}};
    // One array serves all hatch lines of the fill, with dash and gap lengths alternating from a
    // dash. The first line therefore ends up with dashes 10, 20 and gaps 1, 2, and the second with
    // dash 30 and gap 3.
    entry.lineLengths = {10, 1, 20, 2, 30, 3};
    entry.record.filltype.lineCount = 2;
    return HostTesting::AddAttribute(std::move(entry));
}

// A motif of two lines and one arc. The counts in the record stand apart from the lists, so adding
// a line or an arc here means raising lineCount or arcCount as well.
API_AttributeIndex AddSymbolFill(const std::u16string& name) {
    auto entry = HostTesting::NewAttribute(API_FilltypeID, name);
    entry.record.filltype.subType = APIFill_Symbol;
    SetCommonFill(entry.record.filltype);
    entry.symbolLines = {{{0, 0}, {1, 1}}, {{2, 0}, {0, 2}}};
    entry.symbolArcs = {{{1, 0}, {0.5, 0.5}, 1.25}};
    entry.record.filltype.lineCount = 2;
    entry.record.filltype.arcCount = 1;
    return HostTesting::AddAttribute(std::move(entry));
}

void SetTexture(API_Texture& texture, const std::u16string& name) {
    // Copies the characters without a terminating zero, so the name field must already be zeroed
    // and have room for the name.
    std::copy(name.begin(), name.end(), texture.name);
    texture.status = 3;
    texture.xSize = 1.2;
    texture.ySize = 3.4;
    texture.rotation = 0.6;
}

API_AttributeIndex AddImageFill(const std::u16string& name) {
    auto entry = HostTesting::NewAttribute(API_FilltypeID, name);
    entry.record.filltype.subType = APIFill_Image;
    SetCommonFill(entry.record.filltype);
    // The texture name differs from the one AddSurface uses, so a surface's texture cannot be
    // mistaken for that of its fill.
    SetTexture(entry.record.filltype.texture, u"Stone.jpg");
    return HostTesting::AddAttribute(std::move(entry));
}

// Gives the numeric properties values that differ from one another, so that two fields swapped on
// the way to the model fail the test. The fill index is stored as given and need not belong to an
// existing fill; 0 stands for no fill.
API_AttributeIndex AddSurface(const std::u16string& name, API_AttributeIndex fill) {
    auto entry = HostTesting::NewAttribute(API_MaterialID, name);
    API_MaterialType& m = entry.record.material;
    m.materialType = 7;
    m.ambientReflection = 11;
    m.diffuseReflection = 12;
    m.specularReflection = 13;
    m.transparency = 14;
    m.shine = 15;
    m.transparencyAttenuation = 16;
    m.emissionAttenuation = 17;
    m.surfaceRGB = {0.1, 0.2, 0.3};
    m.specularRGB = {0.4, 0.5, 0.6};
    m.emissionRGB = {0.7, 0.8, 0.9};
    m.fillIndex = fill;
    m.fillColor = 21;
    SetTexture(m.texture, u"Plaster.png");
    return HostTesting::AddAttribute(std::move(entry));
}

// References to the cut fill and cut surface are stored as given, with 0 for none. The
// conductivity is a parameter because one test varies it against a value already in the database.
API_AttributeIndex AddBuildingMaterial(const std::u16string& name, API_AttributeIndex cutFill,
                                       API_AttributeIndex cutSurface, double conductivity) {
    auto entry = HostTesting::NewAttribute(API_BuildingMaterialID, name);
    API_BuildingMaterialType& b = entry.record.buildingMaterial;
    b.connectionPriority = 42;
    b.cutFill = cutFill;
    b.cutFillPen = 5;
    b.cutFillBackgroundPen = 6;
    b.cutSurface = cutSurface;
    b.thermalConductivity = conductivity;
    b.density = 1800;
    b.heatCapacity = 840;
    b.embodiedEnergy = 2.5;
    b.embodiedCarbon = 0.25;
    // These three texts belong to the entry and not to the fixed-size record, unlike the numbers
    // above.
    entry.id = GS::UniString(u"BM-1");
    entry.manufacturer = GS::UniString(u"Corvane");
    entry.description = GS::UniString(u"Clay block");
    return HostTesting::AddAttribute(std::move(entry));
}

// Counterpart of SetCommonFill. The doubles are compared exactly, which holds as long as they are
// copied without any conversion. Vectors c1 and c2 are left to the tests, which read them through
// the derived fill type.
void ExpectCommonFill(const FillAttribute& fill, const std::u16string& name) {
    EXPECT_EQ(fill.name, name);
    // The sum of the two flag bits that SetCommonFill combines.
    EXPECT_EQ(fill.flags, 9);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fill.pattern[i], 0x11 * (i + 1));
    EXPECT_EQ(fill.spacingX, 0.25);
    EXPECT_EQ(fill.spacingY, 0.5);
    EXPECT_EQ(fill.angle, 0.75);
    EXPECT_EQ(fill.percent, 40);
}

// GoogleTest builds a new fixture object for each test, so db starts out empty every time and its
// item counts can be checked as absolute numbers.
class AttributeAcquisition : public HostTesting::HostTest {
protected:
    AttributeDatabase db;
};

} // namespace

// Follows a vector fill through the whole path: record read, definition read, splitting of the
// shared length array into dashes and gaps, and entry into the database.
TEST_F(AttributeAcquisition, VectorFillTakesItsHatchLinesInHostOrder) {
    const API_AttributeIndex index = AddVectorFill(u"Hatch");
    std::shared_ptr<FillAttribute> fill;
    AcquireACAttribute(static_cast<long>(index), db, fill);

    auto vector = std::dynamic_pointer_cast<VectorFillAttribute>(fill);
    // A fatal check, since the lines below dereference the pointer and a fill of another kind
    // would leave it null.
    ASSERT_TRUE(vector);
    ExpectCommonFill(*vector, u"Hatch");
    EXPECT_EQ(vector->c1, glm::dvec2(1.5, 0));
    EXPECT_EQ(vector->c2, glm::dvec2(0, 2.5));
    ASSERT_EQ(vector->lines.size(), 2u);
    const OffsetedFillLine& first = vector->lines[0];
    EXPECT_EQ(first.frequency, 2.0);
    EXPECT_EQ(first.angle, 0.5);
    EXPECT_EQ(first.offsetLine, 0.1);
    EXPECT_EQ(first.offset, glm::dvec2(0.2, 0.3));
    EXPECT_EQ(first.dashes, (std::vector<double>{10, 20}));
    EXPECT_EQ(first.gaps, (std::vector<double>{1, 2}));
    EXPECT_EQ(vector->lines[1].dashes, (std::vector<double>{30}));
    EXPECT_EQ(vector->lines[1].gaps, (std::vector<double>{3}));
    ASSERT_EQ(db.fills.items.size(), 1u);
    // Compares pointers: the caller receives the very object the database holds, not a copy of it.
    EXPECT_EQ(db.fills.items[0], fill);

    // The log writes an attribute looked up by index as its type number, a # and the index, so
    // index 1 gives "4 #1". A lookup by name has the name in place of the # and index.
    const std::string key = "4 #" + std::to_string(index);
    EXPECT_EQ(CallSequence(AttributeCalls),
              (std::vector<std::string>{"ACAPI_Attribute_Get " + key, "ACAPI_Attribute_GetDefExt " + key,
                                        "ACAPI_DisposeAttrDefsHdlsExt"}));
}

// Acquires by name instead of by index. The log shows both keys: the record is asked for as "4
// Motif", and the definition is then read by the index found there, #1, as this is the first fill
// added.
TEST_F(AttributeAcquisition, SymbolFillTakesMotifLinesAndArcs) {
    AddSymbolFill(u"Motif");
    std::shared_ptr<FillAttribute> fill;
    AcquireACAttribute(std::string("Motif"), db, fill);

    auto symbol = std::dynamic_pointer_cast<SymbolFillAttribute>(fill);
    ASSERT_TRUE(symbol);
    ExpectCommonFill(*symbol, u"Motif");
    EXPECT_EQ(symbol->c1, glm::dvec2(1.5, 0));
    EXPECT_EQ(symbol->c2, glm::dvec2(0, 2.5));
    ASSERT_EQ(symbol->lines.size(), 2u);
    EXPECT_EQ(symbol->lines[0].start, glm::dvec2(0, 0));
    EXPECT_EQ(symbol->lines[0].end, glm::dvec2(1, 1));
    EXPECT_EQ(symbol->lines[1].start, glm::dvec2(2, 0));
    EXPECT_EQ(symbol->lines[1].end, glm::dvec2(0, 2));
    ASSERT_EQ(symbol->arcs.size(), 1u);
    EXPECT_EQ(symbol->arcs[0].begin, glm::dvec2(1, 0));
    EXPECT_EQ(symbol->arcs[0].origo, glm::dvec2(0.5, 0.5));
    EXPECT_EQ(symbol->arcs[0].angle, 1.25);
    EXPECT_EQ(CallSequence(AttributeCalls),
              (std::vector<std::string>{"ACAPI_Attribute_Get 4 Motif", "ACAPI_Attribute_GetDefExt 4 #1",
                                        "ACAPI_DisposeAttrDefsHdlsExt"}));
}

// An image fill is complete after the record alone, with its texture taken from the record, so the
// definition call is expected to be absent.
TEST_F(AttributeAcquisition, ImageFillTakesItsTexture) {
    const API_AttributeIndex index = AddImageFill(u"Stone");
    std::shared_ptr<FillAttribute> fill;
    AcquireACAttribute(static_cast<long>(index), db, fill);

    auto image = std::dynamic_pointer_cast<ImageFillAttribute>(fill);
    ASSERT_TRUE(image);
    ExpectCommonFill(*image, u"Stone");
    EXPECT_EQ(image->c1, glm::dvec2(1.5, 0));
    EXPECT_EQ(image->c2, glm::dvec2(0, 2.5));
    EXPECT_EQ(image->textureName, u"Stone.jpg");
    EXPECT_EQ(image->textureStatus, 3);
    EXPECT_EQ(image->textureSizeX, 1.2);
    EXPECT_EQ(image->textureSizeY, 3.4);
    EXPECT_EQ(image->textureAngle, 0.6);
    // An image fill has no definition data to read.
    EXPECT_TRUE(CallsOf("ACAPI_Attribute_GetDefExt").empty());
}

// Solid, empty and gradient fills exist in the host but yield a null result and add nothing to the
// database, whether asked for by index or by name.
TEST_F(AttributeAcquisition, FillKindsTheModelDoesNotTakeAreNotAcquired) {
    for (API_FillSubtype subType :
         {APIFill_Solid, APIFill_Empty, APIFill_LinearGradient, APIFill_RadialGradient}) {
        SCOPED_TRACE(subType);
        // Builds a one-character suffix from the subtype, so that each fill has its own name for
        // the lookup by name. This works for subtypes 0 to 9.
        const std::u16string name = u"Kind" + std::u16string(1, char16_t(u'0' + subType));
        const API_AttributeIndex index = HostTesting::AddFill(name, subType);
        // Starts out non-null on purpose: the null expected afterwards proves that the call clears
        // the caller's pointer instead of leaving an earlier result in it.
        std::shared_ptr<FillAttribute> byIndex = std::make_shared<FillAttribute>();
        AcquireACAttribute(static_cast<long>(index), db, byIndex);
        EXPECT_FALSE(byIndex);
        std::shared_ptr<FillAttribute> byName;
        AcquireACAttribute(zelkon::S(name), db, byName);
        EXPECT_FALSE(byName);
    }
    EXPECT_TRUE(db.fills.items.empty());
}

// The database is matched by name before the host's definition is read. The known fill is a plain
// FillAttribute while the host's "Brick" is a vector fill, so getting the plain object back shows
// that the entry is neither replaced nor refreshed.
TEST_F(AttributeAcquisition, DatabaseMemberOfTheNameIsTheResult) {
    const API_AttributeIndex index = AddVectorFill(u"Brick");
    auto known = std::make_shared<FillAttribute>();
    known->name = u"Brick";
    db.fills.AddAttribute(known);

    std::shared_ptr<FillAttribute> byIndex, byName;
    AcquireACAttribute(static_cast<long>(index), db, byIndex);
    AcquireACAttribute(std::string("Brick"), db, byName);
    EXPECT_EQ(byIndex, known);
    EXPECT_EQ(byName, known);
    EXPECT_EQ(db.fills.items.size(), 1u);
    // Found by name, the host is not asked at all; by index, only for the name.
    EXPECT_EQ(CallSequence(AttributeCalls),
              (std::vector<std::string>{"ACAPI_Attribute_Get 4 #" + std::to_string(index)}));
}

TEST_F(AttributeAcquisition, SecondAcquisitionFindsTheFirstOnesAttribute) {
    const API_AttributeIndex index = AddVectorFill(u"Hatch");
    std::shared_ptr<FillAttribute> first, second, third;
    AcquireACAttribute(static_cast<long>(index), db, first);
    AcquireACAttribute(static_cast<long>(index), db, second);
    AcquireACAttribute(std::string("Hatch"), db, third);
    ASSERT_TRUE(first);
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, first);
    EXPECT_EQ(db.fills.items.size(), 1u);
    // Three acquisitions cost one definition read, because the second and third are answered from
    // the database.
    EXPECT_EQ(CallsOf("ACAPI_Attribute_GetDefExt").size(), 1u);
}

// The surface's own record is read before the fill's, since that is where the fill index comes
// from. The fill is nevertheless complete and in the database by the time the surface is returned.
TEST_F(AttributeAcquisition, SurfaceMaterialAcquiresItsFillFirst) {
    const API_AttributeIndex fillIndex = AddVectorFill(u"Plaster hatch");
    const API_AttributeIndex index = AddSurface(u"Plaster", fillIndex);
    std::shared_ptr<SurfaceMaterialAttribute> surface;
    AcquireACAttribute(static_cast<long>(index), db, surface);

    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->name, u"Plaster");
    EXPECT_EQ(surface->materialType, 7);
    EXPECT_EQ(surface->ambientReflection, 11);
    EXPECT_EQ(surface->diffuseReflection, 12);
    EXPECT_EQ(surface->specularReflection, 13);
    EXPECT_EQ(surface->transparency, 14);
    EXPECT_EQ(surface->shine, 15);
    EXPECT_EQ(surface->transparencyAttenuation, 16);
    EXPECT_EQ(surface->emissionAttenuation, 17);
    // One channel of each colour is enough to tell the colours apart: green of the surface, blue
    // of the specular and red of the emission colour.
    EXPECT_EQ(surface->surfaceColor.green, 0.2);
    EXPECT_EQ(surface->specularColor.blue, 0.6);
    EXPECT_EQ(surface->emissionColor.red, 0.7);
    EXPECT_EQ(surface->fillColorIndex, 21);
    EXPECT_EQ(surface->textureName, u"Plaster.png");
    EXPECT_EQ(surface->textureStatus, 3);
    EXPECT_EQ(surface->textureSizeX, 1.2);
    EXPECT_EQ(surface->textureSizeY, 3.4);
    EXPECT_EQ(surface->textureAngle, 0.6);
    ASSERT_TRUE(surface->fill);
    EXPECT_EQ(surface->fill->name, u"Plaster hatch");
    ASSERT_EQ(db.fills.items.size(), 1u);
    EXPECT_EQ(db.fills.items[0], surface->fill);
    ASSERT_EQ(db.surfaceMaterials.items.size(), 1u);
    EXPECT_EQ(db.surfaceMaterials.items[0], surface);

    const std::string fillKey = "4 #" + std::to_string(fillIndex);
    EXPECT_EQ(CallSequence(AttributeCalls),
              (std::vector<std::string>{
                  "ACAPI_Attribute_Get 6 #" + std::to_string(index), "ACAPI_Attribute_Get " + fillKey,
                  "ACAPI_Attribute_GetDefExt " + fillKey, "ACAPI_DisposeAttrDefsHdlsExt"}));
}

TEST_F(AttributeAcquisition, SurfaceMaterialByNameWithoutItsFill) {
    // Fill index 99 names no host fill; 0 names none at all.
    AddSurface(u"Glass", 99);
    // A missing fill does not stop the surface from being acquired. Both cases end with a null
    // fill pointer, the rest of the surface filled in, and no entry among the fills.
    AddSurface(u"Paint", 0);
    for (const char* name : {"Glass", "Paint"}) {
        SCOPED_TRACE(name);
        std::shared_ptr<SurfaceMaterialAttribute> surface;
        AcquireACAttribute(std::string(name), db, surface);
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->name, zelkon::U(name));
        EXPECT_FALSE(surface->fill);
        EXPECT_EQ(surface->textureName, u"Plaster.png");
    }
    EXPECT_EQ(db.surfaceMaterials.items.size(), 2u);
    EXPECT_TRUE(db.fills.items.empty());
}

// Resolves a chain two levels deep: the building material refers to a fill and a surface, and that
// surface to a fill of its own. Each level goes through the same lookup, so all four attributes
// end up in the database.
TEST_F(AttributeAcquisition, BuildingMaterialAcquiresCutFillThenCutSurface) {
    const API_AttributeIndex cutFill = AddVectorFill(u"Brick hatch");
    const API_AttributeIndex surfaceFill = AddImageFill(u"Brick image");
    const API_AttributeIndex cutSurface = AddSurface(u"Brick face", surfaceFill);
    const API_AttributeIndex index = AddBuildingMaterial(u"Brick", cutFill, cutSurface, 0.5);

    std::shared_ptr<BuildingMaterialAttribute> material;
    // Begins at 0 so that the -1 expected below must have been written by the call. A newly
    // acquired material takes over the host's conductivity, which leaves no difference to report.
    double conductivity = 0;
    AcquireACAttribute(static_cast<long>(index), db, material, &conductivity);

    ASSERT_TRUE(material);
    EXPECT_EQ(conductivity, -1.0);
    EXPECT_EQ(material->name, u"Brick");
    EXPECT_EQ(material->id, u"BM-1");
    EXPECT_EQ(material->manufacturer, u"Corvane");
    EXPECT_EQ(material->description, u"Clay block");
    EXPECT_EQ(material->connectionPriority, 42);
    EXPECT_EQ(material->cutFillPen, 5);
    EXPECT_EQ(material->cutFillBackgroundPen, 6);
    EXPECT_EQ(material->thermalConductivity, 0.5);
    EXPECT_EQ(material->density, 1800);
    EXPECT_EQ(material->heatCapacity, 840);
    EXPECT_EQ(material->embodiedEnergy, 2.5);
    EXPECT_EQ(material->embodiedCarbon, 0.25);
    ASSERT_TRUE(material->cutFill);
    ASSERT_TRUE(material->cutSurface);
    EXPECT_EQ(material->cutFill->name, u"Brick hatch");
    EXPECT_EQ(material->cutSurface->name, u"Brick face");
    ASSERT_TRUE(material->cutSurface->fill);
    EXPECT_EQ(material->cutSurface->fill->name, u"Brick image");

    // Dependencies stand before the attributes that use them.
    ASSERT_EQ(db.fills.items.size(), 2u);
    EXPECT_EQ(db.fills.items[0], material->cutFill);
    EXPECT_EQ(db.fills.items[1], material->cutSurface->fill);
    ASSERT_EQ(db.surfaceMaterials.items.size(), 1u);
    EXPECT_EQ(db.surfaceMaterials.items[0], material->cutSurface);
    ASSERT_EQ(db.buildingMaterials.items.size(), 1u);
    EXPECT_EQ(db.buildingMaterials.items[0], material);

    const std::string cutFillKey = "4 #" + std::to_string(cutFill);
    // The cut fill is finished, including the release of its definition data, before the cut
    // surface is started. The sequence ends with a plain read because the surface's fill is an
    // image.
    EXPECT_EQ(CallSequence(AttributeCalls),
              (std::vector<std::string>{
                  "ACAPI_Attribute_Get " + BuildingMaterialType + " #" + std::to_string(index),
                  "ACAPI_Attribute_Get " + cutFillKey,
                  "ACAPI_Attribute_GetDefExt " + cutFillKey,
                  "ACAPI_DisposeAttrDefsHdlsExt",
                  "ACAPI_Attribute_Get 6 #" + std::to_string(cutSurface),
                  "ACAPI_Attribute_Get 4 #" + std::to_string(surfaceFill),
              }));
}

// When the material is already in the database, its own conductivity is kept and the host's is
// handed back through the last argument if the two differ noticeably; otherwise that argument
// becomes -1. Against a stored 0.5, differences of 0.000001 and 0.000005 count as equal, while
// 0.00002 and 0.1 are reported.
TEST_F(AttributeAcquisition, FoundBuildingMaterialReportsADifferentConductivity) {
    struct Case {
        double host;
        double expected;
    };
    int n = 0;
    for (const Case& c :
         {Case{0.500001, -1.0}, Case{0.499995, -1.0}, Case{0.6, 0.6}, Case{0.49998, 0.49998}}) {
        SCOPED_TRACE(c.host);
        // The host keeps the materials of earlier passes, so each pass needs a name of its own:
        // "Brick 1", "Brick 2" and so on. The database is new in every pass.
        const std::u16string name = u"Brick " + zelkon::U(std::to_string(++n));
        AttributeDatabase database;
        auto known = std::make_shared<BuildingMaterialAttribute>();
        known->name = name;
        known->thermalConductivity = 0.5;
        database.buildingMaterials.AddAttribute(known);
        const API_AttributeIndex index = AddBuildingMaterial(name, 0, 0, c.host);

        std::shared_ptr<BuildingMaterialAttribute> material;
        double conductivity = 0;
        AcquireACAttribute(static_cast<long>(index), database, material, &conductivity);
        EXPECT_EQ(material, known);
        EXPECT_EQ(conductivity, c.expected);
        EXPECT_EQ(known->thermalConductivity, 0.5);
        EXPECT_EQ(database.buildingMaterials.items.size(), 1u);
    }
}

// Covers unknown indexes and unknown names for fills and surfaces, and unknown indexes for
// building materials. Each leaves a null pointer and no database entry.
TEST_F(AttributeAcquisition, NothingAcquiredLeavesTheDatabaseAlone) {
    AddVectorFill(u"Hatch");
    std::shared_ptr<FillAttribute> fill = std::make_shared<FillAttribute>();
    AcquireACAttribute(99L, db, fill);
    EXPECT_FALSE(fill);
    AcquireACAttribute(std::string("Nothing"), db, fill);
    EXPECT_FALSE(fill);

    std::shared_ptr<SurfaceMaterialAttribute> surface;
    AcquireACAttribute(5L, db, surface);
    EXPECT_FALSE(surface);
    AcquireACAttribute(std::string("Hatch"), db, surface); // a fill's name, not a surface's
    EXPECT_FALSE(surface);

    std::shared_ptr<BuildingMaterialAttribute> material;
    double conductivity = 0;
    // The first fill has index 1, yet no building material is found under it: indexes, like names,
    // count per attribute type. The conductivity is still set to -1 when nothing is found.
    AcquireACAttribute(1L, db, material, &conductivity);
    EXPECT_FALSE(material);
    EXPECT_EQ(conductivity, -1.0);
    // The conductivity argument is optional and may be null.
    AcquireACAttribute(0L, db, material, nullptr);
    EXPECT_FALSE(material);

    EXPECT_TRUE(db.fills.items.empty());
    EXPECT_TRUE(db.surfaceMaterials.items.empty());
    EXPECT_TRUE(db.buildingMaterials.items.empty());
}

// The record is read successfully and then the definition read fails. The fill must not reach the
// database half filled, and the definition data is still released exactly once.
TEST_F(AttributeAcquisition, FailedDefinitionReadAcquiresNothingAndReleasesAll) {
    const API_AttributeIndex index = AddVectorFill(u"Hatch");
    Host::InjectFault("ACAPI_Attribute_GetDefExt", "", APIERR_GENERAL);
    std::shared_ptr<FillAttribute> fill;
    AcquireACAttribute(static_cast<long>(index), db, fill);
    EXPECT_FALSE(fill);
    EXPECT_TRUE(db.fills.items.empty());
    EXPECT_EQ(CallsOf("ACAPI_DisposeAttrDefsHdlsExt").size(), 1u);
}

TEST_F(AttributeAcquisition, NameLongerThanTheHostFieldIsNotFound) {
    // The host keeps a 300-byte name cut to its 255-byte field; the name cut to fit would also
    // be another fill's whole name.
    const std::string longName(300, 'x');
    // Equal to the first 255 characters of longName, so a lookup that shortened the name would
    // wrongly find a fill.
    const std::string fitting(255, 'x');
    AddVectorFill(zelkon::U(longName));
    AddSymbolFill(zelkon::U(fitting));
    AddSurface(zelkon::U(longName), 0);

    std::shared_ptr<FillAttribute> fill;
    AcquireACAttribute(longName, db, fill);
    EXPECT_FALSE(fill);
    std::shared_ptr<SurfaceMaterialAttribute> surface;
    AcquireACAttribute(longName, db, surface);
    EXPECT_FALSE(surface);
    // The length is checked before the host is asked, so neither lookup produces a read.
    EXPECT_TRUE(CallsOf("ACAPI_Attribute_Get").empty());

    // The longest name that fits is found.
    AcquireACAttribute(fitting, db, fill);
    // The cast also tells which fill was found: the symbol fill added under the fitting name, not
    // the vector fill whose name the host cut to the same text.
    ASSERT_TRUE(std::dynamic_pointer_cast<SymbolFillAttribute>(fill));
    EXPECT_EQ(fill->name, zelkon::U(fitting));
}
