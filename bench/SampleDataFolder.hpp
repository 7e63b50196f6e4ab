// The sample data folder copied for a dialog benchmark, and the host pointed at it; the
// benchmark adds its generated products to the catalogue.
#pragma once

#include "host/src/HostState.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace bench {

inline std::filesystem::path Source() {
    if (const char* dir = std::getenv("CORVANE_SOURCE_DIR"))
        return dir;
    return std::filesystem::current_path();
}

inline std::filesystem::path Samples() {
    return Source() / "samples" / "appdata" / "Corvane";
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A new application-data folder of this process, `<temp>/<name>.<pid>`, whose "Corvane" folder
// holds the sample attributes and add-on data; the catalogue is the caller's to write.
inline std::filesystem::path NewDataFolder(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / (name + "." + std::to_string(getpid()));
    const fs::path data = root / "Corvane";
    fs::create_directories(data);
    for (const char* file : {"attributes.xml", "addon_data.xml"})
        fs::copy_file(Samples() / file, data / file, fs::copy_options::overwrite_existing);
    return root;
}

// An empty project, the application data at `folder` and the add-on's resources.
inline void PointHostAt(const std::filesystem::path& folder) {
    Host::ResetProject();
    Host::SetSetting("appdata", folder.string());
    Host::SetSetting("resource-file", (Source() / "resources" / "Corvane.rsrc.xml").string());
}

} // namespace bench
