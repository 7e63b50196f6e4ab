// Capturing the standard streams for the length of a command and handing the captured text to
// the host's session report.
#pragma once

#include <ostream>
#include <sstream>
#include <string>

namespace zelkon {
namespace ac {
namespace interop {

// Writes `text` (UTF-8) into the host's session report exactly as it stands, a per-cent sign
// included; with `withAlert` the host also shows it as an alert.
void WriteReport(const std::string& text, bool withAlert);
// "host error 0x81060001": how a refusal of the host is named in a report.
std::string HostErrorText(int error);

// Redirects one output stream into a capture stream until it is destroyed.
class StreamWriter {
public:
    StreamWriter(const StreamWriter&) = delete;
    StreamWriter& operator=(const StreamWriter&) = delete;

    virtual void Flush();
    virtual ~StreamWriter();

protected:
    StreamWriter() = default;
    // Puts capture's buffer into target, keeping target's own; resets target's state to good.
    void Capture(std::ostream& target, std::ostream& capture);
    // Flushes the capture stream and gives the target its own buffer back; does nothing when
    // there is nothing to give back.
    void Release();

    std::streambuf* savedBuffer = nullptr;
    std::ostream* captureStream = nullptr;
    std::ostream* targetStream = nullptr;
};

// Captures a stream into memory; Flush hands the captured text to the session report.
class ReportWriter : public StreamWriter {
public:
    explicit ReportWriter(std::ostream& target);
    // Gives the stream back before the captured text is destroyed.
    ~ReportWriter() override;

    // With `failed` set, first the alert that points the user to the session report; then the
    // whole captured text, which stays captured (a second Flush writes it again).
    void Flush() override;

    bool failed = false;

private:
    std::stringstream captured_{std::ios::in | std::ios::out};
};

} // namespace interop
} // namespace ac
} // namespace zelkon
