#pragma once

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

// The message of the exception of type E that the call throws; a test failure when it throws none.
template <typename E, typename Fn> std::string MessageOf(Fn&& fn) {
    try {
        fn();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing thrown";
    return {};
}

} // namespace TestSupport
