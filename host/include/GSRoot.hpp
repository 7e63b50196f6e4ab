// GSRoot: the host's base types, strings, arrays, identifiers and memory handles.
#pragma once

#include "GSTypes.hpp"
#include "GSMemory.hpp"
#include "UniString.hpp"
#include "Array.hpp"
#include "GSGuid.hpp"
#include "GSPair.hpp"
#include "GSOptional.hpp"
#include "CH.hpp"
