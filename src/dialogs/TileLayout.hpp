// How a grid of tiles looks: its margins, tile size and spacing, what a tile shows, its frames and
// paging arrows; and the layouts of the add-on's grids.
#pragma once

#include "src/dialogs/Drawing.hpp"

namespace Corvane {
namespace dialogs {

// Every member is set by its name. The defaults are the look the grids share (paging arrows, frame
// lines and colours, the font, the gaps and colours in a tile); each layout below sets only where
// it differs, and its place and tile size.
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
    float arrowMargin = 11;

    bool nameBelowPicture = false; // else the picture takes the tile's width beside the name
    float pictureHeight = 0;
    TE::FontFamily fontFamily = ArialFamily();
    float nameGap = 10;
    bool nameCentered = false;
    unsigned short nameLines = 2;
    Gfx::Color nameColor = Opaque(40, 40, 40);
    float nameFontSize = 12;
    bool showSecondary = false;
    float secondaryGap = 7;
    bool secondaryCentered = false;
    Gfx::Color secondaryColor = Opaque(128, 128, 128);
    float secondaryFontSize = 12;

    bool frameEnabled = true;
    float frameOffset = 11;
    float frameLineWidth = 1;
    Gfx::Color frameColor = Opaque(228, 228, 228);
    bool selectionFrameEnabled = true;
    float selectionFrameOffset = 5.5f;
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
