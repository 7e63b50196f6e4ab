// Folders of the add-on's data folder (the "Corvane" folder of the shared application data): the
// object library in the project's library list, and the PDF manual.
#pragma once

#include <ACAPinc.h>

namespace Corvane {
namespace utils {

// Adds the data folder's sub-folder `folderName` to the project's library list unless it is
// there. The host's error when it does not give the list; APIERR_GENERAL when the folder cannot be
// opened, APIERR_MEMFULL when the list cannot grow, otherwise the host's answer to setting the
// list. Throws GSException when the host cannot give the shared application-data folder.
GSErrCode TryLoadLibraryIfNotPresent(const char* folderName);

// Removes the first entry of that folder from the list; silent when there is nothing to remove.
// Throws GSException as above.
void UnloadLibraryIfPresent(const char* folderName);

// Opens the first entry of the data folder whose extension is "pdf" (case-sensitive), when it is
// a regular file inside the data folder. Without one the user is told where it was looked for.
void TryOpenPdfIfPresent();

// The enumeration callback of TryOpenPdfIfPresent; userData is the location being built. Appends
// the first "pdf" entry to it and stops.
bool ec(const IO::Folder& folder, const IO::Name& entryName, bool isFolder, void* userData);

} // namespace utils
} // namespace Corvane
