/*
 * Picks templates from the catalogue and moves layers between a template and the editor's rows.
 * The template queries share ownership of the catalogue's own objects, while CopiedLayers creates
 * new layer objects. CollectBuildUp calls ChosenParameterResults for each row as it runs, so a
 * choice made later reaches the template only through another collection.
 */
#include "src/dialogs/BuildUp.hpp"

#include <algorithm>

namespace Corvane::dialogs {

namespace {

void AppendLive(std::vector<std::shared_ptr<Template>>& list,
                const std::vector<std::weak_ptr<Template>>& links) {
    for (const auto& link : links) {
        std::shared_ptr<Template> tmpl = link.lock();
        // Compares pointers, not ids: two different template objects with equal ids both stay.
        // Links to A, B followed by links to B, C give A, B, C.
        if (tmpl && std::find(list.begin(), list.end(), tmpl) == list.end())
            list.push_back(std::move(tmpl));
    }
}

// Only the first two options have pop-ups on the page; later ones keep the product's reference.
constexpr std::size_t ChoosableOptions = 2;

} // namespace

std::shared_ptr<Template> PlaceholderTemplate(const CorvaneDB& db) {
    for (const auto& tmpl : db.Templates())
        if (tmpl->Id == PlaceholderTemplateId)
            return tmpl;
    return nullptr;
}

std::vector<std::shared_ptr<Template>> MatchingTemplates(const std::shared_ptr<BoxableEntity>& entity) {
    std::vector<std::shared_ptr<Template>> list;
    // A null entity fails both casts and gives an empty list.
    if (auto product = std::dynamic_pointer_cast<Product>(entity)) {
        if (auto group = product->parent.lock())
            AppendLive(list, group->Templates);
        AppendLive(list, product->Templates);
    } else if (auto group = std::dynamic_pointer_cast<ProdGroup>(entity)) {
        AppendLive(list, group->Templates);
    }
    return list;
}

std::vector<std::shared_ptr<Template>> OwnTemplates(const CorvaneDB& db) {
    static const std::u16string prefix = u"OwnTemplate";
    std::vector<std::shared_ptr<Template>> list;
    // compare clamps the range to the id's length, so an id shorter than the prefix is unequal and
    // does not throw.
    for (const auto& tmpl : db.Templates())
        if (tmpl->Id.compare(0, prefix.size(), prefix) == 0)
            list.push_back(tmpl);
    return list;
}

std::vector<LayerPtr> CopiedLayers(const std::vector<LayerPtr>& layers, bool withParameterResults) {
    std::vector<LayerPtr> copies;
    copies.reserve(layers.size());
    for (const LayerPtr& layer : layers) {
        auto copy = std::make_shared<Template::TLayer>();
        copy->CopyData(layer);
        if (withParameterResults)
            copy->ParameterResults = layer->ParameterResults;
        copies.push_back(std::move(copy));
    }
    return copies;
}

std::vector<std::string> ChosenParameterResults(const Template::TLayer& layer) {
    std::vector<std::string> results;
    const Product* product = layer.CurrentProduct.get();
    if (product == nullptr || product->IsGeneralLayer)
        return results;
    // The smallest of the three bounds keeps the index valid: three options with one selected
    // value give one result, three with three give two.
    const std::size_t count =
        std::min({product->AdditionalParams.size(), product->SelectedValues.size(), ChoosableOptions});
    for (std::size_t i = 0; i < count; ++i)
        results.push_back(product->SelectedValues[i].Value);
    return results;
}

void CollectBuildUp(Template& working, const std::vector<LayerPtr>& rows) {
    // The rows must not be this same vector, because clearing it would leave nothing to collect.
    working.Layers.clear();
    for (const LayerPtr& layer : rows) {
        // Replaces earlier results, also with an empty list. The rows see the change too, since
        // the template shares their layer objects.
        layer->ParameterResults = ChosenParameterResults(*layer);
        working.Layers.push_back(layer);
    }
}

} // namespace Corvane::dialogs
