/*
 * Resolves one of three special folders to the directory a host setting names, and hands it out if
 * that directory exists.
 */
#include "FileSystem.hpp"
#include "APIErrors.h"
#include "host/src/HostState.hpp"

#include <filesystem>

namespace IO {

FileSystem fileSystem;

GSErrCode FileSystem::GetSpecialLocation(SpecialLocation which, Location* location) {
    if (auto err = Host::Enter("IO::FileSystem::GetSpecialLocation", std::to_string(which)))
        return err;
    const char* setting = nullptr;
    switch (which) {
    case ApplicationDataLocal:
        setting = "appdata-local";
        break;
    case ApplicationDataRoaming:
        setting = "appdata-roaming";
        break;
    case ApplicationDataShared:
        setting = "appdata";
        break;
    }
    // An unlisted selector leaves setting null and ends here, as does a null output pointer.
    if (setting == nullptr || location == nullptr)
        return IO_ERR_BADLOCATION;
    std::string value = Host::GetSetting(setting);
    std::error_code ec;
    if (value.empty() || !std::filesystem::is_directory(value, ec))
        return IO_ERR_NOTFOUND;
    // A relative setting is resolved against the working directory; *location is written after
    // this has succeeded.
    auto absolute = std::filesystem::absolute(value, ec);
    if (ec)
        return IO_ERR_NOTFOUND;
    *location = Location(absolute.lexically_normal().string().c_str());
    return NoError;
}

} // namespace IO
