// Pop-ups of typed values: the host items show what the display rules say, a vector beside them
// keeps the values (entry i belongs to host item i + 1).
#pragma once

#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/EntityBinding.hpp"
#include "zelkon/ac/dgx/Icons.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>

#include <string>
#include <vector>

namespace zelkon {
namespace ac {
namespace dgx {

// The host's position of the last item of a list.
constexpr short LastItemPosition = -1;
// The host numbers the items of a pop-up or list box with a short: it holds no more than these.
constexpr std::size_t MaxListItems = 32767;

template <typename D, typename T, typename DGT> class EntityBoundControlX : public ItemControlX<D, DGT> {
public:
    using ItemControlX<D, DGT>::ItemControlX;
};

template <typename D, typename T, typename DGT, bool>
class ListViewControlX : public EntityBoundControlX<D, T, DGT> {
public:
    using EntityBoundControlX<D, T, DGT>::EntityBoundControlX;

    void HandleSelectionChanged() override {
        if (!SelectionChangeHandler)
            return;
        SelectionChangeHandler(GetSelectedEntity());
    }
    void HandleWheelTrackBegin(const DG::ItemWheelEvent&) override {
        if (WheelTrackBeginHandler)
            WheelTrackBeginHandler();
    }
    void HandleWheelTrackManipulate(const DG::ItemWheelTrackEvent& event) override {
        if (WheelTrackHandler)
            WheelTrackHandler(static_cast<short>(event.GetXTrackValue()),
                              static_cast<short>(event.GetYTrackValue()));
    }
    void HandleWheelTrackEnd(const DG::ItemWheelEvent&) override {
        if (WheelTrackEndHandler)
            WheelTrackEndHandler();
    }

    virtual void Clear() {
        this->GetItem().DeleteItem(0);
        Entities.clear();
    }

    // With appendEmpty false a value without text and icon is left out; with it true such a value
    // becomes a disabled item. A display rule that refuses the value throws before anything changes.
    // A full pop-up takes nothing more.
    virtual void AppendEntity(const T& entity, bool appendEmpty) {
        if (IsFull())
            return;
        DGT& item = this->GetItem();
        const std::u16string text = EntityBinding<T>().GetText(entity, this->cache_);
        const glm::dvec2 box(item.GetWidth(), item.GetHeight());
        const std::shared_ptr<IIconOwner> icon =
            EntityBinding<T>().GetIcon(entity, std::optional<glm::dvec2>(box), this->cache_);
        if (!appendEmpty && text.empty() && !icon)
            return;
        item.AppendItem();
        item.SetItemText(LastItemPosition, GS::UniString(text));
        if (icon)
            item.SetItemIcon(LastItemPosition, icon->Icon());
        else if (text.empty())
            item.SetItemStatus(LastItemPosition, false);
        Entities.push_back(entity);
    }

    // Host position from 1; others are ignored.
    virtual void DeleteEntityFromIndex(short position) {
        if (position < 1 || static_cast<std::size_t>(position) > Entities.size())
            return;
        Entities.erase(Entities.begin() + (position - 1));
        this->GetItem().DeleteItem(position);
    }

    virtual T GetSelectedEntity() const { return GetEntityAt(this->GetItem().GetSelectedItem()); }
    virtual std::vector<T> GetSelectedEntities(short) const = 0;

    // Selects the first entry equal to `value`; false, with the selection kept, when there is none.
    virtual bool Select(const T& value) {
        const short index = IndexOf(value);
        if (index < 0)
            return false;
        this->GetItem().SelectItem(index + 1);
        return true;
    }

    virtual void DeleteSelectedEntity() { DeleteEntityFromIndex(this->GetItem().GetSelectedItem()); }

    // Replaces the whole content, drawn once at the end.
    template <typename Range> void Fill(const Range& range, bool appendEmpty) {
        DGEnableToolTips();
        Clear();
        DGT& item = this->GetItem();
        item.DisableDraw();
        for (const auto& value : range)
            AppendEntity(value, appendEmpty);
        item.EnableDraw();
        item.Redraw();
    }

    // The value at host position `position` (from 1), or an empty value.
    T GetEntityAt(short position) const {
        if (position < 1 || static_cast<std::size_t>(position) > Entities.size())
            return T();
        return Entities[position - 1];
    }

    bool IsFull() const { return Entities.size() >= MaxListItems; }

    std::vector<T> Entities;
    Handler<void(const T&)> SelectionChangeHandler;
    Handler<void()> WheelTrackBeginHandler;
    Handler<void(short x, short y)> WheelTrackHandler;
    Handler<void()> WheelTrackEndHandler;

protected:
    // Index from 0 of the first entry equal to `value`, -1 when there is none.
    short IndexOf(const T& value) const {
        for (std::size_t i = 0; i < Entities.size(); ++i)
            if (Entities[i] == value)
                return static_cast<short>(i);
        return -1;
    }
};

template <typename T>
class PopUpX : public ListViewControlX<PopUpX<T>, T, DG::PopUp, true>,
               public SupportsSeparatorsPropertyX<PopUpX<T>, DG::PopUp> {
    using Base = ListViewControlX<PopUpX<T>, T, DG::PopUp, true>;

public:
    using Base::Base;

    void Clear() override {
        Base::Clear();
        this->SeparatorPositions.clear();
    }

    T GetSelectedEntity() const override {
        return this->GetEntityAt(this->EntityPositionOf(this->GetItem().GetSelectedItem()));
    }

    // Exactly one value, an empty one when nothing is selected.
    std::vector<T> GetSelectedEntities(short) const override { return {GetSelectedEntity()}; }

    bool Select(const T& value) override {
        const short index = this->IndexOf(value);
        if (index < 0)
            return false;
        this->GetItem().SelectItem(this->HostPositionOf(index + 1));
        return true;
    }
};

} // namespace dgx
} // namespace ac
} // namespace zelkon
