#pragma once

#include "host/testing/HostTest.hpp"

#include <memory>
#include <optional>
#include <string>

namespace InteropTesting {

template <typename T> std::shared_ptr<T> Named(const std::u16string& name) {
    auto obj = std::make_shared<T>();
    obj->name = name;
    return obj;
}

// What the call threw, or "(nothing thrown)".
template <typename Fn> std::string MessageOf(Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Every test runs inside a menu command, where the host takes changes.
class InCommandTest : public HostTesting::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        command.emplace(false);
    }
    void TearDown() override {
        command.reset();
        HostTest::TearDown();
    }

    std::optional<Host::CommandScope> command;
};

} // namespace InteropTesting
