// The host's dialog library, as far as the add-on calls it.
#pragma once

#include "UniString.hpp"

// Alert types.
constexpr short DG_INFORMATION = -3;

// Shows a modal alert and returns the number of the button the user took (1 to 3). A button whose
// text is empty is not shown.
short DGAlert(short alertType, const GS::UniString& title, const GS::UniString& largeText,
              const GS::UniString& smallText, const GS::UniString& button1, const GS::UniString& button2,
              const GS::UniString& button3);
