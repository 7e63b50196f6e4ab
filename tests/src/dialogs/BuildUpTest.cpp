#include "src/dialogs/BuildUp.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Corvane;
using Corvane::dialogs::LayerPtr;

std::shared_ptr<Template> NewTemplate(const std::u16string& id) {
    auto tmpl = std::make_shared<Template>();
    tmpl->Id = id;
    tmpl->Name = id;
    return tmpl;
}

std::shared_ptr<Product> CatalogueProduct(const std::u16string& id, std::vector<std::string> chosen) {
    auto product = std::make_shared<Product>();
    product->Id = id;
    product->Name = id;
    product->IsGeneralLayer = false;
    for (const std::string& value : chosen) {
        auto option = std::make_shared<AdditionalParameter>();
        option->Values = {{u"first", "a"}, {u"chosen", value}};
        product->AdditionalParams.push_back(option);
        product->SelectedValues.push_back(option->Values[1]);
    }
    return product;
}

LayerPtr LayerOf(const std::shared_ptr<Product>& product) {
    auto layer = std::make_shared<Template::TLayer>();
    layer->SetProductData(product);
    return layer;
}

TEST(BuildUpTest, MatchingTemplatesOfferTheGroupsThenTheProductsOwnOnce) {
    auto group = std::make_shared<ProdGroup>();
    auto shared = NewTemplate(u"shared");
    auto groupOnly = NewTemplate(u"group");
    auto own = NewTemplate(u"own");
    group->Templates = {groupOnly, shared};
    auto product = CatalogueProduct(u"p", {});
    group->AddChild(product, true);
    product->Templates = {own, shared};
    auto loose = CatalogueProduct(u"loose", {});
    loose->Templates = {own};

    using List = std::vector<std::shared_ptr<Template>>;
    EXPECT_EQ((List{groupOnly, shared, own}), dialogs::MatchingTemplates(product));
    EXPECT_EQ((List{groupOnly, shared}), dialogs::MatchingTemplates(group));
    EXPECT_EQ((List{own}), dialogs::MatchingTemplates(loose));
    EXPECT_TRUE(dialogs::MatchingTemplates(nullptr).empty());
}

TEST(BuildUpTest, OwnTemplatesAndThePlaceholderAreFoundByIdInCatalogueOrder) {
    CorvaneDB db;
    EXPECT_EQ(nullptr, dialogs::PlaceholderTemplate(db));
    const std::u16string ids[] = {u"OwnTemplate",   u"dummy_template", u"OwnTemplat",  u"OwnTemplate10",
                                  u"XOwnTemplate1", u"ownTemplate2",   u"OwnTemplate9"};
    for (const auto& id : ids)
        db.AddTemplate(NewTemplate(id));
    EXPECT_EQ(&*db.FindTemplate(u"dummy_template"), dialogs::PlaceholderTemplate(db).get());
    std::vector<std::u16string> own;
    for (const auto& tmpl : dialogs::OwnTemplates(db))
        own.push_back(tmpl->Id);
    EXPECT_EQ((std::vector<std::u16string>{u"OwnTemplate", u"OwnTemplate10", u"OwnTemplate9"}), own);
}

TEST(BuildUpTest, CopiedLayersAreNewObjectsThatLaterEditsDoNotReach) {
    auto product = CatalogueProduct(u"p", {"x"});
    LayerPtr original = LayerOf(product);
    original->ParameterResults = {"x"};
    for (const bool withResults : {false, true}) {
        SCOPED_TRACE(withResults);
        const auto copies = dialogs::CopiedLayers({original}, withResults);
        ASSERT_EQ(1u, copies.size());
        EXPECT_NE(original, copies[0]);
        EXPECT_EQ(product, copies[0]->CurrentProduct);
        EXPECT_EQ(withResults ? std::vector<std::string>{"x"} : std::vector<std::string>{},
                  copies[0]->ParameterResults);
        copies[0]->Thickness = 999.0;
        copies[0]->Name = u"edited";
        EXPECT_EQ(product->Thickness, original->Thickness);
        EXPECT_EQ(u"p", original->Name);
    }
}

TEST(BuildUpTest, CollectingGivesEveryLayerTheOptionValuesOfItsOwnProduct) {
    auto general = std::make_shared<Product>();
    general->Name = u"general";
    auto two = CatalogueProduct(u"two", {"two-1", "two-2"});
    auto other = CatalogueProduct(u"other", {"other-1", "other-2"});
    auto three = CatalogueProduct(u"three", {"three-1", "three-2", "three-3"});
    auto one = CatalogueProduct(u"one", {"one-1"});
    auto none = CatalogueProduct(u"none", {});
    const std::vector<LayerPtr> rows = {LayerOf(general), LayerOf(two), LayerOf(other),
                                        LayerOf(three),   LayerOf(one), LayerOf(none)};
    rows[0]->ParameterResults = {"stale"};
    rows[5]->ParameterResults = {"stale"};
    Template working;
    working.Layers = {LayerOf(general)};

    dialogs::CollectBuildUp(working, rows);

    ASSERT_EQ(rows, working.Layers); // the very objects of the rows, in row order
    const std::vector<std::vector<std::string>> expected = {
        {}, {"two-1", "two-2"}, {"other-1", "other-2"}, {"three-1", "three-2"}, {"one-1"}, {}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i], working.Layers[i]->ParameterResults);
    }

    // A choice made on the page for one product reaches only that product's layers.
    two->SelectedValues[0] = two->AdditionalParams[0]->Values[0];
    dialogs::CollectBuildUp(working, rows);
    EXPECT_EQ((std::vector<std::string>{"a", "two-2"}), working.Layers[1]->ParameterResults);
    EXPECT_EQ((std::vector<std::string>{"other-1", "other-2"}), working.Layers[2]->ParameterResults);
}

} // namespace
