// A shared application-data folder with an empty "Corvane" data folder for every test; what the
// add-on opens is logged instead of opened, and the update server is a closed port of this
// machine (SetEnvironment changes such settings for one test).
#pragma once

#include "host/testing/HostTest.hpp"

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

class DataFolderTest : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        appData_ = std::filesystem::absolute(TempDir() / "appdata").lexically_normal();
        std::filesystem::create_directories(DataFolder());
        Host::SetSetting("appdata", appData_.string());
        openLog_ = TempDir() / "opened.log";
        SetEnvironment("CORVANE_OPEN_LOG", openLog_.string());
        SetEnvironment("CORVANE_UPDATE_SERVER", "http://127.0.0.1:1/");
    }
    void TearDown() override {
        for (const auto& [name, old] : oldEnvironment_)
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        oldEnvironment_.clear();
        HostTest::TearDown();
    }

    // Sets an environment variable until the end of the test.
    void SetEnvironment(const std::string& name, const std::string& value) {
        if (!oldEnvironment_.count(name)) {
            const char* old = std::getenv(name.c_str());
            oldEnvironment_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        setenv(name.c_str(), value.c_str(), 1);
    }

    std::filesystem::path DataFolder() const { return appData_ / "Corvane"; }
    std::string Library() const { return (DataFolder() / "CorvaneLibrary").string(); }

    // The addresses and files handed to the system's opener, in order.
    std::vector<std::string> Opened() const {
        std::vector<std::string> lines;
        std::ifstream in(openLog_);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    void ForgetOpened() const { std::filesystem::remove(openLog_); }

private:
    std::filesystem::path appData_;
    std::filesystem::path openLog_;
    std::map<std::string, std::optional<std::string>> oldEnvironment_;
};
