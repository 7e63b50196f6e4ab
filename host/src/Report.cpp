/*
 * Collects what the add-on reports and the alerts it causes, and answers those alerts without a
 * user. Answers scripted beforehand wait in a queue, and ShowAlert takes one per alert.
 * ACAPI_WriteReport formats its text, adds it to the session report and, if asked, passes the same
 * text on to ShowAlert. All three containers are emptied together by the reset hook.
 */
#include "host/src/Report.hpp"
#include "API_Report.h"
#include "host/src/HostState.hpp"

#include <deque>

namespace Host {
namespace {

std::vector<ReportEntry> report;
std::vector<AlertRecord> alerts;
std::deque<Int32> answers;
ResetHook resetSession([] {
    report.clear();
    alerts.clear();
    answers.clear();
});

} // namespace

std::vector<ReportEntry>& SessionReport() {
    return report;
}
std::vector<AlertRecord>& Alerts() {
    return alerts;
}
void ScriptAlertAnswer(Int32 answer) {
    answers.push_back(answer);
}

// With only the answer 2 scripted, the first alert returns 2 and the second falls back to 1. The
// answer is used up even if nobody reads it, as with the report's own alerts.
Int32 ShowAlert(const std::string& source, std::vector<std::u16string> texts,
                std::vector<std::u16string> buttons) {
    Int32 answer = 1;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    alerts.push_back({source, std::move(texts), std::move(buttons), answer});
    return answer;
}

std::u16string FormatReport(const std::u16string& format, va_list args) {
    std::u16string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != u'%') {
            out += format[i];
            continue;
        }
        // Tested before the index moves on, since there is no character after a final '%' to look
        // at.
        if (i + 1 == format.size()) {
            RecordMisuse("ACAPI_WriteReport: the format ends with '%'");
            out += u'%';
            break;
        }
        char16_t spec = format[++i];
        if (spec == u'%') {
            out += u'%';
        } else if (spec == u's') {
            // The argument is taken even when it is null, so that a following "%s" gets the next
            // one.
            const char* text = va_arg(args, const char*);
            if (text == nullptr)
                RecordMisuse("ACAPI_WriteReport: a null text for %s");
            else
                out += GS::UniString(text).Units();
        } else {
            // No argument is taken here, because the type it would have is not known.
            std::string sequence = "%";
            sequence += GS::UniString(std::u16string(1, spec)).ToCStr().Get();
            RecordMisuse("ACAPI_WriteReport: the format holds " + sequence);
            out += u'%';
            out += spec;
        }
    }
    return out;
}

} // namespace Host

namespace {

// If Enter fails, nothing is formatted or recorded. The entry is added before the alert is shown.
GSErrCode WriteReport(const std::u16string& format, bool withDial, va_list args) {
    if (auto err = Host::Enter("ACAPI_WriteReport", withDial ? "alert" : ""))
        return err;
    std::u16string text = Host::FormatReport(format, args);
    Host::SessionReport().push_back({text, withDial});
    if (withDial)
        Host::ShowAlert("ACAPI_WriteReport", {text}, {u"OK"});
    return NoError;
}

} // namespace

#if HOST_VERSION <= 20
GSErrCode ACAPI_WriteReport(const char* format, bool withDial, ...) {
    va_list args;
    va_start(args, withDial);
    GSErrCode err = WriteReport(GS::UniString(format).Units(), withDial, args);
    va_end(args);
    return err;
}
#else
GSErrCode ACAPI_WriteReport(const GS::UniString& format, bool withDial, ...) {
    va_list args;
    va_start(args, withDial);
    GSErrCode err = WriteReport(format.Units(), withDial, args);
    va_end(args);
    return err;
}
#endif
