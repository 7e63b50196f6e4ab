/*
 * Gives each test a fresh project and its own temporary folder, and turns whatever the host
 * recorded during the test into failures at the end. SetUp clears project and settings before the
 * test body; TearDown reads the leftovers first and only then resets both again. In between, the
 * helpers write files below the folder and filter the host's call log.
 */
#include "host/testing/HostTest.hpp"
#include "Location.hpp"
#include "host/src/dialogs/World.hpp"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace HostTesting {

std::filesystem::path SourceDir() {
#ifdef CORVANE_SOURCE_DIR
    return CORVANE_SOURCE_DIR;
#else
    // Consulted only when the build did not define the path; the current directory is the last
    // resort.
    if (const char* dir = std::getenv("CORVANE_SOURCE_DIR"))
        return dir;
    return std::filesystem::current_path();
#endif
}

void HostTest::SetUp() {
    Host::ResetProject();
    // Settings of an earlier test are forgotten; the add-on is the bundle built for this version.
    Host::ClearSettings();
#ifdef CORVANE_BUNDLE_PATH
    // Has to follow ClearSettings, which would otherwise wipe it.
    Host::SetSetting("own-location", CORVANE_BUNDLE_PATH);
#endif
    std::filesystem::path base = std::filesystem::temp_directory_path();
    if (const char* dir = std::getenv("CORVANE_TEST_TMP"))
        base = dir;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Parameterized tests have slashes in their names, which would make nested folders:
    // Sizes/BoxTest.Fits/0 becomes Sizes_BoxTest.Fits_0.
    for (char& c : name)
        if (c == '/')
            c = '_';
    // The process id keeps test processes running at the same time out of each other's folders.
    tempDir_ = base / (name + "." + std::to_string(::getpid()));
    std::filesystem::remove_all(tempDir_);
    std::filesystem::create_directories(tempDir_);
}

void HostTest::TakeOneMisuse(const std::string& part) {
    // On a mismatch the assertion leaves this function before the clear, so the misuses stay and
    // TearDown reports each of them too.
    ASSERT_EQ(Host::Misuses().size(), 1u);
    EXPECT_NE(Host::Misuses()[0].find(part), std::string::npos) << Host::Misuses()[0];
    Host::Misuses().clear();
}

void HostTest::TearDown() {
    // These checks must precede ResetProject, which discards the state they read. ADD_FAILURE does
    // not stop the function, so one run lists every leftover and still reaches the cleanup.
    for (const auto& block : Host::LiveBlocks())
        ADD_FAILURE() << (block.isHandle ? "handle " : "pointer ") << block.block << " of " << block.size
                      << " bytes left allocated";
    for (const IO::Location* location : Host::HandedOutLocations())
        ADD_FAILURE() << "location " << location->Utf8Path() << " that the host handed out was not deleted";
    for (const auto& misuse : Host::Misuses())
        ADD_FAILURE() << "host misuse: " << misuse;
    // A dialog step that failed inside a menu command was caught by the add-on: it fails here.
    const Host::Dialogs::World& dialogs = Host::Dialogs::CurrentWorld();
    for (const auto& failure : dialogs.failures)
        ADD_FAILURE() << "dialog step failed: " << failure;
    if (!dialogs.script.empty())
        ADD_FAILURE() << dialogs.script.size() << " scripted dialog steps were not taken, the first: "
                      << Host::Dialogs::Describe(dialogs.script.front());
    // With an error code, a folder that cannot be removed does not throw, and the resets below
    // still run.
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
    Host::ResetProject();
    Host::ClearSettings();
}

std::filesystem::path HostTest::WriteFile(const std::string& relative, const std::string& content) const {
    std::filesystem::path path = tempDir_ / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned. Binary mode keeps line endings as given.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::vector<std::string> HostTest::CallsOf(const std::string& call) const {
    std::vector<std::string> details;
    for (const auto& record : Host::CallLog())
        if (record.call == call)
            details.push_back(record.detail);
    return details;
}

std::vector<std::string> HostTest::CallSequence(const std::vector<std::string>& calls) const {
    std::vector<std::string> sequence;
    // The log is the outer loop, so the result follows the order of the calls made, not that of
    // the names asked for. A name listed twice yields its records twice.
    for (const auto& record : Host::CallLog())
        for (const auto& call : calls)
            if (record.call == call)
                sequence.push_back(record.detail.empty() ? record.call : record.call + " " + record.detail);
    return sequence;
}

} // namespace HostTesting
