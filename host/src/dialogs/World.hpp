// The state of the stand-in's dialog library: the panels and items made from the add-on's
// resource file, the modal stack, the script of user actions, the journal of events and the
// last drawing of every user item. One World per project; ResetProject() starts a fresh one.
// Host classes (DG::Item, DG::Panel, ...) are thin handles into it.
#pragma once

#include "DG.h"
#include "host/src/dialogs/DialogResources.hpp"
#include "host/src/dialogs/Drawing.hpp"
#include "host/src/dialogs/Script.hpp"

#include <deque>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Host {
namespace Dialogs {

// A dialog used in a way a host would refuse, or a script step that cannot be done. The text
// names the dialog, page and item, says what was expected and ends with a dump of the top dialog.
// The add-on's own resource module (ACAPI_GetOwnResModule).
constexpr GSResModule OwnModule = 1;

class DialogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PopUpEntry {
    std::u16string text;
    DG::Icon icon;
    bool enabled = true;
    bool separator = false;
};

struct TabField {
    short begin = 0, end = 0;
    short justification = 0, truncation = 0;
    bool separator = true, enabled = true;
};

struct Cell {
    std::u16string text;
    DG::Icon icon;
};

struct Row {
    std::vector<Cell> cells; // one per column, from column 1
    short fontStyle = 0;
    bool selected = false;
};

struct Tab {
    std::u16string text;
    bool enabled = true;
    short page = 0; // id of the tab page shown on it, 0 for none
};

struct ItemAttachment {
    DG::ItemObserver* observer;
    DG::Item* handle; // the handle it was attached through: the source of its events
};

struct ItemRecord {
    short id = 0;
    DG::ItemType type = DG::ItemType::Button;
    short x = 0, y = 0, width = 0, height = 0;
    std::u16string text;
    bool visible = true;
    bool enabled = true;
    bool hasFocus = false;

    // Edits, scroll bars and pickers. Kept within [min, max].
    double value = 0;
    double min = 0, max = 0;
    double pageSize = 1;
    bool checked = false;
    short group = 0;           // radio group
    short controlType = 0;     // UC257 kind
    Int32 registeredType = -1; // the type registered with 'SUCC', -1 before

    std::vector<PopUpEntry> popUp;
    short selected = 0; // pop-up item or tab, from 1; 0 for none

    // List boxes.
    std::vector<TabField> fields;
    short headerCount = 0;
    std::vector<std::u16string> headers;
    std::vector<Row> rows;
    short rowHeight = 18;
    std::map<short, short> onTabItems; // column -> item id
    bool mouseMoveEvents = false;

    std::vector<Tab> tabs;

    DG::Icon icon; // icon items
    Gfx::Color background = Gfx::Color(255, 255, 255);
    Drawing drawing; // the user item's last update
    int updates = 0; // update events sent
    bool updatePending = false;
    int redraws = 0;
    int drawSuspended = 0;
    int toolTipUpdates = 0;
    int valueReads = 0; // reads of the value, check state or text

    std::vector<ItemAttachment> observers;

    double Clamp(double v) const; // v within [min, max]
    // A new bound moves the other one and the value into the range when they fall outside it.
    void SetMin(double bound);
    void SetMax(double bound);
    bool IsList() const { return type == DG::ItemType::SingleSelListBox; }
    short SelectedRow() const; // 0 for none
};

struct PanelRecord {
    short id = 0;
    short resourceId = 0;
    bool tabPage = false;
    bool destroyed = false;
    bool running = false;
    std::u16string title;
    short width = 0, height = 0;
    short minWidth = 0, minHeight = 0;
    DG::Icon icon;
    std::vector<ItemRecord> items; // in resource order
    std::vector<DG::PanelObserver*> observers;
    short hostPanel = 0; // tab page: the panel of its tab control, and the control
    short hostControl = 0;
    short pendingClose = 0;            // a posted close request's response
    std::unique_ptr<DG::Panel> handle; // what DG::Item::GetPanel answers

    ItemRecord* FindItem(short itemId);
    const ItemRecord* FindItem(short itemId) const;
};

struct Registration {
    Int32 type;
    short dialogID;
    short itemID;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Panels by their runtime id (nullptr when unknown).
    PanelRecord* FindPanel(short panelId);
    // The newest live panel made from resource `resourceId` (dialog or tab page).
    PanelRecord* FindByResource(short resourceId);
    // The dialog on top of the modal stack, nullptr when none runs.
    PanelRecord* Top();

    // For tests: the newest live panel of `resourceId` (else the newest destroyed one) and its
    // item; a stand-in error when absent.
    PanelRecord& Dialog(short resourceId);
    ItemRecord& Item(short resourceId, short itemId);
    const Drawing& DrawingOf(short resourceId, short itemId) { return Item(resourceId, itemId).drawing; }

    // Makes a panel from its resource: a dialog, or a tab page on a tab control.
    PanelRecord& MakePanel(short resourceId, bool tabPage, GSResModule module);
    void DestroyPanel(short panelId);

    // Whether an item can be reached by the user now: its panel exists and is shown (a tab
    // page on the selected tab of a visible tab control), and the item is visible.
    bool IsShown(const PanelRecord& panel) const;

    // The modal loop of DG::ModalDialog::Invoke.
    bool RunModal(short panelId);
    // Sends the update events of marked user items (all visible ones with `all`) of the top
    // dialog and its shown pages.
    void FlushUpdates(bool all);
    void SendUpdate(PanelRecord& panel, ItemRecord& item);

    // Shows the on-tab items of a list over their columns of the selected row, or hides them
    // while no row is selected.
    void PlaceOnTabItems(PanelRecord& panel, ItemRecord& list);

    // Runs one step of the script against the top dialog.
    void RunStep(const Step& step);

    // Adds steps to the end of the script.
    void Queue(const std::vector<Step>& steps);
    // The answer of an alert shown now: the next step must be an answer while a dialog runs.
    bool TakeAlertAnswer(const std::string& alert, Int32* answer);

    // A text picture of a panel (items with their state) for error messages.
    std::string Describe(const PanelRecord& panel) const;
    // Throws DialogError with `what`, the context and a dump of the top dialog; records it in
    // `failures` and writes a snapshot when snapshots are on.
    [[noreturn]] void Fail(const std::string& what);

    void Journal(const std::string& line) { journal.push_back(line); }
    std::string Name(short panelId, short itemId) const; // "32700/3"

    // Writes a PNG of the top dialog (or the newest dialog) into the snapshot folder.
    std::string Snapshot(const std::string& name);

    std::map<short, PanelRecord> panels;
    std::vector<short> modalStack;
    std::deque<Step> script;
    std::vector<std::string> journal;
    std::vector<std::string> failures;
    std::vector<Registration> registrations;
    short focusPanel = 0, focusItem = 0;
    bool toolTipsEnabled = false;

    // Results of the last tooltip, hover and pointer-move steps.
    std::u16string lastToolTip;
    short lastArea = 0;
    bool lastProcessed = false;

    // Fixed text metrics: width = advance x size per code unit.
    double textAdvance = 0.5;
    int textEngineInits = 0;

    // Set by corvane-host --snapshots; empty: no PNGs.
    std::string snapshotDir;
    int snapshotsWritten = 0;
    std::vector<std::string> snapshotFiles;

    // The step being run, for error messages.
    const Step* currentStep = nullptr;

    ResourceCache resources;

private:
    short nextPanelId_ = 1;
};

// The World of the current project.
World& CurrentWorld();

} // namespace Dialogs
} // namespace Host
