// The stand-in host's process-wide state that every family of calls shares: resetting the
// project, the call log, injected faults, recorded misuse, settings and the change policy.
// Each family keeps its own part of the project in its own source file and registers a reset.
#pragma once

#include "GSTypes.hpp"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Host {

// Registers fn to run on every ResetProject(); use as a static object.
struct ResetHook {
    explicit ResetHook(std::function<void()> fn);
};
// A fresh project: every family's state is reset, the log, faults and misuse emptied.
// Settings are kept.
void ResetProject();

struct CallRecord {
    std::string call;
    std::string detail;
};
// Logs the call and returns the error code of a matching injected fault (NoError when none).
// Every ACAPI_ function starts with it: if (auto err = Host::Enter("ACAPI_X", key)) return err;
GSErrCode Enter(const std::string& call, const std::string& detail = {});
void Log(const std::string& call, const std::string& detail = {});
// The error code of a matching injected fault, used up, without logging the call (calls too
// frequent for the log, such as the memory manager's).
GSErrCode TakeFault(const std::string& call, const std::string& detail = {});
std::vector<CallRecord>& CallLog();

// A fault for the next call of `call` whose detail equals `detail` (any detail when empty),
// after `skip` matching calls have gone through.
void InjectFault(const std::string& call, const std::string& detail, GSErrCode code, int skip = 0);

// Something the add-on did that a real host would not take (a double release, a bad format).
void RecordMisuse(const std::string& what);
std::vector<std::string>& Misuses();

// Settings of the host (folders, the opener, policies), from the command line or tests.
// Falls back to the environment variable CORVANE_HOST_<NAME> when not set.
void SetSetting(const std::string& name, const std::string& value);
std::string GetSetting(const std::string& name, const std::string& fallback = {});
// Forgets every setting made with SetSetting (the environment stays).
void ClearSettings();

// Project changes are accepted while a menu command or an undoable command runs.
enum class ChangePolicy { InsideCommands, OnlyUndoable, Always };
void SetChangePolicy(ChangePolicy policy);
ChangePolicy GetChangePolicy();
bool ChangesAllowed();
struct CommandScope {
    explicit CommandScope(bool undoable);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    bool undoable_;
};
int MenuCommandDepth();
int UndoableDepth();

} // namespace Host
