// The online update of the add-on and of its catalogue.
#pragma once

namespace Corvane {
namespace utils {

// True when an add-on or catalogue update was started; the menu command then ends.
bool CheckOnlineUpdate();

} // namespace utils
} // namespace Corvane
