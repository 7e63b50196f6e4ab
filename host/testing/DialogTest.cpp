#include "DialogTest.hpp"

namespace HostTesting {

void DialogTest::SetUp() {
    HostTest::SetUp();
}

void DialogTest::TearDown() {
    Host::Dialogs::World& world = Dialogs();
    for (const std::string& failure : world.failures)
        ADD_FAILURE() << "dialog step failed: " << failure;
    if (!world.script.empty())
        ADD_FAILURE() << world.script.size() << " scripted steps were not taken, the first: "
                      << Host::Dialogs::Describe(world.script.front());
    HostTest::TearDown();
}

void DialogTest::UseResources(const std::filesystem::path& file) {
    Host::SetSetting("resource-file", file.string());
}

std::filesystem::path TestDialogResources() {
    return SourceDir() / "tests" / "host" / "data" / "TestDialogs.rsrc.xml";
}

} // namespace HostTesting
