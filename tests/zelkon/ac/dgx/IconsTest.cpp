/*
 * Checks how pictures become icons: the encoding taken from the path, the shrinking into a box,
 * the caching by name and box, and the refusal of pictures that are absent, outside their folder
 * or over the limits. The fixture writes pictures into a Pictures folder under a temporary
 * directory and finds them through a content cache rooted there. A failed find returns null and
 * writes a line to std::cerr, which ErrorsOf captures for comparison. Some tests build the icon
 * classes directly and so leave the cache out.
 */
#include "zelkon/ac/dgx/Icons.hpp"

#include "tests/zelkon/ac/dgx/TestPictures.hpp"

#include "host/testing/HostTest.hpp"

#include <glm/vec2.hpp>

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <typeinfo>

namespace {

using zelkon::ac::dgx::ContentIcon;
using zelkon::ac::dgx::IIconOwner;
using Encoding = NewDisplay::NativeImage::Encoding;

TEST(IconEncoding, OnlyTheEndOfThePathCountsInAnyCase) {
    struct Case {
        const char* path;
        Encoding encoding;
    };
    // The dot is part of the ending, so "png" alone is Other, and a folder's ending doesn't count:
    // "jpg.png/a" is Other and "dir.png/x.Jpeg" is JPEG. An empty path gives Other too.
    const Case cases[] = {
        {"a.png", Encoding::PNG},   {"Pictures/B.PnG", Encoding::PNG},  {"x.jpg", Encoding::JPEG},
        {"X.JPEG", Encoding::JPEG}, {"dir.png/x.Jpeg", Encoding::JPEG}, {"a.gif", Encoding::Other},
        {"png", Encoding::Other},   {"a.png.bak", Encoding::Other},     {"jpg.png/a", Encoding::Other},
        {"", Encoding::Other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IIconOwner::_GetEncoding(c.path), c.encoding);
    }
}

class Icons : public HostTesting::HostTest {
protected:
    // The cache takes its root from TempDir(), so it is made after the base set-up; Cache() may be
    // used from then on.
    void SetUp() override {
        HostTest::SetUp();
        cache_.emplace(TempDir().string());
    }
    zelkon::ApplicationContentCache& Cache() { return *cache_; }
    void WritePicture(const std::string& name, int width, int height) {
        WriteFile("Pictures/" + name, TestPictures::Png(width, height));
    }
    // Name and box together form the cache key, so the same name with another box, or with none,
    // gives another icon. No box asks for the picture in its own size.
    std::shared_ptr<ContentIcon> Find(const std::string& name, std::optional<glm::dvec2> box = std::nullopt) {
        return Cache().Find<ContentIcon, glm::dvec2>(name, box);
    }
    // What the finds write to the error stream.
    template <typename Fn> std::string ErrorsOf(Fn&& fn) {
        // The real buffer has to go back before the return, because captured is a local and
        // std::cerr would otherwise point into a destroyed stream.
        std::stringstream captured;
        std::streambuf* real = std::cerr.rdbuf(captured.rdbuf());
        fn();
        std::cerr.rdbuf(real);
        return captured.str();
    }

private:
    std::optional<zelkon::ApplicationContentCache> cache_;
};

TEST_F(Icons, APictureIsShrunkIntoItsBoxAndNeverEnlarged) {
    struct Case {
        int width, height;
        double boxWidth, boxHeight;
        // Whole pixels with the fraction cut off: 300 * 99 / 700 is about 42.4 and gives 42.
        UInt32 scaledWidth, scaledHeight;
    };
    const Case cases[] = {
        {400, 300, 100, 100, 100, 75},
        // First 200 x 400, then halved.
        {300, 600, 200, 200, 100, 200},
        {50, 40, 100, 100, 50, 40},
        {100, 100, 100, 100, 100, 100},
        // 22 * (15 / 22) is just below 15 and is truncated.
        {22, 10, 15, 100, 14, 6},
        {700, 300, 99, 99, 99, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " into " +
                     std::to_string(c.boxWidth));
        // The size is part of the file name, so a case can't get an icon cached for an earlier
        // one.
        const std::string name = "p" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        WritePicture(name, c.width, c.height);
        const auto icon = Find(name, glm::dvec2(c.boxWidth, c.boxHeight));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->NativeImage().GetWidth(), c.scaledWidth);
        EXPECT_EQ(icon->NativeImage().GetHeight(), c.scaledHeight);
        // The GX image and the dialog icon show the same picture.
        EXPECT_EQ(icon->Image().GetWidth(false), c.scaledWidth);
        EXPECT_EQ(icon->Icon().GetNativeImage().GetHeight(), c.scaledHeight);
        const auto natural = Find(name);
        ASSERT_NE(natural, nullptr);
        EXPECT_EQ(natural->NativeImage().GetWidth(), static_cast<UInt32>(c.width));
    }
}

// A picture that fits its box, also exactly, keeps the image it was decoded into: it is not drawn
// again at the same size.
TEST_F(Icons, APictureThatFitsItsBoxIsNotDrawnAgain) {
    struct Case {
        int width, height;
        double boxWidth, boxHeight;
        bool redrawn;
    };
    // One pixel over on one side is enough to draw again: 101 x 40 misses a 100 x 100 box by its
    // width.
    const Case cases[] = {
        {50, 40, 100, 100, false}, {100, 100, 100, 100, false}, {100, 40, 100, 40, false},
        {101, 40, 100, 100, true}, {40, 101, 100, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " into " +
                     std::to_string(c.boxWidth) + "x" + std::to_string(c.boxHeight));
        const std::string bytes = TestPictures::Png(c.width, c.height);
        zelkon::ac::dgx::IconData icon(bytes.data(), static_cast<int>(bytes.size()), Encoding::PNG);
        const auto decoded = icon.NativeImage().Buffer();
        // Without this check a failed decoding, null before and after, would pass for a picture
        // that was not redrawn.
        ASSERT_NE(decoded, nullptr);
        icon.Scale(glm::dvec2(c.boxWidth, c.boxHeight));
        EXPECT_EQ(icon.NativeImage().Buffer() != decoded, c.redrawn);
        EXPECT_EQ(icon.Image().GetWidth(false), icon.NativeImage().GetWidth());
    }
}

// The box travels in an AnyKey, and one holding a string can't be cast to a box, so the
// constructor throws. An empty key isn't an error: it means no box, and the tile keeps its width
// of 40.
TEST_F(Icons, AKeyThatIsNoBoxIsRefused) {
    WritePicture("tile.png", 40, 40);
    const std::string path = (TempDir() / "Pictures" / "tile.png").string();
    EXPECT_THROW(ContentIcon(path, zelkon::AnyKey(std::string("40x40"))), std::bad_cast);
    EXPECT_EQ(ContentIcon(path, zelkon::AnyKey()).NativeImage().GetWidth(), 40u);
}

TEST_F(Icons, EachNameAndBoxIsReadAndDecodedOnce) {
    WritePicture("tile.png", 40, 40);
    // The pointers are compared, so equal means the very same cached object and not just an equal
    // picture.
    const auto small = Find("tile.png", glm::dvec2(20, 20));
    EXPECT_EQ(Find("tile.png", glm::dvec2(20, 20)), small);
    const auto other = Find("tile.png", glm::dvec2(10, 10));
    const auto natural = Find("tile.png");
    ASSERT_NE(other, nullptr);
    ASSERT_NE(natural, nullptr);
    EXPECT_NE(other, small);
    EXPECT_NE(natural, small);
    EXPECT_EQ(other->NativeImage().GetWidth(), 10u);
    EXPECT_EQ(natural->NativeImage().GetWidth(), 40u);
    // Held as an icon owner, it hands out pointers to itself.
    const std::shared_ptr<IIconOwner> owner = small;
    EXPECT_EQ(owner->SharedFromThis<ContentIcon>(), small);
}

TEST_F(Icons, AMissingPictureIsLookedForAtEveryRequest) {
    std::shared_ptr<ContentIcon> first, second;
    const std::string errors = ErrorsOf([&] {
        first = Find("missing.png", glm::dvec2(20, 20));
        second = Find("missing.png", glm::dvec2(20, 20));
    });
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(second, nullptr);
    const std::string line = "NOT FOUND: " + TempDir().string() + "/Pictures/missing.png\n";
    EXPECT_EQ(errors, line + line);

    // Writing the file now shows that the two failures left nothing in the cache: the same name
    // and box succeed as soon as the picture is there.
    WritePicture("missing.png", 30, 30);
    EXPECT_NE(Find("missing.png", glm::dvec2(20, 20)), nullptr);
}

// Picture names come from the catalogue: a name that leaves the Pictures folder is not found,
// even where a file lies at the end of it.
TEST_F(Icons, ANameThatLeavesThePicturesFolderIsNotFound) {
    // Both files really exist, and the second one creates the folder a. A null icon below is
    // therefore due to the name and not to an absent file.
    WriteFile("secret.png", TestPictures::Png(10, 10));
    WriteFile("Pictures/a/other.png", TestPictures::Png(10, 10));
    const std::string outside = (TempDir() / "secret.png").string();
    for (const std::string& name : {std::string("../secret.png"), outside, std::string("a/../../secret.png"),
                                    std::string("..\\secret.png")}) {
        SCOPED_TRACE(name);
        std::shared_ptr<ContentIcon> icon;
        const std::string errors = ErrorsOf([&] { icon = Find(name, glm::dvec2(20, 20)); });
        EXPECT_EQ(icon, nullptr);
        EXPECT_EQ(errors.rfind("NOT FOUND: ", 0), 0u) << errors;
    }
}

TEST_F(Icons, ResourceAndSystemIconsNameTheirModule) {
    // The number alone doesn't tell where an icon lives: the class adds the module, the program's
    // own or the host's system module.
    const zelkon::ac::dgx::ResourceIcon own(32504);
    EXPECT_EQ(own.Icon().GetResourceId(), 32504);
    EXPECT_EQ(own.Icon().GetResourceModule(), ACAPI_GetOwnResModule());
    const zelkon::ac::dgx::SystemIcon system(-2);
    EXPECT_EQ(system.Icon().GetResourceId(), -2);
    EXPECT_EQ(system.Icon().GetResourceModule(), DG::SystemResModule);
}

// The decoder takes memory for every pixel a header declares: a picture over the limits, or
// whose size its header does not give, is not decoded, not kept and reported at each request.
TEST_F(Icons, APictureOverItsLimitsIsNotDecoded) {
    // A header declaring 400 million pixels in under 200 bytes, so the length of the file can't be
    // what gets it refused.
    const std::string bomb = TestPictures::PngHeaderOf(20000, 20000);
    WriteFile("Pictures/bomb.png", bomb);
    WritePicture("wide.png", 101, 100);
    WritePicture("fits.png", 100, 100);
    WriteFile("Pictures/unknown.png", "GIF8 but no picture");
    // The second limit counts pixels and includes its bound: 100 x 100 is 10000 and passes, 101 x
    // 100 is 10100 and is refused.
    zelkon::ApplicationContentCache cache(TempDir().string(), zelkon::ContentLimits{1 << 20, 10000});
    const std::string pictures = TempDir().string() + "/Pictures/";
    const struct {
        const char* name;
        const char* report;
    } refused[] = {
        {"bomb.png", "TOO LARGE: "}, {"wide.png", "TOO LARGE: "}, {"unknown.png", "NO PICTURE SIZE: "}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        // The second attempt must repeat the report, which shows that the first refusal was not
        // remembered.
        for (int attempt = 0; attempt < 2; ++attempt) {
            std::shared_ptr<ContentIcon> icon;
            const std::string errors =
                ErrorsOf([&] { icon = cache.Find<ContentIcon, glm::dvec2>(c.name, glm::dvec2(20, 20)); });
            EXPECT_EQ(icon, nullptr);
            EXPECT_EQ(errors, c.report + pictures + c.name + "\n");
        }
    }
    const auto fits = cache.Find<ContentIcon, glm::dvec2>("fits.png", std::nullopt);
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->NativeImage().GetWidth(), 100u);

    // The default limits refuse the bomb too; its bytes are few.
    EXPECT_LT(bomb.size(), 200u);
    std::shared_ptr<ContentIcon> icon;
    EXPECT_EQ(ErrorsOf([&] { icon = Find("bomb.png"); }), "TOO LARGE: " + pictures + "bomb.png\n");
    EXPECT_EQ(icon, nullptr);
}

} // namespace
