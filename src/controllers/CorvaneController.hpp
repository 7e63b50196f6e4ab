// The state of one product manager command: the attribute definitions, the catalogue, the own
// data, what the dialog picked and edits, and the selected elements; the operations the dialogs
// call and the writing of the result into the project.
#pragma once

#include "src/controllers/IProductManagerView.hpp"
#include "src/db/CorvaneDB.hpp"
#include "src/db/OwnXmlHandler.hpp"

#include "zelkon/ac/AttributeCollection.hpp"

#include <ACAPinc.h>

#include <memory>
#include <string>

namespace Corvane {

class CorvaneController : public zelkon::ac::AttributeDatabase {
public:
    // The three files are UTF-8 paths relative to the shared application-data folder. Throws
    // FileNotFoundException for a missing attribute or catalogue file, ZelkonException for a file
    // without its root element and for a catalogue that could not be read whole.
    CorvaneController(const std::string& attributeFile, const std::string& catalogueFile,
                      const std::string& ownDataFile);
    ~CorvaneController();
    CorvaneController(const CorvaneController&) = delete;
    CorvaneController& operator=(const CorvaneController&) = delete;

    // Reads the selection; false only when the selected walls, slabs, roofs and shells with a
    // composite structure use more than one. With one composite the controller is in
    // modification mode: SelectedElements, SelectedComposite and WorkingTemplate are set.
    bool CheckSelection();

    // Writes WorkingTemplate into the project as a composite with its materials, fills and
    // surfaces, then in one undoable command makes it the tools' default, fills the listing
    // properties, saves a favourite when asked and changes the selected elements; last selects
    // the tool. Without a working template the library part is placed instead (ApplyGsmToPlan).
    void ApplyCompositeToPlan();
    void ApplyGsmToPlan();
    // Makes everything the write of WorkingTemplate needs without changing the project or the
    // controller, and checks it: a ZelkonException tells the user what the write could not take.
    // Create calls it while the dialog is still open.
    void CheckCompositeWrite();

    // Operations of the dialogs.
    void TopEntityChanged(const std::shared_ptr<BoxableEntity>& entity, bool descend);
    void InfoButtonClicked();
    void PlaceObjectButtonClicked();
    void DrawingButtonClicked();
    void CreateButtonClicked();
    std::u16string GetDefaultCompositeName();
    void StoreCurrentTemplate(const std::shared_ptr<Template>& tmpl);
    // False, with the user told, when the template cannot be saved; nothing is changed then.
    bool SaveTemplateToOwndata();
    void DeleteOwnTemplate(std::u16string id);
    void ClearProductToAdd();
    void SetProductToAdd(std::shared_ptr<Product>& product);
    void StoreCurrentTLayer(const std::shared_ptr<Template::TLayer>& layer);
    // The catalogue's reference to the host fill (surface) of that index, added when the
    // catalogue has none of its name; null when the host's attribute is not taken.
    std::shared_ptr<ACFill> SaveACFillIntoDBs(long index);
    std::shared_ptr<ACSurface> SaveACSurfaceIntoDBs(long index);
    void SaveOwnProduct(std::shared_ptr<Product> product, long fillIndex, long surfaceIndex);
    void DeleteOwnProduct(std::u16string id);

    // The building material of a product: "TG_" and the name for catalogue products, the name
    // for general layers and own products.
    std::shared_ptr<zelkon::ac::BuildingMaterialAttribute>
    CreateBMAttributeFromProductModel(const std::shared_ptr<Product>& product);

    CorvaneDB DB;
    OwnXmlHandler OwnData;
    IProductManagerView* View = nullptr; // not owned
    std::shared_ptr<Template> CurrentTemplate;
    std::shared_ptr<Template> WorkingTemplate; // null: a library object is placed instead
    std::shared_ptr<Template::TLayer> CurrentLayer;
    std::shared_ptr<BoxableEntity> TopEntity;
    std::shared_ptr<Product> ProductToAdd;
    bool OpenToolSettings = false;
    bool AddToFavorites = false;
    double UValue = 0.0; // W/m²K
    std::shared_ptr<zelkon::ac::CompositeAttribute> SelectedComposite;
    GS::Array<API_Guid> SelectedElements;

private:
    void CreatePropertyStructures(const std::string& file);
    void LoadOwnDataIntoDB();
    void CreateBuildingMaterialAttributesFromDBProducts();
    void LoadTemplatesIntoEntities();
    struct TemplateLinks;
    void ReceiveTemplatesFromChildren(const std::shared_ptr<ProdGroup>& group, TemplateLinks& links);
    void CreateSimpleCompositesFromDBProducts();
    void CreateCompositeFromProduct(const std::shared_ptr<Template>& tmpl,
                                    const std::shared_ptr<Product>& product);

    // The host's element priority of the priority shown to the user; a refusal throws, naming the
    // product or layer it was for.
    static std::int64_t ElementPriority(std::int64_t shownPriority, const std::u16string& owner);

    // The material that a layer of the product writes, as the product's own material or a
    // renamed copy of it; materials the collection lacks are made into `made`, the collection
    // stays as it is.
    std::shared_ptr<zelkon::ac::BuildingMaterialAttribute>
    LayerMaterial(const Template::TLayer& layer, const std::shared_ptr<Product>& product,
                  std::vector<std::shared_ptr<zelkon::ac::BuildingMaterialAttribute>>& made);

    struct PreparedComposite;
    std::shared_ptr<PreparedComposite> PrepareComposite();
};

// "OwnProduct" and the first number from 10 that no product of the catalogue has.
std::u16string NextOwnProductId(const CorvaneDB& db);

} // namespace Corvane
