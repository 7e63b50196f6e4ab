// The operations that the product manager and its small dialogs call.
#include "src/controllers/CorvaneController.hpp"

#include "src/AttributeAcquisition.hpp"
#include "src/Messages.hpp"
#include "src/StringLists.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Opener.hpp"

#include <string>

namespace Corvane {

namespace {

// Products of the same group, or groups of the same parent, share the top tiles.
bool SameSiblings(const std::shared_ptr<BoxableEntity>& before, const std::shared_ptr<BoxableEntity>& after) {
    // Without an entity shown before, the answer is no, so the tiles get loaded on the first
    // display and again after nothing was shown.
    if (!before)
        return false;
    const bool groups =
        std::dynamic_pointer_cast<ProdGroup>(before) && std::dynamic_pointer_cast<ProdGroup>(after);
    const bool products =
        std::dynamic_pointer_cast<Product>(before) && std::dynamic_pointer_cast<Product>(after);
    // A change between a group and a product never counts as siblings, whatever their parents are.
    return (groups || products) && ParentOf(before) == ParentOf(after);
}

void OpenAddress(const std::u16string& address) {
    if (!address.empty())
        zelkon::platform::OpenUrl(zelkon::S(address));
}

// The first of "<prefix>10", "<prefix>11", ... that is not taken: own records are numbered from 10,
// a number freed by a deletion is taken again first.
template <typename Taken> std::u16string FreeOwnId(const std::u16string& prefix, Taken taken) {
    // The loop has no upper bound and ends only when taken answers false. With 10 and 12 in use
    // the result ends in 11; with 10 to 12 in use it ends in 13.
    for (int n = 10;; ++n) {
        std::u16string id = prefix + zelkon::U(std::to_string(n));
        if (!taken(id))
            return id;
    }
}

// Hands back the caller's own pointer by reference, not a copy, after making sure that it is set.
// Callers can dereference the result at once.
std::shared_ptr<Template>& Present(std::shared_ptr<Template>& tmpl) {
    if (!tmpl)
        throw zelkon::ZelkonException("No layer build-up is being edited!");
    return tmpl;
}

} // namespace

// The id is found but not reserved: a second call before the product is added to the catalogue
// gives the same id again.
std::u16string NextOwnProductId(const CorvaneDB& db) {
    return FreeOwnId(u"OwnProduct", [&](const std::u16string& id) { return db.ContainsProduct(id); });
}

// A group without subgroups is not shown itself when it has a parent: the parent takes its place.
// Without a parent, descend decides: set, the group's first child is shown, or nothing when it has
// no children; not set, the group itself stays.
void CorvaneController::TopEntityChanged(const std::shared_ptr<BoxableEntity>& entity, bool descend) {
    std::shared_ptr<BoxableEntity> shown = entity;
    if (auto group = std::dynamic_pointer_cast<ProdGroup>(entity); group && group->SubGroups.empty()) {
        if (auto parent = group->ParentGroup.lock())
            shown = parent;
        else if (descend)
            shown =
                group->children.empty() ? nullptr : std::shared_ptr<BoxableEntity>(group->children.front());
    }
    if (View) {
        if (!shown) {
            View->SetNavigationEnd(nullptr);
            View->LoadSiblingsOfEntityToTopBoxes(nullptr);
            View->LoadTabPagesForEntity(nullptr, false);
        } else {
            View->SetNavigationEnd(shown);
            // TopEntity still holds the previous entity here, which is what the comparison needs.
            // It must therefore be assigned only after the view has been updated.
            if (!SameSiblings(TopEntity, shown))
                View->LoadSiblingsOfEntityToTopBoxes(shown);
            View->LoadTabPagesForEntity(shown, false);
        }
    }
    TopEntity = shown;
}

void CorvaneController::InfoButtonClicked() {
    if (TopEntity)
        OpenAddress(TopEntity->ProdInfoURL);
}

void CorvaneController::DrawingButtonClicked() {
    if (CurrentTemplate)
        OpenAddress(CurrentTemplate->DrawingURLRef);
}

void CorvaneController::PlaceObjectButtonClicked() {
    // The cast gives null for a group and for no entity at all, so both count as not placeable
    // below.
    auto product = std::dynamic_pointer_cast<Product>(TopEntity);
    // The mask must equal Object exactly; a product that allows further element types as well does
    // not pass.
    const bool placeable = product && product->ElementTypes &&
                           product->ElementTypes->ElemTypeMask == AC_Elem_Type::Object &&
                           !product->SurfaceRef.empty();
    // The null pointer is what later selects placing the library object, so it is set before the
    // window closes. Otherwise the build-up stays and the dialog closes with Cancel.
    if (placeable)
        WorkingTemplate = nullptr;
    if (View)
        View->CloseWindow(placeable);
}

void CorvaneController::CreateButtonClicked() {
    const Template& tmpl = *Present(WorkingTemplate);
    // Without a name the user stays in the editor with the build-up.
    if (zelkon::IsBlank(tmpl.Name)) {
        utils::ReportMessage(MessageId::CompositeNameMissing);
        return;
    }
    std::shared_ptr<FeluletiEllenallas> resistances;
    // The options are read while the dialog is still open. They stay in the controller even if a
    // check below keeps the user in the editor.
    if (View)
        View->GetGeneralCompositeInfo(OpenToolSettings, AddToFavorites, resistances, UValue);
    bool clash = false;
    for (const auto& layer : tmpl.Layers) {
        const std::u16string productName =
            layer->CurrentProduct ? layer->CurrentProduct->Name : std::u16string();
        // A layer that keeps its product's name is no clash, even if a material of that name
        // exists. Only a renamed layer whose new name already belongs to a building material is
        // refused. A layer without a product is compared with the empty name.
        if (layer->Name != productName && buildingMaterials.Find(layer->Name))
            clash = true;
    }
    if (clash) {
        utils::ReportMessage(MessageId::LayerNameInUse);
        return;
    }
    // What the write would refuse keeps the user in the editor with the build-up.
    try {
        CheckCompositeWrite();
    } catch (const std::exception& e) {
        zelkon::ac::interop::WriteReport(e.what(), true);
        return;
    }
    if (View)
        View->CloseWindow(true);
}

std::u16string CorvaneController::GetDefaultCompositeName() {
    std::u16string name = WorkingTemplate ? WorkingTemplate->Name : std::u16string();
    // A name that already contains the separator is returned without additions, so repeated calls
    // do not append the layers twice. "Wall" with the layers "Brick" and "Wool" becomes "Wall -
    // Brick - Wool", and that name then stays as it is.
    if (WorkingTemplate && name.find(u" - ") == std::u16string::npos)
        for (const auto& layer : WorkingTemplate->Layers) {
            if (!layer->CurrentProduct || layer->CurrentProduct->IsGeneralLayer)
                continue;
            if (!name.empty())
                name += u" - ";
            name += layer->Name;
        }
    // A name of one character counts as missing too and gives way to the localized default.
    if (name.size() < 2)
        name = LocalizedUText(ManagerText::CompositeName);
    return name;
}

void CorvaneController::StoreCurrentTemplate(const std::shared_ptr<Template>& tmpl) {
    CurrentTemplate = tmpl;
    if (!tmpl)
        return;
    // Only the identity and element types are taken over; the layers being edited stay untouched.
    Template& working = *Present(WorkingTemplate);
    working.Id = tmpl->Id;
    working.Name = tmpl->Name;
    working.ElemTypeMask = tmpl->ElemTypeMask;
    working.DefaultElemType = tmpl->DefaultElemType;
}

bool CorvaneController::SaveTemplateToOwndata() {
    // This is the same object as WorkingTemplate, not a copy, until a new one replaces it at the
    // end.
    std::shared_ptr<Template> saved = Present(WorkingTemplate);
    // The own-data file keeps the layer names in one text split at "|".
    for (const auto& layer : saved->Layers)
        if (!OwnXmlHandler::IsStorableLayerName(layer->Name)) {
            zelkon::ac::interop::WriteReport(OwnXmlHandler::LayerNameMessage(layer->Name), true);
            return false;
        }
    // A layer made for a project material that no catalogue product is named after has a product
    // the catalogue does not hold: it is kept as an own product, or the template could not be
    // read back.
    for (const auto& layer : saved->Layers) {
        const std::shared_ptr<Product>& product = layer->CurrentProduct;
        if (!product || (!product->Id.empty() && DB.ContainsProduct(product->Id)))
            continue;
        // Each product joins the catalogue before the next id is sought, so two new ones get, for
        // example, OwnProduct10 and OwnProduct11. A product shared by two layers is found by its
        // id the second time and skipped.
        product->Id = NextOwnProductId(DB);
        product->IsOwnProduct = true;
        OwnData.SaveProduct(product);
        DB.AddProduct(product);
    }
    // The id is always a new one: saving an edited own template adds another record and does not
    // overwrite the earlier one.
    saved->Id = FreeOwnId(u"OwnTemplate", [&](const std::u16string& id) { return DB.ContainsTemplate(id); });
    std::shared_ptr<FeluletiEllenallas> resistances;
    if (View) {
        View->GetGeneralCompositeInfo(OpenToolSettings, AddToFavorites, resistances, UValue);
        saved->SurfaceResistance = resistances;
    }
    // The file first: a template that could not be saved does not show up as an own template.
    OwnData.SaveTemplate(saved);
    DB.AddTemplate(saved);
    CurrentTemplate = saved;
    // Editing goes on in a separate object, or later changes would reach the template just saved.
    // The layers are not carried over.
    auto next = std::make_shared<Template>();
    next->Id = saved->Id;
    next->Name = saved->Name;
    next->ElemTypeMask = saved->ElemTypeMask;
    next->DefaultElemType = saved->DefaultElemType;
    WorkingTemplate = next;
    return true;
}

// The id is taken by value, so it stays valid for the second deletion even if the caller passed
// the Id of the template being removed.
void CorvaneController::DeleteOwnTemplate(std::u16string id) {
    DB.RemoveTemplate(id);
    OwnData.DeleteTemplate(zelkon::S(id));
    if (View && TopEntity)
        View->LoadTabPagesForEntity(TopEntity, false);
}

void CorvaneController::ClearProductToAdd() {
    ProductToAdd = nullptr;
}

void CorvaneController::SetProductToAdd(std::shared_ptr<Product>& product) {
    ProductToAdd = product;
}

void CorvaneController::StoreCurrentTLayer(const std::shared_ptr<Template::TLayer>& layer) {
    CurrentLayer = layer;
}

std::shared_ptr<ACFill> CorvaneController::SaveACFillIntoDBs(long index) {
    std::shared_ptr<zelkon::ac::FillAttribute> fill;
    utils::AcquireACAttribute(index, *this, fill);
    if (!fill)
        return nullptr;
    // References are matched by name, so host fills with the same name share one entry.
    if (DB.ContainsACFillByName(fill->name))
        return DB.FindACFillByName(fill->name);
    auto reference = std::make_shared<ACFill>();
    reference->Name = fill->name;
    DB.AddACFill(reference);
    return reference;
}

std::shared_ptr<ACSurface> CorvaneController::SaveACSurfaceIntoDBs(long index) {
    std::shared_ptr<zelkon::ac::SurfaceMaterialAttribute> surface;
    utils::AcquireACAttribute(index, *this, surface);
    if (!surface)
        return nullptr;
    if (DB.ContainsACSurfaceByName(surface->name))
        return DB.FindACSurfaceByName(surface->name);
    auto reference = std::make_shared<ACSurface>();
    reference->Name = surface->name;
    DB.AddACSurface(reference);
    return reference;
}

void CorvaneController::SaveOwnProduct(std::shared_ptr<Product> product, long fillIndex, long surfaceIndex) {
    // Either reference may come back null when the host's attribute is not taken; the product is
    // then saved without it. Both are set before the product is written and its material is made.
    product->Fill = SaveACFillIntoDBs(fillIndex);
    product->Surface = SaveACSurfaceIntoDBs(surfaceIndex);
    // The file first: a product that could not be saved does not show up as an own product.
    OwnData.SaveProduct(product);
    DB.AddProduct(product);
    buildingMaterials.AddAttribute(CreateBMAttributeFromProductModel(product));
}

void CorvaneController::DeleteOwnProduct(std::u16string id) {
    OwnData.DeleteProduct(zelkon::S(id));
}

} // namespace Corvane
