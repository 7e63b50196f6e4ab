// The paged grid of tiles through which the user browses the catalogue: one tile per entity with
// its name, picture and, optionally, a second picture and a second text; paging arrows at the
// left and right edge; a tooltip per tile from host 21 on.
#pragma once

#include "src/dialogs/Drawing.hpp"
#include "src/dialogs/TileLayout.hpp"

#include "zelkon/ac/dgx/UserItems.hpp"

#include <chrono>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <unordered_set>
#include <vector>

namespace Corvane {
namespace dialogs {

// T is a shared pointer to a product group or product (BoxableEntity) or to a download.
template <typename T>
class BoxedTilesUserItem : public zelkon::ac::dgx::UserItemX<BoxedTilesUserItem<T>, DG::UserItem> {
public:
    using ToolTipTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

    BoxedTilesUserItem(const DG::Panel& panel, short itemId, zelkon::ApplicationContentCache& cache);

    // Takes the layout and starts at the first tile, with the pointer position forgotten.
    void ApplyLayout(const TileLayout& layout);

    // Skips an object that is shown already (the same object, not the same id); does not redraw.
    virtual void AppendEntity(const T& entity);
    virtual T GetSelectedEntity() const;
    // Empties the grid, the selection and the paging, and redraws.
    void Clear();
    // Forgets the last pointer position and restarts the tooltip throttle, as a new layout does.
    // Nothing to reset in the builds without tile tooltips.
    void ResetToolTipState() {
#if HOST_VERSION >= 21
        LastMouseX = -1;
        LastMouseY = -1;
        LastToolTipUpdate =
            std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
#endif
    }

    // The tile under the point among those drawn from FirstVisibleIndex on, edges included; -1 for
    // none. A row is there when drawing uses it: when it ends above the height less the layout's
    // marginY.
    std::int64_t GetEntityIndexAtPoint(short x, short y, float width, float height) const;

    void HandleClicked(const DG::ItemClickEvent& event) override;
    void HandleUpdate(const DG::ItemUpdateEvent& event) override;
#if HOST_VERSION >= 21
    void HandleToolTipRequested(const DG::ItemHelpEvent& event, GS::UniString* text) override;
    void HandleMouseMoved(const DG::UserItemMouseMoveEvent& event, bool* processed) override;

    // A new layout resets these (ResetToolTipState).
    short LastMouseX = -1;
    short LastMouseY = -1;
    ToolTipTime LastToolTipUpdate{};
#endif

    TileLayout Layout;
    std::int64_t FirstVisibleIndex = 0;
    std::vector<T> Entities;
    std::int64_t SelectedIndex = -1;

private:
    float Width() const {
        return static_cast<float>(this->GetItem().GetWidth());
    }
    float Height() const {
        return static_cast<float>(this->GetItem().GetHeight());
    }
    float NameHeight() const {
        return Layout.nameFontSize * Layout.nameLines * 1.2f;
    }
    // How far the frame of tile `index` reaches outside it.
    float FrameExtent(std::int64_t index) const;
    // The page size of the arrow clicks, from the item's size.
    std::int64_t ClickPageSize(float width, float height) const;
    void DrawTile(NewDisplay::NativeContext& context, const T& entity, bool selected, float x0, float y0,
                  const TE::Font& nameFont, const TE::Font& secondFont);
    void DrawPaging(NewDisplay::NativeContext& context, std::int64_t rows, bool overflow);
    void Redraw() {
        this->GetItem().Redraw(true, false);
    }

    // The objects of Entities, for AppendEntity's identity check. Its nodes come from a pool that
    // Clear releases at once: a group of 10,000 products is refilled at every navigation step.
    std::pmr::monotonic_buffer_resource pool_;
    std::optional<std::pmr::unordered_set<const void*>> shown_;
};

} // namespace dialogs
} // namespace Corvane
