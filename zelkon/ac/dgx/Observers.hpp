// Observers that turn the host's dialog events into the wrappers' hooks: the hook first, the host's
// default method of the same event second. Nothing here catches: an exception from a hook leaves
// the observer before the default runs.
#pragma once

#include "zelkon/ac/dgx/Host.hpp"

namespace zelkon {
namespace ac {
namespace dgx {

// C is the ItemControlX instantiation that holds the observer.
template <typename C> class DGXItemObserver : public DG::ItemObserver {
public:
    explicit DGXItemObserver(C* control) : control_(control) {}
    DGXItemObserver(const DGXItemObserver&) = delete;
    DGXItemObserver& operator=(const DGXItemObserver&) = delete;
    ~DGXItemObserver() override = default;

    void ItemChanged(const DG::ItemChangeEvent& event) override {
        control_->HandleItemChanged();
        DG::ItemObserver::ItemChanged(event);
    }
    // Pointer moves and tooltips of plain items reach neither a hook nor the default.
    void ItemMouseMoved(const DG::ItemMouseMoveEvent&) override {}
    void ItemToolTipRequested(const DG::ItemHelpEvent&, GS::UniString*) override {}
    void ItemWheelTrackEntered(const DG::ItemWheelEvent& event, bool* processed) override {
        control_->HandleWheelTrackBegin(event);
        DG::ItemObserver::ItemWheelTrackEntered(event, processed);
    }
    void ItemWheelTracked(const DG::ItemWheelTrackEvent& event, bool* processed) override {
        control_->HandleWheelTrackManipulate(event);
        DG::ItemObserver::ItemWheelTracked(event, processed);
    }
    void ItemWheelTrackExited(const DG::ItemWheelEvent& event, bool* processed) override {
        control_->HandleWheelTrackEnd(event);
        DG::ItemObserver::ItemWheelTrackExited(event, processed);
    }
    void SpecChanged(const DG::ItemChangeEvent& event) override {
        control_->HandleSelectionChanged();
        DG::ItemObserver::SpecChanged(event);
    }
    void SpecClicked(const DG::ItemClickEvent& event) override {
        control_->HandleClicked(event);
        DG::ItemObserver::SpecClicked(event);
    }

private:
    C* control_;
};

// C is ScrollBarControlX.
template <typename C> class DGXScrollBarObserver : public DG::ScrollBarObserver {
public:
    explicit DGXScrollBarObserver(C* control) : control_(control) {}
    DGXScrollBarObserver(const DGXScrollBarObserver&) = delete;
    DGXScrollBarObserver& operator=(const DGXScrollBarObserver&) = delete;
    ~DGXScrollBarObserver() override = default;

    void ScrollBarChanged(const DG::ScrollBarChangeEvent& event) override {
        control_->HandleScrollChanged(event.GetPreviousValue());
        DG::ScrollBarObserver::ScrollBarChanged(event);
    }

private:
    C* control_;
};

// P is the panel wrapper. Panel events go to the wrapper alone; the host's defaults are not called.
template <typename P> class PanelXObserver : public DG::PanelObserver {
public:
    explicit PanelXObserver(P* panel) : panel_(panel) {}
    PanelXObserver(const PanelXObserver&) = delete;
    PanelXObserver& operator=(const PanelXObserver&) = delete;
    ~PanelXObserver() override = default;

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& event, bool* accepted) override {
        *accepted = panel_->HandleCloseRequested(event);
    }
    void PanelIdle(const DG::PanelIdleEvent&) override {
        if (panel_->IdleHandler)
            panel_->IdleHandler();
    }
    void PanelOpened(const DG::PanelOpenEvent&) override {
        if (panel_->OpenHandler)
            panel_->OpenHandler();
    }
    void PanelResized(const DG::PanelResizeEvent&) override {
        if (panel_->ResizeHandler)
            panel_->ResizeHandler();
    }
    void PanelToolTipRequested(const DG::PanelHelpEvent& event, GS::UniString* text) override {
        panel_->HandleTooltipRequested(event.GetItem(), text);
    }

private:
    P* panel_;
};

} // namespace dgx
} // namespace ac
} // namespace zelkon
