/*
 * Points the host at a test's resource file by storing its path as a setting.
 */
#include "host/testing/DialogTest.hpp"

namespace HostTesting {

void DialogTest::UseResources(const std::filesystem::path& file) {
    Host::SetSetting("resource-file", file.string());
}

std::filesystem::path TestDialogResources() {
    return SourceDir() / "tests" / "host" / "data" / "TestDialogs.rsrc.xml";
}

} // namespace HostTesting
