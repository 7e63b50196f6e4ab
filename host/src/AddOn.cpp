#include "APIErrors.h"
#include "API_Environment.h"
#include "host/src/AddOnState.hpp"
#include "host/src/HostState.hpp"
#include "host/src/Resources.hpp"

namespace Host {
namespace {

std::vector<MenuRegistration> menus;
ResetHook resetMenus([] { menus.clear(); });

} // namespace

std::string OwnLocationPath() {
    return GetSetting("own-location");
}

std::vector<MenuRegistration>& Menus() {
    return menus;
}

const MenuRegistration* FindMenu(GSResID menuResID) {
    for (const auto& menu : menus)
        if (menu.menuResID == menuResID)
            return &menu;
    return nullptr;
}

GSErrCode RunMenuCommand(GSResID menuResID, Int32 itemIndex) {
    const MenuRegistration* menu = FindMenu(menuResID);
    if (menu == nullptr || menu->handler == nullptr)
        return APIERR_BADID;
    Log("menu command", std::to_string(menuResID) + "/" + std::to_string(itemIndex));
    API_MenuParams params{};
    params.menuItemRef.menuResID = menuResID;
    params.menuItemRef.itemIndex = itemIndex;
    CommandScope scope(false);
    return menu->handler(&params);
}

} // namespace Host

GSErrCode ACAPI_GetOwnLocation(IO::Location* ownFileLoc) {
    if (auto err = Host::Enter("ACAPI_GetOwnLocation"))
        return err;
    std::string path = Host::OwnLocationPath();
    if (ownFileLoc == nullptr)
        return APIERR_BADPARS;
    if (path.empty())
        return APIERR_GENERAL;
    *ownFileLoc = IO::Location(path.c_str());
    return NoError;
}

GSErrCode ACAPI_Register_Menu(GSResID menuResID, GSResID promptResID, APIMenuCodeID menuPosCode,
                              GSFlags menuFlags) {
    if (auto err = Host::Enter("ACAPI_Register_Menu", std::to_string(menuResID)))
        return err;
    if (Host::FindMenu(menuResID) != nullptr)
        return APIERR_NAMEALREADYUSED;
    Host::MenuResource resource;
    if (!Host::FindMenuResource(menuResID, &resource) || resource.items.empty())
        return APIERR_BADID;
    Host::MenuRegistration menu{menuResID,      promptResID,    menuPosCode, menuFlags,
                                resource.title, resource.items, {},          nullptr};
    for (size_t i = 0; i < resource.items.size(); ++i) {
        const std::u16string* prompt = Host::ResourceString(promptResID, Int32(i + 1));
        menu.prompts.push_back(prompt ? *prompt : std::u16string());
    }
    Host::Menus().push_back(menu);
    return NoError;
}

GSErrCode ACAPI_Install_MenuHandler(GSResID menuResID, APIMenuCommandProc* handler) {
    if (auto err = Host::Enter("ACAPI_Install_MenuHandler", std::to_string(menuResID)))
        return err;
    if (handler == nullptr)
        return APIERR_BADPARS;
    for (auto& menu : Host::Menus())
        if (menu.menuResID == menuResID) {
            menu.handler = handler;
            return NoError;
        }
    return APIERR_BADID;
}
