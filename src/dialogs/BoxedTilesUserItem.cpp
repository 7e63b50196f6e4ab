/*
 * Draws a paged grid of tiles and turns clicks and pointer moves into a selection, a page step or
 * a tooltip. FirstVisibleIndex and SelectedIndex are the state that drawing and input share: a
 * click changes them and asks for a redraw, and HandleUpdate then lays out the slots from the
 * first visible entity on. It passes the rows it filled, and whether entities were left over, to
 * DrawPaging. No tile positions are stored, so GetEntityIndexAtPoint walks the slots again for
 * clicks and tooltips, and a change to the flow of slots concerns both walks.
 */
#include "src/dialogs/BoxedTilesUserItem.hpp"

#include "src/db/DBEntity.hpp"
#include "src/dialogs/DisplayRules.hpp"

#include "zelkon/Strings.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace Corvane {
namespace dialogs {
namespace {

using zelkon::ac::dgx::ContentIcon;
using zelkon::ac::dgx::EntityBinding;

constexpr int PlainStyle = 0;
constexpr int BoldStyle = 1;
// Just over a tenth of a second, in microseconds to match the resolution of ToolTipTime.
constexpr auto ToolTipInterval = std::chrono::microseconds(100999);

// What a tile shows of its entity.
std::u16string TileName(const std::shared_ptr<BoxableEntity>& entity) {
    return entity->Name;
}
// The helpers come in pairs, one overload for each type the grid is instantiated with, so that
// DrawTile can stay a single template. A further entity type needs its own overload in each set.
std::u16string TileName(const std::shared_ptr<Download>& download) {
    return download->Name;
}

std::shared_ptr<ContentIcon> FirstPicture(const std::shared_ptr<BoxableEntity>& entity,
                                          zelkon::ApplicationContentCache& cache) {
    return EntityBinding<std::shared_ptr<BoxableEntity>>().GetIcon1(entity, std::nullopt, cache);
}
std::shared_ptr<ContentIcon> FirstPicture(const std::shared_ptr<Download>& download,
                                          zelkon::ApplicationContentCache& cache) {
    return EntityBinding<std::shared_ptr<Download>>().GetIcon1(download, std::nullopt, cache);
}

std::shared_ptr<ContentIcon> SecondPicture(const std::shared_ptr<BoxableEntity>& entity,
                                           zelkon::ApplicationContentCache& cache) {
    return EntityBinding<std::shared_ptr<BoxableEntity>>().GetIcon2(entity, std::nullopt, cache);
}
// A download has no second picture. The null result fails HasImage, so DrawTile reserves no room
// at the bottom of the cell.
std::shared_ptr<ContentIcon> SecondPicture(const std::shared_ptr<Download>&,
                                           zelkon::ApplicationContentCache&) {
    return nullptr;
}

std::u16string SecondText(const std::shared_ptr<BoxableEntity>& entity, zelkon::ApplicationContentCache&) {
    return entity->Description;
}
// The text of a download comes from its binding and may need the cache, which is why both
// overloads take one.
std::u16string SecondText(const std::shared_ptr<Download>& download, zelkon::ApplicationContentCache& cache) {
    return EntityBinding<std::shared_ptr<Download>>().GetDescription(download, cache);
}

// The only caller is HandleToolTipRequested, which is compiled from host 21 on; without the
// attribute older builds could warn about an unused function.
[[maybe_unused]] std::u16string ToolTipText(const std::shared_ptr<BoxableEntity>& entity) {
    return entity->Description;
}
[[maybe_unused]] std::u16string ToolTipText(const std::shared_ptr<Download>&) {
    return {};
}

// DrawTile divides by the width and height of the image, so a missing picture and one with a zero
// side are both turned away here, the null check first.
bool HasImage(const std::shared_ptr<ContentIcon>& picture) {
    return picture && picture->NativeImage().GetWidth() != 0 && picture->NativeImage().GetHeight() != 0;
}

short Justification(bool centered) {
    return centered ? 1 : 0;
}

std::u16string Number(std::int64_t value) {
    return zelkon::U(std::to_string(value));
}

// The range texts and arrow captions: a one-line box from host 21 on, a multi-line box before.
void DrawCentered(NewDisplay::NativeContext& context, const GS::UniString& text, const TE::Font& font,
                  float left, float top, float right) {
#if HOST_VERSION >= 21
    context.DrawUIText(text, font, left, top, right, top + 15, 1, true);
#else
    // This call takes top before left, then a width and a height, where DrawUIText takes left,
    // top, right and bottom. Both describe the same box, 15 high.
    context.DrawPlainMLText(text, font, top, left, right - left, 15, 1);
#endif
}

} // namespace

template <typename T>
BoxedTilesUserItem<T>::BoxedTilesUserItem(const DG::Panel& panel, short itemId,
                                          zelkon::ApplicationContentCache& cache)
    : zelkon::ac::dgx::UserItemX<BoxedTilesUserItem<T>, DG::UserItem>(panel, itemId, cache) {
    // The set is built in the body because it has to be given the address of pool_, and it sits in
    // an optional so that Clear can destroy and rebuild it around the pool's release.
    shown_.emplace(&pool_);
}

// Entities and selection are kept, and nothing is redrawn here. Paging goes back to the start
// because a page of the old layout may hold another number of tiles.
template <typename T> void BoxedTilesUserItem<T>::ApplyLayout(const TileLayout& layout) {
    Layout = layout;
    FirstVisibleIndex = 0;
    ResetToolTipState();
}

template <typename T> void BoxedTilesUserItem<T>::AppendEntity(const T& entity) {
    // The set holds bare addresses. They stay valid as identities because Entities keeps a shared
    // pointer to each object, so an address cannot be reused while it is in the set. Code that
    // changes Entities directly leaves the two out of step.
    if (!shown_->insert(entity.get()).second)
        return;
    Entities.push_back(entity);
}

template <typename T> T BoxedTilesUserItem<T>::GetSelectedEntity() const {
    // Covers both the -1 of no selection and an index past the end; the caller gets an empty
    // pointer.
    if (SelectedIndex < 0 || SelectedIndex >= static_cast<std::int64_t>(Entities.size()))
        return T();
    return Entities[static_cast<std::size_t>(SelectedIndex)];
}

template <typename T> void BoxedTilesUserItem<T>::Clear() {
    Entities.clear();
    // The set must be destroyed before the pool is released, since its nodes lie in the pool's
    // memory and its destructor still walks them. Only then can a new set be built on the emptied
    // pool. ClickHandler is not called, although the selection is dropped.
    shown_.reset();
    pool_.release();
    shown_.emplace(&pool_);
    SelectedIndex = -1;
    FirstVisibleIndex = 0;
    Redraw();
}

// Chooses the frame as DrawTile does: a selected tile uses the selection frame if that is enabled,
// otherwise the ordinary one. An offset of 2 and a line width of 1 give 3.
template <typename T> float BoxedTilesUserItem<T>::FrameExtent(std::int64_t index) const {
    if (index == SelectedIndex && Layout.selectionFrameEnabled)
        return Layout.selectionFrameOffset + Layout.selectionFrameLineWidth;
    if (Layout.frameEnabled)
        return Layout.frameOffset + Layout.frameLineWidth;
    return 0;
}

// Follows the slots from the first visible tile, left to right and then down. With marginX 10,
// cellSpacingX 5, cellWidth 100 and width 240, the slots span 15 to 115 and 120 to 220; a third
// would end at 325, past 230, so it wraps to 15. A point in the gap between tiles gives -1.
template <typename T>
std::int64_t BoxedTilesUserItem<T>::GetEntityIndexAtPoint(short x, short y, float width, float height) const {
    const auto count = static_cast<std::int64_t>(Entities.size());
    if (count == 0)
        return -1;
    float x0 = Layout.marginX + Layout.cellSpacingX;
    float y0 = Layout.marginY + Layout.cellSpacingY;
    for (std::int64_t i = std::max<std::int64_t>(FirstVisibleIndex, 0); i < count; ++i) {
        if (i > FirstVisibleIndex) {
            x0 += Layout.cellWidth + Layout.cellSpacingX;
            if (x0 + Layout.cellWidth > width - Layout.marginX) {
                x0 = Layout.marginX + Layout.cellSpacingX;
                y0 += Layout.cellHeight + Layout.cellSpacingY;
                // A row that drawing leaves out holds no tile the user could point at.
                if (!(height - Layout.marginY > y0 + Layout.cellHeight))
                    return -1;
            }
        }
        // The rows go down: once one starts below the point, no later slot holds it.
        if (y < y0 && Layout.cellHeight + Layout.cellSpacingY > 0)
            return -1;
        // Where tiles touch because the spacing is 0, the shared edge belongs to the earlier tile,
        // as the first match returns.
        if (x0 <= x && x <= x0 + Layout.cellWidth && y0 <= y && y <= y0 + Layout.cellHeight)
            return i;
    }
    return -1;
}

// The casts drop partial columns and rows. With margins of 10, cells of 100 by 60 and spacings of
// 5, an item of 230 by 220 gives 210 / 105 = 2 columns and 200 / 65 = 3 rows, a page of 6. An item
// too small for one cell can give 0, which HandleClicked allows for.
template <typename T> std::int64_t BoxedTilesUserItem<T>::ClickPageSize(float width, float height) const {
    const auto columns =
        static_cast<std::int64_t>((width - 2 * Layout.marginX) / (Layout.cellWidth + Layout.cellSpacingX));
    const auto rows =
        static_cast<std::int64_t>((height - 2 * Layout.marginY) / (Layout.cellHeight + Layout.cellSpacingY));
    return columns * rows;
}

// The arrow zones are tested before the tiles, so a click there pages even where a tile lies
// beneath. Paging leaves the selection alone and does not call ClickHandler.
template <typename T> void BoxedTilesUserItem<T>::HandleClicked(const DG::ItemClickEvent& event) {
    const DG::Point offset = static_cast<const DG::UserItemClickEvent&>(event).GetMouseOffset();
    const auto x = static_cast<short>(offset.GetX());
    const auto y = static_cast<short>(offset.GetY());
    const float width = Width();
    const float height = Height();
    const float bandTop = (height - Layout.arrowHitHeight) / 2;
    if (Layout.showPaging && bandTop < y && y < bandTop + Layout.arrowHitHeight) {
        // A page of 0 or 1 tiles still steps by one, and the first visible tile stays a tile.
        const std::int64_t pageSize = ClickPageSize(width, height);
        // Stepping one less than a page keeps one tile in view as a link: with a page of 12, the
        // tile at index 11 ends the first page and starts the next.
        const std::int64_t step = std::max<std::int64_t>(pageSize - 1, 1);
        const auto count = static_cast<std::int64_t>(Entities.size());
        if (Layout.arrowMargin < x && x < Layout.arrowMargin + Layout.arrowWidth) {
            if (FirstVisibleIndex > 0)
                FirstVisibleIndex = std::max<std::int64_t>(0, FirstVisibleIndex - step);
            Redraw();
            return;
        }
        if (width - Layout.arrowMargin - Layout.arrowWidth < x && x < width - Layout.arrowMargin) {
            // The furthest start that still fills a page: 20 entities and a page of 12 give 8, so
            // a step from 0 lands on 8 rather than 11. With fewer entities than a page it is 0 and
            // nothing moves.
            const std::int64_t last = std::max<std::int64_t>(count - std::max<std::int64_t>(pageSize, 1), 0);
            // Without this test, a start already beyond the limit would be pulled back by the min,
            // and the right arrow would page to the left.
            if (FirstVisibleIndex < last)
                FirstVisibleIndex = std::min(last, FirstVisibleIndex + step);
            Redraw();
            return;
        }
    }
    const std::int64_t index = GetEntityIndexAtPoint(x, y, width, height);
    // Clicking the selected tile again is silent. A click on empty space yields -1, which clears
    // an existing selection and does notify the handler.
    if (index == SelectedIndex)
        return;
    // Set before ClickHandler runs, so that GetSelectedEntity already answers with the new tile
    // inside the handler.
    SelectedIndex = index;
    Redraw();
    if (this->ClickHandler)
        this->ClickHandler();
}

// Fills the cell from the top with name and picture in the order the layout asks for, then puts
// the second picture at the bottom and the second text in what remains between. The second picture
// is placed before the text because its height limits the text box.
template <typename T>
void BoxedTilesUserItem<T>::DrawTile(NewDisplay::NativeContext& context, const T& entity, bool selected,
                                     float x0, float y0, const TE::Font& nameFont,
                                     const TE::Font& secondFont) {
    zelkon::ApplicationContentCache& cache = this->GetContentCache();
    const float x1 = x0 + Layout.cellWidth;
    const float y1 = y0 + Layout.cellHeight;
    if (selected && Layout.selectionFrameEnabled) {
        const float o = Layout.selectionFrameOffset;
        context.SetLineWidth(Layout.selectionFrameLineWidth);
        context.SetForeColor(Layout.selectionFrameColor);
        context.FrameRect(x0 - o, y0 - o, x1 + o, y1 + o);
    } else if (Layout.frameEnabled) {
        const float o = Layout.frameOffset;
        context.SetLineWidth(Layout.frameLineWidth);
        context.SetForeColor(Layout.frameColor);
        context.FrameRect(x0 - o, y0 - o, x1 + o, y1 + o);
    }

    const float nameHeight = NameHeight();
    const GS::UniString name = HostText(TileName(entity));
    // Height already taken from the top of the cell. The name and its gap are added either here or
    // after the picture, so the sum below both is the same for either order.
    float used = 0;
    if (!Layout.nameBelowPicture) {
        context.SetForeColor(Layout.nameColor);
        context.DrawPlainMLText(name, nameFont, y0, x0, Layout.cellWidth, nameHeight,
                                Justification(Layout.nameCentered));
        used = nameHeight + Layout.nameGap;
    }

    // With a band, the picture is fitted into pictureHeight and centred in it. Without one, it may
    // use the whole cell height and takes up only what it really covers.
    const bool pictureBand = Layout.pictureHeight > 0.4f;
    float pictureHeight = 0;
    const auto picture = FirstPicture(entity, cache);
    if (HasImage(picture)) {
        const auto w = static_cast<float>(picture->NativeImage().GetWidth());
        const auto h = static_cast<float>(picture->NativeImage().GetHeight());
        const float box = pictureBand ? Layout.pictureHeight : Layout.cellHeight;
        const float sx = Layout.cellWidth / w;
        const float sy = box / h;
        float scale = sx;
        float dx = 0;
        float dy = 0;
        // The smaller scale wins, so the image fits both ways and keeps its proportions. In a cell
        // 100 wide with a band of 60, an image of 200 by 100 gets 0.5 and moves down by 5; one of
        // 100 by 100 gets 0.6 and moves right by 20.
        if (sx > sy) {
            scale = sy;
            dx = (Layout.cellWidth - w * sy) / 2;
        } else if (pictureBand) {
            dy = (Layout.pictureHeight - h * sx) / 2;
        }
        context.DrawImage(picture->NativeImage(), scale, scale, 0, x0 + dx, y0 + used + dy, true, 1.0, 1,
                          nullptr);
        // The whole band counts even when the image is lower, which keeps names level between
        // tiles with pictures. Without a usable image this stays 0 and what follows moves up.
        pictureHeight = pictureBand ? Layout.pictureHeight : h * scale;
    }

    float secondBlock = 0;
    if (Layout.showSecondary) {
        const auto second = SecondPicture(entity, cache);
        if (HasImage(second)) {
            const auto w = static_cast<float>(second->NativeImage().GetWidth());
            const auto h = static_cast<float>(second->NativeImage().GetHeight());
            // Leaves room for the name, the gaps and one line of second text. A cell of 200 with
            // picture 80, name 24, both gaps 4 and font size 10 leaves 200 - 80 - 4 - 24 - 4 - 12
            // = 76.
            const float available = Layout.cellHeight - pictureHeight - Layout.nameGap - nameHeight -
                                    Layout.secondaryGap - 1.2f * Layout.secondaryFontSize;
            const float sx = Layout.cellWidth / w;
            const float sy = available / h;
            float scale = sx;
            float dx = 0;
            if (sx > sy) {
                scale = sy;
                dx = (Layout.cellWidth - w * sy) / 2;
            }
            // Aligned to the bottom edge of the cell, so its top depends on the scaled height.
            context.DrawImage(second->NativeImage(), scale, scale, 0, x0 + dx,
                              y0 + Layout.cellHeight - h * scale, true, 1.0, 1, nullptr);
            secondBlock = h * scale + Layout.nameGap;
        }
    }

    used += pictureHeight;
    if (Layout.nameBelowPicture) {
        context.SetForeColor(Layout.nameColor);
        context.DrawPlainMLText(name, nameFont, y0 + used + Layout.nameGap, x0, Layout.cellWidth, nameHeight,
                                Justification(Layout.nameCentered));
        used += nameHeight + Layout.nameGap;
    }

    if (Layout.showSecondary) {
        const std::u16string text = SecondText(entity, cache);
        // A text of fewer than two UTF-16 units is not drawn.
        if (text.size() >= 2) {
            context.SetForeColor(Layout.secondaryColor);
            context.DrawPlainMLText(HostText(text), secondFont, y0 + used + Layout.secondaryGap, x0,
                                    Layout.cellWidth,
                                    Layout.cellHeight - used - Layout.secondaryGap - secondBlock,
                                    Justification(Layout.secondaryCentered));
        }
    }
}

template <typename T> void BoxedTilesUserItem<T>::HandleUpdate(const DG::ItemUpdateEvent& event) {
    NewDisplay::UserItemUpdateNativeContext context(event);
    InitTextEngine();
    const float width = Width();
    const float height = Height();
    const TE::Font nameFont(Layout.fontFamily, std::fabs(Layout.nameFontSize), BoldStyle);
    const TE::Font secondFont(Layout.fontFamily, std::fabs(Layout.secondaryFontSize), PlainStyle);

    std::int64_t rows = 1;
    bool overflow = false;
    const auto count = static_cast<std::int64_t>(Entities.size());
    float x0 = Layout.marginX + Layout.cellSpacingX;
    float y0 = Layout.marginY + Layout.cellSpacingY;
    // Only the tiles of the page are visited, whatever the number of entities.
    for (std::int64_t i = std::max<std::int64_t>(FirstVisibleIndex, 0); i < count; ++i) {
        if (i > FirstVisibleIndex) {
            x0 += Layout.cellWidth + Layout.cellSpacingX;
            // The frame counts too, so that it does not run into the right margin.
            if (x0 + Layout.cellWidth + FrameExtent(i) > width - Layout.marginX) {
                x0 = Layout.marginX + Layout.cellSpacingX;
                y0 += Layout.cellHeight + Layout.cellSpacingY;
                // A row that would end exactly at the limit is left out as well. Reaching this
                // point means at least one entity is not shown, which is what brings up the right
                // arrow.
                if (!(height - Layout.marginY > y0 + Layout.cellHeight)) {
                    overflow = true;
                    break;
                }
                ++rows;
            }
        }
        DrawTile(context, Entities[static_cast<std::size_t>(i)], i == SelectedIndex, x0, y0, nameFont,
                 secondFont);
    }
    if (Layout.showPaging)
        DrawPaging(context, rows, overflow);
}

// Works from the rows HandleUpdate filled, not from the item's height. Indexes count from 0, while
// the texts count from 1.
template <typename T>
void BoxedTilesUserItem<T>::DrawPaging(NewDisplay::NativeContext& context, std::int64_t rows, bool overflow) {
    const float width = Width();
    const float height = Height();
    const auto columns =
        static_cast<std::int64_t>((width - 2 * Layout.marginX) / (Layout.cellWidth + Layout.cellSpacingX));
    const std::int64_t pageSize = rows * columns;
    const auto count = static_cast<std::int64_t>(Entities.size());
    const float zoneWidth = 2 * Layout.arrowMargin + Layout.arrowWidth;

    TE::Font font(Layout.fontFamily, 12, BoldStyle);
    context.SetForeColor(Gfx::Color(1, 1, 1, 255));
    if (FirstVisibleIndex > 0 || overflow) {
        const GS::UniString range =
            HostText(Number(FirstVisibleIndex + 1) + u"-" + Number(FirstVisibleIndex + pageSize));
        DrawCentered(context, range, font, 0, 3, zoneWidth);
        DrawCentered(context, range, font, width - zoneWidth, 3, width);
    }
    font.SetStyle(PlainStyle);
    context.SetForeColor(Gfx::Color(99, 99, 99, 255));

    zelkon::ApplicationContentCache& cache = this->GetContentCache();
    auto caption = [&](std::int64_t start) {
        return HostText(u"(" + Number(start + 1) + u"-" + Number(start + pageSize) + u")");
    };
    if (FirstVisibleIndex > 0) {
        const auto arrow = cache.Find<ContentIcon>("arrow_left.png", zelkon::AnyKey());
        // The caption belongs to the arrow: if the image is missing or has no height, neither is
        // drawn.
        if (arrow && arrow->NativeImage().GetHeight() != 0) {
            const auto h = static_cast<float>(arrow->NativeImage().GetHeight());
            const float top = (height - h) / 2;
            context.DrawImage(arrow->NativeImage(), 1.0, 1.0, 0, Layout.arrowMargin, top, false, 1.0, 1,
                              nullptr);
            // The start a left click leads to when its page size is the same: from 11 with a page
            // of 12 it is 0, shown as (1-12).
            const std::int64_t start = std::max<std::int64_t>(0, FirstVisibleIndex - pageSize + 1);
            DrawCentered(context, caption(start), font, 0, top + h + 3, zoneWidth);
        }
    }
    if (overflow) {
        const auto arrow = cache.Find<ContentIcon>("arrow_right.png", zelkon::AnyKey());
        if (arrow && arrow->NativeImage().GetHeight() != 0) {
            const auto h = static_cast<float>(arrow->NativeImage().GetHeight());
            const float top = (height - h) / 2;
            context.DrawImage(arrow->NativeImage(), 1.0, 1.0, 0,
                              width - Layout.arrowWidth - Layout.arrowMargin, top, false, 1.0, 1, nullptr);
            // Mirrors the right click, with the same one-tile overlap and the same limit. From 0
            // with a page of 12, 30 entities give 11, shown as (12-23); 20 entities give 8, shown
            // as (9-20).
            const std::int64_t start = std::min(FirstVisibleIndex + pageSize - 1, count - pageSize);
            DrawCentered(context, caption(start), font, width - zoneWidth, top + h + 3, width);
        }
    }
}

#if HOST_VERSION >= 21
template <typename T>
void BoxedTilesUserItem<T>::HandleMouseMoved(const DG::UserItemMouseMoveEvent& event, bool* processed) {
    *processed = false;
    const auto now =
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    if (now - LastToolTipUpdate <= ToolTipInterval)
        return;
    // Stored before the distance is tested, so a move too small to refresh the tooltip still
    // restarts the interval.
    LastToolTipUpdate = now;
    const DG::Point offset = event.GetMouseOffset();
    const auto x = static_cast<short>(offset.GetX());
    const auto y = static_cast<short>(offset.GetY());
    if (std::abs(x - LastMouseX) > 2 && std::abs(y - LastMouseY) > 2) {
        // The position must be stored before UpdateToolTip, because HandleToolTipRequested looks
        // up the tile from these fields and not from its event.
        LastMouseX = x;
        LastMouseY = y;
        this->GetItem().UpdateToolTip();
    }
}

// No tile under the stored point gives an empty text, and so does a download, whose ToolTipText is
// empty.
template <typename T>
void BoxedTilesUserItem<T>::HandleToolTipRequested(const DG::ItemHelpEvent&, GS::UniString* text) {
    const std::int64_t index = GetEntityIndexAtPoint(LastMouseX, LastMouseY, Width(), Height());
    *text = index < 0 ? GS::UniString() : HostText(ToolTipText(Entities[static_cast<std::size_t>(index)]));
}
#endif

// The member templates are defined in this source file, so other sources can link only against the
// types instantiated here. A new entity type needs a line of its own.
template class BoxedTilesUserItem<std::shared_ptr<BoxableEntity>>;
template class BoxedTilesUserItem<std::shared_ptr<Download>>;

} // namespace dialogs
} // namespace Corvane
