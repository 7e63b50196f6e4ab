/*
 * Loads an XML document and picks its root node for ImportFromXmlFile, turning an unopened file or
 * an unmatched query into exceptions.
 */
#include "zelkon/importers/ImportFromXmlFile.hpp"

#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/XmlFile.hpp"

namespace zelkon::importers::detail {

void LoadImportFile(const std::string& path, pugi::xml_document& document) {
    if (LoadXmlFile(path, document) == XmlFileLoad::NotOpened)
        throw FileNotFoundException(path);
}

pugi::xml_node SelectImportRoot(const pugi::xml_document& document, const char* rootQuery,
                                const std::string& path) {
    // A query whose first result is an attribute gives a null node here and throws too.
    const pugi::xml_node root = document.select_node(rootQuery).node();
    if (!root)
        throw ZelkonException(std::string("Xml object ") + rootQuery + " not found in " + path);
    return root;
}

} // namespace zelkon::importers::detail
