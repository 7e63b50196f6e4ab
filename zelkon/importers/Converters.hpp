// Conversions between numbers and texts and between the three string types, under a caller's
// locale. Every caller in the add-on passes std::locale::classic().
#pragma once

#include <UniString.hpp>

#include <locale>
#include <string>
#include <type_traits>

namespace zelkon::converters {

namespace detail {

// The numbers the converters read and write.
template <typename T>
inline constexpr bool IsNumber =
    std::is_same_v<T, short> || std::is_same_v<T, int> || std::is_same_v<T, long> ||
    std::is_same_v<T, long long> || std::is_same_v<T, double>;

template <typename T> using EnableIfNumber = std::enable_if_t<IsNumber<T>>;

std::string WriteNumber(int value, const std::locale& locale);
std::string WriteNumber(long value, const std::locale& locale);
std::string WriteNumber(long long value, const std::locale& locale);
std::string WriteNumber(double value, const std::locale& locale);

void ReadNumber(const char* text, const std::locale& locale, short& value);
void ReadNumber(const char* text, const std::locale& locale, int& value);
void ReadNumber(const char* text, const std::locale& locale, long& value);
void ReadNumber(const char* text, const std::locale& locale, long long& value);
void ReadNumber(const char* text, const std::locale& locale, double& value);

// The two ways ReadNumber goes, for short, int, long, long long and double. The plain way takes
// only a text that is one whole number, an optional '-' first, which the stream reads alike
// (checked against the stream by the tests); it returns false for anything else and leaves the
// value alone. ReadNumber takes it under the classic locale and falls back to the stream.
template <typename T> bool ReadPlainNumber(const char* text, T& value);
template <typename T> void ReadByStream(const char* text, const std::locale& locale, T& value);
// ReadNumber under the classic locale, without comparing locales first.
template <typename T> void ReadClassicNumber(const char* text, T& value);

} // namespace detail

// From -> To. The trailing parameters only select partial specialisations.
template <typename From, typename To, typename = void, typename = void, typename = void> struct Converter;

// A NUL-terminated UTF-8 text -> T.
template <typename T, typename = void, typename = void> struct RawConverter;

// A -> B -> C: Converter<A, B>, then Converter<B, C>, both under the same locale.
template <typename A, typename B, typename C, typename = void, typename = void> struct TransitiveConverter {
    C operator()(const A& value, const std::locale& locale) const {
        return Converter<B, C>()(Converter<A, B>()(value, locale), locale);
    }
};

// Number to text with the stream's default format: decimal integers; doubles with six
// significant digits as "%g" writes them.
template <typename From> struct Converter<From, std::string, detail::EnableIfNumber<From>> {
    std::string operator()(const From& value, const std::locale& locale) const {
        if constexpr (std::is_same_v<From, short>)
            return detail::WriteNumber(static_cast<int>(value), locale);
        else
            return detail::WriteNumber(value, locale);
    }
};

// Text to number; never fails. No number gives 0, text after the number is ignored, an integer
// out of range gives the type's limit and a double out of range infinity with its sign.
template <typename T> struct RawConverter<T, detail::EnableIfNumber<T>> {
    T operator()(const char* text, const std::locale& locale) const {
        T value{};
        detail::ReadNumber(text, locale, value);
        return value;
    }
};

template <typename To> struct Converter<std::string, To, detail::EnableIfNumber<To>> {
    To operator()(const std::string& text, const std::locale& locale) const {
        return RawConverter<To>()(text.c_str(), locale);
    }
};

// The steps between texts ignore the locale.
template <> struct Converter<std::string, std::u16string> {
    std::u16string operator()(const std::string& utf8, const std::locale&) const;
};
template <> struct Converter<std::u16string, std::string> {
    std::string operator()(const std::u16string& utf16, const std::locale&) const;
};
template <> struct Converter<std::u16string, GS::UniString> {
    GS::UniString operator()(const std::u16string& utf16, const std::locale&) const;
};
template <> struct Converter<GS::UniString, std::u16string> {
    std::u16string operator()(const GS::UniString& text, const std::locale&) const;
};

// Numbers and UTF-16 texts meet through the narrow text.
template <typename From>
struct Converter<From, std::u16string, detail::EnableIfNumber<From>>
    : TransitiveConverter<From, std::string, std::u16string> {};
template <typename To>
struct Converter<std::u16string, To, detail::EnableIfNumber<To>>
    : TransitiveConverter<std::u16string, std::string, To> {};

} // namespace zelkon::converters
