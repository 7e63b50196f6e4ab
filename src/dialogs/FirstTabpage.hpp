// The product manager's first tab: the child tiles of a product group, or a product's picture and
// description with its Info button and, for a library object, the Place button.
#pragma once

#include "src/dialogs/BoxedTilesUserItem.hpp"
#include "src/dialogs/ColorButtonUserItem.hpp"
#include "src/dialogs/PictureAndDescriptionUserItem.hpp"

#include "src/db/DBEntity.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/Panels.hpp"

#include <memory>

namespace Corvane {

class CorvaneController;

namespace dialogs {

class FirstTabpage : public zelkon::ac::dgx::TabPageX {
public:
    FirstTabpage(const DG::TabControl& tabControl, short tabItem, short resourceId,
                 CorvaneController& controller, zelkon::ApplicationContentCache& cache);

    // The tiles of the group's subgroups that have a visible product or a subgroup; none empties
    // the grid.
    void LoadChildrenOfProdGroup(std::shared_ptr<ProdGroup> group);
    void LoadProductInfo(std::shared_ptr<Product>& product);
    void LowerMenuClicked();

private:
    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    BoxedTilesUserItem<std::shared_ptr<BoxableEntity>> ChildTiles;
    PictureAndDescriptionUserItem<std::shared_ptr<Product>> ProductPicture;
    zelkon::ac::dgx::SeparatorX Separator;
    zelkon::ac::dgx::ButtonX InfoButton;
    ColorButtonUserItem PlaceButton;
};

// Whether a group gets a tile: it has a product that is not hidden, or a subgroup.
bool HasShownContent(const ProdGroup& group);

} // namespace dialogs
} // namespace Corvane
