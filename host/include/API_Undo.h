// Undoable commands.
#pragma once

#include "GSRoot.hpp"

#include <functional>

// Runs the command as one undo step named undoString; its project changes are accepted.
// Returns the command's result.
GSErrCode ACAPI_CallUndoableCommand(const GS::UniString& undoString,
                                    const std::function<GSErrCode()>& command);
