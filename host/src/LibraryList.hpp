// The project's library list (selectors 'GLIB' and 'SLIB' of ACAPI_Environment).
#pragma once

#include <string>
#include <vector>

namespace Host {

// The library folders of the project, as UTF-8 paths, in order.
std::vector<std::string>& LibraryList();

} // namespace Host
