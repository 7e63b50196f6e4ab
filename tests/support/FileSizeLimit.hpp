#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace TestSupport {

// Runs the call as on a full disk: no file may grow beyond the given bytes, as for root too, and a
// write beyond fails instead of raising SIGXFSZ. The old limit and signal handling are put back.
template <typename Fn> void WithFileSizeLimit(rlim_t bytes, Fn&& fn) {
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    rlimit tight = limit;
    tight.rlim_cur = bytes;
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &tight) != 0) {
        std::signal(SIGXFSZ, previous);
        FAIL() << "the file size limit could not be set";
    }
    fn();
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);
}

} // namespace TestSupport
