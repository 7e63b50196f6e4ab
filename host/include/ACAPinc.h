// The host's programming interface, as far as the add-on calls it.
#pragma once

#include "GSRoot.hpp"
#include "APIErrors.h"
#include "API_Base.h"
#include "API_Attributes.h"
#include "Location.hpp"
#include "Folder.hpp"
#include "FileSystem.hpp"
#include "APIEnvir.h"
#include "API_AddOn.h"
#include "API_Resources.h"
#include "API_Report.h"
#include "API_LibParts.h"
#include "API_Elements.h"
#include "API_Environment.h"
#include "API_LibraryList.h"
