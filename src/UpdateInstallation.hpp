// Installing an update the user accepted: the add-on's installer is opened in the browser, a
// catalogue archive is downloaded and unpacked over the data folder ("Corvane" in the shared
// application-data folder).
#pragma once

#include <string>

namespace Corvane {
namespace utils {

// Opens the installer's address in the browser and tells the user.
void UpdateApplication(const std::string& address);

// Takes the object library out of the project, downloads the archive to
// "Corvane/DBupdate.zip", unpacks it into the data folder, deletes it and tells the user whether
// the catalogue was updated. A failed download or a refused archive changes no data file. Throws
// the file-system error when the data folder cannot be made or the archive cannot be deleted.
bool UpdateDatabase(const std::string& address);

// Downloads `address` to `relativePath` below the shared application-data folder, replacing the
// file, its folders made when missing. False when the file cannot be written or the transfer is
// incomplete or not a success; the file then holds what arrived.
bool SaveOnlineFile(const std::string& address, const std::string& relativePath);

// Unpacks the zip archive into `folder`, overwriting files of the same path and keeping the
// others. All or nothing: the entries are unpacked into a temporary folder inside `folder` and
// only then moved into place. False, with `folder` unchanged, for an archive that cannot be
// read whole, an entry that is a link, has an absolute path or a ".." part, or would be written
// through a link or over a folder.
bool ZipUnCompressFile(const std::string& archive, const std::string& folder);

} // namespace utils
} // namespace Corvane
