// Panels: modal dialogs and tab pages, made from the add-on's resource file.
#pragma once

#include "API_Resources.h"
#include "DGEvent.hpp"
#include "DGImage.hpp"
#include "UniString.hpp"

namespace Host {
namespace Dialogs {
class World;
}
} // namespace Host

namespace DG {

class PanelObserver;
class TabControl;

class Panel {
public:
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    virtual ~Panel();

    // The panel's id while it exists (not its resource id); 0 before it is made.
    short GetId() const { return id_; }
    short GetResourceId() const;

    // Observers receive the panel's events in the order they were attached.
    void Attach(PanelObserver& observer);
    void Detach(PanelObserver& observer);

    short GetItemCount() const;
    // Moves every item of the panel.
    void MoveItems(short dx, short dy);
    void RedrawItems();

protected:
    Panel() = default;
    void SetId(short id) { id_ = id; }

private:
    friend class Host::Dialogs::World;
    short id_ = 0;
};

class Dialog : public Panel {
public:
    // The point of the dialog that stays in place when its size changes.
    enum FixPoint : short {
        TopLeft = 1,
        TopCenter = 2,
        TopRight = 3,
        CenterLeft = 4,
        Center = 5,
        CenterRight = 6,
        BottomLeft = 7,
        BottomCenter = 8,
        BottomRight = 9
    };

    void SetTitle(const GS::UniString& title);
    GS::UniString GetTitle() const;
    void SetIcon(const Icon& icon);
    Icon GetIcon() const;

    short GetClientWidth() const;
    short GetClientHeight() const;
    // Never below the minimum; raises no resize event.
    void SetClientWidth(short width, FixPoint fixPoint = TopLeft, bool animate = false);
    void SetClientHeight(short height, FixPoint fixPoint = TopLeft, bool animate = false);
    void SetClientSize(short width, short height, FixPoint fixPoint = TopLeft, bool animate = false);
    void SetMinClientWidth(short width);
    void SetMinClientHeight(short height);
    void SetMinClientSize(short width, short height);
    short GetMinClientWidth() const;
    short GetMinClientHeight() const;

protected:
    Dialog() = default;
};

class ModalDialog : public Dialog {
public:
    enum ModalResponse : short { Accept = 1, Cancel = 2 };

    // The dialog `resId` of `resModule`; its icons from `iconResModule`.
    ModalDialog(GSResModule resModule, short resId, GSResModule iconResModule);
    ~ModalDialog() override;

    // Runs the modal loop; true when the dialog was closed by an accepted close request (response 1).
    bool Invoke();
    // Asks the dialog to close with `response` (1 accept, 2 cancel); the close request reaches
    // the observers when the loop next takes control.
    void PostCloseRequest(short response);
    void PostCloseRequest(ModalResponse response) { PostCloseRequest(short(response)); }
};

class TabPage : public Panel {
public:
    // The page `resId` of `resModule` on tab `tabIndex` (from 1) of `tabControl`.
    TabPage(const TabControl& tabControl, short tabIndex, GSResModule resModule, short resId,
            GSResModule iconResModule);
    ~TabPage() override;
};

// The base methods do nothing but write "base <event> <panel resource id>" to the journal.
// An observer detaches itself from every panel when it is destroyed.
class PanelObserver {
public:
    PanelObserver() = default;
    PanelObserver(const PanelObserver&) = delete;
    PanelObserver& operator=(const PanelObserver&) = delete;
    virtual ~PanelObserver();

    // `accepted` starts true; an observer that sets it false keeps the dialog open.
    virtual void PanelCloseRequested(const PanelCloseRequestEvent& ev, bool* accepted);
    virtual void PanelIdle(const PanelIdleEvent& ev);
    virtual void PanelOpened(const PanelOpenEvent& ev);
    virtual void PanelResized(const PanelResizeEvent& ev);
    virtual void PanelToolTipRequested(const PanelHelpEvent& ev, GS::UniString* toolTipText);
};

} // namespace DG
