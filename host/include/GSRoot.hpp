// GSRoot: the host's base types, strings, arrays, identifiers and memory handles.
#pragma once

#include "Array.hpp"
#include "CH.hpp"
#include "GSGuid.hpp"
#include "GSMemory.hpp"
#include "GSOptional.hpp"
#include "GSPair.hpp"
#include "GSTypes.hpp"
#include "UniString.hpp"
