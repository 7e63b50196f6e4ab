/*
 * Ties a location to a directory check made once, at construction, and lists the directory's
 * entries through a callback. The constructor leaves its outcome in status_ and missing_, which
 * Enumerate consults before it reads the disk.
 */
#include "Folder.hpp"
#include "APIErrors.h"
#include "host/src/HostState.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace IO {

Folder::Folder(const Location& location, OnNotFound onNotFound) : location_(location) {
    if (GSErrCode err = Host::Enter("IO::Folder", location.Utf8Path())) {
        status_ = err;
        return;
    }
    std::error_code ec;
    bool isFolder = !location.IsEmpty() && std::filesystem::is_directory(location.Utf8Path(), ec);
    // With Ignore an absent folder counts as good, and Enumerate returns NoError without a
    // callback.
    if (!isFolder) {
        missing_ = true;
        status_ = onNotFound == Ignore ? NoError : IO_ERR_NOTFOUND;
    }
}

GSErrCode Folder::GetLocation(Location* location) const {
    if (location == nullptr)
        return IO_ERR_BADLOCATION;
    *location = location_;
    return NoError;
}

GSErrCode Folder::Enumerate(EnumCallback callback, void* userData) const {
    if (GSErrCode err = Host::Enter("IO::Folder::Enumerate", location_.Utf8Path()))
        return err;
    if (status_ != NoError)
        return status_;
    if (missing_ || callback == nullptr)
        return NoError;
    struct Entry {
        std::string name;
        bool isFolder;
    };
    // Gathered before the first callback, since directory_iterator promises no order and a read
    // error midway must not leave the caller with half a listing.
    std::vector<Entry> entries;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(location_.Utf8Path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        entries.push_back({it->path().filename().string(), it->is_directory(typeError)});
    }
    if (ec)
        return IO_ERR_GENERAL;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    // A callback returning false ends the listing early, which still counts as success.
    for (const auto& entry : entries)
        if (!callback(*this, Name(entry.name.c_str()), entry.isFolder, userData))
            break;
    return NoError;
}

} // namespace IO
