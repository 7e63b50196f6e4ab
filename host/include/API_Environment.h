// The host environment: the toolbox, the interface's dialogs and the add-on's own location.
#pragma once

#include "API_Elements.h"
#include "GSRoot.hpp"
#include "Location.hpp"

// Selectors of ACAPI_Environment (four-character codes).
enum API_EnvironmentID : GSType {
    APIEnv_SelectToolBoxItemID = 0x53544258, // 'STBX': par1 is an API_ToolBoxItem*
    APIEnv_GetLibrariesID = 0x474C4942,      // 'GLIB'
    APIEnv_SetLibrariesID = 0x534C4942,      // 'SLIB'
};

// Selectors of ACAPI_Interface.
enum API_InterfaceID : GSType {
    APIIo_SettingsDialogID = 0x53455444, // 'SETD': par1 is an API_ToolBoxItem*, opens that tool's settings
    APIIo_SetUserControlCallbackID = 0x53554343, // 'SUCC': par1 is an API_UCCallbackType*
};

// Registers an attribute picker (a user control item of a dialog) with the host, which then
// fills it with the attributes of `type`.
struct API_UCCallbackType {
    Int32 type;
    short dialogID;
    short itemID;
};

// A tool of the toolbox: an element type and its variation.
struct API_ToolBoxItem {
    API_ElemTypeID typeID;
    API_ElemVariationID variationID;
};

// APIERR_BADPARS for a selector the host does not serve.
GSErrCode ACAPI_Environment(API_EnvironmentID code, void* par1 = nullptr, void* par2 = nullptr);
GSErrCode ACAPI_Interface(API_InterfaceID code, void* par1 = nullptr, void* par2 = nullptr);

// The add-on's own file (the bundle). APIERR_GENERAL when the host does not know it.
GSErrCode ACAPI_GetOwnLocation(IO::Location* ownFileLoc);
