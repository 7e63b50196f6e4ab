/*
 * Feeds picture headers to ReadPictureSize and compares the size it gives, or checks that it gives
 * none. The builders write the header bytes and hardly any picture data, so a case of 20000 by
 * 20000 pixels stays small. Damaged, cut and unknown headers stand beside the good ones.
 */
#include "zelkon/PictureSize.hpp"

#include "tests/zelkon/ac/dgx/TestPictures.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using zelkon::PictureSize;

std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int value : values)
        out.push_back(static_cast<char>(value));
    return out;
}

std::optional<PictureSize> SizeOf(const std::string& bytes) {
    return zelkon::ReadPictureSize(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

// A JPEG start, an application segment of `padding` bytes, then a frame header of the kind.
std::string Jpeg(int frame, int width, int height, std::size_t padding = 14) {
    // A JPEG segment's length is stored high byte first and counts its own two bytes, hence
    // padding + 2: 60000 bytes of padding give 60002, or EA 62.
    std::string out = Bytes({0xFF, 0xD8, 0xFF, 0xE0});
    out += Bytes({int((padding + 2) >> 8), int((padding + 2) & 0xFF)});
    out += std::string(padding, 'j');
    // A marker may be preceded by extra FF bytes, so the doubled FF is valid. After the length,
    // 17, and the precision, 8, the height comes before the width.
    out +=
        Bytes({0xFF, 0xFF, frame, 0x00, 0x11, 0x08, height >> 8, height & 0xFF, width >> 8, width & 0xFF, 3});
    out += std::string(9, '\x01');
    return out;
}

std::string Bmp(int headerSize, int width, int height) {
    // The signature and twelve bytes make up the 14-byte file header, so the size of the second
    // header starts at offset 14.
    std::string out = "BM" + std::string(12, '\0');
    // Low byte first. A negative height arrives as its two's complement, so -200 is written as 38
    // FF FF FF.
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    put32(std::uint32_t(headerSize));
    // The 12-byte form has 16-bit sizes and the later ones 32-bit sizes. A width of 258 is stored
    // as 02 01, so both bytes matter.
    if (headerSize == 12) {
        out += Bytes({width & 0xFF, width >> 8, height & 0xFF, height >> 8});
    } else {
        put32(std::uint32_t(width));
        put32(std::uint32_t(height));
        out += std::string(std::size_t(headerSize) - 12, '\0');
    }
    return out;
}

TEST(PictureSize, TheHeaderGivesTheSizeOfTheFourFormats) {
    const std::string png = TestPictures::PngHeaderOf(20000, 3);
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<PictureSize> size;
    };
    const Case cases[] = {
        {"png", TestPictures::Png(7, 5), PictureSize{7, 5}},
        {"png header of a huge picture", png, PictureSize{20000, 3}},
        {"png cut in its header", png.substr(0, 20), std::nullopt},
        {"png whose first chunk is no header", png.substr(0, 12) + "IDAT" + png.substr(16), std::nullopt},
        {"baseline jpeg", Jpeg(0xC0, 640, 480), PictureSize{640, 480}},
        {"progressive jpeg after a long segment", Jpeg(0xC2, 20000, 20000, 60000), PictureSize{20000, 20000}},
        {"jpeg whose height comes later", Jpeg(0xC0, 640, 0), std::nullopt},
        {"jpeg segment running past the end", Jpeg(0xC0, 640, 480, 14).substr(0, 10), std::nullopt},
        {"jpeg scan before any frame", Bytes({0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x04, 1, 2}), std::nullopt},
        {"jpeg huffman table is no frame", Bytes({0xFF, 0xD8, 0xFF, 0xC4, 0x00, 0x07, 0, 0, 9, 0, 9}),
         std::nullopt},
        {"gif87a", "GIF87a" + Bytes({0x20, 0x4E, 0x10, 0x00, 0, 0}), PictureSize{20000, 16}},
        {"gif89a", "GIF89a" + Bytes({3, 0, 2, 0}), PictureSize{3, 2}},
        {"gif cut short", "GIF89a" + Bytes({3, 0}), std::nullopt},
        {"bmp", Bmp(40, 300, 200), PictureSize{300, 200}},
        {"bmp stored top down", Bmp(124, 300, -200), PictureSize{300, 200}},
        {"bmp of the core form", Bmp(12, 258, 2), PictureSize{258, 2}},
        {"bmp of an unknown header",
         Bmp(40, 300, 200).substr(0, 14) + Bytes({20, 0, 0, 0}) + std::string(16, '\0'), std::nullopt},
        {"tiff", Bytes({'I', 'I', 42, 0, 8, 0, 0, 0}), std::nullopt},
        {"text", "png", std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = SizeOf(c.bytes);
        // Stops the test if just one side has a size, so c.size can be dereferenced below.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_EQ(size->width, c.size->width);
            EXPECT_EQ(size->height, c.size->height);
        }
    }
    EXPECT_EQ((PictureSize{20000, 20000}.Pixels()), 400000000u);
    // The product must be formed in 64 bits: (2^32 - 1) squared is 2^64 - 2^33 + 1, which still
    // fits.
    EXPECT_EQ((PictureSize{0xFFFFFFFFu, 0xFFFFFFFFu}.Pixels()), 0xFFFFFFFE00000001u);
}

} // namespace
