// The add-on's menus, and the protocol by which the host finds an add-on in its bundle.
#pragma once

#include "APIEnvir.h"
#include "API_Resources.h"
#include "GSRoot.hpp"

// Where a menu goes; 0 puts it into the host's menu of add-on commands.
enum APIMenuCodeID : Int32 { MenuCode_UserDef = 0 };

struct API_MenuItemRef {
    GSResID menuResID = 0;
    Int32 itemIndex = 0; // from 1
};

struct API_MenuParams {
    API_MenuItemRef menuItemRef;
};

using APIMenuCommandProc = GSErrCode(const API_MenuParams* menuParams);

// Registers the menu of resource menuResID (its texts from the add-on's resource file) with the
// prompts of string list promptResID. Allowed inside RegisterInterface only. APIERR_BADID when
// the resource file has no such menu, APIERR_NAMEALREADYUSED for a menu registered twice.
GSErrCode ACAPI_Register_Menu(GSResID menuResID, GSResID promptResID, APIMenuCodeID menuPosCode,
                              GSFlags menuFlags);
// Installs the handler of a registered menu. Allowed inside Initialize only. APIERR_BADID for a
// menu that was not registered.
GSErrCode ACAPI_Install_MenuHandler(GSResID menuResID, APIMenuCommandProc* handler);

// The loader protocol. A bundle exports two C functions (the development kit's glue in every
// add-on defines them):
//   APIAddOn_GetEntryPoints fills the entry points and the interface version the add-on was
//   built for, and returns NoError;
//   APIAddOn_SetHostInfo receives what the host hands the add-on and answers NoError when the
//   add-on can run in that host.
// The host calls APIAddOn_GetEntryPoints first, then APIAddOn_SetHostInfo, then the entry points.
constexpr Int32 API_AddOnProtocolVersion = 1;

struct API_AddOnEntryPoints {
    Int32 protocolVersion = 0;
    Int32 hostVersion = 0; // the host version the add-on was built for
    API_AddonType (*checkEnvironment)(API_EnvirParams*) = nullptr;
    GSErrCode (*registerInterface)() = nullptr;
    GSErrCode (*initialize)() = nullptr;
    GSErrCode (*freeData)() = nullptr;
};

struct API_HostInfo {
    Int32 protocolVersion = 0;
    Int32 hostVersion = 0;
};

extern "C" {
using APIAddOn_GetEntryPointsProc = GSErrCode(API_AddOnEntryPoints* entryPoints);
using APIAddOn_SetHostInfoProc = GSErrCode(const API_HostInfo* hostInfo);
}
constexpr const char* APIAddOn_GetEntryPointsName = "APIAddOn_GetEntryPoints";
constexpr const char* APIAddOn_SetHostInfoName = "APIAddOn_SetHostInfo";
