// The product manager's downloads tab: the documents of the shown entity and of the groups above
// it as tiles, filtered by up to seven category check boxes; a click opens the document.
#pragma once

#include "src/dialogs/BoxedTilesUserItem.hpp"

#include "src/db/DBEntity.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/Controls.hpp"
#include "zelkon/ac/dgx/Panels.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Corvane {

class CorvaneController;

namespace dialogs {

class ThirdTabpage : public zelkon::ac::dgx::TabPageX {
public:
    static constexpr std::size_t CategoryBoxCount = 7;

    ThirdTabpage(const DG::TabControl& tabControl, short tabItem, short resourceId,
                 CorvaneController& controller, zelkon::ApplicationContentCache& cache);

    // Every download of the entity and its ancestors, and one checked box per category that the
    // catalogue has a text for.
    void LoadDownloadBoxes(std::shared_ptr<BoxableEntity> entity);
    // The entity's downloads, then those of its group and the groups above, each object once;
    // with the filter only those of a checked category.
    void AddDownloadsReqursive(std::shared_ptr<BoxableEntity> entity, bool filterByCategory);
    void CheckboxClicked();
    void BoxesClicked();

private:
    bool CategoryChecked(const std::u16string& category);

    zelkon::ApplicationContentCache cache_;
    CorvaneController& controller_;

public:
    std::vector<std::u16string> DownloadCategories;
    BoxedTilesUserItem<std::shared_ptr<Download>> DownloadTiles;
    std::array<zelkon::ac::dgx::CheckBoxX, CategoryBoxCount> CategoryBoxes;
};

} // namespace dialogs
} // namespace Corvane
