#pragma once

#include "API_Base.h"

namespace Host {

// Deterministic identifiers whose sixteen bytes all differ from each other, so that a byte-order
// mistake shows. Restarts on every project reset.
API_Guid NewGuid();

} // namespace Host
