/*
 * Builds the looks of the add-on's tile grids as plain values. Each function starts from a default
 * TileLayout, overwrites by name what differs for its grid and returns the result by value, so
 * callers share no state and may alter their copy. A field left out here follows the struct's
 * default, so a change to that default reaches the grids that do not set it.
 */
#include "src/dialogs/TileLayout.hpp"

namespace Corvane {
namespace dialogs {

TileLayout RootGroupsLayout() {
    TileLayout layout;
    layout.marginX = 18;
    layout.marginY = 1;
    layout.cellWidth = 256;
    layout.cellHeight = 196;
    layout.cellSpacingX = 28;
    layout.cellSpacingY = 12;
    layout.nameBelowPicture = true;
    layout.pictureHeight = 147.1f;
    layout.nameCentered = true;
    layout.nameLines = 1;
    layout.nameColor = Opaque(1, 1, 1);
    layout.showSecondary = true;
    layout.secondaryCentered = true;
    layout.secondaryColor = Opaque(16, 16, 16);
    layout.frameEnabled = false;
    layout.frameOffset = 14;
    return layout;
}

TileLayout SubgroupSiblingsLayout() {
    TileLayout layout;
    layout.marginX = 22;
    layout.marginY = -11;
    layout.cellWidth = 161;
    layout.cellHeight = 176;
    layout.cellSpacingX = 40;
    layout.cellSpacingY = 32;
    // The name stays beside the picture, because nameBelowPicture keeps its default of false.
    layout.pictureHeight = 120;
    layout.secondaryFontSize = 13;
    layout.selectionFrameOffset = 12;
    return layout;
}

TileLayout GroupProductsLayout() {
    TileLayout layout;
    layout.marginX = 22;
    layout.marginY = -12;
    layout.cellWidth = 122;
    layout.cellHeight = 176;
    layout.cellSpacingX = 35;
    layout.cellSpacingY = 36;
    layout.nameBelowPicture = true;
    // The picture takes 136 of the tile's height of 176, which leaves 40 for the gap and the name.
    layout.pictureHeight = 136;
    layout.secondaryColor = Opaque(228, 228, 228);
    layout.selectionFrameOffset = 12;
    return layout;
}

TileLayout InformationTilesLayout() {
    TileLayout layout;
    layout.marginX = 14;
    layout.marginY = 10;
    layout.cellWidth = 151;
    layout.cellHeight = 327;
    layout.cellSpacingX = 36;
    layout.cellSpacingY = 24;
    layout.arrowMargin = 9;
    layout.nameLines = 1;
    layout.showSecondary = true;
    layout.secondaryFontSize = 13;
    layout.frameOffset = 12;
    layout.selectionFrameEnabled = false;
    return layout;
}

TileLayout DownloadTilesLayout() {
    TileLayout layout;
    layout.marginX = 19;
    layout.marginY = -15;
    layout.cellWidth = 143;
    layout.cellHeight = 150;
    layout.cellSpacingX = 30;
    layout.cellSpacingY = 30;
    layout.arrowMargin = 10;
    layout.nameBelowPicture = true;
    // With 78 of the 150 taken by the picture, 72 remain for the name lines, the secondary text
    // and their gaps.
    layout.pictureHeight = 78;
    layout.nameLines = 3;
    layout.nameColor = Opaque(55, 55, 55);
    layout.nameFontSize = 11;
    layout.showSecondary = true;
    layout.frameOffset = 9;
    layout.selectionFrameEnabled = false;
    return layout;
}

} // namespace dialogs
} // namespace Corvane
