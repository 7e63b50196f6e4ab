// A shared application-data folder with an empty "Corvane" data folder for every test; what the
// add-on opens is logged instead of opened.
#pragma once

#include "HostTest.hpp"

#include <cstdlib>
#include <fstream>
#include <optional>

class DataFolderTest : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        appData_ = std::filesystem::absolute(TempDir() / "appdata").lexically_normal();
        std::filesystem::create_directories(DataFolder());
        Host::SetSetting("appdata", appData_.string());
        openLog_ = TempDir() / "opened.log";
        if (const char* old = std::getenv("CORVANE_OPEN_LOG"))
            oldOpenLog_ = old;
        setenv("CORVANE_OPEN_LOG", openLog_.c_str(), 1);
    }
    void TearDown() override {
        if (oldOpenLog_)
            setenv("CORVANE_OPEN_LOG", oldOpenLog_->c_str(), 1);
        else
            unsetenv("CORVANE_OPEN_LOG");
        HostTest::TearDown();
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
    std::optional<std::string> oldOpenLog_;
};
