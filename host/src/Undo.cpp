/*
 * Runs an undoable command inside a command scope and records its name and the calls logged
 * meanwhile as one UndoStep.
 */
#include "host/src/Undo.hpp"
#include "APIErrors.h"
#include "API_Undo.h"
#include "host/src/HostState.hpp"

namespace Host {
namespace {

std::vector<UndoStep> steps;
ResetHook resetUndo([] { steps.clear(); });

} // namespace

std::vector<UndoStep>& UndoSteps() {
    return steps;
}

} // namespace Host

GSErrCode ACAPI_CallUndoableCommand(const GS::UniString& undoString,
                                    const std::function<GSErrCode()>& command) {
    if (auto err = Host::Enter("ACAPI_CallUndoableCommand", undoString.ToCStr().Get()))
        return err;
    if (!command)
        return APIERR_BADPARS;
    // Marks the end of the log before the command runs; entries from here on belong to it.
    const size_t firstCall = Host::CallLog().size();
    GSErrCode result;
    {
        Host::CommandScope scope(true);
        result = command();
    }
    // The step is recorded whatever result the command returned.
    Host::UndoStep step;
    step.name = undoString.Units();
    const auto& log = Host::CallLog();
    for (size_t i = firstCall; i < log.size(); ++i)
        step.calls.push_back(log[i].call);
    Host::UndoSteps().push_back(std::move(step));
    return result;
}
