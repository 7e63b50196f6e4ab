#include "ACAPinc.h"
#include "DG.h"
#include "host/testing/HostTest.hpp"

#include <functional>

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

// Every call the add-on makes can be made to fail by name, also those that answer no error code
// of their own use (releases, folders, locations, alerts, yes-or-no questions).
TEST_F(HostStateTest, EveryCallCanBeMadeToFail) {
    struct Case {
        const char* call;
        std::function<bool()> fails; // runs the call; true when it answered as refused
    };
    const IO::Location here(HostTesting::SourceDir().string().c_str());
    const std::vector<Case> cases = {
        {"ACAPI_DisposeAttrDefsHdlsExt",
         [] {
             API_AttributeDefExt defs{};
             return ACAPI_DisposeAttrDefsHdlsExt(&defs) != NoError;
         }},
        {"ACAPI_DisposeElemMemoHdls",
         [] {
             API_ElementMemo memo{};
             return ACAPI_DisposeElemMemoHdls(&memo) != NoError;
         }},
        {"ACAPI_DisposeAddParHdl",
         [] {
             API_AddParType** list = nullptr;
             return ACAPI_DisposeAddParHdl(&list) != NoError;
         }},
        {"IO::Folder", [&] { return IO::Folder(here).GetStatus() != NoError; }},
        {"IO::Folder::Enumerate", [&] { return IO::Folder(here).Enumerate(nullptr) != NoError; }},
        {"IO::Location::AppendToLocal",
         [&] {
             IO::Location l = here;
             return l.AppendToLocal(IO::Name("a")) != NoError;
         }},
        {"IO::Location::DeleteLastLocalName",
         [&] {
             IO::Location l = here;
             return l.DeleteLastLocalName() != NoError;
         }},
        {"IO::Location::GetLastLocalName",
         [&] {
             IO::Name n;
             return here.GetLastLocalName(&n) != NoError;
         }},
        {"IO::Location::ToPath",
         [&] {
             GS::UniString p;
             return here.ToPath(&p) != NoError;
         }},
        {"DGAlert",
         [] {
             return DGAlert(0, GS::UniString("t"), GS::UniString("l"), GS::UniString("s"),
                            GS::UniString("OK"), GS::UniString(), GS::UniString()) == 0;
         }},
#if HOST_VERSION >= 22
        {"ACAPI_Element_IsPropertyDefinitionValueEditableDefault",
         [] {
             return !ACAPI_Element_IsPropertyDefinitionValueEditableDefault(API_WallID, APIVarId_Generic,
                                                                            APINULLGuid);
         }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        Host::InjectFault(c.call, "", APIERR_GENERAL);
        EXPECT_TRUE(c.fails());
        if (std::string(c.call) != "DGAlert" && std::string(c.call).find("Editable") == std::string::npos) {
            EXPECT_FALSE(c.fails()); // once
        }
    }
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
