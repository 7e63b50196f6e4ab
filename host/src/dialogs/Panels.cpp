// Panels, dialogs, modal dialogs and tab pages; the observers' base methods.
#include "host/src/HostState.hpp"
#include "host/src/dialogs/Events.hpp"
#include "host/src/dialogs/ItemAccess.hpp"

#include <algorithm>

using namespace Host::Dialogs;

namespace Host {
namespace Dialogs {

// Base observer handlers land here when a subclass does not override them, so the journal shows an
// event that nobody handled. With a null source the entry ends in "?" in place of the item's name.
void JournalBase(const char* method, const DG::Item* source) {
    World& world = CurrentWorld();
    world.Journal(std::string("base ") + method + " " +
                  (source == nullptr ? std::string("?") : world.Name(source->GetPanelId(), source->GetId())));
}

// The panel form looks the source up with FindPanel and not Live, so a panel marked destroyed
// still shows its resource id as long as its record can be found. "?" stands for a null source or
// an id without a record.
void JournalBase(const char* method, const DG::Panel* source) {
    World& world = CurrentWorld();
    PanelRecord* panel = source == nullptr ? nullptr : world.FindPanel(source->GetId());
    world.Journal(std::string("base ") + method + " " +
                  (panel == nullptr ? "?" : std::to_string(panel->resourceId)));
}

} // namespace Dialogs
} // namespace Host

namespace DG {
namespace {

// Folds "no record" and "destroyed" into one null result, so the methods below need a single test
// before they touch a panel. Getters then give 0 or an empty value and setters do nothing.
PanelRecord* Live(const Panel& panel) {
    PanelRecord* record = CurrentWorld().FindPanel(panel.GetId());
    return record == nullptr || record->destroyed ? nullptr : record;
}

// Records the complaint and returns, so the caller goes on running. It uses FindPanel directly
// because a destroyed panel should still be named in the message.
void PanelMisuse(const Panel& panel, const std::string& what) {
    PanelRecord* record = CurrentWorld().FindPanel(panel.GetId());
    Host::RecordMisuse("panel " + (record ? std::to_string(record->resourceId) : std::string("?")) + ": " +
                       what);
}

} // namespace

Panel::~Panel() = default;

// Unlike the other getters this one skips Live: the resource id can still be read after the panel
// was destroyed, while its record exists. 0 means there is no record.
short Panel::GetResourceId() const {
    PanelRecord* record = CurrentWorld().FindPanel(id_);
    return record == nullptr ? 0 : record->resourceId;
}

void Panel::Attach(PanelObserver& observer) {
    PanelRecord* record = Live(*this);
    // On a destroyed panel both Attach and Detach return quietly; misuse is recorded just for a
    // wrong observer on a live panel.
    if (record == nullptr)
        return;
    // Refusing the second attach keeps one entry per observer, which is why the single erase in
    // Detach is enough to remove it.
    if (std::find(record->observers.begin(), record->observers.end(), &observer) != record->observers.end())
        PanelMisuse(*this, "Attach of an observer that is attached already");
    else
        record->observers.push_back(&observer);
}

void Panel::Detach(PanelObserver& observer) {
    PanelRecord* record = Live(*this);
    if (record == nullptr)
        return;
    auto it = std::find(record->observers.begin(), record->observers.end(), &observer);
    if (it == record->observers.end())
        PanelMisuse(*this, "Detach of an observer that is not attached");
    else
        record->observers.erase(it);
}

short Panel::GetItemCount() const {
    PanelRecord* record = Live(*this);
    return record == nullptr ? 0 : short(record->items.size());
}

void Panel::MoveItems(short dx, short dy) {
    if (PanelRecord* record = Live(*this))
        for (ItemRecord& item : record->items) {
            // Adding two shorts gives an int, hence the casts back. Nothing is clamped to the
            // client area: an item at x 10 moved by -15 ends at -5.
            item.x = short(item.x + dx);
            item.y = short(item.y + dy);
        }
}

// Paints nothing here. It counts a redraw on each item, hidden ones included, and marks user items
// as owing an update.
void Panel::RedrawItems() {
    if (PanelRecord* record = Live(*this))
        for (ItemRecord& item : record->items) {
            ++item.redraws;
            // User items alone get the pending mark, as their picture comes from an observer's
            // drawing and not from fields of the record.
            if (item.type == ItemType::UserItem)
                item.updatePending = true;
        }
}

void Dialog::SetTitle(const GS::UniString& title) {
    if (PanelRecord* record = Live(*this))
        record->title = title.Units();
}

GS::UniString Dialog::GetTitle() const {
    PanelRecord* record = Live(*this);
    return record == nullptr ? GS::UniString() : GS::UniString(record->title);
}

void Dialog::SetIcon(const Icon& icon) {
    if (PanelRecord* record = Live(*this))
        record->icon = icon;
}

Icon Dialog::GetIcon() const {
    PanelRecord* record = Live(*this);
    return record == nullptr ? Icon() : record->icon;
}

short Dialog::GetClientWidth() const {
    PanelRecord* record = Live(*this);
    return record == nullptr ? 0 : record->width;
}

short Dialog::GetClientHeight() const {
    PanelRecord* record = Live(*this);
    return record == nullptr ? 0 : record->height;
}

// The fix point and the animation flag have no effect. A width below the minimum is raised to it:
// asking for 200 with a minimum of 300 gives 300.
void Dialog::SetClientWidth(short width, FixPoint, bool) {
    if (PanelRecord* record = Live(*this))
        record->width = std::max(width, record->minWidth);
}

void Dialog::SetClientHeight(short height, FixPoint, bool) {
    if (PanelRecord* record = Live(*this))
        record->height = std::max(height, record->minHeight);
}

// Width and height are clamped separately, so one may be raised to its minimum while the other is
// taken as asked.
void Dialog::SetClientSize(short width, short height, FixPoint fixPoint, bool animate) {
    SetClientWidth(width, fixPoint, animate);
    SetClientHeight(height, fixPoint, animate);
}

// Raises the current width along with the minimum, so that width >= minWidth holds right after the
// call: width 250 with a new minimum of 300 becomes 300. Lowering the minimum leaves the width
// alone.
void Dialog::SetMinClientWidth(short width) {
    if (PanelRecord* record = Live(*this)) {
        record->minWidth = width;
        record->width = std::max(record->width, width);
    }
}

void Dialog::SetMinClientHeight(short height) {
    if (PanelRecord* record = Live(*this)) {
        record->minHeight = height;
        record->height = std::max(record->height, height);
    }
}

void Dialog::SetMinClientSize(short width, short height) {
    SetMinClientWidth(width);
    SetMinClientHeight(height);
}

short Dialog::GetMinClientWidth() const {
    PanelRecord* record = Live(*this);
    return record == nullptr ? 0 : record->minWidth;
}

short Dialog::GetMinClientHeight() const {
    PanelRecord* record = Live(*this);
    return record == nullptr ? 0 : record->minHeight;
}

ModalDialog::ModalDialog(GSResModule resModule, short resId, GSResModule iconResModule) {
    World& world = CurrentWorld();
    // Icons have to come from the dialog's own module. The test stands before MakePanel, so a
    // mismatch is reported before a record is made.
    if (iconResModule != resModule)
        world.Fail("DG::ModalDialog " + std::to_string(resId) + ": icons from module " +
                   std::to_string(iconResModule) + ", the dialog from " + std::to_string(resModule));
    // The object keeps just the id; the dialog's state lives in the world's record and is looked
    // up again on each call.
    SetId(world.MakePanel(resId, false, resModule).id);
}

ModalDialog::~ModalDialog() {
    World& world = CurrentWorld();
    PanelRecord* record = world.FindPanel(GetId());
    // With no record left there is nothing to tear down, so the destructor ends without a
    // complaint.
    if (record == nullptr)
        return;
    // Deleting a dialog inside its own modal loop is recorded as misuse, yet the panel is
    // destroyed all the same.
    if (record->running)
        Host::RecordMisuse("dialog " + std::to_string(record->resourceId) +
                           " deleted while its modal loop runs");
    world.DestroyPanel(GetId());
}

// The loop belongs to the world and gets the id, not this object; its result is passed on
// unchanged.
bool ModalDialog::Invoke() {
    return CurrentWorld().RunModal(GetId());
}

// Closes nothing by itself: it journals the request and leaves the response in the record. A
// second call overwrites a response that is still stored there.
void ModalDialog::PostCloseRequest(short response) {
    PanelRecord* record = Live(*this);
    if (record == nullptr)
        return;
    CurrentWorld().Journal("close request " + std::to_string(record->resourceId) + " response " +
                           std::to_string(response));
    record->pendingClose = response;
}

TabPage::TabPage(const TabControl& tabControl, short tabIndex, GSResModule resModule, short resId,
                 GSResModule iconResModule) {
    World& world = CurrentWorld();
    // Built before the checks so that each failure names the page, the tab and the control.
    std::string what = "DG::TabPage " + std::to_string(resId) + " on tab " + std::to_string(tabIndex) +
                       " of item " + world.Name(tabControl.GetPanelId(), tabControl.GetId());
    ItemRecord* control = LiveItem(tabControl);
    // The lines below use control without another null test, so they count on Fail not returning.
    if (control == nullptr)
        world.Fail(what + ": the tab control's panel was destroyed");
    // Tabs are counted from 1: with three tabs, 1 to 3 pass while 0 and 4 fail. Testing for < 1
    // first keeps a negative index from turning into a huge size_t.
    if (tabIndex < 1 || size_t(tabIndex) > control->tabs.size())
        world.Fail(what + ": the control has " + std::to_string(control->tabs.size()) + " tabs");
    // A page id of 0 marks a free tab, and a tab holds one page at a time.
    if (control->tabs[size_t(tabIndex - 1)].page != 0)
        world.Fail(what + ": the tab has a page already");
    if (iconResModule != resModule)
        world.Fail(what + ": icons from another module");
    PanelRecord& page = world.MakePanel(resId, true, resModule);
    // The link is kept on both sides: the page knows its host panel and control, and the tab knows
    // the page's id, which drawing uses to find the page. The control pointer is used again after
    // MakePanel, so adding a panel must not move existing item records.
    page.hostPanel = tabControl.GetPanelId();
    page.hostControl = tabControl.GetId();
    control->tabs[size_t(tabIndex - 1)].page = page.id;
    SetId(page.id);
}

TabPage::~TabPage() {
    World& world = CurrentWorld();
    PanelRecord* record = world.FindPanel(GetId());
    // A record already marked destroyed means the page was torn down before this object. That is
    // recorded as misuse, and DestroyPanel is called in either case.
    if (record != nullptr && record->destroyed)
        Host::RecordMisuse("tab page " + std::to_string(record->resourceId) + " destroyed twice");
    world.DestroyPanel(GetId());
}

// Takes the dying observer out of every panel's list, destroyed panels included, so no list keeps
// a dangling pointer. An observer that was not attached passes without the misuse that Detach
// would record.
PanelObserver::~PanelObserver() {
    World& world = CurrentWorld();
    for (auto& [id, panel] : world.panels)
        panel.observers.erase(std::remove(panel.observers.begin(), panel.observers.end(), this),
                              panel.observers.end());
}

// The unnamed bool pointer is not written, so whatever answer the caller put there stands.
void PanelObserver::PanelCloseRequested(const PanelCloseRequestEvent& ev, bool*) {
    JournalBase("PanelCloseRequested", ev.GetSource());
}

void PanelObserver::PanelIdle(const PanelIdleEvent& ev) {
    JournalBase("PanelIdle", ev.GetSource());
}

void PanelObserver::PanelOpened(const PanelOpenEvent& ev) {
    JournalBase("PanelOpened", ev.GetSource());
}

void PanelObserver::PanelResized(const PanelResizeEvent& ev) {
    JournalBase("PanelResized", ev.GetSource());
}

// The string is left as the caller passed it; the base offers no tooltip text.
void PanelObserver::PanelToolTipRequested(const PanelHelpEvent& ev, GS::UniString*) {
    JournalBase("PanelToolTipRequested", ev.GetSource());
}

// Items hold attachment records and not bare pointers, so entries are matched by their observer
// field. All matches go, even if one item lists this observer several times.
ItemObserver::~ItemObserver() {
    World& world = CurrentWorld();
    for (auto& [id, panel] : world.panels)
        for (ItemRecord& item : panel.items)
            item.observers.erase(std::remove_if(item.observers.begin(), item.observers.end(),
                                                [&](const ItemAttachment& a) { return a.observer == this; }),
                                 item.observers.end());
}

void ItemObserver::ItemChanged(const ItemChangeEvent& ev) {
    JournalBase("ItemChanged", ev.GetSource());
}

void ItemObserver::ItemMouseMoved(const ItemMouseMoveEvent& ev) {
    JournalBase("ItemMouseMoved", ev.GetSource());
}

void ItemObserver::ItemToolTipRequested(const ItemHelpEvent& ev, GS::UniString*) {
    JournalBase("ItemToolTipRequested", ev.GetSource());
}

// As with the other handlers that have an output pointer, the base leaves the flag untouched and
// just journals.
void ItemObserver::ItemWheelTrackEntered(const ItemWheelEvent& ev, bool*) {
    JournalBase("ItemWheelTrackEntered", ev.GetSource());
}

void ItemObserver::ItemWheelTracked(const ItemWheelTrackEvent& ev, bool*) {
    JournalBase("ItemWheelTracked", ev.GetSource());
}

void ItemObserver::ItemWheelTrackExited(const ItemWheelEvent& ev, bool*) {
    JournalBase("ItemWheelTrackExited", ev.GetSource());
}

void ItemObserver::SpecChanged(const ItemChangeEvent& ev) {
    JournalBase("SpecChanged", ev.GetSource());
}

void ItemObserver::SpecClicked(const ItemClickEvent& ev) {
    JournalBase("SpecClicked", ev.GetSource());
}

void ScrollBarObserver::ScrollBarChanged(const ScrollBarChangeEvent& ev) {
    JournalBase("ScrollBarChanged", ev.GetSource());
}

void ListBoxObserver::ListBoxSelectionChanged(const ListBoxSelectionEvent& ev) {
    JournalBase("ListBoxSelectionChanged", ev.GetSource());
}

void ListBoxObserver::ListBoxClicked(const ListBoxClickEvent& ev) {
    JournalBase("ListBoxClicked", ev.GetSource());
}

void ListBoxObserver::ListBoxItemDragged(const ListBoxDragEvent& ev) {
    JournalBase("ListBoxItemDragged", ev.GetSource());
}

// The short result is not written, so the caller's preset value remains.
void ListBoxObserver::ListBoxMouseMoved(const ListBoxMouseMoveEvent& ev, short*) {
    JournalBase("ListBoxMouseMoved", ev.GetSource());
}

void UserItemObserver::UserItemClicked(const UserItemClickEvent& ev) {
    JournalBase("UserItemClicked", ev.GetSource());
}

void UserItemObserver::UserItemMouseMoved(const UserItemMouseMoveEvent& ev, bool*) {
    JournalBase("UserItemMouseMoved", ev.GetSource());
}

// The base draws nothing; an item whose observer does not override this gets a journal entry and
// no new picture from it.
void UserItemObserver::UserItemUpdate(const UserItemUpdateEvent& ev) {
    JournalBase("UserItemUpdate", ev.GetSource());
}

} // namespace DG
