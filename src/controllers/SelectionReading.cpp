// Modification mode: the composite structure of the selected walls, slabs, roofs and shells.
#include "src/controllers/CorvaneController.hpp"

#include "src/AttributeAcquisition.hpp"
#include "src/Messages.hpp"
#include "src/db/Decimals.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/ac/interop/Selection.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane {

namespace {

// Whole millimetres, cut toward zero; the layer holds 16 bits. The metres are cut as written:
// 1.001 m times 1000 is 1000.99... in doubles.
std::uint16_t Millimetres(double metres) {
    const double mm = std::round(CutDecimals(metres, 3) * 1000.0);
    return static_cast<std::uint16_t>(std::clamp(mm, 0.0, 65535.0));
}

Layer_Type LayerTypeOfSkin(std::int32_t flagBits) {
    if (flagBits == zelkon::ac::SkinIsCore)
        return Layer_Type::core;
    if (flagBits == zelkon::ac::SkinIsFinish)
        return Layer_Type::finish;
    return Layer_Type::other;
}

// A general layer standing for a material of the project that no catalogue product is named after.
std::shared_ptr<Product> ProductOfMaterial(const std::u16string& name,
                                           const zelkon::ac::CompositeComponent& skin,
                                           std::uint16_t thickness) {
    const auto& material = *skin.buildingMaterial;
    auto product = std::make_shared<Product>();
    product->Name = name;
    product->FramePen = skin.endFacePen;
    product->Thickness = thickness;
    product->Type = LayerTypeOfSkin(skin.flagBits);
    product->Fill = std::make_shared<ACFill>();
    if (material.cutFill)
        product->Fill->Name = material.cutFill->name;
    product->FillForegroundPen = material.cutFillPen;
    product->FillBackgroundPen = material.cutFillBackgroundPen;
    product->Surface = std::make_shared<ACSurface>();
    if (material.cutSurface)
        product->Surface->Name = material.cutSurface->name;
    product->ACId = material.id;
    Int32 elementPriority = static_cast<Int32>(material.connectionPriority);
    Int32 shown = 0;
    if (ACAPI_Goodies(APIAny_Elem2UIPriorityID, &elementPriority, &shown) != NoError)
        throw zelkon::ZelkonException(utils::Message(MessageId::PriorityNotConverted, zelkon::S(name)));
    product->Priority = shown;
    product->ThCond = material.thermalConductivity;
    product->Density = material.density;
    product->HeatCap = material.heatCapacity;
    product->EmbEnergy = material.embodiedEnergy;
    product->EmbCarbon = material.embodiedCarbon;
    product->IsGeneralLayer = true;
    return product;
}

} // namespace

namespace {

// The one composite structure of the selected walls, slabs, roofs and shells (none when they use
// none) and the elements that use it; false when they use different ones. Elements the host could
// not tell or give are left as they are, and the user is told.
bool OneCompositeOf(const std::vector<API_Neig>& selection, std::optional<API_AttributeIndex>& composite,
                    GS::Array<API_Guid>& users) {
    int unread = 0;
    GSErrCode unreadError = NoError;
    for (const API_Neig& neig : selection) {
        GSErrCode err = NoError;
        const std::optional<API_AttributeIndex> index = zelkon::ac::interop::CompositeOfSelected(neig, err);
        if (err != NoError) {
            ++unread;
            unreadError = err;
            continue;
        }
        if (!index)
            continue;
        if (!composite)
            composite = index;
        else if (*composite != *index)
            return false;
        users.Push(neig.guid);
    }
    if (unread > 0)
        utils::ReportMessage(MessageId::ElementsUnread,
                             {std::to_string(unread), zelkon::ac::interop::HostErrorText(unreadError)});
    return true;
}

// The composite structure with its skins' materials, and each skin layer's conductivity (-1 when
// the catalogue's value stands); none, and the user told, when it cannot be read whole: writing it
// back would lose skins.
std::shared_ptr<zelkon::ac::CompositeAttribute>
ReadSelectedComposite(API_AttributeIndex index, zelkon::ac::AttributeDatabase& attributes,
                      std::vector<double>& lambdas) {
    zelkon::ac::interop::CompositeRecord record;
    if (const GSErrCode err = zelkon::ac::interop::ReadComposite(index, record)) {
        utils::ReportMessage(MessageId::SelectionCompositeUnread, zelkon::ac::interop::HostErrorText(err));
        return nullptr;
    }
    auto selected = std::make_shared<zelkon::ac::CompositeAttribute>();
    selected->name = record.name;
    selected->flags = record.flags & CompositeElemTypes;
    for (std::size_t k = 0; k < record.skins.size(); ++k) {
        const API_CWallComponent& skin = record.skins[k];
        std::shared_ptr<zelkon::ac::BuildingMaterialAttribute> material;
        double lambda = -1.0;
        try {
            utils::AcquireACAttribute(skin.buildingMaterial, attributes, material, &lambda);
        } catch (const zelkon::ZelkonException&) {
            material = nullptr;
        }
        // The modification is refused: the command goes on as without a selection.
        if (!material) {
            utils::ReportMessage(MessageId::LayerMaterialUnread,
                                 zelkon::S(selected->name) + ", " + std::to_string(k + 1));
            return nullptr;
        }
        zelkon::ac::CompositeComponent component;
        component.buildingMaterial = material;
        component.fillThickness = skin.thickness;
        component.endFacePen = skin.endFacePen;
        component.flagBits =
            skin.flagBits == APICWallComp_Core || skin.flagBits == APICWallComp_Finish ? skin.flagBits : 0;
        selected->components.push_back(component);
        lambdas.push_back(lambda);
    }
    return selected;
}

// A layer of the build-up for each skin: the catalogue product named after its material, else a
// general layer made of the material.
void AddLayersOf(const zelkon::ac::CompositeAttribute& composite, const std::vector<double>& lambdas,
                 const CorvaneDB& db, Template& tmpl) {
    for (size_t k = 0; k < composite.components.size(); ++k) {
        const zelkon::ac::CompositeComponent& skin = composite.components[k];
        const std::uint16_t thickness = Millimetres(skin.fillThickness);
        const std::u16string layerName = ProductNameOfMaterial(skin.buildingMaterial->name);
        std::shared_ptr<Product> product = db.ContainsProductByName(layerName)
                                               ? db.FindProductByName(layerName)
                                               : ProductOfMaterial(layerName, skin, thickness);
        auto layer = std::make_shared<Template::TLayer>();
        layer->SetProductData(product);
        if (!product->IsGeneralLayer) {
            // A product outside every group has no group to offer its siblings from.
            if (std::shared_ptr<ProdGroup> top = RootGroupOf(*product)) {
                auto choice = std::make_shared<LayerGroup>();
                choice->MemberGroups.push_back(top);
                layer->ChoiceGroup = choice;
                layer->DefaultProduct = product;
            }
        }
        layer->Thickness = thickness;
        layer->Lambda = lambdas[k];
        tmpl.Layers.push_back(layer);
    }
}

} // namespace

bool CorvaneController::CheckSelection() {
    GSErrCode failure = NoError;
    const std::vector<API_Neig> selection = zelkon::ac::interop::ReadSelection(failure);
    // Without the selection no element may be changed; the command goes on as for none.
    if (failure != NoError) {
        utils::ReportMessage(MessageId::SelectionUnread, zelkon::ac::interop::HostErrorText(failure));
        return true;
    }
    std::optional<API_AttributeIndex> composite;
    GS::Array<API_Guid> users;
    if (!OneCompositeOf(selection, composite, users))
        return false;
    if (!composite)
        return true;
    std::vector<double> lambdas;
    const std::shared_ptr<zelkon::ac::CompositeAttribute> selected =
        ReadSelectedComposite(*composite, *this, lambdas);
    if (!selected)
        return true;
    SelectedElements = users;
    SelectedComposite = selected;

    WorkingTemplate->Name = SelectedComposite->name;
    WorkingTemplate->ElemTypeMask |=
        static_cast<std::uint16_t>(SelectedComposite->flags & CompositeElemTypes);
    AddLayersOf(*SelectedComposite, lambdas, DB, *WorkingTemplate);
    return true;
}

} // namespace Corvane
