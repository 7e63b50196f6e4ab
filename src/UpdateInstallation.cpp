/*
 * Replaces the add-on's data files from a downloaded zip archive in one step, and starts an
 * installer download in the browser. UpdateDatabase saves the archive, has it unpacked into a
 * temporary folder inside the data folder, and passes AcceptUpdate as the check that runs before
 * an installed file is moved. ReadEntries first judges the archive by its directory, Extract then
 * counts the bytes that really come out, and SwapIntoPlace moves old files aside and new ones in,
 * keeping a record from which a failed swap is undone. Through keptAside UpdateDatabase learns
 * that old files could not be put back, and words its report accordingly.
 */
#include "src/UpdateInstallation.hpp"

#include "src/LibraryHelpers.hpp"
#include "src/Messages.hpp"
#include "src/UpdateTransfer.hpp"
#include "src/db/CorvaneImportContext.hpp"
#include "src/db/ListXmlHandler.hpp"

#include "zelkon/PictureSize.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"
#include "zelkon/importers/ACAttributeImportContext.hpp"
#include "zelkon/importers/ImportFromXmlFile.hpp"
#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Files.hpp"
#include "zelkon/platform/Opener.hpp"
#include "zelkon/platform/Paths.hpp"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/filesystem/operations.hpp>
#include <zip.h>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <locale>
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
// File names inside the data folder.
constexpr const char* CatalogueFile = "Corvane_DB.xml";
constexpr const char* AttributeFile = "attributes.xml";
constexpr const char* ListingRulesFile = "TG_listazasDB.xml";
constexpr const char* PicturesFolder = "Pictures";
constexpr const char* OwnDataFile = "addon_data.xml";

// The write callback SaveOnlineFile hands to UpdateTransfer. libcurl takes a result other than the
// number of bytes offered as a write error and ends the transfer, so a full disk stops the
// download instead of leaving a gap in the file.
size_t CUrlBinaryWriter(char* data, size_t size, size_t count, void* stream) {
    auto* out = static_cast<std::ofstream*>(stream);
    if (!out)
        return 0;
    out->write(data, std::streamsize(size * count));
    return out->good() ? size * count : 0;
}

struct ArchiveEntry {
    // Extract opens the entry by this index, not by name, so two entries of the same path are
    // still told apart.
    zip_uint64_t index;
    fs::path relative;
    bool folder;
};

// The entry's path below the destination; false for an absolute path, a ".." part or a "\",
// which is a separator on another platform the add-on is built for.
bool RelativeEntryPath(const std::string& name, fs::path& relative) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    relative.clear();
    size_t start = 0;
    // Runs once more when `start` equals the size, which yields the empty part after a trailing
    // "/". "Pictures/a.png" gives "Pictures" and "a.png"; "./Pictures//" gives just "Pictures", as
    // empty and "." parts are dropped; "./" leaves `relative` empty, which ReadEntries handles.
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

// The user's own products and templates, and the copies of them kept aside ("addon_data.xml.bak",
// ...): no catalogue update brings them. Compared without case, as the data folder's file system
// may do.
bool IsOwnData(const fs::path& relative) {
    // Only the first part is compared, and as a prefix: "Addon_Data.xml.bak" matches,
    // "Pictures/addon_data.xml" does not. The path must not be empty, since begin() is
    // dereferenced; ReadEntries skips empty paths before it asks.
    return boost::algorithm::istarts_with(relative.begin()->string(), OwnDataFile, std::locale::classic());
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    // An entry whose attributes cannot be read counts as a link, so ReadEntries refuses the
    // archive rather than guess.
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return true;
    // Archives made on Unix keep the file mode in the upper 16 bits. For attributes 0xA1FF0000 the
    // shift gives 0xA1FF, and the S_IFMT mask leaves 0xA000, which is S_IFLNK.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every folder on the way must be a real folder (or not there yet), so nothing is written
// through a link; a file must not replace a folder.
bool CanPlace(const fs::path& destination, const ArchiveEntry& entry) {
    // A folder entry is checked along its whole path, a file entry along its parents only; the
    // file's own place is looked at last, where an existing file may be replaced.
    const fs::path folders = entry.folder ? entry.relative : entry.relative.parent_path();
    fs::path at = destination;
    boost::system::error_code error;
    for (const fs::path& part : folders) {
        at /= part;
        // symlink_status does not follow links, so a link to a folder shows up as a link and is
        // refused. The missing case is tested before `error`, which may be set for a missing path
        // too; below a missing folder nothing can be in the way.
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

// Judges the whole archive from its directory before anything is unpacked: a single bad entry
// refuses all of it. On false, `entries` may hold the entries before the bad one and must not be
// used.
bool ReadEntries(zip_t* archive, const fs::path& destination, const UpdateLimits& limits,
                 std::vector<ArchiveEntry>& entries) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // The sign is tested first, because a negative count would turn into a huge number in the
    // cast.
    if (count < 0 || std::uint64_t(count) > limits.entries)
        return false;
    std::uint64_t unpacked = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        const char* name = zip_get_name(archive, i, 0);
        ArchiveEntry entry{i, {}, false};
        if (!name || !RelativeEntryPath(name, entry.relative) || IsLink(archive, i))
            return false;
        // back() is valid here: RelativeEntryPath has already refused an empty name.
        entry.folder = std::string(name).back() == '/';
        // A folder entry such as "./" means the destination itself and needs no work; a file whose
        // path comes out empty, such as ".", has no name to be written to.
        if (entry.relative.empty()) {
            if (!entry.folder)
                return false;
            continue;
        }
        zip_stat_t stat;
        // The size is compared with what is left rather than added first, so the sum cannot
        // overflow. With a limit of 100 and 70 already counted, an entry of 40 is over the
        // remaining 30. As `unpacked` never passes the limit, the subtraction cannot wrap either.
        if (IsOwnData(entry.relative) || !CanPlace(destination, entry) ||
            zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            stat.size > limits.unpackedBytes - unpacked)
            return false;
        unpacked += stat.size;
        entries.push_back(entry);
    }
    return true;
}

// Unpacks one entry; the bytes written count against `budget`, whatever the archive declares.
bool Extract(zip_t* archive, const ArchiveEntry& entry, const fs::path& target, std::uint64_t& budget) {
    boost::system::error_code error;
    if (entry.folder) {
        fs::create_directories(target, error);
        return !error;
    }
    // An archive need not list a folder before the files in it, so the parents are made here as
    // well.
    fs::create_directories(target.parent_path(), error);
    if (error)
        return false;
    std::ofstream out;
    // Truncating lets a later entry of the same path replace what an earlier one unpacked.
    zelkon::platform::TryOpenOfstream(out, target, std::ios::binary | std::ios::trunc);
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, entry.index, 0),
                                                           zip_fclose);
    if (!out.is_open() || !file)
        return false;
    std::vector<char> buffer(1 << 16);
    zip_int64_t read = 0;
    // zip_fread gives 0 at the end and a negative number on an error; both end the loop, and the
    // test of `read` after it tells them apart.
    while ((read = zip_fread(file.get(), buffer.data(), buffer.size())) > 0) {
        // Tested before the block is written. With a budget of 100000, a first block of 65536
        // leaves 34464, and a second full block is refused. The caller passes the same budget for
        // each entry, so it bounds the archive as a whole.
        if (std::uint64_t(read) > budget)
            return false;
        budget -= std::uint64_t(read);
        out.write(buffer.data(), std::streamsize(read));
    }
    // Closing writes out what the stream still buffers, so a failure at that point shows only in
    // the fail() test afterwards.
    out.close();
    return read == 0 && !out.fail();
}

// Removes the temporary folder on every way out, unless its path was cleared.
struct TemporaryFolder {
    fs::path path;
    ~TemporaryFolder() {
        // Taken so that remove_all reports through it instead of throwing out of a destructor.
        boost::system::error_code error;
        if (!path.empty())
            fs::remove_all(path, error);
    }
};

fs::path UniqueFolder(const fs::path& in, const char* model, boost::system::error_code& error) {
    return in / fs::unique_path(model, error);
}

bool SameName(const std::string& a, const char* b) {
    return boost::algorithm::iequals(a, b, std::locale::classic());
}

bool CatalogueReads(const std::string& path) {
    return zelkon::ImportFromXmlFile<CorvaneImportContext, CorvaneDB>(path, "Root").Loaded;
}

bool AttributesRead(const std::string& path) {
    // The import's result is not looked at: the answer is true unless the import throws, and
    // DataFileReads turns that exception into false.
    zelkon::ImportFromXmlFile<zelkon::ac::ACAttributeImportContext, zelkon::ac::AttributeDatabase>(
        path, "AttributeFile/RegisteredAttributes");
    return true;
}

bool ListingRulesRead(const std::string& path) {
    ListXmlHandler(path).Read();
    return true;
}

// A picture is within the limits it is shown with; one whose header gives no size is never
// decoded, so it costs nothing.
bool PictureWithinLimits(const fs::path& path, const zelkon::ContentLimits& limits) {
    boost::system::error_code error;
    // The size is asked of the file system first, so a file over the limit is not read into
    // memory.
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error || bytes > limits.fileBytes)
        return false;
    char* buffer = nullptr;
    const std::int64_t read = zelkon::platform::ReadFile(path.string().c_str(), buffer);
    const std::unique_ptr<char[]> data(buffer);
    const auto size = zelkon::ReadPictureSize(reinterpret_cast<const unsigned char*>(data.get()),
                                              static_cast<std::size_t>(read));
    return !size || size->Pixels() <= limits.pixels;
}

// Whether a data file the archive brings reads with the reader that will read it, or is a
// picture within its limits; the other files are not read by the add-on.
bool DataFileReads(const fs::path& staged, const std::string& file, const zelkon::ContentLimits& pictures) {
    const std::string path = (staged / file).string();
    try {
        // The whole relative path is compared, without case: "Attributes.XML" at the top is read
        // as the attribute file, while the same name in a subfolder is not. The readers run on the
        // staged copy, before the installed file is touched.
        if (SameName(file, CatalogueFile))
            return CatalogueReads(path);
        if (SameName(file, AttributeFile))
            return AttributesRead(path);
        if (SameName(file, ListingRulesFile))
            return ListingRulesRead(path);
    } catch (const std::exception&) {
        return false;
    }
    // The first part of the path decides, so pictures in deeper subfolders are checked too. `file`
    // is never empty, as entries with an empty path were left out by ReadEntries.
    if (SameName(zelkon::platform::ToPath(file).begin()->string(), PicturesFolder))
        return PictureWithinLimits(staged / file, pictures);
    return true;
}

// The staged archive is an update: it changes some file, and every data file it brings reads.
bool AcceptUpdate(const std::string& staged, const std::vector<std::string>& changed) {
    const zelkon::ContentLimits pictures = ReadPictureLimits();
    // all_of is true for an empty list, hence the separate test: an archive that holds only
    // folders, or only files identical to the installed ones, is refused.
    return !changed.empty() && std::all_of(changed.begin(), changed.end(), [&](const std::string& file) {
        return DataFileReads(zelkon::platform::ToPath(staged), file, pictures);
    });
}

std::string ReplacePlaceholder(std::string text, const std::string& value) {
    // A plain replacement of the first "%s", not a printf format: a "%" in `value` is kept as it
    // is, and a text without the placeholder comes back unchanged.
    const size_t placeholder = text.find("%s");
    if (placeholder != std::string::npos)
        text.replace(placeholder, 2, value);
    return text;
}

// The localized text, or `fallback` when the host gives none: an update's outcome is never
// reported as an empty alert.
template <typename Entry> std::string TextOr(Entry entry, const char* fallback) {
    std::u16string text;
    if (zelkon::ac::interop::FindLocalizedUString(ListOf(entry), IndexOf(entry), text) && !text.empty())
        return zelkon::S(text);
    return fallback;
}

} // namespace

bool UpdateApplication(const std::string& address) {
    if (!zelkon::platform::OpenUrl(address)) {
        ReportMessage(MessageId::DownloadNotStarted, address);
        return false;
    }
    zelkon::ac::interop::WriteReport(TextOr(AppUpdateText::DownloadStarted,
                                            "The download of the new Corvane add-on has started in your "
                                            "browser. Quit the application and run "
                                            "the installer to update."),
                                     true);
    return true;
}

bool CanStartCatalogueUpdate() {
    const fs::path archive = zelkon::platform::ToPath(zelkon::ac::interop::GetAppDataFullPath2(ArchiveFile));
    // A folder, link or FIFO of the archive's name is not the add-on's to remove or write through.
    boost::system::error_code error;
    // The link itself is looked at, not its target, so a link to a regular file is refused too. A
    // status that cannot be read matches neither type and also ends in the refusal.
    const fs::file_type left = fs::symlink_status(archive, error).type();
    if (left == fs::file_not_found || left == fs::regular_file)
        return true;
    zelkon::ac::interop::WriteReport(
        TextOr(DbUpdateText::NotStarted,
               "The Corvane catalogue update could not start: \"DBupdate.zip\" in the Corvane data folder is "
               "not a file."),
        true);
    return false;
}

CatalogueUpdate UpdateDatabase(const std::string& address) {
    if (!CanStartCatalogueUpdate())
        return CatalogueUpdate::NotStarted;
    const fs::path archive = zelkon::platform::ToPath(zelkon::ac::interop::GetAppDataFullPath2(ArchiveFile));
    // Read once, so that the download and the unpacking work under the same limits.
    const UpdateLimits limits = ReadUpdateLimits();
    UnloadLibraryIfPresent(LibraryFolder);
    std::string keptAside;
    // The archive is opened only after a complete download. SaveOnlineFile also makes the data
    // folder, as the archive's parent, which ZipUnCompressFile needs for its temporary folder.
    const bool installed =
        SaveOnlineFile(address, ArchiveFile, limits) &&
        ZipUnCompressFile(archive.string(), zelkon::ac::interop::GetAppDataFullPath2(DataFolder), limits,
                          AcceptUpdate, &keptAside);
    // Runs after success and failure alike, since a failed download leaves a partial file.
    // ZipUnCompressFile has closed the archive by now; a file that is not there is no error, but
    // one that cannot be deleted throws.
    fs::remove(archive);
    std::string report;
    if (installed)
        report = TextOr(DbUpdateText::Installed, "The Corvane catalogue has been updated.");
    else if (keptAside.empty())
        report =
            TextOr(DbUpdateText::Refused,
                   "The Corvane catalogue update could not be installed. Your catalogue was left unchanged.");
    else
        report = ReplacePlaceholder(
            TextOr(
                DbUpdateText::KeptAside,
                "The Corvane catalogue update could not be installed, and some of your previous data files "
                "could not be put back. They are kept in: %s. Move them back into the Corvane data folder."),
            keptAside);
    zelkon::ac::interop::WriteReport(report, true);
    return installed ? CatalogueUpdate::Installed : CatalogueUpdate::Refused;
}

bool SaveOnlineFile(const std::string& address, const std::string& relativePath, const UpdateLimits& limits) {
    const fs::path target = zelkon::platform::ToPath(zelkon::ac::interop::GetAppDataFullPath2(relativePath));
    if (!fs::exists(target.parent_path()))
        fs::create_directories(target.parent_path());
    std::ofstream out;
    zelkon::platform::TryOpenOfstream(out, target, std::ios::binary | std::ios::trunc);
    if (!out.is_open())
        return false;
    UpdateTransfer transfer(limits);
    const bool received =
        transfer.Prepare(address.c_str(), UpdateTransfer::Kind::File, CUrlBinaryWriter, &out) &&
        transfer.Perform();
    // Closed before the result is formed, so that a failed last write makes the download fail too.
    out.close();
    return received && !out.fail();
}

bool ZipUnCompressFile(const std::string& archivePath, const std::string& folder, const UpdateLimits& limits,
                       const StagedCheck& accept, std::string* keptAside, const FileMove& move) {
    int error = 0;
    // ZIP_CHECKCONS makes libzip do stricter consistency checks on opening. zip_discard closes
    // without writing, which suits an archive that is only read.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(
        zip_open(archivePath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error), zip_discard);
    const fs::path destination = zelkon::platform::ToPath(folder);
    std::vector<ArchiveEntry> entries;
    if (!archive || !ReadEntries(archive.get(), destination, limits, entries))
        return false;

    boost::system::error_code fsError;
    // Placed inside the destination so that the later renames normally stay on one file system,
    // where a rename needs no copy. On success too, the folder and what is left in it are removed
    // at the end.
    TemporaryFolder temporary{UniqueFolder(destination, ".DBupdate-%%%%-%%%%-%%%%", fsError)};
    if (fsError || !fs::create_directory(temporary.path, fsError))
        return false;
    std::uint64_t budget = limits.unpackedBytes;
    for (const ArchiveEntry& entry : entries)
        if (!Extract(archive.get(), entry, temporary.path / entry.relative, budget))
            return false;

    // Each path once, in the archive's order; a later entry of the same path was unpacked over
    // an earlier one.
    std::vector<std::string> swapped;
    // Files that are new or differ, for `accept` alone. `swapped` also lists the identical ones,
    // which are moved like the others.
    std::vector<std::string> changed;
    std::set<std::string> seen;
    for (const ArchiveEntry& entry : entries) {
        const std::string relative = entry.relative.generic_string();
        // The "/" keeps a folder and a file of the same path apart. Entries "a.xml", "Pictures/",
        // "a.xml" give "a.xml" and "Pictures/": a second "a.xml" would find its staged file
        // already moved and fail the swap.
        if (!seen.insert(relative + (entry.folder ? "/" : "")).second)
            continue;
        swapped.push_back(relative + (entry.folder ? "/" : ""));
        if (!entry.folder &&
            !zelkon::platform::SameFileContent(temporary.path / entry.relative, destination / entry.relative))
            changed.push_back(relative);
    }
    if (accept && !accept(temporary.path.string(), changed))
        return false;
    const FileMove rename = [](const std::string& from, const std::string& to,
                               boost::system::error_code& moveError) {
        fs::rename(zelkon::platform::ToPath(from), zelkon::platform::ToPath(to), moveError);
    };
    return SwapIntoPlace(temporary.path.string(), folder, swapped, move ? move : rename, keptAside);
}

bool SwapIntoPlace(const std::string& staged, const std::string& folder,
                   const std::vector<std::string>& entries, const FileMove& move, std::string* keptAside) {
    const fs::path from = zelkon::platform::ToPath(staged);
    const fs::path destination = zelkon::platform::ToPath(folder);
    boost::system::error_code error;
    // Only a name so far: the folder is made when the first old file is moved into it. After a
    // successful swap its removal deletes the replaced files.
    TemporaryFolder aside{UniqueFolder(destination, ".DBold-%%%%-%%%%-%%%%", error)};
    if (error)
        return false;

    // What has been done for one file, so that a failure undoes just that: `oldAside` once the old
    // file has left its place, `newIn` once the new one has arrived.
    struct Placed {
        fs::path relative;
        bool oldAside = false;
        bool newIn = false;
    };
    std::vector<Placed> placed;
    std::vector<fs::path> madeFolders;
    // Each missing folder on the way to `relative`, recorded so that a failure removes it again.
    auto makeFolders = [&](const fs::path& relative) {
        fs::path at = destination;
        for (const fs::path& part : relative) {
            at /= part;
            const fs::file_type type = fs::symlink_status(at, error).type();
            if (type == fs::directory_file)
                continue;
            // Anything but a real folder on the way, a link included, stops the swap.
            if (type != fs::file_not_found || !fs::create_directory(at, error) || error)
                return false;
            // Parents are recorded before their children, so walking the list backwards removes
            // the inner folders first.
            madeFolders.push_back(at);
        }
        return true;
    };

    bool done = true;
    for (const std::string& entry : entries) {
        const bool isFolder = !entry.empty() && entry.back() == '/';
        const fs::path relative =
            zelkon::platform::ToPath(isFolder ? entry.substr(0, entry.size() - 1) : entry);
        if (isFolder) {
            if (!(done = makeFolders(relative)))
                break;
            continue;
        }
        if (!(done = makeFolders(relative.parent_path())))
            break;
        const fs::path target = destination / relative;
        Placed step{relative};
        if (fs::symlink_status(target, error).type() != fs::file_not_found) {
            fs::create_directories((aside.path / relative).parent_path(), error);
            if (!error)
                move(target.string(), (aside.path / relative).string(), error);
            if (!(done = !error))
                break;
            step.oldAside = true;
        }
        // Recorded between the two moves: if the new file cannot be moved in, the undo still knows
        // that the old one is aside. If moving the old file aside fails, the loop has ended before
        // this and there is no step to undo.
        placed.push_back(step);
        move((from / relative).string(), target.string(), error);
        if (!(done = !error))
            break;
        placed.back().newIn = true;
    }
    if (done)
        return true;

    // Undone newest first, with plain renames.
    bool restored = true;
    // If the second of two replaced files fails to move in, its step has only `oldAside` and the
    // old file is renamed back; then the first one's new file is removed and its old file
    // returned.
    for (auto step = placed.rbegin(); step != placed.rend(); ++step) {
        const fs::path target = destination / step->relative;
        if (step->newIn)
            fs::remove(target, error);
        if (step->oldAside) {
            fs::rename(aside.path / step->relative, target, error);
            // One failure is remembered, but the loop goes on, so as many old files as possible
            // get back.
            restored = restored && !error;
        }
    }
    // fs::remove deletes a folder only when it is empty, so a made folder that has something in it
    // stays.
    for (auto made = madeFolders.rbegin(); made != madeFolders.rend(); ++made)
        fs::remove(*made, error);
    if (!restored) {
        if (keptAside)
            *keptAside = zelkon::platform::ToString(aside.path);
        // With the path cleared, the destructor leaves the folder alone; otherwise it would delete
        // the only copies of the files that could not be put back.
        aside.path.clear();
    }
    return false;
}

} // namespace utils
} // namespace Corvane
