// The build-up preview, the colour button and the product picture on user items of dialog 32501.
#include "tests/src/dialogs/ProductManagerItemTest.hpp"

#include "src/dialogs/ColorButtonUserItem.hpp"
#include "src/dialogs/CompositeUserItem.hpp"
#include "src/dialogs/PictureAndDescriptionUserItem.hpp"

#include "src/db/DBEntity.hpp"

namespace {

using Corvane::dialogs::ColorButtonUserItem;
using Corvane::dialogs::CompositeUserItem;
using Corvane::dialogs::PictureAndDescriptionUserItem;
using Host::Dialogs::DrawCommand;

CompositeUserItem::Component Band(double thickness) {
    CompositeUserItem::Component band;
    band.Thickness = thickness;
    band.Pattern = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    band.ForegroundColor = {1.0, 0.5, 0.0};
    band.BackgroundColor = {0.0, 0.0, 1.0};
    band.SurfaceColor = {0.2, 0.4, 0.6};
    return band;
}

class Preview : public ProductManagerItemTest {
protected:
    // Item 6 made 100 pixels high and 117 wide: the columns split at b = 50.
    void SetUp() override {
        ProductManagerItemTest::SetUp();
        preview_ = std::make_unique<CompositeUserItem>(Dialog(), 6, Cache());
        preview_->GetItem().SetSize(117, 100);
    }
    void TearDown() override {
        preview_.reset();
        ProductManagerItemTest::TearDown();
    }
    CompositeUserItem& Item() { return *preview_; }
    void Bands(std::vector<double> thicknesses) {
        Item().ClearComponents();
        for (double thickness : thicknesses) {
            auto band = Band(thickness);
            Item().AppendComponent(band);
        }
    }

private:
    std::unique_ptr<CompositeUserItem> preview_;
};

// Every band gets at least 2 pixels and one of separation: 10, 2 and 300 mm in 100 pixels are
// 3, 2 and 91 pixels high, and a click selects the band whose rows it hits.
TEST_F(Preview, BandsShareTheHeightByThickness) {
    Bands({10, 2, 300});
    EXPECT_DOUBLE_EQ(Item().GetPixelRatio(), 95.0 / 312);
    const auto drawing = Draw(Item());
    std::vector<double> tops, heights;
    for (const auto* frame : OfKind(drawing, DrawCommand::FrameRect))
        if (frame->left == 11) {
            tops.push_back(frame->top);
            heights.push_back(frame->bottom - frame->top - 2);
        }
    EXPECT_EQ(tops, (std::vector<double>{0, 4, 7}));
    EXPECT_EQ(heights, (std::vector<double>{3, 2, 91}));
    const auto hatches = OfKind(drawing, DrawCommand::Polygon);
    ASSERT_EQ(hatches.size(), 3u);
    EXPECT_EQ(hatches[0]->fore, Gfx::Color(255, 127, 0));
    EXPECT_EQ(hatches[0]->back, Gfx::Color(0, 0, 255));
    EXPECT_EQ(hatches[0]->pattern.rows[1], 0x55);
    EXPECT_EQ(hatches[0]->points.front(), std::make_pair(12.0, 1.0));
    const auto swatches = OfKind(drawing, DrawCommand::FillRect);
    ASSERT_EQ(swatches.size(), 3u);
    EXPECT_EQ(swatches[0]->fill, Gfx::Color(51, 102, 153));
    EXPECT_EQ(swatches[0]->left, 65);

    struct Case {
        short y;
        std::int64_t band;
    };
    int calls = 0;
    Item().ClickHandler = [&] { ++calls; };
    for (const Case& c :
         {Case{0, -1}, Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{8, 2}, Case{99, 2}, Case{100, -1}}) {
        SCOPED_TRACE(c.y);
        Click(Item(), 40, c.y);
        EXPECT_EQ(Item().SelectedIndex, c.band);
    }
    Click(Item(), 40, 100); // the selection stays: the handler is still called
    EXPECT_EQ(calls, 8);
}

TEST_F(Preview, TheSelectedBandGetsAMarker) {
    Bands({100, 100});
    Item().SelectIndex(1);
    const auto drawing = Draw(Item());
    const auto bars = OfKind(drawing, DrawCommand::FillRect);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[1]->fill, Gfx::Color(0, 0, 0));
    EXPECT_EQ(bars[1]->left, 9);
    EXPECT_EQ(OfKind(drawing, DrawCommand::Line).size(), 1u);
    const auto polygons = OfKind(drawing, DrawCommand::Polygon);
    ASSERT_EQ(polygons.size(), 3u);
    EXPECT_TRUE(polygons[1]->pattern.IsSolid());
    EXPECT_EQ(polygons[1]->points.size(), 3u);
}

TEST_F(Preview, EditsKeepTheSelectionOnItsBand) {
    struct Case {
        const char* edit;
        std::function<void(CompositeUserItem&)> apply;
        std::int64_t selected;
        size_t bands;
    };
    auto band = Band(50);
    const Case cases[] = {
        {"insert before", [&](CompositeUserItem& p) { p.InsertComponent(band, 0); }, 2, 4},
        {"insert after", [&](CompositeUserItem& p) { p.InsertComponent(band, 3); }, 1, 4},
        {"insert past the end", [&](CompositeUserItem& p) { p.InsertComponent(band, 4); }, 1, 3},
        {"erase the selected", [&](CompositeUserItem& p) { p.EraseIndex(1); }, -1, 2},
        {"erase before", [&](CompositeUserItem& p) { p.EraseIndex(0); }, 0, 2},
        {"erase past the end", [&](CompositeUserItem& p) { p.EraseIndex(3); }, 1, 3},
        {"select past the end", [&](CompositeUserItem& p) { p.SelectIndex(3); }, 1, 3},
        {"select below 0", [&](CompositeUserItem& p) { p.SelectIndex(-5); }, -1, 3},
        {"change", [&](CompositeUserItem& p) { p.ChangeComponent(1, band); }, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        Bands({10, 20, 30});
        Item().SelectIndex(1);
        c.apply(Item());
        EXPECT_EQ(Item().SelectedIndex, c.selected);
        EXPECT_EQ(Item().Components.size(), c.bands);
    }
    Item().ClearComponents();
    EXPECT_TRUE(Draw(Item()).empty());
    Click(Item(), 40, 5);
    EXPECT_EQ(Item().SelectedIndex, -1);
}

TEST_F(Preview, AColourButtonIsFilledOpaque) {
    ColorButtonUserItem button(Dialog(), 9, Cache());
    button.Caption = u"Place";
    button.FontSize = 14.5;
    button.FillColor = Gfx::Color(179, 0, 0, 0);
    button.FrameColor = Gfx::Color(1, 2, 3);
    button.TextColor = Gfx::Color(255, 255, 255);
    const auto drawing = Draw(button);
    ASSERT_EQ(drawing.size(), 3u);
    EXPECT_EQ(drawing[0].fill, Gfx::Color(179, 0, 0, 255));
    EXPECT_EQ(drawing[1].fore, Gfx::Color(1, 2, 3));
    EXPECT_EQ(drawing[2].text, u"Place");
    EXPECT_EQ(drawing[2].justification, 1);
    EXPECT_DOUBLE_EQ(drawing[2].top, (50 - 1.2 * 14.5) / 2);
}

TEST_F(Preview, TheProductPictureFillsItsColumnBesideTheDescription) {
    PictureAndDescriptionUserItem<std::shared_ptr<Corvane::Product>> picture(Dialog(), 6, Cache());
    picture.GetItem().SetSize(600, 200);
    auto product = std::make_shared<Corvane::Product>();
    product->Image = u"brick_30.png"; // 120 x 136
    product->Description = u"Ceramic block";
    picture.SetEntity(product);
    auto drawing = Draw(picture);
    auto images = OfKind(drawing, DrawCommand::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_FLOAT_EQ(images[0]->scaleX, float(180.0 / 136)); // min(260 / 120, 180 / 136)
    const auto texts = OfKind(drawing, DrawCommand::MLText);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, u"Ceramic block");
    EXPECT_EQ(texts[0]->left, 280);
    EXPECT_EQ(texts[0]->right, 280 + 600 - 290);

    // Without a picture and a description: an empty text, no picture.
    picture.SetEntity(std::make_shared<Corvane::Product>());
    drawing = Draw(picture);
    EXPECT_TRUE(OfKind(drawing, DrawCommand::Image).empty());
    ASSERT_EQ(OfKind(drawing, DrawCommand::MLText).size(), 1u);
}

} // namespace
