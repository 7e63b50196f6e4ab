// InputOutput: the special locations of the machine and the user. Each one is a host setting
// (corvane-host option or environment variable); one that is not set or not an existing folder
// is refused.
#pragma once

#include "Location.hpp"

namespace IO {

class FileSystem {
public:
    enum SpecialLocation {
        ApplicationDataLocal = 6,   // setting "appdata-local"
        ApplicationDataRoaming = 9, // setting "appdata-roaming"
        ApplicationDataShared = 15, // setting "appdata", the machine-wide application data
    };

    // IO_ERR_NOTFOUND when the location is not set or is not a folder; IO_ERR_BADLOCATION for a
    // number this host does not know. *location is changed only on success.
    static GSErrCode GetSpecialLocation(SpecialLocation which, Location* location);
};

extern FileSystem fileSystem;

} // namespace IO
