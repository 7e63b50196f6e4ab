/*
 * Keeps the project's library folders and answers the selectors that read and replace them.
 * SetLibraries checks all folders, stores the list and then has LoadLibraryParts add the parts
 * found below them to LibParts(). The two EnvironmentSelector objects pair each handler with its
 * selector ID.
 */
#include "host/src/LibraryList.hpp"
#include "APIErrors.h"
#include "API_Environment.h"
#include "API_LibraryList.h"
#include "host/src/Environment.hpp"
#include "host/src/HostState.hpp"
#include "host/src/LibParts.hpp"

#include <filesystem>

namespace Host {
namespace {

std::vector<std::string> libraries;
ResetHook resetLibraries([] { libraries.clear(); });

// As a host loads its libraries: every .gsm file below a library folder becomes a library part
// named by its file name, unless a part of that name is there already.
void LoadLibraryParts(const std::vector<std::string>& folders) {
    for (const auto& folder : folders) {
        std::error_code error;
        // Errors arrive in error instead of as exceptions: a folder that cannot be read ends its
        // own scan, and the next one is still loaded.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            // The extension must match exactly; "Door.GSM" is passed over.
            if (!it->is_regular_file(error) || it->path().extension() != ".gsm")
                continue;
            std::u16string name = GS::UniString(it->path().filename().string()).Units();
            // The file name alone counts, not its folder: of a/Door.gsm and b/Door.gsm, the first
            // one met is kept.
            bool known = false;
            for (const LibPartRecord& part : LibParts())
                known = known || part.fileName == name;
            if (!known) {
                LibPartRecord part;
                part.fileName = name;
                part.location = it->path().string();
                AddLibPart(part);
            }
        }
    }
}

GSErrCode GetLibraries(void* par1, void*) {
    auto* list = static_cast<GS::Array<API_LibraryInfo>*>(par1);
    if (list == nullptr)
        return APIERR_BADPARS;
    list->Clear();
    for (const auto& path : libraries) {
        API_LibraryInfo info;
        info.location = IO::Location(path.c_str());
        list->Push(info);
    }
    return NoError;
}

GSErrCode SetLibraries(void* par1, void*) {
    const auto* list = static_cast<const GS::Array<API_LibraryInfo>*>(par1);
    if (list == nullptr)
        return APIERR_BADPARS;
    if (!ChangesAllowed())
        return APIERR_REFUSEDCMD;
    // Collected aside, so a bad folder late in the list leaves the current libraries unchanged.
    std::vector<std::string> paths;
    for (const auto& info : *list) {
        std::error_code error;
        if (info.location.IsEmpty() || !std::filesystem::is_directory(info.location.Utf8Path(), error))
            return APIERR_BADPARS;
        paths.push_back(info.location.Utf8Path());
    }
    libraries = paths;
    // Loading appends and removes nothing, so indices handed out earlier keep their parts, and
    // parts of folders no longer listed stay.
    LoadLibraryParts(paths);
    return NoError;
}

EnvironmentSelector getLibraries(APIEnv_GetLibrariesID, GetLibraries);
EnvironmentSelector setLibraries(APIEnv_SetLibrariesID, SetLibraries);

} // namespace

std::vector<std::string>& LibraryList() {
    return libraries;
}

} // namespace Host
