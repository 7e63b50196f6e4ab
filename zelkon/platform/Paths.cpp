#include "zelkon/platform/Paths.hpp"

#include "zelkon/Strings.hpp"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zelkon {
namespace platform {
namespace {

std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"))
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return {};
}

boost::filesystem::path AppDataPath() {
    return boost::filesystem::path(HomeFolder()) / "Library/Application Support";
}

} // namespace

boost::filesystem::path ToPath(const std::u16string& text) {
    return boost::filesystem::path(S(text));
}

boost::filesystem::path ToPath(const std::string& text) {
    return boost::filesystem::path(text);
}

std::string ToString(const boost::filesystem::path& path) {
    return path.string();
}

std::u16string ToUString(const boost::filesystem::path& path) {
    return U(path.string());
}

std::string GetAppDataDir(bool) {
    return ToString(AppDataPath());
}

std::u16string GetAppDataDirU(bool) {
    return ToUString(AppDataPath());
}

} // namespace platform
} // namespace zelkon
