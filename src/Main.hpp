// The add-on's version and its menu command handler; the entry points are declared by the host.
#pragma once

#include <ACAPinc.h>

#include <string>

namespace Corvane {

// The add-on's version: the project version of CMakeLists.txt (CORVANE_ADDON_VERSION).
extern const std::u16string version_ustr;

} // namespace Corvane

// Runs menu commands 32502 (product manager), 32503 (manual) and 32504 (video link). No
// exception leaves it: a failed command is reported in the session report and returns 0.
GSErrCode MenuCommandHandler(const API_MenuParams* menuParams);
