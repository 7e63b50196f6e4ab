// The session report and the alerts the host showed.
#pragma once

#include "GSTypes.hpp"

#include <cstdarg>
#include <string>
#include <vector>

namespace Host {

struct ReportEntry {
    std::u16string text;
    bool alert;
};
std::vector<ReportEntry>& SessionReport();

// The host's report formatting: "%s" takes a UTF-8 const char*, "%%" gives '%'; any other '%'
// sequence (and a format that ends in '%') is recorded as misuse and kept as it stands.
std::u16string FormatReport(const std::u16string& format, va_list args);

// One alert the host showed: where it came from, its texts and buttons, and the answer (the
// number of the button taken, from 1).
struct AlertRecord {
    std::string source;
    std::vector<std::u16string> texts;
    std::vector<std::u16string> buttons;
    Int32 answer;
};
std::vector<AlertRecord>& Alerts();
// Answers for the coming alerts, in order; an alert without a scripted answer takes button 1.
void ScriptAlertAnswer(Int32 answer);
// Records an alert and returns its answer.
Int32 ShowAlert(const std::string& source, std::vector<std::u16string> texts,
                std::vector<std::u16string> buttons);

} // namespace Host
