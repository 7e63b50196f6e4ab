// The host's programming interface, as far as the add-on calls it.
#pragma once

#include "GSRoot.hpp"
#include "APIErrors.h"
#include "API_Base.h"
#include "API_Attributes.h"
