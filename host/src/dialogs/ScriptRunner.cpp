// One step of the scripted user: its state change, then its events in a fixed order.
#include "host/src/dialogs/Events.hpp"
#include "host/src/dialogs/Text.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace Host {
namespace Dialogs {
namespace {

// The records one step acts on. Both pointers refer into the world's own records and own nothing.
// Resolve never returns a null one, because World::Fail throws before it could.
struct Target {
    PanelRecord* panel;
    ItemRecord* item;
};

// Callers alter the record first, so an observer that reads the item here finds the new state. The
// events go out in two full rounds: the ItemChanged round is over before SpecChanged is journalled
// and sent.
void ChangeEvents(World& world, PanelRecord& panel, ItemRecord& item) {
    world.Journal("event ItemChanged " + world.Name(panel.id, item.id));
    ForEachObserver<DG::ItemObserver>(item, [](DG::ItemObserver& observer, DG::Item* handle) {
        DG::ItemChangeEvent event(handle);
        observer.ItemChanged(event);
    });
    world.Journal("event SpecChanged " + world.Name(panel.id, item.id));
    ForEachObserver<DG::ItemObserver>(item, [](DG::ItemObserver& observer, DG::Item* handle) {
        DG::ItemChangeEvent event(handle);
        observer.SpecChanged(event);
    });
}

// Serves the items that hold no state of their own to change, so one event goes out and no
// ItemChanged or SpecChanged with it.
void ClickEvents(World& world, PanelRecord& panel, ItemRecord& item) {
    world.Journal("event SpecClicked " + world.Name(panel.id, item.id));
    ForEachObserver<DG::ItemObserver>(item, [](DG::ItemObserver& observer, DG::Item* handle) {
        DG::ItemClickEvent event(handle);
        observer.SpecClicked(event);
    });
}

// The point counts from the item's own corner: RunClick passes the middle, RunUserClick a point
// already checked against the item's size.
void UserClickEvents(World& world, PanelRecord& panel, ItemRecord& item, DG::Point at) {
    world.Journal("event UserItemClicked " + world.Name(panel.id, item.id) + " at " + std::to_string(at.x) +
                  "," + std::to_string(at.y));
    ForEachObserver<DG::UserItemObserver>(item, [&](DG::UserItemObserver& observer, DG::Item* handle) {
        DG::UserItemClickEvent event(handle, at);
        observer.UserItemClicked(event);
    });
}

// Rows of a list selected by the user: the one row of a single-selection list.
bool SelectRow(World& world, PanelRecord& panel, ItemRecord& item, short row) {
    // Rows count from 1, so row 3 is rows[2]; the caller must have passed the number through
    // RowInRange. A row that is already selected gives false and sends no event.
    if (item.rows[size_t(row - 1)].selected)
        return false;
    // Every flag is cleared before the one is set. SelectedRow returns the first flagged row, so
    // with row 2 left flagged, selecting row 5 would still read as 2.
    for (Row& each : item.rows)
        each.selected = false;
    item.rows[size_t(row - 1)].selected = true;
    world.Journal("event ListBoxSelectionChanged " + world.Name(panel.id, item.id) + " row " +
                  std::to_string(row));
    ForEachObserver<DG::ListBoxObserver>(item, [](DG::ListBoxObserver& observer, DG::Item* handle) {
        DG::ListBoxSelectionEvent event(handle);
        observer.ListBoxSelectionChanged(event);
    });
    return true;
}

// IsShown reads the tab control's selected tab, so this has to run after the selection is stored;
// before it, the user items of the page being left would be marked instead.
void MarkPageUpdates(World& world, PanelRecord& dialog) {
    for (auto& [id, page] : world.panels)
        if (page.tabPage && page.hostPanel == dialog.id && world.IsShown(page))
            for (ItemRecord& each : page.items)
                if (each.type == DG::ItemType::UserItem)
                    each.updatePending = true;
}

// One step being run: the world, the step and the dialog on top, with the checks every action
// makes of the item it names.
struct StepRun {
    // The references are bound in World::RunStep for the length of one action, so a StepRun must
    // not be kept after its function returns.
    World& world;
    const Step& step;
    PanelRecord& top;

    // The step's page (or the dialog) and item. A user's step needs them shown and visible, and
    // enabled with `needEnabled`; an expectation looks at them as they are.
    Target Resolve(bool needEnabled) const {
        // Expect is the one action that may look at a hidden item or at a page whose tab is not
        // selected.
        const bool user = step.action != Action::Expect;
        PanelRecord* panel = &top;
        // Page 0 means the item lies in the dialog itself.
        if (step.page != 0) {
            panel = nullptr;
            // Destroyed pages stay in the map, hence the test of the flag. The loop does not stop
            // at a match, so among several live pages of the same resource the last one visited is
            // taken.
            for (auto& [id, page] : world.panels)
                if (page.tabPage && !page.destroyed && page.resourceId == step.page &&
                    page.hostPanel == top.id)
                    panel = &page;
            if (panel == nullptr)
                world.Fail("dialog " + std::to_string(top.resourceId) + " has no tab page " +
                           std::to_string(step.page));
            // Fail has thrown by now if no page was found, so the pointer can be followed.
            if (user && !world.IsShown(*panel))
                world.Fail("tab page " + std::to_string(step.page) +
                           " is not shown; expected its tab to be selected");
        }
        ItemRecord* item = panel->FindItem(step.item);
        if (item == nullptr)
            world.Fail((panel->tabPage ? "tab page " : "dialog ") + std::to_string(panel->resourceId) +
                       " has no item " + std::to_string(step.item));
        // Needed of every user's step, also of those that pass false for `needEnabled`, such as
        // hovering or turning the wheel.
        if (user && !item->visible)
            world.Fail("item " + std::to_string(step.item) + " is hidden; expected a visible item");
        if (user && needEnabled && !item->enabled)
            world.Fail("item " + std::to_string(step.item) + " is disabled; expected an enabled item");
        return {panel, item};
    }

    // Ends in the exception thrown by World::Fail, so code after a kind check may rely on the
    // kind. `expected` brings its own article, as in "a TextEdit".
    [[noreturn]] void WrongKind(const ItemRecord& item, const char* expected) const {
        world.Fail("item " + std::to_string(item.id) + " is a " + TypeName(item.type) + "; expected " +
                   expected);
    }

    // An item of one kind, named as `expected` when it is another.
    Target ResolveKind(bool needEnabled, DG::ItemType type, const char* expected) const {
        // Resolving comes first, so a missing, hidden or disabled item is reported as such before
        // its kind is looked at.
        Target t = Resolve(needEnabled);
        if (t.item->type != type)
            WrongKind(*t.item, expected);
        return t;
    }

    // Works on the full Int32, before a caller narrows the row to short: in a list of ten rows
    // 65537 is refused here, where the cast alone would turn it into row 1. An empty list refuses
    // every number.
    void RowInRange(const ItemRecord& item, Int32 row) const {
        if (row < 1 || size_t(row) > item.rows.size())
            world.Fail("list " + std::to_string(item.id) + " has " + std::to_string(item.rows.size()) +
                       " rows; expected a row " + std::to_string(row));
    }

    // A list box and a row of it, from the step's first number.
    Target ResolveListRow(bool needEnabled) const {
        // The kind is checked before the row, so an item that is no list is reported as the wrong
        // kind and not as a list with 0 rows.
        Target t = Resolve(needEnabled);
        if (!t.item->IsList())
            WrongKind(*t.item, "a SingleSelListBox");
        RowInRange(*t.item, step.a);
        return t;
    }

    // A user item and a point in it, from the step's first two numbers.
    Target ResolveUserPoint(bool needEnabled) const {
        Target t = ResolveKind(needEnabled, DG::ItemType::UserItem, "a UserItem");
        const ItemRecord& item = *t.item;
        // The far edges are outside: an item of 40x20 takes 39,19 but not 40,19. The test comes
        // before the callers cast the numbers to short.
        if (step.a < 0 || step.b < 0 || step.a >= item.width || step.b >= item.height)
            world.Fail("the point " + std::to_string(step.a) + "," + std::to_string(step.b) +
                       " is outside user item " + std::to_string(item.id) + " (" +
                       std::to_string(item.width) + "x" + std::to_string(item.height) + ")");
        return t;
    }
};

// The item's kind decides what a click means. Lists, pop-ups and tabs have actions of their own
// and end in WrongKind here.
void RunClick(const StepRun& run) {
    Target t = run.Resolve(true);
    ItemRecord& item = *t.item;
    switch (item.type) {
    case DG::ItemType::Button:
    case DG::ItemType::IconItem:
        ClickEvents(run.world, *t.panel, item);
        break;
    case DG::ItemType::CheckBox:
        // Flipped before the events, so that observers read the new state.
        item.checked = !item.checked;
        ChangeEvents(run.world, *t.panel, item);
        break;
    case DG::ItemType::PushRadio:
        // A click on the checked radio changes nothing.
        if (item.checked)
            break;
        // Only this panel's items are searched, so a radio with the same group number on another
        // tab page keeps its state.
        for (ItemRecord& other : t.panel->items)
            if (other.type == DG::ItemType::PushRadio && other.group == item.group)
                other.checked = false;
        // Set after the loop, which clears this radio along with the rest of its group.
        item.checked = true;
        ChangeEvents(run.world, *t.panel, item);
        break;
    case DG::ItemType::UserItem:
        // The step gives no point, so the middle is used: an item of 41x20 is clicked at 20,10.
        UserClickEvents(run.world, *t.panel, item, DG::Point(short(item.width / 2), short(item.height / 2)));
        break;
    default:
        run.WrongKind(item, "a button, icon, check box, push radio or user item");
    }
}

// Replaces the whole text and reports it once, even when the new text equals the old.
void RunType(const StepRun& run) {
    Target t = run.ResolveKind(true, DG::ItemType::TextEdit, "a TextEdit");
    t.item->text = run.step.text;
    ChangeEvents(run.world, *t.panel, *t.item);
}

void RunKeys(const StepRun& run) {
    Target t = run.ResolveKind(true, DG::ItemType::TextEdit, "a TextEdit");
    // Units are added to the end of the text already there, with events after each: "ab" typed
    // after "x" is reported as "xa" and then "xab". A character outside the basic plane is two
    // units and so two reports. An empty text reports nothing.
    for (char16_t unit : run.step.text) {
        t.item->text += unit;
        ChangeEvents(run.world, *t.panel, *t.item);
    }
}

void RunNumber(const StepRun& run) {
    // NaN has to be stopped before Clamp, whose comparisons are all false for it and would hand it
    // on as the value. An infinity would quietly become one of the bounds.
    Target t = run.Resolve(true);
    // A host's number edit takes only what can be typed as a number.
    if ((t.item->type == DG::ItemType::RealEdit || t.item->type == DG::ItemType::PosIntEdit) &&
        !std::isfinite(run.step.number))
        run.world.Fail("edit " + std::to_string(t.item->id) +
                       " takes finite numbers only; expected a number, not " + Number(run.step.number));
    // A finite number out of range is pulled to the nearest bound, not refused. A PosIntEdit first
    // drops the fraction towards zero, so 7.9 is stored as 7.
    if (t.item->type == DG::ItemType::RealEdit)
        t.item->value = t.item->Clamp(run.step.number);
    else if (t.item->type == DG::ItemType::PosIntEdit)
        t.item->value = t.item->Clamp(std::trunc(run.step.number));
    else
        run.WrongKind(*t.item, "a RealEdit or PosIntEdit");
    // Sent even when the clamped value equals the old one.
    ChangeEvents(run.world, *t.panel, *t.item);
}

void RunChoose(const StepRun& run) {
    const Step& step = run.step;
    Target t = run.ResolveKind(true, DG::ItemType::PopUp, "a PopUp");
    ItemRecord& item = *t.item;
    // Positions count from 1. This one is used only when the step carries no text.
    short position = short(step.a);
    if (step.hasText) {
        // Zero means "not found yet" and also keeps the loop going, so the first match wins:
        // "Blue" in Red, Blue, Blue gives 2.
        position = 0;
        for (size_t i = 0; i < item.popUp.size() && position == 0; ++i)
            if (item.popUp[i].text == step.text)
                position = short(i + 1);
        if (position == 0)
            run.world.Fail("pop-up " + std::to_string(item.id) + " has no item \"" + Utf8(step.text) + "\"");
    }
    // Has to pass before the entry is read at position - 1 below. A position found by text always
    // passes.
    if (position < 1 || size_t(position) > item.popUp.size())
        run.world.Fail("pop-up " + std::to_string(item.id) + " has " + std::to_string(item.popUp.size()) +
                       " items; expected an item " + std::to_string(position));
    // Separators hold a position in the pop-up but cannot be chosen, so they are refused like
    // disabled entries.
    if (!item.popUp[size_t(position - 1)].enabled || item.popUp[size_t(position - 1)].separator)
        run.world.Fail("item " + std::to_string(position) + " of pop-up " + std::to_string(item.id) +
                       " is disabled; expected an enabled item");
    // Choosing the current entry again sends no events, though it must still pass the checks
    // above.
    if (item.selected != position) {
        item.selected = position;
        ChangeEvents(run.world, *t.panel, item);
    }
}

void RunPick(const StepRun& run) {
    Target t = run.Resolve(true);
    if (t.item->type != DG::ItemType::UC257 && t.item->type != DG::ItemType::UC261)
        run.WrongKind(*t.item, "a UC257 or UC261 picker");
    // Both bounds are allowed values. Unlike the number edits and the scroll bar, a picker refuses
    // a value out of range and does not clamp it.
    if (run.step.a < t.item->min || run.step.a > t.item->max)
        run.world.Fail("picker " + std::to_string(t.item->id) + " takes " + Number(t.item->min) + " to " +
                       Number(t.item->max) + "; expected a value in range, not " +
                       std::to_string(run.step.a));
    t.item->value = run.step.a;
    ChangeEvents(run.world, *t.panel, *t.item);
}

void RunScroll(const StepRun& run) {
    Target t = run.ResolveKind(true, DG::ItemType::ScrollBar, "a ScrollBar");
    ItemRecord& item = *t.item;
    // Read before the new value is stored, because the journal and the event both report where the
    // bar came from.
    Int32 previous = Int32(item.value);
    item.value = item.Clamp(run.step.a);
    // Compared after clamping: a bar at 100 with a maximum of 100 that is asked for 150 has not
    // moved, and no event is sent.
    if (Int32(item.value) == previous)
        return;
    run.world.Journal("event ScrollBarChanged " + run.world.Name(t.panel->id, item.id) + " from " +
                      std::to_string(previous));
    ForEachObserver<DG::ScrollBarObserver>(item, [&](DG::ScrollBarObserver& observer, DG::Item* handle) {
        DG::ScrollBarChangeEvent event(handle, previous);
        observer.ScrollBarChanged(event);
    });
}

// The row the step names, selected by the user.
Target SelectStepRow(const StepRun& run) {
    // Gives a checked row of an enabled list, which is what SelectRow relies on for its index.
    Target t = run.ResolveListRow(true);
    SelectRow(run.world, *t.panel, *t.item, short(run.step.a));
    // Runs after the observers of the selection, and also when the row was selected already.
    run.world.PlaceOnTabItems(*t.panel, *t.item);
    return t;
}

void RunSelectRow(const StepRun& run) {
    SelectStepRow(run);
}

// A click on a row selects it first.
void RunClickRow(const StepRun& run) {
    const Step& step = run.step;
    // On a row that is already selected only the click event goes out; otherwise
    // ListBoxSelectionChanged comes before it.
    Target t = SelectStepRow(run);
    ItemRecord& item = *t.item;
    // The step gives x; y is the middle of the row, so a row height of 18 gives 9.
    DG::Point offset(short(step.b), short(item.rowHeight / 2));
    run.world.Journal("event ListBoxClicked " + run.world.Name(t.panel->id, item.id) + " row " +
                      std::to_string(step.a) + " x " + std::to_string(step.b));
    ForEachObserver<DG::ListBoxObserver>(item, [&](DG::ListBoxObserver& observer, DG::Item* handle) {
        DG::ListBoxClickEvent event(handle, short(step.a), offset);
        observer.ListBoxClicked(event);
    });
}

void RunDragRow(const StepRun& run) {
    const Step& step = run.step;
    Target t = run.ResolveListRow(true);
    ItemRecord& item = *t.item;
    // Both rows are checked before the list is touched, so a refused drag leaves the order as it
    // was.
    run.RowInRange(item, step.b);
    // Copied first, since erase destroys the row. Its selected flag is part of the copy and moves
    // with it.
    Row moved = item.rows[size_t(step.a - 1)];
    item.rows.erase(item.rows.begin() + (step.a - 1));
    // The target is the row's place in the finished list. Dragging 1 to 3 in A B C D leaves B C D
    // after the erase, then inserts at index 2 for B C A D. A target equal to the row count
    // inserts at the end.
    item.rows.insert(item.rows.begin() + (step.b - 1), moved);
    run.world.PlaceOnTabItems(*t.panel, item);
    run.world.Journal("event ListBoxItemDragged " + run.world.Name(t.panel->id, item.id) + " " +
                      std::to_string(step.a) + " -> " + std::to_string(step.b));
    ForEachObserver<DG::ListBoxObserver>(item, [&](DG::ListBoxObserver& observer, DG::Item* handle) {
        DG::ListBoxDragEvent event(handle, short(step.a), short(step.b));
        observer.ListBoxItemDragged(event);
    });
}

void RunHoverRow(const StepRun& run) {
    const Step& step = run.step;
    // The pointer may hover over a disabled list, but the row must still exist.
    Target t = run.ResolveListRow(false);
    ItemRecord& item = *t.item;
    // Stays 0 when the list sends no mouse move events or no observer fills it in.
    short area = 0;
    if (item.mouseMoveEvents) {
        DG::Point offset(short(step.b), short(item.rowHeight / 2));
        run.world.Journal("event ListBoxMouseMoved " + run.world.Name(t.panel->id, item.id) + " row " +
                          std::to_string(step.a) + " x " + std::to_string(step.b));
        ForEachObserver<DG::ListBoxObserver>(item, [&](DG::ListBoxObserver& observer, DG::Item* handle) {
            DG::ListBoxMouseMoveEvent event(handle, short(step.a), offset);
            observer.ListBoxMouseMoved(event, &area);
        });
    }
    // Stored on every hover, so that an "area" expectation cannot meet the result of an earlier
    // one.
    run.world.lastArea = area;
}

// The item is asked first, then its panel.
void RunToolTip(const StepRun& run) {
    const Step& step = run.step;
    Target t = run.Resolve(false);
    ItemRecord& item = *t.item;
    // One string goes through all observers of the item and then of the panel. Each finds what the
    // one before left, so the panel's observers have the last word.
    GS::UniString text;
    // Row 0 asks about the item as a whole and is left out of the journal.
    run.world.Journal("event ItemToolTipRequested " + run.world.Name(t.panel->id, item.id) +
                      (step.a != 0 ? " row " + std::to_string(step.a) : std::string()));
    ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
        DG::ItemHelpEvent event(handle, short(step.a));
        observer.ItemToolTipRequested(event, &text);
    });
    // Without panel observers the journal gets no PanelToolTipRequested line either.
    if (!t.panel->observers.empty()) {
        // Kept outside the loop because the events hold its address.
        DG::Item asked(*t.panel->handle, item.id);
        run.world.Journal("event PanelToolTipRequested " + run.world.Name(t.panel->id, item.id));
        ForEachPanelObserver(*t.panel, [&](DG::PanelObserver& observer) {
            DG::PanelHelpEvent event(t.panel->handle.get(), &asked);
            observer.PanelToolTipRequested(event, &text);
        });
    }
    // Stored even when empty, so a "tooltip" expectation does not see the text of an earlier
    // request.
    run.world.lastToolTip = text.Units();
}

void RunUserClick(const StepRun& run) {
    // The point is known to lie in the item before it is narrowed to short below.
    Target t = run.ResolveUserPoint(true);
    UserClickEvents(run.world, *t.panel, *t.item, DG::Point(short(run.step.a), short(run.step.b)));
}

// The pointer moves over a disabled user item too.
void RunUserMove(const StepRun& run) {
    Target t = run.ResolveUserPoint(false);
    DG::Point at(short(run.step.a), short(run.step.b));
    bool processed = false;
    run.world.Journal("event UserItemMouseMoved " + run.world.Name(t.panel->id, t.item->id) + " at " +
                      std::to_string(at.x) + "," + std::to_string(at.y));
    ForEachObserver<DG::UserItemObserver>(*t.item, [&](DG::UserItemObserver& observer, DG::Item* handle) {
        DG::UserItemMouseMoveEvent event(handle, at);
        observer.UserItemMouseMoved(event, &processed);
    });
    // A move that no observer handles stores false and so clears the answer of the move before.
    run.world.lastProcessed = processed;
}

void RunUpdate(const StepRun& run) {
    // A disabled user item can be asked to draw too, but not a hidden one or one on a page that is
    // not shown.
    Target t = run.ResolveKind(false, DG::ItemType::UserItem, "a UserItem");
    run.world.SendUpdate(*t.panel, *t.item);
}

void RunWheel(const StepRun& run) {
    const Step& step = run.step;
    // An item of any kind will do, enabled or not, as long as it is visible.
    Target t = run.Resolve(false);
    ItemRecord& item = *t.item;
    std::string name = run.world.Name(t.panel->id, item.id);
    // The same flag passes through all the rounds, so each observer gets it as the one before left
    // it.
    bool processed = false;
    run.world.Journal("event ItemWheelTrackEntered " + name);
    ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
        DG::ItemWheelEvent event(handle);
        observer.ItemWheelTrackEntered(event, &processed);
    });
    // The first number counts the turns, and each turn reports the same second and third number. A
    // count of 3 gives one entered, three tracked and one exited line; 0 gives just the entered
    // and exited lines.
    for (Int32 i = 0; i < step.a; ++i) {
        run.world.Journal("event ItemWheelTracked " + name + " " + std::to_string(step.b) + "," +
                          std::to_string(step.c));
        ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
            DG::ItemWheelTrackEvent event(handle, step.b, step.c);
            observer.ItemWheelTracked(event, &processed);
        });
    }
    run.world.Journal("event ItemWheelTrackExited " + name);
    ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
        DG::ItemWheelEvent event(handle);
        observer.ItemWheelTrackExited(event, &processed);
    });
}

void RunSelectTab(const StepRun& run) {
    const Step& step = run.step;
    Target t = run.ResolveKind(true, DG::ItemType::NormalTab, "a NormalTab");
    ItemRecord& item = *t.item;
    // Checked on the full number, before it serves as an index and is narrowed to short.
    if (step.a < 1 || size_t(step.a) > item.tabs.size())
        run.world.Fail("tab control " + std::to_string(item.id) + " has " + std::to_string(item.tabs.size()) +
                       " tabs; expected a tab " + std::to_string(step.a));
    if (!item.tabs[size_t(step.a - 1)].enabled)
        run.world.Fail("tab " + std::to_string(step.a) + " of " + std::to_string(item.id) + " is disabled");
    // The selection itself decides which page is shown: IsShown compares the page's id with the
    // one held by this tab.
    item.selected = short(step.a);
    run.world.Journal("selected tab " + std::to_string(step.a) + " of " +
                      run.world.Name(t.panel->id, item.id));
    // Runs after the selection is stored, so the newly shown page is the one marked.
    MarkPageUpdates(run.world, run.top);
}

// Goes to the observers of the dialog on top, not to those of its tab pages.
void RunIdle(const StepRun& run) {
    PanelRecord& top = run.top;
    run.world.Journal("event PanelIdle " + std::to_string(top.resourceId));
    ForEachPanelObserver(top, [&](DG::PanelObserver& observer) {
        DG::PanelIdleEvent event(top.handle.get());
        observer.PanelIdle(event);
    });
}

// Not below the dialog's minimum size; the user items are drawn again.
void RunResize(const StepRun& run) {
    PanelRecord& top = run.top;
    // Asking for 300 with a minimum width of 400 gives 400; the journal and the event report the
    // size reached, not the size asked for.
    short width = short(std::max<Int32>(run.step.a, top.minWidth));
    short height = short(std::max<Int32>(run.step.b, top.minHeight));
    // The differences must be taken before the old size is overwritten. Growing from 400 to 460
    // gives 60, and shrinking gives a negative number.
    short dx = short(width - top.width), dy = short(height - top.height);
    top.width = width;
    top.height = height;
    run.world.Journal("event PanelResized " + std::to_string(top.resourceId) + " " + std::to_string(width) +
                      "x" + std::to_string(height));
    // Sent even when the limits leave the size unchanged, with both differences 0.
    ForEachPanelObserver(top, [&](DG::PanelObserver& observer) {
        DG::PanelResizeEvent event(top.handle.get(), dx, dy);
        observer.PanelResized(event);
    });
    for (ItemRecord& item : top.items)
        if (item.type == DG::ItemType::UserItem)
            item.updatePending = true;
}

// Only leaves a mark on the dialog: nothing is destroyed in this step and no observer is called.
void RunCloseBox(const StepRun& run) {
    run.world.Journal("close box " + std::to_string(run.top.resourceId));
    run.top.pendingClose = 2;
}

// An answer is taken by the alert it waits for; reached as a step, no alert came.
void RunAnswer(const StepRun& run) {
    // World::TakeAlertAnswer removes the step from the front of the script when its alert comes,
    // so one that gets this far was queued without an alert to use it.
    run.world.Fail("no alert came to take the answer " + std::to_string(run.step.a));
}

void RunSnapshot(const StepRun& run) {
    // An empty name means no picture was written, for instance because no snapshot directory is
    // set. The step still succeeds and the journal leaves the path out.
    std::string file = run.world.Snapshot(run.step.name);
    run.world.Journal("snapshot " + run.step.name + (file.empty() ? std::string() : " " + file));
}

void RunExpect(const StepRun& run) {
    const Step& step = run.step;
    const World& world = run.world;
    // The item must exist even for "tooltip" and "area", which read the world's last results and
    // not the item.
    Target t = run.Resolve(false);
    const ItemRecord& item = *t.item;
    const std::string& what = step.name;
    // Used only in the failure message. Which of the step's fields is compared depends on `what`,
    // not on hasText.
    std::string found, expected = step.hasText ? "\"" + Utf8(step.text) + "\"" : Number(step.number);
    bool ok = false;
    if (what == "text") {
        ok = item.text == step.text;
        found = "\"" + Utf8(item.text) + "\"";
    } else if (what == "value") {
        // Exact, with no tolerance: a stored 0.1 + 0.2 does not meet an expected 0.3.
        ok = item.value == step.number;
        found = Number(item.value);
    } else if (what == "checked" || what == "visible" || what == "enabled") {
        // Any number other than 0 stands for true.
        bool state = what == "checked" ? item.checked : what == "visible" ? item.visible : item.enabled;
        ok = state == (step.number != 0);
        found = state ? "1" : "0";
    } else if (what == "selected") {
        // A list keeps its selection as flags on its rows, the other kinds as a position. Both
        // count from 1, and a list without a selection gives 0.
        short selected = item.IsList() ? item.SelectedRow() : item.selected;
        ok = selected == step.number;
        found = std::to_string(selected);
    } else if (what == "rows" || what == "items") {
        // "rows" and "items" mean the same; the item's kind decides what is counted.
        size_t count = item.IsList()                          ? item.rows.size()
                       : item.type == DG::ItemType::NormalTab ? item.tabs.size()
                                                              : item.popUp.size();
        ok = double(count) == step.number;
        found = std::to_string(count);
    } else if (what == "tooltip") {
        // The text left by the last ToolTip step, whichever item that step named.
        ok = world.lastToolTip == step.text;
        found = "\"" + Utf8(world.lastToolTip) + "\"";
    } else if (what == "area") {
        ok = world.lastArea == step.number;
        found = std::to_string(world.lastArea);
    } else {
        // A misspelt name must fail, since none of the comparisons above has been made for it.
        run.world.Fail("unknown expectation \"" + what + "\"");
    }
    if (!ok)
        run.world.Fail("item " + std::to_string(item.id) + ": expected " + what + " " + expected +
                       ", found " + found);
}

void RunCode(const StepRun& run) {
    // A step without code is passed over. While the code runs the step is still the current one,
    // so a World::Fail inside it names this step.
    if (run.step.code)
        run.step.code();
}

// The action stands beside its function only so that the order of the table can be checked at
// compile time.
struct ActionEntry {
    Action action;
    void (*run)(const StepRun&);
};
// RunStep indexes this table with the action's number and does not search it, so a new action
// needs its entry at the matching place.
constexpr ActionEntry Actions[] = {
    {Action::Click, RunClick},         {Action::Type, RunType},           {Action::Keys, RunKeys},
    {Action::Number, RunNumber},       {Action::Choose, RunChoose},       {Action::Pick, RunPick},
    {Action::Scroll, RunScroll},       {Action::SelectRow, RunSelectRow}, {Action::ClickRow, RunClickRow},
    {Action::DragRow, RunDragRow},     {Action::HoverRow, RunHoverRow},   {Action::ToolTip, RunToolTip},
    {Action::UserClick, RunUserClick}, {Action::UserMove, RunUserMove},   {Action::Update, RunUpdate},
    {Action::Wheel, RunWheel},         {Action::SelectTab, RunSelectTab}, {Action::Idle, RunIdle},
    {Action::Resize, RunResize},       {Action::CloseBox, RunCloseBox},   {Action::Answer, RunAnswer},
    {Action::Snapshot, RunSnapshot},   {Action::Expect, RunExpect},       {Action::Code, RunCode},
};

// Evaluated by the compiler. With two entries swapped, the first of them no longer matches its
// index and the build stops.
constexpr bool InOrderOfAction() {
    for (size_t i = 0; i < std::size(Actions); ++i)
        if (Actions[i].action != Action(i))
            return false;
    // Catches entries missing at the end, which the loop cannot see. It takes Code as the last
    // action, so new ones belong before it.
    return std::size(Actions) == size_t(Action::Code) + 1;
}
static_assert(InOrderOfAction(), "one entry per action, at the action's place");

} // namespace

void World::RunStep(const Step& step) {
    // Clears the current step however the function is left, also by the exception from Fail.
    // Otherwise later failures would be put down to this step through a pointer that may no longer
    // be valid.
    struct Current {
        World& world;
        Current(World& w, const Step& s) : world(w) { world.currentStep = &s; }
        ~Current() { world.currentStep = nullptr; }
    } current(*this, step);

    PanelRecord* top = Top();
    if (top == nullptr)
        Fail("no dialog runs");
    // A step for dialog 0 goes to whichever dialog is on top.
    if (step.dialog != 0 && step.dialog != top->resourceId)
        Fail("meant for dialog " + std::to_string(step.dialog) + ", but dialog " +
             std::to_string(top->resourceId) + " is on top");
    Actions[size_t(step.action)].run(StepRun{*this, step, *top});
}

} // namespace Dialogs
} // namespace Host
