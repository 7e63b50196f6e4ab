/*
 * Answers questions about the catalogue's tree of groups and products and fills template layers
 * from products. Walks down follow the owning SubGroups and children with raw pointers, which stay
 * valid because the tree is not changed meanwhile; walks up lock the weak parent links one at a
 * time. LayerGroup builds its answers on those of ProdGroup, and Template::SetDefaultProduct in
 * turn asks LayerGroup::ContainsProduct before TLayer::SetProductData copies the values. No walk
 * remembers the groups it has visited, so the groups must form a tree without loops.
 */
#include "src/db/DBEntity.hpp"

#include "src/db/Decimals.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/importers/Converters.hpp"

#include <algorithm>
#include <locale>
#include <unordered_set>

namespace Corvane {

bool IsSafePictureName(const std::string& utf8Name) {
    return zelkon::IsSafeContentName(utf8Name);
}

bool IsSafePictureName(const std::u16string& name) {
    // Only ASCII decides; other code units stand in as a letter.
    std::string ascii(name.size(), 'x');
    // One char is written per code unit, so the string sized above is filled exactly and a
    // surrogate pair becomes "xx". Separators, colons and dots keep their places: u"é/.." is
    // checked as "x/..".
    std::transform(name.begin(), name.end(), ascii.begin(),
                   [](char16_t c) { return c < 0x80 ? static_cast<char>(c) : 'x'; });
    return IsSafePictureName(ascii);
}

std::shared_ptr<ProdGroup> RootGroupOf(const Product& product) {
    std::shared_ptr<ProdGroup> group = product.parent.lock();
    // The parent is locked before the group is let go, so a strong pointer is held at each step. A
    // product whose group is gone skips the loop and gives null.
    while (group) {
        std::shared_ptr<ProdGroup> parent = group->ParentGroup.lock();
        if (!parent)
            break;
        group = parent;
    }
    return group;
}

// A null entity fails both casts and so gives null as well.
std::shared_ptr<ProdGroup> ParentOf(const std::shared_ptr<BoxableEntity>& entity) {
    if (const auto group = std::dynamic_pointer_cast<ProdGroup>(entity))
        return group->ParentGroup.lock();
    if (const auto product = std::dynamic_pointer_cast<Product>(entity))
        return product->parent.lock();
    return nullptr;
}

namespace {
const std::u16string MaterialPrefix = u"TG_";
}

std::u16string BuildingMaterialName(const Product& product) {
    return product.IsGeneralLayer ? product.Name : MaterialPrefix + product.Name;
}

std::u16string ProductNameOfMaterial(std::u16string materialName) {
    // A name shorter than the prefix is compared with what it has, so "TG" and the empty name come
    // back unchanged. One prefix at most is removed: "TG_TG_A" gives "TG_A".
    if (materialName.compare(0, MaterialPrefix.size(), MaterialPrefix) == 0)
        materialName.erase(0, MaterialPrefix.size());
    return materialName;
}

double GivenOrZero(double value) {
    // The small margin lets a rounding error just below zero through unchanged, while -1.0 becomes
    // 0. NaN fails the comparison and gives 0 too.
    return value > -1e-5 ? value : 0.0;
}

std::ostream& DBEntity::PrintName(std::ostream& out) const {
    out << zelkon::S(Name) << ")" << std::endl;
    return out;
}

std::ostream& CustomText::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& ACFill::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& ACSurface::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& Download::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& FeluletiEllenallas::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& AdditionalParameter::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& Product::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& ProdGroup::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& LayerGroup::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}
std::ostream& Template::PrintImpl(std::ostream& out) const {
    return PrintName(out);
}

// The walks below keep their own stack: a catalogue may nest groups deeper than the call stack
// would take.

ProdGroup::~ProdGroup() {
    // Destroying a chain of groups would otherwise recurse once per level: the subgroups of every
    // group that dies with this one are taken over first, so each dies with none left.
    std::vector<std::shared_ptr<ProdGroup>> dying = std::move(SubGroups);
    while (!dying.empty()) {
        std::shared_ptr<ProdGroup> group = std::move(dying.back());
        dying.pop_back();
        // A count of one means this loop holds the last owner; a group that someone else still
        // holds keeps its subgroups. The moved-out entries stay behind as null pointers, and when
        // the group's own destructor meets them their count is 0, so they are passed over.
        if (group.use_count() == 1)
            for (auto& sub : group->SubGroups)
                dying.push_back(std::move(sub));
    }
}

std::shared_ptr<Product> ProdGroup::GetFirstProduct() const {
    if (!children.empty())
        return children.front();
    std::vector<const ProdGroup*> pending{this};
    while (!pending.empty()) {
        const ProdGroup* group = pending.back();
        pending.pop_back();
        if (!group->children.empty())
            return group->children.front();
        // Pushed last to first, so that the first subgroup is popped next: for A and B the stack
        // takes B, then A, and all of A is searched before B.
        for (auto sub = group->SubGroups.rbegin(); sub != group->SubGroups.rend(); ++sub)
            pending.push_back(sub->get());
    }
    return nullptr;
}

std::vector<std::shared_ptr<Product>> ProdGroup::GetAllProducts() const {
    // Depth first, a group's own products before its subgroups'; the first of a product counts.
    std::vector<std::shared_ptr<Product>> result;
    // Keyed by address, so two product objects with equal ids both stay, unlike in
    // LayerGroup::GetAllProducts.
    std::unordered_set<const Product*> seen;
    std::vector<const ProdGroup*> pending{this};
    while (!pending.empty()) {
        const ProdGroup* group = pending.back();
        pending.pop_back();
        for (const auto& product : group->children)
            if (seen.insert(product.get()).second)
                result.push_back(product);
        for (auto sub = group->SubGroups.rbegin(); sub != group->SubGroups.rend(); ++sub)
            pending.push_back(sub->get());
    }
    return result;
}

void ProdGroup::AppendTemplate(const std::shared_ptr<Template>& tmpl, bool recursive) {
    std::vector<ProdGroup*> pending{this};
    while (!pending.empty()) {
        ProdGroup* group = pending.back();
        pending.pop_back();
        auto& templates = group->Templates;
        // An expired entry locks to null and so never equals a live template; such entries are
        // left in the list.
        const bool present = std::any_of(templates.begin(), templates.end(),
                                         [&](const std::weak_ptr<Template>& t) { return t.lock() == tmpl; });
        if (!present)
            templates.push_back(tmpl);
        if (recursive)
            for (const auto& sub : group->SubGroups)
                pending.push_back(sub.get());
    }
}

std::shared_ptr<Product> LayerGroup::GetFirstProduct() const {
    // A member group with no product anywhere below it gives null and the next one is tried.
    for (const auto& group : MemberGroups)
        if (auto product = group->GetFirstProduct())
            return product;
    return MemberProducts.empty() ? nullptr : MemberProducts.front();
}

std::vector<std::shared_ptr<Product>> LayerGroup::GetAllProducts() const {
    std::vector<std::shared_ptr<Product>> result;
    // The first product of an id wins: one reached through a member group keeps that place, and a
    // later one with the same id is dropped even if it is another object.
    std::unordered_set<std::u16string> ids;
    auto append = [&](const std::shared_ptr<Product>& product) {
        if (ids.insert(product->Id).second)
            result.push_back(product);
    };
    for (const auto& group : MemberGroups)
        for (const auto& product : group->GetAllProducts())
            append(product);
    for (const auto& product : MemberProducts)
        append(product);
    return result;
}

bool LayerGroup::ContainsProdGroup(const std::shared_ptr<ProdGroup>& group) const {
    // Climbs from the group itself: with C inside B inside A, and only A a member, C matches on
    // the third step. A null group gives false at once.
    for (auto current = group; current; current = current->ParentGroup.lock())
        for (const auto& member : MemberGroups)
            if (member->Id == current->Id)
                return true;
    return false;
}

bool LayerGroup::ContainsProduct(const std::shared_ptr<Product>& product) const {
    if (!product)
        return false;
    for (const auto& member : MemberProducts)
        if (member->Id == product->Id)
            return true;
    return ContainsProdGroup(product->parent.lock());
}

// Taken by value, so the product stays alive while CurrentProduct, perhaps its last other owner,
// is replaced.
void Template::TLayer::SetProductData(std::shared_ptr<Product> product) {
    CurrentProduct = product;
    Thickness = product->Thickness;
    Name = product->Name;
    // May be -1.0 for not given; VegsoLambda_Ustr then falls back to the product.
    Lambda = product->ThCond;
    LayerType = product->Type;
    Fill = product->Fill;
    FillForegroundPen = product->FillForegroundPen;
    FillBackgroundPen = product->FillBackgroundPen;
    FillDirection = Fill_Direction::projectorigin;
    Surface = product->Surface;
    Priority = product->Priority;
    TopLinePen = product->FillForegroundPen;
    BottomLinePen = product->FillForegroundPen;
    SideLinePen = product->FillForegroundPen;
    // Copied as they are, so a value the catalogue does not give arrives here as -1.0, not as the
    // layer's initial 0.0.
    Density = product->Density;
    HeatCapacity = product->HeatCap;
    EmbodiedEnergy = product->EmbEnergy;
    EmbodiedCarbon = product->EmbCarbon;
}

void Template::TLayer::CopyData(const std::shared_ptr<TLayer>& other) {
    // Set aside first, because the assignment below overwrites every field.
    std::vector<std::string> results = std::move(ParameterResults);
    *this = *other;
    ParameterResults = std::move(results);
}

std::u16string Template::TLayer::VegsoLambda_Ustr() const {
    if (CurrentProduct->IgnoreUvCalv)
        return u"-";
    const double lambda = Lambda > 0 ? Lambda : CurrentProduct->ThCond;
    // Written as a negated range so that NaN also gives "-". With Lambda -1.0 and ThCond 0.035 the
    // layer shows 0.035; with both -1.0 it shows "-".
    if (!(lambda > 0.000999 && lambda < 999.9))
        return u"-";
    return zelkon::converters::TransitiveConverter<double, std::string, std::u16string>()(
        CutDecimals(lambda, 4), std::locale::classic());
}

void Template::SetDefaultProduct(const std::shared_ptr<Product>& product) {
    for (const auto& layer : Layers) {
        // A layer group without a default product has nothing to go back to.
        if (!layer->ChoiceGroup || !layer->DefaultProduct)
            continue;
        // The default goes in first, so a layer whose group lacks the product, or a null product,
        // ends on the default. Both calls overwrite values set on the layer by hand, such as its
        // thickness and pens.
        layer->SetProductData(layer->DefaultProduct);
        if (product && layer->ChoiceGroup->ContainsProduct(product))
            layer->SetProductData(product);
    }
}

} // namespace Corvane
