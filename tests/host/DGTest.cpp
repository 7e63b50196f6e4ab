#include "DG.h"
#include "host/src/Report.hpp"
#include "host/testing/HostTest.hpp"

namespace {

class DGTest : public HostTesting::HostTest {};

short Ask(const char* third = "Later") {
    return DGAlert(DG_INFORMATION, GS::UniString("Title"), GS::UniString("Large"), GS::UniString("Small"),
                   GS::UniString("One"), GS::UniString("Two"), GS::UniString(third));
}

TEST_F(DGTest, AnAlertAnswersTheScriptedButtonsInOrderThenTheFirst) {
    Host::ScriptAlertAnswer(3);
    Host::ScriptAlertAnswer(2);
    EXPECT_EQ(Ask(), 3);
    EXPECT_EQ(Ask(), 2);
    EXPECT_EQ(Ask(), 1);
    ASSERT_EQ(Host::Alerts().size(), 3u);
    const Host::AlertRecord& alert = Host::Alerts()[0];
    EXPECT_EQ(alert.source, "DGAlert");
    EXPECT_EQ(alert.texts, (std::vector<std::u16string>{u"Title", u"Large", u"Small"}));
    EXPECT_EQ(alert.buttons, (std::vector<std::u16string>{u"One", u"Two", u"Later"}));
    EXPECT_EQ(alert.answer, 3);
    EXPECT_EQ(CallsOf("DGAlert"), (std::vector<std::string>{"-3", "-3", "-3"}));
    EXPECT_TRUE(Host::Misuses().empty());
}

TEST_F(DGTest, AnAnswerMustNameAButtonThatIsShown) {
    Host::ScriptAlertAnswer(3);
    EXPECT_EQ(Ask(""), 3);
    TakeOneMisuse("DGAlert");
}

} // namespace
