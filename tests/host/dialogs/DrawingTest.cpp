// Drawing: the recording of user-item updates, images, text metrics and the PNG pictures.
#include "tests/host/dialogs/EventLog.hpp"

#include "GXImage.hpp"
#include "host/src/dialogs/Render.hpp"

#include <cairo.h>
#include <stb_image_write.h>

#include <fstream>

using namespace HostTesting;
using Host::Dialogs::DrawCommand;

namespace {

class DrawingTest : public TestDialogFixture {
protected:
    // The dialog 32700 run by the scripted user and painted to a PNG while it is open, read back.
    std::shared_ptr<Host::Dialogs::ImageBuffer> PaintedWhileOpen(DG::ModalDialog& dialog,
                                                                 const std::string& name) {
        std::shared_ptr<Host::Dialogs::ImageBuffer> picture;
        Script s;
        s.In(32700).Check([&] {
            std::string file = (TempDir() / name).string(), error;
            ASSERT_TRUE(Host::Dialogs::RenderPanelToPng(Dialogs(), Dialogs().Dialog(32700), file, &error))
                << error;
            picture = Host::Dialogs::LoadImageFile(file);
        });
        s.CloseBox();
        Play(s);
        dialog.Invoke();
        return picture;
    }
};

std::string Encode(int width, int height, const std::vector<unsigned char>& rgba, bool jpeg) {
    std::string bytes;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
    };
    if (jpeg)
        stbi_write_jpg_to_func(append, &bytes, width, height, 4, rgba.data(), 95);
    else
        stbi_write_png_to_func(append, &bytes, width, height, 4, rgba.data(), width * 4);
    return bytes;
}

std::vector<unsigned char> Solid(int width, int height, unsigned char r, unsigned char g, unsigned char b) {
    std::vector<unsigned char> rgba;
    for (int i = 0; i < width * height; ++i)
        rgba.insert(rgba.end(), {r, g, b, 255});
    return rgba;
}

UInt32 Pixel(const NewDisplay::NativeImage& image, UInt32 x, UInt32 y) {
    return image.Buffer()->pixels[y * image.GetWidth() + x];
}

TEST_F(DrawingTest, TheRecordingKeepsTheStateInForceAtEachCall) {
    Host::Dialogs::Drawing drawing;
    NewDisplay::NativeContext context(std::make_shared<Host::Dialogs::RecordingCanvas>(drawing));
    context.SetForeColor(179, 0, 0);
    context.SetLineWidth(3);
    context.FrameRect(1, 2, 30, 40);
    context.FillRect(0, 0, 5, 5, 1, 2, 3, 0);
    context.SetForeColor(Gfx::Color(9, 9, 9));
    context.MoveTo(0, 5);
    context.LineTo(5, 5);
    context.SetFillPattern(Gfx::Pattern(UInt64(0x00FF00FF00FF00FF)));
    context.SetBackColor(Gfx::Color(255, 255, 255));
    context.BeginPolygon();
    context.MoveTo(5, 1);
    context.LineTo(5, 9);
    context.LineTo(9, 5);
    context.EndPolygon();
    context.DrawPlainText("Aa", TE::Font(TE::FontFamily("Arial", 4), 18, TE::Bold), 21, 29.9, 0);
    context.DrawPlainMLText("multi", TE::Font(), 10, 280, 100, 50, NewDisplay::LeftJustification);
    context.DrawUIText("one", TE::Font(), 0, 3, 41, 18, NewDisplay::CenterJustification, true);

    ASSERT_EQ(drawing.size(), 7u);
    std::vector<std::string> described;
    for (const DrawCommand& c : drawing)
        described.push_back(Host::Dialogs::Describe(c));
    EXPECT_EQ(described, (std::vector<std::string>{
                             "FrameRect 1 2 30 40 color 179,0,0,255 width 3",
                             "FillRect 0 0 5 5 fill 1,2,3,0",
                             "Line 0 5 5 5 color 9,9,9,255",
                             "Polygon 5,1 5,9 9,5 color 9,9,9,255 patterned",
                             "DrawPlainText \"Aa\" at 21,29.9",
                             "DrawPlainMLText \"multi\" in 280,10 100x50 just 0",
                             "DrawUIText \"one\" in 0,3-41,18 just 1",
                         }));
    EXPECT_EQ(drawing[1].fore, Gfx::Color(179, 0, 0)) << "FillRect leaves the drawing colour";
    EXPECT_EQ(drawing[3].pattern.rows[0], 0xFF);
    EXPECT_EQ(drawing[3].pattern.rows[1], 0x00);
    EXPECT_EQ(drawing[3].back, Gfx::Color(255, 255, 255));
    EXPECT_EQ(drawing[4].font.GetStyle(), TE::Bold);
    EXPECT_EQ(drawing[4].lineWidth, 3);
}

TEST_F(DrawingTest, ImagesDecodeFromPngAndJpegAndBadBytesGiveAnEmptyImage) {
    const std::string png = Encode(5, 3, Solid(5, 3, 255, 0, 0), false);
    const std::string jpeg = Encode(8, 4, Solid(8, 4, 0, 0, 255), true);
    using Encoding = NewDisplay::NativeImage::Encoding;
    struct Case {
        std::string name;
        std::string bytes;
        Encoding encoding;
        UInt32 width, height;
    };
    const Case cases[] = {
        {"png", png, Encoding::PNG, 5, 3},
        {"jpeg", jpeg, Encoding::JPEG, 8, 4},
        {"png named jpeg", png, Encoding::JPEG, 5, 3},
        {"another encoding", png, Encoding::Other, 0, 0},
        {"garbage", "not a picture", Encoding::PNG, 0, 0},
        {"cut short", png.substr(0, png.size() / 2), Encoding::PNG, 0, 0},
        {"nothing", "", Encoding::JPEG, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewDisplay::NativeImage image(c.bytes.data(), USize(c.bytes.size()), c.encoding);
        EXPECT_EQ(image.GetWidth(), c.width);
        EXPECT_EQ(image.GetHeight(), c.height);
        GX::Image gx(image);
        EXPECT_EQ(gx.GetWidth(false), c.width);
        EXPECT_EQ(DG::Icon(gx.ToDGIcon()).GetNativeImage().Buffer(), image.Buffer())
            << "copies share the pixels";
    }
    NewDisplay::NativeImage red(png.data(), USize(png.size()), Encoding::PNG);
    EXPECT_EQ(Pixel(red, 4, 2), 0xFFFF0000u);
    NewDisplay::NativeImage blue(jpeg.data(), USize(jpeg.size()), Encoding::JPEG);
    EXPECT_GT(Pixel(blue, 1, 1) & 0xFF, 0xF0u);
    NewDisplay::NativeImage null(nullptr, 10, Encoding::PNG);
    EXPECT_TRUE(null.IsEmpty());
}

TEST_F(DrawingTest, AnImageDrawnScaledIntoANewImageIsFiltered) {
    std::vector<unsigned char> rgba;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            rgba.insert(rgba.end(), {static_cast<unsigned char>(x < 2 ? 0 : 200), 0, 0, 255});
    const std::string png = Encode(4, 4, rgba, false);
    NewDisplay::NativeImage source(png.data(), USize(png.size()), NewDisplay::NativeImage::Encoding::PNG);
    NewDisplay::NativeImage target(2, 2, source, 1.0);
    EXPECT_EQ(Pixel(target, 0, 0), 0u) << "a new image is blank";
    target.GetContext().DrawImage(source, 0.5f, 0.5f, 0, 0, 0, false, 1.0, 1, nullptr);
    EXPECT_EQ(target.GetWidth(), 2u);
    EXPECT_EQ(Pixel(target, 0, 0) >> 24, 0xFFu);
    UInt32 left = (Pixel(target, 0, 1) >> 16) & 0xFF, right = (Pixel(target, 1, 1) >> 16) & 0xFF;
    EXPECT_LT(left, 100u);
    EXPECT_GT(right, 100u);
    EXPECT_EQ(source.GetWidth(), 4u) << "the source is unchanged";
}

TEST_F(DrawingTest, TextWidthsFollowTheFixedMetrics) {
    TE::Font font(TE::FontFamily("Arial", 4), 18, TE::Plain);
    struct Case {
        const char16_t* text;
        double width;
    };
    const Case cases[] = {{u"", 0}, {u">", 9}, {u"Corvane", 63}, {u"ő", 9}};
    for (const Case& c : cases)
        EXPECT_EQ(TE::textEngine.GetTextWidth(GS::UniString(std::u16string(c.text)), font), c.width);
    TE::textEngine.Init();
    EXPECT_EQ(Dialogs().textEngineInits, 1);
    Dialogs().textAdvance = 0.6;
    EXPECT_DOUBLE_EQ(TE::textEngine.GetTextWidth("ab", TE::Font(TE::FontFamily(), 10)), 12);
}

TEST_F(DrawingTest, APictureShowsTheItemsAndBoldRowsDifferFromPlainOnes) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::SingleSelListBox list(dialog, 14);
    list.SetTabFieldCount(1);
    list.SetHeaderItemCount(1);
    list.AppendItem();
    list.SetTabItemText(1, 1, "Gipszkarton 12,5 mm");
    list.SetTabItemIcon(1, 1, DG::Icon(Own(), 32507));
    auto render = [&](const std::string& name) {
        std::string file = (TempDir() / name).string(), error;
        EXPECT_TRUE(Host::Dialogs::RenderPanelToPng(Dialogs(), Dialogs().Dialog(32700), file, &error))
            << error;
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string plain = render("plain.png");
    list.SetItemFontStyle(1, DG::ListBox::BoldStyle);
    const std::string bold = render("bold.png");
    list.SetItemFontStyle(1, 0);
    EXPECT_GT(plain.size(), 1000u);
    EXPECT_EQ(plain.substr(1, 3), "PNG");
    EXPECT_NE(plain, bold);
    EXPECT_EQ(plain, render("plain-again.png")) << "the same state gives the same picture";
    std::string error;
    EXPECT_FALSE(
        Host::Dialogs::RenderPanelToPng(Dialogs(), Dialogs().Dialog(32700), "/nonexistent/x.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DrawingTest, AUserItemsLastDrawingIsPaintedClippedToItsRectangle) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    struct Spill : DG::UserItemObserver {
        void UserItemUpdate(const DG::UserItemUpdateEvent& ev) override {
            NewDisplay::UserItemUpdateNativeContext context(ev);
            context.FillRect(-50, -50, 1000, 1000, 0, 200, 0);
        }
    } spill;
    DG::UserItem item(dialog, 17); // at 10, 266, 300 x 96
    item.Attach(spill);
    const auto picture = PaintedWhileOpen(dialog, "spill.png");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width, 520u);
    auto at = [&](UInt32 x, UInt32 y) { return picture->pixels[y * picture->width + x] & 0xFFFFFF; };
    EXPECT_EQ(at(20, 280), 0x00C800u);
    EXPECT_EQ(at(309, 361), 0x00C800u);
    for (auto [x, y] : {std::pair<UInt32, UInt32>{5, 280}, {20, 262}, {311, 300}, {100, 363}})
        EXPECT_NE(at(x, y), 0x00C800u) << x << "," << y;
}

// A page's items, moved down as a scrolled page moves them, show only within their tab control.
TEST_F(DrawingTest, ATabPageIsPaintedClippedToItsTabControl) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::NormalTab tabs(dialog, 16); // at 340, 76, 170 x 184: the page from 100 to 260
    DG::TabPage page(tabs, 1, Own(), 32701, Own());
    struct Spill : DG::UserItemObserver {
        void UserItemUpdate(const DG::UserItemUpdateEvent& ev) override {
            NewDisplay::UserItemUpdateNativeContext context(ev);
            context.FillRect(0, 0, 150, 60, 0, 200, 0);
        }
    } spill;
    DG::UserItem item(page, 3); // at 10, 70 of the page, 150 x 60
    item.Attach(spill);
    page.MoveItems(0, 60); // now from 230 to 290 of the dialog
    const auto picture = PaintedWhileOpen(dialog, "page.png");
    ASSERT_TRUE(picture);
    auto at = [&](UInt32 x, UInt32 y) { return picture->pixels[y * picture->width + x] & 0xFFFFFF; };
    EXPECT_EQ(at(360, 235), 0x00C800u);
    EXPECT_EQ(at(360, 258), 0x00C800u);
    for (UInt32 y : {262u, 270u, 285u})
        EXPECT_NE(at(360, y), 0x00C800u) << y;
}

TEST_F(DrawingTest, CorvaneHostRunsAScriptOnATestDialogAndWritesItsSnapshot) {
    const auto snapshots = TempDir() / "snapshots";
    const std::string command =
        std::string(CORVANE_HOST_APP_PATH) + " --resources " + TestDialogResources().string() +
        " --dialog 32700 --script " + (SourceDir() / "tests/host/data/EveryItem.script").string() +
        " --snapshots " + snapshots.string() + " > " + (TempDir() / "out.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto picture = snapshots / "01-every-item.png";
    ASSERT_TRUE(std::filesystem::exists(picture));
    EXPECT_GT(std::filesystem::file_size(picture), 0u);

    // A failing step names itself and leaves a picture of the dialog.
    const auto bad = WriteFile("bad.script", "in 32700\nclick 22\n");
    const std::string failing = std::string(CORVANE_HOST_APP_PATH) + " --resources " +
                                TestDialogResources().string() + " --dialog 32700 --script " + bad.string() +
                                " --snapshots " + snapshots.string() + " > " +
                                (TempDir() / "failed.txt").string();
    EXPECT_NE(std::system(failing.c_str()), 0);
    std::ifstream out(TempDir() / "failed.txt");
    std::string text((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"click 22\" (line 2) in dialog 32700: item 22 is hidden"), std::string::npos)
        << text;
    EXPECT_TRUE(std::filesystem::exists(snapshots / "01-failed.png"));
}

} // namespace
