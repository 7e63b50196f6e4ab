/*
 * Checks the conversions between numbers and text in both directions. Numbers are written with at
 * most six significant digits or as whole integers, and text is read leniently: a leading number
 * counts, text without one gives 0, and an overflow gives the type's limit or infinity. Reading is
 * also compared with two references, ReadByStream for RawConverter and std::from_chars for
 * ReadPlainNumber, the strict reader. The last tests chain conversions through a middle text type,
 * where malformed text throws instead.
 */
#include "zelkon/importers/Converters.hpp"

#include <gtest/gtest.h>
#include <utf8.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace zelkon::converters;

const std::locale& Classic() {
    return std::locale::classic();
}

// The form follows the rule of %g: fixed while the decimal exponent is from -4 to 5, scientific
// outside. So 123456 stays as it is, 1234567 is rounded to 1.23457e+06, and 0.00001, with exponent
// -5, becomes 1e-05.
TEST(Converters, DoubleToTextHasSixSignificantDigits) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.25, "0.25"},     {100, "100"},       {1.234567e6, "1.23457e+06"},
                 {0.00001, "1e-05"}, {-0.5, "-0.5"},     {1.0 / 3, "0.333333"},
                 {0.0, "0"},         {123456, "123456"}, {1234567, "1.23457e+06"},
                 {0.1 + 0.2, "0.3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((Converter<double, std::string>()(c.value, Classic())), c.text);
    }
}

TEST(Converters, IntegersToTextWithoutGrouping) {
    EXPECT_EQ((Converter<int, std::string>()(-42, Classic())), "-42");
    EXPECT_EQ((Converter<int, std::string>()(2147483647, Classic())), "2147483647");
    EXPECT_EQ((Converter<long, std::string>()(-9000000000L, Classic())), "-9000000000");
    EXPECT_EQ((Converter<long long, std::string>()(1234567890123LL, Classic())), "1234567890123");
}

// A locale that groups digits and writes a decimal comma: the converters use only what they are
// given, so the caller's classic locale is what keeps files readable.
struct CommaNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The grouping string holds counts as character values, so \3 is a group of three, not the
    // digit 3. The last count repeats, which turns 1234567 into 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(Converters, UseTheLocaleTheyAreGiven) {
    // The locale owns the facet and deletes it, because its reference count starts at 0.
    const std::locale comma(std::locale::classic(), new CommaNumbers);
    EXPECT_EQ((Converter<double, std::string>()(1.5, comma)), "1,5");
    EXPECT_EQ((Converter<int, std::string>()(1234567, comma)), "1.234.567");
    EXPECT_EQ(RawConverter<double>()("1,5", comma), 1.5);
    EXPECT_EQ(RawConverter<double>()("1,5", Classic()), 1.0);
}

// Leading blanks are skipped and reading stops at the first character that cannot belong to an
// int, so 12.9 gives 12 without rounding. The smallest int is written as a subtraction because the
// literal 2147483648 does not fit an int.
TEST(Converters, TextToIntNeverFails) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"", 0},
                 {"   ", 0},
                 {" 42", 42},
                 {"42abc", 42},
                 {"abc", 0},
                 {"12.9", 12},
                 {"+7", 7},
                 {"-13", -13},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483647 - 1},
                 {"\t\n 5", 5},
                 {"-", 0},
                 {"1,000", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "'");
        EXPECT_EQ(RawConverter<int>()(c.text, Classic()), c.value);
    }
}

// The value 40000 fits an int but not a short, so it shows that the result is clamped to 32767 and
// not cut to its low 16 bits, which would give -25536.
TEST(Converters, TextToShortAndLongClampToTheirRange) {
    const struct {
        const char* text;
        short value;
    } shorts[] = {{"40000", 32767},
                  {"-40000", -32768},
                  {"32767", 32767},
                  {"-32768", -32768},
                  {"99999999999999999999999", 32767},
                  {"7x", 7},
                  {"", 0}};
    for (const auto& c : shorts) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RawConverter<short>()(c.text, Classic()), c.value);
    }
    EXPECT_EQ(RawConverter<long>()("99999999999", Classic()), 99999999999L);
    EXPECT_EQ(RawConverter<long>()("99999999999999999999", Classic()), std::numeric_limits<long>::max());
    EXPECT_EQ(RawConverter<long>()("-99999999999999999999", Classic()), std::numeric_limits<long>::min());
}

// Overflow gives an infinity of the right sign and underflow gives 0, while the largest finite
// double, in the table's last row, must still be read as itself and not as infinity.
TEST(Converters, TextToDoubleNeverFails) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1,5", 1},
                 {"2.5e3", 2500},
                 {"-.5", -0.5},
                 {"1e999", inf},
                 {"-1e999", -inf},
                 {"", 0},
                 {"  3.75mm", 3.75},
                 {"abc", 0},
                 {"1e-400", 0},
                 {"0.1", 0.1},
                 {"1.7976931348623157e308", std::numeric_limits<double>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RawConverter<double>()(c.text, Classic()), c.value);
    }
}

// The plain way is taken only where it reads exactly what the stream reads. Equal here means the
// same bits, so a lost sign of zero or a last-digit rounding difference fails.
template <typename T> void ExpectReadAsByStream(const std::string& text) {
    SCOPED_TRACE("'" + text + "'");
    T byStream{};
    detail::ReadByStream(text.c_str(), Classic(), byStream);
    const T read = RawConverter<T>()(text.c_str(), Classic());
    // Comparing bytes separates -0 from 0, which == takes as equal, and lets equal NaN patterns
    // match, which == never does.
    EXPECT_EQ(std::memcmp(&read, &byStream, sizeof(T)), 0) << read << " vs " << byStream;
}

// Texts at the edges of the grammar and of the ranges, each tried with all five types. Neighbours
// such as 32767 and 32768 lie on both sides of an integer limit. 9007199254740993 is 2 to the
// power 53 plus 1, which lies exactly between two doubles and so tests the rounding.
const char* const trickyNumbers[] = {"",
                                     " ",
                                     "0",
                                     "-0",
                                     "+0",
                                     "00",
                                     "007",
                                     "-007",
                                     "1",
                                     "-1",
                                     "+1",
                                     " 1",
                                     "1 ",
                                     "\t2",
                                     "\n-3",
                                     "--1",
                                     "-+1",
                                     "1e",
                                     "1e+",
                                     "1e-",
                                     "1E5",
                                     "1e5",
                                     "1e+5",
                                     "1e-5",
                                     "-1e-5",
                                     "1ex",
                                     "1.5e",
                                     ".5",
                                     "-.5",
                                     "+.5",
                                     ".",
                                     "-.",
                                     "5.",
                                     "-5.",
                                     "5.e3",
                                     ".e3",
                                     "0.035",
                                     "16.8",
                                     "1030",
                                     "1,5",
                                     "1.5.3",
                                     "12abc",
                                     "12.9",
                                     "0x10",
                                     "0X1p3",
                                     "0x",
                                     "x1",
                                     "inf",
                                     "-inf",
                                     "INF",
                                     "infinity",
                                     "nan",
                                     "-nan",
                                     "NaN",
                                     "1e999",
                                     "-1e999",
                                     "1e308",
                                     "1.7976931348623157e308",
                                     "1.7976931348623159e308",
                                     "2.2250738585072014e-308",
                                     "4.9e-324",
                                     "2e-324",
                                     "1e-320",
                                     "-1e-320",
                                     "1e-400",
                                     "-1e-400",
                                     "0.1000000000000000055511151231257827",
                                     "123456789012345678901234567890",
                                     "9007199254740993",
                                     "32767",
                                     "32768",
                                     "-32768",
                                     "-32769",
                                     "2147483647",
                                     "2147483648",
                                     "-2147483648",
                                     "-2147483649",
                                     "9223372036854775807",
                                     "9223372036854775808",
                                     "-9223372036854775808",
                                     "-9223372036854775809",
                                     "99999999999999999999"};

TEST(Converters, PlainWayReadsAsTheStreamReads) {
    for (const char* text : trickyNumbers) {
        ExpectReadAsByStream<short>(text);
        ExpectReadAsByStream<int>(text);
        ExpectReadAsByStream<long>(text);
        ExpectReadAsByStream<long long>(text);
        ExpectReadAsByStream<double>(text);
    }
    // Doubles as files write them: shortest, six digits, fixed and scientific, over the whole range.
    std::mt19937_64 random(20240601);
    // The generator has a fixed seed, so a failing text comes back on the next run. Each round
    // tries up to 15 texts, three numbers in five formats.
    for (int i = 0; i < 2000; ++i) {
        std::uint64_t bits = random();
        double value;
        // Random bits taken as a double spread over all exponents. They can also be an infinity or
        // a NaN, and such a round is skipped.
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value))
            continue;
        // and a small value of the kind catalogues hold
        const double small = std::ldexp(static_cast<double>(bits % 1000000), -20);
        // The small number is below 1: a remainder of 524288 divided by 1048576 gives 0.5. Its
        // negative matters with %.3f, where a value under 0.0005 prints as -0.000 and the sign has
        // to survive reading.
        for (const double number : {value, small, -small}) {
            for (const char* format : {"%.17g", "%g", "%.3f", "%e", "%.0f"}) {
                // The longest text is the largest double in %.3f: a sign, 309 digits, the point,
                // three decimals and the closing zero, 315 characters in all.
                char text[512];
                std::snprintf(text, sizeof text, format, number);
                ExpectReadAsByStream<double>(text);
            }
        }
    }
}

// ReadPlainNumber returns false for blanks, a plus sign, trailing characters, names, and values
// that overflow or underflow. A refusal must leave the target untouched, which the starting value
// 42 makes visible.
TEST(Converters, PlainWayTakesOnlyWholePlainNumbers) {
    const struct {
        const char* text;
        bool plain;
    } cases[] = {{"0.035", true}, {"-12", true},    {"1e5", true},     {".5", true},   {"140", true},
                 {"-0", true},    {"", false},      {" 1", false},     {"+1", false},  {"1 ", false},
                 {"1e", false},   {"12abc", false}, {"1,5", false},    {"inf", false}, {"-nan", false},
                 {"0x10", false}, {"1e999", false}, {"1e-400", false}, {"-", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double value = 42;
        EXPECT_EQ(detail::ReadPlainNumber(c.text, value), c.plain);
        if (!c.plain) {
            EXPECT_EQ(value, 42);
        }
    }
    int count = 7;
    // The smallest int is accepted, and the first number past the largest is refused instead of
    // clamped. With an int target 12.9 is refused as well, though RawConverter reads 12 from it.
    EXPECT_TRUE(detail::ReadPlainNumber("-2147483648", count));
    EXPECT_EQ(count, -2147483647 - 1);
    EXPECT_FALSE(detail::ReadPlainNumber("2147483648", count));
    EXPECT_FALSE(detail::ReadPlainNumber(".5", count));
    EXPECT_FALSE(detail::ReadPlainNumber("12.9", count));
}

// Short decimals take a way of their own; every one reads to the bits from_chars gives.
TEST(Converters, ShortDecimalsReadAsFromChars) {
    // Several fixed texts have 15 or 16 digits. Sixteen nines are an odd number above 2 to the
    // power 53, which no double holds, so that text must be rounded.
    std::vector<std::string> texts = {"5.",
                                      ".5",
                                      "-.5",
                                      "0",
                                      "-0",
                                      "0.0",
                                      "000000000000001",
                                      "0.000000000000001",
                                      "999999999999999",
                                      "9999999999999999",
                                      "0.1",
                                      "0.2",
                                      "0.3",
                                      "1.7976931348623157",
                                      "4.9406564584124654",
                                      "123456789012345",
                                      "12345678901234.5",
                                      "0.035",
                                      "1030",
                                      "-16.8"};
    std::mt19937_64 random(20261231);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text = random() % 2 ? "-" : "";
        // Ranges from -1 to digits. For the digits 123 the five outcomes are no point, .123, 1.23,
        // 12.3 and a point at the end, so the text is a valid number in each case.
        const int point = static_cast<int>(random() % (digits + 2)) - 1; // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (point == digits)
            text += '.';
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        double expected = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(error, std::errc());
        // from_chars stops quietly at the first character it cannot use. Without this check the
        // expected value could come from a part of the text.
        ASSERT_EQ(end, text.data() + text.size());
        double value = 42;
        ASSERT_TRUE(detail::ReadPlainNumber(text.c_str(), value));
        // Needed besides the comparison of values, because -0 equals 0 and texts such as -0 must
        // keep their sign.
        EXPECT_EQ(std::signbit(value), std::signbit(expected));
        EXPECT_EQ(value, expected);
    }
}

// The middle template argument is the text type that the value passes through. Number reading
// stays lenient at the end of a chain: abc gives 0 and 120 mm gives 120.
TEST(Converters, ChainsThroughNarrowText) {
    EXPECT_EQ((TransitiveConverter<int, std::string, std::u16string>()(5, Classic())), u"5");
    EXPECT_EQ((TransitiveConverter<double, std::string, std::u16string>()(0.1, Classic())), u"0.1");
    EXPECT_EQ((TransitiveConverter<long long, std::string, std::u16string>()(-7, Classic())), u"-7");
    EXPECT_EQ((TransitiveConverter<std::u16string, std::string, double>()(u"3.75", Classic())), 3.75);
    EXPECT_EQ((TransitiveConverter<GS::UniString, std::u16string, double>()(GS::UniString("abc"), Classic())),
              0.0);
    EXPECT_EQ(
        (TransitiveConverter<GS::UniString, std::u16string, double>()(GS::UniString("120 mm"), Classic())),
        120.0);
    const GS::UniString digits =
        TransitiveConverter<long long, std::u16string, GS::UniString>()(1234567890123LL, Classic());
    EXPECT_EQ(digits, GS::UniString("1234567890123"));
}

TEST(Converters, HostStringStepStopsAtNul) {
    // The length is passed as 4, so the zero and the 9 after it are part of the host string. The
    // number is read up to the zero: 42, not 429.
    const char16_t units[] = {u'4', u'2', 0, u'9'};
    EXPECT_EQ(
        (TransitiveConverter<GS::UniString, std::u16string, double>()(GS::UniString(units, 4), Classic())),
        42.0);
}

// Lenient reading covers numbers, not encodings. The byte FF occurs nowhere in valid UTF-8, and
// D800 is the first half of a surrogate pair without its second half, so the step between the text
// types throws.
TEST(Converters, MalformedTextStepsThrowTheUtf8LibrarysExceptions) {
    EXPECT_THROW((Converter<std::string, std::u16string>()(std::string("a\xFF"), Classic())),
                 utf8::invalid_utf8);
    EXPECT_THROW((TransitiveConverter<std::u16string, std::string, double>()(
                     std::u16string(1, char16_t(0xD800)), Classic())),
                 utf8::invalid_utf16);
}

} // namespace
