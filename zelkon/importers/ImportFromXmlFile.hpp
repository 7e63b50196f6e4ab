// Reads a whole XML file into one object of type T.
#pragma once

#include "zelkon/importers/ImportContext.hpp"
#include "zelkon/importers/Importers.hpp"

#include <pugixml.hpp>

#include <string>

namespace zelkon {

namespace importers::detail {

// Parses the file into the document. Throws FileNotFoundException when it cannot be opened and
// ZelkonException naming the file when it cannot be read or has content that does not parse.
void LoadImportFile(const std::string& path, pugi::xml_document& document);
// The node of the root query's first result; throws ZelkonException when there is none.
pugi::xml_node SelectImportRoot(const pugi::xml_document& document, const char* rootQuery,
                                const std::string& path);

} // namespace importers::detail

// Opens and parses the file, selects the root query from the document node and runs the file
// kind's top-level importer of T on it, with a fresh context.
template <typename Context, typename T> T ImportFromXmlFile(const std::string& path, const char* rootQuery) {
    pugi::xml_document document;
    importers::detail::LoadImportFile(path, document);
    const pugi::xml_node root = importers::detail::SelectImportRoot(document, rootQuery, path);
    Context context;
    return importers::ValueImporter<Context, T, pugi::xml_node, typename Context::CategoryType>()(context,
                                                                                                  root);
}

} // namespace zelkon
