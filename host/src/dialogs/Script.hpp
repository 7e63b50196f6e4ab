// The scripted user: steps of user actions, from the C++ script API of tests or a text file.
#pragma once

#include "GSTypes.hpp"

#include <functional>
#include <string>
#include <vector>

namespace Host {
namespace Dialogs {

enum class Action {
    Click,     // item: button, icon, check box (toggles), push radio (checks)
    Type,      // item, text: the whole text at once
    Keys,      // item, text: appended key by key
    Number,    // item, number: a real or positive-int edit
    Choose,    // item, a: pop-up position; or text: the item with that text
    Pick,      // item, a: picker value
    Scroll,    // item, a: scroll bar value
    SelectRow, // item, a: row
    ClickRow,  // item, a: row, b: x in the row
    DragRow,   // item, a: from row, b: to row
    HoverRow,  // item, a: row, b: x in the row
    ToolTip,   // item, a: list row (0 for the item)
    UserClick, // item, a: x, b: y
    UserMove,  // item, a: x, b: y
    Update,    // item: a user item's update now
    Wheel,     // item, a: steps, b: x, c: y track values
    SelectTab, // item, a: tab
    Idle,
    Resize, // a: client width, b: client height
    CloseBox,
    Answer,   // a: the button of the next alert
    Snapshot, // name
    Expect,   // item, name: what ("text", "value", ...), text or number: the value
    Code,     // code: runs in the loop (C++ only)
};

struct Step {
    Action action = Action::Idle;
    short dialog = 0; // the dialog that must be on top (resource id), 0 for any
    short page = 0;   // the tab page of the item (resource id), 0 for the dialog itself
    short item = 0;
    Int32 a = 0, b = 0, c = 0;
    double number = 0;
    bool hasText = false;
    std::u16string text;
    std::string name;
    std::function<void()> code;
    std::string source; // the step as written (a script line), for messages
    int line = 0;
};

// Whether a snapshot name can be part of a file name: letters, digits, '-', '_' and '.', not
// starting with '.'.
bool IsSafeName(const std::string& name);

// The step as text, e.g. "click 3 (dialog 32700)".
std::string Describe(const Step& step);

// Parses a script file's text. One step a line; blank lines and lines starting with '#' are
// skipped. Returns false with *error ("line N: ...") on a bad line.
bool ParseScript(const std::string& text, std::vector<Step>* steps, std::string* error);

} // namespace Dialogs
} // namespace Host
