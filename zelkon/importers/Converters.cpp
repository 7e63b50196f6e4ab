/*
 * Converts numbers to text through a string stream and text to numbers by the cheapest route that
 * fits: a short decimal by hand, then from_chars for text that is wholly one number, then a
 * per-thread stream for the rest. A locale other than the classic one goes straight to the stream.
 * Conversions between string types are handed to U, S and the UniString constructor.
 */
#include "zelkon/importers/Converters.hpp"

#include "zelkon/Strings.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <sstream>

namespace zelkon::converters {

namespace detail {
namespace {

// The locale must be imbued before the insertion, as it supplies the decimal point and grouping.
// Under the classic locale 0.1234567 becomes "0.123457".
template <typename T> std::string Write(T value, const std::locale& locale) {
    std::ostringstream stream;
    stream.imbue(locale);
    stream << value;
    return stream.str();
}

// One stream per thread, reset for every call: building a stream and imbuing its locale costs
// more than the extraction, and the importers read several numbers per record.
std::istringstream& ReadStream(const char* text, const std::locale& locale) {
    thread_local std::istringstream stream;
    // An earlier extraction may have left eofbit or failbit set, and str() does not reset them, so
    // without this the next read would fail at once.
    stream.clear();
    stream.str(text);
    if (stream.getloc() != locale)
        stream.imbue(locale);
    // The next call on this thread overwrites the stream, so a caller must finish extracting
    // before asking again.
    return stream;
}

template <typename T> void Read(const char* text, const std::locale& locale, T& value) {
    // The plain route knows only '.' as decimal point and no digit grouping, which another locale
    // may change.
    if (locale == std::locale::classic() && ReadPlainNumber(text, value))
        return;
    ReadByStream(text, locale, value);
}

// A decimal of at most fifteen digits with no exponent ("0.035", "1030", "-12.5"): a whole number
// below 2^53 over a power of ten of at most 10^15, both exact, so that one division rounds it as
// from_chars does. False, with nothing set, for any other text.
bool ReadShortDecimal(const char* text, double& value) {
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text[0] == '-' ? text + 1 : text;
    std::uint64_t whole = 0;
    int digits = 0;
    int decimals = -1; // digits after the point; -1 before a point
    for (;; ++p) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            // Leading zeros count too, so "0.035" uses four digits; a sixteenth digit sends the
            // text on to from_chars.
            if (++digits > 15)
                return false;
            whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            if (decimals >= 0)
                ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else if (c == '\0') {
            break;
        } else {
            return false;
        }
    }
    // Rejects "", "-" and ".", while "5." and ".5" pass.
    if (digits == 0)
        return false;
    // "-12.5" arrives as whole 125 with decimals 1, giving 125 / 10 = 12.5. Without a point
    // decimals is still -1, which must not index the table.
    const double magnitude = static_cast<double>(whole) / PowersOfTen[decimals > 0 ? decimals : 0];
    // Negating the double rather than the integer keeps the sign of "-0".
    value = text[0] == '-' ? -magnitude : magnitude;
    return true;
}

} // namespace

template <typename T> bool ReadPlainNumber(const char* text, T& value) {
    if constexpr (std::is_same_v<T, double>) {
        if (ReadShortDecimal(text, value))
            return true;
    }
    const char* const first = text[0] == '-' ? text + 1 : text;
    // Keeps out texts that from_chars and the stream treat differently: from_chars would accept
    // "inf" or "nan" for a double and refuse a leading space or '+'.
    const bool digit = first[0] >= '0' && first[0] <= '9';
    if (!digit && !(std::is_floating_point_v<T> && first[0] == '.'))
        return false;
    const char* const last = first + std::strlen(first);
    T parsed{};
    const auto [end, error] = std::from_chars(text, last, parsed);
    // Trailing text, as in "12mm", and a number out of range, as "40000" for a 16-bit short, are
    // declined; the stream then gives 12 and 32767.
    if (error != std::errc() || end != last)
        return false;
    value = parsed;
    return true;
}

template <typename T> void ReadByStream(const char* text, const std::locale& locale, T& value) {
    std::istringstream& stream = ReadStream(text, locale);
    // Empty or blank text fails before the extraction touches value, so zero has to be set first.
    value = T{};
    stream >> value;
    // The stream gives the largest finite double, not infinity, for a number beyond the range.
    if constexpr (std::is_floating_point_v<T>) {
        if (stream.fail() && std::abs(value) == std::numeric_limits<T>::max())
            value = std::copysign(std::numeric_limits<T>::infinity(), value);
    }
}

template <typename T> void ReadClassicNumber(const char* text, T& value) {
    if (!ReadPlainNumber(text, value))
        ReadByStream(text, std::locale::classic(), value);
}

// The header only declares these templates, so each type used elsewhere needs its instantiation
// here.
template bool ReadPlainNumber(const char*, short&);
template bool ReadPlainNumber(const char*, int&);
template bool ReadPlainNumber(const char*, long&);
template bool ReadPlainNumber(const char*, long long&);
template bool ReadPlainNumber(const char*, double&);
template void ReadByStream(const char*, const std::locale&, short&);
template void ReadByStream(const char*, const std::locale&, int&);
template void ReadByStream(const char*, const std::locale&, long&);
template void ReadByStream(const char*, const std::locale&, long long&);
template void ReadByStream(const char*, const std::locale&, double&);
template void ReadClassicNumber(const char*, short&);
template void ReadClassicNumber(const char*, int&);
template void ReadClassicNumber(const char*, long&);
template void ReadClassicNumber(const char*, long long&);
template void ReadClassicNumber(const char*, double&);

std::string WriteNumber(int value, const std::locale& locale) {
    return Write(value, locale);
}
std::string WriteNumber(long value, const std::locale& locale) {
    return Write(value, locale);
}
std::string WriteNumber(long long value, const std::locale& locale) {
    return Write(value, locale);
}
std::string WriteNumber(double value, const std::locale& locale) {
    return Write(value, locale);
}

void ReadNumber(const char* text, const std::locale& locale, short& value) {
    Read(text, locale, value);
}
void ReadNumber(const char* text, const std::locale& locale, int& value) {
    Read(text, locale, value);
}
void ReadNumber(const char* text, const std::locale& locale, long& value) {
    Read(text, locale, value);
}
void ReadNumber(const char* text, const std::locale& locale, long long& value) {
    Read(text, locale, value);
}
void ReadNumber(const char* text, const std::locale& locale, double& value) {
    Read(text, locale, value);
}

} // namespace detail

// Accepts a locale it does not use so that TransitiveConverter can call each step the same way.
std::u16string Converter<std::string, std::u16string>::operator()(const std::string& utf8,
                                                                  const std::locale&) const {
    return U(utf8);
}

std::string Converter<std::u16string, std::string>::operator()(const std::u16string& utf16,
                                                               const std::locale&) const {
    return S(utf16);
}

GS::UniString Converter<std::u16string, GS::UniString>::operator()(const std::u16string& utf16,
                                                                   const std::locale&) const {
    return GS::UniString(utf16);
}

std::u16string Converter<GS::UniString, std::u16string>::operator()(const GS::UniString& text,
                                                                    const std::locale&) const {
    return U(text);
}

} // namespace zelkon::converters
