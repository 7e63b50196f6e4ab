// The add-on's main command as the host runs it from menu 32502, over a copy of the sample data
// folder; the scripted user's steps are checked at the end.
#pragma once

#include "tests/src/DataFolderTest.hpp"
#include "tests/src/dialogs/ScriptPlayed.hpp"

#include "host/src/AddOnState.hpp"
#include "host/testing/DialogScript.hpp"
#include "src/Main.hpp"

#include <filesystem>

class MenuCommandTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        std::filesystem::copy(HostTesting::SourceDir() / "samples" / "appdata" / "Corvane", DataFolder(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        Start();
    }
    void TearDown() override {
        ExpectScriptPlayed();
        DataFolderTest::TearDown();
    }

    // The add-on's menus, registered and handled as the host starts it.
    static void Start() {
        ASSERT_EQ(RegisterInterface(), NoError);
        ASSERT_EQ(Initialize(), NoError);
    }

    // The main command as the host runs it from its menu.
    static GSErrCode RunMenu(const HostTesting::Script& script) {
        HostTesting::Play(script);
        API_MenuParams params{};
        params.menuItemRef.menuResID = 32502;
        params.menuItemRef.itemIndex = 1;
        const Host::MenuRegistration* menu = Host::FindMenu(32502);
        if (menu == nullptr || menu->handler == nullptr) {
            ADD_FAILURE() << "menu 32502 has no handler";
            return APIERR_BADID;
        }
        Host::CommandScope scope(false);
        return menu->handler(&params);
    }

    static Host::Dialogs::ItemRecord& Item(short panel, short item) {
        return HostTesting::Dialogs().Item(panel, item);
    }
};
