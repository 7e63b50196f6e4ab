// InputOutput: a folder of the file system and its entries.
#pragma once

#include "Location.hpp"

namespace IO {

class Folder {
public:
    // What opening does when the folder is not there: Ignore gives an empty folder that
    // enumerates nothing, Fail sets the status to IO_ERR_NOTFOUND.
    enum OnNotFound { Ignore = 0, Fail = 1 };

    // Called for every entry; returning false ends the enumeration.
    using EnumCallback = bool (*)(const Folder& folder, const Name& entryName, bool isFolder, void* userData);

    explicit Folder(const Location& location, OnNotFound onNotFound = Fail);

    // NoError when the folder was opened (or ignored as missing).
    GSErrCode GetStatus() const { return status_; }
    GSErrCode GetLocation(Location* location) const;

    // Entries in the order of their names' bytes, "." and ".." left out. IO_ERR_NOTFOUND when
    // the folder could not be opened.
    GSErrCode Enumerate(EnumCallback callback, void* userData = nullptr) const;

private:
    Location location_;
    GSErrCode status_ = NoError;
    bool missing_ = false;
};

} // namespace IO
