/*
 * Drives CheckSelection against a simulated project and checks what it leaves in SelectedElements,
 * SelectedComposite and WorkingTemplate. A test places elements that use a composite, selects
 * them, builds a controller and then reads the selection, since the controller takes its input
 * from the project and not from arguments. Refused host calls are staged with Host::InjectFault,
 * and their effect is read from the session report or from the exception thrown. The host's state
 * is shared by all controllers of a test, so loops clear the report before a round that counts its
 * entries. One test goes further and saves the template read, then loads it with a second
 * controller.
 */
#include "tests/src/controllers/ControllerTest.hpp"

#include "host/src/Report.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/SelectionBuilders.hpp"
#include "tests/support/ExceptionMessage.hpp"

#include "src/Messages.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"

namespace {

// Supplies two wall composites made of the same material, so that a selection can be of one
// composite or mix two. They differ in name, thickness and permitted element kinds: the second one
// may be used for slabs too.
class SelectionReadingTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        UseSamples();
        board_ = HostTesting::AddBuildingMaterial(u"Board");
        first_ = HostTesting::AddComposite(u"First", APICWall_ForWall, {{board_, 0.1}});
        second_ = HostTesting::AddComposite(u"Second", APICWall_ForWall | APICWall_ForSlab, {{board_, 0.2}});
    }

    // Indexes the host gave in SetUp. They stay 0 until then, and a 0 passed to PlaceStructured
    // stands for an element without a composite in the table below.
    API_AttributeIndex board_ = 0;
    API_AttributeIndex first_ = 0;
    API_AttributeIndex second_ = 0;
};

// The result is false just for a selection that mixes two composites. Elements without a composite
// are passed over and do not turn it false, and an empty selection gives true with nothing
// counted.
TEST_F(SelectionReadingTest, OnlyWallsSlabsRoofsAndShellsOfOneCompositeAreCounted) {
    struct Case {
        const char* name;
        std::vector<std::pair<API_ElemTypeID, int>> selected; // type, composite: 0 none, 1 first, 2 second
        bool result;
        std::vector<size_t> counted; // positions in the selection
    };
    // In the third case the basic wall at position 0 is skipped and the composite wall at position
    // 1 is counted, so the expected list is {1}. In the last case the roof uses the second
    // composite and the shell the first, which clears the whole count even though both are
    // supported kinds.
    const Case cases[] = {
        {"nothing selected", {}, true, {}},
        {"a basic wall and an object", {{API_WallID, 0}, {API_ObjectID, 0}}, true, {}},
        {"a composite wall and a basic wall", {{API_WallID, 0}, {API_WallID, 2}}, true, {1}},
        {"every kind of one composite",
         {{API_ShellID, 2}, {API_WallID, 2}, {API_SlabID, 2}, {API_RoofID, 2}},
         true,
         {0, 1, 2, 3}},
        {"two composites", {{API_WallID, 1}, {API_SlabID, 2}}, false, {}},
        {"two composites among others",
         {{API_ObjectID, 0}, {API_RoofID, 2}, {API_WallID, 0}, {API_ShellID, 1}},
         false,
         {}},
    };
    for (bool marquee : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (marquee ? " in a marquee" : ""));
            Host::CallLog().clear();
            std::vector<API_Guid> guids;
            // The identifiers are collected in the order of the case, so that the positions in
            // counted can index them. Objects have no structure to choose and take the other
            // builder.
            for (const auto& [type, composite] : c.selected) {
                if (type == API_ObjectID)
                    guids.push_back(HostTesting::PlaceElement(HostTesting::NewElement(API_ObjectID)));
                else
                    guids.push_back(HostTesting::PlaceStructured(type, composite == 0   ? 0
                                                                       : composite == 1 ? first_
                                                                                        : second_));
            }
            HostTesting::SelectElements(guids, marquee);
            auto controller = Build();
            EXPECT_EQ(controller->CheckSelection(), c.result);
            // The expected array follows the selection's order, so the comparison also fails when
            // the right elements are collected in another order.
            GS::Array<API_Guid> expected;
            for (size_t i : c.counted)
                expected.Push(guids[i]);
            EXPECT_EQ(controller->SelectedElements, expected);
            // The three results go together: a composite and layers are there exactly when at
            // least one element was counted. A mixed selection therefore leaves no half-filled
            // template.
            EXPECT_EQ(controller->SelectedComposite != nullptr, !c.counted.empty());
            EXPECT_EQ(controller->WorkingTemplate->Layers.empty(), c.counted.empty());
            EXPECT_TRUE(Host::LiveBlocks().empty());
        }
}

// Follows three skins into layers: one matched to a catalogue product, one for which a product is
// made, and a second skin of the catalogue material with other flags.
TEST_F(SelectionReadingTest, TheCompositeBecomesTheWorkingTemplate) {
    // The catalogue's brick under its material name, a material of the project, and the
    // catalogue's brick again with a conductivity of the project's own.
    const API_AttributeIndex brick = HostTesting::AddBuildingMaterial(u"TG_Corvane Blokk 30");
    Host::AttributeEntry foreign = HostTesting::NewAttribute(API_BuildingMaterialID, u"Foreign Board");
    foreign.record.buildingMaterial.connectionPriority = 42;
    foreign.record.buildingMaterial.thermalConductivity = 0.3;
    foreign.record.buildingMaterial.cutFillPen = 7;
    foreign.id = GS::UniString("FB-1");
    const API_AttributeIndex foreignIndex = HostTesting::AddAttribute(foreign);
    // Changed in the stored attribute before the selection is read, so that the layer has to take
    // 0.2 from the project instead of the catalogue's value.
    Host::FindAttribute(API_BuildingMaterialID, brick)->record.buildingMaterial.thermalConductivity = 0.2;
    const API_AttributeIndex composite =
        HostTesting::AddComposite(u"Mixed", APICWall_ForWall | APICWall_ForShell,
                                  {{brick, 0.3, APICWallComp_Core, 3},
                                   {foreignIndex, 0.0125, APICWallComp_Finish, 4},
                                   {brick, 0.05, 6, 5}});
    HostTesting::SelectElements({HostTesting::PlaceStructured(API_WallID, composite)});
    auto controller = Build();
    ASSERT_TRUE(controller->CheckSelection());

    const auto& selected = *controller->SelectedComposite;
    EXPECT_EQ(selected.name, u"Mixed");
    EXPECT_EQ(selected.flags, APICWall_ForWall | APICWall_ForShell);
    ASSERT_EQ(selected.components.size(), 3u);
    // The last skin was given 6 in the place where the others have the core or finish flag. It is
    // read with no flag bits, and its layer is expected to be of the core type further down.
    EXPECT_EQ(selected.components[2].flagBits, 0);
    const auto& tmpl = *controller->WorkingTemplate;
    EXPECT_EQ(tmpl.Name, u"Mixed");
    EXPECT_EQ(tmpl.ElemTypeMask, Corvane::Wall | Corvane::Shell);
    EXPECT_EQ(tmpl.DefaultElemType, 0);
    ASSERT_EQ(tmpl.Layers.size(), 3u);

    // The material name "TG_Corvane Blokk 30" leads to the product P_BRICK_30. The layer points at
    // the catalogue's own product, not at a copy, and shows the product's name without the
    // material's prefix.
    const auto& catalogueBrick = controller->DB.FindProduct(u"P_BRICK_30");
    const auto& first = *tmpl.Layers[0];
    EXPECT_EQ(first.CurrentProduct, catalogueBrick);
    EXPECT_EQ(first.Name, u"Corvane Blokk 30");
    EXPECT_EQ(first.Thickness, 300);
    // The project's conductivity differs from the catalogue's.
    EXPECT_DOUBLE_EQ(first.Lambda, 0.2);
    // The groups offered for the layer come from the catalogue, so a matched product has them,
    // while the layer made for the foreign material has a null ChoiceGroup. Code that uses
    // ChoiceGroup must allow for both.
    ASSERT_NE(first.ChoiceGroup, nullptr);
    ASSERT_EQ(first.ChoiceGroup->MemberGroups.size(), 1u);
    EXPECT_EQ(first.ChoiceGroup->MemberGroups[0]->Id, u"G_WALLS");

    const auto& second = *tmpl.Layers[1];
    // 0.0125 m is 12.5 mm and is cut to 12, not rounded to 13.
    EXPECT_EQ(second.Thickness, 12);
    // The layer holds no conductivity of its own here: Lambda is -1, and the project's 0.3 is
    // found as ThCond on the product made for the material.
    EXPECT_EQ(second.Lambda, -1.0);
    EXPECT_EQ(second.ChoiceGroup, nullptr);
    const auto& made = *second.CurrentProduct;
    EXPECT_TRUE(made.IsGeneralLayer);
    // The made product belongs to the layer alone. Reading a selection must not add products to
    // the catalogue.
    EXPECT_FALSE(controller->DB.ContainsProductByName(u"Foreign Board"));
    EXPECT_EQ(made.Name, u"Foreign Board");
    EXPECT_EQ(made.Type, Corvane::Layer_Type::finish);
    // The two pens have different sources: 4 is given with the skin, 7 is the cut fill pen of the
    // building material.
    EXPECT_EQ(made.FramePen, 4);
    EXPECT_EQ(made.FillForegroundPen, 7);
    EXPECT_EQ(made.ACId, u"FB-1");
    EXPECT_DOUBLE_EQ(made.ThCond, 0.3);
    // The product keeps the priority as the user interface shows it, so the expected value is
    // obtained from the same host conversion of 42. The check that the shown value is not 42
    // matters: if the conversion changed nothing, an unconverted priority would pass as well.
    Int32 shown = 0;
    Int32 element = 42;
    ACAPI_Goodies(APIAny_Elem2UIPriorityID, &element, &shown);
    EXPECT_NE(shown, 42);
    EXPECT_EQ(made.Priority, shown);

    EXPECT_EQ(tmpl.Layers[2]->LayerType, Corvane::Layer_Type::core);
    EXPECT_EQ(tmpl.Layers[2]->Thickness, 50);
    EXPECT_TRUE(Host::LiveBlocks().empty());
}

// Mended: a skin of 1.001 m was read as 1000 mm, as 1.001 * 1000 is 1000.99... in doubles.
TEST_F(SelectionReadingTest, SkinThicknessesAreCutToWholeMillimetresAsWritten) {
    // Besides the exact values, 1.0019 m is 1001.9 mm and must give 1001, so a fix for 1.001
    // cannot simply round to the nearest millimetre. 0.0009 m gives 0, and its layer is still
    // expected.
    const std::pair<double, double> cases[] = {
        {1.001, 1001}, {2.002, 2002}, {1.023, 1023}, {0.0125, 12}, {1.0019, 1001}, {0.3, 300}, {0.0009, 0},
    };
    std::vector<HostTesting::SkinSpec> skins;
    for (const auto& [metres, mm] : cases)
        skins.push_back({board_, metres});
    const API_AttributeIndex composite = HostTesting::AddComposite(u"Thick", APICWall_ForWall, skins);
    HostTesting::SelectElements({HostTesting::PlaceStructured(API_WallID, composite)});
    auto controller = Build();
    ASSERT_TRUE(controller->CheckSelection());
    const auto& layers = controller->WorkingTemplate->Layers;
    // Asserted before the loop because cases is indexed by layer position. It also shows that the
    // skin cut to 0 mm was not dropped.
    ASSERT_EQ(layers.size(), std::size(cases));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(layers[i]->Thickness, cases[i].second);
    }
}

// Records the host fills start zeroed: when the host refuses, what the add-on reads of them is
// zero, not what the memory held.
TEST_F(SelectionReadingTest, RecordsStartZeroedWhenTheHostRefusesToFillThem) {
    const API_Guid wall = HostTesting::PlaceStructured(API_WallID, second_);
    HostTesting::SelectElements({wall}, true);

    Host::InjectFault("ACAPI_Selection_Get", "", APIERR_GENERAL);
    auto unread = Build();
    unread->CheckSelection();
    EXPECT_TRUE(unread->SelectedElements.IsEmpty());
    ASSERT_EQ(Host::SessionReport().size(), 1u);
    EXPECT_TRUE(Host::SessionReport()[0].alert);
    EXPECT_EQ(Host::Misuses(), std::vector<std::string>{});
    Host::Misuses().clear();

    // The composite's record or its skins cannot be read: no modification mode, rather than a
    // structure of stray bits or without its skins, and the user is told.
    for (const char* call : {"ACAPI_Attribute_Get", "ACAPI_Attribute_GetDefExt"}) {
        SCOPED_TRACE(call);
        Host::SessionReport().clear();
        // The detail names attribute type and index, so the fault hits the composite's own record
        // or definition and not the reading of its materials.
        Host::InjectFault(call, std::to_string(API_CompWallID) + " #" + std::to_string(second_),
                          APIERR_GENERAL);
        auto controller = Build();
        // True does not mean that a composite was read. A failed reading gives true as well, and
        // shows itself in the null SelectedComposite, the empty lists and the alert.
        EXPECT_TRUE(controller->CheckSelection());
        EXPECT_EQ(controller->SelectedComposite, nullptr);
        EXPECT_TRUE(controller->SelectedElements.IsEmpty());
        EXPECT_EQ(controller->WorkingTemplate->ElemTypeMask, 0);
        EXPECT_TRUE(controller->WorkingTemplate->Layers.empty());
        ASSERT_EQ(Host::SessionReport().size(), 1u);
        EXPECT_TRUE(Host::SessionReport()[0].alert);
        EXPECT_TRUE(Host::LiveBlocks().empty());
    }
}

} // namespace

namespace {

// Mended: a layer made for a project material was saved with an empty product id, and from then
// on every command failed on the own-data file.
TEST_F(SelectionReadingTest, ATemplateReadFromTheProjectSavesAndLoadsWithItsLayers) {
    // The same project material lies on both sides of a catalogue brick, so saving has to cope
    // with one material that appears twice as well as with a mix of own and catalogue products.
    const API_AttributeIndex brick = HostTesting::AddBuildingMaterial(u"TG_Corvane Blokk 30");
    const API_AttributeIndex composite = HostTesting::AddComposite(
        u"Project wall", APICWall_ForWall, {{board_, 0.1}, {brick, 0.3}, {board_, 0.02}});
    HostTesting::SelectElements({HostTesting::PlaceStructured(API_WallID, composite)});
    auto controller = Build();
    ASSERT_TRUE(controller->CheckSelection());
    controller->SaveTemplateToOwndata();
    // The id is read after saving and copied, as it is the key under which the second controller
    // must find the template.
    const std::u16string id = controller->CurrentTemplate->Id;

    // Emptied so that whatever the report holds afterwards comes from building the second
    // controller.
    Host::SessionReport().clear();
    auto reread = Build();
    EXPECT_TRUE(Host::SessionReport().empty()) << "nothing was skipped";
    ASSERT_TRUE(reread->DB.ContainsTemplate(id));
    const auto& layers = reread->DB.FindTemplate(id)->Layers;
    ASSERT_EQ(layers.size(), 3u);
    const std::u16string names[] = {u"Board", u"Corvane Blokk 30", u"Board"};
    const double thicknesses[] = {100, 300, 20};
    for (size_t i = 0; i < layers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layers[i]->Name, names[i]);
        EXPECT_EQ(layers[i]->Thickness, thicknesses[i]);
    }
    // The brick is tied to the catalogue's product again, while the boards come back as own
    // products that carry the material's name.
    EXPECT_EQ(layers[1]->CurrentProduct, reread->DB.FindProduct(u"P_BRICK_30"));
    for (size_t i : {0u, 2u}) {
        EXPECT_TRUE(layers[i]->CurrentProduct->IsOwnProduct);
        EXPECT_EQ(layers[i]->CurrentProduct->Name, u"Board");
    }
}

} // namespace

namespace {

// Mended: a selection the host could not give was taken as none, and a skin whose material could
// not be read was dropped, so writing the composite back lost a layer.
TEST_F(SelectionReadingTest, ASelectionThatCannotBeReadWholeIsReportedAndNothingIsModified) {
    // The unreadable material lies between two readable skins. Skipping it would leave a plausible
    // composite of two layers, which is the result the test rules out.
    const API_AttributeIndex lost = HostTesting::AddBuildingMaterial(u"Lost");
    const API_AttributeIndex composite =
        HostTesting::AddComposite(u"Three", APICWall_ForWall, {{board_, 0.1}, {lost, 0.2}, {board_, 0.1}});
    struct Case {
        const char* name;
        std::string call;
        std::string detail;
        std::string message;
    };
    const Case cases[] = {
        {"the selection", "ACAPI_Selection_Get", "",
         Corvane::utils::Message(Corvane::MessageId::SelectionUnread,
                                 zelkon::ac::interop::HostErrorText(APIERR_GENERAL))},
        {"a skin's material", "ACAPI_Attribute_Get",
         std::to_string(API_BuildingMaterialID) + " #" + std::to_string(lost),
         Corvane::utils::Message(Corvane::MessageId::LayerMaterialUnread, "Three, 2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host::SessionReport().clear();
        HostTesting::SelectElements({HostTesting::PlaceStructured(API_WallID, composite)});
        auto controller = Build();
        // Injected after the controller is built, so that the fault meets the reading in
        // CheckSelection.
        Host::InjectFault(c.call, c.detail, APIERR_GENERAL);
        EXPECT_TRUE(controller->CheckSelection());
        EXPECT_TRUE(controller->SelectedElements.IsEmpty());
        EXPECT_EQ(controller->SelectedComposite, nullptr);
        EXPECT_TRUE(controller->WorkingTemplate->Layers.empty());
        ASSERT_EQ(Host::SessionReport().size(), 1u);
        EXPECT_EQ(zelkon::S(Host::SessionReport()[0].text), c.message);
        EXPECT_TRUE(Host::SessionReport()[0].alert);
        EXPECT_TRUE(Host::LiveBlocks().empty());
    }
}

// Board is a material without a catalogue product, so a product has to be made for it, and that
// needs the converted priority. Unlike the unreadable records above, this failure leaves
// CheckSelection as an exception that names the material.
TEST_F(SelectionReadingTest, APriorityTheHostCannotConvertStopsTheReading) {
    const API_AttributeIndex composite =
        HostTesting::AddComposite(u"Boards", APICWall_ForWall, {{board_, 0.1}});
    HostTesting::SelectElements({HostTesting::PlaceStructured(API_WallID, composite)});
    auto controller = Build();
    Host::InjectFault("ACAPI_Goodies", "E2UP", APIERR_GENERAL);
    EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>([&] { controller->CheckSelection(); }),
              Corvane::utils::Message(Corvane::MessageId::PriorityNotConverted, "Board"));
}

} // namespace
