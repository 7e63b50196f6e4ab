// Item wrappers: one object per dialog item, owning the host item, watching it and turning its
// events into calls of handler members that the dialog assigns.
#pragma once

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/dgx/Host.hpp"
#include "zelkon/ac/dgx/Observers.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zelkon {
namespace ac {
namespace dgx {

// An empty handler means no reaction; it is checked before every call.
template <typename Signature> using Handler = std::function<Signature>;

// D is the wrapper class itself, DGT the host class it wraps.
template <typename D, typename DGT> class ControlX {
public:
    ControlX(const ControlX&) = delete;
    ControlX& operator=(const ControlX&) = delete;

    // The host item (or panel); the dialogs call it directly for everything the wrappers do not do.
    DGT& GetItem() const { return *item_; }
    DGT* operator->() const { return item_.get(); }

    ApplicationContentCache& GetContentCache() const { return cache_; }

protected:
    // The cache may be a member of the derived dialog that is built only later: kept, not used.
    explicit ControlX(ApplicationContentCache& cache) : cache_(cache) {}
    ~ControlX() = default;

    void CheckNotInitialized() const {
        if (item_)
            throw ZelkonException("Control already initialized!");
    }

    D& Self() { return static_cast<D&>(*this); }
    const D& Self() const { return static_cast<const D&>(*this); }

    std::unique_ptr<DGT> item_;
    ApplicationContentCache& cache_;
};

// Wrappers are members of their dialog and never deleted through a base: no virtual destructor.
template <typename D, typename DGT> class ItemControlX : public ControlX<D, DGT> {
public:
    ItemControlX(const DG::Panel& panel, short itemId, ApplicationContentCache& cache)
        : ControlX<D, DGT>(cache), itemObserver_(this) {
        Init(panel, itemId);
    }

    virtual void HandleSelectionChanged() {}
    virtual void HandleClicked(const DG::ItemClickEvent&) {
        if (ClickHandler)
            ClickHandler();
    }
    virtual void HandleItemToolTipRequested(const DG::ItemHelpEvent&, GS::UniString*) {}
    virtual void HandleItemMouseMoved(const DG::ItemMouseMoveEvent&) {}
    virtual void HandleWheelTrackBegin(const DG::ItemWheelEvent&) {}
    virtual void HandleWheelTrackManipulate(const DG::ItemWheelTrackEvent&) {}
    virtual void HandleWheelTrackEnd(const DG::ItemWheelEvent&) {}
    virtual void HandleItemChanged() {}
    virtual void HandleUpdate(const DG::ItemUpdateEvent&) {}

    // Creates the host item, attaches the observer and shows the item whatever the resource says.
    void Init(const DG::Panel& panel, short itemId) {
        // Misspelt, unlike CheckNotInitialized's text, and kept so: callers and reports match each.
        if (this->item_)
            throw ZelkonException("Control already initalized!");
        this->item_ = std::make_unique<DGT>(panel, itemId);
        this->item_->Attach(itemObserver_);
        this->item_->Show();
    }

protected:
    ~ItemControlX() = default;

    // Never detached before it goes; the host item goes right after it.
    DGXItemObserver<ItemControlX> itemObserver_;

public:
    // After the observer, so that it is released before it.
    Handler<void()> ClickHandler;
};

template <typename D> class HasTextPropertyX {
public:
    // The item's text up to its first zero code unit.
    std::u16string GetText() const { return U(Host().GetText()); }
    void SetText(const std::u16string& text) { Host().SetText(GS::UniString(text)); }

    Handler<void(const std::u16string&)> TextChangeHandler;

private:
    auto& Host() const { return static_cast<const D&>(*this).GetItem(); }
};

// The dialogs read and set V through the host item's GetValue and SetValue.
template <typename D, typename V> class HasNumericPropertyX {};

template <typename D> class HasIconPropertyX {};

// Host positions (from 1) of separator items, ascending. Nothing inserts one, so with the empty
// vector host positions and value positions coincide.
template <typename D, typename DGT> class SupportsSeparatorsPropertyX {
public:
    std::vector<short> SeparatorPositions;

protected:
    // A host position without the separators at or before it.
    short EntityPositionOf(short hostPosition) const {
        short position = hostPosition;
        for (const short separator : SeparatorPositions) {
            if (separator > hostPosition)
                break;
            --position;
        }
        return position;
    }
    // The host position of the value at `position` (from 1), past the separators before it.
    short HostPositionOf(short position) const {
        short hostPosition = position;
        for (const short separator : SeparatorPositions) {
            if (separator > hostPosition)
                break;
            ++hostPosition;
        }
        return hostPosition;
    }
};

template <typename D, typename DGT> class CheckItemX : public ItemControlX<D, DGT> {
public:
    using ItemControlX<D, DGT>::ItemControlX;

    void HandleItemChanged() override {
        if (!ChangeHandler)
            return;
        ChangeHandler(this->GetItem().IsChecked());
    }

    Handler<void(bool checked)> ChangeHandler;
};

template <typename D, typename DGT> class RadioBaseX : public ItemControlX<D, DGT> {
public:
    using ItemControlX<D, DGT>::ItemControlX;

    // Reports the item id of the radio of the group that is now checked.
    void HandleItemChanged() override {
        if (!ChangeHandler)
            return;
        ChangeHandler(DGGetCheckedRadio(this->GetItem().GetPanelId(), radioGroup));
    }

    short radioGroup = 1;
    Handler<void(short checkedItemId)> ChangeHandler;
};

template <typename D, typename DGT> class EditControlX : public ItemControlX<D, DGT> {
public:
    using ItemControlX<D, DGT>::ItemControlX;
};

template <typename D, typename DGT>
class TextEditBaseX : public EditControlX<D, DGT>, public HasTextPropertyX<D> {
public:
    using EditControlX<D, DGT>::EditControlX;

    void HandleItemChanged() override {
        if (!this->TextChangeHandler)
            return;
        this->TextChangeHandler(this->GetText());
    }
};

template <typename D, typename DGT>
class RealEditBaseX : public EditControlX<D, DGT>, public HasNumericPropertyX<D, double> {
public:
    using EditControlX<D, DGT>::EditControlX;

    void HandleItemChanged() override {
        if (!ChangeHandler)
            return;
        ChangeHandler(this->GetItem().GetValue());
    }

    Handler<void(double)> ChangeHandler;
};

template <typename D, typename DGT>
class StaticTextX : public ItemControlX<D, DGT>, public HasTextPropertyX<D> {
public:
    using ItemControlX<D, DGT>::ItemControlX;
};

template <typename D, typename DGT> class BarControlX : public ItemControlX<D, DGT> {
public:
    using ItemControlX<D, DGT>::ItemControlX;
};

class ButtonX : public ItemControlX<ButtonX, DG::Button>, public HasTextPropertyX<ButtonX> {
public:
    using ItemControlX::ItemControlX;
};

class GroupBoxX : public ItemControlX<GroupBoxX, DG::GroupBox>, public HasTextPropertyX<GroupBoxX> {
public:
    using ItemControlX::ItemControlX;
};

class LeftTextX : public StaticTextX<LeftTextX, DG::LeftText> {
public:
    using StaticTextX::StaticTextX;
};

class NormalTabX : public ItemControlX<NormalTabX, DG::NormalTab> {
public:
    using ItemControlX::ItemControlX;
};

class SeparatorX : public ItemControlX<SeparatorX, DG::Separator> {
public:
    using ItemControlX::ItemControlX;
};

class IconItemX : public ItemControlX<IconItemX, DG::IconItem>, public HasIconPropertyX<IconItemX> {
public:
    using ItemControlX::ItemControlX;
};

class CheckBoxX : public CheckItemX<CheckBoxX, DG::CheckBox>, public HasTextPropertyX<CheckBoxX> {
public:
    using CheckItemX::CheckItemX;
};

class PushRadioX : public RadioBaseX<PushRadioX, DG::PushRadio>, public HasTextPropertyX<PushRadioX> {
public:
    using RadioBaseX::RadioBaseX;
};

class TextEditX : public TextEditBaseX<TextEditX, DG::TextEdit> {
public:
    using TextEditBaseX::TextEditBaseX;
};

class RealEditX : public RealEditBaseX<RealEditX, DG::RealEdit> {
public:
    using RealEditBaseX::RealEditBaseX;
};

class PosIntEditX : public EditControlX<PosIntEditX, DG::PosIntEdit>,
                    public HasNumericPropertyX<PosIntEditX, unsigned int> {
public:
    using EditControlX::EditControlX;

    void HandleItemChanged() override;

    Handler<void(std::uint32_t)> ChangeHandler;
};

class ScrollBarControlX : public BarControlX<ScrollBarControlX, DG::ScrollBar> {
public:
    ScrollBarControlX(const DG::Panel& panel, short itemId, ApplicationContentCache& cache);

    // Called by the scroll-bar observer with the value before the change.
    void HandleScrollChanged(int previous);

private:
    DGXScrollBarObserver<ScrollBarControlX> scrollBarObserver_;

public:
    // After the observer, so that it is released first.
    Handler<void(int previous, int current)> ScrollHandler;
};

// The host's attribute picker whose kind the resource chooses.
class UserControl257X : public ItemControlX<UserControl257X, UC::UC257> {
public:
    UserControl257X(const DG::Panel& panel, short itemId, ApplicationContentCache& cache);

    void HandleSelectionChanged() override;

    Handler<void(std::int64_t value)> ChangeHandler;
};

// The host's attribute picker of one fixed kind.
class UserControl261X : public ItemControlX<UserControl261X, UC::UC261> {
public:
    UserControl261X(const DG::Panel& panel, short itemId, ApplicationContentCache& cache);

    void HandleSelectionChanged() override;

    Handler<void(std::int64_t value)> ChangeHandler;
};

// The host user-control type of a UC257 control type; ZelkonException for the types without one.
Int32 UserControlTypeOf(Int32 controlType);

} // namespace dgx
} // namespace ac
} // namespace zelkon
