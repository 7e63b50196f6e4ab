#include "zelkon/PictureSize.hpp"

#include <cstdlib>
#include <cstring>

namespace zelkon {
namespace {

std::uint32_t Big16(const unsigned char* at) {
    return std::uint32_t(at[0]) << 8 | at[1];
}

std::uint32_t Big32(const unsigned char* at) {
    return Big16(at) << 16 | Big16(at + 2);
}

std::uint32_t Little16(const unsigned char* at) {
    return std::uint32_t(at[1]) << 8 | at[0];
}

std::uint32_t Little32(const unsigned char* at) {
    return Little16(at + 2) << 16 | Little16(at);
}

bool StartsWith(const unsigned char* bytes, std::size_t size, const char* signature, std::size_t length) {
    return size >= length && std::memcmp(bytes, signature, length) == 0;
}

// The signature, then the first chunk, which must be IHDR: length, type, width, height.
std::optional<PictureSize> PngSize(const unsigned char* bytes, std::size_t size) {
    if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return PictureSize{Big32(bytes + 16), Big32(bytes + 20)};
}

// The logical screen; every frame is drawn into it.
std::optional<PictureSize> GifSize(const unsigned char* bytes, std::size_t size) {
    if (size < 10)
        return std::nullopt;
    return PictureSize{Little16(bytes + 6), Little16(bytes + 8)};
}

// The file header (14 bytes), then the bitmap header: the old core form has 16-bit sides, the
// others 32-bit ones, the height negative for rows stored top down.
std::optional<PictureSize> BmpSize(const unsigned char* bytes, std::size_t size) {
    if (size < 18)
        return std::nullopt;
    const std::uint32_t headerSize = Little32(bytes + 14);
    if (headerSize == 12) {
        if (size < 22)
            return std::nullopt;
        return PictureSize{Little16(bytes + 18), Little16(bytes + 20)};
    }
    if (headerSize < 40 || size < 26)
        return std::nullopt;
    const auto width = std::int32_t(Little32(bytes + 18));
    const auto height = std::int32_t(Little32(bytes + 22));
    const auto side = [](std::int32_t value) { return std::uint32_t(std::llabs(std::int64_t(value))); };
    return PictureSize{side(width), side(height)};
}

bool IsFrameHeader(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments after the start marker, each with its length, up to the first frame header;
// the scan data comes only after it.
std::optional<PictureSize> JpegSize(const unsigned char* bytes, std::size_t size) {
    std::size_t at = 2;
    while (at < size) {
        if (bytes[at] != 0xFF)
            return std::nullopt;
        while (at < size && bytes[at] == 0xFF)
            ++at;
        if (at >= size)
            return std::nullopt;
        const unsigned char marker = bytes[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD9 || marker == 0xDA || size - at < 2)
            return std::nullopt;
        const std::uint32_t length = Big16(bytes + at);
        if (length < 2)
            return std::nullopt;
        if (IsFrameHeader(marker)) {
            if (length < 7 || size - at < 7)
                return std::nullopt;
            const std::uint32_t height = Big16(bytes + at + 3);
            // A height of 0 is given later, after the first scan.
            if (height == 0)
                return std::nullopt;
            return PictureSize{Big16(bytes + at + 5), height};
        }
        if (size - at < length)
            return std::nullopt;
        at += length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> ReadPictureSize(const unsigned char* bytes, std::size_t size) {
    if (!bytes)
        return std::nullopt;
    if (StartsWith(bytes, size, "\x89PNG\r\n\x1a\n", 8))
        return PngSize(bytes, size);
    if (StartsWith(bytes, size, "\xFF\xD8", 2))
        return JpegSize(bytes, size);
    if (StartsWith(bytes, size, "GIF87a", 6) || StartsWith(bytes, size, "GIF89a", 6))
        return GifSize(bytes, size);
    if (StartsWith(bytes, size, "BM", 2))
        return BmpSize(bytes, size);
    return std::nullopt;
}

} // namespace zelkon
