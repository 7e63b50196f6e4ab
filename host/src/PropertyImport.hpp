// The property definition texts imported into the project, for tests.
#pragma once

#include "GSTypes.hpp"

#include <string>
#include <vector>

namespace Host {

struct PropertyImport {
    std::u16string xml;
    Int32 policy;
};
std::vector<PropertyImport>& PropertyImports();

} // namespace Host
