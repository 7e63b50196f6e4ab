// Dialogs, tab pages, icons and alerts of the add-on's resource file:
//   <dialog id="32700" width="400" height="300" title="..." minWidth=".." minHeight="..">
//     <item id="1" type="Button" x="10" y="10" w="80" h="24" text="OK"/>
//     ...
//   </dialog>
//   <tabpage id="32701" width="380" height="200"> <item .../> </tabpage>
//   <icon id="32504" file="icons/corvane.png"/>          (relative to the resource file)
//   <alert id="32532" type="warning" title="..." text="..." small="..." buttons="Delete|Cancel"/>
// Item attributes: id, type (one of the DG::ItemType names), x, y, w, h, text, hidden="true",
// disabled="true", min, max, value, checked="true", group (PushRadio), controlType (UC257),
// tabs="First|Second" (NormalTab), icon (IconItem), rowHeight (list boxes).
#pragma once

#include "DG.h"

#include <map>
#include <string>
#include <vector>

namespace Host {
namespace Dialogs {

struct ItemResource {
    short id = 0;
    DG::ItemType type = DG::ItemType::Button;
    short x = 0, y = 0, width = 0, height = 0;
    std::u16string text;
    bool hidden = false, disabled = false, checked = false;
    bool hasMin = false, hasMax = false, hasValue = false;
    double min = 0, max = 0, value = 0;
    short group = 0;
    short controlType = 0;
    std::vector<std::u16string> tabs;
    short icon = 0;
    short rowHeight = 18;
};

struct PanelResource {
    short id = 0;
    bool tabPage = false;
    std::u16string title;
    short width = 0, height = 0, minWidth = 0, minHeight = 0;
    std::vector<ItemResource> items;
};

struct AlertResource {
    short id = 0;
    short type = 0;
    std::u16string title, text, smallText;
    std::vector<std::u16string> buttons;
};

const char* TypeName(DG::ItemType type);

// Read from the resource file once per parsed file.
class ResourceCache {
public:
    // nullptr (and *error) when the file, the panel or one of its items is bad or missing.
    const PanelResource* FindPanel(short id, bool tabPage, std::string* error);
    // The image file of icon `id`, empty when none.
    std::string IconFile(short id);
    const AlertResource* FindAlert(short id, std::string* error);

private:
    bool Refresh(std::string* error);

    const void* document_ = nullptr;
    std::string path_;
    std::string folder_;
    std::string error_;
    std::map<short, PanelResource> dialogs_, pages_;
    std::map<short, std::string> icons_;
    std::map<short, AlertResource> alerts_;
};

} // namespace Dialogs
} // namespace Host
