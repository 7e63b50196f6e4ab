// The base of the custom-drawn items: a host user item whose drawing, clicks, pointer moves and
// tooltips the derived item handles in its hooks.
#pragma once

#include "zelkon/ac/dgx/Controls.hpp"

namespace zelkon {
namespace ac {
namespace dgx {

// C is the UserItemX instantiation that holds the observer.
template <typename C> class DGXUserItemObserver : public DG::UserItemObserver {
public:
    explicit DGXUserItemObserver(C* control) : control_(control) {}
    DGXUserItemObserver(const DGXUserItemObserver&) = delete;
    DGXUserItemObserver& operator=(const DGXUserItemObserver&) = delete;
    ~DGXUserItemObserver() override = default;

    void ItemToolTipRequested(const DG::ItemHelpEvent& event, GS::UniString* text) override {
        if (RunReported([&] { control_->HandleToolTipRequested(event, text); }))
            DG::UserItemObserver::ItemToolTipRequested(event, text);
    }
    void ItemWheelTrackEntered(const DG::ItemWheelEvent& event, bool* processed) override {
        if (RunReported([&] { control_->HandleWheelTrackBegin(event); }))
            DG::UserItemObserver::ItemWheelTrackEntered(event, processed);
    }
    void ItemWheelTracked(const DG::ItemWheelTrackEvent& event, bool* processed) override {
        if (RunReported([&] { control_->HandleWheelTrackManipulate(event); }))
            DG::UserItemObserver::ItemWheelTracked(event, processed);
    }
    void ItemWheelTrackExited(const DG::ItemWheelEvent& event, bool* processed) override {
        if (RunReported([&] { control_->HandleWheelTrackEnd(event); }))
            DG::UserItemObserver::ItemWheelTrackExited(event, processed);
    }
    void UserItemClicked(const DG::UserItemClickEvent& event) override {
        if (RunReported([&] { control_->HandleClicked(event); }))
            DG::UserItemObserver::UserItemClicked(event);
    }
    void UserItemMouseMoved(const DG::UserItemMouseMoveEvent& event, bool* processed) override {
        if (RunReported([&] { control_->HandleMouseMoved(event, processed); }))
            DG::UserItemObserver::UserItemMouseMoved(event, processed);
    }
    void UserItemUpdate(const DG::UserItemUpdateEvent& event) override {
        if (RunReported([&] { control_->HandleUpdate(event); }))
            DG::UserItemObserver::UserItemUpdate(event);
    }

private:
    C* control_;
};

// D is the derived item; DGT is always DG::UserItem.
template <typename D, typename DGT = DG::UserItem> class UserItemX : public ItemControlX<D, DGT> {
public:
    UserItemX(const DG::Panel& panel, short itemId, ApplicationContentCache& cache)
        : ItemControlX<D, DGT>(panel, itemId, cache), userItemObserver_(this) {
        this->GetItem().Detach(this->itemObserver_);
        this->GetItem().Attach(userItemObserver_);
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
    // The derived item draws in HandleUpdate; by default the text and the flag stay as the host gave them.
    virtual void HandleToolTipRequested(const DG::ItemHelpEvent&, GS::UniString*) {}
    virtual void HandleMouseMoved(const DG::UserItemMouseMoveEvent&, bool*) {}

private:
    DGXUserItemObserver<UserItemX> userItemObserver_;

public:
    Handler<void()> WheelTrackBeginHandler;
    Handler<void(short x, short y)> WheelTrackHandler;
    Handler<void()> WheelTrackEndHandler;

protected:
    ~UserItemX() = default;
};

} // namespace dgx
} // namespace ac
} // namespace zelkon
