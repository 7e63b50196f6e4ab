// What the host and the add-on tell each other when the add-on is loaded, and the four entry
// points that every add-on defines.
#pragma once

#include "GSRoot.hpp"

// The host application itself, as the environment record names it.
#if HOST_VERSION == 19
constexpr Int32 APIAppl_ArchiCADID = 0;
#else
constexpr Int32 APIAppl_ArchiCADID = 1;
#endif

struct API_ServerApplicationInfo {
    Int32 serverApplication = 0; // APIAppl_ArchiCADID when the host application itself loads the add-on
    Int32 mainVersion = 0;       // the host version
};

// The name and description the add-on gives for the host's add-on list.
#if HOST_VERSION <= 20
struct API_AddOnInfo {
    char name[256] = {};
    char description[512] = {};
};
#else
struct API_AddOnInfo {
    GS::UniString name;
    GS::UniString description;
};
#endif

struct API_EnvirParams {
    API_ServerApplicationInfo serverInfo;
    API_AddOnInfo addOnInfo;
};

enum API_AddonType : Int32 {
    APIAddon_DontRegister = 0,
    APIAddon_Normal = 2,
};

// Defined by the add-on; the host calls them in this order: CheckEnvironment, and when it
// answers APIAddon_Normal, RegisterInterface and Initialize; FreeData when it unloads.
API_AddonType CheckEnvironment(API_EnvirParams* envir);
GSErrCode RegisterInterface();
GSErrCode Initialize();
GSErrCode FreeData();
