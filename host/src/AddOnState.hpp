// What the host knows of the loaded add-on: its own file and its menus.
#pragma once

#include "API_AddOn.h"

#include <string>
#include <vector>

namespace Host {

// The add-on's own file: setting "own-location" (corvane-host sets it to the bundle it loads).
std::string OwnLocationPath();

struct MenuRegistration {
    GSResID menuResID;
    GSResID promptResID;
    APIMenuCodeID menuPosCode;
    GSFlags menuFlags;
    std::u16string title;                // from the resource file
    std::vector<std::u16string> items;   // from the resource file
    std::vector<std::u16string> prompts; // string list promptResID, one per item (empty when missing)
    APIMenuCommandProc* handler;         // nullptr until installed
};
// In the order of registration.
std::vector<MenuRegistration>& Menus();
const MenuRegistration* FindMenu(GSResID menuResID);

// Runs the installed handler of a menu item inside a menu command scope. APIERR_BADID when the
// menu has no handler.
GSErrCode RunMenuCommand(GSResID menuResID, Int32 itemIndex = 1);

} // namespace Host
