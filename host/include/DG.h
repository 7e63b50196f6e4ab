// The host's dialog library, as far as the add-on calls it.
#pragma once

#include "API_Resources.h"
#include "DGEvent.hpp"
#include "DGImage.hpp"
#include "DGItem.hpp"
#include "DGListBox.hpp"
#include "DGPanel.hpp"
#include "DGUserItem.hpp"
#include "UniString.hpp"

// Alert types.
constexpr short DG_INFORMATION = -3;
constexpr short DG_WARNING = -2;
constexpr short DG_ERROR = -1;

// Shows a modal alert and returns the number of the button the user took (1 to 3). A button whose
// text is empty is not shown.
short DGAlert(short alertType, const GS::UniString& title, const GS::UniString& largeText,
              const GS::UniString& smallText, const GS::UniString& button1, const GS::UniString& button2,
              const GS::UniString& button3);

// Shows alert `alertId` of the resource module and returns the number of the button taken.
short DGResAlert(GSResModule resModule, short alertId);

// The id of the checked radio item of group `groupId` on panel `panelId`; 0 when none is checked.
short DGGetCheckedRadio(short panelId, short groupId);

// The icon of a list box cell, and a new one for it.
DG::Icon DGListGetTabItemIcon(short panelId, short itemId, short row, short column);
void DGListSetTabItemIcon(short panelId, short itemId, short row, short column, const DG::Icon& icon);

// Dialog 0 is the dialog on top; item -1 takes the keyboard focus from every item.
constexpr short DG_TOP_MODAL = 0;
constexpr short DG_NO_ITEM = -1;
void DGSetFocus(short panelId, short itemId);

// Destroys the host page of a tab page; its handles stay and may be deleted, calls on its items
// do nothing.
void DGDestroyTabPage(short panelId);

// Switches tooltips on for the whole dialog library.
void DGEnableToolTips();
