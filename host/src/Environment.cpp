/*
 * Routes the numeric selectors of ACAPI_Environment and ACAPI_Interface to handlers held in two
 * separate maps, one per call. Handlers enter the maps through the constructors of static selector
 * objects, so registration takes place during static initialisation. Both API functions go through
 * Dispatch, which hands the two untyped parameters on unchanged. The two toolbox handlers
 * registered here record what was asked in a shared state that Toolbox exposes.
 */
#include "host/src/Environment.hpp"
#include "APIErrors.h"
#include "host/src/Elements.hpp"
#include "host/src/HostState.hpp"

#include <cstdio>
#include <map>

namespace Host {
namespace {

// A function-local static is built on first use, so selector objects in other source files can
// register whatever the initialisation order.
std::map<GSType, SelectorHandler>& EnvironmentHandlers() {
    static std::map<GSType, SelectorHandler> handlers;
    return handlers;
}

std::map<GSType, SelectorHandler>& InterfaceHandlers() {
    static std::map<GSType, SelectorHandler> handlers;
    return handlers;
}

ToolboxState toolbox;
ResetHook resetToolbox([] { toolbox = ToolboxState(); });

// Goes from the highest byte to the lowest: 0x41420043 gives "AB?C", as the zero byte is not
// printable.
std::string FourCC(GSType code) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        char c = static_cast<char>((code >> shift) & 0xFF);
        text += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return text;
}

// Gives nullptr both for a null parameter and for an unknown element type, so the handlers need a
// single check.
const API_ToolBoxItem* ToolOf(void* par) {
    const auto* item = static_cast<const API_ToolBoxItem*>(par);
    return item != nullptr && IsKnownElemType(item->typeID) ? item : nullptr;
}

GSErrCode SelectToolBoxItem(void* par1, void*) {
    const API_ToolBoxItem* item = ToolOf(par1);
    if (item == nullptr)
        return APIERR_BADPARS;
    toolbox.anySelected = true;
    toolbox.selected = *item;
    return NoError;
}

GSErrCode OpenSettingsDialog(void* par1, void*) {
    const API_ToolBoxItem* item = ToolOf(par1);
    if (item == nullptr)
        return APIERR_BADPARS;
    toolbox.settingsDialogs.push_back(*item);
    return NoError;
}

EnvironmentSelector selectToolBoxItem(APIEnv_SelectToolBoxItemID, SelectToolBoxItem);
InterfaceSelector settingsDialog(APIIo_SettingsDialogID, OpenSettingsDialog);

GSErrCode Dispatch(const char* call, std::map<GSType, SelectorHandler>& handlers, GSType code, void* par1,
                   void* par2) {
    // A nonzero result from Enter ends the call before any handler runs.
    if (auto err = Enter(call, FourCC(code)))
        return err;
    // Uses find because operator[] would insert an empty handler for an unknown code, and calling
    // that throws.
    auto it = handlers.find(code);
    if (it == handlers.end())
        return APIERR_BADPARS;
    return it->second(par1, par2);
}

} // namespace

EnvironmentSelector::EnvironmentSelector(API_EnvironmentID code, SelectorHandler handler) {
    // A later registration for the same code replaces the earlier one.
    EnvironmentHandlers()[code] = std::move(handler);
}

InterfaceSelector::InterfaceSelector(API_InterfaceID code, SelectorHandler handler) {
    InterfaceHandlers()[code] = std::move(handler);
}

ToolboxState& Toolbox() {
    return toolbox;
}

} // namespace Host

GSErrCode ACAPI_Environment(API_EnvironmentID code, void* par1, void* par2) {
    return Host::Dispatch("ACAPI_Environment", Host::EnvironmentHandlers(), code, par1, par2);
}

GSErrCode ACAPI_Interface(API_InterfaceID code, void* par1, void* par2) {
    return Host::Dispatch("ACAPI_Interface", Host::InterfaceHandlers(), code, par1, par2);
}
