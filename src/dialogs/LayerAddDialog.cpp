/*
 * Lets the user choose one product from three sources and hands it to the controller when the
 * dialog is closed with accept. Each source button repaints the buttons, shows or hides the
 * pickers and the search items, and refills the one shared list. The general and own views list
 * the search set, the catalogue view the tree of the chosen group. ShowingOwnProducts decides
 * which products the set and its lowered index hold, so it has to be right before either is asked
 * for. A change of source, family or group disables OK until a product is selected again.
 */
#include "src/dialogs/LayerAddDialog.hpp"

#include "src/StringLists.hpp"
#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/ContentCaches.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/Drawing.hpp"
#include "src/dialogs/NewOwnLayerDialog.hpp"

#include "zelkon/platform/Addon.hpp"

namespace Corvane {
namespace dialogs {
namespace {

enum Item : short {
    OkItem = 1,
    CancelItem = 2,
    SeparatorItem = 3,
    ProductsItem = 4,
    CatalogueItem = 5,
    GeneralItem = 6,
    OwnItem = 7,
    FamilyLabelItem = 8,
    FamiliesItem = 9,
    GroupLabelItem = 10,
    GroupsItem = 11,
    NewOwnItem = 12,
    DeleteOwnItem = 13,
    SearchIconItem = 14,
    SearchItem = 15,
};
constexpr std::uint16_t ObjectBit = AC_Elem_Type::Object;

bool IsGeneral(const Product& product) {
    return product.IsGeneralLayer && !product.IsOwnProduct;
}
// DelOwnLayerClicked sets Hidden on the product it deletes, and this test then keeps it out of the
// search set.
bool IsOfferedOwn(const Product& product) {
    return product.IsOwnProduct && !product.Hidden;
}
// One bit is tested, so a product that allows objects among other element types counts as an
// object too. A product without element types does not.
bool IsObject(const Product& product) {
    return product.ElementTypes && (product.ElementTypes->ElemTypeMask & ObjectBit) != 0;
}

// A group is offered when it shows a product or leads to subgroups.
bool IsOffered(const ProdGroup& group) {
    if (!group.SubGroups.empty())
        return true;
    for (const auto& product : group.children)
        if (!product->Hidden)
            return true;
    return false;
}

// The group's products, then those of its subgroups, depth first; no library objects. The walk
// keeps its own stack: a catalogue may nest its groups deeper than the call stack reaches.
std::vector<std::shared_ptr<Product>> GroupProducts(const ProdGroup& root) {
    std::vector<std::shared_ptr<Product>> products;
    // Plain pointers are enough here, as the caller's root keeps the whole tree alive during the
    // walk.
    std::vector<const ProdGroup*> pending{&root};
    while (!pending.empty()) {
        const ProdGroup* group = pending.back();
        pending.pop_back();
        for (const auto& product : group->children)
            if (!IsObject(*product))
                products.push_back(product);
        // Pushed last to first, so that the first subgroup comes off the stack next: a root with
        // subgroups A and B, where A holds A1, is listed as root, A, A1, B.
        for (auto sub = group->SubGroups.rbegin(); sub != group->SubGroups.rend(); ++sub)
            pending.push_back(sub->get());
    }
    return products;
}

} // namespace

std::vector<SearchEntry> SearchEntries(const std::vector<std::shared_ptr<Product>>& products) {
    std::vector<SearchEntry> entries;
    entries.reserve(products.size());
    for (const auto& product : products) {
        GS::UniString name(product->Name);
        name.SetToLowerCase();
        entries.push_back({product, std::move(name)});
    }
    return entries;
}

std::vector<std::shared_ptr<Product>> SearchProducts(const std::vector<SearchEntry>& entries,
                                                     const std::u16string& text) {
    std::vector<std::shared_ptr<Product>> found;
    GS::UniString needle(text);
    // The text has to be lowered just as SearchEntries lowers the names, or case would count:
    // "Wool" becomes "wool" and finds "Glass Wool".
    needle.SetToLowerCase();
    // The products found keep the order of the entries, which ShowFound needs for its walks.
    for (const SearchEntry& entry : entries)
        if (needle.IsEmpty() || entry.LoweredName.Contains(needle))
            found.push_back(entry.Entry);
    return found;
}

LayerAddDialog::LayerAddDialog(CorvaneController& controller)
    : DialogX(DialogIds::Chooser, cache_), cache_(AddOnPictures()), controller_(controller),
      OkButton(GetItem(), OkItem, cache_), CancelButton(GetItem(), CancelItem, cache_),
      Separator(GetItem(), SeparatorItem, cache_), Products(GetItem(), ProductsItem, cache_),
      CatalogueButton(GetItem(), CatalogueItem, cache_), GeneralButton(GetItem(), GeneralItem, cache_),
      OwnButton(GetItem(), OwnItem, cache_), FamilyLabel(GetItem(), FamilyLabelItem, cache_),
      Families(GetItem(), FamiliesItem, cache_), GroupLabel(GetItem(), GroupLabelItem, cache_),
      Groups(GetItem(), GroupsItem, cache_), NewOwnButton(GetItem(), NewOwnItem, cache_),
      DeleteOwnButton(GetItem(), DeleteOwnItem, cache_), SearchIcon(GetItem(), SearchIconItem, cache_),
      SearchEdit(GetItem(), SearchItem, cache_) {
    // All items exist by now. A call from a constructor runs this class's own version, even when
    // the object is of a class derived from it.
    InitializeComponents();
}

void LayerAddDialog::InitializeComponents() {
    OkButton->Disable();
    CloseQueryHandler = [this](bool accepted, bool cancelled) {
        return CloseRequestHandler(accepted, cancelled);
    };
    OkButton.ClickHandler = [this] { CloseWindow(true); };
    CancelButton.ClickHandler = [this] { CloseWindow(false); };
    Products.SelectionChangeHandler = [this](const std::shared_ptr<Product>& product) {
        ProductChanged(product);
    };

    ShowingOwnProducts = false;
    Products.Clear();
    FillWith(SearchSet());

    // Besides the colours this gives the three buttons their captions and font size, so it is
    // needed once before any click.
    PaintSources(GeneralButton);
    CatalogueButton.ClickHandler = [this] { TGProductsButtonClicked(); };
    GeneralButton.ClickHandler = [this] { GeneralProductsButtonClicked(); };
    OwnButton.ClickHandler = [this] { OwnProductsButtonClicked(); };
    SearchEdit.TextChangeHandler = [this](const std::u16string& text) { KeresesEditChanged(text); };

    Families.Clear();
    // A parent that is unset or gone marks a top-level group, and only those are families.
    for (const auto& group : controller_.DB.ProdGroups())
        if (group->ParentGroup.expired() && IsOffered(*group))
            Families.AppendEntity(group, false);
    FillGroups(Families.GetSelectedEntity());

    // The handlers of both pop-ups are attached after the first fill, so a selection made while
    // filling cannot reach the product list.
    Families.SelectionChangeHandler = [this](const std::shared_ptr<ProdGroup>& family) {
        TermekCsaladChanged(family);
    };
    Groups.SelectionChangeHandler = [this](const std::shared_ptr<ProdGroup>& group) {
        TermekCsoportChanged(group);
    };
    ShowGroupPickers(false);
    NewOwnButton->Hide();
    NewOwnButton.ClickHandler = [this] { NewOwnLayerClicked(); };
    DeleteOwnButton->Hide();
    DeleteOwnButton.ClickHandler = [this] { DelOwnLayerClicked(); };

    PlaceList(432, 95);
    DeleteOwnButton->Disable();
    StartDialog(GetItem());
}

bool LayerAddDialog::Start() {
    return GetItem().Invoke();
}

// Only posts the request. The chosen product is handed over in CloseRequestHandler, which is set
// as the close query.
void LayerAddDialog::CloseWindow(bool accept) {
    GetItem().PostCloseRequest(accept ? DG::ModalDialog::Accept : DG::ModalDialog::Cancel);
}

// Closing is never refused. An accepted close with no row selected passes nothing to the
// controller.
bool LayerAddDialog::CloseRequestHandler(bool accepted, bool) {
    if (accepted) {
        std::shared_ptr<Product> product = Products.GetSelectedEntity();
        if (product)
            controller_.SetProductToAdd(product);
    }
    return true;
}

// The chosen button is told by its address, so `selected` must be one of the three members; with
// another button all three would be painted as not chosen.
void LayerAddDialog::PaintSources(ColorButtonUserItem& selected) {
    const std::pair<ColorButtonUserItem*, ManagerText> buttons[] = {
        {&CatalogueButton, ManagerText::CatalogueProducts},
        {&GeneralButton, ManagerText::GeneralLayers},
        {&OwnButton, ManagerText::OwnProducts}};
    for (const auto& [button, caption] : buttons) {
        const bool chosen = button == &selected;
        button->Caption = LocalizedUText(caption);
        button->FontSize = 12.5;
        button->TextColor = chosen ? Opaque(255, 255, 255) : Opaque(0, 0, 0);
        button->FillColor = chosen ? Opaque(179, 0, 0) : Opaque(255, 255, 255);
        button->FrameColor = Opaque(179, 0, 0);
        (*button)->Redraw();
    }
}

// Height and top are chosen together: 432 + 95 and 392 + 135 both end at 527, while the own view's
// 402 + 95 ends at 497, 30 higher, where the buttons for new and deleted own products are shown.
void LayerAddDialog::PlaceList(short height, short top) {
    Products->SetHeight(height);
    Products->SetPosition(Products->GetPosition().x, top);
}

void LayerAddDialog::ShowGroupPickers(bool show) {
    for (DG::Item* item :
         {static_cast<DG::Item*>(&FamilyLabel.GetItem()), static_cast<DG::Item*>(&Families.GetItem()),
          static_cast<DG::Item*>(&GroupLabel.GetItem()), static_cast<DG::Item*>(&Groups.GetItem())}) {
        if (show)
            item->Show();
        else
            item->Hide();
    }
}

void LayerAddDialog::FillWith(const std::vector<std::shared_ptr<Product>>& products) {
    // Drawing is off while the rows change, so a long refill is painted once, by the Redraw at the
    // end.
    Products->DisableDraw();
    Products.Clear();
    AppendAll(products);
    Products->EnableDraw();
    Products->Redraw();
}

// Keeps the order of the controller's product list. The index, the products found and the rows all
// take it over, and ShowFound relies on it.
std::vector<std::shared_ptr<Product>> LayerAddDialog::SearchSet() const {
    std::vector<std::shared_ptr<Product>> set;
    for (const auto& product : controller_.DB.Products())
        if (ShowingOwnProducts ? IsOfferedOwn(*product) : IsGeneral(*product))
            set.push_back(product);
    return set;
}

void LayerAddDialog::FillGroups(const std::shared_ptr<ProdGroup>& family) {
    Groups.Clear();
    if (!family)
        return;
    for (const auto& group : family->SubGroups)
        if (IsOffered(*group))
            Groups.AppendEntity(group, false);
}

// The narrower choice wins: the group, or the family when no group is selected. Rows are only
// appended, so callers clear the list first. With neither selected, NoteCut(0) removes the note of
// the previous list.
void LayerAddDialog::ListChosenGroup() {
    std::shared_ptr<ProdGroup> group = Groups.GetSelectedEntity();
    if (!group)
        group = Families.GetSelectedEntity();
    if (group)
        PutProductsIntoPopup(group);
    else
        NoteCut(0);
}

void LayerAddDialog::PutProductsIntoPopup(std::shared_ptr<ProdGroup> group) {
    AppendAll(GroupProducts(*group));
}

void LayerAddDialog::AppendAll(const std::vector<std::shared_ptr<Product>>& products) {
    for (const auto& product : products) {
        if (Products.IsFull())
            break;
        Products.AppendEntity(product);
    }
    // The full count is passed even when the loop stopped early; the difference from the rows is
    // what tells that products were left out.
    NoteCut(products.size());
}

void LayerAddDialog::NoteCut(std::size_t offered) {
    GS::UniString note;
    // Fewer rows than products is not enough for a note, since a product with an empty name gets
    // no row: 10 products with one unnamed give 9 rows and nothing was cut. The empty note also
    // clears an earlier one.
    if (Products.IsFull() && offered > Products.Entities.size())
        note = GS::UniString::Printf(GS::UniString(LocalizedUText(ManagerText::ListCut)),
                                     static_cast<int>(Products.Entities.size()), static_cast<int>(offered));
    Products->SetHeaderItemText(1, note);
}

void LayerAddDialog::TGProductsButtonClicked() {
    PaintSources(CatalogueButton);
    SearchIcon->Hide();
    SearchEdit->Hide();
    PlaceList(392, 135);
    ShowGroupPickers(true);
    ShowingOwnProducts = false;
    Products.Clear();
    ListChosenGroup();
    NewOwnButton->Hide();
    DeleteOwnButton->Hide();
    // The refilled list has no selected row yet; ProductChanged enables both buttons once there is
    // one.
    OkButton->Disable();
    DeleteOwnButton->Disable();
}

void LayerAddDialog::GeneralProductsButtonClicked() {
    PaintSources(GeneralButton);
    ShowGroupPickers(false);
    SearchIcon->Show();
    SearchEdit->Show();
    PlaceList(432, 95);
    ShowingOwnProducts = false;
    FillWith(SearchSet());
    NewOwnButton->Hide();
    DeleteOwnButton->Hide();
    OkButton->Disable();
    DeleteOwnButton->Disable();
}

void LayerAddDialog::OwnProductsButtonClicked() {
    PaintSources(OwnButton);
    ShowGroupPickers(false);
    SearchIcon->Show();
    SearchEdit->Show();
    PlaceList(402, 95);
    // Must come before SearchSet, which reads the flag to choose between own products and general
    // layers.
    ShowingOwnProducts = true;
    FillWith(SearchSet());
    NewOwnButton->Show();
    DeleteOwnButton->Show();
    OkButton->Disable();
    DeleteOwnButton->Disable();
}

const std::vector<SearchEntry>& LayerAddDialog::SearchIndex() {
    // Names are lowered again only after a change of view or of the own products.
    // KeresesEditChanged and ShowFound both ask within one search, and the second call gets the
    // same index, so the two work on the same set.
    if (!searchIndexValid_ || searchIndexOfOwn_ != ShowingOwnProducts) {
        searchIndex_ = SearchEntries(SearchSet());
        searchIndexOfOwn_ = ShowingOwnProducts;
        searchIndexValid_ = true;
    }
    return searchIndex_;
}

void LayerAddDialog::KeresesEditChanged(std::u16string text) {
    ShowFound(SearchProducts(SearchIndex(), text));
}

// The rows shown and the products found both keep the search set's order, so one walk over the set
// tells the rows to delete and a second those to insert; deleting first keeps the list within
// what the found products need. When more rows change than stay, or the found products do not all
// fit, a refill is cheaper.
void LayerAddDialog::ShowFound(const std::vector<std::shared_ptr<Product>>& found) {
    const std::vector<SearchEntry>& index = SearchIndex();
    // A live reference, not a copy: its size and elements follow the deletions and insertions
    // below, and the row tests depend on that.
    const std::vector<std::shared_ptr<Product>>& shown = Products.Entities;
    std::size_t s = 0;
    std::size_t f = 0;
    std::size_t kept = 0;
    std::size_t changed = 0;
    // Counts before anything is touched. With A B C D in the index, A B C shown and B C D found, 2
    // rows are kept and 2 changed, so the rows are edited in place. With only D found, none is
    // kept and 4 change, so the list is refilled.
    for (const SearchEntry& entry : index) {
        const bool isShown = s < shown.size() && shown[s] == entry.Entry;
        const bool isFound = f < found.size() && found[f] == entry.Entry;
        s += isShown ? 1 : 0;
        f += isFound ? 1 : 0;
        if (isShown && isFound)
            ++kept;
        else if (isShown || isFound)
            ++changed;
    }
    // When s stops short of the rows, some row is not in the index at its place, for example one
    // left from another set, and the walks below could not line up with it.
    if (s != shown.size() || changed > kept || found.size() > zelkon::ac::dgx::MaxListItems) {
        FillWith(found);
        return;
    }
    Products->DisableDraw();
    // Rows count from 1, held wider than the host's short: a full list ends at the short's top.
    std::size_t row = 1;
    f = 0;
    for (const SearchEntry& entry : index) {
        if (row > shown.size())
            break;
        const bool isFound = f < found.size() && found[f] == entry.Entry;
        // Moves on even when the product has no row yet; otherwise the later products found would
        // no longer match their entries.
        f += isFound ? 1 : 0;
        if (shown[row - 1] != entry.Entry)
            continue;
        // A deletion pulls the next row up to the same number, so row advances only past a row
        // that stays: with A B C shown and B C D found, A goes from row 1 and B is tested at row 1
        // next.
        if (isFound)
            ++row;
        else
            Products.DeleteEntityFromIndex(static_cast<short>(row));
    }
    row = 1;
    f = 0;
    // The rows left are now all among the products found and in the same order, so each product
    // either stands at the current row or is missing there.
    for (const SearchEntry& entry : index) {
        if (f >= found.size())
            break;
        if (found[f] != entry.Entry)
            continue;
        ++f;
        if (row <= shown.size() && shown[row - 1] == entry.Entry) {
            ++row;
            continue;
        }
        // A product whose name is empty gets no row.
        const std::size_t before = shown.size();
        // A row number past the end means appending: with B and C left, D comes to row 3 while
        // there are 2 rows, so it is inserted at the last position.
        Products.InsertEntity(entry.Entry,
                              row > before ? zelkon::ac::dgx::LastItemPosition : static_cast<short>(row));
        if (shown.size() > before)
            ++row;
    }
    NoteCut(found.size());
    // As after a refill, no row stays selected.
    Products->DeselectItem(0);
    Products->EnableDraw();
    Products->Redraw();
}

void LayerAddDialog::TermekCsaladChanged(const std::shared_ptr<ProdGroup>& family) {
    // The groups come first, because ListChosenGroup reads the selection of that pop-up.
    FillGroups(family);
    Products.Clear();
    ListChosenGroup();
    OkButton->Disable();
    DeleteOwnButton->Disable();
}

// The argument is not needed, as ListChosenGroup asks the pop-ups themselves and falls back to the
// family.
void LayerAddDialog::TermekCsoportChanged(const std::shared_ptr<ProdGroup>&) {
    Products.Clear();
    ListChosenGroup();
    OkButton->Disable();
    DeleteOwnButton->Disable();
}

void LayerAddDialog::ProductChanged(const std::shared_ptr<Product>& product) {
    if (!product)
        return;
    OkButton->Enable();
    // Enabled in every view, though the button is shown only among the own products.
    DeleteOwnButton->Enable();
}

void LayerAddDialog::NewOwnLayerClicked() {
    NewOwnLayerDialog dialog(controller_);
    if (dialog->Invoke()) {
        // The index was made before the new product existed, so the next search has to build it
        // again.
        searchIndexValid_ = false;
        FillWith(SearchSet());
    }
}

void LayerAddDialog::DelOwnLayerClicked() {
    // This pointer keeps the product alive while the controller deletes it and its row goes.
    const std::shared_ptr<Product> product = Products.GetSelectedEntity();
    if (!product)
        return;
    controller_.DeleteOwnProduct(product->Id);
    product->Hidden = true;
    searchIndexValid_ = false;
    // Only this row is taken out, so the other rows of a search result stay as they are.
    Products.DeleteSelectedEntity();
}

} // namespace dialogs
} // namespace Corvane
