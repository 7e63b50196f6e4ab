// The catalogue's version, read from the start of the file without reading the catalogue.
#pragma once

#include <string>

namespace Corvane {

// The "ver" of the file's root element "Root", from the root's start tag alone (found within
// the first 64 KiB, after the declaration, comments and a document type). False, `version`
// unchanged, when the path is no regular file, cannot be read, or the start tag is not found,
// does not parse, is not "Root" or has no "ver".
bool ReadCatalogueVersion(const std::string& path, std::string& version);

} // namespace Corvane
