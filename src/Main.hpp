// What the add-on's entry points share with the rest of the add-on.
#pragma once

#include <UniString.hpp>

namespace Corvane {

// The add-on's version, "1.11": shown in its description, compared with the own-data file's
// and with the update server's.
extern const GS::UniString version_ustr;

} // namespace Corvane
