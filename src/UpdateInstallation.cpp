#include "UpdateInstallation.hpp"

#include "LibraryHelpers.hpp"
#include "UpdateTransfer.hpp"

#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Files.hpp"
#include "zelkon/platform/Opener.hpp"
#include "zelkon/platform/Paths.hpp"

#include <boost/filesystem/operations.hpp>
#include <zip.h>

#include <sys/stat.h>

#include <fstream>
#include <memory>
#include <set>
#include <vector>

namespace Corvane {
namespace utils {
namespace {

namespace fs = boost::filesystem;

constexpr const char* LibraryFolder = "CorvaneLibrary";
constexpr const char* ArchiveFile = "Corvane/DBupdate.zip";
constexpr const char* DataFolder = "Corvane";

size_t CUrlBinaryWriter(char* data, size_t size, size_t count, void* stream) {
    auto* out = static_cast<std::ofstream*>(stream);
    if (!out)
        return 0;
    out->write(data, std::streamsize(size * count));
    return out->good() ? size * count : 0;
}

struct ArchiveEntry {
    zip_uint64_t index;
    fs::path relative;
    bool folder;
};

// The entry's path below the destination; false for an absolute path or a ".." part.
bool RelativeEntryPath(const std::string& name, fs::path& relative) {
    if (name.empty() || name.front() == '/')
        return false;
    relative.clear();
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos)
            end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..")
            return false;
        if (!part.empty() && part != ".")
            relative /= part;
        start = end + 1;
    }
    return true;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every folder on the way must be a real folder (or not there yet), so nothing is written
// through a link; a file must not replace a folder.
bool CanPlace(const fs::path& destination, const ArchiveEntry& entry) {
    const fs::path folders = entry.folder ? entry.relative : entry.relative.parent_path();
    fs::path at = destination;
    boost::system::error_code error;
    for (const fs::path& part : folders) {
        at /= part;
        const fs::file_status status = fs::symlink_status(at, error);
        if (status.type() == fs::file_not_found)
            return true;
        if (error || status.type() != fs::directory_file)
            return false;
    }
    if (entry.folder)
        return true;
    const fs::file_status status = fs::symlink_status(destination / entry.relative, error);
    return status.type() == fs::file_not_found || (!error && status.type() != fs::directory_file);
}

bool ReadEntries(zip_t* archive, const fs::path& destination, std::vector<ArchiveEntry>& entries) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        return false;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        const char* name = zip_get_name(archive, i, 0);
        ArchiveEntry entry{i, {}, false};
        if (!name || !RelativeEntryPath(name, entry.relative) || IsLink(archive, i))
            return false;
        entry.folder = std::string(name).back() == '/';
        if (entry.relative.empty()) {
            if (!entry.folder)
                return false;
            continue;
        }
        if (!CanPlace(destination, entry))
            return false;
        entries.push_back(entry);
    }
    return true;
}

bool Extract(zip_t* archive, const ArchiveEntry& entry, const fs::path& target) {
    boost::system::error_code error;
    if (entry.folder) {
        fs::create_directories(target, error);
        return !error;
    }
    fs::create_directories(target.parent_path(), error);
    if (error)
        return false;
    std::ofstream out;
    zelkon::platform::TryOpenOfstream(out, target, std::ios::binary | std::ios::trunc);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    if (!out.is_open() || !file)
        return false;
    std::vector<char> buffer(1 << 16);
    zip_int64_t read = 0;
    while ((read = zip_fread(file.get(), buffer.data(), buffer.size())) > 0)
        out.write(buffer.data(), std::streamsize(read));
    out.close();
    return read == 0 && !out.fail();
}

// Removes the temporary folder on every way out.
struct TemporaryFolder {
    fs::path path;
    ~TemporaryFolder() {
        boost::system::error_code error;
        if (!path.empty())
            fs::remove_all(path, error);
    }
};

} // namespace

void UpdateApplication(const std::string& address) {
    zelkon::platform::OpenUrl(address);
    zelkon::ac::interop::WriteReport(zelkon::platform::GetLocalizedString(17771, 6), true);
}

bool UpdateDatabase(const std::string& address) {
    UnloadLibraryIfPresent(LibraryFolder);
    bool installed = SaveOnlineFile(address, ArchiveFile);
    const std::string archive = zelkon::ac::interop::GetAppDataFullPath2(ArchiveFile);
    if (installed)
        installed = ZipUnCompressFile(archive, zelkon::ac::interop::GetAppDataFullPath2(DataFolder));
    fs::remove(zelkon::platform::ToPath(archive));
    zelkon::ac::interop::WriteReport(zelkon::platform::GetLocalizedString(17772, installed ? 6 : 7), true);
    return installed;
}

bool SaveOnlineFile(const std::string& address, const std::string& relativePath) {
    const fs::path target = zelkon::platform::ToPath(zelkon::ac::interop::GetAppDataFullPath2(relativePath));
    if (!fs::exists(target.parent_path()))
        fs::create_directories(target.parent_path());
    std::ofstream out;
    zelkon::platform::TryOpenOfstream(out, target, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return false;
    UpdateTransfer transfer;
    const bool received = transfer.Prepare(address.c_str(), UpdateTransfer::Kind::File, CUrlBinaryWriter, &out) &&
                          transfer.Perform();
    out.close();
    return received && !out.fail();
}

bool ZipUnCompressFile(const std::string& archivePath, const std::string& folder) {
    int error = 0;
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error),
                                                      zip_discard);
    const fs::path destination = zelkon::platform::ToPath(folder);
    std::vector<ArchiveEntry> entries;
    if (!archive || !ReadEntries(archive.get(), destination, entries))
        return false;

    boost::system::error_code fsError;
    TemporaryFolder temporary{destination / fs::unique_path(".DBupdate-%%%%-%%%%-%%%%", fsError)};
    if (fsError || !fs::create_directory(temporary.path, fsError))
        return false;
    for (const ArchiveEntry& entry : entries)
        if (!Extract(archive.get(), entry, temporary.path / entry.relative))
            return false;

    std::set<fs::path> placed;
    for (const ArchiveEntry& entry : entries) {
        const fs::path target = destination / entry.relative;
        if (entry.folder) {
            fs::create_directories(target, fsError);
        } else if (placed.insert(entry.relative).second) {
            fs::create_directories(target.parent_path(), fsError);
            if (!fsError)
                fs::rename(temporary.path / entry.relative, target, fsError);
        }
        if (fsError)
            return false;
    }
    return true;
}

} // namespace utils
} // namespace Corvane
