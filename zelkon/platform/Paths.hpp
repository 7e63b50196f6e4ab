// Conversions between texts and file-system paths, and the user's application-support folder.
#pragma once

#include <boost/filesystem/path.hpp>

#include <string>

namespace zelkon {
namespace platform {

// Paths hold UTF-8 text.
boost::filesystem::path ToPath(const std::u16string& text);
boost::filesystem::path ToPath(const std::string& text);
std::string ToString(const boost::filesystem::path& path);
std::u16string ToUString(const boost::filesystem::path& path);

// $HOME/Library/Application Support. Without HOME the home folder of the user database is taken,
// and failing that the result is the relative "Library/Application Support". The flag has no
// effect. The add-on's data files are not found here but in the host's shared folder.
std::string GetAppDataDir(bool unused = false);
std::u16string GetAppDataDirU(bool unused = false);

} // namespace platform
} // namespace zelkon
