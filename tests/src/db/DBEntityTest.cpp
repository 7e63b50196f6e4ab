/*
 * Exercises the catalogue entities: products, product groups, layer groups, and templates with
 * their layers. Products are filed with AddChild and groups joined with Nest; the tests then
 * search downwards, ask for parents upwards and compare shared pointers, so a match means the same
 * object and not an equal one. Ownership runs downwards: a group holds its children and subgroups,
 * while links to a parent are weak. Later tests copy product data into layers, switch the product
 * of a choosing layer, and check the conductivity text and the rule for picture names.
 */
#include "src/db/DBEntity.hpp"

#include "zelkon/Strings.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace Corvane;

// Two calls with one id give separate objects that agree by id only, which the duplicate tests
// rely on. Without thCond the conductivity stays at -1, the same value a fresh Product has.
std::shared_ptr<Product> MakeProduct(const std::u16string& id, double thCond = -1.0) {
    auto product = std::make_shared<Product>();
    product->Id = id;
    product->Name = u"Name of " + id;
    product->ThCond = thCond;
    return product;
}

std::shared_ptr<ProdGroup> MakeGroup(const std::u16string& id) {
    auto group = std::make_shared<ProdGroup>();
    group->Id = id;
    return group;
}

// Sets both directions, because the walks go down through SubGroups while ParentOf goes up through
// ParentGroup. Only the parent's vector owns the subgroup; the link back is weak, so nesting makes
// no ownership cycle. Nothing is checked here: nesting a group twice lists it twice.
void Nest(const std::shared_ptr<ProdGroup>& parent, const std::shared_ptr<ProdGroup>& sub) {
    sub->ParentGroup = parent;
    parent->SubGroups.push_back(sub);
}

TEST(DBEntity, FreshEntitiesHaveTheirDefaults) {
    // The physical figures start at -1 rather than 0, so a figure not given can be told from a
    // real zero. FinalConductivityText shows the use: a layer whose Lambda is -1 shows its
    // product's ThCond instead.
    Product product;
    EXPECT_EQ(product.FramePen, 1);
    EXPECT_EQ(product.FillForegroundPen, 161);
    EXPECT_EQ(product.FillBackgroundPen, 19);
    for (double value :
         {product.ThCond, product.Density, product.HeatCap, product.EmbEnergy, product.EmbCarbon,
          product.ParavezEllenallas, product.ParadiffTenyezo, product.Fajho})
        EXPECT_EQ(value, -1.0);
    EXPECT_EQ(product.Thickness, 0.0);
    EXPECT_EQ(product.Type, Layer_Type::core);
    EXPECT_TRUE(product.IsGeneralLayer);
    EXPECT_TRUE(product.IsLayer);
    EXPECT_FALSE(product.Hidden);
    EXPECT_FALSE(product.IsOwnProduct);
    EXPECT_FALSE(product.ElementTypes.has_value());
    EXPECT_EQ(product.Listing.listRoofMinAngle, 0.0);

    // A layer starts as type none where a product starts as core. Its line pens of 2 last only
    // until SetProductData, which replaces them with the product's FillForegroundPen.
    Template::TLayer layer;
    EXPECT_EQ(layer.Lambda, -1.0);
    EXPECT_EQ(layer.LayerType, Layer_Type::none);
    EXPECT_EQ(layer.FillDirection, Fill_Direction::projectorigin);
    EXPECT_EQ(layer.TopLinePen, 2);
    EXPECT_EQ(layer.BottomLinePen, 2);
    EXPECT_EQ(layer.SideLinePen, 2);
    EXPECT_EQ(layer.TopLineType, 1);
    EXPECT_TRUE(layer.TopLineNeed && layer.BottomLineNeed && layer.SideLineNeed);

    ProdGroup group;
    EXPECT_EQ(group.Appearance, GroupAppearance::top_large);
    EXPECT_TRUE(group.ParentGroup.expired());
    // Checked at compile time, so changing the width of one of these enums stops the build instead
    // of failing a test.
    static_assert(sizeof(Layer_Type) == 2 && sizeof(Fill_Direction) == 2 && sizeof(AC_Elem_Type) == 2 &&
                  sizeof(GroupAppearance) == 2);
}

TEST(DBEntity, PrintsTheNameInUtf8) {
    auto product = MakeProduct(u"p");
    product->Name = u"Kőzetgyapot";
    std::ostringstream out;
    product->PrintImpl(out);
    EXPECT_EQ(out.str(), "Kőzetgyapot)\n");
}

// The second argument of AddChild asks for a duplicate check: with true, a product already among
// the children is refused and the call returns false.
TEST(DBEntity, AddChildLinksTheProductBackWithoutOwningTheGroup) {
    auto group = MakeGroup(u"g");
    auto product = MakeProduct(u"p");
    EXPECT_TRUE(group->AddChild(product, true));
    EXPECT_FALSE(group->AddChild(product, true));
    ASSERT_EQ(group->children.size(), 1u);
    EXPECT_EQ(product->parent.lock(), group);
    // This local pointer is the group's sole owner, so the reset destroys it although the product
    // is still alive. A strong link back would keep the group and its children alive through each
    // other.
    group.reset();
    EXPECT_TRUE(product->parent.expired());
}

TEST(DBEntity, TheParentOfAGroupOrAProductIsItsGroup) {
    auto root = std::make_shared<ProdGroup>();
    auto sub = std::make_shared<ProdGroup>();
    // Only the upward link is set, which is enough for ParentOf; root does not list sub in its
    // SubGroups.
    sub->ParentGroup = root;
    auto product = std::make_shared<Product>();
    sub->AddChild(product, true);
    EXPECT_EQ(sub, ParentOf(product));
    EXPECT_EQ(root, ParentOf(sub));
    EXPECT_EQ(nullptr, ParentOf(root));
    EXPECT_EQ(nullptr, ParentOf(std::make_shared<Product>()));
    // A null argument is answered with null, just like an entity without a parent, so callers can
    // climb until they get null.
    EXPECT_EQ(nullptr, ParentOf(nullptr));
}

// The names projects already hold: a catalogue product's material is "TG_" and its name.
TEST(DBEntity, AProductsBuildingMaterialNameAndBack) {
    struct Case {
        std::u16string product;
        bool general;
        std::u16string material;
    };
    // The prefix depends on IsGeneralLayer alone, not on what the name looks like: the catalogue
    // product "TG_x" still gains one and becomes "TG_TG_x". The way back strips a single prefix,
    // so it returns "TG_x" and not "x".
    for (const Case& c : {Case{u"Corvane Blokk 30", false, u"TG_Corvane Blokk 30"},
                          Case{u"Beton", true, u"Beton"}, Case{u"TG_x", false, u"TG_TG_x"}}) {
        SCOPED_TRACE(zelkon::S(c.product));
        Product product;
        product.Name = c.product;
        product.IsGeneralLayer = c.general;
        EXPECT_EQ(c.material, BuildingMaterialName(product));
        if (!c.general) {
            EXPECT_EQ(c.product, ProductNameOfMaterial(c.material));
        }
    }
    // Only the exact, complete prefix counts. "TG" lacks the underscore and "tg_Beton" has the
    // wrong case, so both come back unchanged, as does an empty name.
    for (const std::u16string plain : {u"Beton", u"TG", u"tg_Beton", u""})
        EXPECT_EQ(plain, ProductNameOfMaterial(plain));
}

// Adding a product to a second group redirects its parent link but leaves it in the first group's
// children. The duplicate check therefore has to search the children themselves; comparing the
// parent link with the group would miss the product here.
TEST(DBEntity, AChildThatMovedToAnotherGroupIsStillFoundWhereItWas) {
    auto first = MakeGroup(u"first");
    auto second = MakeGroup(u"second");
    auto product = MakeProduct(u"p");
    EXPECT_TRUE(first->AddChild(product, true));
    EXPECT_TRUE(second->AddChild(product, true));
    EXPECT_EQ(product->parent.lock(), second);
    EXPECT_FALSE(first->AddChild(product, true)) << "it is still among the first group's children";
    EXPECT_EQ(first->children.size(), 1u);
    second.reset();
    EXPECT_FALSE(first->AddChild(product, true)) << "its link expired, yet it is there";
    // With false the check is skipped and the same product is listed a second time, so children
    // may hold repeats.
    EXPECT_TRUE(first->AddChild(product, false));
    EXPECT_EQ(first->children.size(), 2u);
}

TEST(DBEntity, GroupFirstProductSearchesSubgroupsInOrder) {
    auto root = MakeGroup(u"root");
    auto empty = MakeGroup(u"empty");
    auto full = MakeGroup(u"full");
    Nest(root, empty);
    Nest(root, full);
    // Neither subgroup has a product yet, so the search runs through the whole tree and ends with
    // null.
    EXPECT_EQ(root->GetFirstProduct(), nullptr);
    auto p1 = MakeProduct(u"p1");
    auto p2 = MakeProduct(u"p2");
    full->AddChild(p1, true);
    full->AddChild(p2, true);
    EXPECT_EQ(root->GetFirstProduct(), p1);
    // A group's own children come before its subgroups, whatever the order of adding: "own" is
    // filed last and still wins over p1.
    auto own = MakeProduct(u"own");
    root->AddChild(own, true);
    EXPECT_EQ(root->GetFirstProduct(), own);
}

TEST(DBEntity, GroupAllProductsJudgesDuplicatesByIdentity) {
    auto root = MakeGroup(u"root");
    auto sub = MakeGroup(u"sub");
    Nest(root, sub);
    auto shared = MakeProduct(u"shared");
    // Identity decides in ProdGroup::GetAllProducts: "shared" is filed in two groups but reported
    // once, while this twin with an equal id is kept. LayerGroup::GetAllProducts judges by id
    // instead, so the two are not interchangeable.
    auto twin = MakeProduct(u"shared"); // another object with the same id
    auto deep = MakeProduct(u"deep");
    root->AddChild(shared, true);
    sub->AddChild(shared, false);
    sub->AddChild(twin, true);
    sub->AddChild(deep, true);
    EXPECT_EQ(root->GetAllProducts(), (std::vector<std::shared_ptr<Product>>{shared, twin, deep}));
}

TEST(DBEntity, LayerGroupPrefersMemberGroupsAndJudgesDuplicatesById) {
    auto group = MakeGroup(u"g");
    auto inGroup = MakeProduct(u"same");
    group->AddChild(inGroup, true);
    auto member = MakeProduct(u"same");
    auto other = MakeProduct(u"other");

    LayerGroup layerGroup;
    EXPECT_EQ(layerGroup.GetFirstProduct(), nullptr);
    layerGroup.MemberProducts = {member, other};
    EXPECT_EQ(layerGroup.GetFirstProduct(), member);
    layerGroup.MemberGroups = {group};
    // Member groups are searched before member products, so adding the group changes the answer
    // from "member" to "inGroup".
    EXPECT_EQ(layerGroup.GetFirstProduct(), inGroup);
    // "member" is dropped although it is a different object, because "inGroup" has already
    // supplied the id "same". The first one met is kept, so the order of the walk decides which
    // object survives.
    EXPECT_EQ(layerGroup.GetAllProducts(), (std::vector<std::shared_ptr<Product>>{inGroup, other}));
}

TEST(DBEntity, LayerGroupContainsProductsOfDescendantGroups) {
    auto member = MakeGroup(u"member");
    auto child = MakeGroup(u"child");
    auto grandchild = MakeGroup(u"grandchild");
    Nest(member, child);
    Nest(child, grandchild);
    auto deep = MakeProduct(u"deep");
    grandchild->AddChild(deep, true);
    auto stray = MakeProduct(u"stray");
    auto listed = MakeProduct(u"listed");

    LayerGroup layerGroup;
    layerGroup.MemberGroups = {member};
    layerGroup.MemberProducts = {listed};
    EXPECT_TRUE(layerGroup.ContainsProduct(deep));
    // Membership is a question of ids, so a newly made object with a listed id counts as
    // contained. The same holds for groups below.
    EXPECT_TRUE(layerGroup.ContainsProduct(MakeProduct(u"listed"))); // by id
    EXPECT_FALSE(layerGroup.ContainsProduct(stray));
    EXPECT_FALSE(layerGroup.ContainsProduct(nullptr));
    // Groups nested at any depth below a member group count as contained, not just the member
    // itself: grandchild is two levels down.
    EXPECT_TRUE(layerGroup.ContainsProdGroup(grandchild));
    EXPECT_TRUE(layerGroup.ContainsProdGroup(MakeGroup(u"member"))); // by id
    EXPECT_FALSE(layerGroup.ContainsProdGroup(MakeGroup(u"elsewhere")));
    EXPECT_FALSE(layerGroup.ContainsProdGroup(nullptr));
}

TEST(DBEntity, AppendTemplateReachesSubgroupsOnceEach) {
    auto root = MakeGroup(u"root");
    auto sub = MakeGroup(u"sub");
    auto subsub = MakeGroup(u"subsub");
    Nest(root, sub);
    Nest(sub, subsub);
    auto tmpl = std::make_shared<Template>();
    // With false only the group itself takes the template; its subgroups stay empty.
    root->AppendTemplate(tmpl, false);
    EXPECT_TRUE(sub->Templates.empty());
    // Root already holds the template when the first round starts, and all three hold it by the
    // second. The count stays at one each time, so a repeated append is harmless, and a group that
    // already has the template still passes it on to its subgroups.
    for (int round = 0; round < 2; ++round) {
        root->AppendTemplate(tmpl, true);
        for (const auto& group : {root, sub, subsub}) {
            ASSERT_EQ(group->Templates.size(), 1u);
            EXPECT_EQ(group->Templates[0].lock(), tmpl);
        }
    }
}

TEST(DBEntity, GroupAllProductsTakeEachSubtreeInTurn) {
    auto root = MakeGroup(u"root");
    auto first = MakeGroup(u"first");
    auto firstDeep = MakeGroup(u"firstDeep");
    auto second = MakeGroup(u"second");
    Nest(root, first);
    Nest(first, firstDeep);
    Nest(root, second);
    std::vector<std::shared_ptr<Product>> expected;
    // Listed in the order the walk should take: a group, then the whole subtree of its first
    // subgroup, then the next subgroup. Going level by level would put "second" before "firstDeep"
    // and fail.
    for (const auto& group : {root, first, firstDeep, second}) {
        expected.push_back(MakeProduct(group->Id + u"-product"));
        group->AddChild(expected.back(), true);
    }
    EXPECT_EQ(root->GetAllProducts(), expected);
    EXPECT_EQ(second->GetFirstProduct(), expected.back());
}

// A chain deeper than any call stack would take: every walk and the destruction keep their own
// stack.
TEST(DBEntity, AChainOfTwoHundredThousandGroupsIsWalkedAndDestroyed) {
    constexpr int Depth = 200000;
    auto root = MakeGroup(u"g0");
    std::weak_ptr<ProdGroup> watch = root;
    std::shared_ptr<ProdGroup> bottom = root;
    for (int i = 1; i < Depth; ++i) {
        auto sub = MakeGroup(u"g");
        Nest(bottom, sub);
        // The previous group stays alive through its parent's SubGroups, so moving this pointer
        // down loses nothing.
        bottom = sub;
    }
    auto deep = MakeProduct(u"deep");
    bottom->AddChild(deep, true);
    std::weak_ptr<ProdGroup> watchBottom = bottom;
    // Leaves root as the one outside owner of the chain. If this pointer stayed, the last group
    // would outlive root.reset() and watchBottom would not expire.
    bottom.reset();

    EXPECT_EQ(root->GetFirstProduct(), deep);
    EXPECT_EQ(root->GetAllProducts(), (std::vector<std::shared_ptr<Product>>{deep}));
    LayerGroup layerGroup;
    layerGroup.MemberGroups = {root};
    EXPECT_TRUE(layerGroup.ContainsProduct(deep));
    auto tmpl = std::make_shared<Template>();
    root->AppendTemplate(tmpl, true);
    EXPECT_EQ(watchBottom.lock()->Templates.size(), 1u);
    EXPECT_EQ(RootGroupOf(*deep), root);

    // The layer group also owns root, so it has to let go first or the reset below would destroy
    // nothing.
    layerGroup.MemberGroups.clear();
    root.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(watchBottom.expired());
    // Only the local pointer is left, so destroying the chain released the bottom group's hold on
    // its product.
    EXPECT_EQ(deep.use_count(), 1);
}

TEST(DBEntity, SetProductDataCopiesTheProductButKeepsLineTypes) {
    auto product = MakeProduct(u"p", 0.04);
    product->Thickness = 120;
    product->Type = Layer_Type::finish;
    product->Fill = std::make_shared<ACFill>();
    product->Surface = std::make_shared<ACSurface>();
    product->Priority = 7;
    product->Density = 30;
    product->HeatCap = 1030;
    product->EmbEnergy = 16.8;
    product->EmbCarbon = 1.2;
    product->FillBackgroundPen = 91;

    Template::TLayer layer;
    // These three differ from the defaults so that the checks can tell what SetProductData leaves
    // alone from what it sets: line type and line need survive, while the fill direction goes back
    // to projectorigin.
    layer.TopLineType = 3;
    layer.TopLineNeed = false;
    layer.FillDirection = Fill_Direction::fittoskin;
    layer.ParameterResults = {"_red"};
    layer.SetProductData(product);
    EXPECT_EQ(layer.CurrentProduct, product);
    EXPECT_EQ(layer.Thickness, 120);
    EXPECT_EQ(layer.Name, product->Name);
    EXPECT_EQ(layer.Lambda, 0.04);
    EXPECT_EQ(layer.LayerType, Layer_Type::finish);
    EXPECT_EQ(layer.Fill, product->Fill);
    EXPECT_EQ(layer.Surface, product->Surface);
    EXPECT_EQ(layer.FillForegroundPen, 161);
    EXPECT_EQ(layer.FillBackgroundPen, 91);
    EXPECT_EQ(layer.FillDirection, Fill_Direction::projectorigin);
    EXPECT_EQ(layer.Priority, 7);
    // All three line pens take the product's FillForegroundPen, which is still the default 161
    // here, and not its background pen, 91.
    EXPECT_EQ(layer.TopLinePen, 161);
    EXPECT_EQ(layer.BottomLinePen, 161);
    EXPECT_EQ(layer.SideLinePen, 161);
    EXPECT_EQ(layer.TopLineType, 3);
    EXPECT_FALSE(layer.TopLineNeed);
    EXPECT_EQ(layer.Density, 30);
    EXPECT_EQ(layer.HeatCapacity, 1030);
    EXPECT_EQ(layer.EmbodiedEnergy, 16.8);
    EXPECT_EQ(layer.EmbodiedCarbon, 1.2);
    EXPECT_EQ(layer.ParameterResults, std::vector<std::string>{"_red"});
}

TEST(DBEntity, CopyDataCopiesAllButParameterResults) {
    auto other = std::make_shared<Template::TLayer>();
    other->SetProductData(MakeProduct(u"p", 0.5));
    other->ChoiceGroup = std::make_shared<LayerGroup>();
    other->DefaultProduct = other->CurrentProduct;
    // Set after SetProductData, which would overwrite the name. The copy must therefore take the
    // layer's own fields and not derive them again from the product.
    other->Name = u"renamed";
    other->BottomLineType = 4;
    other->SideLineNeed = false;
    other->ParameterResults = {"theirs"};

    Template::TLayer layer;
    layer.ParameterResults = {"mine"};
    layer.CopyData(other);
    EXPECT_EQ(layer.CurrentProduct, other->CurrentProduct);
    EXPECT_EQ(layer.ChoiceGroup, other->ChoiceGroup);
    EXPECT_EQ(layer.DefaultProduct, other->DefaultProduct);
    EXPECT_EQ(layer.Name, u"renamed");
    EXPECT_EQ(layer.Lambda, 0.5);
    EXPECT_EQ(layer.BottomLineType, 4);
    EXPECT_FALSE(layer.SideLineNeed);
    EXPECT_EQ(layer.ParameterResults, std::vector<std::string>{"mine"});
}

TEST(DBEntity, SetDefaultProductSwitchesOnlyLayersWhoseGroupHoldsIt) {
    auto wool = MakeProduct(u"wool");
    auto eps = MakeProduct(u"eps");
    auto brick = MakeProduct(u"brick");
    auto choice = std::make_shared<LayerGroup>();
    choice->MemberProducts = {wool, eps};

    // Only a layer with a ChoiceGroup can be switched. "fixed" has none and keeps brick
    // throughout, even when brick is the product asked for.
    Template tmpl;
    auto fixed = std::make_shared<Template::TLayer>();
    fixed->SetProductData(brick);
    auto choosing = std::make_shared<Template::TLayer>();
    choosing->ChoiceGroup = choice;
    choosing->SetProductData(wool);
    choosing->DefaultProduct = wool;
    tmpl.Layers = {fixed, choosing};

    tmpl.SetDefaultProduct(eps);
    EXPECT_EQ(choosing->CurrentProduct, eps);
    EXPECT_EQ(fixed->CurrentProduct, brick);
    // A product outside the group, or null, sends the layer back to its DefaultProduct; it does
    // not keep the last choice. Here that means from eps to wool.
    tmpl.SetDefaultProduct(brick); // not in the group: back to the default
    EXPECT_EQ(choosing->CurrentProduct, wool);
    tmpl.SetDefaultProduct(eps);
    tmpl.SetDefaultProduct(nullptr);
    EXPECT_EQ(choosing->CurrentProduct, wool);
    EXPECT_EQ(fixed->CurrentProduct, brick);
}

TEST(DBEntity, SetDefaultProductSkipsALayerGroupWithoutDefault) {
    auto wool = MakeProduct(u"wool");
    auto eps = MakeProduct(u"eps");
    auto choice = std::make_shared<LayerGroup>();
    choice->MemberProducts = {wool, eps};
    Template tmpl;
    auto layer = std::make_shared<Template::TLayer>();
    layer->ChoiceGroup = choice;
    layer->SetProductData(wool);
    tmpl.Layers = {layer};

    // Although eps is in the group, a layer without a DefaultProduct is left as it is, and the
    // call does not fill in a default either.
    tmpl.SetDefaultProduct(eps);
    EXPECT_EQ(layer->CurrentProduct, wool);
    EXPECT_EQ(layer->DefaultProduct, nullptr);
}

TEST(DBEntity, FinalConductivityText) {
    // A Lambda of -1 falls back to the product's ThCond. Values are shown from about 0.001 to just
    // under 999.9; others, and products with IgnoreUvCalv, give "-". The value is cut to four
    // decimals and then written with six significant digits: 123.45678 becomes 123.4567 and shows
    // as 123.457, while 0.00125 shows as 0.0012.
    const struct {
        double lambda;
        double productThCond;
        bool ignore;
        std::u16string text;
    } cases[] = {
        {-1.0, 0.04, false, u"0.04"},
        {0.000999, 1, false, u"-"},
        {999.9, 1, false, u"-"},
        {0.00125, 1, false, u"0.0012"},
        {999.89999, 1, false, u"999.9"},
        {1.0, 5, false, u"1"},
        {0.035, 1, false, u"0.035"},
        {0.12345, 1, false, u"0.1234"},
        {123.45678, 1, false, u"123.457"},
        {0.04, 0.04, true, u"-"},
        {0, -1.0, false, u"-"},
        // Exact values of four decimals are shown as they are.
        {0.69, 1, false, u"0.69"},
        {-1.0, 0.57, false, u"0.57"},
        {0.6899, 1, false, u"0.6899"},
        {0.68999, 1, false, u"0.6899"},
        {0.0029, 1, false, u"0.0029"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lambda);
        Template::TLayer layer;
        layer.CurrentProduct = MakeProduct(u"p", c.productThCond);
        layer.CurrentProduct->IgnoreUvCalv = c.ignore;
        layer.Lambda = c.lambda;
        EXPECT_EQ(layer.VegsoLambda_Ustr(), c.text);
    }
}

TEST(DBEntity, PictureNamesThatLeaveThePicturesFolderAreUnsafe) {
    // Two dots are refused only as a whole path segment: "a..b/c.png" passes and "a/.." does not.
    // Both slashes count as separators. An empty name, a leading slash of either kind and a drive
    // letter are refused as well.
    const struct {
        std::u16string name;
        bool safe;
    } cases[] = {
        {u"tile.png", true},       {u"products/tile.jpg", true},
        {u"..tile.png", true},     {u"a..b/c.png", true},
        {u"Kőzet.png", true},      {u"", false},
        {u"/etc/passwd", false},   {u"\\share\\x.png", false},
        {u"C:\\x.png", false},     {u"../secret.png", false},
        {u"a/../../b.png", false}, {u"a\\..\\b.png", false},
        {u"a/..", false},          {u"..", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
        // The wide and the narrow overload must give the same answer for each name.
        EXPECT_EQ(IsSafePictureName(c.name), c.safe);
        EXPECT_EQ(IsSafePictureName(std::string(c.name.begin(), c.name.end())), c.safe);
    }
}

} // namespace
