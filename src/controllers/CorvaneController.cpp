// Reading the data files and preparing the catalogue for the dialogs.
#include "src/controllers/CorvaneController.hpp"

#include "src/Messages.hpp"
#include "src/StringLists.hpp"
#include "src/db/CorvaneImportContext.hpp"

#include "zelkon/IdIndex.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/importers/ACAttributeImportContext.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"
#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Files.hpp"

#include <iterator>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Corvane {

namespace {

using zelkon::ac::interop::GetAppDataFullPath2;

zelkon::ac::AttributeDatabase ReadAttributes(const std::string& file) {
    return zelkon::ImportFromXmlFile<zelkon::ac::ACAttributeImportContext, zelkon::ac::AttributeDatabase>(
        GetAppDataFullPath2(file), "AttributeFile/RegisteredAttributes");
}

CorvaneDB ReadCatalogue(const std::string& file) {
    const std::string path = GetAppDataFullPath2(file);
    CorvaneDB db = zelkon::ImportFromXmlFile<CorvaneImportContext, CorvaneDB>(path, "Root");
    // The reader has already told the user; a catalogue read in part is not worked with.
    if (!db.Loaded)
        throw zelkon::ZelkonException("The catalogue could not be read: " + path);
    return db;
}

} // namespace

CorvaneController::CorvaneController(const std::string& attributeFile, const std::string& catalogueFile,
                                     const std::string& ownDataFile)
    : zelkon::ac::AttributeDatabase(ReadAttributes(attributeFile)), DB(ReadCatalogue(catalogueFile)),
      OwnData(GetAppDataFullPath2(ownDataFile)) {
#if HOST_VERSION >= 21
    CreatePropertyStructures("Corvane/AC" + std::to_string(HOST_VERSION) + "_ListingProperties.xml");
#endif
    LoadOwnDataIntoDB();
    CreateBuildingMaterialAttributesFromDBProducts();
    LoadTemplatesIntoEntities();
    CreateSimpleCompositesFromDBProducts();
    WorkingTemplate = std::make_shared<Template>();
}

CorvaneController::~CorvaneController() = default;

void CorvaneController::CreatePropertyStructures(const std::string& file) {
#if HOST_VERSION >= 21
    std::ifstream in = zelkon::platform::TryOpenIfstream(GetAppDataFullPath2(file), std::ios::binary);
    if (!in)
        return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The host reads the definitions; its answer is not looked at.
    ACAPI_Property_Import(GS::UniString(text), API_AppendNew);
#else
    (void)file;
#endif
}

void CorvaneController::LoadOwnDataIntoDB() {
    const OwnXmlHandler::VersionReset reset = OwnData.HandleVersions();
    std::vector<std::string> skipped = OwnData.LoadProducts(DB, *this);
    for (std::string& record : OwnData.LoadTemplates(DB, *this))
        skipped.push_back(std::move(record));
    // Only a reset writes here. When that fails the old file stays whole beside its copy, and the
    // catalogue works without own data.
    bool saved = true;
    try {
        OwnData.XmlHandler.Close();
    } catch (const zelkon::ZelkonException& error) {
        zelkon::ac::interop::WriteReport(error.what(), true);
        saved = false;
    }
    // The damaged file is still in its place: the dialogs must neither read it nor save into it.
    if (reset.Damaged && !saved)
        OwnData.Disuse();
    // Where the file is damaged, in the session report only: the alert says what became of it.
    if (reset.Damaged)
        zelkon::ac::interop::WriteReport(reset.Reason, false);
    const std::string& path = OwnData.XmlHandler.FilePath();
    if (reset.Done && reset.Damaged)
        utils::ReportMessage(saved ? MessageId::DamagedOwnDataReplaced : MessageId::DamagedOwnDataNotReplaced,
                             reset.Backup);
    else if (reset.Done)
        utils::ReportMessage(saved ? MessageId::OwnDataReset : MessageId::OlderOwnDataNotReset, reset.Backup);
    else if (!reset.Failure.empty())
        utils::ReportMessage(reset.Damaged ? MessageId::DamagedOwnDataNotCopied
                                           : MessageId::OlderOwnDataNotCopied,
                             path + " (" + reset.Failure + ")");
    if (!skipped.empty()) {
        std::string text = utils::Message(MessageId::OwnRecordsSkipped);
        for (const std::string& record : skipped)
            text += "\n" + record;
        zelkon::ac::interop::WriteReport(text, true);
    }
}

std::int64_t CorvaneController::ElementPriority(std::int64_t shownPriority, const std::u16string& owner) {
    Int32 shown = static_cast<Int32>(shownPriority);
    Int32 priority = 0;
    if (ACAPI_Goodies(APIAny_UI2ElemPriorityID, &shown, &priority) != NoError)
        throw zelkon::ZelkonException(utils::Message(MessageId::PriorityNotConverted, zelkon::S(owner)));
    return priority;
}

void CorvaneController::CreateBuildingMaterialAttributesFromDBProducts() {
    buildingMaterials.items.reserve(buildingMaterials.items.size() + DB.Products().size());
    for (const auto& product : DB.Products())
        buildingMaterials.AddAttribute(CreateBMAttributeFromProductModel(product));
}

std::shared_ptr<zelkon::ac::BuildingMaterialAttribute>
CorvaneController::CreateBMAttributeFromProductModel(const std::shared_ptr<Product>& product) {
    auto material = std::make_shared<zelkon::ac::BuildingMaterialAttribute>();
    material->name = BuildingMaterialName(*product);
    if (!product->IsGeneralLayer)
        material->manufacturer = u"Corvane";
    material->connectionPriority = ElementPriority(product->Priority, product->Name);
    if (product->Fill)
        material->cutFill = fills.Find(product->Fill->Name);
    material->cutFillPen = product->FillForegroundPen;
    material->cutFillBackgroundPen = product->FillBackgroundPen;
    if (product->Surface)
        material->cutSurface = surfaceMaterials.Find(product->Surface->Name);
    material->cutFillOrientation = 1;
    material->showUncutLines = true;
    material->collisionDetection = true;
    material->id = product->ACId;
    material->thermalConductivity = GivenOrZero(product->ThCond);
    material->density = GivenOrZero(product->Density);
    material->heatCapacity = GivenOrZero(product->HeatCap);
    material->embodiedEnergy = GivenOrZero(product->EmbEnergy);
    material->embodiedCarbon = GivenOrZero(product->EmbCarbon);
    return material;
}

// What the linking of the templates has done so far. Every list starts empty, so `offered`
// holds each (group, template) pair that a group's list holds: the test for a template already
// there is an index lookup instead of a scan of the list. A catalogue with a template per product
// offers hundreds of thousands of pairs, so they are kept in one list and indexed by their bytes.
struct CorvaneController::TemplateLinks {
    using Pair = std::pair<const ProdGroup*, const Template*>;
    static_assert(sizeof(Pair) == 2 * sizeof(void*), "a pair's bytes are its two pointers");

    std::vector<Pair> offered;
    zelkon::IdIndex<char> offeredIndex;
    std::unordered_set<const ProdGroup*> received; // groups that have taken their subgroups' templates

    static std::string_view Bytes(const Pair& pair) {
        return std::string_view(reinterpret_cast<const char*>(&pair), sizeof pair);
    }

    // ProdGroup::AppendTemplate without recursion; false when the group has the template.
    bool Append(ProdGroup& group, const std::shared_ptr<Template>& tmpl) {
        offered.emplace_back(&group, tmpl.get());
        const auto pairAt = [this](std::size_t i) { return Bytes(offered[i]); };
        if (offeredIndex.Insert(Bytes(offered.back()), offered.size() - 1, pairAt) !=
            zelkon::IdIndex<char>::None) {
            offered.pop_back();
            return false;
        }
        group.Templates.push_back(tmpl);
        return true;
    }

    // ProdGroup::AppendTemplate with recursion. A group that has the template already got it the
    // same way, with every group below it, so the walk stops there.
    void AppendToSubtree(ProdGroup& top, const std::shared_ptr<Template>& tmpl) {
        std::vector<ProdGroup*> pending{&top};
        while (!pending.empty()) {
            ProdGroup* group = pending.back();
            pending.pop_back();
            if (!Append(*group, tmpl))
                continue;
            for (const auto& sub : group->SubGroups)
                pending.push_back(sub.get());
        }
    }
};

void CorvaneController::LoadTemplatesIntoEntities() {
    // The reader found a catalogue template's groups and products in the catalogue, which has
    // removed none since: each reference is the catalogue's entity of its id. Each template is
    // taken once per entity, in the order of the catalogue's templates.
    std::unordered_map<const ProdGroup*, std::vector<std::shared_ptr<Template>>> groupTemplates;
    for (const auto& tmpl : DB.Templates()) {
        if (!tmpl->IsCatalogueTemplate)
            continue;
        for (const auto& group : tmpl->ProductGroupRefs)
            if (group) {
                auto& templates = groupTemplates[group.get()];
                if (templates.empty() || templates.back() != tmpl)
                    templates.push_back(tmpl);
            }
    }
    // Every group's own templates are offered at least once; subgroups take more as they go.
    std::size_t offers = DB.ProdGroups().size();
    for (const auto& entry : groupTemplates)
        offers += entry.second.size();
    TemplateLinks links;
    links.offered.reserve(offers);
    links.offeredIndex.Reserve(offers);
    links.received.reserve(DB.ProdGroups().size());
    for (const auto& group : DB.ProdGroups()) {
        const auto found = groupTemplates.find(group.get());
        if (found != groupTemplates.end())
            for (const auto& tmpl : found->second)
                links.AppendToSubtree(*group, tmpl);
    }
    for (const auto& group : DB.ProdGroups())
        ReceiveTemplatesFromChildren(group, links);
    for (const auto& tmpl : DB.Templates()) {
        if (!tmpl->IsCatalogueTemplate)
            continue;
        for (const auto& product : tmpl->ProductRefs) {
            if (!product)
                continue;
            // The last one is this template when it shares its ownership: nothing else shares a
            // template's, and an expired one is another.
            auto& templates = product->Templates;
            if (templates.empty() || templates.back().owner_before(tmpl) ||
                tmpl.owner_before(templates.back()))
                templates.push_back(tmpl);
        }
    }
}

void CorvaneController::ReceiveTemplatesFromChildren(const std::shared_ptr<ProdGroup>& top,
                                                     TemplateLinks& links) {
    // Depth first with a stack of its own, each group after its subgroups. A group that has
    // received once is passed over: a second time would change nothing.
    struct Step {
        ProdGroup* group;
        bool subgroupsDone;
    };
    std::vector<Step> pending{{top.get(), false}};
    while (!pending.empty()) {
        Step& step = pending.back();
        ProdGroup* group = step.group;
        if (!step.subgroupsDone) {
            if (!links.received.insert(group).second) {
                pending.pop_back();
                continue;
            }
            step.subgroupsDone = true;
            for (auto sub = group->SubGroups.rbegin(); sub != group->SubGroups.rend(); ++sub)
                pending.push_back({sub->get(), false});
            continue;
        }
        pending.pop_back();
        if (!group->Templates.empty())
            continue;
        for (const auto& sub : group->SubGroups)
            for (const auto& weak : sub->Templates)
                if (auto tmpl = weak.lock())
                    links.Append(*group, tmpl);
    }
}

void CorvaneController::CreateSimpleCompositesFromDBProducts() {
    auto placeholder = std::make_shared<Template>();
    placeholder->Id = PlaceholderTemplateId;
    placeholder->Name = LocalizedUText(ManagerText::EmptyTemplate);
    DB.ReserveTemplates(DB.Templates().size() + 1 + DB.Products().size());
    DB.AddTemplate(placeholder);
    for (const auto& product : DB.Products()) {
        if (product->IsGeneralLayer || !product->IsLayer)
            continue;
        auto tmpl = std::make_shared<Template>();
        CreateCompositeFromProduct(tmpl, product);
        DB.AddTemplate(tmpl); // a template already there under that id stays
    }
}

void CorvaneController::CreateCompositeFromProduct(const std::shared_ptr<Template>& tmpl,
                                                   const std::shared_ptr<Product>& product) {
    tmpl->Id = u"SC " + product->Id;
    auto layer = std::make_shared<Template::TLayer>();
    layer->SetProductData(product);
    tmpl->Layers.push_back(layer);
    if (product->ElementTypes) {
        tmpl->ElemTypeMask = product->ElementTypes->ElemTypeMask;
        tmpl->DefaultElemType = product->ElementTypes->DefaultElemType;
    }
}

} // namespace Corvane
