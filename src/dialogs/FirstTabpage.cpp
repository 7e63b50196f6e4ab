/*
 * Fills one tab in either of two ways: with tiles for the subgroups of a product group, or with
 * the picture item of a single product. Each load method hides the items of the other view before
 * it fills its own, so the two can be called in any order. Clicks are passed on to the controller;
 * a tile click sends it the group or product to open next.
 */
#include "src/dialogs/FirstTabpage.hpp"

#include "src/StringLists.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/Drawing.hpp"
#include "src/dialogs/TileLayout.hpp"

#include "zelkon/platform/Addon.hpp"

#include <algorithm>

namespace Corvane {
namespace dialogs {
namespace {

enum Item : short { ChildTilesItem = 1, PictureItem = 2, SeparatorItem = 3, InfoItem = 4, PlaceItem = 5 };

constexpr std::uint16_t ObjectOnly = AC_Elem_Type::Object;

} // namespace

// A subgroup counts by being there and is not looked into, so a group whose subgroup holds only
// hidden products still gets its tile.
bool HasShownContent(const ProdGroup& group) {
    return !group.SubGroups.empty() ||
           std::any_of(group.children.begin(), group.children.end(),
                       [](const std::shared_ptr<Product>& product) { return !product->Hidden; });
}

FirstTabpage::FirstTabpage(const DG::TabControl& tabControl, short tabItem, short resourceId,
                           CorvaneController& controller, zelkon::ApplicationContentCache& cache)
    : TabPageX(tabControl, tabItem, resourceId, cache_), cache_(cache), controller_(controller),
      ChildTiles(GetItem(), ChildTilesItem, cache_), ProductPicture(GetItem(), PictureItem, cache_),
      Separator(GetItem(), SeparatorItem, cache_), InfoButton(GetItem(), InfoItem, cache_),
      PlaceButton(GetItem(), PlaceItem, cache_) {
    ProductPicture->SetBackground(Opaque(255, 255, 255));
    ProductPicture->Hide();
    ChildTiles->SetBackground(Opaque(255, 255, 255));

    ChildTiles.ApplyLayout(InformationTilesLayout());
    ChildTiles.ClickHandler = [this] { LowerMenuClicked(); };
    ChildTiles->Redraw(true, false);

    InfoButton.ClickHandler = [this] { controller_.InfoButtonClicked(); };

    PlaceButton.Caption = LocalizedUText(ManagerText::Place);
    PlaceButton.FontSize = 14.5;
    PlaceButton.TextColor = Opaque(255, 255, 255);
    PlaceButton.FillColor = Opaque(179, 0, 0);
    PlaceButton.FrameColor = Opaque(179, 0, 0);
    PlaceButton->Redraw(true, false);
    PlaceButton.ClickHandler = [this] { controller_.PlaceObjectButtonClicked(); };
    PlaceButton->Hide();
}

void FirstTabpage::LoadChildrenOfProdGroup(std::shared_ptr<ProdGroup> group) {
    ProductPicture->Hide();
    PlaceButton->Hide();
    ChildTiles->Show();
    ChildTiles.Clear();
    if (group)
        for (const auto& subgroup : group->SubGroups)
            if (HasShownContent(*subgroup))
                ChildTiles.AppendEntity(subgroup);
    ChildTiles->Redraw(true, false);
}

// The product must not be null. Its ElementTypes may be, and the product then gets no Place
// button.
void FirstTabpage::LoadProductInfo(std::shared_ptr<Product>& product) {
    ChildTiles.Clear();
    ChildTiles->Redraw(true, false);
    ChildTiles->Hide();
    ProductPicture->Show();
    ProductPicture.SetEntity(product);
    ProductPicture->Redraw(true, false);
    // The mask must equal the object bit: a product that allows objects together with another
    // element type gets no Place button.
    const bool object = product->ElementTypes && product->ElementTypes->ElemTypeMask == ObjectOnly;
    if (object)
        PlaceButton->Show();
    else
        PlaceButton->Hide();
}

void FirstTabpage::LowerMenuClicked() {
    const auto group = std::dynamic_pointer_cast<ProdGroup>(ChildTiles.GetSelectedEntity());
    if (!group)
        return;
    // Subgroups come before products: a group with 2 subgroups and 5 products is opened itself,
    // while one with products alone opens its first product.
    if (!group->SubGroups.empty())
        controller_.TopEntityChanged(group, true);
    else if (!group->children.empty())
        controller_.TopEntityChanged(group->children.front(), true);
}

} // namespace dialogs
} // namespace Corvane
