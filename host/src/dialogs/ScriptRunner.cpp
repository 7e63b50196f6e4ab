// One step of the scripted user: its state change, then its events in a fixed order.
#include "Events.hpp"
#include "Text.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace Host {
namespace Dialogs {
namespace {

struct Target {
    PanelRecord* panel;
    ItemRecord* item;
};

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

void ClickEvents(World& world, PanelRecord& panel, ItemRecord& item) {
    world.Journal("event SpecClicked " + world.Name(panel.id, item.id));
    ForEachObserver<DG::ItemObserver>(item, [](DG::ItemObserver& observer, DG::Item* handle) {
        DG::ItemClickEvent event(handle);
        observer.SpecClicked(event);
    });
}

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
    if (item.rows[size_t(row - 1)].selected)
        return false;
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

void MarkPageUpdates(World& world, PanelRecord& dialog) {
    for (auto& [id, page] : world.panels)
        if (page.tabPage && page.hostPanel == dialog.id && world.IsShown(page))
            for (ItemRecord& each : page.items)
                if (each.type == DG::ItemType::UserItem)
                    each.updatePending = true;
}

} // namespace

void World::RunStep(const Step& step) {
    struct Current {
        World& world;
        Current(World& w, const Step& s) : world(w) { world.currentStep = &s; }
        ~Current() { world.currentStep = nullptr; }
    } current(*this, step);

    PanelRecord* top = Top();
    if (top == nullptr)
        Fail("no dialog runs");
    if (step.dialog != 0 && step.dialog != top->resourceId)
        Fail("meant for dialog " + std::to_string(step.dialog) + ", but dialog " +
             std::to_string(top->resourceId) + " is on top");

    const bool user = step.action != Action::Expect;
    auto resolve = [&](bool needEnabled) -> Target {
        PanelRecord* panel = top;
        if (step.page != 0) {
            panel = nullptr;
            for (auto& [id, page] : panels)
                if (page.tabPage && !page.destroyed && page.resourceId == step.page &&
                    page.hostPanel == top->id)
                    panel = &page;
            if (panel == nullptr)
                Fail("dialog " + std::to_string(top->resourceId) + " has no tab page " +
                     std::to_string(step.page));
            if (user && !IsShown(*panel))
                Fail("tab page " + std::to_string(step.page) +
                     " is not shown; expected its tab to be selected");
        }
        ItemRecord* item = panel->FindItem(step.item);
        if (item == nullptr)
            Fail((panel->tabPage ? "tab page " : "dialog ") + std::to_string(panel->resourceId) +
                 " has no item " + std::to_string(step.item));
        if (user && !item->visible)
            Fail("item " + std::to_string(step.item) + " is hidden; expected a visible item");
        if (user && needEnabled && !item->enabled)
            Fail("item " + std::to_string(step.item) + " is disabled; expected an enabled item");
        return {panel, item};
    };
    auto wrongKind = [&](const ItemRecord& item, const char* expected) {
        Fail("item " + std::to_string(item.id) + " is a " + TypeName(item.type) + "; expected " + expected);
    };
    auto rowInRange = [&](const ItemRecord& item, Int32 row) {
        if (row < 1 || size_t(row) > item.rows.size())
            Fail("list " + std::to_string(item.id) + " has " + std::to_string(item.rows.size()) +
                 " rows; expected a row " + std::to_string(row));
    };
    // A list box and a row of it, from the step's first number.
    auto resolveListRow = [&](bool needEnabled) -> Target {
        Target t = resolve(needEnabled);
        if (!t.item->IsList())
            wrongKind(*t.item, "a SingleSelListBox");
        rowInRange(*t.item, step.a);
        return t;
    };

    switch (step.action) {
    case Action::Click: {
        Target t = resolve(true);
        ItemRecord& item = *t.item;
        switch (item.type) {
        case DG::ItemType::Button:
        case DG::ItemType::IconItem:
            ClickEvents(*this, *t.panel, item);
            break;
        case DG::ItemType::CheckBox:
            item.checked = !item.checked;
            ChangeEvents(*this, *t.panel, item);
            break;
        case DG::ItemType::PushRadio:
            // A click on the checked radio changes nothing.
            if (item.checked)
                break;
            for (ItemRecord& other : t.panel->items)
                if (other.type == DG::ItemType::PushRadio && other.group == item.group)
                    other.checked = false;
            item.checked = true;
            ChangeEvents(*this, *t.panel, item);
            break;
        case DG::ItemType::UserItem:
            UserClickEvents(*this, *t.panel, item, DG::Point(short(item.width / 2), short(item.height / 2)));
            break;
        default:
            wrongKind(item, "a button, icon, check box, push radio or user item");
        }
        break;
    }
    case Action::Type:
    case Action::Keys: {
        Target t = resolve(true);
        if (t.item->type != DG::ItemType::TextEdit)
            wrongKind(*t.item, "a TextEdit");
        if (step.action == Action::Type) {
            t.item->text = step.text;
            ChangeEvents(*this, *t.panel, *t.item);
        } else {
            for (char16_t unit : step.text) {
                t.item->text += unit;
                ChangeEvents(*this, *t.panel, *t.item);
            }
        }
        break;
    }
    case Action::Number: {
        Target t = resolve(true);
        if (t.item->type == DG::ItemType::RealEdit)
            t.item->value = t.item->Clamp(step.number);
        else if (t.item->type == DG::ItemType::PosIntEdit)
            t.item->value = t.item->Clamp(std::trunc(step.number));
        else
            wrongKind(*t.item, "a RealEdit or PosIntEdit");
        ChangeEvents(*this, *t.panel, *t.item);
        break;
    }
    case Action::Choose: {
        Target t = resolve(true);
        ItemRecord& item = *t.item;
        if (item.type != DG::ItemType::PopUp)
            wrongKind(item, "a PopUp");
        short position = short(step.a);
        if (step.hasText) {
            position = 0;
            for (size_t i = 0; i < item.popUp.size() && position == 0; ++i)
                if (item.popUp[i].text == step.text)
                    position = short(i + 1);
            if (position == 0)
                Fail("pop-up " + std::to_string(item.id) + " has no item \"" + Utf8(step.text) + "\"");
        }
        if (position < 1 || size_t(position) > item.popUp.size())
            Fail("pop-up " + std::to_string(item.id) + " has " + std::to_string(item.popUp.size()) +
                 " items; expected an item " + std::to_string(position));
        if (!item.popUp[size_t(position - 1)].enabled || item.popUp[size_t(position - 1)].separator)
            Fail("item " + std::to_string(position) + " of pop-up " + std::to_string(item.id) +
                 " is disabled; expected an enabled item");
        if (item.selected != position) {
            item.selected = position;
            ChangeEvents(*this, *t.panel, item);
        }
        break;
    }
    case Action::Pick: {
        Target t = resolve(true);
        if (t.item->type != DG::ItemType::UC257 && t.item->type != DG::ItemType::UC261)
            wrongKind(*t.item, "a UC257 or UC261 picker");
        if (step.a < t.item->min || step.a > t.item->max)
            Fail("picker " + std::to_string(t.item->id) + " takes " + Number(t.item->min) + " to " +
                 Number(t.item->max) + "; expected a value in range, not " + std::to_string(step.a));
        t.item->value = step.a;
        ChangeEvents(*this, *t.panel, *t.item);
        break;
    }
    case Action::Scroll: {
        Target t = resolve(true);
        ItemRecord& item = *t.item;
        if (item.type != DG::ItemType::ScrollBar)
            wrongKind(item, "a ScrollBar");
        Int32 previous = Int32(item.value);
        item.value = item.Clamp(step.a);
        if (Int32(item.value) != previous) {
            Journal("event ScrollBarChanged " + Name(t.panel->id, item.id) + " from " +
                    std::to_string(previous));
            ForEachObserver<DG::ScrollBarObserver>(item,
                                                   [&](DG::ScrollBarObserver& observer, DG::Item* handle) {
                                                       DG::ScrollBarChangeEvent event(handle, previous);
                                                       observer.ScrollBarChanged(event);
                                                   });
        }
        break;
    }
    case Action::SelectRow:
    case Action::ClickRow: {
        Target t = resolveListRow(true);
        ItemRecord& item = *t.item;
        SelectRow(*this, *t.panel, item, short(step.a));
        PlaceOnTabItems(*t.panel, item);
        if (step.action == Action::ClickRow) {
            DG::Point offset(short(step.b), short(item.rowHeight / 2));
            Journal("event ListBoxClicked " + Name(t.panel->id, item.id) + " row " + std::to_string(step.a) +
                    " x " + std::to_string(step.b));
            ForEachObserver<DG::ListBoxObserver>(item, [&](DG::ListBoxObserver& observer, DG::Item* handle) {
                DG::ListBoxClickEvent event(handle, short(step.a), offset);
                observer.ListBoxClicked(event);
            });
        }
        break;
    }
    case Action::DragRow: {
        Target t = resolveListRow(true);
        ItemRecord& item = *t.item;
        rowInRange(item, step.b);
        Row moved = item.rows[size_t(step.a - 1)];
        item.rows.erase(item.rows.begin() + (step.a - 1));
        item.rows.insert(item.rows.begin() + (step.b - 1), moved);
        PlaceOnTabItems(*t.panel, item);
        Journal("event ListBoxItemDragged " + Name(t.panel->id, item.id) + " " + std::to_string(step.a) +
                " -> " + std::to_string(step.b));
        ForEachObserver<DG::ListBoxObserver>(item, [&](DG::ListBoxObserver& observer, DG::Item* handle) {
            DG::ListBoxDragEvent event(handle, short(step.a), short(step.b));
            observer.ListBoxItemDragged(event);
        });
        break;
    }
    case Action::HoverRow: {
        Target t = resolveListRow(false);
        ItemRecord& item = *t.item;
        short area = 0;
        if (item.mouseMoveEvents) {
            DG::Point offset(short(step.b), short(item.rowHeight / 2));
            Journal("event ListBoxMouseMoved " + Name(t.panel->id, item.id) + " row " +
                    std::to_string(step.a) + " x " + std::to_string(step.b));
            ForEachObserver<DG::ListBoxObserver>(item, [&](DG::ListBoxObserver& observer, DG::Item* handle) {
                DG::ListBoxMouseMoveEvent event(handle, short(step.a), offset);
                observer.ListBoxMouseMoved(event, &area);
            });
        }
        lastArea = area;
        break;
    }
    case Action::ToolTip: {
        Target t = resolve(false);
        ItemRecord& item = *t.item;
        GS::UniString text;
        Journal("event ItemToolTipRequested " + Name(t.panel->id, item.id) +
                (step.a != 0 ? " row " + std::to_string(step.a) : std::string()));
        ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
            DG::ItemHelpEvent event(handle, short(step.a));
            observer.ItemToolTipRequested(event, &text);
        });
        if (!t.panel->observers.empty()) {
            DG::Item asked(*t.panel->handle, item.id);
            Journal("event PanelToolTipRequested " + Name(t.panel->id, item.id));
            ForEachPanelObserver(*t.panel, [&](DG::PanelObserver& observer) {
                DG::PanelHelpEvent event(t.panel->handle.get(), &asked);
                observer.PanelToolTipRequested(event, &text);
            });
        }
        lastToolTip = text.Units();
        break;
    }
    case Action::UserClick:
    case Action::UserMove: {
        Target t = resolve(step.action == Action::UserClick);
        ItemRecord& item = *t.item;
        if (item.type != DG::ItemType::UserItem)
            wrongKind(item, "a UserItem");
        if (step.a < 0 || step.b < 0 || step.a >= item.width || step.b >= item.height)
            Fail("the point " + std::to_string(step.a) + "," + std::to_string(step.b) +
                 " is outside user item " + std::to_string(item.id) + " (" + std::to_string(item.width) +
                 "x" + std::to_string(item.height) + ")");
        DG::Point at(short(step.a), short(step.b));
        if (step.action == Action::UserClick) {
            UserClickEvents(*this, *t.panel, item, at);
        } else {
            bool processed = false;
            Journal("event UserItemMouseMoved " + Name(t.panel->id, item.id) + " at " + std::to_string(at.x) +
                    "," + std::to_string(at.y));
            ForEachObserver<DG::UserItemObserver>(item,
                                                  [&](DG::UserItemObserver& observer, DG::Item* handle) {
                                                      DG::UserItemMouseMoveEvent event(handle, at);
                                                      observer.UserItemMouseMoved(event, &processed);
                                                  });
            lastProcessed = processed;
        }
        break;
    }
    case Action::Update: {
        Target t = resolve(false);
        if (t.item->type != DG::ItemType::UserItem)
            wrongKind(*t.item, "a UserItem");
        SendUpdate(*t.panel, *t.item);
        break;
    }
    case Action::Wheel: {
        Target t = resolve(false);
        ItemRecord& item = *t.item;
        std::string name = Name(t.panel->id, item.id);
        bool processed = false;
        Journal("event ItemWheelTrackEntered " + name);
        ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
            DG::ItemWheelEvent event(handle);
            observer.ItemWheelTrackEntered(event, &processed);
        });
        for (Int32 i = 0; i < step.a; ++i) {
            Journal("event ItemWheelTracked " + name + " " + std::to_string(step.b) + "," +
                    std::to_string(step.c));
            ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
                DG::ItemWheelTrackEvent event(handle, step.b, step.c);
                observer.ItemWheelTracked(event, &processed);
            });
        }
        Journal("event ItemWheelTrackExited " + name);
        ForEachObserver<DG::ItemObserver>(item, [&](DG::ItemObserver& observer, DG::Item* handle) {
            DG::ItemWheelEvent event(handle);
            observer.ItemWheelTrackExited(event, &processed);
        });
        break;
    }
    case Action::SelectTab: {
        Target t = resolve(true);
        ItemRecord& item = *t.item;
        if (item.type != DG::ItemType::NormalTab)
            wrongKind(item, "a NormalTab");
        if (step.a < 1 || size_t(step.a) > item.tabs.size())
            Fail("tab control " + std::to_string(item.id) + " has " + std::to_string(item.tabs.size()) +
                 " tabs; expected a tab " + std::to_string(step.a));
        if (!item.tabs[size_t(step.a - 1)].enabled)
            Fail("tab " + std::to_string(step.a) + " of " + std::to_string(item.id) + " is disabled");
        item.selected = short(step.a);
        Journal("selected tab " + std::to_string(step.a) + " of " + Name(t.panel->id, item.id));
        MarkPageUpdates(*this, *top);
        break;
    }
    case Action::Idle:
        Journal("event PanelIdle " + std::to_string(top->resourceId));
        ForEachPanelObserver(*top, [&](DG::PanelObserver& observer) {
            DG::PanelIdleEvent event(top->handle.get());
            observer.PanelIdle(event);
        });
        break;
    case Action::Resize: {
        short width = short(std::max<Int32>(step.a, top->minWidth));
        short height = short(std::max<Int32>(step.b, top->minHeight));
        short dx = short(width - top->width), dy = short(height - top->height);
        top->width = width;
        top->height = height;
        Journal("event PanelResized " + std::to_string(top->resourceId) + " " + std::to_string(width) + "x" +
                std::to_string(height));
        ForEachPanelObserver(*top, [&](DG::PanelObserver& observer) {
            DG::PanelResizeEvent event(top->handle.get(), dx, dy);
            observer.PanelResized(event);
        });
        for (ItemRecord& item : top->items)
            if (item.type == DG::ItemType::UserItem)
                item.updatePending = true;
        break;
    }
    case Action::CloseBox:
        Journal("close box " + std::to_string(top->resourceId));
        top->pendingClose = 2;
        break;
    case Action::Answer:
        Fail("no alert came to take the answer " + std::to_string(step.a));
    case Action::Snapshot: {
        std::string file = Snapshot(step.name);
        Journal("snapshot " + step.name + (file.empty() ? std::string() : " " + file));
        break;
    }
    case Action::Expect: {
        Target t = resolve(false);
        ItemRecord& item = *t.item;
        const std::string& what = step.name;
        std::string found, expected = step.hasText ? "\"" + Utf8(step.text) + "\"" : Number(step.number);
        bool ok = false;
        if (what == "text") {
            ok = item.text == step.text;
            found = "\"" + Utf8(item.text) + "\"";
        } else if (what == "value") {
            ok = item.value == step.number;
            found = Number(item.value);
        } else if (what == "checked" || what == "visible" || what == "enabled") {
            bool state = what == "checked" ? item.checked : what == "visible" ? item.visible : item.enabled;
            ok = state == (step.number != 0);
            found = state ? "1" : "0";
        } else if (what == "selected") {
            short selected = item.IsList() ? item.SelectedRow() : item.selected;
            ok = selected == step.number;
            found = std::to_string(selected);
        } else if (what == "rows" || what == "items") {
            size_t count = item.IsList()                          ? item.rows.size()
                           : item.type == DG::ItemType::NormalTab ? item.tabs.size()
                                                                  : item.popUp.size();
            ok = double(count) == step.number;
            found = std::to_string(count);
        } else if (what == "tooltip") {
            ok = lastToolTip == step.text;
            found = "\"" + Utf8(lastToolTip) + "\"";
        } else if (what == "area") {
            ok = lastArea == step.number;
            found = std::to_string(lastArea);
        } else {
            Fail("unknown expectation \"" + what + "\"");
        }
        if (!ok)
            Fail("item " + std::to_string(item.id) + ": expected " + what + " " + expected + ", found " +
                 found);
        break;
    }
    case Action::Code:
        if (step.code)
            step.code();
        break;
    }
}

} // namespace Dialogs
} // namespace Host
