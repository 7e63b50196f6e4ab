// Reading and writing whole XML files for the file entry and the record store.
#pragma once

#include <pugixml.hpp>

#include <string>

namespace zelkon::importers::detail {

enum class XmlFileLoad { Loaded, NotOpened };

// Reads and parses the file with pugixml's default options and encoding detection. NotOpened
// when it cannot be opened; the document is then empty. A file without any element (empty, or a
// declaration alone) loads as an empty document. Throws ZelkonException naming the file when it
// is no regular file (a folder, a FIFO), cannot be read to the end or has content that does not
// parse; the document is then empty.
XmlFileLoad LoadXmlFile(const std::string& path, pugi::xml_document& document);

// Whether nothing is at the path (nor at a link's target), as opposed to a file that is there but
// cannot be opened.
bool XmlFileIsMissing(const std::string& path);

// Writes the document with tab indentation into a new file beside the path and renames it over
// the path, so the file is either the old one or the whole new one. Throws ZelkonException naming
// the file when any step fails; the old file is then untouched.
void SaveXmlFile(const pugi::xml_document& document, const std::string& path);

} // namespace zelkon::importers::detail
