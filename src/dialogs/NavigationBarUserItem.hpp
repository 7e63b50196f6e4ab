// The breadcrumb bar of the product manager (a root text, then the path from a root product group
// to the shown entity, separated by ">") and the footer bar under the tab pages.
#pragma once

#include "zelkon/ac/dgx/UserItems.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Corvane {
namespace dialogs {

// T is a shared pointer to a catalogue entity with a Name.
template <typename T>
class NavigationBarUserItem : public zelkon::ac::dgx::UserItemX<NavigationBarUserItem<T>, DG::UserItem> {
public:
    NavigationBarUserItem(const DG::Panel& panel, short itemId, zelkon::ApplicationContentCache& cache);

    // The separator, the font size and the positions; does not redraw.
    void InitSettings(const std::u16string& rootText);

    // Every change of the path forgets the last click; none redraws.
    void AppendEntity(const T& entity);
    T GetLastEntity() const;
    void DeleteLastEntity();
    void DeleteAllEntities();

    T GetEntityAt(std::int64_t index) const;
    virtual T GetSelectedEntity() const { return GetEntityAt(SelectedIndex); }

    // The entry under the point: the root text stands for the first entry; the last entry (the
    // shown entity), the separators and the gaps hit nothing. -1 for none.
    std::int64_t GetEntityIndexAtPoint(short x, short y);

    void HandleClicked(const DG::ItemClickEvent& event) override;
    void HandleUpdate(const DG::ItemUpdateEvent& event) override;

    std::vector<T> Entities;
    std::int64_t SelectedIndex = -1;
    GS::UniString SeparatorText;
    std::u16string RootText;
    double FontSize = 0.0;
    double StartX = 0.0;
    double EntryGap = 0.0;

private:
    double Height() const { return static_cast<double>(this->GetItem().GetHeight()); }
    // y of the texts' baseline, also the lower limit of the click band.
    double Baseline() const;
    TE::Font PlainFont() const;
};

class FooterUserItem : public zelkon::ac::dgx::UserItemX<FooterUserItem, DG::UserItem> {
public:
    using UserItemX::UserItemX;

    // Draws "footer_bar.png" at its own size at the top-left corner.
    void HandleUpdate(const DG::ItemUpdateEvent& event) override;
};

} // namespace dialogs
} // namespace Corvane
