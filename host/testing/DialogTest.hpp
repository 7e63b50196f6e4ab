// A fresh project for a test that runs dialogs: the add-on's resources come from `resources`
// (the add-on's own file when empty); at the end the test fails when a dialog step failed or
// scripted steps were left over.
#pragma once

#include "DialogScript.hpp"
#include "HostTest.hpp"

namespace HostTesting {

class DialogTest : public HostTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Reads the dialogs of this resource file from now on.
    void UseResources(const std::filesystem::path& file);
};

// The test-only resource file with one item of each kind (tests/host/data/TestDialogs.rsrc.xml).
std::filesystem::path TestDialogResources();

} // namespace HostTesting
