// The user's own products, own templates and the product manager's check-box states, kept in
// "addon_data.xml" beside the catalogue. The store translates between catalogue entities and
// records; it keeps no entities itself.
#pragma once

#include "src/db/CorvaneDB.hpp"

#include "zelkon/ac/AttributeCollection.hpp"
#include "zelkon/importers/PugiXmlHandler.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Corvane {

// The owner calls HandleVersions, which opens XmlHandler, then LoadProducts and LoadTemplates,
// and closes XmlHandler. Every other operation reads the file and, when it changed something,
// writes it back by itself. Failures are exceptions: a file that cannot be read or parsed is left
// as it is, and a save that fails leaves the previous file whole (the record store writes
// atomically).
class OwnXmlHandler {
public:
    explicit OwnXmlHandler(const std::string& filePath);

    // What HandleVersions did with a file it could not keep.
    struct VersionReset {
        bool Done = false;    // the document is the empty skeleton now; the owner's close writes it
        bool Damaged = false; // the file could not be read, rather than being of an older version
        std::string Reason;   // why it could not be read
        std::string Backup;   // where the old file was copied first
        std::string Failure;  // why no copy could be made: the file is then left as it is, unused
    };
    // Opens XmlHandler when it is closed. Resets the document when the file's root is not
    // "AddonData" or its version is missing or older than the add-on's (compared number by
    // number), or when the file cannot be read at all (it does not parse), after copying the file
    // beside itself. A file without any element is no own data and is left alone. A damaged file
    // that cannot be copied leaves XmlHandler closed and the store disused.
    VersionReset HandleVersions();
    // Keeps the file as it is for the rest of the command: nothing is loaded from it, the dialog
    // state reads as none, and every save is refused with a message. For a damaged file that
    // could not be replaced.
    void Disuse();
    bool IsDisused() const { return disused_; }
    // Adds every own-product record to the catalogue as an own product. A record that cannot be
    // resolved (a fill or surface the catalogue no longer has, an unknown word) is skipped and
    // stays in the file; the result names each skipped record and why.
    std::vector<std::string> LoadProducts(CorvaneDB& db, zelkon::ac::AttributeDatabase& attributes);
    // Adds every own-template record to the catalogue; the products its layers use must be there.
    // Records that cannot be resolved are skipped as with LoadProducts.
    std::vector<std::string> LoadTemplates(CorvaneDB& db, zelkon::ac::AttributeDatabase& attributes);

    // Appends a record; ids are not checked, an id already saved gets a second record.
    void SaveProduct(const std::shared_ptr<Product>& product);
    // Moves the product's record to the end of its section, marked hidden.
    void DeleteProduct(const std::string& id);
    // Appends a record. Throws before writing anything when a layer has no product, a product
    // without id, a name holding "|" (the list's separator) or an unknown fill direction.
    void SaveTemplate(const std::shared_ptr<Template>& tmpl);
    // Removes every record of that id.
    void DeleteTemplate(const std::string& id);

    // The per-layer names are kept in one text split at "|": a name holding one cannot be saved.
    static bool IsStorableLayerName(const std::u16string& name);
    // The message that refuses such a name.
    static std::string LayerNameMessage(const std::u16string& name);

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
    // Throws the refusal of a save when the store is disused.
    void RefuseWhenDisused() const;

    // Set when a file that should be reset could not be copied aside: nothing of it is loaded.
    bool unused_ = false;
    // Set for a damaged file left in place: nothing reads or writes it.
    bool disused_ = false;
};

} // namespace Corvane
