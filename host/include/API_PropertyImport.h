// Importing property groups and definitions from the host's XML form of them.
#pragma once

#include "GSRoot.hpp"

#if HOST_VERSION >= 21

enum API_PropertyDefinitionConflictPolicy : Int32 {
    API_KeepExisting = 0,
    API_ReplaceExisting = 1,
    API_AppendNew = 2,
};

// A project change.
GSErrCode ACAPI_Property_Import(const GS::UniString& propertyXml,
                                API_PropertyDefinitionConflictPolicy policy);

#endif
