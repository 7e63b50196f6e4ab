/*
 * Table-driven checks of the splitting, number-reading and word-lookup helpers for catalogue
 * texts. Each test walks a local array of input and expected value, and SCOPED_TRACE names the
 * input in a failure message. The number readers are checked twice: against fixed lists, and
 * against a plain istringstream loop that serves as the reference. One test swaps the global
 * locale for a moment and puts it back before it compares anything.
 */
#include "src/ListHelpers.hpp"

#include "zelkon/ZelkonException.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include <locale>

namespace {

using namespace Corvane;
using namespace Corvane::utils;

// The narrow split drops empty pieces but does not trim: " a ; b" gives " a " and " b". An empty
// text and a lone ";" both give an empty list.
TEST(ListHelpers, NarrowSplitDropsEmptyPieces) {
    const struct {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a;;b;", {"a", "b"}},
        {"", {}},
        {";", {}},
        {" a ; b", {" a ", " b"}},
        {"Hőszigetelés;x", {"Hőszigetelés", "x"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetStringList(c.text, ';'), c.pieces);
    }
}

// Unlike the narrow overload, the UTF-16 one keeps empty pieces, so n separators give n + 1
// pieces: "a;;b;" has three and gives "a", "", "b", "". An empty text therefore gives one empty
// piece, not an empty list.
TEST(ListHelpers, Utf16SplitKeepsEveryPiece) {
    const struct {
        std::u16string text;
        std::vector<std::u16string> pieces;
    } cases[] = {
        {u"a;;b;", {u"a", u"", u"b", u""}},     {u"", {u""}}, {u"x;y", {u"x", u"y"}}, {u";", {u"", u""}},
        {u"vörös;fehér", {u"vörös", u"fehér"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        EXPECT_EQ(GetStringList(c.text, ';'), c.pieces);
    }
}

// One comma is skipped after a number, and reading ends where no further number can be read. In
// "1,,2" the second comma stands where a number should, so the result is {1}; in "1.5;2" the
// semicolon ends the list after 1.5.
TEST(ListHelpers, RealNumbersStopAtTheFirstNonNumber) {
    const struct {
        std::string text;
        std::vector<double> numbers;
    } cases[] = {
        {"1.5,2,3", {1.5, 2, 3}},
        {"1.5, 2, 3", {1.5, 2, 3}},
        {"1.5;2", {1.5}},
        {"1,,2", {1}},
        {"", {}},
        {"100,12.5,30", {100, 12.5, 30}},
        {"  -0.5,2e1", {-0.5, 20}},
        {"x,1", {}},
        {"100, 50", {100, 50}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetRealNumList(c.text), c.numbers);
    }
}

// A fraction ends an integer list: in "1.5,2" the 1 is read, ".5" is not an integer, and the 2 is
// never reached.
TEST(ListHelpers, IntegersStopAtTheFirstNonInteger) {
    const struct {
        std::string text;
        std::vector<int> numbers;
    } cases[] = {
        {"10,20,x,30", {10, 20}}, {"1.5,2", {1}}, {"", {}}, {"-3, 4,5", {-3, 4, 5}}, {"7,", {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GetIntNumList(c.text), c.numbers);
    }
}

// The lists catalogues write are read without a stream; every text must still read as the
// stream reads it.
TEST(ListHelpers, NumberListsReadAsTheStreamReadsThem) {
    // The argument `number` serves to pick the element type: 0.0 reads doubles, 0 reads ints. A
    // failed extraction ends the loop before push_back, so a value out of range, such as
    // 2147483648 for a 32-bit int, is not added.
    const auto streamed = [](const std::string& text, auto number) {
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        std::vector<decltype(number)> numbers;
        while (stream >> number) {
            numbers.push_back(number);
            if (stream.peek() == ',')
                stream.get();
        }
        return numbers;
    };
    const std::string texts[] = {
        "50",
        "50,100",
        "12.5,40,-3",
        "-0",
        "0.1,0.2,0.30000000000000004",
        "007,08",
        "5,",
        ",5",
        "5,,6",
        "1.",
        ".5",
        "-",
        "1.5.2",
        "1e3",
        "+4",
        "4 ,5",
        "2147483647",
        "2147483648",
        "-2147483649",
        "1.7976931348623157e308",
        "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
        "0000000000000"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(GetRealNumList(text), streamed(text, 0.0));
        EXPECT_EQ(GetIntNumList(text), streamed(text, 0));
    }
}

// A process locale with a decimal comma and digit grouping must not change what is read.
TEST(ListHelpers, NumbersIgnoreTheProcessLocale) {
    // The grouping string "\3" means groups of three digits, so a stream under this locale would
    // take "1.000" for one thousand.
    struct CommaDecimal : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale owns the facet, so the `new` needs no delete. Both lists are read into locals and
    // the old locale is restored before the checks, which keeps the change away from failure
    // messages and later tests.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    const auto reals = GetRealNumList("1.5,2,1000");
    const auto ints = GetIntNumList("1.000,2");
    std::locale::global(previous);
    EXPECT_EQ(reals, (std::vector<double>{1.5, 2, 1000}));
    EXPECT_EQ(ints, (std::vector<int>{1}));
}

// Each word has a bit of its own, and a text that does not match exactly, in case and in spaces,
// gives 0 instead of an exception.
TEST(ListHelpers, ElementTypeWords) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"Wall", 1}, {"Slab", 2}, {"Roof", 4},  {"Shell", 8}, {"Object", 16},
                 {"wall", 0}, {"", 0},     {"Wall ", 0}, {"Column", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(String2AcElemType(c.text), c.value);
    }
}

TEST(ListHelpers, LayerTypeWords) {
    EXPECT_EQ(String2LayerType("core"), Layer_Type::core);
    EXPECT_EQ(String2LayerType("finish"), Layer_Type::finish);
    EXPECT_EQ(String2LayerType("other"), Layer_Type::other);
    EXPECT_EQ(String2LayerType(""), Layer_Type::none);
    // An empty text means Layer_Type::none, but the word "none" itself is refused.
    for (const char* bad : {"Core", "none", " core"}) {
        SCOPED_TRACE(bad);
        try {
            String2LayerType(bad);
            ADD_FAILURE() << "no exception";
        } catch (const zelkon::ZelkonException& e) {
            EXPECT_STREQ(e.what(), "Unknown layer type!");
        }
    }
}

TEST(ListHelpers, FillDirectionWords) {
    EXPECT_EQ(String2FillDir("projectorigin"), Fill_Direction::projectorigin);
    EXPECT_EQ(String2FillDir("elementorigin"), Fill_Direction::elementorigin);
    EXPECT_EQ(String2FillDir("fittoskin"), Fill_Direction::fittoskin);
    // Here the empty text is refused as well, unlike with the layer types.
    for (const char* bad : {"", "FitToSkin"}) {
        SCOPED_TRACE(bad);
        try {
            String2FillDir(bad);
            ADD_FAILURE() << "no exception";
        } catch (const zelkon::ZelkonException& e) {
            EXPECT_STREQ(e.what(), "Unknown fill direction!");
        }
    }
}

} // namespace
