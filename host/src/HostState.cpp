/*
 * Holds the state the host's calls share in a single State object. A call passes through Enter,
 * which logs it and lets TakeFault answer with an injected error. CommandScope objects raise and
 * lower two depth counters, which ChangesAllowed weighs against the policy. ResetProject runs the
 * registered hooks and then clears the state here, except for hooks and settings.
 */
#include "host/src/HostState.hpp"

#include <cstdio>
#include <cstdlib>

namespace Host {
namespace {

struct State {
    std::vector<std::function<void()>> resets;
    std::vector<CallRecord> log;
    struct Fault {
        std::string call;
        std::string detail;
        GSErrCode code;
        int skip;
    };
    std::vector<Fault> faults;
    std::vector<std::string> misuses;
    std::map<std::string, std::string> settings;
    ChangePolicy policy = ChangePolicy::InsideCommands;
    int menuDepth = 0;
    int undoDepth = 0;
};

// Built on first use, because ResetHook objects in several source files register during static
// initialization, whose order across files C++ does not fix.
State& TheState() {
    static State state;
    return state;
}

} // namespace

ResetHook::ResetHook(std::function<void()> fn) {
    TheState().resets.push_back(std::move(fn));
}

void ResetProject() {
    State& s = TheState();
    // The hooks run first, so anything they log or record is cleared with the rest.
    for (auto& fn : s.resets)
        fn();
    s.log.clear();
    s.faults.clear();
    s.misuses.clear();
    s.policy = ChangePolicy::InsideCommands;
    s.menuDepth = 0;
    s.undoDepth = 0;
}

void Log(const std::string& call, const std::string& detail) {
    TheState().log.push_back({call, detail});
}

GSErrCode Enter(const std::string& call, const std::string& detail) {
    // Logged before the fault is looked up, so a call made to fail shows in the log too.
    TheState().log.push_back({call, detail});
    return TakeFault(call, detail);
}

GSErrCode TakeFault(const std::string& call, const std::string& detail) {
    State& s = TheState();
    if (s.faults.empty())
        return NoError;
    // The first matching fault decides alone. With skip 2, two matching calls return NoError while
    // skip falls to 0; the third gets the code and uses the fault up.
    for (auto it = s.faults.begin(); it != s.faults.end(); ++it) {
        if (it->call != call || (!it->detail.empty() && it->detail != detail))
            continue;
        if (it->skip > 0) {
            --it->skip;
            return NoError;
        }
        GSErrCode code = it->code;
        s.faults.erase(it);
        return code;
    }
    return NoError;
}

std::vector<CallRecord>& CallLog() {
    return TheState().log;
}

void InjectFault(const std::string& call, const std::string& detail, GSErrCode code, int skip) {
    TheState().faults.push_back({call, detail, code, skip});
}

void RecordMisuse(const std::string& what) {
    std::fprintf(stderr, "host: misuse: %s\n", what.c_str());
    TheState().misuses.push_back(what);
}

std::vector<std::string>& Misuses() {
    return TheState().misuses;
}

void SetSetting(const std::string& name, const std::string& value) {
    TheState().settings[name] = value;
}

std::string GetSetting(const std::string& name, const std::string& fallback) {
    const auto& settings = TheState().settings;
    // A setting stored with an empty value is still found here and hides the environment variable.
    if (auto it = settings.find(name); it != settings.end())
        return it->second;
    std::string env = "CORVANE_HOST_";
    // "appdata-local" becomes APPDATA_LOCAL behind the prefix.
    for (char c : name)
        env += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : (c == '-' ? '_' : c);
    if (const char* value = std::getenv(env.c_str()))
        return value;
    return fallback;
}

void ClearSettings() {
    TheState().settings.clear();
}

void SetChangePolicy(ChangePolicy policy) {
    TheState().policy = policy;
}
ChangePolicy GetChangePolicy() {
    return TheState().policy;
}

bool ChangesAllowed() {
    const State& s = TheState();
    switch (s.policy) {
    case ChangePolicy::Always:
        return true;
    case ChangePolicy::OnlyUndoable:
        return s.undoDepth > 0;
    case ChangePolicy::InsideCommands:
        break;
    }
    // InsideCommands arrives here and accepts either kind of command.
    return s.undoDepth > 0 || s.menuDepth > 0;
}

CommandScope::CommandScope(bool undoable) {
    State& s = TheState();
    (undoable ? s.undoDepth : s.menuDepth)++;
    // Kept so that the destructor lowers the counter raised here. Counters let scopes nest:
    // leaving the inner one keeps the outer in force.
    undoable_ = undoable;
}

CommandScope::~CommandScope() {
    State& s = TheState();
    (undoable_ ? s.undoDepth : s.menuDepth)--;
}

int MenuCommandDepth() {
    return TheState().menuDepth;
}
int UndoableDepth() {
    return TheState().undoDepth;
}

} // namespace Host
