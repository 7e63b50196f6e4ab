// The add-on's entry points.
#include "ACAPinc.h"
#include "Main.hpp"

#include <cstdio>

namespace Corvane {

const GS::UniString version_ustr("1.11");

} // namespace Corvane

namespace {

struct MenuEntry {
    GSResID menu;
    GSResID prompt;
};
constexpr MenuEntry menus[] = {{32502, 32522}, {32503, 32523}, {32504, 32524}};

GSErrCode MenuCommandHandler(const API_MenuParams*) {
    return NoError;
}

} // namespace

API_AddonType CheckEnvironment(API_EnvirParams* envir) {
    if (envir->serverInfo.serverApplication != APIAppl_ArchiCADID)
        return APIAddon_DontRegister;
    GSResModule module = ACAPI_GetOwnResModule();
#if HOST_VERSION <= 20
    char format[API_ResStringBytes] = {};
    ACAPI_Resource_GetLocStr(envir->addOnInfo.name, 32000, 1, module);
    ACAPI_Resource_GetLocStr(format, 32000, 2, module);
    std::snprintf(envir->addOnInfo.description, sizeof envir->addOnInfo.description, format,
                  Corvane::version_ustr.ToCStr().Get());
#else
    GS::UniChar::Layout name[API_ResStringUnits] = {};
    GS::UniChar::Layout format[API_ResStringUnits] = {};
    ACAPI_Resource_GetLocUStr(name, 32000, 1, module);
    ACAPI_Resource_GetLocUStr(format, 32000, 2, module);
    envir->addOnInfo.name = GS::UniString(name);
    envir->addOnInfo.description =
        GS::UniString::Printf(GS::UniString(format), Corvane::version_ustr.ToCStr().Get());
#endif
    return APIAddon_Normal;
}

GSErrCode RegisterInterface() {
    for (const auto& entry : menus)
        if (GSErrCode err = ACAPI_Register_Menu(entry.menu, entry.prompt, MenuCode_UserDef, 0))
            return err;
    return NoError;
}

GSErrCode Initialize() {
    for (const auto& entry : menus)
        if (GSErrCode err = ACAPI_Install_MenuHandler(entry.menu, MenuCommandHandler))
            return err;
    return NoError;
}

GSErrCode FreeData() {
    return NoError;
}
