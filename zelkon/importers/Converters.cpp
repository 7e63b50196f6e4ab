#include "zelkon/importers/Converters.hpp"

#include "zelkon/Strings.hpp"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>

namespace zelkon::converters {

namespace detail {
namespace {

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
    stream.clear();
    stream.str(text);
    if (stream.getloc() != locale)
        stream.imbue(locale);
    return stream;
}

template <typename T> void Read(const char* text, const std::locale& locale, T& value) {
    if (locale == std::locale::classic() && ReadPlainNumber(text, value))
        return;
    ReadByStream(text, locale, value);
}

} // namespace

template <typename T> bool ReadPlainNumber(const char* text, T& value) {
    const char* const first = text[0] == '-' ? text + 1 : text;
    const bool digit = first[0] >= '0' && first[0] <= '9';
    if (!digit && !(std::is_floating_point_v<T> && first[0] == '.'))
        return false;
    const char* const last = first + std::strlen(first);
    T parsed{};
    const auto [end, error] = std::from_chars(text, last, parsed);
    if (error != std::errc() || end != last)
        return false;
    value = parsed;
    return true;
}

template <typename T> void ReadByStream(const char* text, const std::locale& locale, T& value) {
    std::istringstream& stream = ReadStream(text, locale);
    value = T{};
    stream >> value;
    // The stream gives the largest finite double, not infinity, for a number beyond the range.
    if constexpr (std::is_floating_point_v<T>) {
        if (stream.fail() && std::abs(value) == std::numeric_limits<T>::max())
            value = std::copysign(std::numeric_limits<T>::infinity(), value);
    }
}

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
