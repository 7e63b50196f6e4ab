/*
 * Checks what applying a build-up writes into the simulated host project: the composite, its
 * building materials, tool defaults, selected elements, listing properties, favourites and the
 * tool switch. A test fills the controller's working template through Work(), sets selection and
 * options on the controller, runs the command through Apply() and then reads the host's state
 * back. The host state is global and the controller is shared by the cases of a test, so loops
 * over cases reset whatever an earlier case could have left behind. Failures are provoked by
 * faults injected into host calls just before Apply().
 */
#include "tests/src/controllers/ControllerTest.hpp"

#include "src/Messages.hpp"

#include "host/src/Environment.hpp"
#include "host/src/Report.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/PropertyBuilders.hpp"
#include "host/testing/SelectionBuilders.hpp"

#include "tests/support/ExceptionMessage.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>

namespace {

using Corvane::Template;

class CompositeWritingTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        UseSamples();
        UseSample("TG_listazasDB.xml");
        // The samples are put into the data folder before the controller is built. The listing
        // rules are looked up again while a build-up is applied, so a test can still replace that
        // file later.
        controller_ = Build();
    }

    // The result is a reference. A test that goes on using a product after replacing controller_
    // has to copy the pointer first, as the tests here do with `const auto`.
    const std::shared_ptr<Corvane::Product>& Product(const std::u16string& id) const {
        return controller_->DB.FindProduct(id);
    }
    // Each call makes a new layer, so a test can change one layer of a product without touching
    // another. The product is shared, not copied. Changes to the layer belong after
    // SetProductData(), which fills it from the product.
    static std::shared_ptr<Template::TLayer> LayerOf(const std::shared_ptr<Corvane::Product>& product) {
        auto layer = std::make_shared<Template::TLayer>();
        layer->SetProductData(product);
        return layer;
    }
    // Changes the controller's current template in place, so WorkingTemplate must not be null. The
    // vector is the caller's copy, but the layers in it are shared pointers. `mask` is a set of
    // element type bits; `defaultType` 0 means none, and the cast lets a test pass a combination
    // of bits as well.
    void Work(const std::u16string& name, std::uint16_t mask, std::uint16_t defaultType,
              std::vector<std::shared_ptr<Template::TLayer>> layers) const {
        auto& tmpl = *controller_->WorkingTemplate;
        tmpl.Name = name;
        tmpl.ElemTypeMask = mask;
        tmpl.DefaultElemType = Corvane::AC_Elem_Type(defaultType);
        tmpl.Layers = std::move(layers);
    }
    // Runs the write inside a command context, as the host would call it. An exception from the
    // write comes out of here, which the refusal tests rely on.
    void Apply() {
        InCommand([&] {
            controller_->ApplyCompositeToPlan();
            return 0;
        });
    }

    // Throws instead of returning null, so a missing composite ends the test with its name in the
    // message. The reference points at the host's own entry, so take it after Apply() and do not
    // keep it over Host::ResetProject().
    static const Host::AttributeEntry& Composite(const std::u16string& name) {
        const Host::AttributeEntry* entry = HostTesting::AttributeNamed(API_CompWallID, name);
        if (entry == nullptr)
            throw std::runtime_error("no composite " + zelkon::S(name));
        return *entry;
    }
    // An index without a material gives "(none)", so a list of skin names keeps its length and
    // shows which skin is at fault.
    static std::u16string MaterialName(API_AttributeIndex index) {
        const Host::AttributeEntry* entry = HostTesting::AttributeAt(API_BuildingMaterialID, index);
        return entry ? entry->name.Units() : u"(none)";
    }
    static std::vector<std::u16string> SkinMaterials(const Host::AttributeEntry& composite) {
        std::vector<std::u16string> names;
        for (const auto& skin : composite.skins)
            names.push_back(MaterialName(skin.buildingMaterial));
        return names;
    }
    // Pairs of line type and pen in the order of the composite. A composite has one line more than
    // it has skins: one above the first, and one below each skin.
    static std::vector<std::pair<Int32, Int32>> Lines(const Host::AttributeEntry& composite) {
        std::vector<std::pair<Int32, Int32>> lines;
        for (const auto& line : composite.skinLines)
            lines.emplace_back(line.lineType, line.pen);
        return lines;
    }

    std::unique_ptr<Corvane::CorvaneController> controller_;
};

// Follows one build-up through the whole write: composite, materials, tool defaults, elements,
// undo step and tool switch.
TEST_F(CompositeWritingTest, TheBuildUpGoesIntoTheProjectAndTheToolsAndElementsChangeInOneUndoStep) {
    const auto& etics = controller_->DB.FindTemplate(u"T_WALL_ETICS");
    Work(u"Wall and slab", Corvane::Wall | Corvane::Slab, Corvane::Wall, etics->Layers);
    const API_Guid wall = HostTesting::PlaceStructured(API_WallID, 0);
    const API_Guid slab = HostTesting::PlaceStructured(API_SlabID, 0);
    // The roof is selected too, but the mask has no bit for it. It shows that a selected element
    // of another type is left alone.
    const API_Guid roof = HostTesting::PlaceStructured(API_RoofID, 0);
    controller_->SelectedElements = {wall, slab, roof};
    controller_->OpenToolSettings = true;
    Apply();

    const Host::AttributeEntry& composite = Composite(u"Wall and slab");
    EXPECT_EQ(composite.record.header.flags, APICWall_ForWall | APICWall_ForSlab);
    EXPECT_EQ(
        SkinMaterials(composite),
        (std::vector<std::u16string>{u"TG_Corvane Mészvakolat", u"TG_Corvane Blokk 30",
                                     u"TG_Corvane Homlokzati lemez 150 mm", u"TG_Corvane Mészvakolat"}));
    // Layers are measured in millimetres and skins in metres: the 150 mm board becomes 0.15. The
    // four skins add up to 0.015 + 0.3 + 0.15 + 0.015 = 0.48, the total checked below.
    std::vector<double> thicknesses;
    std::vector<Int16> flags;
    for (const auto& skin : composite.skins) {
        thicknesses.push_back(skin.thickness);
        flags.push_back(skin.flagBits);
    }
    EXPECT_THAT(thicknesses, testing::ElementsAre(testing::DoubleEq(0.015), testing::DoubleEq(0.3),
                                                  testing::DoubleEq(0.15), testing::DoubleEq(0.015)));
    EXPECT_EQ(flags, (std::vector<Int16>{APICWallComp_Finish, APICWallComp_Core, APICWallComp_Core,
                                         APICWallComp_Finish}));
    EXPECT_DOUBLE_EQ(composite.record.compWall.totalThickness, 0.48);

    // The materials carry the layers' values; the priority shown to the user is converted.
    const Host::AttributeEntry* brick =
        HostTesting::AttributeNamed(API_BuildingMaterialID, u"TG_Corvane Blokk 30");
    ASSERT_NE(brick, nullptr);
    // The expected priority comes from the host's own conversion of 800, not from a fixed number.
    // The check that it differs from 800 matters: if the conversion changed nothing, a priority
    // written without converting it would pass as well.
    Int32 shown = 800;
    Int32 expected = 0;
    ACAPI_Goodies(APIAny_UI2ElemPriorityID, &shown, &expected);
    EXPECT_NE(expected, 800);
    EXPECT_EQ(brick->record.buildingMaterial.connectionPriority, expected);
    EXPECT_DOUBLE_EQ(brick->record.buildingMaterial.thermalConductivity, 0.114);
    EXPECT_DOUBLE_EQ(brick->record.buildingMaterial.density, 750);
    EXPECT_EQ(brick->manufacturer.Units(), u"Corvane");

    const API_AttributeIndex index = composite.Index();
    for (API_ElemTypeID type : {API_WallID, API_SlabID}) {
        SCOPED_TRACE(type);
        const API_Element defaults = HostTesting::ToolDefaultsOf(type);
        // The data of the element types share a union in API_Element, so the type decides which
        // member may be read.
        EXPECT_EQ(type == API_WallID ? defaults.wall.modelElemStructureType
                                     : defaults.slab.modelElemStructureType,
                  API_CompositeStructure);
        EXPECT_EQ(type == API_WallID ? defaults.wall.composite : defaults.slab.composite, index);
    }
    EXPECT_EQ(HostTesting::ElementOf(wall).wall.composite, index);
    EXPECT_EQ(HostTesting::ElementOf(slab).slab.composite, index);
    // Roofs are not in the mask.
    EXPECT_EQ(HostTesting::ElementOf(roof).roof.shellBase.composite, 0);
    EXPECT_EQ(HostTesting::ToolDefaultsOf(API_RoofID).roof.shellBase.composite, 0);

    // One undo step holds every change of tools and elements; the tool switch comes after it.
    ASSERT_EQ(Host::UndoSteps().size(), 1u);
    EXPECT_EQ(Host::UndoSteps()[0].name, Corvane::LocalizedUText(Corvane::UndoText::CreateComposite));
    EXPECT_FALSE(Host::UndoSteps()[0].name.empty());
    // Comparing the calls inside the step with the calls of the whole command proves that none of
    // them ran outside it. The count of two element changes stands for the wall and the slab; the
    // roof gets no call.
    const auto& inside = Host::UndoSteps()[0].calls;
    for (const char* call : {"ACAPI_Element_ChangeDefaults", "ACAPI_Element_Change"})
        EXPECT_EQ(std::count(inside.begin(), inside.end(), call),
                  static_cast<std::ptrdiff_t>(CallsOf(call).size()))
            << call;
    EXPECT_EQ(std::count(inside.begin(), inside.end(), "ACAPI_Element_Change"), 2);
    // The attributes are created outside the undoable command, so undoing the step does not cover
    // them.
    EXPECT_EQ(std::count(inside.begin(), inside.end(), "ACAPI_Attribute_CreateExt"), 0);
    EXPECT_TRUE(Host::Toolbox().anySelected);
    EXPECT_EQ(Host::Toolbox().selected.typeID, API_WallID);
    // One settings dialog opens, for the default element type, because OpenToolSettings was set.
    ASSERT_EQ(Host::Toolbox().settingsDialogs.size(), 1u);
    EXPECT_EQ(Host::Toolbox().settingsDialogs[0].typeID, API_WallID);
    const std::vector<std::string> order =
        CallSequence({"ACAPI_Attribute_CreateExt", "ACAPI_CallUndoableCommand", "ACAPI_Environment"});
    ASSERT_FALSE(order.empty());
    // The entries begin with the name of the call and may go on with details, so rfind(..., 0)
    // tests the beginning alone. The last of the three calls has to be the tool switch, after the
    // undoable command has ended.
    EXPECT_EQ(order.back().rfind("ACAPI_Environment", 0), 0u) << order.back();
}

// The listing rules copied in SetUp() decide which values go to which property. Here one is a text
// taken from the database and the other the controller's UValue, a real number.
TEST_F(CompositeWritingTest, ListingPropertiesGoToTheToolDefaultsAndTheSelectedElements) {
    // Group and property names must be spelled as in the rules file, because the rules refer to
    // them by name.
    const API_Guid group = HostTesting::AddPropertyGroup(u"Corvane");
    const API_Guid maker = HostTesting::AddPropertyDefinition(HostTesting::NewDefinition(group, u"Gyártó"));
    const API_Guid uValue = HostTesting::AddPropertyDefinition(
        HostTesting::NewDefinition(group, u"Hőátbocsátási tényező (U)", Host::PropertyType::Real));
    const API_Guid wall = HostTesting::PlaceStructured(API_WallID, 0);
    controller_->SelectedElements = {wall};
    controller_->UValue = 0.21;
    Work(u"Listed", Corvane::Wall | Corvane::Shell, 0, controller_->DB.FindTemplate(u"T_WALL_BRICK")->Layers);
    Apply();

    // Hosts before 20 have no element properties. The test runs there too and then expects no
    // value at all, while the rest of the write must still work.
    const bool hostHasProperties = HOST_VERSION >= 20;
    for (const auto& value : {HostTesting::DefaultPropertyValue(API_WallID, maker),
                              HostTesting::ElementPropertyValue(wall, maker)}) {
        // A missing value on a host that has properties ends the test here. The `if` below
        // therefore skips the comparison just on the older hosts.
        ASSERT_EQ(value.has_value(), hostHasProperties);
        if (value) {
            EXPECT_EQ(value->text, u"Corvane Építőanyag Kft.");
        }
    }
    for (const auto& value : {HostTesting::DefaultPropertyValue(API_WallID, uValue),
                              HostTesting::ElementPropertyValue(wall, uValue)}) {
        ASSERT_EQ(value.has_value(), hostHasProperties);
        if (value) {
            EXPECT_DOUBLE_EQ(value->real, 0.21);
        }
    }
    // Shells get no listing properties.
    EXPECT_FALSE(HostTesting::DefaultPropertyValue(API_ShellID, maker).has_value());
    if (hostHasProperties)
        for (const char* call : {"ACAPI_Element_SetProperties"}) {
            // Undoing the step has to take back the properties together with the composite, so
            // their call must be inside it. at(0) throws if the command made no step.
            const auto& inside = Host::UndoSteps().at(0).calls;
            EXPECT_NE(std::find(inside.begin(), inside.end(), call), inside.end()) << call;
        }
}

// Two neighbouring layers share one line, and the tests below fix which of the two layers decides
// it.
TEST_F(CompositeWritingTest, SkinLinesFollowTheLayersLines) {
    const auto concrete = Product(u"GL_CONCRETE");
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Template::TLayer>> layers;
        std::vector<std::pair<Int32, Int32>> lines;
    };
    auto first = LayerOf(concrete);
    first->TopLinePen = 5;
    first->TopLineType = 1;
    first->BottomLinePen = 6;
    first->BottomLineType = 1;
    // The top pen 7 of this layer must not show up: the shared line takes pen 6 from the bottom of
    // the layer above. Its own bottom line is not needed, so it gets pen 0.
    auto second = LayerOf(concrete);
    second->TopLinePen = 7;
    second->BottomLineNeed = false;
    auto hiddenTop = LayerOf(concrete);
    hiddenTop->TopLineNeed = false;
    hiddenTop->TopLinePen = 9;
    hiddenTop->BottomLinePen = 4;
    // Two layers give three lines: pen 5 from the first top, 6 from the first bottom, 0 for the
    // last. One layer gives two: its top pen 9 is dropped for 0, its bottom pen 4 stays.
    const Case cases[] = {
        {"the bottom line of one layer stands above the next", {first, second}, {{1, 5}, {1, 6}, {1, 0}}},
        {"a top line that is not needed has pen 0", {hiddenTop}, {{1, 0}, {1, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name is also the name of the composite, so the cases do not meet in the project
        // and need no reset between them.
        Work(zelkon::U(c.name), Corvane::Wall, 0, c.layers);
        Apply();
        EXPECT_EQ(Lines(Composite(zelkon::U(c.name))), c.lines);
    }
}

TEST_F(CompositeWritingTest, ALayerWithAChangedNameGetsACopyOfItsProductsMaterial) {
    const auto brick = Product(u"P_BRICK_30");
    // The changed name alone asks for a separate material. The other values are changed as well,
    // to show that they go into the copy and not into the material of the product.
    auto renamed = LayerOf(brick);
    renamed->Name = u"Brick B";
    renamed->Lambda = 0.2;
    renamed->Density = 900;
    renamed->Thickness = 250;
    auto kept = LayerOf(brick);
    Work(u"Two bricks", Corvane::Wall, 0, {renamed, kept});
    Apply();

    const Host::AttributeEntry& composite = Composite(u"Two bricks");
    // The skins keep the order of the layers. The second layer kept its name and uses the
    // product's material under its prefixed name, while the copy has exactly the name given to the
    // layer.
    EXPECT_EQ(SkinMaterials(composite), (std::vector<std::u16string>{u"Brick B", u"TG_Corvane Blokk 30"}));
    // 250 mm in the layer, 0.25 m in the skin.
    EXPECT_DOUBLE_EQ(composite.skins[0].thickness, 0.25);
    const Host::AttributeEntry* copy = HostTesting::AttributeNamed(API_BuildingMaterialID, u"Brick B");
    ASSERT_NE(copy, nullptr);
    EXPECT_DOUBLE_EQ(copy->record.buildingMaterial.thermalConductivity, 0.2);
    EXPECT_DOUBLE_EQ(copy->record.buildingMaterial.density, 900);
    // What a layer does not change, such as manufacturer and identifier, still comes from the
    // product.
    EXPECT_EQ(copy->manufacturer.Units(), u"Corvane");
    EXPECT_EQ(copy->id.Units(), u"CV-BR30");
    const Host::AttributeEntry* own =
        HostTesting::AttributeNamed(API_BuildingMaterialID, u"TG_Corvane Blokk 30");
    // The product's own material must show 0.114 and 750, not the 0.2 and 900 of the renamed
    // layer, although both were written by one command.
    ASSERT_NE(own, nullptr);
    EXPECT_DOUBLE_EQ(own->record.buildingMaterial.thermalConductivity, 0.114);
    EXPECT_DOUBLE_EQ(own->record.buildingMaterial.density, 750);
}

TEST_F(CompositeWritingTest, UnsetLayerValuesDoNotReachTheProject) {
    // The air gap gives no conductivity or density: the layer holds -1 for them.
    auto air = LayerOf(Product(u"GL_AIR"));
    // Guards the premise of the test: if the sample product had a density, the checks below would
    // no longer say anything about unset values.
    ASSERT_LT(air->Density, 0);
    Work(u"Air", Corvane::Wall, 0, {air});
    Apply();
    const Host::AttributeEntry* material =
        HostTesting::AttributeNamed(API_BuildingMaterialID, u"Átszellőztetett légrés");
    ASSERT_NE(material, nullptr);
    const auto& record = material->record.buildingMaterial;
    // An unset value has to arrive as exactly 0, never as the negative marker. Nothing is
    // calculated here, so the comparison needs no tolerance.
    for (double value : {record.thermalConductivity, record.density, record.heatCapacity,
                         record.embodiedEnergy, record.embodiedCarbon})
        EXPECT_EQ(value, 0.0);
}

TEST_F(CompositeWritingTest, AChosenOptionReplacesTheMaterialsSurface) {
    // The tile's colour option appends the chosen value to its surface reference.
    const auto tile = Product(u"P_TILE_CLASSIC");
    // The surface that the option leads to has to be among the controller's surfaces when the
    // build-up is applied, so it is added by hand.
    auto grey = std::make_shared<zelkon::ac::SurfaceMaterialAttribute>();
    grey->name = u"Roof Tile - Grey";
    controller_->surfaceMaterials.AddAttribute(grey);
    auto layer = LayerOf(tile);
    layer->ParameterResults = {"_grey"};
    // A second layer without a chosen option stands beside the tile, so the write also handles a
    // layer whose ParameterResults are left as they were.
    auto unchosen = LayerOf(Product(u"P_PLASTER_LIME"));
    Work(u"Grey tiles", Corvane::Roof, 0, {layer, unchosen});
    Apply();
    const Host::AttributeEntry* material =
        HostTesting::AttributeNamed(API_BuildingMaterialID, u"TG_Corvane Klasszikus tetőcserép");
    ASSERT_NE(material, nullptr);
    // The material holds its cut surface as an attribute index, so the surface is looked up by
    // that index and compared by name.
    const Host::AttributeEntry* surface =
        HostTesting::AttributeAt(API_MaterialID, material->record.buildingMaterial.cutSurface);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->name.Units(), u"Roof Tile - Grey");
}

// Mask and default type are independent: the mask decides which tools and elements get the
// composite and which favourites are stored, while the default type just picks the tool to switch
// to.
TEST_F(CompositeWritingTest, TheDefaultElementTypeChoosesTheToolAndTheFavouriteIsAsked) {
    struct Case {
        const char* name;
        std::uint16_t mask;
        std::uint16_t defaultType;
        bool favorite;
        API_ElemTypeID tool;
    };
    // API_ZombieElemID stands for "no tool is selected". The default type selects one if it is a
    // single type: Roof gives the roof tool, while 0 and Wall | Roof give none, even though their
    // masks are valid.
    const Case cases[] = {
        {"no default type", Corvane::Wall, 0, true, API_ZombieElemID},
        {"a combination is no type", Corvane::Wall | Corvane::Roof, Corvane::Wall | Corvane::Roof, false,
         API_ZombieElemID},
        {"roof", Corvane::Roof | Corvane::Shell, Corvane::Roof, true, API_RoofID},
        {"every tool", Corvane::Wall | Corvane::Slab | Corvane::Roof | Corvane::Shell, 0, true,
         API_ZombieElemID},
        {"shell", Corvane::Shell, Corvane::Shell, false, API_ShellID},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one controller and one host. Without the reset, a tool selected or a
        // favourite stored by an earlier case would be counted in this one.
        Host::ResetProject();
        const API_Guid shell = HostTesting::PlaceStructured(API_ShellID, 0);
        controller_->SelectedElements = {shell};
        controller_->AddToFavorites = c.favorite;
        controller_->OpenToolSettings = false;
        Work(zelkon::U(c.name), c.mask, c.defaultType, {LayerOf(Product(u"GL_CONCRETE"))});
        Apply();
        EXPECT_EQ(Host::Toolbox().anySelected, c.tool != API_ZombieElemID);
        if (c.tool != API_ZombieElemID) {
            EXPECT_EQ(Host::Toolbox().selected.typeID, c.tool);
        }
        EXPECT_TRUE(Host::Toolbox().settingsDialogs.empty());
        // Mended: favourite names are the host's across tools, so one favourite under the build-up's
        // name replaced (hosts 19 to 22) or kept out (23 on) the one of the tool before.
        std::vector<std::pair<std::u16string, API_ElemTypeID>> expected;
        using Corvane::MessageId;
        // The order matters, since the stored favourites are compared as a list. For the case
        // "roof" the mask holds Roof and Shell, so two favourites are expected, first the roof's
        // and then the shell's, each with its tool's name in brackets.
        const std::tuple<std::uint16_t, API_ElemTypeID, MessageId> tools[] = {
            {Corvane::Wall, API_WallID, MessageId::WallTool},
            {Corvane::Slab, API_SlabID, MessageId::SlabTool},
            {Corvane::Roof, API_RoofID, MessageId::RoofTool},
            {Corvane::Shell, API_ShellID, MessageId::ShellTool}};
        for (const auto& [bit, type, toolName] : tools)
            if (c.favorite && (c.mask & bit))
                expected.emplace_back(
                    zelkon::U(std::string(c.name) + " (" + Corvane::utils::Message(toolName) + ")"), type);
        std::vector<std::pair<std::u16string, API_ElemTypeID>> stored;
        for (const auto& favorite : HostTesting::StoredFavorites())
            stored.emplace_back(favorite.name, favorite.element.header.typeID);
        EXPECT_EQ(stored, expected);
        const Int32 index = Composite(zelkon::U(c.name)).Index();
        // The shell is selected in all cases but changes just where the mask has the Shell bit:
        // index 0 for "no default type", the new composite for "roof", "every tool" and "shell".
        EXPECT_EQ(HostTesting::ElementOf(shell).shell.shellBase.composite,
                  (c.mask & Corvane::Shell) ? index : 0);
    }
}

// Without a working template the command goes by TopEntity. A library object then becomes the
// default of the object tool, and no composite is made.
TEST_F(CompositeWritingTest, ALibraryObjectProductPlacesItsLibraryPart) {
    const Int32 part = HostTesting::AddLibPart(u"Corvane Skylight 78x118.gsm", 0.78, 1.18);
    // A copy, so that clearing SurfaceRef leaves the product in the database as it is. For this
    // kind of product that field names the library part.
    auto unnamed = std::make_shared<Corvane::Product>(*Product(u"P_SKYLIGHT"));
    unnamed->SurfaceRef.clear();
    struct Case {
        const char* name;
        std::shared_ptr<Corvane::BoxableEntity> top;
        bool placed;
    };
    // The first case is the one that places something. The others each break one condition: no
    // part name, a product of another kind, and an entity that is no product at all.
    const Case cases[] = {
        {"the skylight", Product(u"P_SKYLIGHT"), true},
        {"no library part name", unnamed, false},
        {"a layer product", Product(u"P_BRICK_30"), false},
        {"a product group", controller_->DB.FindProdGroup(u"G_ROOF_WINDOWS"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The project is not reset here, so the toolbox and the object tool's defaults are cleared
        // by hand. Otherwise the part placed by the first case would still be found in the
        // following ones.
        Host::Toolbox() = Host::ToolboxState();
        HostTesting::SetToolDefaults(HostTesting::NewElement(API_ObjectID));
        controller_->WorkingTemplate = nullptr;
        controller_->TopEntity = c.top;
        controller_->OpenToolSettings = false;
        // Taken before Apply() and compared afterwards, so the check holds whatever composites the
        // project has already.
        const auto composites = HostTesting::AttributeNames(API_CompWallID);
        Apply();
        EXPECT_EQ(HostTesting::AttributeNames(API_CompWallID), composites);
        EXPECT_EQ(HostTesting::ToolDefaultsOf(API_ObjectID).object.libInd, c.placed ? part : 0);
        EXPECT_EQ(Host::Toolbox().anySelected, c.placed);
        // The settings dialog opens for a placed part even though OpenToolSettings is false; that
        // option does not govern library objects.
        EXPECT_EQ(Host::Toolbox().settingsDialogs.size(), c.placed ? 1u : 0u);
    }
}

TEST_F(CompositeWritingTest, ACompositeTheProjectDoesNotTakeChangesNoToolOrElement) {
    struct Case {
        const char* name;
        bool withLayer;
        bool refused;
    };
    // The host takes no composite without skins.
    const Case cases[] = {{"no layers", false, false}, {"refused by the host", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        const API_Guid wall = HostTesting::PlaceStructured(API_WallID, 0);
        controller_->SelectedElements = {wall};
        std::vector<std::shared_ptr<Template::TLayer>> layers;
        if (c.withLayer)
            layers.push_back(LayerOf(Product(u"GL_CONCRETE")));
        Work(zelkon::U(c.name), Corvane::Wall, Corvane::Wall, layers);
        if (c.refused)
            Host::InjectFault("ACAPI_Attribute_CreateExt", "5 " + std::string(c.name), APIERR_GENERAL);
        // The failure has to leave the write as an exception. The checks after it show that
        // creating the composite comes before the undoable command: no step, no changed default or
        // element, no tool switch.
        EXPECT_THROW(Apply(), zelkon::ZelkonException);
        EXPECT_TRUE(HostTesting::AttributeNames(API_CompWallID).empty());
        EXPECT_TRUE(Host::UndoSteps().empty());
        EXPECT_EQ(HostTesting::ElementOf(wall).wall.modelElemStructureType, API_BasicStructure);
        EXPECT_EQ(HostTesting::ToolDefaultsOf(API_WallID).wall.modelElemStructureType, API_BasicStructure);
        EXPECT_FALSE(Host::Toolbox().anySelected);
    }
}

// Mended: the priorities were converted inside the undoable command after the tool default had
// changed, so a refused conversion left a half-written composite and no undo step.
TEST_F(CompositeWritingTest, WhatCannotBeConvertedStopsTheWriteBeforeTheProjectChanges) {
    {
        Host::ResetProject();
        const API_Guid wall = HostTesting::PlaceStructured(API_WallID, 0);
        controller_->SelectedElements = {wall};
        // Favourites are switched on so that the empty list checked below means something; with
        // the option off it would be empty anyway.
        controller_->AddToFavorites = true;
        auto layer = LayerOf(Product(u"P_BRICK_30"));
        Work(u"A priority the host cannot convert", Corvane::Wall | Corvane::Slab, Corvane::Wall, {layer});
        // Makes the conversion of the priority fail, which the write needs for the brick's
        // material.
        Host::InjectFault("ACAPI_Goodies", "U2EP", APIERR_GENERAL);
        const std::string message = TestSupport::MessageOf<zelkon::ZelkonException>([&] { Apply(); });
        // The message names the product, so the user can tell which layer stopped the write.
        EXPECT_EQ(message,
                  Corvane::utils::Message(Corvane::MessageId::PriorityNotConverted, "Corvane Blokk 30"));
        EXPECT_TRUE(HostTesting::AttributeNames(API_CompWallID).empty());
        // The materials are checked as well as the composite: the conversion has to succeed before
        // the first attribute is created, because attributes are outside the undo step and would
        // stay behind.
        EXPECT_TRUE(HostTesting::AttributeNames(API_BuildingMaterialID).empty());
        EXPECT_TRUE(Host::UndoSteps().empty());
        EXPECT_TRUE(HostTesting::StoredFavorites().empty());
        EXPECT_EQ(HostTesting::ElementOf(wall).wall.modelElemStructureType, API_BasicStructure);
        EXPECT_EQ(HostTesting::ToolDefaultsOf(API_WallID).wall.modelElemStructureType, API_BasicStructure);
        EXPECT_FALSE(Host::Toolbox().anySelected);
    }
}

// Mended: rules that could not be read stopped the write after the user's OK, with LOAD FAILED
// and the build-up gone, and rules without their root were passed over without a word. The
// composite is written, with its tools and selected elements; only the listing properties are
// left out, and the user is told for which tools and why. A missing rules file gives none.
TEST_F(CompositeWritingTest, ListingRulesThatCannotBeReadCostOnlyTheListingProperties) {
    // The path is part of the expected messages, so it is built in the same form as the write
    // reports it.
    const std::string file = (DataFolder() / "TG_listazasDB.xml").string();
    // A complete rule for walls. The escaped bytes are the UTF-8 form of the accented letters in
    // the name of the property defined below; without that match even a rule that was read would
    // give no value.
    const std::string wallRule =
        "<TGWallPropery DBTableRef=\"TGTexts\" DBpropertyRef=\"id:text_company\" "
        "ACPropGroupRef=\"Corvane\" ACPropRef=\"Gy\xc3\xa1rt\xc3\xb3\" ConstCompatibility=\"all\"/>";
    struct Case {
        const char* name;
        std::string content; // empty: no rules file
        std::string failure; // how the reason begins; empty: the rules were read
        bool wallRead;       // the wall's rules were read, and not the slab's
    };
    // "sample" is a marker for the sample file, not content. In the last case the slab's rule
    // holds the byte FF, which cannot occur in UTF-8, while the wall's rule is good: the tools are
    // read separately, and one failing does not take the other along.
    const Case cases[] = {
        {"the sample rules", "sample", "", false},
        {"no rules file", "", "", false},
        {"a damaged file", "<Root><TGWallProperies><TGWallPropery DBTableRef=", "Xml parse error in " + file,
         false},
        {"another root", "<Rules><TGWallProperies>" + wallRule + "</TGWallProperies></Rules>",
         "Xml object Root not found in " + file, false},
        {"text that is not UTF-8",
         "<Root><TGSlabProperies><TGSlabProperty DBTableRef=\"Calculated\" ACPropGroupRef=\"Corvane\" "
         "ACPropRef=\"\xff\" ConstCompatibility=\"all\"/></TGSlabProperies><TGWallProperies>" +
             wallRule + "</TGWallProperies></Root>",
         file + ": text that is not UTF-8", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::ResetProject();
        Host::SessionReport().clear();
        // Removes what the case before has left; a file that is not there is no error. The
        // controller stays the same, so the different outcomes also show that the rules are not
        // kept from an earlier write.
        std::filesystem::remove(file);
        if (c.content == "sample")
            UseSample("TG_listazasDB.xml");
        else if (!c.content.empty())
            WriteData("TG_listazasDB.xml", c.content);
        const API_Guid group = HostTesting::AddPropertyGroup(u"Corvane");
        const API_Guid maker =
            HostTesting::AddPropertyDefinition(HostTesting::NewDefinition(group, u"Gyártó"));
        const API_Guid wall = HostTesting::PlaceStructured(API_WallID, 0);
        controller_->SelectedElements = {wall};
        const std::u16string name = zelkon::U(c.name);
        // The shell is in the mask though it has no listing properties. It has to get the
        // composite in each case and must not be named in the alert.
        Work(name, Corvane::Wall | Corvane::Slab | Corvane::Shell, Corvane::Wall,
             {LayerOf(Product(u"P_BRICK_30"))});
        ASSERT_NO_THROW(Apply());

        const Host::AttributeEntry& composite = Composite(name);
        EXPECT_EQ(HostTesting::ElementOf(wall).wall.modelElemStructureType, API_CompositeStructure);
        EXPECT_EQ(HostTesting::ToolDefaultsOf(API_WallID).wall.composite, composite.Index());
        EXPECT_EQ(HostTesting::ToolDefaultsOf(API_SlabID).slab.composite, composite.Index());
        EXPECT_EQ(HostTesting::ToolDefaultsOf(API_ShellID).shell.shellBase.composite, composite.Index());
        EXPECT_EQ(Host::UndoSteps().size(), 1u);
        EXPECT_TRUE(Host::Toolbox().anySelected);

        // The wall gets its value if its own rule was read, so in the UTF-8 case it does, despite
        // the alert about the slab. Hosts before 20 never give one.
        const bool given = (c.content == "sample" || c.wallRead) && HOST_VERSION >= 20;
        EXPECT_EQ(HostTesting::DefaultPropertyValue(API_WallID, maker).has_value(), given);
        EXPECT_EQ(HostTesting::ElementPropertyValue(wall, maker).has_value(), given);
        std::vector<std::string> alerts;
        for (const auto& entry : Host::SessionReport())
            if (entry.alert)
                alerts.push_back(zelkon::S(entry.text));
        if (c.failure.empty()) {
            // The text after << is evaluated just when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(alerts.empty()) << alerts.front();
        } else {
            ASSERT_EQ(alerts.size(), 1u);
            // If the file as a whole could not be read, the alert names the wall and slab tools in
            // this order; if just the slab's rule failed, it names the slab tool alone.
            const std::string tools = c.wallRead
                                          ? Corvane::utils::Message(Corvane::MessageId::SlabTool)
                                          : Corvane::utils::Message(Corvane::MessageId::WallTool) + ", " +
                                                Corvane::utils::Message(Corvane::MessageId::SlabTool);
            const std::string told =
                Corvane::utils::Message(Corvane::MessageId::ListingRulesUnread, {c.name, tools, c.failure});
            // Compared as a beginning, because the reason may go on with details of the parser
            // that the case does not spell out.
            EXPECT_EQ(alerts[0].rfind(told, 0), 0u) << alerts[0];
        }
    }
}

// Mended: the alert repeated a line for every selected element the host refused. It has a line
// per refused step and error, with the number of elements.
TEST_F(CompositeWritingTest, TheRefusalAlertHasALinePerRefusalWithTheNumberOfElements) {
    std::vector<API_Guid> walls;
    for (int i = 0; i < 4; ++i)
        walls.push_back(HostTesting::PlaceStructured(API_WallID, 0));
    controller_->SelectedElements = {walls[0], walls[1], walls[2], walls[3]};
    Work(u"Refused walls", Corvane::Wall, 0, {LayerOf(Product(u"P_BRICK_30"))});
    // Each fault is used up by one call. The first three walls are refused with GENERAL, BADID and
    // GENERAL, and the fourth call goes through.
    for (GSErrCode error : {APIERR_GENERAL, APIERR_BADID, APIERR_GENERAL})
        Host::InjectFault("ACAPI_Element_Change", "", error);
    // Clears the report so that the count below covers the alerts of this command alone.
    Host::SessionReport().clear();
    Apply();

    std::vector<std::string> alerts;
    for (const auto& entry : Host::SessionReport())
        if (entry.alert)
            alerts.push_back(zelkon::S(entry.text));
    ASSERT_EQ(alerts.size(), 1u);
    using Corvane::utils::Message;
    // The refusals are grouped by error in the order in which they first came up: GENERAL with 2
    // elements, then BADID with 1. The heading comes first, with the name of the build-up.
    EXPECT_EQ(alerts[0], Message(Corvane::MessageId::RefusedHeading, "Refused walls") + "\n" +
                             Message(Corvane::MessageId::RefusedElementStructure,
                                     {"2", zelkon::ac::interop::HostErrorText(APIERR_GENERAL)}) +
                             "\n" +
                             Message(Corvane::MessageId::RefusedElementStructure,
                                     {"1", zelkon::ac::interop::HostErrorText(APIERR_BADID)}));
    // The refusals before it do not stop the loop over the elements: the last wall still gets the
    // composite.
    EXPECT_EQ(HostTesting::ElementOf(walls[3]).wall.modelElemStructureType, API_CompositeStructure);
}

// Mended (decision): two layers of one product shared one building material, which took the
// last layer's values for both. Layers with other values now get materials of their own, named
// after the product's with " (2)", " (3)", ... in layer order; layers with the same values share.
TEST_F(CompositeWritingTest, LayersOfOneProductWithOtherValuesGetMaterialsOfTheirOwn) {
    const auto brick = Product(u"P_BRICK_30");
    auto edited = LayerOf(brick);
    edited->Lambda = 0.5;
    // A negative conductivity counts as unset, so this layer takes the product's 0.114 and differs
    // from the edited one with 0.5.
    auto unset = LayerOf(brick);
    unset->Lambda = -1;
    auto again = LayerOf(brick);
    again->Lambda = 0.5;
    auto denser = LayerOf(brick);
    denser->Density = 900;
    // The second round uses a new controller on the same project. It has to find the materials
    // written by the first round and give the same names again.
    for (int command = 0; command < 2; ++command) {
        SCOPED_TRACE(command);
        Work(u"Bricks", Corvane::Wall, 0, {edited, unset, again, denser});
        Apply();
        const Host::AttributeEntry& composite = Composite(u"Bricks");
        // The first layer takes the plain name with 0.5. The second has 0.114 and becomes (2), the
        // third equals the first and shares its material, and the fourth has the density 900 and
        // becomes (3).
        EXPECT_EQ(SkinMaterials(composite),
                  (std::vector<std::u16string>{u"TG_Corvane Blokk 30", u"TG_Corvane Blokk 30 (2)",
                                               u"TG_Corvane Blokk 30", u"TG_Corvane Blokk 30 (3)"}));
        const struct {
            const char16_t* name;
            double lambda;
            double density;
        } materials[] = {{u"TG_Corvane Blokk 30", 0.5, 750},
                         {u"TG_Corvane Blokk 30 (2)", 0.114, 750},
                         {u"TG_Corvane Blokk 30 (3)", 0.114, 900}};
        for (const auto& m : materials) {
            SCOPED_TRACE(zelkon::S(m.name));
            const Host::AttributeEntry* material =
                HostTesting::AttributeNamed(API_BuildingMaterialID, m.name);
            ASSERT_NE(material, nullptr);
            EXPECT_DOUBLE_EQ(material->record.buildingMaterial.thermalConductivity, m.lambda);
            EXPECT_DOUBLE_EQ(material->record.buildingMaterial.density, m.density);
        }
        // The next command with the same build-up gives the same materials, no new ones.
        EXPECT_EQ(HostTesting::AttributeNames(API_BuildingMaterialID).size(), 3u);
        // Replaces the controller but not the project, so nothing remembered in memory can help
        // the next round. The layers stay valid, since the test holds them and their product
        // itself.
        controller_ = Build();
    }
}

} // namespace
