// Observers that write every event they get into one log, e.g. "ItemChanged 7", so a test can
// state which events came and in which order.
#pragma once

#include "DG.h"
#include "UC.h"
#include "host/src/Report.hpp"
#include "host/testing/DialogTest.hpp"

#include <string>
#include <vector>

namespace HostTesting {

using Log = std::vector<std::string>;

inline std::string Id(const DG::ItemEvent& ev) {
    return std::to_string(ev.GetSource()->GetId());
}

template <typename Base> class Recorder : public Base {
public:
    explicit Recorder(Log& log) : log_(log) {}

    void ItemChanged(const DG::ItemChangeEvent& ev) override { log_.push_back("ItemChanged " + Id(ev)); }
    void ItemMouseMoved(const DG::ItemMouseMoveEvent& ev) override {
        log_.push_back("ItemMouseMoved " + Id(ev));
    }
    void ItemToolTipRequested(const DG::ItemHelpEvent& ev, GS::UniString* text) override {
        log_.push_back("ItemToolTipRequested " + Id(ev) + " " + std::to_string(ev.GetSubItem()));
        *text = GS::UniString("tip of " + Id(ev));
    }
    void ItemWheelTrackEntered(const DG::ItemWheelEvent& ev, bool*) override {
        log_.push_back("ItemWheelTrackEntered " + Id(ev));
    }
    void ItemWheelTracked(const DG::ItemWheelTrackEvent& ev, bool*) override {
        log_.push_back("ItemWheelTracked " + Id(ev) + " " + std::to_string(ev.GetXTrackValue()) + "," +
                       std::to_string(ev.GetYTrackValue()));
    }
    void ItemWheelTrackExited(const DG::ItemWheelEvent& ev, bool*) override {
        log_.push_back("ItemWheelTrackExited " + Id(ev));
    }
    void SpecChanged(const DG::ItemChangeEvent& ev) override { log_.push_back("SpecChanged " + Id(ev)); }
    void SpecClicked(const DG::ItemClickEvent& ev) override { log_.push_back("SpecClicked " + Id(ev)); }

protected:
    Log& log_;
};

class ItemRecorder : public Recorder<DG::ItemObserver> {
public:
    using Recorder::Recorder;
};

class ScrollRecorder : public Recorder<DG::ScrollBarObserver> {
public:
    using Recorder::Recorder;
    void ScrollBarChanged(const DG::ScrollBarChangeEvent& ev) override {
        log_.push_back("ScrollBarChanged " + Id(ev) + " from " + std::to_string(ev.GetPreviousValue()));
    }
};

class ListRecorder : public Recorder<DG::ListBoxObserver> {
public:
    using Recorder::Recorder;
    short area = 0;
    void ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& ev) override {
        log_.push_back("ListBoxSelectionChanged " + Id(ev));
    }
    void ListBoxClicked(const DG::ListBoxClickEvent& ev) override {
        log_.push_back("ListBoxClicked " + Id(ev) + " row " + std::to_string(ev.GetListItem()) + " x " +
                       std::to_string(ev.GetMouseOffset().GetX()));
    }
    void ListBoxItemDragged(const DG::ListBoxDragEvent& ev) override {
        log_.push_back("ListBoxItemDragged " + Id(ev) + " " + std::to_string(ev.GetPreviousIndex()) + " -> " +
                       std::to_string(ev.GetNewIndex()));
    }
    void ListBoxMouseMoved(const DG::ListBoxMouseMoveEvent& ev, short* where) override {
        log_.push_back("ListBoxMouseMoved " + Id(ev) + " row " + std::to_string(ev.GetListItem()));
        *where = area;
    }
};

class UserRecorder : public Recorder<DG::UserItemObserver> {
public:
    using Recorder::Recorder;
    void UserItemClicked(const DG::UserItemClickEvent& ev) override {
        log_.push_back("UserItemClicked " + Id(ev) + " at " + std::to_string(ev.GetMouseOffset().GetX()) +
                       "," + std::to_string(ev.GetMouseOffset().GetY()));
    }
    void UserItemMouseMoved(const DG::UserItemMouseMoveEvent& ev, bool* processed) override {
        log_.push_back("UserItemMouseMoved " + Id(ev));
        *processed = true;
    }
    void UserItemUpdate(const DG::UserItemUpdateEvent& ev) override {
        log_.push_back("UserItemUpdate " + Id(ev));
        NewDisplay::UserItemUpdateNativeContext context(ev);
        context.SetForeColor(Gfx::Color(1, 2, 3));
        context.FrameRect(0, 0, 10, 10);
    }
};

class PanelRecorder : public DG::PanelObserver {
public:
    explicit PanelRecorder(Log& log) : log_(log) {}
    bool allow = true;
    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override {
        log_.push_back(std::string("PanelCloseRequested") + (ev.IsAccepted() ? " accepted" : "") +
                       (ev.IsCancelled() ? " cancelled" : ""));
        *accepted = allow;
    }
    void PanelIdle(const DG::PanelIdleEvent&) override { log_.push_back("PanelIdle"); }
    void PanelOpened(const DG::PanelOpenEvent&) override { log_.push_back("PanelOpened"); }
    void PanelResized(const DG::PanelResizeEvent& ev) override {
        log_.push_back("PanelResized " + std::to_string(ev.GetHorizontalChange()) + "," +
                       std::to_string(ev.GetVerticalChange()));
    }
    void PanelToolTipRequested(const DG::PanelHelpEvent& ev, GS::UniString*) override {
        log_.push_back("PanelToolTipRequested " + std::to_string(ev.GetItem() ? ev.GetItem()->GetId() : 0));
    }

private:
    Log& log_;
};

// The test dialog 32700 of the test resources, with its tab pages on item 16.
class TestDialogFixture : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UseResources(TestDialogResources());
    }
    static GSResModule Own() { return ACAPI_GetOwnResModule(); }
    // The failures a test provoked on purpose are not the test's failures.
    std::vector<std::string> TakeFailures() {
        std::vector<std::string> failures;
        failures.swap(Dialogs().failures);
        Dialogs().script.clear();
        return failures;
    }
};

} // namespace HostTesting
