// The layer product chooser: the product of a new layer, from the general layers, the catalogue
// products by family and group, or the own products, with a search by name.
#pragma once

#include "src/dialogs/ColorButtonUserItem.hpp"
#include "src/dialogs/DisplayRules.hpp"

#include "src/db/DBEntity.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/ListBoxes.hpp"
#include "zelkon/ac/dgx/Panels.hpp"
#include "zelkon/ac/dgx/PopUps.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Corvane {

class CorvaneController;

namespace dialogs {

// A product of the searched set with its name in lower case, made once per set.
struct SearchEntry {
    std::shared_ptr<Product> Entry;
    GS::UniString LoweredName;
};
std::vector<SearchEntry> SearchEntries(const std::vector<std::shared_ptr<Product>>& products);

class LayerAddDialog : public zelkon::ac::dgx::DialogX<DG::ModalDialog> {
public:
    explicit LayerAddDialog(CorvaneController& controller);

    void InitializeComponents() override;
    // Runs the dialog; true when it was closed with accept.
    bool Start();
    void CloseWindow(bool accept);
    bool CloseRequestHandler(bool accepted, bool cancelled);

    void ProductChanged(const std::shared_ptr<Product>& product);
    void TGProductsButtonClicked();
    void GeneralProductsButtonClicked();
    void OwnProductsButtonClicked();
    void KeresesEditChanged(std::u16string text);
    void TermekCsaladChanged(const std::shared_ptr<ProdGroup>& family);
    void TermekCsoportChanged(const std::shared_ptr<ProdGroup>& group);
    void NewOwnLayerClicked();
    void DelOwnLayerClicked();
    // Appends the group's products, then those of its subgroups, depth first; no library objects.
    void PutProductsIntoPopup(std::shared_ptr<ProdGroup> group);

private:
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;
    bool ShowingOwnProducts = false;

    void PaintSources(ColorButtonUserItem& selected);
    // Appends the products while the list takes them, then notes whether some were left out.
    void AppendAll(const std::vector<std::shared_ptr<Product>>& products);
    // Tells the user in the list's header when it shows only the first of `offered` products.
    void NoteCut(std::size_t offered);
    void FillWith(const std::vector<std::shared_ptr<Product>>& products);
    // Brings the list to the products found in the search set, changing only the rows that differ.
    void ShowFound(const std::vector<std::shared_ptr<Product>>& found);
    void ListChosenGroup();
    void FillGroups(const std::shared_ptr<ProdGroup>& family);
    void PlaceList(short height, short top);
    // The family and group pop-ups with their labels, shown for the catalogue only.
    void ShowGroupPickers(bool show);
    std::vector<std::shared_ptr<Product>> SearchSet() const;
    // The search set of the view shown; made again when the view or the own products change.
    const std::vector<SearchEntry>& SearchIndex();

    std::vector<SearchEntry> searchIndex_;
    bool searchIndexOfOwn_ = false;
    bool searchIndexValid_ = false;

public:
    zelkon::ac::dgx::ButtonX OkButton;                                        // 1
    zelkon::ac::dgx::ButtonX CancelButton;                                    // 2
    zelkon::ac::dgx::SeparatorX Separator;                                    // 3
    zelkon::ac::dgx::SingleSelListBoxX<std::shared_ptr<Product>, 1> Products; // 4
    ColorButtonUserItem CatalogueButton;                                      // 5
    ColorButtonUserItem GeneralButton;                                        // 6
    ColorButtonUserItem OwnButton;                                            // 7
    zelkon::ac::dgx::LeftTextX FamilyLabel;                                   // 8
    zelkon::ac::dgx::PopUpX<std::shared_ptr<ProdGroup>> Families;             // 9
    zelkon::ac::dgx::LeftTextX GroupLabel;                                    // 10
    zelkon::ac::dgx::PopUpX<std::shared_ptr<ProdGroup>> Groups;               // 11
    zelkon::ac::dgx::ButtonX NewOwnButton;                                    // 12
    zelkon::ac::dgx::ButtonX DeleteOwnButton;                                 // 13
    zelkon::ac::dgx::IconItemX SearchIcon;                                    // 14
    zelkon::ac::dgx::TextEditX SearchEdit;                                    // 15
};

// The products the search keeps: those whose name holds the text, case ignored; all for "".
std::vector<std::shared_ptr<Product>> SearchProducts(const std::vector<SearchEntry>& entries,
                                                     const std::u16string& text);

} // namespace dialogs
} // namespace Corvane
