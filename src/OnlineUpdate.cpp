#include "OnlineUpdate.hpp"

namespace Corvane {
namespace utils {

// The update check comes later; until then no update is ever started.
bool CheckOnlineUpdate() {
    return false;
}

} // namespace utils
} // namespace Corvane
