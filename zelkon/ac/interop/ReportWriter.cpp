#include "zelkon/ac/interop/ReportWriter.hpp"

#include <cstdio>

#include <ACAPinc.h>

namespace zelkon {
namespace ac {
namespace interop {
namespace {

constexpr const char* FailureAlert =
    "Hmmm... something went awfully wrong. Check 'File->Info->Session Report' for further details!";

// The host reads the report text as a format.
std::string EscapeFormat(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped += c;
        if (c == '%')
            escaped += '%';
    }
    return escaped;
}

} // namespace

void WriteReport(const std::string& text, bool withAlert) {
#if HOST_VERSION <= 20
    ACAPI_WriteReport(EscapeFormat(text).c_str(), withAlert);
#else
    ACAPI_WriteReport(GS::UniString(EscapeFormat(text)), withAlert);
#endif
}

std::string HostErrorText(int error) {
    char code[16];
    std::snprintf(code, sizeof code, "%08X", static_cast<unsigned>(error));
    return std::string("host error 0x") + code;
}

void StreamWriter::Flush() {
    if (captureStream)
        captureStream->flush();
}

StreamWriter::~StreamWriter() {
    Release();
}

void StreamWriter::Capture(std::ostream& target, std::ostream& capture) {
    targetStream = &target;
    captureStream = &capture;
    savedBuffer = target.rdbuf(capture.rdbuf());
}

void StreamWriter::Release() {
    if (!captureStream || !targetStream)
        return;
    captureStream->flush();
    targetStream->rdbuf(savedBuffer);
    captureStream = nullptr;
    targetStream = nullptr;
    savedBuffer = nullptr;
}

ReportWriter::ReportWriter(std::ostream& target) {
    Capture(target, captured_);
}

ReportWriter::~ReportWriter() {
    Release();
}

void ReportWriter::Flush() {
    captured_.flush();
    if (failed)
        WriteReport(FailureAlert, true);
    WriteReport(captured_.str(), false);
    captured_.clear();
}

} // namespace interop
} // namespace ac
} // namespace zelkon
