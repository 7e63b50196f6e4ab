// The tile browser on the product manager's top row (item 6 of dialog 32501, 1100 x 230 pixels).
#include "tests/src/dialogs/ProductManagerItemTest.hpp"

#include "src/dialogs/BoxedTilesUserItem.hpp"

#include "src/db/DBEntity.hpp"

#include <chrono>
#include <filesystem>

namespace {

using Corvane::BoxableEntity;
using Corvane::Download;
using Corvane::ProdGroup;
using Corvane::dialogs::BoxedTilesUserItem;
using Host::Dialogs::DrawCommand;

using Tiles = BoxedTilesUserItem<std::shared_ptr<BoxableEntity>>;

constexpr short TopTiles = 6;

std::shared_ptr<BoxableEntity> Group(const std::u16string& name,
                                     const std::u16string& picture = u"group_walls.png") {
    auto group = std::make_shared<ProdGroup>();
    group->Id = u"G_" + name;
    group->Name = name;
    group->Image = picture;
    group->Description = u"About " + name;
    return group;
}

// The products layout of the top row: six tiles of 122 x 176 in one row, pictures above names.
template <typename T> void ProductsLayout(BoxedTilesUserItem<T>& tiles) {
    tiles.ApplyLayout(Corvane::dialogs::GroupProductsLayout());
}

class TileBrowser : public ProductManagerItemTest {
protected:
    void Fill(Tiles& tiles, int count) {
        for (int i = 0; i < count; ++i)
            tiles.AppendEntity(Group(u"T" + zelkon::U(std::to_string(i))));
    }
    static void ClickRight(Tiles& tiles) { Click(tiles, 1080, 115); }
    static void ClickLeft(Tiles& tiles) { Click(tiles, 20, 115); }
};

// The arrows step by the page of the item's size less one tile, and never below one tile: a
// page of 0 or 1 tiles still moves, and the first visible tile stays one of the tiles.
TEST_F(TileBrowser, ArrowsPageByThePageLessOneAndAlwaysMove) {
    struct Case {
        float pitch; // cell width + spacing: 4, 1 or 0 columns in 1100 pixels, one row
        std::vector<std::int64_t> right, left;
    };
    const Case cases[] = {
        {275, {3, 6, 6}, {3, 0, 0}},  // page of 4: 0 -> 3 -> 6, stays at 6
        {1100, {1, 2, 3}, {2, 1, 0}}, // page of 1
        {2000, {1, 2, 3}, {2, 1, 0}}, // page of 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        Tiles tiles(Dialog(), TopTiles, Cache());
        ProductsLayout(tiles);
        tiles.Layout.marginX = 0;
        tiles.Layout.marginY = 0;
        tiles.Layout.cellWidth = c.pitch - 10;
        tiles.Layout.cellSpacingX = 10;
        tiles.Layout.cellHeight = 200;
        tiles.Layout.cellSpacingY = 30;
        Fill(tiles, 10);
        tiles.SelectedIndex = 2;
        int clicks = 0;
        tiles.ClickHandler = [&] { ++clicks; };
        for (std::int64_t expected : c.right) {
            ClickRight(tiles);
            EXPECT_EQ(tiles.FirstVisibleIndex, expected);
        }
        if (c.pitch > 1100) {
            // Walk to the last tile: it stays the first visible one.
            for (int i = 0; i < 10; ++i)
                ClickRight(tiles);
            EXPECT_EQ(tiles.FirstVisibleIndex, 9);
            tiles.FirstVisibleIndex = 3;
        }
        for (std::int64_t expected : c.left) {
            ClickLeft(tiles);
            EXPECT_EQ(tiles.FirstVisibleIndex, expected);
        }
        EXPECT_EQ(tiles.SelectedIndex, 2);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(TileBrowser, ClicksSelectTheTileUnderThePointer) {
    Tiles tiles(Dialog(), TopTiles, Cache());
    ProductsLayout(tiles);
    Fill(tiles, 3);
    std::vector<std::int64_t> calls;
    tiles.ClickHandler = [&] { calls.push_back(tiles.SelectedIndex); };
    // Tiles start at x 57, 214, 371 (122 wide), y 24 to 200; the edges belong to the tile.
    Click(tiles, 57, 24);
    Click(tiles, 100, 100); // the same tile again: no call
    Click(tiles, 214 + 122, 200);
    Click(tiles, 200, 100);       // between two tiles
    Click(tiles, 371 + 157, 100); // the empty slot after the last tile
    EXPECT_EQ(calls, (std::vector<std::int64_t>{0, 1, -1}));
    EXPECT_EQ(tiles.GetSelectedEntity(), nullptr);
    EXPECT_EQ(tiles.GetEntityIndexAtPoint(372, 201, 1100, 230), -1);
    EXPECT_EQ(tiles.GetEntityIndexAtPoint(372, 199, 1100, 230), 2);
}

TEST_F(TileBrowser, ShowsTheSameObjectOnce) {
    Tiles tiles(Dialog(), TopTiles, Cache());
    const auto group = Group(u"Walls");
    const auto twin = Group(u"Walls");
    tiles.AppendEntity(group);
    tiles.AppendEntity(group);
    tiles.AppendEntity(twin);
    EXPECT_EQ(tiles.Entities.size(), 2u);
    tiles.Clear();
    tiles.AppendEntity(group);
    EXPECT_EQ(tiles.Entities.size(), 1u);
}

// Range texts and arrows appear only when the page overflows or does not start at the first
// tile; the last page's texts count with the tiles drawn.
TEST_F(TileBrowser, DrawsArrowsAndRangesOnlyWhereThereIsMore) {
    struct Case {
        int count;
        std::int64_t first;
        std::vector<std::u16string> pagingTexts;
        std::vector<UInt32> arrowWidths;
    };
    const Case cases[] = {
        {0, 0, {}, {}},
        {6, 0, {}, {}},                              // exactly one page
        {7, 0, {u"1-6", u"1-6", u"(2-7)"}, {19}},    // one more: the right arrow
        {10, 4, {u"5-10", u"5-10", u"(1-6)"}, {19}}, // the last page: the left arrow only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Tiles tiles(Dialog(), TopTiles, Cache());
        ProductsLayout(tiles);
        Fill(tiles, c.count);
        tiles.FirstVisibleIndex = c.first;
        const auto drawing = Draw(tiles);
        std::vector<std::u16string> paging;
        std::vector<UInt32> arrows;
        int names = 0;
        for (const auto& command : drawing) {
            // Paging texts are centred (one-line boxes from host 21 on), the names left-aligned.
            const bool centred = command.kind == DrawCommand::MLText && command.justification == 1;
            if (command.kind == DrawCommand::UIText || centred)
                paging.push_back(command.text);
            else if (command.kind == DrawCommand::MLText)
                ++names;
            if (command.kind == DrawCommand::Image && !command.flag)
                arrows.push_back(command.image.GetWidth());
        }
        EXPECT_EQ(paging, c.pagingTexts);
        EXPECT_EQ(arrows, c.arrowWidths);
        EXPECT_EQ(names, std::min<int>(6, c.count - int(c.first)));
    }
}

TEST_F(TileBrowser, FramesTheSelectedTileAndScalesPicturesIntoTheirBand) {
    Tiles tiles(Dialog(), TopTiles, Cache());
    ProductsLayout(tiles);
    tiles.AppendEntity(Group(u"Walls"));                  // 256 x 150: wider than the cell
    tiles.AppendEntity(Group(u"Brick", u"brick_30.png")); // 120 x 136: as high as the band
    tiles.SelectedIndex = 1;
    const auto drawing = Draw(tiles);
    const auto frames = OfKind(drawing, DrawCommand::FrameRect);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0]->lineWidth, 1);
    EXPECT_EQ(frames[0]->fore, Gfx::Color(228, 228, 228));
    EXPECT_DOUBLE_EQ(frames[0]->left, 57 - 11);
    EXPECT_EQ(frames[1]->lineWidth, 3);
    EXPECT_EQ(frames[1]->fore, Gfx::Color(179, 0, 0));
    EXPECT_DOUBLE_EQ(frames[1]->top, 24 - 12);
    const auto images = OfKind(drawing, DrawCommand::Image);
    ASSERT_EQ(images.size(), 2u);
    // Scaled to the cell's width and centred in the band of 136.
    EXPECT_FLOAT_EQ(images[0]->scaleX, 122.0f / 256);
    EXPECT_NEAR(images[0]->top, 24 + (136 - 150 * 122.0 / 256) / 2, 1e-4);
    // Scaled to the band's height and centred across the cell.
    EXPECT_FLOAT_EQ(images[1]->scaleY, 1.0f);
    EXPECT_NEAR(images[1]->left, 214 + (122 - 120) / 2.0, 1e-4);
    EXPECT_TRUE(images[1]->flag);
}

// Picture names come from the catalogue: a name leading out of the Pictures folder shows no
// picture and reads nothing; a picture is read once, not at every drawing.
TEST_F(TileBrowser, ReadsPicturesOnceAndOnlyFromThePicturesFolder) {
    Tiles tiles(Dialog(), TopTiles, Cache());
    ProductsLayout(tiles);
    std::filesystem::copy_file(Pictures() / "brick_30.png", DataFolder() / "outside.png");
    for (const char16_t* name : {u"../outside.png", u"/etc/passwd", u"..\\outside.png", u""})
        tiles.AppendEntity(Group(name, name));
    tiles.AppendEntity(Group(u"Inside", u"brick_30.png"));
    EXPECT_EQ(OfKind(Draw(tiles), DrawCommand::Image).size(), 1u);
    std::filesystem::remove(Pictures() / "brick_30.png");
    const auto redrawn = Draw(tiles);
    const auto again = OfKind(redrawn, DrawCommand::Image);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0]->image.GetWidth(), 120u);
}

#if HOST_VERSION >= 21
// The tooltip follows the pointer at most every 101 ms and only for moves of more than 2 pixels
// both ways; it names the tile under the pointer at the last refresh.
TEST_F(TileBrowser, RefreshesTheToolTipForLargeMovesOnly) {
    Tiles tiles(Dialog(), TopTiles, Cache());
    ProductsLayout(tiles);
    Fill(tiles, 2);
    auto& record = Host::Dialogs::CurrentWorld().Item(Corvane::DialogIds::Manager, TopTiles);
    const auto move = [&](short x, short y) {
        tiles.LastToolTipUpdate = {};
        bool processed = true;
        tiles.HandleMouseMoved(DG::UserItemMouseMoveEvent(&tiles.GetItem(), DG::Point(x, y)), &processed);
        EXPECT_FALSE(processed);
    };
    const auto toolTip = [&] {
        GS::UniString text(u"host");
        tiles.HandleToolTipRequested(DG::ItemHelpEvent(&tiles.GetItem(), 0), &text);
        return zelkon::U(text);
    };
    tiles.LastMouseX = tiles.LastMouseY = -1;
    move(100, 100);
    EXPECT_EQ(record.toolTipUpdates, 1);
    EXPECT_EQ(toolTip(), u"About T0");
    move(250, 102); // 2 pixels down only: the old tooltip stays
    EXPECT_EQ(record.toolTipUpdates, 1);
    EXPECT_EQ(toolTip(), u"About T0");
    move(250, 110);
    EXPECT_EQ(toolTip(), u"About T1");
    move(600, 120); // the empty slot
    EXPECT_EQ(toolTip(), u"");
    // Within the throttle nothing moves.
    tiles.LastToolTipUpdate =
        std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    bool processed = true;
    tiles.HandleMouseMoved(DG::UserItemMouseMoveEvent(&tiles.GetItem(), DG::Point(100, 100)), &processed);
    EXPECT_EQ(record.toolTipUpdates, 3);
    EXPECT_EQ(tiles.LastMouseX, 600);
}
#endif

#if HOST_VERSION >= 21
// The tooltip is refreshed at most once in 101 ms: a move 100 ms after the last check changes
// nothing, one 102 ms after it refreshes.
TEST_F(TileBrowser, RefreshesTheToolTipOnceIn101Milliseconds) {
    Tiles tiles(Dialog(), TopTiles, Cache());
    ProductsLayout(tiles);
    Fill(tiles, 2);
    auto& record = Host::Dialogs::CurrentWorld().Item(Corvane::DialogIds::Manager, TopTiles);
    struct Case {
        long long sinceLastCheck; // microseconds
        bool refreshed;
    };
    const Case cases[] = {{0, false}, {100000, false}, {102000, true}, {1000000, true}};
    short x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sinceLastCheck);
        const int before = record.toolTipUpdates;
        tiles.LastToolTipUpdate =
            std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()) -
            std::chrono::microseconds(c.sinceLastCheck);
        x = static_cast<short>(x + 10);
        bool processed = true;
        tiles.HandleMouseMoved(DG::UserItemMouseMoveEvent(&tiles.GetItem(), DG::Point(x, x)), &processed);
        EXPECT_EQ(record.toolTipUpdates - before, c.refreshed ? 1 : 0);
        EXPECT_EQ(tiles.LastMouseX == x, c.refreshed);
    }
}
#endif

TEST_F(TileBrowser, DownloadTilesShowTheFileTypeAndSize) {
    BoxedTilesUserItem<std::shared_ptr<Download>> tiles(Dialog(), TopTiles, Cache());
    tiles.ApplyLayout(Corvane::dialogs::DownloadTilesLayout());
    auto download = std::make_shared<Download>();
    download->Name = u"Manual";
    download->URL = u"https://www.corvane.example/docs/manual.pdf";
    download->Size = u"2 MB";
    download->Picture = u"download_pdf.png";
    tiles.AppendEntity(download);
    const auto drawing = Draw(tiles);
    EXPECT_EQ(Texts(drawing), (std::vector<std::u16string>{u"Manual", u"pdf, 2 MB"}));
    EXPECT_EQ(OfKind(drawing, DrawCommand::Image).size(), 1u);
}

} // namespace
