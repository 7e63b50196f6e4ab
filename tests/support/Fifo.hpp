#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>

namespace TestSupport {

// A FIFO where code expects a file. Opening it for reading blocks until someone writes to it,
// so code that opens it would hang the test: EndsWithin runs the call on a thread of its own and,
// when it has not ended in time, opens and closes the FIFO for writing until it ends (each
// blocked reader then sees an empty file).
class Fifo {
public:
    explicit Fifo(std::filesystem::path path) : path_(std::move(path)) {
        EXPECT_EQ(::mkfifo(path_.c_str(), 0600), 0) << path_;
    }

    // True when the call ended within `limit` without help; its result in `result`.
    template <typename Fn, typename Result>
    bool EndsWithin(std::chrono::milliseconds limit, Fn&& fn, Result& result) const {
        auto done = std::async(std::launch::async, std::forward<Fn>(fn));
        const bool ended = done.wait_for(limit) == std::future_status::ready;
        while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        result = done.get();
        return ended;
    }

private:
    std::filesystem::path path_;
};

} // namespace TestSupport
