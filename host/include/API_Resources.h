// The add-on's own resource file: localized string lists, menus, dialogs, tab pages, icons, alerts.
#pragma once

#include "GSRoot.hpp"

using GSResID = Int16;
using GSResModule = Int32;

// A resource string holds at most 255 UTF-16 code units; the buffers handed to the string
// calls must hold API_ResStringUnits code units, or API_ResStringBytes bytes for the narrow form.
constexpr USize API_ResStringUnits = 256;
constexpr USize API_ResStringBytes = 1024;

// The module of the add-on's own resource file.
GSResModule ACAPI_GetOwnResModule();

// String `index` (from 1) of string list `resID`, with its terminating zero. A string that is not
// there leaves the buffer as it was and returns APIERR_BADID; an unknown module APIERR_BADPARS;
// a resource file that cannot be read APIERR_GENERAL.
GSErrCode ACAPI_Resource_GetLocUStr(GS::UniChar::Layout* buffer, GSResID resID, Int32 index,
                                    GSResModule module);
// The same as UTF-8 text.
GSErrCode ACAPI_Resource_GetLocStr(char* buffer, GSResID resID, Int32 index, GSResModule module);
