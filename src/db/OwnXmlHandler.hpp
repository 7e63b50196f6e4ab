// The user's own products, own templates and the product manager's check-box states, kept in
// "addon_data.xml" beside the catalogue. The store translates between catalogue entities and
// records; it keeps no entities itself.
#pragma once

#include "db/CorvaneDB.hpp"

#include "zelkon/ac/AttributeCollection.hpp"
#include "zelkon/importers/PugiXmlHandler.hpp"

#include <memory>
#include <string>

namespace Corvane {

// The owner opens XmlHandler, calls HandleVersions, LoadProducts and LoadTemplates and closes it.
// Every other operation reads the file and writes it back by itself. Failures are exceptions: a
// file that cannot be read or parsed is left as it is, and a save that fails leaves the previous
// file whole (the record store writes atomically).
class OwnXmlHandler {
public:
    explicit OwnXmlHandler(const std::string& filePath);

    // Empties the document when the file's version is older than the add-on's.
    void HandleVersions();
    // Adds every own-product record to the catalogue as an own product.
    void LoadProducts(CorvaneDB& db, zelkon::ac::AttributeDatabase& attributes);
    // Adds every own-template record to the catalogue; the products its layers use must be there.
    void LoadTemplates(CorvaneDB& db, zelkon::ac::AttributeDatabase& attributes);

    // Appends a record; ids are not checked, an id already saved gets a second record.
    void SaveProduct(const std::shared_ptr<Product>& product);
    // Moves the product's record to the end of its section, marked hidden.
    void DeleteProduct(const std::string& id);
    // Appends a record. Throws before writing anything when a layer has no product or an
    // unknown fill direction.
    void SaveTemplate(const std::shared_ptr<Template>& tmpl);
    // Removes every record of that id.
    void DeleteTemplate(const std::string& id);

    // Leaves the flags as they are when the file holds no state.
    void LoadMainDialogState(bool& openSettingsDialog, bool& saveFavorite);
    void SaveMainDialogState(bool openSettingsDialog, bool saveFavorite);

    zelkon::PugiXmlHandler XmlHandler;

private:
    const std::string ownProducts_ = "OwnProducts";
    const std::string product_ = "Product";
    const std::string ownTemplates_ = "OwnTemplates";
    const std::string template_ = "Template";
    const std::string guiState_ = "GUIstate";
    const std::string mainDialog_ = "MainDialog";
};

} // namespace Corvane
