// Writing the edited build-up into the project, or placing a library object.
#include "src/controllers/CorvaneController.hpp"

#include "src/Messages.hpp"
#include "src/StringLists.hpp"
#include "src/db/ListXmlHandler.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/ElementProperties.hpp"
#include "zelkon/ac/interop/Favorites.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/ac/interop/SynchronizationContext.hpp"
#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Paths.hpp"

#include <boost/filesystem/operations.hpp>

#include <boost/uuid/nil_generator.hpp>
#include <utf8.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Corvane {

namespace {

using namespace zelkon::ac::interop;

// The element tools a template's mask reaches, in the order they are changed. The section and
// record names are those of the listing file, "Properies" and "Propery" misspelt as it has them:
// kept so, or the rules are not found.
struct ToolPass {
    std::uint16_t bit;
    API_ElemTypeID type;
    const char* section; // listing-property rules; none for shells
    const char* record;
    MessageId toolName;
};
constexpr ToolPass ToolPasses[] = {
    {AC_Elem_Type::Wall, API_WallID, "TGWallProperies", "TGWallPropery", MessageId::WallTool},
    {AC_Elem_Type::Slab, API_SlabID, "TGSlabProperies", "TGSlabProperty", MessageId::SlabTool},
    {AC_Elem_Type::Roof, API_RoofID, RoofListingSection, "TGRoofPropery", MessageId::RoofTool},
    {AC_Elem_Type::Shell, API_ShellID, nullptr, nullptr, MessageId::ShellTool},
};
constexpr std::size_t ToolCount = sizeof ToolPasses / sizeof ToolPasses[0];

// The tool of a template's default element type; none for 0, objects and combinations.
API_ElemTypeID ToolOfDefaultType(std::uint16_t defaultType) {
    for (const ToolPass& pass : ToolPasses)
        if (pass.bit == defaultType)
            return pass.type;
    return API_ZombieElemID;
}

std::int32_t SkinFlagsOf(Layer_Type type) {
    switch (type) {
    case Layer_Type::core:
        return zelkon::ac::SkinIsCore;
    case Layer_Type::finish:
        return zelkon::ac::SkinIsFinish;
    default:
        return 0;
    }
}

template <typename T> std::u16string NameOf(const std::shared_ptr<T>& attribute) {
    return attribute ? attribute->name : std::u16string();
}

using zelkon::ac::BuildingMaterialAttribute;

// What a layer sets in its material, and what the material was made with.
bool SameValues(const BuildingMaterialAttribute& a, const BuildingMaterialAttribute& b) {
    return a.id == b.id && a.manufacturer == b.manufacturer && a.description == b.description &&
           a.connectionPriority == b.connectionPriority && NameOf(a.cutFill) == NameOf(b.cutFill) &&
           a.cutFillPen == b.cutFillPen && a.cutFillBackgroundPen == b.cutFillBackgroundPen &&
           NameOf(a.cutSurface) == NameOf(b.cutSurface) && a.cutFillOrientation == b.cutFillOrientation &&
           a.thermalConductivity == b.thermalConductivity && a.density == b.density &&
           a.heatCapacity == b.heatCapacity && a.embodiedEnergy == b.embodiedEnergy &&
           a.embodiedCarbon == b.embodiedCarbon && a.showUncutLines == b.showUncutLines &&
           a.collisionDetection == b.collisionDetection;
}

// Layers whose materials have one name and the same values share one material. Other values
// of that name get the name followed by " (2)", " (3)", ... in the order of the layers, so that
// one build-up gives the same names in every command.
std::shared_ptr<BuildingMaterialAttribute>
Distinct(const std::shared_ptr<BuildingMaterialAttribute>& material,
         std::vector<std::shared_ptr<BuildingMaterialAttribute>>& used) {
    const std::u16string base = material->name;
    for (int n = 1;; ++n) {
        const std::u16string name = n == 1 ? base : base + u" (" + zelkon::U(std::to_string(n)) + u")";
        auto same = std::find_if(used.begin(), used.end(), [&](const auto& m) { return m->name == name; });
        if (same == used.end()) {
            if (n > 1) {
                material->name = name;
                material->guid = boost::uuids::nil_uuid();
            }
            used.push_back(material);
            return material;
        }
        if (SameValues(**same, *material))
            return *same;
    }
}

// The tool's name in the add-on's messages.
std::string ToolName(API_ElemTypeID type) {
    for (const ToolPass& pass : ToolPasses)
        if (pass.type == type)
            return utils::Message(pass.toolName);
    return {};
}

// A step the host may refuse: its message, which takes the tool's name or the number of selected
// elements, then the host's error.
using RefusedStep = MessageId;

// The steps of writing a composite that the host refused, for one report at the end: a line per
// refused step, and for the selected elements a line per step and error with their number.
class Refusals {
public:
    // A step of the tool named `tool`, or of the whole command when it is empty.
    void Note(GSErrCode error, RefusedStep step, const std::string& tool = {}) {
        if (error != NoError)
            LineOf(step, tool, error).count = 1;
    }
    void NoteElement(GSErrCode error, RefusedStep step, const API_Guid& element) {
        if (error == NoError)
            return;
        Line& line = LineOf(step, {}, error);
        if (std::find(line.elements.begin(), line.elements.end(), element) == line.elements.end())
            line.elements.push_back(element);
        line.count = static_cast<int>(line.elements.size());
    }
    // An alert naming every refused step; nothing when the host refused none.
    void Report(const std::u16string& composite) const {
        if (lines_.empty())
            return;
        std::string text = utils::Message(MessageId::RefusedHeading, zelkon::S(composite));
        for (const Line& line : lines_) {
            const std::string error = HostErrorText(line.error);
            if (line.step == MessageId::RefusedElementStructure ||
                line.step == MessageId::RefusedElementListing)
                text += "\n" + utils::Message(line.step, {std::to_string(line.count), error});
            else if (line.tool.empty())
                text += "\n" + utils::Message(line.step, error);
            else
                text += "\n" + utils::Message(line.step, {line.tool, error});
        }
        WriteReport(text, true);
    }

private:
    struct Line {
        RefusedStep step;
        std::string tool;
        GSErrCode error;
        int count = 0;
        std::vector<API_Guid> elements;
    };
    Line& LineOf(RefusedStep step, const std::string& tool, GSErrCode error) {
        for (Line& line : lines_)
            if (line.step == step && line.tool == tool && line.error == error)
                return line;
        return lines_.emplace_back(Line{step, tool, error, 0, {}});
    }
    std::vector<Line> lines_;
};

} // namespace

std::shared_ptr<zelkon::ac::BuildingMaterialAttribute>
CorvaneController::LayerMaterial(const Template::TLayer& layer, const std::shared_ptr<Product>& product,
                                 std::vector<std::shared_ptr<BuildingMaterialAttribute>>& made) {
    const auto find = [&](const std::u16string& name) {
        std::shared_ptr<BuildingMaterialAttribute> found = buildingMaterials.Find(name);
        if (!found)
            for (const auto& material : made)
                if (material->name == name)
                    return material;
        return found;
    };
    std::shared_ptr<BuildingMaterialAttribute> own = find(BuildingMaterialName(*product));
    if (!own) {
        // A product made for a project material in modification mode, or a material the catalogue
        // did not derive: the product's values make it.
        own = CreateBMAttributeFromProductModel(product);
        made.push_back(own);
    }
    if (layer.Name == product->Name)
        return own;
    if (std::shared_ptr<BuildingMaterialAttribute> named = find(layer.Name))
        return named;
    auto copy = std::make_shared<BuildingMaterialAttribute>(*own);
    copy->name = layer.Name;
    copy->guid = boost::uuids::nil_uuid();
    made.push_back(copy);
    return copy;
}

// What the write of a build-up needs, made before the project changes.
struct CorvaneController::PreparedComposite {
    std::shared_ptr<zelkon::ac::CompositeAttribute> composite;
    PropertyList values[ToolCount];
    bool rulesRead[ToolCount] = {};
    std::string toolsWithoutRules; // and why they go without their listing properties
    std::string rulesFailure;
    GS::UniString favoriteNames[ToolCount];
};

namespace {

// Every attribute the write creates or changes has a name the project can take.
void CheckNames(const zelkon::ac::CompositeAttribute& composite) {
    const auto refuse = [](const std::string& what) {
        throw zelkon::ZelkonException("The composite structure cannot be written: " + what + ".");
    };
    if (zelkon::IsBlank(composite.name))
        refuse("it has no name");
    for (std::size_t i = 0; i < composite.components.size(); ++i) {
        const std::string layer = "layer " + std::to_string(i + 1);
        const auto& material = composite.components[i].buildingMaterial;
        if (!material || zelkon::IsBlank(material->name))
            refuse("the building material of " + layer + " has no name");
        if (material->cutFill && zelkon::IsBlank(material->cutFill->name))
            refuse("the fill of " + layer + " has no name");
        if (material->cutSurface && zelkon::IsBlank(material->cutSurface->name))
            refuse("the surface of " + layer + " has no name");
        if (material->cutSurface && material->cutSurface->fill &&
            zelkon::IsBlank(material->cutSurface->fill->name))
            refuse("the fill of the surface of " + layer + " has no name");
    }
}

} // namespace

void CorvaneController::CheckCompositeWrite() {
    if (WorkingTemplate)
        PrepareComposite();
}

std::shared_ptr<CorvaneController::PreparedComposite> CorvaneController::PrepareComposite() {
    const Template& tmpl = *WorkingTemplate;
    auto prepared = std::make_shared<PreparedComposite>();
    auto composite = std::make_shared<zelkon::ac::CompositeAttribute>();
    prepared->composite = composite;
    composite->name = tmpl.Name;
    composite->flags = tmpl.ElemTypeMask & CompositeElemTypes;
    std::vector<std::shared_ptr<Product>> products;
    std::vector<std::shared_ptr<BuildingMaterialAttribute>> used;
    std::vector<std::shared_ptr<BuildingMaterialAttribute>> made;
    double total = 0.0;
    bool topLineDue = true;
    for (const auto& layerPtr : tmpl.Layers) {
        const Template::TLayer& layer = *layerPtr;
        const std::shared_ptr<Product>& product = layer.CurrentProduct;
        if (!product)
            throw zelkon::ZelkonException("A layer of the build-up has no product: " + zelkon::S(layer.Name));
        if (topLineDue)
            composite->lineComponents.push_back(
                {layer.TopLineType, layer.TopLineNeed ? layer.TopLinePen : 0});
        if (!product->IsGeneralLayer)
            products.push_back(product);

        // The layer's values go into a material of its own: two layers of one product must not
        // both take the values of the last of them.
        auto material = std::make_shared<BuildingMaterialAttribute>(*LayerMaterial(layer, product, made));
        if (layer.Fill && NameOf(material->cutFill) != layer.Fill->Name)
            if (auto fill = fills.Find(layer.Fill->Name))
                material->cutFill = fill;
        if (layer.Surface && NameOf(material->cutSurface) != layer.Surface->Name)
            if (auto surface = surfaceMaterials.Find(layer.Surface->Name))
                material->cutSurface = surface;
        for (size_t i = 0; i < product->AdditionalParams.size(); ++i) {
            const auto& parameter = product->AdditionalParams[i];
            // A layer that holds no value for the option keeps the product's reference.
            if (!parameter || i >= layer.ParameterResults.size())
                continue;
            if (parameter->ResultParam == "ACFillRef") {
                const std::u16string ref = zelkon::U(
                    (parameter->IsPostfix ? product->FillRef : std::string()) + layer.ParameterResults[i]);
                if (DB.ContainsACFill(ref))
                    material->cutFill = fills.Find(DB.FindACFill(ref)->Name);
            } else if (parameter->ResultParam == "ACSurfaceRef") {
                const std::u16string ref = zelkon::U(
                    (parameter->IsPostfix ? product->SurfaceRef : std::string()) + layer.ParameterResults[i]);
                if (DB.ContainsACSurface(ref))
                    material->cutSurface = surfaceMaterials.Find(DB.FindACSurface(ref)->Name);
            }
        }
        // An unset layer conductivity (not positive) leaves the product's.
        if (layer.Lambda > 0)
            material->thermalConductivity = layer.Lambda;
        material->density = GivenOrZero(layer.Density);
        material->heatCapacity = GivenOrZero(layer.HeatCapacity);
        material->embodiedEnergy = GivenOrZero(layer.EmbodiedEnergy);
        material->embodiedCarbon = GivenOrZero(layer.EmbodiedCarbon);
        material->cutFillPen = static_cast<std::int16_t>(layer.FillForegroundPen);
        material->cutFillBackgroundPen = static_cast<std::int16_t>(layer.FillBackgroundPen);
        const auto direction = static_cast<std::int32_t>(layer.FillDirection);
        if (direction >= 0 && direction <= 2)
            material->cutFillOrientation = direction;
        material->connectionPriority = ElementPriority(layer.Priority, layer.Name);

        zelkon::ac::CompositeComponent skin;
        skin.buildingMaterial = Distinct(material, used);
        skin.fillThickness = layer.Thickness / 1000.0;
        skin.endFacePen = layer.SideLineNeed ? layer.SideLinePen : -1;
        skin.flagBits = SkinFlagsOf(layer.LayerType);
        composite->components.push_back(skin);
        if (layer.BottomLineNeed) {
            composite->lineComponents.push_back({layer.BottomLineType, layer.BottomLinePen});
            topLineDue = false;
        } else {
            topLineDue = true;
        }
        total += layer.Thickness / 1000.0;
    }
    if (topLineDue)
        composite->lineComponents.push_back({1, 0});
    composite->totalThickness = total;

    CheckNames(*composite);
    // Everything the undoable command needs is read before the project changes, so the undo step
    // holds only writes. Rules that cannot be read cost the listing properties they give, not the
    // composite: the user is told which tools went without. A missing rules file gives none.
    const std::uint16_t mask = tmpl.ElemTypeMask;
    const std::string rulesFile = GetAppDataFullPath2("Corvane/TG_listazasDB.xml");
    ListXmlHandler listing(rulesFile);
    std::string fileFailure; // why no rules of the file could be read
    boost::system::error_code ignored;
    if (boost::filesystem::status(zelkon::platform::ToPath(rulesFile), ignored).type() !=
        boost::filesystem::file_not_found) {
        try {
            listing.Read();
        } catch (const zelkon::ZelkonException& e) {
            fileFailure = e.what();
        }
    }
    std::string& rulesFailure = prepared->rulesFailure;
    rulesFailure = fileFailure;
    PropertyList* values = prepared->values;
    bool* rulesRead = prepared->rulesRead;
    std::string& toolsWithoutRules = prepared->toolsWithoutRules;
    GS::UniString* favoriteNames = prepared->favoriteNames;
    for (std::size_t p = 0; p < ToolCount; ++p) {
        const ToolPass& pass = ToolPasses[p];
        if ((mask & pass.bit) == 0)
            continue;
        if (pass.section != nullptr) {
            // One tool's rules holding text that cannot be read cost that tool's alone.
            if (fileFailure.empty()) {
                try {
                    listing.LoadProperties(DB, values[p], UValue, products, pass.section, pass.record);
                    rulesRead[p] = true;
                } catch (const zelkon::ZelkonException& e) {
                    rulesFailure = e.what();
                } catch (const utf8::exception&) {
                    rulesFailure = rulesFile + ": text that is not UTF-8";
                }
            }
            if (!rulesRead[p]) {
                values[p].clear();
                toolsWithoutRules += (toolsWithoutRules.empty() ? "" : ", ") + utils::Message(pass.toolName);
            }
        }
        // Favourite names are the host's across tools: each tool's favourite has its own.
        favoriteNames[p] = GS::UniString(tmpl.Name + u" (" + zelkon::U(utils::Message(pass.toolName)) + u")");
    }
    return prepared;
}

namespace {

// Writes the composite with its materials, fills and surfaces and gives its index (-1 when the
// host does not tell it). A write the host refuses puts the project back as it was and throws.
Int16 WriteComposite(const std::shared_ptr<zelkon::ac::CompositeAttribute>& composite,
                     const std::u16string& name) {
    SynchronizationContext context;
    try {
        // A refused overwrite leaves the project's composite of that name as it was: the tools
        // must not be given that one.
        if (context.Model2API(composite) == SyncResult::Failed)
            throw zelkon::ZelkonException("the host refused to write the composite structure itself");
    } catch (const std::exception& e) {
        // The project as before: what this command created goes again, what it overwrote gets
        // back what it had.
        const GSErrCode undone = context.UndoWrites();
        throw zelkon::ZelkonException(
            undone == NoError
                ? utils::Message(MessageId::CompositeNotWrittenUndone, {zelkon::S(name), e.what()})
                : utils::Message(MessageId::CompositeNotWrittenNotUndone,
                                 {zelkon::S(name), e.what(), HostErrorText(undone)}));
    }
    return GetAttributeIndex(composite);
}

// One tool's share of the undoable command: its default structure, listing properties (`values`,
// none when its rules were not read) and favourite (`favoriteName`, none when not asked for), then
// the structure and listing properties of the selected elements.
void ChangeTool(const ToolPass& pass, Int16 composite, const PropertyList* values,
                const GS::UniString* favoriteName, const GS::Array<API_Guid>& elements, Refusals& refused) {
    const std::string tool = ToolName(pass.type);
    refused.Note(ChangeDefaultStructure(pass.type, API_CompositeStructure, composite, 0.0),
                 MessageId::RefusedToolStructure, tool);
    if (values)
        refused.Note(ChangeDefaultElemProperties(pass.type, APIVarId_Generic, *values),
                     MessageId::RefusedToolListing, tool);
    if (favoriteName)
        refused.Note(AddFavorite(pass.type, APIVarId_Generic, *favoriteName, GS::UniString("Corvane")),
                     MessageId::RefusedToolFavorite, tool);
    for (const API_Guid& element : elements) {
        refused.NoteElement(
            ChangeElementStructure(pass.type, element, API_CompositeStructure, composite, 0.0),
            MessageId::RefusedElementStructure, element);
        if (values)
            refused.NoteElement(ChangeElementProperties(element, *values), MessageId::RefusedElementListing,
                                element);
    }
}

// The tool of the template's default element type, with its settings when asked for.
void SwitchToTool(std::uint16_t defaultType, bool openSettings, Refusals& refused) {
    const API_ElemTypeID tool = ToolOfDefaultType(defaultType);
    if (tool == API_ZombieElemID)
        return;
    refused.Note(SelectToolbox(tool), MessageId::RefusedToolChoice, ToolName(tool));
    if (openSettings)
        refused.Note(OpenToolSettingsDialog(tool), MessageId::RefusedToolSettings, ToolName(tool));
}

} // namespace

void CorvaneController::ApplyCompositeToPlan() {
    if (!WorkingTemplate) {
        ApplyGsmToPlan();
        return;
    }
    const Template& tmpl = *WorkingTemplate;
    // The same as Create checked while the dialog was open.
    const std::shared_ptr<PreparedComposite> prepared = PrepareComposite();
    const Int16 index = WriteComposite(prepared->composite, tmpl.Name);
    // Tools and elements must not be given an index the project does not have; the composite
    // itself is written.
    if (index <= 0) {
        utils::ReportMessage(MessageId::CompositeIndexUnknown, zelkon::S(tmpl.Name));
        return;
    }

    // What the host refuses inside the command is reported once it has ended.
    Refusals refused;
    const GSErrCode commandError = ACAPI_CallUndoableCommand(
        GS::UniString(LocalizedUText(UndoText::CreateComposite)), [&]() -> GSErrCode {
            for (std::size_t p = 0; p < ToolCount; ++p)
                if ((tmpl.ElemTypeMask & ToolPasses[p].bit) != 0)
                    ChangeTool(ToolPasses[p], index, prepared->rulesRead[p] ? &prepared->values[p] : nullptr,
                               AddToFavorites ? &prepared->favoriteNames[p] : nullptr, SelectedElements,
                               refused);
            return NoError;
        });
    refused.Note(commandError, MessageId::RefusedToolsAndElements);
    SwitchToTool(static_cast<std::uint16_t>(tmpl.DefaultElemType), OpenToolSettings, refused);
    refused.Report(tmpl.Name);
    if (!prepared->toolsWithoutRules.empty())
        WriteReport(
            utils::Message(MessageId::ListingRulesUnread,
                           {zelkon::S(tmpl.Name), prepared->toolsWithoutRules, prepared->rulesFailure}),
            true);
}

void CorvaneController::ApplyGsmToPlan() {
    auto product = std::dynamic_pointer_cast<Product>(TopEntity);
    if (!product || !product->ElementTypes || product->ElementTypes->ElemTypeMask != AC_Elem_Type::Object ||
        product->SurfaceRef.empty())
        return;
    SelectToolbox(API_ObjectID);
    ChangeDefaultLibPart(API_ObjectID, GetLibPartId(zelkon::U(product->SurfaceRef)));
    OpenToolSettingsDialog(API_ObjectID);
}

} // namespace Corvane
