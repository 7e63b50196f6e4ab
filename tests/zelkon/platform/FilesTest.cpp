/*
 * Checks reading whole files into buffers the caller must free, and opening streams that report
 * failure by their state instead of an exception. Most tests work on real files in the fixture's
 * temporary folder. The ReadWhole test uses a stream buffer that lies about its length, a case
 * that real files cannot produce reliably.
 */
#include "zelkon/platform/Files.hpp"

#include "host/testing/HostTest.hpp"
#include "tests/support/Fifo.hpp"

#include <memory>
#include <sstream>
#include <streambuf>

namespace {

using namespace zelkon::platform;

class Files : public HostTesting::HostTest {};

std::string Slurp(std::istream& in) {
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(Files, ReadFileGivesTheWholeFile) {
    // The explicit length 6 keeps the zero byte in the second content; built from the bare
    // literal, the string would end after "a".
    struct Case {
        const char* name;
        std::string content;
    } cases[] = {
        {"ten.bin", "0123456789"},
        {"binary.bin", std::string("a\0b\r\n\xFF", 6)},
        {"Ünnep képek/kép.png", std::string(100000, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(c.name, c.content).string();
        char* buffer = nullptr;
        const std::int64_t length = ReadFile(path.c_str(), buffer);
        // Ownership is taken before the assertions, because a failing ASSERT returns at once and
        // would leak the array.
        std::unique_ptr<char[]> owned(buffer);
        ASSERT_EQ(length, static_cast<std::int64_t>(c.content.size()));
        ASSERT_NE(buffer, nullptr);
        EXPECT_EQ(std::string(buffer, length), c.content);
    }
}

TEST_F(Files, ReadFileOfNothingReturnsZeroAndLeavesTheBuffer) {
    const std::string empty = WriteFile("empty.bin", "").string();
    const std::string missing = (TempDir() / "missing.bin").string();
    const std::string folder = TempDir().string();
    for (const auto& path : {empty, missing, folder}) {
        SCOPED_TRACE(path);
        char sentinel = 'S';
        // The pointer starts at a local variable, so a reader that sets it to null or allocates
        // for an empty result is noticed. It must not be freed here.
        char* buffer = &sentinel;
        EXPECT_EQ(ReadFile(path.c_str(), buffer), 0);
        EXPECT_EQ(buffer, &sentinel);
    }
}

// Claims `claimed` bytes when asked for its end, but holds only `content`.
class ShrunkenBuf : public std::streambuf {
public:
    // The get area points into content_, so the text has to be moved into the member first, and
    // the pointers hold only while content_ is left unchanged.
    ShrunkenBuf(std::string content, std::streamoff claimed)
        : content_(std::move(content)), claimed_(claimed) {
        setg(content_.data(), content_.data(), content_.data() + content_.size());
    }

protected:
    // Only the reported position follows the claim: with 10 claimed, seeking to the end returns 10
    // even though three bytes exist. Reading does not advance position_, so it tells where the
    // last seek went, not how much was consumed.
    pos_type seekoff(off_type off, std::ios::seekdir dir, std::ios::openmode) override {
        if (dir == std::ios::end)
            position_ = claimed_ + off;
        else if (dir == std::ios::beg)
            position_ = off;
        else
            position_ += off;
        // Going back to the start makes the content readable again; a seek elsewhere leaves the
        // get area as it is.
        if (position_ == 0)
            setg(content_.data(), content_.data(), content_.data() + content_.size());
        return pos_type(position_);
    }
    pos_type seekpos(pos_type pos, std::ios::openmode which) override {
        return seekoff(off_type(pos), std::ios::beg, which);
    }

private:
    std::string content_;
    std::streamoff claimed_;
    std::streamoff position_ = 0;
};

// The end is claimed at 10 but "abc" is all that arrives, so the length must come from the bytes
// really read and not from the seek.
TEST(ReadWhole, ShortReadReportsOnlyTheBytesRead) {
    ShrunkenBuf shrunk("abc", 10);
    std::istream stream(&shrunk);
    char* buffer = nullptr;
    const std::int64_t length = detail::ReadWhole(stream, buffer);
    std::unique_ptr<char[]> owned(buffer);
    ASSERT_EQ(length, 3);
    EXPECT_EQ(std::string(buffer, 3), "abc");

    // When no byte arrives at all, the result matches that of an empty file: zero, and the
    // caller's pointer untouched.
    ShrunkenBuf vanished("", 10);
    std::istream empty(&vanished);
    char sentinel = 'S';
    char* untouched = &sentinel;
    EXPECT_EQ(detail::ReadWhole(empty, untouched), 0);
    EXPECT_EQ(untouched, &sentinel);
}

TEST_F(Files, StreamsOpenWithoutThrowing) {
    const auto existing = WriteFile("in.txt", "line");
    auto in = TryOpenIfstream(existing, std::ios::binary);
    ASSERT_TRUE(in.is_open());
    EXPECT_EQ(Slurp(in), "line");

    auto byText = TryOpenIfstream(existing.string().c_str(), std::ios::binary);
    ASSERT_TRUE(byText.is_open());
    EXPECT_EQ(Slurp(byText), "line");

    auto missing = TryOpenIfstream((TempDir() / "none.txt").string().c_str(), std::ios::binary);
    EXPECT_FALSE(missing.is_open());
    EXPECT_TRUE(missing.fail());
}

TEST_F(Files, OnlyRegularFilesAreOpened) {
    const auto folder = TempDir() / "folder";
    std::filesystem::create_directories(folder);
    // Opening a FIFO for reading normally blocks until a writer appears, so each call runs under a
    // time limit instead of hanging the test.
    const TestSupport::Fifo fifo(TempDir() / "fifo");
    for (const auto& path : {folder, TempDir() / "fifo"}) {
        SCOPED_TRACE(path);
        // Starts as true, so the later check passes only if the call finished and stored false.
        // The -1 for the read length below serves the same purpose.
        bool opened = true;
        EXPECT_TRUE(fifo.EndsWithin(
            std::chrono::seconds(2),
            [&] { return TryOpenIfstream(path.string().c_str(), std::ios::binary).is_open(); }, opened));
        EXPECT_FALSE(opened);
        char* buffer = nullptr;
        std::int64_t read = -1;
        EXPECT_TRUE(fifo.EndsWithin(
            std::chrono::seconds(2), [&] { return ReadFile(path.string().c_str(), buffer); }, read));
        EXPECT_EQ(read, 0);
        EXPECT_EQ(buffer, nullptr);
    }
}

TEST_F(Files, OutputStreamReplacesAFileAndFailsInAMissingFolder) {
    const auto target = WriteFile("out.bin", "old content");
    {
        // The inner block closes the stream, which flushes "new" to the file before it is read
        // back.
        auto out = TryOpenOfstream(ToPath(target.string()), std::ios::binary);
        ASSERT_TRUE(out.is_open());
        out << "new";
    }
    auto in = TryOpenIfstream(target.string().c_str(), std::ios::binary);
    EXPECT_EQ(Slurp(in), "new");

    const auto inMissing = ToPath((TempDir() / "no/such/folder/out.bin").string());
    auto failed = TryOpenOfstream(inMissing, std::ios::binary);
    EXPECT_FALSE(failed.is_open());
    EXPECT_TRUE(failed.fail());

    // The overload that takes the caller's stream is tried twice on one object: a failed open must
    // not keep the next one from succeeding. Append mode then keeps "new" and adds "+more".
    std::ofstream callers;
    TryOpenOfstream(callers, inMissing, std::ios::binary);
    EXPECT_FALSE(callers.is_open());
    TryOpenOfstream(callers, ToPath(target.string()), std::ios::binary | std::ios::app);
    ASSERT_TRUE(callers.is_open());
    callers << "+more";
    callers.close();
    auto appended = TryOpenIfstream(target.string().c_str(), std::ios::binary);
    EXPECT_EQ(Slurp(appended), "new+more");
}

} // namespace
