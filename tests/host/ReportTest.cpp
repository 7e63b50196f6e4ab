#include "host/src/Report.hpp"
#include "ACAPinc.h"
#include "host/testing/HostTest.hpp"

namespace {

class ReportTest : public HostTesting::HostTest {};

// The report call in this host version's form.
GSErrCode Write(const char* format, bool withDial, const char* argument = nullptr) {
#if HOST_VERSION <= 20
    return ACAPI_WriteReport(format, withDial, argument);
#else
    return ACAPI_WriteReport(GS::UniString(format), withDial, argument);
#endif
}

TEST_F(ReportTest, TheHostFormatsPerCentSAndPerCentPerCent) {
    struct Case {
        const char* format;
        const char* argument;
        std::u16string text;
    };
    const Case cases[] = {{"plain text", nullptr, u"plain text"},
                          {"100%% done", nullptr, u"100% done"},
                          {"%s", "Größe 50%", u"Größe 50%"},
                          {"[%s] %%s", "a", u"[a] %s"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Host::SessionReport().clear();
        EXPECT_EQ(Write(c.format, false, c.argument), NoError);
        ASSERT_EQ(Host::SessionReport().size(), 1u);
        EXPECT_EQ(Host::SessionReport()[0].text, c.text);
        EXPECT_FALSE(Host::SessionReport()[0].alert);
    }
    EXPECT_TRUE(Host::Alerts().empty());
    EXPECT_TRUE(Host::Misuses().empty());
}

TEST_F(ReportTest, OtherPerCentSequencesAreRecordedAsMisuse) {
    const std::pair<const char*, std::u16string> cases[] = {
        {"50% off", u"50% off"}, {"%d items", u"%d items"}, {"ends with %", u"ends with %"}};
    for (const auto& [format, text] : cases) {
        SCOPED_TRACE(format);
        Host::SessionReport().clear();
        Write(format, false);
        ASSERT_EQ(Host::SessionReport().size(), 1u);
        EXPECT_EQ(Host::SessionReport()[0].text, text);
        ASSERT_EQ(Host::Misuses().size(), 1u);
        Host::Misuses().clear();
    }
}

TEST_F(ReportTest, AReportWithDialogIsAlsoAnAlertAnsweredByTheScript) {
    Host::ScriptAlertAnswer(2);
    Write("first", true);
    Write("second", true);
    Write("quiet", false);
    ASSERT_EQ(Host::SessionReport().size(), 3u);
    EXPECT_TRUE(Host::SessionReport()[0].alert);
    ASSERT_EQ(Host::Alerts().size(), 2u);
    EXPECT_EQ(Host::Alerts()[0].source, "ACAPI_WriteReport");
    EXPECT_EQ(Host::Alerts()[0].texts, std::vector<std::u16string>{u"first"});
    EXPECT_EQ(Host::Alerts()[0].answer, 2);
    EXPECT_EQ(Host::Alerts()[1].answer, 1);
}

TEST_F(ReportTest, AnInjectedFaultWritesNothing) {
    Host::InjectFault("ACAPI_WriteReport", "alert", APIERR_GENERAL);
    EXPECT_EQ(Write("lost", true), APIERR_GENERAL);
    EXPECT_TRUE(Host::SessionReport().empty());
    EXPECT_TRUE(Host::Alerts().empty());
}

} // namespace
