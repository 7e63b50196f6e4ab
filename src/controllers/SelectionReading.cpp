// Modification mode: the composite structure of the selected walls, slabs, roofs and shells.
#include "controllers/CorvaneController.hpp"

#include "AttributeAcquisition.hpp"
#include "Messages.hpp"
#include "db/Decimals.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace Corvane {

namespace {

void ReleaseMarquee(API_SelectionInfo& info) {
    if (info.marquee.coords != nullptr) {
        GSHandle coords = reinterpret_cast<GSHandle>(info.marquee.coords);
        BMKillHandle(&coords);
        info.marquee.coords = nullptr;
    }
}

// The editable selected elements, in selection order; none when nothing is selected. `failure`
// is the host's error when it could not give the selection (then nothing is read).
std::vector<API_Neig> ReadSelection(GSErrCode& failure) {
    API_SelectionInfo info;
    zelkon::ac::interop::ClearRecord(info);
    std::vector<API_Neig> selected;
    failure = NoError;
#if HOST_VERSION <= 22
    API_Neig** neigs = nullptr;
    const GSErrCode err = ACAPI_Selection_Get(&info, &neigs, true, true, API_InsidePartially);
    if (err != NoError && err != APIERR_NOSEL) {
        failure = err;
        if (neigs != nullptr) {
            GSHandle handle = reinterpret_cast<GSHandle>(neigs);
            BMKillHandle(&handle);
        }
        return selected;
    }
    ReleaseMarquee(info);
    if (neigs != nullptr) {
        if (err == NoError) {
            const GSSize count = BMGetHandleSize(reinterpret_cast<GSHandle>(neigs)) / GSSize(sizeof(API_Neig));
            selected.assign(*neigs, *neigs + count);
        }
        GSHandle handle = reinterpret_cast<GSHandle>(neigs);
        BMKillHandle(&handle);
    }
#else
    GS::Array<API_Neig> neigs;
    const GSErrCode err = ACAPI_Selection_Get(&info, &neigs, true, true, API_InsidePartially);
    if (err != NoError && err != APIERR_NOSEL) {
        failure = err;
        return selected;
    }
    ReleaseMarquee(info);
    if (err == NoError)
        selected.assign(neigs.begin(), neigs.end());
#endif
    if (info.sel_nElem == 0)
        selected.clear();
    return selected;
}

// The composite structure an element uses, when it is a wall, slab, roof or shell with one.
std::optional<API_AttributeIndex> CompositeOf(const API_Element& element) {
    switch (element.header.typeID) {
    case API_WallID:
        if (element.wall.modelElemStructureType == API_CompositeStructure)
            return element.wall.composite;
        break;
    case API_SlabID:
        if (element.slab.modelElemStructureType == API_CompositeStructure)
            return element.slab.composite;
        break;
    case API_RoofID:
        if (element.roof.shellBase.modelElemStructureType == API_CompositeStructure)
            return element.roof.shellBase.composite;
        break;
    case API_ShellID:
        if (element.shell.shellBase.modelElemStructureType == API_CompositeStructure)
            return element.shell.shellBase.composite;
        break;
    default:
        break;
    }
    return std::nullopt;
}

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
                                           const zelkon::ac::CompositeComponent& skin, std::uint16_t thickness) {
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
        throw zelkon::ZelkonException(utils::Message(7, zelkon::S(name)));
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

bool CorvaneController::CheckSelection() {
    std::optional<API_AttributeIndex> composite;
    GS::Array<API_Guid> counted;
    GSErrCode failure = NoError;
    const std::vector<API_Neig> selection = ReadSelection(failure);
    // Without the selection no element may be changed; the command goes on as for none.
    if (failure != NoError) {
        utils::ReportMessage(5, zelkon::ac::interop::HostErrorText(failure));
        return true;
    }
    // Selected elements the host could not tell or give: left as they are, and the user is told.
    int unread = 0;
    GSErrCode unreadError = NoError;
    for (const API_Neig& neig : selection) {
        API_ElemTypeID type = API_ZombieElemID;
        if (GSErrCode err =
                ACAPI_Goodies(APIAny_NeigIDToElemTypeID, const_cast<API_NeigID*>(&neig.neigID), &type)) {
            ++unread;
            unreadError = err;
            continue;
        }
        if (type != API_WallID && type != API_SlabID && type != API_RoofID && type != API_ShellID)
            continue;
        API_Element element;
        zelkon::ac::interop::ClearRecord(element);
        element.header.guid = neig.guid;
        if (GSErrCode err = ACAPI_Element_Get(&element)) {
            ++unread;
            unreadError = err;
            continue;
        }
        const std::optional<API_AttributeIndex> index = CompositeOf(element);
        if (!index)
            continue;
        if (!composite)
            composite = index;
        else if (*composite != *index)
            return false;
        counted.Push(neig.guid);
    }
    if (unread > 0)
        utils::ReportMessage(35, {std::to_string(unread), zelkon::ac::interop::HostErrorText(unreadError)});
    if (!composite)
        return true;

    API_Attribute attribute;
    zelkon::ac::interop::ClearRecord(attribute);
    GS::UniString name;
    attribute.header.typeID = API_CompWallID;
    attribute.header.index = *composite;
    attribute.header.uniStringNamePtr = &name;
    // The skins are released also when reading a skin's material throws.
    struct Skins {
        API_AttributeDefExt defs;
        Skins() { zelkon::ac::interop::ClearRecord(defs); }
        ~Skins() { ACAPI_DisposeAttrDefsHdlsExt(&defs); }
    } skins;
    API_AttributeDefExt& defs = skins.defs;
    GSErrCode err = ACAPI_Attribute_Get(&attribute);
    if (err == NoError)
        err = ACAPI_Attribute_GetDefExt(API_CompWallID, *composite, &defs);
    if (err != NoError) {
        // Writing back a structure read only in part would lose its skins.
        utils::ReportMessage(36, zelkon::ac::interop::HostErrorText(err));
        return true;
    }
    auto selected = std::make_shared<zelkon::ac::CompositeAttribute>();
    selected->name = zelkon::U(name);
    selected->flags = attribute.header.flags & CompositeElemTypes;

    // Conductivity of each skin's layer: -1 when the catalogue's value stands.
    std::vector<double> lambdas;
    std::optional<GSSize> unreadable;
    if (defs.cwall_compItems != nullptr) {
        const GSSize stored = BMGetHandleSize(reinterpret_cast<GSHandle>(defs.cwall_compItems)) /
                              GSSize(sizeof(API_CWallComponent));
        const GSSize count = std::min<GSSize>(stored, std::max<Int16>(attribute.compWall.componentCount, 0));
        for (GSSize k = 0; k < count; ++k) {
            const API_CWallComponent& skin = (*defs.cwall_compItems)[k];
            std::shared_ptr<zelkon::ac::BuildingMaterialAttribute> material;
            double lambda = -1.0;
            // Writing the composite back without that skin would lose a layer.
            try {
                utils::AcquireACAttribute(skin.buildingMaterial, *this, material, &lambda);
            } catch (const zelkon::ZelkonException&) {
                material = nullptr;
            }
            if (!material) {
                unreadable = k;
                break;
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
    }
    // The modification is refused: the command goes on as without a selection.
    if (unreadable) {
        utils::ReportMessage(12, zelkon::S(selected->name) + ", " + std::to_string(*unreadable + 1));
        return true;
    }
    SelectedElements = counted;
    SelectedComposite = selected;

    WorkingTemplate->Name = SelectedComposite->name;
    WorkingTemplate->ElemTypeMask |= static_cast<std::uint16_t>(SelectedComposite->flags & CompositeElemTypes);
    for (size_t k = 0; k < SelectedComposite->components.size(); ++k) {
        const zelkon::ac::CompositeComponent& skin = SelectedComposite->components[k];
        const std::uint16_t thickness = Millimetres(skin.fillThickness);
        const std::u16string layerName = ProductNameOfMaterial(skin.buildingMaterial->name);
        std::shared_ptr<Product> product = DB.ContainsProductByName(layerName)
                                               ? DB.FindProductByName(layerName)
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
        WorkingTemplate->Layers.push_back(layer);
    }
    return true;
}

} // namespace Corvane
