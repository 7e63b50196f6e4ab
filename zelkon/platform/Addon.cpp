#include "zelkon/platform/Addon.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"

namespace zelkon {
namespace platform {

std::string ApplicationRootPath() {
    return S(ac::interop::GetAddonDirectoryU());
}

std::string GetLocalizedString(std::int16_t resourceId, std::int16_t index) {
    return S(ac::interop::GetLocalizedUString(resourceId, index));
}

std::u16string GetLocalizedUString(std::int16_t resourceId, std::int16_t index) {
    return ac::interop::GetLocalizedUString(resourceId, index);
}

} // namespace platform
} // namespace zelkon
