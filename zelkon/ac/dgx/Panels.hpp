// Panel wrappers: modal dialogs and tab pages made from the add-on's own resources, with the panel
// handlers and the hook in which a dialog builds its contents.
#pragma once

#include "zelkon/ac/dgx/Controls.hpp"

namespace zelkon {
namespace ac {
namespace dgx {

// Dialogs live on their caller's stack, tab pages are members of their dialog: no virtual destructor.
template <typename D, typename DGPanel> class PanelBaseX : public ControlX<D, DGPanel> {
public:
    // A dialog's contents: lists, icons, sizes and the handlers of its items and of the panel. The
    // derived dialog calls it as the last step of its constructor; tab pages keep the default.
    virtual void InitializeComponents() {}

    // True lets the panel close.
    bool HandleCloseRequested(const DG::PanelCloseRequestEvent& event) {
        if (!CloseQueryHandler)
            return true;
        return CloseQueryHandler(event.IsAccepted(), event.IsCancelled());
    }

    // A request without an item is left unanswered.
    void HandleTooltipRequested(DG::Item* item, GS::UniString* text) {
        if (ToolTipHandler && item != nullptr)
            ToolTipHandler(item->GetId(), text);
    }

protected:
    // Not detached before it goes; the host panel goes right after it.
    PanelXObserver<PanelBaseX> panelObserver_;

public:
    // After the observer, so that they are released before it.
    Handler<void()> IdleHandler;
    Handler<bool(bool accepted, bool cancelled)> CloseQueryHandler;
    Handler<void()> ResizeHandler;
    Handler<void()> OpenHandler;
    Handler<void(short itemId, GS::UniString* text)> ToolTipHandler;

protected:
    explicit PanelBaseX(ApplicationContentCache& cache) : ControlX<D, DGPanel>(cache), panelObserver_(this) {}
    // A modal dialog from the add-on's resource `resId`, created at once.
    PanelBaseX(short resId, ApplicationContentCache& cache) : PanelBaseX(cache) { Init(resId); }
    ~PanelBaseX() = default;

    void Init(short resId) {
        InitImpl([resId] {
            return std::make_unique<DGPanel>(ACAPI_GetOwnResModule(), resId, ACAPI_GetOwnResModule());
        });
        this->item_->Attach(panelObserver_);
    }

    template <typename Factory> void InitImpl(Factory makePanel) {
        this->CheckNotInitialized();
        this->item_ = makePanel();
    }
};

template <typename D, typename DGT> class DialogBaseX : public PanelBaseX<D, DGT> {
protected:
    using PanelBaseX<D, DGT>::PanelBaseX;
};

// The base of every modal dialog of the add-on.
template <typename DGT> class DialogX : public DialogBaseX<DialogX<DGT>, DGT> {
public:
    DialogX(short resId, ApplicationContentCache& cache) : DialogBaseX<DialogX<DGT>, DGT>(resId, cache) {}
};

// The base of every tab page. Its panel observer is never attached, so no panel event of a tab
// page reaches its handlers.
class TabPageX : public PanelBaseX<TabPageX, DG::TabPage> {
public:
    // tabIndex counts the tabs of tabControl from 1.
    TabPageX(const DG::TabControl& tabControl, short tabIndex, short resId, ApplicationContentCache& cache);

    void Init(const DG::TabControl& tabControl, short tabIndex, short resId);

    // Destroys the host page now, once: the wrapper and its items stay members of the dialog, their
    // calls do nothing from then on, and the wrapper destroys no page when it goes.
    void DestroyPage();
};

} // namespace dgx
} // namespace ac
} // namespace zelkon
