/*
 * Adds the command's data folder, or a sub-folder of it, to the host's library list, takes it out
 * again, and opens a PDF found in the data folder. Loading and unloading both read the whole list,
 * change one entry and write the whole list back, and they recognise a library by its location.
 * The same folderName must therefore be given to both.
 */
#include "src/LibraryHelpers.hpp"

#include "src/Messages.hpp"

#include "zelkon/ac/interop/GSException.hpp"
#include "zelkon/platform/Opener.hpp"

#include <new>
#include <string>

namespace Corvane {
namespace utils {
namespace {

constexpr const char* DataFolderName = "Corvane";

// The data folder, or its sub-folder `folderName`; false when a name cannot be appended.
bool AppendDataFolder(IO::Location& location, const char* folderName) {
    if (location.AppendToLocal(IO::Name(DataFolderName)) != NoError)
        return false;
    return folderName == nullptr || location.AppendToLocal(IO::Name(folderName)) == NoError;
}

// Throws instead of returning a code, so TryLoadLibraryIfNotPresent and UnloadLibraryIfPresent can
// throw too when the host has no shared folder to offer.
IO::Location SharedAppData() {
    IO::Location location;
    if (GSErrCode err = IO::fileSystem.GetSpecialLocation(IO::FileSystem::ApplicationDataShared, &location))
        throw zelkon::ac::interop::GSException(err);
    return location;
}

std::string Extension(const IO::Name& name) {
    // The characters are copied into the returned string before the temporary from ToCStr is
    // destroyed.
    return name.GetExtension().ToCStr().Get();
}

} // namespace

GSErrCode TryLoadLibraryIfNotPresent(const char* folderName) {
    GS::Array<API_LibraryInfo> libraries;
    // Without the list the library cannot be looked for nor added.
    if (GSErrCode err = ACAPI_Environment(APIEnv_GetLibrariesID, &libraries))
        return err;

    IO::Location location = SharedAppData();
    if (!AppendDataFolder(location, folderName))
        return APIERR_GENERAL;
    IO::Folder folder(location, IO::Folder::Fail);
    if (folder.GetStatus() != NoError)
        return APIERR_GENERAL;

    // A library already in the list counts as success, and the host's list is not set again.
    for (const auto& library : libraries)
        if (library.location == location)
            return NoError;

    try {
        API_LibraryInfo library;
        library.location = location;
        // Appended to the list just read, because the host is given the complete list and the
        // user's other libraries must stay in it.
        libraries.Push(library);
    } catch (const std::bad_alloc&) {
        return APIERR_MEMFULL;
    }
    try {
        return ACAPI_Environment(APIEnv_SetLibrariesID, &libraries);
    } catch (...) {
        return APIERR_GENERAL;
    }
}

void UnloadLibraryIfPresent(const char* folderName) {
    GS::Array<API_LibraryInfo> libraries;
    if (ACAPI_Environment(APIEnv_GetLibrariesID, &libraries) != NoError)
        return;

    IO::Location location = SharedAppData();
    if (!AppendDataFolder(location, folderName))
        return;
    IO::Folder folder(location, IO::Folder::Fail);
    if (folder.GetStatus() != NoError)
        return;

    for (USize i = 0; i < libraries.GetSize(); ++i)
        if (libraries[i].location == location) {
            // Deleting shifts the later entries, so the loop is left at once; only the first match
            // is removed.
            libraries.Delete(i);
            ACAPI_Environment(APIEnv_SetLibrariesID, &libraries);
            return;
        }
}

// Callback for Enumerate: true goes on to the next entry, false stops at the first match. userData
// must point to a location that holds the folder, which then becomes the path of the entry. The
// comparison is exact, so "Manual.PDF" does not match.
bool ec(const IO::Folder&, const IO::Name& entryName, bool, void* userData) {
    if (Extension(entryName) != "pdf")
        return true;
    static_cast<IO::Location*>(userData)->AppendToLocal(entryName);
    return false;
}

void TryOpenPdfIfPresent() {
    // Without the shared folder there is no data folder; a relative path would lead elsewhere.
    IO::Location dataFolder;
    if (IO::fileSystem.GetSpecialLocation(IO::FileSystem::ApplicationDataShared, &dataFolder) != NoError ||
        !AppendDataFolder(dataFolder, nullptr))
        return;

    // Starts as the folder itself and changes only when ec finds a match. Without one its last
    // name is still "Corvane", which has no "pdf" extension, and the test below reports the manual
    // as missing.
    IO::Location found = dataFolder;
    IO::Folder(dataFolder, IO::Folder::Ignore).Enumerate(ec, &found);

    GS::UniString path;
    GS::UniString folderPath;
    if (found.ToPath(&path) != NoError || dataFolder.ToPath(&folderPath) != NoError)
        return;
    IO::Name last;
    if (found.GetLastLocalName(&last) != NoError || Extension(last) != "pdf") {
        ReportMessage(MessageId::ManualMissing, folderPath.ToCStr().Get());
        return;
    }
    // Only a regular file inside the data folder is handed to the system's opener.
    zelkon::platform::OpenFile(path.ToCStr().Get(), folderPath.ToCStr().Get());
}

} // namespace utils
} // namespace Corvane
