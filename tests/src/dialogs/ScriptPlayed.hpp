// The check a dialog test ends with: the scripted user did all it was told and nothing failed.
#pragma once

#include "host/testing/DialogScript.hpp"

#include <gtest/gtest.h>

#include <string>

// At the end of a test: no scripted step failed and every one was taken.
inline void ExpectScriptPlayed() {
    Host::Dialogs::World& world = HostTesting::Dialogs();
    for (const std::string& failure : world.failures)
        ADD_FAILURE() << "dialog step failed: " << failure;
    if (!world.script.empty())
        ADD_FAILURE() << world.script.size() << " scripted steps were not taken, the first: "
                      << Host::Dialogs::Describe(world.script.front());
}
