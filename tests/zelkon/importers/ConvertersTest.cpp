#include "zelkon/importers/Converters.hpp"

#include <gtest/gtest.h>
#include <utf8.h>

#include <cmath>
#include <limits>

namespace {

using namespace zelkon::converters;

const std::locale& Classic() {
    return std::locale::classic();
}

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
    std::string do_grouping() const override { return "\3"; }
};

TEST(Converters, UseTheLocaleTheyAreGiven) {
    const std::locale comma(std::locale::classic(), new CommaNumbers);
    EXPECT_EQ((Converter<double, std::string>()(1.5, comma)), "1,5");
    EXPECT_EQ((Converter<int, std::string>()(1234567, comma)), "1.234.567");
    EXPECT_EQ(RawConverter<double>()("1,5", comma), 1.5);
    EXPECT_EQ(RawConverter<double>()("1,5", Classic()), 1.0);
}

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
    const char16_t units[] = {u'4', u'2', 0, u'9'};
    EXPECT_EQ(
        (TransitiveConverter<GS::UniString, std::u16string, double>()(GS::UniString(units, 4), Classic())),
        42.0);
}

TEST(Converters, MalformedTextStepsThrowTheUtf8LibrarysExceptions) {
    EXPECT_THROW((Converter<std::string, std::u16string>()(std::string("a\xFF"), Classic())),
                 utf8::invalid_utf8);
    EXPECT_THROW((TransitiveConverter<std::u16string, std::string, double>()(
                     std::u16string(1, char16_t(0xD800)), Classic())),
                 utf8::invalid_utf16);
}

} // namespace
