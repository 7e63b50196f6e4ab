/*
 * Loads the built add-on bundle into the test host and checks what the host sees of it: its name,
 * its menus, the results of its entry points and the order in which they are called. The working
 * order is load, environment check, interface registration, initialisation, menu commands and
 * freeing. Other tests break one step, with a setting, an injected fault or a wrong file, and
 * check that the steps after it do not take effect. The last one starts the host program as a
 * separate process and reads its output.
 */
#include "host/src/AddOnLoader.hpp"
#include "ACAPinc.h"
#include "host/src/AddOnState.hpp"
#include "host/testing/HostTest.hpp"

#include <cstdio>

namespace {

class AddOnLoaderTest : public HostTesting::HostTest {};

// Up to host version 20 the name converts to std::string directly; later it goes through ToCStr,
// whose temporary lives until the end of the return statement, long enough for the text to be
// copied.
std::string NameOf(const API_EnvirParams& envir) {
#if HOST_VERSION <= 20
    return envir.addOnInfo.name;
#else
    return envir.addOnInfo.name.ToCStr().Get();
#endif
}

std::string DescriptionOf(const API_EnvirParams& envir) {
#if HOST_VERSION <= 20
    return envir.addOnInfo.description;
#else
    return envir.addOnInfo.description.ToCStr().Get();
#endif
}

TEST_F(AddOnLoaderTest, TheBundleRegistersItsThreeMenus) {
    Host::AddOnLoader addOn;
    std::string error;
    ASSERT_TRUE(addOn.Load(CORVANE_BUNDLE_PATH, &error)) << error;
    EXPECT_EQ(addOn.EntryPoints().hostVersion, HOST_VERSION);
    EXPECT_EQ(Host::GetSetting("own-location"), CORVANE_BUNDLE_PATH);

    API_EnvirParams envir = Host::MakeEnvirParams();
    EXPECT_EQ(envir.serverInfo.serverApplication, HOST_VERSION == 19 ? 0 : 1);
    ASSERT_EQ(addOn.CheckEnvironment(&envir), APIAddon_Normal);
    EXPECT_EQ(NameOf(envir), "Corvane");
    EXPECT_NE(DescriptionOf(envir).find("1.11"), std::string::npos);
    // A leftover placeholder would mean that the version was not put into the description's format
    // text.
    EXPECT_EQ(DescriptionOf(envir).find("%s"), std::string::npos);

    ASSERT_EQ(addOn.RegisterInterface(), NoError);
    ASSERT_EQ(addOn.Initialize(), NoError);
    const auto& menus = Host::Menus();
    ASSERT_EQ(menus.size(), 3u);
    const std::pair<GSResID, GSResID> expected[] = {{32502, 32522}, {32503, 32523}, {32504, 32524}};
    for (size_t i = 0; i < menus.size(); ++i) {
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(menus[i].menuResID, expected[i].first);
        EXPECT_EQ(menus[i].promptResID, expected[i].second);
        EXPECT_EQ(menus[i].menuPosCode, MenuCode_UserDef);
        ASSERT_EQ(menus[i].prompts.size(), 1u);
        EXPECT_FALSE(menus[i].prompts[0].empty());
        EXPECT_NE(menus[i].handler, nullptr);
    }
    EXPECT_EQ(Host::RunMenuCommand(32504), NoError);
    // A menu that was not registered gives an error and, as the call sequence below shows, no log
    // entry of its own.
    EXPECT_EQ(Host::RunMenuCommand(32000), APIERR_BADID);
    EXPECT_EQ(addOn.FreeData(), NoError);
    EXPECT_EQ(
        CallSequence({"CheckEnvironment", "RegisterInterface", "Initialize", "menu command", "FreeData"}),
        (std::vector<std::string>{"CheckEnvironment", "RegisterInterface", "Initialize",
                                  "menu command 32504/1", "FreeData"}));
}

TEST_F(AddOnLoaderTest, AnotherServerApplicationIsNotRegistered) {
    // The setting changes the server application that MakeEnvirParams reports, so the add-on
    // declines and leaves the name empty.
    Host::SetSetting("server-application", "7");
    Host::AddOnLoader addOn;
    std::string error;
    ASSERT_TRUE(addOn.Load(CORVANE_BUNDLE_PATH, &error)) << error;
    API_EnvirParams envir = Host::MakeEnvirParams();
    EXPECT_EQ(addOn.CheckEnvironment(&envir), APIAddon_DontRegister);
    EXPECT_EQ(NameOf(envir), "");
}

TEST_F(AddOnLoaderTest, RegistrationStopsAtTheFirstRefusedMenu) {
    Host::AddOnLoader addOn;
    std::string error;
    ASSERT_TRUE(addOn.Load(CORVANE_BUNDLE_PATH, &error)) << error;
    // The fault is tied to the second menu's number, so the first registration still succeeds.
    Host::InjectFault("ACAPI_Register_Menu", "32503", APIERR_REFUSEDCMD);
    EXPECT_EQ(addOn.RegisterInterface(), APIERR_REFUSEDCMD);
    ASSERT_EQ(Host::Menus().size(), 1u);
    EXPECT_EQ(Host::Menus()[0].menuResID, 32502);
    // The refused call is logged too, while 32504 is absent because registration ended before it.
    EXPECT_EQ(CallsOf("ACAPI_Register_Menu"), (std::vector<std::string>{"32502", "32503"}));
}

TEST_F(AddOnLoaderTest, WhatIsNotAnAddOnIsNotLoaded) {
    const std::pair<std::string, std::string> cases[] = {
        {(TempDir() / "missing.so").string(), "cannot load"},
        {WriteFile("garbage.so", "not a shared library").string(), "cannot load"},
        {"libc.so.6", "not an add-on"}};
    for (const auto& [path, message] : cases) {
        SCOPED_TRACE(path);
        Host::AddOnLoader addOn;
        // A new loader and an empty error text for each case keep one case's message from
        // satisfying the next.
        std::string error;
        EXPECT_FALSE(addOn.Load(path, &error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
        // After a failed load there is no entry point to call, so the loader answers with a
        // general error.
        EXPECT_EQ(addOn.RegisterInterface(), APIERR_GENERAL);
    }
    // No load succeeds in this test, so the value was set before it and the failures have left it
    // unchanged.
    EXPECT_EQ(Host::GetSetting("own-location"), CORVANE_BUNDLE_PATH);
}

GSErrCode Handler(const API_MenuParams*) {
    return NoError;
}

TEST_F(AddOnLoaderTest, MenusNeedTheirResourceAndRegistrationComesBeforeTheHandler) {
    EXPECT_EQ(ACAPI_Install_MenuHandler(32502, Handler), APIERR_BADID);
    EXPECT_EQ(ACAPI_Register_Menu(31000, 32522, MenuCode_UserDef, 0), APIERR_BADID);
    EXPECT_EQ(ACAPI_Register_Menu(32502, 32522, MenuCode_UserDef, 0), NoError);
    EXPECT_EQ(ACAPI_Register_Menu(32502, 32522, MenuCode_UserDef, 0), APIERR_NAMEALREADYUSED);
    // Registered but still without a handler, the menu cannot be run.
    EXPECT_EQ(Host::RunMenuCommand(32502), APIERR_BADID);
    EXPECT_EQ(ACAPI_Install_MenuHandler(32502, nullptr), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Install_MenuHandler(32502, Handler), NoError);
    EXPECT_EQ(Host::RunMenuCommand(32502), NoError);
    // Of the three registration attempts only one was accepted, so the list holds one menu.
    EXPECT_EQ(Host::Menus().size(), 1u);
}

TEST_F(AddOnLoaderTest, CorvaneHostPrintsTheAddOnAndItsMenus) {
    // popen reads only standard output, so 2>&1 adds the error messages to the text being checked.
    std::string command = std::string(CORVANE_HOST_APP_PATH) + " --bundle " + CORVANE_BUNDLE_PATH +
                          " --appdata " + TempDir().string() + " --menu 32502 --menu 4 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    // Reading to the end before pclose keeps the child from blocking on a full pipe; fread
    // returning 0 ends the loop.
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, n);
    // Zero means a normal exit with code 0, even though menu 4 does not exist.
    EXPECT_EQ(pclose(pipe), 0) << output;
    for (const char* expected : {"Add-on: Corvane\n", "Version 1.11", "32502/1  Corvane > ", "32503/1",
                                 "32504/1", "Menu command 32502: result 0", "Menu command 4: no such menu",
                                 "Session report:", "tool selected: none"}) {
        SCOPED_TRACE(expected);
        EXPECT_NE(output.find(expected), std::string::npos) << output;
    }
}

} // namespace
