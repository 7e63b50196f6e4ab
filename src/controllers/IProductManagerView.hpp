// What the controller asks of the product manager dialog.
#pragma once

#include "src/db/DBEntity.hpp"

#include <memory>

namespace Corvane {

// The dialog implements it and registers itself in the controller's View; the controller never
// deletes the view, so the interface has no virtual destructor.
class IProductManagerView {
public:
    // The states of the check boxes "open the tool settings" and "save a favourite", the chosen
    // surface-resistance set and the U value of the layer list.
    virtual void GetGeneralCompositeInfo(bool& openToolSettings, bool& addToFavorites,
                                         std::shared_ptr<FeluletiEllenallas>& surfaceResistances,
                                         double& uValue) = 0;
    // Asks the modal dialog to close: with OK when accept is set, otherwise with Cancel.
    virtual void CloseWindow(bool accept) = 0;
    virtual void SetNavigationEnd(const std::shared_ptr<BoxableEntity>& entity) = 0;
    // The entity's siblings, or the root product groups when it has none.
    virtual void LoadSiblingsOfEntityToTopBoxes(const std::shared_ptr<BoxableEntity>& entity) = 0;
    virtual void LoadTabPagesForEntity(const std::shared_ptr<BoxableEntity>& entity, bool selectFirstTab) = 0;

protected:
    ~IProductManagerView() = default;
};

} // namespace Corvane
