// What tests use to set the stand-in project up and look into it.
#pragma once

#include "host/src/HostState.hpp"
#include "host/src/Memory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace HostTesting {

// A fresh project for every test, with a private temporary folder; at the end the test fails
// when a handle was left allocated or the host recorded a misuse.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A folder of this test's own, removed at the end.
    const std::filesystem::path& TempDir() const { return tempDir_; }
    // Writes a file below TempDir() (folders created) and returns its full path.
    std::filesystem::path WriteFile(const std::string& relative, const std::string& content) const;

    // Calls of `call` in the log, in order, with their details.
    std::vector<std::string> CallsOf(const std::string& call) const;
    // The calls of the log, in order, whose name is any of `calls`.
    std::vector<std::string> CallSequence(const std::vector<std::string>& calls) const;

    // Checks that the host recorded exactly one misuse, naming `part`, and takes it, so that the
    // end of the test does not count it.
    static void TakeOneMisuse(const std::string& part);

    // Runs fn as if inside a menu command, where the host accepts project changes.
    template <typename Fn> auto InCommand(Fn&& fn) {
        Host::CommandScope scope(false);
        return fn();
    }

private:
    std::filesystem::path tempDir_;
};

// Where the test's build keeps the checkout's files (sample data, resources).
std::filesystem::path SourceDir();

} // namespace HostTesting
