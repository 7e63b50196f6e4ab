// The dialog library's plain functions, the user controls and their registration ('SUCC'), and
// the text engine.
#include "UC.h"
#include "host/src/Environment.hpp"
#include "host/src/HostState.hpp"
#include "host/src/Report.hpp"
#include "host/src/dialogs/ItemAccess.hpp"

#include "APIErrors.h"

using namespace Host::Dialogs;

namespace {

// Turns a panel and item id into a list box record for the tab icon functions below. A wrong id or
// another item type goes to World::Fail, and the dereferences after each check rely on Fail not
// returning. The result is a reference into the World's own record, so writes through it are
// lasting.
ItemRecord& ListOf(const char* call, short panelId, short itemId) {
    World& world = CurrentWorld();
    PanelRecord* panel = world.FindPanel(panelId);
    if (panel == nullptr)
        world.Fail(std::string(call) + ": no panel " + std::to_string(panelId));
    ItemRecord* item = panel->FindItem(itemId);
    if (item == nullptr || !item->IsList())
        world.Fail(std::string(call) + ": item " + world.Name(panelId, itemId) + " is not a list box");
    return *item;
}

// Rows and columns count from 1, so row 1 is rows[0]; with three rows, 0 and 4 both give nullptr.
// The test against 1 comes first because a negative short cast to size_t would become a huge
// number. The pointer goes into the list's storage, so use it before rows or cells are added or
// removed.
Cell* CellOf(ItemRecord& list, short row, short column) {
    if (row < 1 || size_t(row) > list.rows.size())
        return nullptr;
    Row& r = list.rows[size_t(row - 1)];
    if (column < 1 || size_t(column) > r.cells.size())
        return nullptr;
    return &r.cells[size_t(column - 1)];
}

// Handler for the control registration call. Bad input is answered with an error code rather than
// World::Fail, so the caller can react to it.
GSErrCode RegisterUserControl(void* par1, void*) {
    const auto* callback = static_cast<const API_UCCallbackType*>(par1);
    if (callback == nullptr)
        return APIERR_BADPARS;
    World& world = CurrentWorld();
    PanelRecord* panel = world.FindPanel(callback->dialogID);
    // A destroyed panel can still be found by id, so its flag is tested too and it counts as
    // having no item.
    ItemRecord* item = panel == nullptr || panel->destroyed ? nullptr : panel->FindItem(callback->itemID);
    if (item == nullptr || (item->type != DG::ItemType::UC257 && item->type != DG::ItemType::UC261))
        return APIERR_BADPARS;
    // The item keeps just the latest type, while the World's list gains an entry per successful
    // call: registering one item twice overwrites the first and appends to the second.
    item->registeredType = callback->type;
    world.registrations.push_back({callback->type, callback->dialogID, callback->itemID});
    return NoError;
}

// The constructor of this namespace-scope object runs during static initialisation and receives
// the selector id together with its handler, so no explicit set-up call appears here.
Host::InterfaceSelector setUserControlCallback(APIIo_SetUserControlCallbackID, RegisterUserControl);

} // namespace

// Shows an alert from the loaded resources and returns the number of the chosen button. An unknown
// module or alert id ends in World::Fail.
short DGResAlert(GSResModule resModule, short alertId) {
    Host::Log("DGResAlert", std::to_string(alertId));
    World& world = CurrentWorld();
    if (resModule != Host::Dialogs::OwnModule)
        world.Fail("DGResAlert " + std::to_string(alertId) + ": unknown resource module " +
                   std::to_string(resModule));
    std::string error;
    const AlertResource* alert = world.resources.FindAlert(alertId, &error);
    if (alert == nullptr)
        world.Fail("DGResAlert: " + error);
    Int32 answer = 0;
    // An answer prepared in the World for this alert is taken first and handed on before ShowAlert
    // runs; the variable is then overwritten by what ShowAlert returns.
    if (world.TakeAlertAnswer("alert " + std::to_string(alertId), &answer))
        Host::ScriptAlertAnswer(answer);
    std::vector<std::u16string> buttons = alert->buttons;
    answer = Host::ShowAlert("DGResAlert", {alert->title, alert->text, alert->smallText}, buttons);
    // Button numbers start at 1: an alert with two buttons accepts 1 and 2, while 0 or 3 is
    // recorded as misuse. The number is returned in either case.
    if (answer < 1 || size_t(answer) > alert->buttons.size())
        Host::RecordMisuse("DGResAlert: the answer " + std::to_string(answer) + " names no button of alert " +
                           std::to_string(alertId));
    return short(answer);
}

short DGGetCheckedRadio(short panelId, short groupId) {
    World& world = CurrentWorld();
    PanelRecord* panel = world.FindPanel(panelId);
    if (panel == nullptr)
        world.Fail("DGGetCheckedRadio: no panel " + std::to_string(panelId));
    if (panel->destroyed)
        return 0;
    // 0 stands for no checked button, which is also the result for a destroyed panel.
    short checked = 0;
    for (ItemRecord& item : panel->items)
        if (item.type == DG::ItemType::PushRadio && item.group == groupId) {
            // The read is counted for every radio button of the group, not just the checked one,
            // which is why the loop runs on after a hit. The first checked button in item order
            // wins.
            ++item.valueReads;
            if (checked == 0 && item.checked)
                checked = item.id;
        }
    return checked;
}

// A cell outside the list reads as a default icon, but a missing panel or an item that is no list
// box still fails in ListOf.
DG::Icon DGListGetTabItemIcon(short panelId, short itemId, short row, short column) {
    Cell* cell = CellOf(ListOf("DGListGetTabItemIcon", panelId, itemId), row, column);
    return cell == nullptr ? DG::Icon() : cell->icon;
}

// An icon for a cell outside the list is dropped silently; no row or column is created for it.
void DGListSetTabItemIcon(short panelId, short itemId, short row, short column, const DG::Icon& icon) {
    if (Cell* cell = CellOf(ListOf("DGListSetTabItemIcon", panelId, itemId), row, column))
        cell->icon = icon;
}

void DGSetFocus(short panelId, short itemId) {
    World& world = CurrentWorld();
    // Clearing comes before the panel lookup, so it works with any panel id. Zero in both fields
    // means that nothing has the focus.
    if (itemId == DG_NO_ITEM) {
        world.focusPanel = world.focusItem = 0;
        return;
    }
    PanelRecord* panel = panelId == DG_TOP_MODAL ? world.Top() : world.FindPanel(panelId);
    if (panel == nullptr || panel->FindItem(itemId) == nullptr)
        world.Fail("DGSetFocus: no item " + std::to_string(itemId) + " on panel " + std::to_string(panelId));
    // The id is taken from the record found, not from the argument, because DG_TOP_MODAL is an
    // alias and would not match a panel later.
    world.focusPanel = panel->id;
    world.focusItem = itemId;
}

void DGDestroyTabPage(short panelId) {
    World& world = CurrentWorld();
    PanelRecord* panel = world.FindPanel(panelId);
    if (panel == nullptr || !panel->tabPage)
        world.Fail("DGDestroyTabPage: no tab page " + std::to_string(panelId));
    // The record outlives the panel with its destroyed flag set, so a repeated call can be told
    // from an id that never existed.
    if (panel->destroyed)
        Host::RecordMisuse("DGDestroyTabPage: tab page " + std::to_string(panel->resourceId) +
                           " destroyed twice");
    world.DestroyPanel(panelId);
}

void DGEnableToolTips() {
    CurrentWorld().toolTipsEnabled = true;
}

namespace UC {

// Accepts exactly one item type; the check itself runs in the ItemBase constructor, as for the
// other handles.
UC257::UC257(const DG::Panel& panel, short itemId)
    : DG::UserControl(panel, itemId, DG::TypeBit(DG::ItemType::UC257), "UC257") {}

UC257::ControlType UC257::GetControlType() const {
    ItemRecord* item = LiveItem(*this);
    return ControlType(item == nullptr ? 0 : item->controlType);
}

UC261::UC261(const DG::Panel& panel, short itemId)
    : DG::UserControl(panel, itemId, DG::TypeBit(DG::ItemType::UC261), "UC261") {}

} // namespace UC

namespace TE {

TextEngine textEngine;

void TextEngine::Init() {
    ++CurrentWorld().textEngineInits;
}

double TextEngine::GetTextWidth(const GS::UniString& text, const Font& font) const {
    return double(text.GetLength()) * CurrentWorld().textAdvance * font.GetSize();
}

} // namespace TE
