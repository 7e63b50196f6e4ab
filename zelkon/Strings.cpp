#include "zelkon/Strings.hpp"

#include <UniString.hpp>
#include <utf8.h>

#include <cstdint>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zelkon {

namespace {

// Widens `N` bytes (4, 8 or 16) when all are ASCII; false, with nothing written, when one is not.
template <std::size_t N> bool WidenChunk(const char* text, char16_t* out) {
    static_assert(N == 4 || N == 8 || N == 16);
    if constexpr (N == 4) {
        std::uint32_t chunk;
        std::memcpy(&chunk, text, 4);
        if ((chunk & 0x80808080u) != 0)
            return false;
        for (std::size_t k = 0; k < 4; ++k)
            out[k] = static_cast<unsigned char>(text[k]);
        return true;
    }
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    if constexpr (N == 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
        if (_mm_movemask_epi8(bytes) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(bytes, zero));
    } else {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text));
        if ((_mm_movemask_epi8(bytes) & 0xFF) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(bytes, zero));
    }
#else
    std::uint64_t chunks[N / 8];
    std::memcpy(chunks, text, N);
    for (const std::uint64_t chunk : chunks)
        if ((chunk & 0x8080808080808080ull) != 0)
            return false;
    for (std::size_t k = 0; k < N; ++k)
        out[k] = static_cast<unsigned char>(text[k]);
#endif
    return true;
}

// Widens chunks of `N` ASCII bytes from `i` on; true when that reaches the end. A text that is
// ASCII to its end takes its last bytes as one more chunk that ends with it, widening a few twice.
template <std::size_t N>
bool WidenChunks(const char* text, std::size_t length, char16_t* out, std::size_t& i) {
    for (; i + N <= length; i += N)
        if (!WidenChunk<N>(text + i, out + i))
            return false;
    if (i == length || (length >= N && WidenChunk<N>(text + length - N, out + length - N))) {
        i = length;
        return true;
    }
    return false;
}

// Widens the ASCII bytes at the start of the text to UTF-16 units, sixteen, eight or four at a
// time. Gives how many it widened, stopping at the first other byte.
std::size_t WidenAscii(const char* text, std::size_t length, char16_t* out) {
    std::size_t i = 0;
    if (WidenChunks<16>(text, length, out, i) || WidenChunks<8>(text, length, out, i) ||
        WidenChunks<4>(text, length, out, i))
        return length;
    for (; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80)
            break;
        out[i] = byte;
    }
    return i;
}

// utf8::utf8to16 with runs of ASCII widened straight through: a text never has more UTF-16 units
// than UTF-8 bytes, so the result is sized once. Other bytes than ASCII and valid two-byte
// sequences go through utf8::next, which validates and throws as utf8to16 does.
std::u16string Decode(const char* text, std::size_t length) {
    std::u16string result(length, u'\0');
    char16_t* out = result.data();
    const char* p = text;
    const char* const end = text + length;
    for (;;) {
        const std::size_t ascii = WidenAscii(p, static_cast<std::size_t>(end - p), out);
        p += ascii;
        out += ascii;
        if (p == end)
            break;
        // A two-byte sequence, the accented letters of Latin scripts, is decoded here.
        const auto lead = static_cast<unsigned char>(p[0]);
        if (lead >= 0xC2 && lead <= 0xDF && end - p >= 2 &&
            (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80) {
            *out++ = static_cast<char16_t>(((lead & 0x1F) << 6) | (static_cast<unsigned char>(p[1]) & 0x3F));
            p += 2;
            continue;
        }
        const std::uint32_t codePoint = utf8::next(p, end);
        if (codePoint > 0xFFFF) {
            *out++ = static_cast<char16_t>((codePoint >> 10) + 0xD7C0);
            *out++ = static_cast<char16_t>((codePoint & 0x3FF) + 0xDC00);
        } else {
            *out++ = static_cast<char16_t>(codePoint);
        }
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

} // namespace

std::u16string U(const std::string& utf8) {
    return Decode(utf8.data(), utf8.size());
}

std::u16string U(const char* utf8) {
    return Decode(utf8, std::strlen(utf8));
}

std::u16string U(std::string_view utf8) {
    return Decode(utf8.data(), utf8.size());
}

std::u16string U(const GS::UniString& text) {
    const std::u16string& units = text.Units();
    return units.substr(0, units.find(u'\0'));
}

std::string S(const std::u16string& utf16) {
    std::string result;
    utf8::utf16to8(utf16.begin(), utf16.end(), std::back_inserter(result));
    return result;
}

bool IsBlank(const std::u16string& text) {
    return text.find_first_not_of(u" \t\n\r\v\f") == std::u16string::npos;
}

} // namespace zelkon
