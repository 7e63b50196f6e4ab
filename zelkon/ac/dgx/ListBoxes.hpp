// Multi-column list boxes of typed values: the column display rules fill the cells, a vector beside
// the host rows keeps the values (entry i belongs to row i + 1) and follows the user's drags.
#pragma once

#include "zelkon/ac/dgx/PopUps.hpp"

#include <array>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace zelkon {
namespace ac {
namespace dgx {

// The host's system icons of a clickable cell: -5 and -4 turn into -3, -3 into -4.
constexpr short ClickedOffIcon = -5;
constexpr short UncheckedIcon = -4;
constexpr short CheckedIcon = -3;
// The icon whose cell counts as the grab area.
constexpr short GrabAreaIcon = -2;

template <typename C> class DGXListBoxObserver : public DG::ListBoxObserver {
public:
    explicit DGXListBoxObserver(C* control) : control_(control) {}
    DGXListBoxObserver(const DGXListBoxObserver&) = delete;
    DGXListBoxObserver& operator=(const DGXListBoxObserver&) = delete;
    ~DGXListBoxObserver() override = default;

    void ItemChanged(const DG::ItemChangeEvent& event) override {
        if (RunReported([&] { control_->HandleItemChanged(); }))
            DG::ListBoxObserver::ItemChanged(event);
    }
    void ItemToolTipRequested(const DG::ItemHelpEvent& event, GS::UniString* text) override {
        if (RunReported([&] { control_->HandleToolTipRequested(event, text); }))
            DG::ListBoxObserver::ItemToolTipRequested(event, text);
    }
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& event) override {
        if (RunReported([&] { control_->HandleSelectionChanged(); }))
            DG::ListBoxObserver::ListBoxSelectionChanged(event);
    }
    void ListBoxItemDragged(const DG::ListBoxDragEvent& event) override {
        if (RunReported([&] { control_->HandleItemDragged(event); }))
            DG::ListBoxObserver::ListBoxItemDragged(event);
    }
    void ListBoxClicked(const DG::ListBoxClickEvent& event) override {
        if (RunReported([&] { control_->HandleClicked(event); }))
            DG::ListBoxObserver::ListBoxClicked(event);
    }
    void ListBoxMouseMoved(const DG::ListBoxMouseMoveEvent& event, short* area) override {
        if (RunReported([&] { control_->HandleMouseMoved(event, area); }))
            DG::ListBoxObserver::ListBoxMouseMoved(event, area);
    }

private:
    C* control_;
};

template <typename D, typename T, typename DGT, short Cols, bool>
class ListBoxX : public EntityBoundControlX<D, T, DGT>, public SupportsSeparatorsPropertyX<D, DGT> {
public:
    ListBoxX(const DG::Panel& panel, short itemId, ApplicationContentCache& cache)
        : EntityBoundControlX<D, T, DGT>(panel, itemId, cache), listBoxObserver_(this) {
        DGT& item = this->GetItem();
        item.SetTabFieldCount(Cols);
        item.Detach(this->itemObserver_);
        item.Attach(listBoxObserver_);
        item.SetHeaderItemCount(Cols);
    }

    void HandleSelectionChanged() override {
        if (!SelectionChangeHandler)
            return;
        SelectionChangeHandler(GetSelectedEntity());
    }

    // Toggles the system icon of the clicked cell, then calls ClickHandler whatever the cell was.
    void HandleClicked(const DG::ItemClickEvent& event) override {
        const auto& click = dynamic_cast<const DG::ListBoxClickEvent&>(event);
        const short row = click.GetListItem();
        const short column = ColumnAt(click.GetMouseOffset().GetX());
        if (column > 0) {
            DGT& item = this->GetItem();
            const short panelId = item.GetPanelId();
            const short shown = DGListGetTabItemIcon(panelId, item.GetId(), row, column).GetResourceId();
            short next = 0;
            if (shown == ClickedOffIcon || shown == UncheckedIcon)
                next = CheckedIcon;
            else if (shown == CheckedIcon)
                next = UncheckedIcon;
            if (next != 0)
                DGListSetTabItemIcon(panelId, item.GetId(), row, column, DG::Icon(DG::SystemResModule, next));
        }
        if (this->ClickHandler)
            this->ClickHandler();
    }

    // Reports area 1 when the pointer is over a cell that shows the grab icon.
    void HandleMouseMoved(const DG::ListBoxMouseMoveEvent& event, short* area) {
        const short column = ColumnAt(event.GetMouseOffset().GetX());
        if (column <= 0)
            return;
        DGT& item = this->GetItem();
        const short row = event.GetListItem();
        if (DGListGetTabItemIcon(item.GetPanelId(), item.GetId(), row, column).GetResourceId() ==
            GrabAreaIcon)
            *area = 1;
    }

    void HandleToolTipRequested(const DG::ItemHelpEvent& event, GS::UniString* text) {
        const short row = static_cast<short>(event.GetSubItem());
        if (ToolTipHandler && row > 0)
            ToolTipHandler(row, text);
    }

    // The host has moved the row already; the entries follow, and the handler gets positions from 0.
    void HandleItemDragged(const DG::ListBoxDragEvent& event) {
        const int to = event.GetNewIndex() - 1;
        const int from = event.GetPreviousIndex() - 1;
        const int count = static_cast<int>(Entities.size());
        if (to < 0 || from < 0 || to == from || to >= count || from >= count)
            return;
        T moved = Entities[from];
        Entities.erase(Entities.begin() + from);
        Entities.insert(Entities.begin() + to, moved);
        if (ItemDragHandler)
            ItemDragHandler(static_cast<short>(from), static_cast<short>(to));
    }

    virtual void Clear() {
        this->GetItem().DeleteItem(0);
        Entities.clear();
        this->SeparatorPositions.clear();
    }

    // A value whose columns are all empty is not shown. A column rule that refuses the value
    // throws before anything changes. A full list takes nothing more.
    virtual void AppendEntity(const T& value) {
        if (IsFull())
            return;
        Cells cells;
        if (!CellsOf(value, cells))
            return;
        this->GetItem().AppendItem();
        WriteCells(LastItemPosition, cells);
        Entities.push_back(value);
    }

    // Row from 1; others are ignored.
    virtual void DeleteEntityFromIndex(short row) {
        if (row < 1 || static_cast<std::size_t>(row) > Entities.size())
            return;
        Entities.erase(Entities.begin() + (row - 1));
        this->GetItem().DeleteItem(row);
    }

    virtual std::vector<T> GetSelectedEntities(short) const = 0;

    // Leaves no row selected, also when none was.
    virtual void DeleteSelectedEntity() {
        DeleteEntityFromIndex(this->GetItem().GetSelectedItem(1));
        this->GetItem().DeselectItem(0);
    }

    // Row 1 inserts at the top, -1 at the end, otherwise before the row now at `row`; a row
    // beyond the end + 1, or a full list, inserts nothing.
    void InsertEntity(const T& value, short row) {
        if (IsFull())
            return;
        std::size_t index = 0;
        if (row == LastItemPosition) {
            index = Entities.size();
        } else if (row != 1) {
            const short position = this->EntityPositionOf(row);
            if (position < 1)
                return;
            index = static_cast<std::size_t>(position - 1);
        }
        if (index > Entities.size())
            return;
        Cells cells;
        if (!CellsOf(value, cells))
            return;
        Entities.insert(Entities.begin() + index, value);
        this->GetItem().InsertItem(row);
        WriteCells(row, cells);
    }

    // Rewrites the selected row; a column whose new text is empty keeps its old text.
    void ChangeSelectedEntity(const T& value) {
        Cells cells;
        if (!CellsOf(value, cells))
            return;
        const short row = this->GetItem().GetSelectedItem(1);
        const short position = this->EntityPositionOf(row);
        if (row < 1 || position < 1 || static_cast<std::size_t>(position) > Entities.size())
            return;
        WriteCells(row, cells);
        Entities[position - 1] = value;
    }

    // Selects the row of the first entry that is the same object; false when there is none.
    bool Select(const T& value) {
        for (std::size_t i = 0; i < Entities.size(); ++i) {
            if (Entities[i] == value) {
                this->GetItem().SelectItem(this->HostPositionOf(static_cast<short>(i + 1)));
                return true;
            }
        }
        return false;
    }

    T GetSelectedEntity() const {
        const short position = this->EntityPositionOf(this->GetItem().GetSelectedItem(1));
        if (position < 1 || static_cast<std::size_t>(position) > Entities.size())
            return T();
        return Entities[position - 1];
    }

    bool IsFull() const { return Entities.size() >= MaxListItems; }

    std::vector<T> Entities;

private:
    DGXListBoxObserver<ListBoxX> listBoxObserver_;

public:
    Handler<void(const T&)> SelectionChangeHandler;
    // Positions from 0.
    Handler<void(short from, short to)> ItemDragHandler;
    Handler<void(short row, GS::UniString* text)> ToolTipHandler;

private:
    struct Cells {
        std::array<std::u16string, Cols> texts;
        std::array<std::shared_ptr<IIconOwner>, Cols> icons;
    };

    // The column rules hand out the same vectors on every call, refilled each time: the texts are
    // taken out before the next call.
    bool CellsOf(const T& value, Cells& cells) {
        const DGT& item = this->GetItem();
        const glm::dvec2 box(item.GetItemWidth(), item.GetItemHeight());
        const CompositeEntityBinding<T, Cols> binding;
        auto& texts = binding.GetComponentTexts(value);
        for (short c = 0; c < Cols; ++c)
            cells.texts[c] = std::move(texts[c]);
        const auto& icons = binding.GetComponentIcons(value, std::optional<glm::dvec2>(box), this->cache_);
        bool any = false;
        for (short c = 0; c < Cols; ++c) {
            cells.icons[c] = icons[c];
            any = any || !cells.texts[c].empty() || cells.icons[c] != nullptr;
        }
        return any;
    }

    // An empty text or a missing icon writes nothing: the cell keeps what it showed.
    void WriteCells(short row, const Cells& cells) {
        DGT& item = this->GetItem();
        for (short c = 0; c < Cols; ++c) {
            if (!cells.texts[c].empty())
                item.SetTabItemText(row, c + 1, GS::UniString(cells.texts[c]));
            if (cells.icons[c])
                item.SetTabItemIcon(row, c + 1, cells.icons[c]->Icon());
        }
    }

    // The column (from 1) whose begin and end enclose x strictly, 0 when there is none.
    short ColumnAt(int x) const {
        const DGT& item = this->GetItem();
        const short count = item.GetTabFieldCount();
        for (short c = 1; c <= count; ++c)
            if (item.GetTabFieldBeginPosition(c) < x && x < item.GetTabFieldEndPosition(c))
                return c;
        return 0;
    }
};

template <typename T, short Cols>
class SingleSelListBoxX : public ListBoxX<SingleSelListBoxX<T, Cols>, T, DG::SingleSelListBox, Cols, true> {
    using Base = ListBoxX<SingleSelListBoxX<T, Cols>, T, DG::SingleSelListBox, Cols, true>;

public:
    using Base::Base;

    // Empty when no row is selected.
    std::vector<T> GetSelectedEntities(short) const override {
        if (this->GetItem().GetSelectedCount() > 0)
            return {this->GetSelectedEntity()};
        return {};
    }
};

} // namespace dgx
} // namespace ac
} // namespace zelkon
