// Installing an update the user accepted: the add-on's installer is opened in the browser, a
// catalogue archive is downloaded and unpacked over the data folder ("Corvane" in the shared
// application-data folder).
#pragma once

#include "src/UpdateTransfer.hpp"

#include <boost/system/error_code.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Corvane {
namespace utils {

// Opens the installer's address in the browser and tells the user; false, with the user told so,
// when the address was refused or no browser could be started.
bool UpdateApplication(const std::string& address);

enum class CatalogueUpdate {
    Installed,
    Refused,    // the download failed or the archive was refused: no data file changed
    NotStarted, // "Corvane/DBupdate.zip" is there and is no regular file: nothing was done
};

// False, with the user told so, when "Corvane/DBupdate.zip" is there and is no regular file: the
// update cannot start, and the user is not asked about it.
bool CanStartCatalogueUpdate();

// Takes the object library out of the project, downloads the archive to
// "Corvane/DBupdate.zip", unpacks it into the data folder, deletes it and tells the user whether
// the catalogue was updated (and where old files are kept when a failed swap could not put them
// back). The archive is refused whole when it is over a limit of the settings, holds an entry
// ZipUnCompressFile refuses, changes no data file, or brings a data file that does not read with
// its reader ("Corvane_DB.xml", "attributes.xml", "TG_listazasDB.xml") or a picture over the
// picture limits. Throws the file-system error when the data folder cannot be made or the
// archive cannot be deleted.
CatalogueUpdate UpdateDatabase(const std::string& address);

// Downloads `address` to `relativePath` below the shared application-data folder, replacing the
// file, its folders made when missing. False when the file cannot be written or the transfer is
// incomplete, not a success or over the archive limits; the file then holds what arrived.
bool SaveOnlineFile(const std::string& address, const std::string& relativePath, const UpdateLimits& limits);

// One move of the swap; sets `error` when it fails.
using FileMove =
    std::function<void(const std::string& from, const std::string& to, boost::system::error_code& error)>;

// Asked by ZipUnCompressFile before anything is moved: the folder holding the unpacked entries,
// and the paths (relative, "/" between parts) of the files that are new or differ from the file
// in place. False refuses the archive.
using StagedCheck = std::function<bool(const std::string& staged, const std::vector<std::string>& changed)>;

// Unpacks the zip archive into `folder`, overwriting files of the same path and keeping the
// others. All or nothing: the entries are unpacked into a temporary folder inside `folder`,
// checked, and only then swapped in (SwapIntoPlace). False, with `folder` unchanged, for an
// archive that cannot be read whole, has more entries or more unpacked bytes than the limits, an
// entry that is a link, has an absolute path, a ".." part or a "\" (a separator elsewhere), names
// the user's own data "addon_data.xml" or its copies aside, or would be written through a link or
// over a folder, and when `accept` refuses. The swap moves files with `move` (a rename when
// empty); `keptAside` as for SwapIntoPlace.
bool ZipUnCompressFile(const std::string& archive, const std::string& folder, const UpdateLimits& limits,
                       const StagedCheck& accept = {}, std::string* keptAside = nullptr,
                       const FileMove& move = {});

// Moves the entries (relative paths; a folder ends in "/") from `staged` into `folder`, in order:
// an old file of the same path is moved aside first, then the new one in, missing folders made.
// On any failure every step is undone (new files out, old files back, made folders removed) and
// the result is false. An old file that cannot be put back stays in a ".DBold-" folder inside
// `folder`, whose path `keptAside` then receives.
bool SwapIntoPlace(const std::string& staged, const std::string& folder,
                   const std::vector<std::string>& entries, const FileMove& move,
                   std::string* keptAside = nullptr);

} // namespace utils
} // namespace Corvane
