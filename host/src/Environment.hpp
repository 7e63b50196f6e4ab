// The selectors of ACAPI_Environment and ACAPI_Interface, and the toolbox.
#pragma once

#include "API_Environment.h"

#include <functional>
#include <vector>

namespace Host {

// Each family serves its selectors by registering a handler, as a static object in its own
// source file: Host::EnvironmentSelector getLibraries(APIEnv_GetLibrariesID, GetLibraries);
using SelectorHandler = std::function<GSErrCode(void* par1, void* par2)>;
struct EnvironmentSelector {
    EnvironmentSelector(API_EnvironmentID code, SelectorHandler handler);
};
struct InterfaceSelector {
    InterfaceSelector(API_InterfaceID code, SelectorHandler handler);
};

struct ToolboxState {
    bool anySelected = false;
    API_ToolBoxItem selected{};                   // the active tool
    std::vector<API_ToolBoxItem> settingsDialogs; // the tool settings dialogs opened, in order
};
ToolboxState& Toolbox();

} // namespace Host
