// Observers that turn the host's dialog events into the wrappers' hooks: the hook first, the host's
// default method of the same event second.
#pragma once

#include "zelkon/ac/dgx/Host.hpp"

#include <exception>
#include <string>

namespace zelkon {
namespace ac {
namespace dgx {

// Tells the user of work that failed: the message goes into the session report, with an alert.
void ReportFailure(const std::string& message) noexcept;

// Runs work whose failure the user is told of and the dialog outlives. Every observer runs its
// hook through it: this is the one place where a dialog handler's exception stops, for every
// dialog and page alike, since none may reach the host through its callback; the event's default
// is then skipped. A handler keeps its page as it was by checking before it changes anything.
// Returns whether the work ran to its end.
template <typename Work> bool RunReported(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        ReportFailure(e.what());
    } catch (...) {
        ReportFailure("Unknown error");
    }
    return false;
}

// C is the ItemControlX instantiation that holds the observer.
template <typename C> class DGXItemObserver : public DG::ItemObserver {
public:
    explicit DGXItemObserver(C* control) : control_(control) {}
    DGXItemObserver(const DGXItemObserver&) = delete;
    DGXItemObserver& operator=(const DGXItemObserver&) = delete;
    ~DGXItemObserver() override = default;

    void ItemChanged(const DG::ItemChangeEvent& event) override {
        if (RunReported([&] { control_->HandleItemChanged(); }))
            DG::ItemObserver::ItemChanged(event);
    }
    // Pointer moves and tooltips of plain items reach neither a hook nor the default.
    void ItemMouseMoved(const DG::ItemMouseMoveEvent&) override {}
    void ItemToolTipRequested(const DG::ItemHelpEvent&, GS::UniString*) override {}
    void ItemWheelTrackEntered(const DG::ItemWheelEvent& event, bool* processed) override {
        if (RunReported([&] { control_->HandleWheelTrackBegin(event); }))
            DG::ItemObserver::ItemWheelTrackEntered(event, processed);
    }
    void ItemWheelTracked(const DG::ItemWheelTrackEvent& event, bool* processed) override {
        if (RunReported([&] { control_->HandleWheelTrackManipulate(event); }))
            DG::ItemObserver::ItemWheelTracked(event, processed);
    }
    void ItemWheelTrackExited(const DG::ItemWheelEvent& event, bool* processed) override {
        if (RunReported([&] { control_->HandleWheelTrackEnd(event); }))
            DG::ItemObserver::ItemWheelTrackExited(event, processed);
    }
    void SpecChanged(const DG::ItemChangeEvent& event) override {
        if (RunReported([&] { control_->HandleSelectionChanged(); }))
            DG::ItemObserver::SpecChanged(event);
    }
    void SpecClicked(const DG::ItemClickEvent& event) override {
        if (RunReported([&] { control_->HandleClicked(event); }))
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
        if (RunReported([&] { control_->HandleScrollChanged(event.GetPreviousValue()); }))
            DG::ScrollBarObserver::ScrollBarChanged(event);
    }

private:
    C* control_;
};

// P is the panel wrapper. Panel events go to the wrapper alone; the host's defaults are not called.
// A close request whose handler fails keeps the dialog open.
template <typename P> class PanelXObserver : public DG::PanelObserver {
public:
    explicit PanelXObserver(P* panel) : panel_(panel) {}
    PanelXObserver(const PanelXObserver&) = delete;
    PanelXObserver& operator=(const PanelXObserver&) = delete;
    ~PanelXObserver() override = default;

    void PanelCloseRequested(const DG::PanelCloseRequestEvent& event, bool* accepted) override {
        bool close = false;
        RunReported([&] { close = panel_->HandleCloseRequested(event); });
        *accepted = close;
    }
    void PanelIdle(const DG::PanelIdleEvent&) override {
        if (panel_->IdleHandler)
            RunReported(panel_->IdleHandler);
    }
    void PanelOpened(const DG::PanelOpenEvent&) override {
        if (panel_->OpenHandler)
            RunReported(panel_->OpenHandler);
    }
    void PanelResized(const DG::PanelResizeEvent&) override {
        if (panel_->ResizeHandler)
            RunReported(panel_->ResizeHandler);
    }
    void PanelToolTipRequested(const DG::PanelHelpEvent& event, GS::UniString* text) override {
        RunReported([&] { panel_->HandleTooltipRequested(event.GetItem(), text); });
    }

private:
    P* panel_;
};

} // namespace dgx
} // namespace ac
} // namespace zelkon
