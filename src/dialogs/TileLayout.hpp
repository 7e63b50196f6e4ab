// How a grid of tiles looks: its margins, tile size and spacing, what a tile shows, its frames and
// paging arrows; and the layouts of the add-on's grids.
#pragma once

#include "dialogs/Drawing.hpp"

namespace Corvane {
namespace dialogs {

// Every member is set by its name. The defaults are the look all the grids share (paging arrows,
// frame lines and colours, the font and the gaps in a tile); each layout below sets the rest.
struct TileLayout {
    float marginX = 0;
    float marginY = 0;
    float cellWidth = 0;
    float cellHeight = 0;
    float cellSpacingX = 0;
    float cellSpacingY = 0;

    bool showPaging = true;
    float arrowWidth = 19;
    float arrowHitHeight = 65;
    float arrowMargin = 0;

    bool nameBelowPicture = false; // else the picture takes the tile's width beside the name
    float pictureHeight = 0;
    TE::FontFamily fontFamily = ArialFamily();
    float nameGap = 10;
    bool nameCentered = false;
    unsigned short nameLines = 0;
    Gfx::Color nameColor = Opaque(0, 0, 0);
    float nameFontSize = 0;
    bool showSecondary = false;
    float secondaryGap = 7;
    bool secondaryCentered = false;
    Gfx::Color secondaryColor = Opaque(0, 0, 0);
    float secondaryFontSize = 0;

    bool frameEnabled = false;
    float frameOffset = 0;
    float frameLineWidth = 1;
    Gfx::Color frameColor = Opaque(228, 228, 228);
    bool selectionFrameEnabled = false;
    float selectionFrameOffset = 0;
    float selectionFrameLineWidth = 3;
    Gfx::Color selectionFrameColor = Opaque(179, 0, 0);
};

// The product manager's top row: the root groups, a group's subgroups beside their siblings, and
// a group's products.
TileLayout RootGroupsLayout();
TileLayout SubgroupSiblingsLayout();
TileLayout GroupProductsLayout();
// The information page's tiles of a group's products.
TileLayout InformationTilesLayout();
// The downloads page's tiles.
TileLayout DownloadTilesLayout();

} // namespace dialogs
} // namespace Corvane
