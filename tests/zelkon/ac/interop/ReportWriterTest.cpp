/*
 * Checks that a ReportWriter diverts a stream into its own buffer while it lives, and that Flush
 * copies the collected text to the host's session report. Each test writes to the stream and
 * compares the whole report with a list of texts and alert flags. Destroying the writer gives the
 * stream its former buffer back but reports nothing, so Flush has to be called before that.
 */
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/Strings.hpp"

#include "host/src/Report.hpp"
#include "host/testing/HostTest.hpp"

#include <iostream>
#include <sstream>

namespace {

using zelkon::ac::interop::ReportWriter;

const std::string FailureAlert =
    "Hmmm... something went awfully wrong. Check 'File->Info->Session Report' for further details!";

using Entries = std::vector<std::pair<std::string, bool>>;

class ReportWriterTest : public HostTesting::HostTest {
protected:
    // The session report as UTF-8 texts with their alert flags.
    static Entries Report() {
        Entries entries;
        for (const auto& entry : Host::SessionReport())
            entries.emplace_back(zelkon::S(entry.text), entry.alert);
        return entries;
    }
};

TEST_F(ReportWriterTest, CapturedTextStaysOffTheStreamUntilTheWriterIsGone) {
    std::ostringstream real;
    real << "before ";
    {
        ReportWriter writer(real);
        real << "captured";
        // str() reads the string stream's own buffer, not the one currently attached, so it shows
        // what really reached the stream during the capture.
        EXPECT_EQ(real.str(), "before ");
    }
    real << "after";
    EXPECT_EQ(real.str(), "before after");
    // Text that no Flush handed over is dropped.
    EXPECT_TRUE(Report().empty());
}

TEST_F(ReportWriterTest, StandardStreamsGetTheirOwnBuffersBack) {
    std::streambuf* out = std::cout.rdbuf();
    std::streambuf* err = std::cerr.rdbuf();
    {
        ReportWriter outWriter(std::cout);
        ReportWriter errWriter(std::cerr);
        EXPECT_NE(std::cout.rdbuf(), out);
        EXPECT_NE(std::cerr.rdbuf(), err);
        std::cout << "to out";
        std::cerr << "to err";
        outWriter.Flush();
        errWriter.Flush();
    }
    // The buffers must be back by now; otherwise later output would go to a buffer that died with
    // its writer.
    EXPECT_EQ(std::cout.rdbuf(), out);
    EXPECT_EQ(std::cerr.rdbuf(), err);
    EXPECT_EQ(Report(), (Entries{{"to out", false}, {"to err", false}}));
}

TEST_F(ReportWriterTest, AFailedStreamIsGoodDuringAndAfterTheCapture) {
    std::ostringstream real;
    // Attaching a buffer with rdbuf clears the error state, so the stream turns good at the start
    // and stays so afterwards; the old failure is not put back. On a failed stream the insertion
    // below would write nothing.
    real.setstate(std::ios::failbit | std::ios::badbit);
    {
        ReportWriter writer(real);
        EXPECT_TRUE(real.good());
        real << "written";
        writer.Flush();
    }
    EXPECT_TRUE(real.good());
    real << "again";
    EXPECT_EQ(real.str(), "again");
    EXPECT_EQ(Report(), (Entries{{"written", false}}));
}

TEST_F(ReportWriterTest, FlushWritesTheTextAsItStands) {
    // Per-cent signs and format sequences are text; non-ASCII text keeps its characters.
    const std::string texts[] = {"", "plain line\n", "100% done, %s %d %% %", "Hőszigetelés – λ 0,035"};
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // The report outlasts the loop pass, so the earlier entry has to go before an exact
        // comparison.
        Host::SessionReport().clear();
        std::ostringstream real;
        // Declared after the stream so that it is destroyed first, while the stream it restores
        // still exists.
        ReportWriter writer(real);
        real << text;
        writer.Flush();
        // Even the empty text produces one entry.
        EXPECT_EQ(Report(), (Entries{{text, false}}));
        EXPECT_TRUE(Host::Alerts().empty());
    }
}

TEST_F(ReportWriterTest, AFailedWriterShowsTheAlertFirst) {
    std::ostringstream real;
    ReportWriter writer(real);
    real << "LOAD FAILED! \nbroken\n";
    writer.failed = true;
    writer.Flush();
    EXPECT_EQ(Report(), (Entries{{FailureAlert, true}, {"LOAD FAILED! \nbroken\n", false}}));
    ASSERT_EQ(Host::Alerts().size(), 1u);
    EXPECT_EQ(Host::Alerts()[0].texts, std::vector<std::u16string>{zelkon::U(FailureAlert)});
    // Flush leaves the flag as it was set.
    EXPECT_TRUE(writer.failed);
}

TEST_F(ReportWriterTest, ASecondFlushWritesTheTextAgainWithWhatCameSince) {
    std::ostringstream real;
    ReportWriter writer(real);
    real << "ab";
    writer.Flush();
    writer.Flush();
    real << "c";
    writer.Flush();
    // Flush does not empty the buffer, so every call reports everything captured so far: ab, ab
    // again, then abc.
    EXPECT_EQ(Report(), (Entries{{"ab", false}, {"ab", false}, {"abc", false}}));
}

TEST_F(ReportWriterTest, NestedWritersGiveBackInReverseOrder) {
    std::ostringstream real;
    {
        ReportWriter outer(real);
        real << "outer ";
        {
            // The buffer this writer finds and later restores is the outer writer's. Scopes must
            // therefore end innermost first, and the text "inner" never reaches the outer writer,
            // which reports only "outer again".
            ReportWriter inner(real);
            real << "inner";
            inner.Flush();
        }
        real << "again";
        outer.Flush();
    }
    real << "real";
    EXPECT_EQ(real.str(), "real");
    EXPECT_EQ(Report(), (Entries{{"inner", false}, {"outer again", false}}));
}

} // namespace
