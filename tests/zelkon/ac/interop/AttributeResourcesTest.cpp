/*
 * Writes model attributes through SynchronizationContext::Model2API into the test host and checks
 * the stored records, the order of the host calls and the proxies and guids that come back.
 * Writing goes depth first: a composite brings in its building materials, each of them its cut
 * fill and then its surface, and the surface its own fill, so that an index exists before anything
 * refers to it. Injected faults show where a refusal stops this chain and what stays written.
 * Reading back is tested on the resource classes directly. In the stored records, 0 stands for no
 * reference.
 */
#include "zelkon/ac/interop/AttributeResources.hpp"

#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/HostTest.hpp"
#include "tests/zelkon/ac/interop/InteropTestSupport.hpp"

#include "host/src/LibParts.hpp"

namespace {

using namespace zelkon::ac;
using namespace zelkon::ac::interop;
using HostTesting::AttributeAt;
using HostTesting::AttributeNamed;
using HostTesting::AttributeNames;
using InteropTesting::MessageOf;
using InteropTesting::Named;

// Expected calls on building materials carry this number. It is taken from the host's constant,
// while 4 for fills, 5 for composites and 6 for surfaces are spelled out in the strings.
const std::string BM = std::to_string(API_BuildingMaterialID);

// The material may be null; such a skin is stored with building material index 0.
CompositeComponent Skin(std::shared_ptr<BuildingMaterialAttribute> material, double thickness,
                        std::int32_t flags, std::int32_t pen) {
    CompositeComponent skin;
    skin.buildingMaterial = std::move(material);
    skin.fillThickness = thickness;
    skin.flagBits = flags;
    skin.endFacePen = pen;
    return skin;
}

// Takes pairs of line type and pen. A composite needs one more line than it has skins, so two
// skins go with three pairs.
std::vector<CompositeLineComponent>
SkinLines(std::initializer_list<std::pair<std::int32_t, std::int32_t>> lines) {
    std::vector<CompositeLineComponent> result;
    for (const auto& [lineType, pen] : lines) {
        CompositeLineComponent line;
        line.lineType = lineType;
        line.pen = pen;
        result.push_back(line);
    }
    return result;
}

class AttributeResourcesTest : public InteropTesting::InCommandTest {
protected:
    // Names the attribute calls that changed the project, in order.
    std::vector<std::string> Writes() const {
        // Covers what the call log holds at that moment, so a test that writes twice clears the
        // log in between.
        return CallSequence({"ACAPI_Attribute_CreateExt", "ACAPI_Attribute_ModifyExt"});
    }
};

// A wall of two skins: brick and insulation, both cut with fills, both faced with plaster whose
// own fill comes first.
struct Wall {
    // Shared pointers, because one attribute can be referred to from several places and the tests
    // later read the guids that the write put into these same objects.
    std::shared_ptr<VectorFillAttribute> brickHatch = Named<VectorFillAttribute>(u"Brick hatch");
    std::shared_ptr<SolidFillAttribute> plasterFill = Named<SolidFillAttribute>(u"Plaster fill");
    std::shared_ptr<SymbolFillAttribute> gravel = Named<SymbolFillAttribute>(u"Gravel");
    std::shared_ptr<SurfaceMaterialAttribute> plaster = Named<SurfaceMaterialAttribute>(u"Plaster");
    std::shared_ptr<BuildingMaterialAttribute> brick = Named<BuildingMaterialAttribute>(u"Brick");
    std::shared_ptr<BuildingMaterialAttribute> insulation = Named<BuildingMaterialAttribute>(u"Insulation");
    std::shared_ptr<CompositeAttribute> composite = Named<CompositeAttribute>(u"Wall 35");

    Wall() {
        brickHatch->lines.resize(1);
        brickHatch->lines[0].AddLineLength(0.2, 0.1);
        plasterFill->percent = 100;
        gravel->lines = {zelkon::geom::LineSegment<double, 2>(0, 0, 1, 1)};
        plaster->fill = plasterFill;
        plaster->surfaceColor = {0.9, 0.8, 0.7};
        brick->cutFill = brickHatch;
        brick->cutSurface = plaster;
        brick->id = u"B-25";
        brick->manufacturer = u"Corvane";
        brick->description = u"Tégla";
        brick->thermalConductivity = 0.7;
        insulation->cutFill = gravel;
        // The same object as the brick's surface, so the chain reaches the plaster and its fill
        // twice in one write.
        insulation->cutSurface = plaster;
        insulation->thermalConductivity = 0.035;
        composite->components = {Skin(brick, 0.25, SkinIsCore, 3), Skin(insulation, 0.1, SkinIsFinish, 4)};
        composite->lineComponents = SkinLines({{1, 5}, {0, 6}, {1, 7}});
        composite->flags = CompositeWall | CompositeSlab;
        // Set by hand to the sum of the two skins, 0.25 + 0.1; the test expects the number to be
        // stored as given.
        composite->totalThickness = 0.35;
    }
};

TEST_F(AttributeResourcesTest, ACompositeIsWrittenWithItsWholeChainDependenciesFirst) {
    Wall wall;
    {
        // The context lives only in this block, so the second write further down starts without
        // any proxy from the first.
        SynchronizationContext context;
        ASSERT_EQ(context.Model2API(wall.composite), SyncResult::Created);
        // Brick hatch came first and has index 1, so the plaster fill has 2. Its second write,
        // through the insulation, overwrites the entry and keeps that index.
        EXPECT_EQ(context.GetProxy(wall.plasterFill).index, 2);
    }
    // Each write tries to create first and turns to a modify when the name is already taken. An
    // attribute met a second time therefore shows up as a create followed by a modify of the same
    // name.
    const std::vector<std::string> created = {
        "ACAPI_Attribute_CreateExt 4 Brick hatch",
        "ACAPI_Attribute_CreateExt 4 Plaster fill",
        "ACAPI_Attribute_CreateExt 6 Plaster",
        "ACAPI_Attribute_CreateExt " + BM + " Brick",
        "ACAPI_Attribute_CreateExt 4 Gravel",
        // The insulation's surface is the brick's: written again, found by name and overwritten.
        "ACAPI_Attribute_CreateExt 4 Plaster fill",
        "ACAPI_Attribute_ModifyExt 4 Plaster fill",
        "ACAPI_Attribute_CreateExt 6 Plaster",
        "ACAPI_Attribute_ModifyExt 6 Plaster",
        "ACAPI_Attribute_CreateExt " + BM + " Insulation",
        "ACAPI_Attribute_CreateExt 5 Wall 35",
    };
    EXPECT_EQ(Writes(), created);

    // Run after both passes, since the second one may change nothing but the conductivity, which
    // is compared outside for that reason. A failing ASSERT in here leaves only the lambda, and
    // the test goes on after the call.
    auto check = [&] {
        EXPECT_EQ(AttributeNames(API_FilltypeID),
                  (std::vector<std::u16string>{u"Brick hatch", u"Plaster fill", u"Gravel"}));
        EXPECT_EQ(AttributeNames(API_MaterialID), (std::vector<std::u16string>{u"Plaster"}));
        EXPECT_EQ(AttributeNames(API_BuildingMaterialID),
                  (std::vector<std::u16string>{u"Brick", u"Insulation"}));
        EXPECT_EQ(AttributeNames(API_CompWallID), (std::vector<std::u16string>{u"Wall 35"}));

        const Host::AttributeEntry* composite = AttributeNamed(API_CompWallID, u"Wall 35");
        // The model's own flags come out as the host's wall and slab flags, and the skin flags
        // below as the host's core and finish flags.
        EXPECT_EQ(composite->record.header.flags, APICWall_ForWall | APICWall_ForSlab);
        EXPECT_EQ(composite->record.compWall.totalThickness, 0.35);
        EXPECT_EQ(composite->record.compWall.componentCount, 2);
        ASSERT_EQ(composite->skins.size(), 2u);
        const API_CWallComponent& first = composite->skins[0];
        const API_CWallComponent& second = composite->skins[1];
        // References are stored as host indices. Looking the target up by name keeps the check
        // independent of the order in which the materials were written.
        EXPECT_EQ(first.buildingMaterial, AttributeNamed(API_BuildingMaterialID, u"Brick")->Index());
        EXPECT_EQ(second.buildingMaterial, AttributeNamed(API_BuildingMaterialID, u"Insulation")->Index());
        EXPECT_EQ(first.thickness, 0.25);
        EXPECT_EQ(first.flagBits, APICWallComp_Core);
        EXPECT_EQ(second.flagBits, APICWallComp_Finish);
        EXPECT_EQ(second.endFacePen, 4);
        ASSERT_EQ(composite->skinLines.size(), 3u);
        EXPECT_EQ(composite->skinLines[0].lineType, 1);
        EXPECT_EQ(composite->skinLines[1].lineType, 0);
        EXPECT_EQ(composite->skinLines[2].pen, 7);

        const Host::AttributeEntry* brick = AttributeNamed(API_BuildingMaterialID, u"Brick");
        EXPECT_EQ(brick->record.buildingMaterial.cutFill,
                  AttributeNamed(API_FilltypeID, u"Brick hatch")->Index());
        EXPECT_EQ(brick->record.buildingMaterial.cutSurface,
                  AttributeNamed(API_MaterialID, u"Plaster")->Index());
        EXPECT_EQ(brick->id, GS::UniString(u"B-25"));
        EXPECT_EQ(brick->manufacturer, GS::UniString(u"Corvane"));
        EXPECT_EQ(brick->description, GS::UniString(u"Tégla"));
        const Host::AttributeEntry* insulation = AttributeNamed(API_BuildingMaterialID, u"Insulation");
        EXPECT_EQ(insulation->record.buildingMaterial.cutFill,
                  AttributeNamed(API_FilltypeID, u"Gravel")->Index());
        const Host::AttributeEntry* plaster = AttributeNamed(API_MaterialID, u"Plaster");
        EXPECT_EQ(plaster->record.material.fillIndex,
                  AttributeNamed(API_FilltypeID, u"Plaster fill")->Index());

        // The host's guids are copied back into the model objects all along the chain, not just
        // into the composite that was passed in.
        EXPECT_EQ(wall.composite->guid, ModelGuid(composite->record.header.guid));
        EXPECT_EQ(wall.brick->guid, ModelGuid(brick->record.header.guid));
        EXPECT_EQ(wall.plaster->guid, ModelGuid(plaster->record.header.guid));
    };
    check();
    EXPECT_EQ(AttributeNamed(API_BuildingMaterialID, u"Brick")->record.buildingMaterial.thermalConductivity,
              0.7);

    // Written again: every attribute is found by name and overwritten in place.
    Host::CallLog().clear();
    // Changed deep in the chain, so the new value can reach the host only if the second pass
    // writes the dependencies again as well.
    wall.brick->thermalConductivity = 0.6;
    SynchronizationContext again;
    ASSERT_EQ(again.Model2API(wall.composite), SyncResult::Updated);
    // Overwriting keeps the entry, so the composite is still number 1 and no second one appears.
    EXPECT_EQ(again.GetProxy(wall.composite).index, 1);
    check();
    EXPECT_EQ(AttributeNamed(API_BuildingMaterialID, u"Brick")->record.buildingMaterial.thermalConductivity,
              0.6);
    const std::string create = "ACAPI_Attribute_CreateExt";
    std::vector<std::string> updated;
    // Builds the second pass from the first: each create is now followed by its modify. The two
    // modifies of the first pass are left out here because their creates already produce them, so
    // nine creates give eighteen calls.
    for (const std::string& call : created)
        if (call.compare(0, create.size(), create) == 0) {
            updated.push_back(call);
            updated.push_back("ACAPI_Attribute_ModifyExt" + call.substr(create.size()));
        }
    EXPECT_EQ(Writes(), updated);
}

// The numbers differ from field to field, so that a value stored in the wrong field fails the
// comparison.
TEST_F(AttributeResourcesTest, SurfaceMaterialValues) {
    // Not attached to the first surface, which must be written without any fill; it serves the
    // failing one at the end.
    auto fill = Named<SolidFillAttribute>(u"Fill");
    auto surface = Named<SurfaceMaterialAttribute>(u"Glass");
    surface->surfaceColor = {0.1, 0.2, 0.3};
    surface->specularColor = {0.4, 0.5, 0.6};
    surface->emissionColor = {0.7, 0.8, 0.9};
    surface->materialType = -2;
    surface->ambientReflection = 1;
    surface->diffuseReflection = 2;
    surface->specularReflection = 3;
    surface->transparency = 4;
    surface->shine = 5;
    surface->transparencyAttenuation = 6;
    surface->emissionAttenuation = 7;
    surface->fillColorIndex = 8;
    surface->textureStatus = 9;
    surface->textureSizeX = 1.5;
    surface->textureSizeY = 2.5;
    surface->textureAngle = 0.25;
    surface->textureName = u"glass.jpg";

    SynchronizationContext context;
    ASSERT_EQ(context.Model2API(surface), SyncResult::Created);
    // Without a fill, nothing else is written and the fill index stays 0.
    EXPECT_EQ(Writes(), (std::vector<std::string>{"ACAPI_Attribute_CreateExt 6 Glass"}));
    const API_MaterialType& stored = AttributeNamed(API_MaterialID, u"Glass")->record.material;
    EXPECT_EQ(stored.fillIndex, 0);
    // Samples another channel from each colour. All nine inputs differ, so a mix-up of these
    // channels or colours would show.
    EXPECT_EQ(stored.surfaceRGB.green, 0.2);
    EXPECT_EQ(stored.specularRGB.blue, 0.6);
    EXPECT_EQ(stored.emissionRGB.red, 0.7);
    EXPECT_EQ(stored.materialType, -2);
    EXPECT_EQ(
        (std::vector<Int16>{stored.ambientReflection, stored.diffuseReflection, stored.specularReflection,
                            stored.transparency, stored.shine, stored.transparencyAttenuation,
                            stored.emissionAttenuation, stored.fillColor, stored.texture.status}),
        (std::vector<Int16>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(stored.texture.xSize, 1.5);
    EXPECT_EQ(stored.texture.ySize, 2.5);
    EXPECT_EQ(stored.texture.rotation, 0.25);
    EXPECT_EQ(std::u16string(stored.texture.name), u"glass.jpg");
    // The test sets no switch for this; the texture comes out as on with a texture name given.
    EXPECT_TRUE(stored.textureOn);

    // A texture name too long for the host: the surface's fill stays written, the surface not.
    auto tooLong = Named<SurfaceMaterialAttribute>(u"Too long");
    tooLong->fill = fill;
    // The name is not cut to fit: copying it throws. Since the dependencies are written before the
    // surface's own record, the fill has reached the host by then.
    tooLong->textureName = std::u16string(256, u'x');
    EXPECT_EQ(MessageOf([&] { context.Model2API(tooLong); }), "CopyString: limit exceeded!");
    EXPECT_EQ(AttributeNames(API_MaterialID), (std::vector<std::u16string>{u"Glass"}));
    EXPECT_NE(AttributeNamed(API_FilltypeID, u"Fill"), nullptr);
}

// The fill is reached by two paths, directly as the cut fill and again through the surface, and
// the second visit is not skipped. It costs a create and a modify, but the entry stays the same
// one.
TEST_F(AttributeResourcesTest, ACutFillThatIsAlsoTheSurfacesFillIsWrittenTwice) {
    auto fill = Named<SolidFillAttribute>(u"Shared");
    auto surface = Named<SurfaceMaterialAttribute>(u"Surface");
    surface->fill = fill;
    auto material = Named<BuildingMaterialAttribute>(u"Material");
    material->cutFill = fill;
    material->cutSurface = surface;
    material->connectionPriority = (std::int64_t(1) << 32) + 17; // the host takes the low 32 bits
    material->cutFillPen = 11;
    material->cutFillBackgroundPen = 12;
    material->cutFillOrientation = 1;
    material->density = 1800;
    material->heatCapacity = 840;
    material->embodiedEnergy = 2.5;
    material->embodiedCarbon = 0.25;
    material->showUncutLines = true;

    SynchronizationContext context;
    ASSERT_EQ(context.Model2API(material), SyncResult::Created);
    EXPECT_EQ(Writes(), (std::vector<std::string>{
                            "ACAPI_Attribute_CreateExt 4 Shared", "ACAPI_Attribute_CreateExt 4 Shared",
                            "ACAPI_Attribute_ModifyExt 4 Shared", "ACAPI_Attribute_CreateExt 6 Surface",
                            "ACAPI_Attribute_CreateExt " + BM + " Material"}));
    const API_BuildingMaterialType& stored =
        AttributeNamed(API_BuildingMaterialID, u"Material")->record.buildingMaterial;
    // Host 19 numbers this type differently from the other versions.
    EXPECT_EQ(stored.head.typeID, HOST_VERSION == 19 ? 18 : 17);
    // Indices count separately for each attribute type, so the only fill and the only surface both
    // have index 1.
    EXPECT_EQ(stored.cutFill, 1);
    EXPECT_EQ(stored.cutSurface, 1);
    EXPECT_EQ(stored.connectionPriority, 17);
    EXPECT_EQ(stored.cutFillPen, 11);
    EXPECT_EQ(stored.cutFillBackgroundPen, 12);
    EXPECT_EQ(stored.cutFillOrientation, 1);
    EXPECT_EQ(stored.density, 1800);
    EXPECT_EQ(stored.heatCapacity, 840);
    EXPECT_EQ(stored.embodiedEnergy, 2.5);
    EXPECT_EQ(stored.embodiedCarbon, 0.25);
    EXPECT_TRUE(stored.showUncutLines);
    // Left alone by the test, and stored as off.
    EXPECT_FALSE(stored.collisionDetection);
}

TEST_F(AttributeResourcesTest, SkinsAndSkinLinesInThisVersionsLayout) {
    // Line types are the host's 32-bit index taken from the low 16 bits, with their sign.
    auto composite = Named<CompositeAttribute>(u"Slab");
    auto material = Named<BuildingMaterialAttribute>(u"Concrete");
    // The pen is cut to its low 16 bits: 0x10002 is stored as 2. The first skin line shows the
    // same for both of its values, 0x10001 becoming 1 and 0x10005 becoming 5.
    composite->components = {Skin(nullptr, 0.2, 0, 1), Skin(material, 0.1, SkinIsCore, 0x10002)};
    composite->lineComponents = SkinLines({{0x10001, 0x10005}, {0, 2}, {1, 3}});
    SynchronizationContext context;
    ASSERT_EQ(context.Model2API(composite), SyncResult::Created);

    const Host::AttributeEntry* stored = AttributeNamed(API_CompWallID, u"Slab");
    ASSERT_EQ(stored->skins.size(), 2u);
    EXPECT_EQ(stored->skins[0].buildingMaterial, 0); // a skin without building material
    EXPECT_EQ(stored->skins[1].buildingMaterial, 1);
    EXPECT_EQ(stored->skins[1].endFacePen, 2);
    ASSERT_EQ(stored->skinLines.size(), 3u);
    EXPECT_EQ(stored->skinLines[0].lineType, 1);
    EXPECT_EQ(stored->skinLines[0].pen, 5);
    EXPECT_EQ(stored->skinLines[2].pen, 3);
    // The host version's own record: 19 to 22 keep only line type and pen, 23 and 24 more after.
    EXPECT_EQ(sizeof(API_CWallLineComponent), HOST_VERSION <= 22 ? 8u : 16u);
    for (const API_CWallLineComponent& line : stored->skinLines) {
        // The fillers have to be set to 0 explicitly or by initialization, as they would otherwise
        // carry whatever the memory held.
        EXPECT_EQ(line.filler_1, 0);
#if HOST_VERSION >= 23
        EXPECT_EQ(line.filler_2, 0);
        EXPECT_EQ(line.filler_3, 0);
#endif
    }
}

TEST_F(AttributeResourcesTest, SkinLinesMustBeOneMoreThanSkins) {
    auto composite = Named<CompositeAttribute>(u"Broken");
    auto material = Named<BuildingMaterialAttribute>(u"Unwritten");
    // Three skins need 3 + 1 = 4 lines, but only three are given below.
    composite->components = {Skin(material, 0.1, 0, 1), Skin(material, 0.1, 0, 1), Skin(material, 0.1, 0, 1)};
    composite->lineComponents = SkinLines({{1, 1}, {1, 1}, {1, 1}});
    SynchronizationContext context;
    // The expected message is the text of the failed condition, compared character by character.
    EXPECT_EQ(MessageOf([&] { context.Model2API(composite); }),
              "boost::size(a.LineComponents()) != c.nComps + 1");
    // Nothing reached the host but the release of the resource's (empty) definition data.
    for (const auto& call : Host::CallLog())
        EXPECT_EQ(call.call, "ACAPI_DisposeAttrDefsHdlsExt");

    // The failed attempt left neither a composite nor a proxy in the way: with the fourth line the
    // same object goes through in the same context, and as Created, not Updated.
    composite->lineComponents = SkinLines({{1, 1}, {1, 1}, {1, 1}, {1, 1}});
    EXPECT_EQ(context.Model2API(composite), SyncResult::Created);
    EXPECT_EQ(AttributeNamed(API_CompWallID, u"Broken")->skins.size(), 3u);
    EXPECT_EQ(AttributeNamed(API_CompWallID, u"Broken")->skinLines.size(), 4u);
}

TEST_F(AttributeResourcesTest, AnUnwrittenDependencyStopsEverythingThatRefersToIt) {
    struct Case {
        const char* what;
        // A function instead of a ready fill, because the second case has to arm its faults when
        // its own turn comes. Each armed fault serves one call, and that case makes two attempts.
        std::function<std::shared_ptr<FillAttribute>()> cutFill;
        std::string message;
    };
    const Case cases[] = {
        {"a placeholder fill", [] { return Named<FillAttribute>(u"Placeholder"); },
         "SynchronizationContext.GetProxy(): ACPlanObject not imported yet :("},
        {"a fill the host rejects",
         [] {
             for (int i = 0; i < 2; ++i) // once for the material, once for the composite
                 Host::InjectFault("ACAPI_Attribute_CreateExt", "4 Rejected", APIERR_GENERAL);
             return Named<VectorFillAttribute>(u"Rejected");
         },
         // The refused write is named, not the developer's "not imported yet".
         "The host refused to write the VectorFillAttribute \"Rejected\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto material = Named<BuildingMaterialAttribute>(u"Material");
        material->cutFill = c.cutFill();
        auto composite = Named<CompositeAttribute>(u"Composite");
        composite->components = {Skin(material, 0.1, 0, 1)};
        composite->lineComponents = SkinLines({{1, 1}, {1, 1}});
        // New objects and a new context for each case, so nothing known from the previous one can
        // satisfy a reference.
        SynchronizationContext context;
        EXPECT_EQ(MessageOf([&] { context.Model2API(material); }), c.message);
        // The composite leads to the same material and fill, so the chain is tried from the bottom
        // again and ends with the same message, however far above the failing fill the call began.
        EXPECT_EQ(MessageOf([&] { context.Model2API(composite); }), c.message);
        EXPECT_TRUE(AttributeNames(API_BuildingMaterialID).empty());
        EXPECT_TRUE(AttributeNames(API_CompWallID).empty());
        EXPECT_TRUE(AttributeNames(API_FilltypeID).empty());
    }
}

// A dependency written before keeps its first proxy when its overwrite is refused: what refers to
// it is not written over values the host did not take.
TEST_F(AttributeResourcesTest, ARefusedOverwriteOfAWrittenDependencyStopsWhatRefersToIt) {
    auto fill = Named<VectorFillAttribute>(u"Hatch");
    auto material = Named<BuildingMaterialAttribute>(u"Material");
    material->cutFill = fill;
    SynchronizationContext context;
    // Written alone first, so the context already holds a proxy for the fill when the material
    // asks for it.
    ASSERT_EQ(context.Model2API(fill), SyncResult::Created);
    // Only the modify is made to fail. The material writes its fill again, the create finds the
    // name taken, and the overwrite that follows is the call the host refuses.
    Host::InjectFault("ACAPI_Attribute_ModifyExt", "4 Hatch", APIERR_GENERAL);
    EXPECT_EQ(MessageOf([&] { context.Model2API(material); }),
              "The host refused to write the VectorFillAttribute \"Hatch\"");
    EXPECT_TRUE(AttributeNames(API_BuildingMaterialID).empty());
}

TEST_F(AttributeResourcesTest, ARefusalInsideTheChainKeepsWhatWasWritten) {
    Wall wall;
    // Breaks the chain in the middle. The brick's hatch, plaster fill and surface are already in
    // the project, while gravel, insulation and composite come later in the order and are not
    // reached.
    Host::InjectFault("ACAPI_Attribute_CreateExt", BM + " Brick", APIERR_REFUSEDCMD);
    SynchronizationContext context;
    // Caught by hand because the test needs the host's error code from the exception, not its
    // text.
    try {
        context.Model2API(wall.composite);
        FAIL() << "no exception";
    } catch (const SyncException& e) {
        EXPECT_EQ(e.GetCode(), APIERR_REFUSEDCMD);
    }
    EXPECT_EQ(AttributeNames(API_FilltypeID), (std::vector<std::u16string>{u"Brick hatch", u"Plaster fill"}));
    EXPECT_EQ(AttributeNames(API_MaterialID), (std::vector<std::u16string>{u"Plaster"}));
    EXPECT_TRUE(AttributeNames(API_BuildingMaterialID).empty());
    EXPECT_EQ(context.GetProxy(wall.plaster).index, 1);
    // A refused attribute gets no proxy, so asking for it throws instead of giving an index that
    // the host does not have.
    EXPECT_THROW(context.GetProxy(wall.brick), zelkon::ZelkonException);
    // This error is not mistaken for a taken name, so no overwrite is attempted after it.
    EXPECT_TRUE(CallsOf("ACAPI_Attribute_ModifyExt").empty());
}

TEST_F(AttributeResourcesTest, ALayerIsItsName) {
    SynchronizationContext context;
    auto layer = Named<LayerAttribute>(u"Walls");
    ASSERT_EQ(context.Model2API(layer), SyncResult::Created);
    const Host::AttributeEntry* stored = AttributeNamed(API_LayerID, u"Walls");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->record.header.flags, 0);
    // The name now exists, so the same object written again in the same context counts as an
    // update.
    EXPECT_EQ(context.Model2API(layer), SyncResult::Updated);
}

TEST_F(AttributeResourcesTest, ZoneCategoryWithAndWithoutItsStamp) {
    Host::LibPartRecord stamp;
    stamp.fileName = u"Zone Stamp.gsm";
    stamp.docName = u"Irodai pecsét";
    Host::LibPartParam height;
    height.name = "height";
    height.real = 2.75;
    Host::LibPartParam widths;
    widths.name = "widths";
    widths.isArray = true;
    // A 2 by 1 array, hence the two numbers below.
    widths.dim1 = 2;
    widths.dim2 = 1;
    widths.numbers = {0.5, 0.75};
    stamp.params = {height, widths};
    // Another part is registered first, so the stamp is not the only one and a lookup that just
    // took the first part would give the wrong index.
    Host::AddLibPart(Host::LibPartRecord{u"Other.gsm", "", 0, 0, {}, u"Other"});
    const Int32 stampIndex = Host::AddLibPart(stamp);

    auto office = Named<ZoneCategoryAttribute>(u"Office");
    office->code = u"OF";
    // The stamp is named by its document name, not its file name.
    office->stampName = u"Irodai pecsét";
    office->color = {0.25, 0.5, 0.75};
    auto storage = Named<ZoneCategoryAttribute>(u"Storage");
    storage->stampName = u"Missing Stamp";
    // No library part has this document name. The 7 is there to show that a failed lookup leaves
    // the index as it was.
    storage->stampIndex = 7;
    auto hall = Named<ZoneCategoryAttribute>(u"Hall");
    // This is the file name of an existing part. It must not match, so the index stays 7 and no
    // parameters are taken over.
    hall->stampName = u"Zone Stamp.gsm";
    hall->stampIndex = 7;

    SynchronizationContext context;
    ASSERT_EQ(context.Model2API(office), SyncResult::Created);
    ASSERT_EQ(context.Model2API(storage), SyncResult::Created);
    ASSERT_EQ(context.Model2API(hall), SyncResult::Created);
    // A stamp that is found has its index written back into the model object as well.
    EXPECT_EQ(office->stampIndex, stampIndex);
    EXPECT_EQ(storage->stampIndex, 7);
    EXPECT_EQ(hall->stampIndex, 7);
    EXPECT_TRUE(AttributeNamed(API_ZoneCatID, u"Hall")->additionalParameters.empty());

    const Host::AttributeEntry* stored = AttributeNamed(API_ZoneCatID, u"Office");
    EXPECT_EQ(std::u16string(stored->record.zoneCat.code), u"OF");
    EXPECT_EQ(std::u16string(stored->record.zoneCat.stampName), u"Irodai pecsét");
    EXPECT_EQ(stored->record.zoneCat.rgb.blue, 0.75);
    ASSERT_EQ(stored->additionalParameters.size(), 2u);
    EXPECT_EQ(stored->additionalParameters[0].value.real, 2.75);
    // Array values are kept apart from the plain ones, under the position of their parameter:
    // widths is second, so its two doubles are at 1.
    EXPECT_EQ(stored->parameterArrays[1].size(), 2 * sizeof(double));
    EXPECT_TRUE(AttributeNamed(API_ZoneCatID, u"Storage")->additionalParameters.empty());

    // Tries both text fields through a pointer to member. Each round uses a new object, so only
    // the field under test is too long, and the list of names afterwards shows that neither object
    // was stored.
    for (auto field : {&ZoneCategoryAttribute::code, &ZoneCategoryAttribute::stampName}) {
        auto tooLong = Named<ZoneCategoryAttribute>(u"Too long");
        (*tooLong).*field = std::u16string(256, u'z');
        EXPECT_EQ(MessageOf([&] { context.Model2API(tooLong); }), "CopyString: limit exceeded!");
    }
    EXPECT_EQ(AttributeNames(API_ZoneCatID), (std::vector<std::u16string>{u"Office", u"Storage", u"Hall"}));
}

// A resource that reads the host attribute of a name.
template <typename R> struct Reader : R {
    // The parameter hides the member of the same name, and the member comes from a base that
    // depends on R, so this-> is needed on both counts.
    explicit Reader(const std::u16string& name) { this->name = GS::UniString(name); }
};

TEST_F(AttributeResourcesTest, ReadBackMaterialsAndZoneCategories) {
    Wall wall;
    wall.plaster->textureName = u"plaster.png";
    wall.plaster->shine = 12;
    auto zone = Named<ZoneCategoryAttribute>(u"Hall");
    zone->code = u"H";
    zone->stampName = u"Stamp";
    zone->color = {1, 0, 0.5};
    // Has to be registered before the zone is written, because writing looks the stamp up by name
    // and keeps the index checked at the end.
    const Int32 stamp = Host::AddLibPart(Host::LibPartRecord{u"Stamp.gsm", "", 0, 0, {}, u"Stamp"});
    SynchronizationContext context;
    ASSERT_EQ(context.Model2API(wall.composite), SyncResult::Created);
    ASSERT_EQ(context.Model2API(zone), SyncResult::Created);

    Reader<SurfaceMaterialResource> surfaceReader(u"Plaster");
    // The order matters for each reader: it gets its name, searches the host for it, and only then
    // fills a model object from what it found.
    ASSERT_EQ(surfaceReader.SearchAPIObjectImpl(DefinitionLevel::Definitions), NoError);
    SurfaceMaterialAttribute surface;
    // Set beforehand so that the null check below means something: reading does not resolve the
    // fill, and it clears a link left in the object. The cut fill of the material below is
    // prepared for the same reason.
    surface.fill = wall.plasterFill;
    surfaceReader.Api2ModelImpl(surface, context, DefinitionLevel::Definitions);
    EXPECT_EQ(surface.name, u"Plaster");
    EXPECT_EQ(surface.shine, 12);
    EXPECT_EQ(surface.surfaceColor.red, 0.9);
    EXPECT_EQ(surface.textureName, u"plaster.png");
    EXPECT_EQ(surface.fill, nullptr);

    Reader<BuildingMaterialResource> materialReader(u"Brick");
    ASSERT_EQ(materialReader.SearchAPIObjectImpl(DefinitionLevel::Definitions), NoError);
    BuildingMaterialAttribute material;
    material.cutFill = wall.brickHatch;
    materialReader.Api2ModelImpl(material, context, DefinitionLevel::Definitions);
    // The index read from the host agrees with the one the context noted when it wrote the brick.
    EXPECT_EQ(material.index, context.GetProxy(wall.brick).index);
    EXPECT_EQ(material.id, u"B-25");
    EXPECT_EQ(material.manufacturer, u"Corvane");
    EXPECT_EQ(material.description, u"Tégla");
    EXPECT_EQ(material.thermalConductivity, 0.7);
    EXPECT_EQ(material.cutFill, nullptr);
    EXPECT_EQ(material.cutSurface, nullptr);

    Reader<ZoneCategoryResource> zoneReader(u"Hall");
    ASSERT_EQ(zoneReader.SearchAPIObjectImpl(DefinitionLevel::Definitions), NoError);
    ZoneCategoryAttribute readZone;
    zoneReader.Api2ModelImpl(readZone, context, DefinitionLevel::Definitions);
    EXPECT_EQ(readZone.code, u"H");
    EXPECT_EQ(readZone.stampName, u"Stamp");
    EXPECT_EQ(readZone.color.blue, 0.5);
    // The test never set this index on the zone. It was found through the document name at writing
    // and comes back from the stored record.
    EXPECT_EQ(readZone.stampIndex, stamp);
}

} // namespace
