// Reading the data files and preparing the catalogue for the dialogs.
#include "controllers/CorvaneController.hpp"

#include "db/CorvaneImportContext.hpp"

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

// Physical values of a product: unset ones (-1) become 0.
double GivenOrZero(double value) {
    return value > -1e-5 ? value : 0.0;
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
    OwnData.XmlHandler.Open();
    OwnData.HandleVersions();
    OwnData.LoadProducts(DB, *this);
    OwnData.LoadTemplates(DB, *this);
    OwnData.XmlHandler.Close();
}

void CorvaneController::CreateBuildingMaterialAttributesFromDBProducts() {
    for (const auto& product : DB.Products())
        buildingMaterials.AddAttribute(CreateBMAttributeFromProductModel(product));
}

std::shared_ptr<zelkon::ac::BuildingMaterialAttribute>
CorvaneController::CreateBMAttributeFromProductModel(const std::shared_ptr<Product>& product) {
    auto material = std::make_shared<zelkon::ac::BuildingMaterialAttribute>();
    if (product->IsGeneralLayer) {
        material->name = product->Name;
    } else {
        material->name = u"TG_" + product->Name;
        material->manufacturer = u"Corvane";
    }
    Int32 shown = static_cast<Int32>(product->Priority);
    Int32 priority = 0;
    if (GSErrCode error = ACAPI_Goodies(APIAny_UI2ElemPriorityID, &shown, &priority))
        throw zelkon::ZelkonException("The host could not convert the priority of " +
                                      zelkon::S(product->Name) + " (" +
                                      zelkon::ac::interop::HostErrorText(error) + ")");
    material->connectionPriority = priority;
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

void CorvaneController::LoadTemplatesIntoEntities() {
    for (const auto& group : DB.ProdGroups())
        for (const auto& tmpl : DB.Templates()) {
            if (!tmpl->IsCatalogueTemplate)
                continue;
            for (const auto& ref : tmpl->ProductGroupRefs)
                if (ref && ref->Id == group->Id) {
                    group->AppendTemplate(tmpl, true);
                    break;
                }
        }
    for (const auto& group : DB.ProdGroups())
        ReceiveTemplatesFromChildren(group);
    for (const auto& product : DB.Products())
        for (const auto& tmpl : DB.Templates()) {
            if (!tmpl->IsCatalogueTemplate)
                continue;
            for (const auto& ref : tmpl->ProductRefs)
                if (ref && ref->Id == product->Id) {
                    product->Templates.push_back(tmpl);
                    break;
                }
        }
}

void CorvaneController::ReceiveTemplatesFromChildren(const std::shared_ptr<ProdGroup>& group) {
    for (const auto& sub : group->SubGroups)
        ReceiveTemplatesFromChildren(sub);
    if (!group->Templates.empty())
        return;
    for (const auto& sub : group->SubGroups)
        for (const auto& weak : sub->Templates)
            if (auto tmpl = weak.lock())
                group->AppendTemplate(tmpl, false);
}

void CorvaneController::CreateSimpleCompositesFromDBProducts() {
    auto placeholder = std::make_shared<Template>();
    placeholder->Id = u"dummy_template";
    placeholder->Name = zelkon::platform::GetLocalizedUString(17770, 23);
    DB.AddTemplate(placeholder);
    for (const auto& product : DB.Products()) {
        if (product->IsGeneralLayer || !product->IsLayer)
            continue;
        auto tmpl = std::make_shared<Template>();
        CreateCompositeFromProduct(tmpl, product);
        if (!DB.ContainsTemplate(tmpl->Id))
            DB.AddTemplate(tmpl);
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
