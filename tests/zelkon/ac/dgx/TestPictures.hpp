// PNG files of a given size for the icon tests: one opaque colour, stored without compression.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace TestPictures {

namespace detail {

inline std::uint32_t Crc(const std::string& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

inline void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

inline void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    Put32(out, Crc(typed));
}

// A zlib stream of stored deflate blocks.
inline std::string Stored(const std::string& raw) {
    std::string out("\x78\x01", 2);
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<char>(length & 0xFF));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFF));
        out.push_back(static_cast<char>((~length >> 8) & 0xFF));
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(out, (b << 16) | a);
    return out;
}

} // namespace detail

// An RGB picture of width x height pixels.
inline std::string Png(int width, int height) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    detail::Put32(header, static_cast<std::uint32_t>(width));
    detail::Put32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);
    detail::Chunk(out, "IHDR", header);
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back('\0');
        for (int x = 0; x < width; ++x)
            raw += "\x20\x80\xC0";
    }
    detail::Chunk(out, "IDAT", detail::Stored(raw));
    detail::Chunk(out, "IEND", "");
    return out;
}

// A few bytes whose header declares width x height pixels; the image data is of one pixel.
inline std::string PngHeaderOf(int width, int height) {
    const std::string small = Png(1, 1);
    std::string out = small.substr(0, 8);
    std::string header;
    detail::Put32(header, static_cast<std::uint32_t>(width));
    detail::Put32(header, static_cast<std::uint32_t>(height));
    header += std::string("\x08\x02\x00\x00\x00", 5);
    detail::Chunk(out, "IHDR", header);
    return out + small.substr(33);
}

} // namespace TestPictures
