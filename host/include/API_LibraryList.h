// The project's library list: the folders whose library parts the project uses.
#pragma once

#include "GSRoot.hpp"
#include "Location.hpp"

// One library of the list.
struct API_LibraryInfo {
    IO::Location location; // the library folder
};

// ACAPI_Environment(APIEnv_GetLibrariesID, GS::Array<API_LibraryInfo>* list): the list, in order.
// ACAPI_Environment(APIEnv_SetLibrariesID, const GS::Array<API_LibraryInfo>* list): replaces the
// whole list; a project change (APIERR_REFUSEDCMD outside a command). A folder that is not there
// is refused with APIERR_BADPARS and the list stays as it was.
