// Opening web addresses and local files with the system's default application.
//
// The opener is the program named by the environment variable CORVANE_OPENER (by default
// "xdg-open", on macOS "open"); it is started without a shell, with the address or file as its one
// argument, and is not waited for. When CORVANE_OPEN_LOG names a file, the address or file is
// appended to it as one line instead, and nothing is started. A refused address or file writes a
// short diagnostic to std::cerr and opens nothing.
#pragma once

#include <string>

namespace zelkon {
namespace platform {

// Only absolute http:// and https:// addresses (scheme in any case) with a host part are opened;
// other schemes, bare paths and addresses with control characters are refused. True when the
// address was handed to the opener (or logged); false when it was refused or the opener could not
// be started.
bool OpenUrl(const std::string& address);

// Opens an existing regular file, handed over as its resolved absolute path. When `allowedFolder`
// is not empty the resolved file must lie below the resolved folder; symbolic links that lead out
// of it are refused.
void OpenFile(const std::string& path, const std::string& allowedFolder = {});

} // namespace platform
} // namespace zelkon
