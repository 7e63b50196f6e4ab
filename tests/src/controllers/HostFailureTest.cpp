// The main command's road against a host that refuses one call: reading the data and the
// selection, writing the composite, and applying it to the tools and the selected elements.
#include "tests/src/controllers/ControllerTest.hpp"

#include "src/Messages.hpp"

#include "Location.hpp"
#include "host/src/Report.hpp"
#include "host/testing/AttributeBuilders.hpp"
#include "host/testing/ProjectBuilders.hpp"
#include "host/testing/SelectionBuilders.hpp"

#include "zelkon/Strings.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

class HostFailureTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        UseSamples();
        UseSample("TG_listazasDB.xml");
    }

    // A project whose selected wall uses a composite of the name the build-up is written under,
    // so that the write overwrites it; the user's own solid fill has the name of a catalogue fill,
    // which the write overwrites too.
    void BuildProject() {
        HostTesting::AddFill(u"Insulation", APIFill_Solid);
        const API_AttributeIndex board = HostTesting::AddBuildingMaterial(u"Board");
        const API_AttributeIndex composite =
            HostTesting::AddComposite(u"Wall and slab", APICWall_ForWall | APICWall_ForSlab, {{board, 0.1}});
        HostTesting::SelectElements({HostTesting::PlaceStructured(API_WallID, composite)});
    }

    struct Outcome {
        std::string thrown;              // what the command's handler would report
        std::vector<std::string> alerts; // what the add-on reported itself
    };

    // Reads the data and the selection, then writes a catalogue build-up for walls with a
    // favourite, and switches to the wall tool with its settings.
    Outcome RunRoad() {
        Outcome outcome;
        try {
            InCommand([&] {
                Corvane::CorvaneController controller("Corvane/attributes.xml", "Corvane/Corvane_DB.xml",
                                                      "Corvane/addon_data.xml");
                controller.CheckSelection();
                auto& work = *controller.WorkingTemplate;
                work.Name = u"Wall and slab";
                work.ElemTypeMask = Corvane::Wall;
                work.DefaultElemType = Corvane::AC_Elem_Type::Wall;
                work.Layers = controller.DB.FindTemplate(u"T_WALL_ETICS")->Layers;
                controller.AddToFavorites = true;
                controller.OpenToolSettings = true;
                controller.ApplyCompositeToPlan();
                return 0;
            });
        } catch (const std::exception& e) {
            outcome.thrown = e.what();
        }
        for (const auto& entry : Host::SessionReport())
            if (entry.alert)
                outcome.alerts.push_back(zelkon::S(entry.text));
        return outcome;
    }

    // The names of the project's fills, surfaces, building materials and composites.
    using Attributes = std::map<API_AttrTypeID, std::vector<std::u16string>>;
    static Attributes ProjectAttributes() {
        Attributes names;
        for (API_AttrTypeID type : {API_FilltypeID, API_MaterialID, API_BuildingMaterialID, API_CompWallID})
            names[type] = HostTesting::AttributeNames(type);
        return names;
    }

    std::map<fs::path, std::string> DataFiles() const {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(DataFolder()))
            if (entry.is_regular_file()) {
                std::ifstream in(entry.path(), std::ios::binary);
                files[entry.path()] = std::string(std::istreambuf_iterator<char>(in), {});
            }
        return files;
    }
};

// Calls whose failure has nothing to report: the report itself, releases (nothing can be done
// about a host that keeps memory), localized texts (an empty text stands in), and answers that
// are a yes or no (a refused editability check is "not editable"; a refused group lookup is
// asked again for the next value).
const std::set<std::string> Unreported = {
    "ACAPI_WriteReport",
    "ACAPI_DisposeAttrDefsHdlsExt",
    "ACAPI_DisposeElemMemoHdls",
    "ACAPI_DisposeAddParHdl",
    "ACAPI_Resource_GetLocUStr",
    "ACAPI_Resource_GetLocStr",
    "ACAPI_GetOwnResModule",
    "ACAPI_Element_IsPropertyDefinitionValueEditableDefault",
    "ACAPI_Element_IsPropertyDefinitionValueEditable",
    "ACAPI_Property_GetPropertyGroup",
};

TEST_F(HostFailureTest, EachRefusedCallOnTheMainRoadIsReportedAndLeavesNothingBehind) {
    BuildProject();
    const std::map<fs::path, std::string> before = DataFiles();
    const Outcome clean = RunRoad();
    ASSERT_EQ(clean.thrown, "");
    ASSERT_EQ(clean.alerts, std::vector<std::string>{});
    ASSERT_NE(HostTesting::AttributeNamed(API_CompWallID, u"Wall and slab"), nullptr);
    const size_t written = HostTesting::AttributeNamed(API_CompWallID, u"Wall and slab")->skins.size();
    ASSERT_NE(written, 1u);

    // Every call the road makes, at its first call; memory too, which is not logged. Calls that
    // serve several purposes count once per selector or attribute type, and fail at the first call
    // of that one.
    struct Call {
        std::string name;
        std::string detail; // the call's detail to fail; any when empty
        std::string key;
    };
    std::vector<Call> calls = {{"BMAllocateHandle", "", "BMAllocateHandle"}};
    const std::set<std::string> bySelector = {
        "ACAPI_Goodies",         "ACAPI_Environment",         "ACAPI_Interface",
        "ACAPI_Attribute_Get",   "ACAPI_Attribute_CreateExt", "ACAPI_Attribute_ModifyExt",
        "ACAPI_Attribute_Search"};
    for (const auto& record : Host::CallLog()) {
        if (Unreported.count(record.call))
            continue;
        const bool keyed = bySelector.count(record.call) > 0;
        const std::string key =
            keyed ? record.call + " " + record.detail.substr(0, record.detail.find(' ')) : record.call;
        if (std::none_of(calls.begin(), calls.end(), [&](const Call& c) { return c.key == key; }))
            calls.push_back({record.call, keyed ? record.detail : "", key});
    }
    const std::vector<std::string> expected = {
        "ACAPI_Selection_Get",         "ACAPI_Goodies NTOE",
        "ACAPI_Goodies E2UP",          "ACAPI_Attribute_CreateExt " + std::to_string(API_BuildingMaterialID),
        "ACAPI_Attribute_CreateExt 5", "ACAPI_Attribute_ModifyExt 5",
        "ACAPI_CallUndoableCommand",   "ACAPI_Element_ChangeDefaults",
        "ACAPI_Element_Change",        "ACAPI_Interface SETD",
    };
    for (const std::string& key : expected)
        EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const Call& c) { return c.key == key; }))
            << key;

    // What the user reads for some of them (thrown texts reach the session report through the
    // command's handler).
    const std::map<std::string, std::string> told = {
        {"ACAPI_Selection_Get", "The selection could not be read (host error 0x81060001)"},
        {"ACAPI_Element_Get", "1 selected element(s) could not be read"},
        {"ACAPI_Attribute_ModifyExt 5", "The composite structure could not be written: Wall and slab"},
        // A refused material: the user learns which, and that nothing of the write stayed.
        {"ACAPI_Attribute_CreateExt " + std::to_string(API_BuildingMaterialID),
         "The host refused to write the BuildingMaterialAttribute \"TG_Corvane Mészvakolat\"); the project's "
         "attributes are as they were"},
        // The composite is written: the lookup of its index that failed is told, not a failed write.
        {"ACAPI_Attribute_Search 5",
         "\"Wall and slab\" is in the project, but the host did not tell its index"},
        {"ACAPI_Element_ChangeDefaults",
         Corvane::utils::Message(Corvane::MessageId::RefusedHeading, "Wall and slab") + "\n" +
             Corvane::utils::Message(
                 Corvane::MessageId::RefusedToolStructure,
                 {Corvane::utils::Message(Corvane::MessageId::WallTool), "host error 0x81060001"})},
        {"ACAPI_Element_Change", Corvane::utils::Message(Corvane::MessageId::RefusedElementStructure,
                                                         {"1", "host error 0x81060001"})},
        {"ACAPI_Environment STBX",
         Corvane::utils::Message(
             Corvane::MessageId::RefusedToolChoice,
             {Corvane::utils::Message(Corvane::MessageId::WallTool), "host error 0x81060001"})},
    };
    for (const Call& each : calls) {
        const std::string& call = each.key;
        SCOPED_TRACE(call + (each.detail.empty() ? "" : " (" + each.detail + ")"));
        Host::ResetProject();
        BuildProject();
        const Attributes project = ProjectAttributes();
        Host::InjectFault(each.name, each.detail, APIERR_GENERAL);
        const Outcome outcome = RunRoad();
        // The composite is written whole, or the project's attributes are as they were.
        const Host::AttributeEntry* composite = HostTesting::AttributeNamed(API_CompWallID, u"Wall and slab");
        ASSERT_NE(composite, nullptr);
        if (composite->skins.size() != written) {
            EXPECT_EQ(composite->skins.size(), 1u);
            EXPECT_TRUE(ProjectAttributes() == project) << "attributes left behind";
            EXPECT_EQ(HostTesting::AttributeNamed(API_FilltypeID, u"Insulation")->record.filltype.subType,
                      APIFill_Solid);
        }
        EXPECT_TRUE(!outcome.thrown.empty() || !outcome.alerts.empty()) << "nothing tells the user";
        for (const std::string& alert : outcome.alerts)
            EXPECT_FALSE(alert.empty());
        if (auto it = told.find(call); it != told.end()) {
            std::string all = outcome.thrown;
            for (const std::string& alert : outcome.alerts)
                all += "\n" + alert;
            EXPECT_NE(all.find(it->second), std::string::npos) << all;
        }
        EXPECT_TRUE(Host::LiveBlocks().empty());
        EXPECT_TRUE(Host::HandedOutLocations().empty());
        EXPECT_EQ(Host::Misuses(), std::vector<std::string>{});
        Host::Misuses().clear();
        EXPECT_TRUE(DataFiles() == before) << "a data file changed";
    }
}

} // namespace
