/*
 * Holds the state of the scripted dialogs in one World made on first use: panels built from
 * resources, the stack of running dialogs and the queue of steps. Callers name panels by resource
 * number, while panels refer to each other by ids that MakePanel hands out, so one resource can be
 * open more than once. DestroyPanel only marks a panel, which stays in the map, so code that wants
 * live panels must test the flag. Checks that fail go through World::Fail, which gathers the step,
 * a description and a picture, keeps the message and throws it.
 */
#include "host/src/dialogs/World.hpp"
#include "host/src/HostState.hpp"
#include "host/src/dialogs/Render.hpp"
#include "host/src/dialogs/Text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>

namespace Host {
namespace Dialogs {
namespace {

// Made by CurrentWorld and dropped by the hook below, after which references taken from the old
// world are no longer valid.
std::unique_ptr<World> world;
ResetHook resetWorld([] { world.reset(); });

// The range of a value item by its kind, unless the resource gives it, and its start value.
void SetValueRange(ItemRecord& item, const ItemResource& resource) {
    // The defaults come first so that the resource can replace either bound alone. Kinds not
    // listed keep the bounds their record started with.
    switch (item.type) {
    case DG::ItemType::RealEdit:
        item.min = -1e12;
        item.max = 1e12;
        break;
    case DG::ItemType::PosIntEdit:
        item.min = 0;
        item.max = double(std::numeric_limits<UInt32>::max());
        break;
    case DG::ItemType::ScrollBar:
        item.min = 0;
        item.max = 100;
        break;
    case DG::ItemType::UC257:
    case DG::ItemType::UC261:
        item.min = 0;
        item.max = 32767;
        break;
    default:
        break;
    }
    if (resource.hasMin)
        item.min = resource.min;
    if (resource.hasMax)
        item.max = resource.max;
    // Without a start value the item begins at 0, or at its minimum when that is higher: a range
    // of 5 to 10 starts at 5.
    item.value = resource.hasValue ? resource.value : std::max(0.0, item.min);
    // Also needed for the default: a range of -10 to -5 gives 0 above, which is brought down to -5
    // here.
    item.value = std::min(std::max(item.value, item.min), item.max);
}

} // namespace

// Expects min not to be above max, which SetMin and SetMax maintain. NaN passes through unchanged.
double ItemRecord::Clamp(double v) const {
    return std::min(std::max(v, min), max);
}

// A minimum above the maximum takes the maximum along: SetMin(150) on 0 to 100 leaves 150 to 150,
// and the value becomes 150.
void ItemRecord::SetMin(double bound) {
    min = bound;
    max = std::max(max, bound);
    value = Clamp(value);
}

// The mirror of SetMin: SetMax(-5) on 0 to 100 leaves -5 to -5.
void ItemRecord::SetMax(double bound) {
    max = bound;
    min = std::min(min, bound);
    value = Clamp(value);
}

// Counts from 1, so 0 is free to mean that no row is selected.
short ItemRecord::SelectedRow() const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].selected)
            return short(i + 1);
    return 0;
}

ItemRecord* PanelRecord::FindItem(short itemId) {
    for (ItemRecord& item : items)
        if (item.id == itemId)
            return &item;
    return nullptr;
}

const ItemRecord* PanelRecord::FindItem(short itemId) const {
    // The cast is sound because the other overload only reads, and the result is const again.
    return const_cast<PanelRecord*>(this)->FindItem(itemId);
}

World& CurrentWorld() {
    if (!world)
        world = std::make_unique<World>();
    return *world;
}

World::World() = default;
World::~World() = default;

// Finds destroyed panels too; callers that need a live one test the flag themselves.
PanelRecord* World::FindPanel(short panelId) {
    auto it = panels.find(panelId);
    return it == panels.end() ? nullptr : &it->second;
}

PanelRecord* World::FindByResource(short resourceId) {
    // Ids count up, so walking backwards finds the panel made last when a resource is open twice.
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (it->second.resourceId == resourceId && !it->second.destroyed)
            return &it->second;
    return nullptr;
}

PanelRecord* World::Top() {
    // The stack holds ids, not pointers, so the record is looked up each time.
    return modalStack.empty() ? nullptr : FindPanel(modalStack.back());
}

PanelRecord& World::Dialog(short resourceId) {
    PanelRecord* panel = FindByResource(resourceId);
    // A test may look at a dialog after it was closed and deleted.
    for (auto it = panels.rbegin(); it != panels.rend() && panel == nullptr; ++it)
        if (it->second.resourceId == resourceId)
            panel = &it->second;
    if (panel == nullptr)
        Fail("no dialog or tab page " + std::to_string(resourceId) + " exists");
    return *panel;
}

ItemRecord& World::Item(short resourceId, short itemId) {
    PanelRecord& panel = Dialog(resourceId);
    ItemRecord* item = panel.FindItem(itemId);
    if (item == nullptr)
        Fail("panel " + std::to_string(resourceId) + " has no item " + std::to_string(itemId));
    return *item;
}

PanelRecord& World::MakePanel(short resourceId, bool tabPage, GSResModule module) {
    std::string error;
    if (module != OwnModule)
        Fail(std::string(tabPage ? "DG::TabPage " : "DG::ModalDialog ") + std::to_string(resourceId) +
             ": unknown resource module " + std::to_string(module));
    const PanelResource* resource = resources.FindPanel(resourceId, tabPage, &error);
    if (resource == nullptr)
        Fail(error);
    // The id belongs to this one panel, not to the resource, and stays taken after the panel is
    // destroyed.
    short id = nextPanelId_++;
    PanelRecord& panel = panels[id];
    panel.id = id;
    panel.resourceId = resourceId;
    panel.tabPage = tabPage;
    panel.title = resource->title;
    panel.width = resource->width;
    panel.height = resource->height;
    panel.minWidth = resource->minWidth;
    panel.minHeight = resource->minHeight;
    // Each item is copied into a record of its own, so what a script changes never reaches the
    // resource.
    for (const ItemResource& from : resource->items) {
        ItemRecord item;
        item.id = from.id;
        item.type = from.type;
        item.x = from.x;
        item.y = from.y;
        item.width = from.width;
        item.height = from.height;
        item.text = from.text;
        item.visible = !from.hidden;
        item.enabled = !from.disabled;
        item.checked = from.checked;
        item.group = from.group;
        item.controlType = from.controlType;
        item.rowHeight = from.rowHeight;
        SetValueRange(item, from);
        if (from.icon != 0)
            item.icon = DG::Icon(module, from.icon);
        // Tabs start enabled and with page 0, which means that no page is attached.
        for (const std::u16string& text : from.tabs)
            item.tabs.push_back({text, true, 0});
        // The first tab is selected from the start, so a page attached to it can be shown without
        // a SelectTab step.
        if (!item.tabs.empty())
            item.selected = 1;
        panel.items.push_back(item);
    }
    panel.handle.reset(new DG::Panel());
    // Ties the handle given to observers to this record.
    panel.handle->SetId(id);
    Journal(std::string(tabPage ? "made tab page " : "made dialog ") + std::to_string(resourceId));
    return panel;
}

void World::DestroyPanel(short panelId) {
    PanelRecord* panel = FindPanel(panelId);
    // A second call does nothing, so the journal gets one line for each panel.
    if (panel == nullptr || panel->destroyed)
        return;
    panel->destroyed = true;
    panel->running = false;
    // A page leaves its tab.
    if (panel->tabPage)
        if (PanelRecord* host = FindPanel(panel->hostPanel))
            if (ItemRecord* control = host->FindItem(panel->hostControl))
                for (Tab& tab : control->tabs)
                    if (tab.page == panelId)
                        tab.page = 0;
    if (focusPanel == panelId)
        focusPanel = focusItem = 0;
    Journal(std::string(panel->tabPage ? "destroyed tab page " : "destroyed dialog ") +
            std::to_string(panel->resourceId));
}

// A dialog is shown while it runs. A page is shown when its host is, its tab control is visible
// and the selected tab holds it; asking the host the same question covers pages within pages.
bool World::IsShown(const PanelRecord& panel) const {
    if (panel.destroyed)
        return false;
    if (!panel.tabPage)
        return panel.running;
    auto host = panels.find(panel.hostPanel);
    if (host == panels.end() || !IsShown(host->second))
        return false;
    const ItemRecord* control = host->second.FindItem(panel.hostControl);
    // Guards the index below: a selection of 0 or beyond the last tab shows no page.
    if (control == nullptr || !control->visible || control->selected < 1 ||
        size_t(control->selected) > control->tabs.size())
        return false;
    return control->tabs[size_t(control->selected - 1)].page == panel.id;
}

// Uses the resource number, so names do not depend on the order in which panels were made. An
// unknown id 7 with item 3 reads "?7/3".
std::string World::Name(short panelId, short itemId) const {
    auto it = panels.find(panelId);
    std::string name =
        it == panels.end() ? "?" + std::to_string(panelId) : std::to_string(it->second.resourceId);
    return name + "/" + std::to_string(itemId);
}

std::string World::Describe(const PanelRecord& panel) const {
    std::ostringstream out;
    out << (panel.tabPage ? "tab page " : "dialog ") << panel.resourceId;
    if (!panel.title.empty())
        out << " \"" << Utf8(panel.title) << "\"";
    out << " " << panel.width << "x" << panel.height << (panel.destroyed ? " [destroyed]" : "") << "\n";
    for (const ItemRecord& item : panel.items) {
        out << "  " << item.id << " " << TypeName(item.type) << " at " << item.x << "," << item.y << " "
            << item.width << "x" << item.height;
        if (!item.visible)
            out << " [hidden]";
        if (!item.enabled)
            out << " [disabled]";
        if (!item.text.empty())
            out << " \"" << Utf8(item.text) << "\"";
        switch (item.type) {
        case DG::ItemType::RealEdit:
        case DG::ItemType::PosIntEdit:
        case DG::ItemType::ScrollBar:
        case DG::ItemType::UC257:
        case DG::ItemType::UC261:
            out << " value " << Number(item.value);
            break;
        case DG::ItemType::CheckBox:
        case DG::ItemType::PushRadio:
            out << (item.checked ? " [checked]" : " [unchecked]");
            break;
        case DG::ItemType::PopUp:
            out << " items:";
            // The star marks the selected entry, whose position counts from 1.
            for (size_t i = 0; i < item.popUp.size(); ++i)
                out << (short(i + 1) == item.selected ? " *" : " ") << "\"" << Utf8(item.popUp[i].text)
                    << "\"" << (item.popUp[i].enabled ? "" : "(disabled)");
            break;
        case DG::ItemType::SingleSelListBox:
            out << " rows " << item.rows.size();
            for (size_t r = 0; r < item.rows.size(); ++r) {
                out << "\n    " << (item.rows[r].selected ? "*" : " ") << (r + 1) << ":";
                for (const Cell& cell : item.rows[r].cells) {
                    out << " [" << Utf8(cell.text);
                    if (!cell.icon.IsEmpty())
                        out << " icon " << cell.icon.GetResourceId();
                    out << "]";
                }
            }
            break;
        case DG::ItemType::NormalTab:
            out << " tabs:";
            for (size_t i = 0; i < item.tabs.size(); ++i)
                out << (short(i + 1) == item.selected ? " *" : " ") << "\"" << Utf8(item.tabs[i].text)
                    << "\"";
            break;
        default:
            break;
        }
        out << "\n";
    }
    // Pages that are not shown are left out. Each level indents the finished text of the one
    // inside it by two more spaces, which is why that text is split into lines again.
    for (const auto& [id, page] : panels)
        if (page.tabPage && page.hostPanel == panel.id && IsShown(page)) {
            std::string inner = Describe(page);
            std::istringstream lines(inner);
            for (std::string line; std::getline(lines, line);)
                out << "  " << line << "\n";
        }
    return out.str();
}

// The message grows from the outside in: the step, what went wrong, the dialog on top and the path
// of its picture.
void World::Fail(const std::string& what) {
    std::string message = what;
    if (currentStep != nullptr)
        message = "step " + Dialogs::Describe(*currentStep) + ": " + message;
    if (PanelRecord* top = Top())
        message += "\n" + Describe(*top);
    // Snapshot reports its own troubles by an empty name and does not call Fail, so this cannot
    // loop.
    if (!snapshotDir.empty() && Top() != nullptr) {
        std::string file = Snapshot("failed");
        if (!file.empty())
            message += "snapshot: " + file + "\n";
    }
    // Kept as well as thrown, so the failure stays on record even if the exception is caught on
    // the way.
    failures.push_back(message);
    throw DialogError(message);
}

std::string World::Snapshot(const std::string& name) {
    if (snapshotDir.empty())
        return {};
    PanelRecord* panel = Top();
    // With no dialog running, the live dialog made last is drawn; a tab page is never drawn by
    // itself.
    if (panel == nullptr)
        for (auto it = panels.rbegin(); it != panels.rend() && panel == nullptr; ++it)
            if (!it->second.tabPage && !it->second.destroyed)
                panel = &it->second;
    if (panel == nullptr)
        return {};
    // The name becomes part of a path. A refused one costs the picture but does not fail the step.
    if (!IsSafeName(name)) {
        std::fprintf(stderr, "host: the snapshot name \"%s\" is not a plain file name\n", name.c_str());
        return {};
    }
    char number[16];
    // Counted before drawing, so a failed picture leaves a gap in the numbers. The third one,
    // named "ok", becomes 03-ok.png.
    std::snprintf(number, sizeof number, "%02d", ++snapshotsWritten);
    std::string file = snapshotDir + "/" + number + "-" + name + ".png";
    std::string error;
    if (!RenderPanelToPng(*this, *panel, file, &error)) {
        std::fprintf(stderr, "host: snapshot %s: %s\n", file.c_str(), error.c_str());
        return {};
    }
    snapshotFiles.push_back(file);
    return file;
}

void World::Queue(const std::vector<Step>& steps) {
    // Added behind the steps still waiting, so several calls run in the order they were made.
    script.insert(script.end(), steps.begin(), steps.end());
}

bool World::TakeAlertAnswer(const std::string& alert, Int32* answer) {
    // Only the very next step counts; an answer further back is not looked for.
    if (!script.empty() && script.front().action == Action::Answer) {
        *answer = script.front().a;
        Journal("answered " + alert + " with " + std::to_string(*answer));
        // Removed after its number was copied out, so RunAnswer never meets it.
        script.pop_front();
        return true;
    }
    // Within a running dialog an unanswered alert is a failure. Without one the caller gets false
    // and `answer` is left untouched.
    if (!modalStack.empty())
        Fail("the alert \"" + alert + "\" came with no scripted answer" +
             (script.empty() ? std::string(" (the script is empty)")
                             : " (the next step is " + Dialogs::Describe(script.front()) + ")"));
    return false;
}

} // namespace Dialogs
} // namespace Host
