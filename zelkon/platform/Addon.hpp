// The add-on's own folder and the strings of its resource file, through the host.
#pragma once

#include <cstdint>
#include <string>

namespace zelkon {
namespace platform {

// The folder that holds the add-on, UTF-8. Throws GSException when the host cannot give it.
std::string ApplicationRootPath();
// String `index` of string list `resourceId`; empty when the resource file has none.
std::string GetLocalizedString(std::int16_t resourceId, std::int16_t index);
std::u16string GetLocalizedUString(std::int16_t resourceId, std::int16_t index);

} // namespace platform
} // namespace zelkon
