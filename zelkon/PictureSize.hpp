// The width and height a picture file declares in its header, read without decoding it, so that a
// picture too large to decode is known before any pixel memory is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zelkon {

struct PictureSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    std::uint64_t Pixels() const { return std::uint64_t(width) * height; }
};

// The size from the header of a PNG, JPEG, GIF or BMP file's bytes; nothing for another format
// or a header that is cut short or names no size (a JPEG that gives its height only later).
std::optional<PictureSize> ReadPictureSize(const unsigned char* bytes, std::size_t size);

} // namespace zelkon
