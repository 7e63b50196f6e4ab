#include "zelkon/ac/dgx/Observers.hpp"

#include "zelkon/ac/interop/ReportWriter.hpp"

namespace zelkon {
namespace ac {
namespace dgx {

void ReportFailure(const std::string& message) noexcept {
    try {
        interop::WriteReport(message, true);
    } catch (...) {
        // Nothing is left to tell the user with; the dialog goes on all the same.
    }
}

} // namespace dgx
} // namespace ac
} // namespace zelkon
