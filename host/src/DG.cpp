#include "DG.h"
#include "host/src/HostState.hpp"
#include "host/src/Report.hpp"
#include "host/src/dialogs/World.hpp"

#include <string>

short DGAlert(short alertType, const GS::UniString& title, const GS::UniString& largeText,
              const GS::UniString& smallText, const GS::UniString& button1, const GS::UniString& button2,
              const GS::UniString& button3) {
    // A refused alert shows nothing and answers no button.
    if (Host::Enter("DGAlert", std::to_string(alertType)))
        return 0;
    // While a dialog runs, the script answers the alert.
    Int32 scripted = 0;
    if (Host::Dialogs::CurrentWorld().TakeAlertAnswer("DGAlert \"" + std::string(title.ToCStr().Get()) + "\"",
                                                      &scripted))
        Host::ScriptAlertAnswer(scripted);
    const Int32 answer = Host::ShowAlert("DGAlert", {title.Units(), largeText.Units(), smallText.Units()},
                                         {button1.Units(), button2.Units(), button3.Units()});
    const GS::UniString* buttons[] = {&button1, &button2, &button3};
    if (answer < 1 || answer > 3 || buttons[answer - 1]->Units().empty())
        Host::RecordMisuse("DGAlert: the answer " + std::to_string(answer) + " names no button shown");
    return short(answer);
}
