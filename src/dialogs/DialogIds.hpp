// The resource numbers of the add-on's dialogs, tab pages, alerts and icons, for the dialogs that
// open them and the tests that find them in the host; and how a dialog of the add-on starts.
#pragma once

#include "zelkon/ac/dgx/Icons.hpp"

#include "DG.h"

namespace Corvane {
namespace DialogIds {

constexpr short Manager = 32501;
constexpr short Chooser = 32502;
constexpr short CompositeName = 32504;
constexpr short OwnProduct = 32506;
constexpr short TemplateName = 32507;
constexpr short Settings = 32508;
constexpr short InformationPage = 32600;
constexpr short Editor = 32601;
constexpr short DownloadsPage = 32602;
constexpr short SettingsPage = 32610;

constexpr short ExistingCompositeAlert = 32531;
constexpr short DeleteOwnTemplateAlert = 32532;

// The icon in the title of every dialog of the add-on.
constexpr short DialogIcon = 32504;
// The layer types' icons: core, then finish and other.
constexpr short FirstLayerTypeIcon = 32507;

} // namespace DialogIds

namespace dialogs {

// No item of any dialog keeps the keyboard focus.
inline void DropFocus() {
    DGSetFocus(DG_TOP_MODAL, DG_NO_ITEM);
}

// The last step of building a dialog: its icon, and no item focused until the user picks one.
inline void StartDialog(DG::Dialog& dialog) {
    dialog.SetIcon(zelkon::ac::dgx::ResourceIcon(DialogIds::DialogIcon).Icon());
    DropFocus();
}

} // namespace dialogs
} // namespace Corvane
