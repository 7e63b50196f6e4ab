// DG::ModalDialog::Invoke: the modal loop over the script's steps.
#include "host/src/dialogs/Events.hpp"

#include <algorithm>

namespace Host {
namespace Dialogs {
namespace {

// Pops the dialog however the loop ends, an exception from a handler included.
struct ModalScope {
    World& world;
    // An id rather than a pointer, so the destructor looks the panel up again and copes if it is
    // gone.
    short id;
    ModalScope(World& w, short panelId) : world(w), id(panelId) {
        world.modalStack.push_back(id);
        // The result is used unchecked: RunModal creates the scope after its own test that the
        // panel exists.
        world.FindPanel(id)->running = true;
    }
    ~ModalScope() {
        auto it = std::find(world.modalStack.begin(), world.modalStack.end(), id);
        if (it != world.modalStack.end())
            world.modalStack.erase(it);
        if (PanelRecord* panel = world.FindPanel(id))
            panel->running = false;
    }
};

} // namespace

void World::SendUpdate(PanelRecord& panel, ItemRecord& item) {
    // Cleared before the handlers run, so a request made while drawing stays for the next flush.
    item.updatePending = false;
    ++item.updates;
    item.drawing.clear();
    Journal("event UserItemUpdate " + Name(panel.id, item.id));
    auto canvas = std::make_shared<RecordingCanvas>(item.drawing);
    ForEachObserver<DG::UserItemObserver>(item, [&](DG::UserItemObserver& observer, DG::Item* handle) {
        DG::UserItemUpdateEvent event(handle, canvas);
        observer.UserItemUpdate(event);
    });
}

// With all set, updates each visible user item of the top dialog and its shown tab pages;
// otherwise just those with an update pending.
void World::FlushUpdates(bool all) {
    PanelRecord* top = Top();
    if (top == nullptr)
        return;
    // The ids are gathered first, so handlers run after the walk over panels has ended.
    std::vector<short> shown{top->id};
    for (auto& [id, page] : panels)
        if (page.tabPage && page.hostPanel == top->id && IsShown(page))
            shown.push_back(id);
    for (short id : shown) {
        PanelRecord* panel = FindPanel(id);
        for (ItemRecord& item : panel->items)
            if (item.type == DG::ItemType::UserItem && item.visible && (all || item.updatePending))
                SendUpdate(*panel, item);
    }
}

// Runs the dialog until a close request is accepted and returns whether the response was 1. Each
// turn deals with a pending close before it takes the next step from the script.
bool World::RunModal(short panelId) {
    PanelRecord* panel = FindPanel(panelId);
    if (panel == nullptr || panel->destroyed || panel->tabPage)
        Fail("Invoke of a dialog that does not exist");
    if (panel->running)
        Fail("Invoke of dialog " + std::to_string(panel->resourceId) + ", which runs already");
    ModalScope scope(*this, panelId);
    Journal("event PanelOpened " + std::to_string(panel->resourceId));
    ForEachPanelObserver(*panel, [&](DG::PanelObserver& observer) {
        DG::PanelOpenEvent event(panel->handle.get());
        observer.PanelOpened(event);
    });
    FlushUpdates(true);
    for (;;) {
        // Looked up again each turn, because steps and handlers have run in between.
        panel = FindPanel(panelId);
        if (panel->destroyed)
            Fail("dialog " + std::to_string(panel->resourceId) + " was deleted while it ran");
        if (short response = panel->pendingClose) {
            // Reset before the observers are asked, so a refused request does not come up again on
            // the next turn.
            panel->pendingClose = 0;
            // With no observer to refuse, the dialog closes.
            bool accepted = true;
            Journal("event PanelCloseRequested " + std::to_string(panel->resourceId) + " response " +
                    std::to_string(response));
            ForEachPanelObserver(*panel, [&](DG::PanelObserver& observer) {
                DG::PanelCloseRequestEvent event(panel->handle.get(), response);
                observer.PanelCloseRequested(event, &accepted);
            });
            if (accepted) {
                Journal("closed " + std::to_string(panel->resourceId) + " response " +
                        std::to_string(response));
                return response == 1;
            }
            Journal("stays open " + std::to_string(panel->resourceId));
            FlushUpdates(false);
            continue;
        }
        if (script.empty())
            Fail("the script ran dry while dialog " + std::to_string(panel->resourceId) + " runs");
        Step step = script.front();
        // Taken off before it runs, so a dialog run from within this step goes on with the steps
        // after it.
        script.pop_front();
        RunStep(step);
        FlushUpdates(false);
    }
}

} // namespace Dialogs
} // namespace Host
