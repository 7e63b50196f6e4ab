/*
 * Shows the downloads of an entity and of the groups above it as tiles, with check boxes that
 * filter them by category. LoadDownloadBoxes has to run first: it fills the tiles, collects the
 * categories in order of first appearance and sets up their boxes. A changed box then refills the
 * tiles through the same walk, this time filtered. Category i belongs to box i throughout, so
 * DownloadCategories must keep its order between loads.
 */
#include "src/dialogs/ThirdTabpage.hpp"

#include "src/controllers/CorvaneController.hpp"
#include "src/dialogs/Drawing.hpp"
#include "src/dialogs/TileLayout.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/platform/Opener.hpp"

#include <algorithm>

namespace Corvane {
namespace dialogs {
namespace {

constexpr short DownloadTilesItem = 1;
constexpr short FirstCategoryItem = 2; // category i has box item i + 2

} // namespace

ThirdTabpage::ThirdTabpage(const DG::TabControl& tabControl, short tabItem, short resourceId,
                           CorvaneController& controller, zelkon::ApplicationContentCache& cache)
    : TabPageX(tabControl, tabItem, resourceId, cache_), cache_(cache), controller_(controller),
      DownloadTiles(GetItem(), DownloadTilesItem, cache_), CategoryBoxes{
                                                               {{GetItem(), FirstCategoryItem + 0, cache_},
                                                                {GetItem(), FirstCategoryItem + 1, cache_},
                                                                {GetItem(), FirstCategoryItem + 2, cache_},
                                                                {GetItem(), FirstCategoryItem + 3, cache_},
                                                                {GetItem(), FirstCategoryItem + 4, cache_},
                                                                {GetItem(), FirstCategoryItem + 5, cache_},
                                                                {GetItem(), FirstCategoryItem + 6, cache_}}} {
    DownloadTiles->SetBackground(Opaque(255, 255, 255));
    DownloadTiles.ApplyLayout(DownloadTilesLayout());
    DownloadTiles.ClickHandler = [this] { BoxesClicked(); };
    for (auto& box : CategoryBoxes) {
        box->Hide();
        // The new state is ignored because CheckboxClicked asks every box again through
        // CategoryChecked.
        box.ChangeHandler = [this](bool) { CheckboxClicked(); };
    }
}

bool ThirdTabpage::CategoryChecked(const std::u16string& category) {
    // Both limits are needed, as there can be fewer categories than boxes or more.
    for (std::size_t i = 0; i < DownloadCategories.size() && i < CategoryBoxCount; ++i)
        if (DownloadCategories[i] == category && CategoryBoxes[i]->IsChecked())
            return true;
    return false;
}

void ThirdTabpage::AddDownloadsReqursive(std::shared_ptr<BoxableEntity> entity, bool filterByCategory) {
    // A loop up the groups: the same walk as the recursion, without its depth.
    for (; entity; entity = ParentOf(entity)) {
        for (const auto& download : entity->Downloads) {
            if (!filterByCategory) {
                DownloadTiles.AppendEntity(download);
                // Groups "CAD", "PDF", "CAD" give two entries, so a category gets one box at most.
                // Names shorter than two characters are not entered.
                const std::u16string& category = download->DownloadGroup;
                if (category.size() >= 2 && std::find(DownloadCategories.begin(), DownloadCategories.end(),
                                                      category) == DownloadCategories.end())
                    DownloadCategories.push_back(category);
            } else if (CategoryChecked(download->DownloadGroup)) {
                DownloadTiles.AppendEntity(download);
            }
        }
    }
}

void ThirdTabpage::LoadDownloadBoxes(std::shared_ptr<BoxableEntity> entity) {
    // AddDownloadsReqursive only appends, so tiles and categories must both be emptied first, or
    // those of the previous entity would remain.
    DownloadTiles.Clear();
    DownloadCategories.clear();
    AddDownloadsReqursive(entity, false);
    DownloadTiles->Redraw(true, false);
    // The previous entity may have used more boxes than this one will.
    for (auto& box : CategoryBoxes)
        box->Hide();
    for (std::size_t i = 0; i < DownloadCategories.size() && i < CategoryBoxCount; ++i) {
        const std::u16string& category = DownloadCategories[i];
        // A category without a text keeps its index and leaves its box hidden: if the second of
        // three has none, boxes 0 and 2 show. Closing the gap would break the pairing that
        // CategoryChecked relies on.
        if (!controller_.DB.ContainsCustomText(category))
            continue;
        CategoryBoxes[i].SetText(controller_.DB.FindCustomText(category)->Name);
        CategoryBoxes[i]->Show();
        CategoryBoxes[i]->Check();
    }
}

void ThirdTabpage::CheckboxClicked() {
    DownloadTiles.Clear();
    // Starts from the controller's TopEntity, so the boxes fit the tiles only if that is the
    // entity last loaded. The filtered walk leaves DownloadCategories as it is.
    AddDownloadsReqursive(controller_.TopEntity, true);
    DownloadTiles->Redraw(true, false);
}

void ThirdTabpage::BoxesClicked() {
    const auto download = DownloadTiles.GetSelectedEntity();
    // The address comes from the catalogue: OpenUrl opens only http and https addresses and
    // refuses the rest.
    if (download && !download->URL.empty())
        zelkon::platform::OpenUrl(zelkon::S(download->URL));
}

} // namespace dialogs
} // namespace Corvane
