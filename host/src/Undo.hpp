// The undoable commands that ran, for tests.
#pragma once

#include <string>
#include <vector>

namespace Host {

struct UndoStep {
    std::u16string name;
    // The calls logged while the command ran, by name.
    std::vector<std::string> calls;
};
std::vector<UndoStep>& UndoSteps();

} // namespace Host
