// A fresh project for a test that runs dialogs (as every HostTest, it fails when a dialog step
// failed or scripted steps were left over), with a resource file of its choice.
#pragma once

#include "host/testing/DialogScript.hpp"
#include "host/testing/HostTest.hpp"

namespace HostTesting {

class DialogTest : public HostTest {
protected:
    // Reads the dialogs of this resource file from now on.
    void UseResources(const std::filesystem::path& file);
};

// The test-only resource file with one item of each kind (tests/host/data/TestDialogs.rsrc.xml).
std::filesystem::path TestDialogResources();

} // namespace HostTesting
