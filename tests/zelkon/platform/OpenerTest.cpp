/*
 * Checks which addresses and files are handed to the system's opener and which are refused. With
 * CORVANE_OPEN_LOG set, the Opener tests read from a log what would have been opened. The
 * RealOpener tests remove that variable and point CORVANE_OPENER at a script that records its
 * arguments, so a process really starts. Both fixtures change the process environment through
 * ScopedEnv and restore it before the base class is torn down.
 */
#include "zelkon/platform/Opener.hpp"

#include "host/testing/HostTest.hpp"
#include "tests/support/FileContent.hpp"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace {

using zelkon::platform::OpenFile;
using zelkon::platform::OpenUrl;

// Sets, or with nullptr removes, an environment variable for the scope.
class ScopedEnv {
public:
    // The old value is copied because the pointer from getenv may not survive setenv. An unset
    // variable leaves old_ without a value, which keeps it distinct from one set to an empty
    // string.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Every test records what would be opened in its own log file.
class Opener : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        log_ = TempDir() / "opened.log";
        logEnv_.emplace("CORVANE_OPEN_LOG", log_.c_str());
    }
    void TearDown() override {
        logEnv_.reset();
        HostTest::TearDown();
    }
    std::string Opened() const { return TestSupport::FileContent(log_); }

    std::filesystem::path log_;
    std::optional<ScopedEnv> logEnv_;
};

TEST_F(Opener, WebAddressesAreLoggedExactlyAsGiven) {
    // The scheme is matched without regard to case, yet the address is logged unchanged. Spaces,
    // quotes and shell characters must pass through literally.
    const std::string addresses[] = {
        "http://corvane.example/catalogue",
        "https://corvane.example/a b'c;rm -rf x&y|z$(id)`id`",
        "HTTPS://Corvane.example:8443/p?q=1#f",
        "HtTp://host",
        "https://példa.hu/ünnep",
    };
    std::string expected;
    for (const auto& address : addresses) {
        SCOPED_TRACE(address);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(OpenUrl(address));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The log is appended to, so after the second address it must hold both lines in order.
        expected += address + "\n";
        EXPECT_EQ(Opened(), expected);
    }
}

TEST_F(Opener, OtherAddressesAreRefusedWithADiagnostic) {
    // The last entry needs its length of 26 to carry the zero byte: 24 characters up to the slash,
    // then the zero and "x". The entries just before it cover other control characters.
    const std::string refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://corvane.example/x",
        "/home/user/manual.pdf",
        "corvane.example/page",
        "-https://corvane.example",
        "--help",
        " https://corvane.example",
        "http:/corvane.example",
        "http://",
        "https:///path",
        "https://corvane.example/a\nb",
        "https://corvane.example/\r",
        "https://corvane.example/\t",
        "https://corvane.example/\x7F",
        std::string("https://corvane.example/\0x", 26),
    };
    for (const auto& address : refused) {
        SCOPED_TRACE(address);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(OpenUrl(address));
        const std::string diagnostic = testing::internal::GetCapturedStderr();
        EXPECT_NE(diagnostic.find("OpenUrl"), std::string::npos) << diagnostic;
        EXPECT_EQ(diagnostic.find('\r'), std::string::npos);
        // One line per refusal, even for the address that itself contains a newline; the
        // diagnostic therefore cannot repeat such characters raw.
        EXPECT_EQ(std::count(diagnostic.begin(), diagnostic.end(), '\n'), 1) << diagnostic;
    }
    EXPECT_FALSE(std::filesystem::exists(log_));
}

TEST_F(Opener, FilesAreLoggedAsTheirResolvedPath) {
    const auto manual = WriteFile("Corvane/Kézikönyv 'v2'; x.pdf", "%PDF");
    const auto other = WriteFile("elsewhere/other.pdf", "%PDF");
    std::filesystem::create_symlink(other, TempDir() / "Corvane/link.pdf");
    const auto dataFolder = (TempDir() / "Corvane").string();
    // Expected paths are made canonical too, since the temporary folder may itself be reached
    // through a link.
    const auto canonicalManual = std::filesystem::canonical(manual).string();
    const auto canonicalOther = std::filesystem::canonical(other).string();

    // An empty folder sets no limit; otherwise the file, with its links resolved, must lie inside
    // it. So link.pdf opens as other.pdf without a folder but is refused with one. "Corv" is a
    // prefix of "Corvane" as text only, not a folder that contains the manual.
    struct Case {
        std::string path;
        std::string folder;
        std::string opened; // empty: refused
    } cases[] = {
        {manual.string(), "", canonicalManual},
        {manual.string(), dataFolder, canonicalManual},
        {manual.string(), dataFolder + "/", canonicalManual},
        {(TempDir() / "Corvane/../Corvane/Kézikönyv 'v2'; x.pdf").string(), dataFolder, canonicalManual},
        {(TempDir() / "Corvane/link.pdf").string(), "", canonicalOther},
        {(TempDir() / "Corvane/link.pdf").string(), dataFolder, ""},
        {other.string(), dataFolder, ""},
        {dataFolder, "", ""},
        {(TempDir() / "Corvane/missing.pdf").string(), "", ""},
        {"", "", ""},
        {manual.string(), (TempDir() / "Corv").string(), ""},
        {manual.string(), (TempDir() / "no such folder").string(), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " in " + c.folder);
        // Each case starts without a log, so that its absence proves a refusal and its content
        // belongs to this case alone.
        std::filesystem::remove(log_);
        testing::internal::CaptureStderr();
        OpenFile(c.path, c.folder);
        const std::string diagnostic = testing::internal::GetCapturedStderr();
        if (c.opened.empty()) {
            EXPECT_NE(diagnostic.find("OpenFile"), std::string::npos);
            EXPECT_FALSE(std::filesystem::exists(log_));
        } else {
            EXPECT_EQ(diagnostic, "");
            EXPECT_EQ(Opened(), c.opened + "\n");
        }
    }
}

TEST_F(Opener, FileWithAControlCharacterInItsNameIsRefused) {
    const auto odd = WriteFile("line\nbreak.pdf", "%PDF");
    testing::internal::CaptureStderr();
    OpenFile(odd.string());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("OpenFile"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(log_));
}

// Without the log the opener program is started; this one records its arguments.
class RealOpener : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        record_ = TempDir() / "args.txt";
        const std::string record = "\"" + record_.string() + "\"";
        // The script writes the argument count and then one argument per line. It fills a ".tmp"
        // file and renames it, so a poller that sees the record also sees all of it.
        const auto script =
            WriteFile("opener.sh", "#!/bin/sh\n"
                                   "{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > " +
                                       record + ".tmp\n" + "mv " + record + ".tmp " + record + "\n");
        // The script is started as a program, which needs the execute permission.
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        opener_.emplace("CORVANE_OPENER", script.string().c_str());
        // A log variable inherited from the surrounding environment would keep the script from
        // being started.
        noLog_.emplace("CORVANE_OPEN_LOG", nullptr);
    }
    void TearDown() override {
        opener_.reset();
        noLog_.reset();
        HostTest::TearDown();
    }
    // The opener is not waited for: poll for its record.
    std::string Recorded() const {
        // Waits at most about 20 seconds, 2000 rounds of 10 ms; after that a missing record shows
        // up as a failed comparison in the test.
        for (int i = 0; i < 2000 && !std::filesystem::exists(record_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return TestSupport::FileContent(record_);
    }

    std::filesystem::path record_;
    std::optional<ScopedEnv> opener_;
    std::optional<ScopedEnv> noLog_;
};

TEST_F(RealOpener, AddressIsTheOpenersOneArgumentAndNoShellRunsIt) {
    // If a shell parsed this text, the quote and semicolon would end the address and run touch,
    // creating the file checked for below. A count of 1 also shows that the spaces did not split
    // the address.
    const std::string address =
        "https://corvane.example/a b';touch " + (TempDir() / "pwned").string() + ";'$(id)";
    EXPECT_TRUE(OpenUrl(address));
    EXPECT_EQ(Recorded(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(TempDir() / "pwned"));
    // The opener was not left as a child of ours to become a zombie.
    errno = 0;
    // With WNOHANG a running child would give 0 and a finished one its process id. ECHILD means
    // that this process has no children at all, so the test must not start others itself.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

TEST_F(RealOpener, FileIsTheOpenersOneArgument) {
    // The space and dash would turn "-x.pdf" into an option if the path were split.
    const auto manual = WriteFile("Corvane/manual -x.pdf", "%PDF");
    OpenFile(manual.string(), (TempDir() / "Corvane").string());
    EXPECT_EQ(Recorded(), "1\n" + std::filesystem::canonical(manual).string() + "\n");
}

TEST_F(RealOpener, MissingOpenerIsReported) {
    // Overrides the fixture's script for this test only; it is destroyed before TearDown, so the
    // variables unwind in reverse order.
    ScopedEnv missing("CORVANE_OPENER", (TempDir() / "no-such-opener").c_str());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenUrl("https://corvane.example"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot start"), std::string::npos);
}

} // namespace
