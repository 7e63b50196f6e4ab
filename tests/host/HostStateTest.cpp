#include "ACAPinc.h"
#include "HostTest.hpp"

namespace {

class HostStateTest : public HostTesting::HostTest {};

TEST_F(HostStateTest, InjectedFaultsHitTheMatchingCallOnce) {
    Host::InjectFault("ACAPI_Register_Menu", "32503", APIERR_REFUSEDCMD);
    Host::InjectFault("ACAPI_Element_Get", "", APIERR_GENERAL, 1);

    EXPECT_EQ(Host::Enter("ACAPI_Register_Menu", "32502"), NoError);
    EXPECT_EQ(Host::Enter("ACAPI_Register_Menu", "32503"), APIERR_REFUSEDCMD);
    EXPECT_EQ(Host::Enter("ACAPI_Register_Menu", "32503"), NoError);

    EXPECT_EQ(Host::Enter("ACAPI_Element_Get", "a"), NoError); // skipped once
    EXPECT_EQ(Host::Enter("ACAPI_Element_Get", "b"), APIERR_GENERAL);
    EXPECT_EQ(Host::Enter("ACAPI_Element_Get", "c"), NoError);

    EXPECT_EQ(CallsOf("ACAPI_Register_Menu"), (std::vector<std::string>{"32502", "32503", "32503"}));
}

TEST_F(HostStateTest, ChangesAreAcceptedOnlyInsideCommandsOfThePolicy) {
    struct Case {
        Host::ChangePolicy policy;
        bool outside, inMenu, inUndoable;
    };
    const Case cases[] = {{Host::ChangePolicy::InsideCommands, false, true, true},
                          {Host::ChangePolicy::OnlyUndoable, false, false, true},
                          {Host::ChangePolicy::Always, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        Host::SetChangePolicy(c.policy);
        EXPECT_EQ(Host::ChangesAllowed(), c.outside);
        {
            Host::CommandScope menu(false);
            EXPECT_EQ(Host::ChangesAllowed(), c.inMenu);
            Host::CommandScope undoable(true);
            EXPECT_EQ(Host::ChangesAllowed(), c.inUndoable);
        }
        EXPECT_EQ(Host::ChangesAllowed(), c.outside);
    }
}

TEST_F(HostStateTest, SettingsFallBackToTheEnvironment) {
    ::setenv("CORVANE_HOST_TEST_ONLY_SETTING", "from environment", 1);
    EXPECT_EQ(Host::GetSetting("test-only-setting"), "from environment");
    Host::SetSetting("test-only-setting", "set");
    EXPECT_EQ(Host::GetSetting("test-only-setting"), "set");
    Host::ClearSettings();
    EXPECT_EQ(Host::GetSetting("test-only-setting"), "from environment");
    ::unsetenv("CORVANE_HOST_TEST_ONLY_SETTING");
    EXPECT_EQ(Host::GetSetting("test-only-setting", "fallback"), "fallback");
}

} // namespace
