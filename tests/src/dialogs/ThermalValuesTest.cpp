/*
 * Checks how the total thickness and U value of a layer list follow from the texts in its cells.
 * The numbers are read back from the shown text, so any rounding or cutting done for display
 * carries on into the totals. `ThicknessCellText` and `LambdaCellText` write the cells,
 * `ReadCellNumber` and `CellLambda` read them, and `CalculateThermalTotals` adds up thickness /
 * conductivity with the two surface resistances and inverts the sum.
 */
#include "src/dialogs/ThermalValues.hpp"

#include "zelkon/Strings.hpp"

#include <gtest/gtest.h>

namespace {

using Corvane::FeluletiEllenallas;
using Corvane::dialogs::ThermalRow;

FeluletiEllenallas Set(double rse, double rsi) {
    FeluletiEllenallas set;
    set.Rse = rse;
    set.Rsi = rsi;
    return set;
}

// A row as the display rule writes it: thickness and " mm", the conductivity and three blanks.
ThermalRow Row(const char* thickness, const char* lambda, double productConductivity = 0.5) {
    return {zelkon::U(thickness), zelkon::U(lambda), productConductivity};
}

// A product conductivity of this size makes its row a marker: that row and the rows after it count
// with a conductivity of 1000. The 9990 case shows that a slightly smaller value does not.
constexpr double Marker = 10000.0;

TEST(ThermalValuesTest, TotalsFollowTheShownCellsTheSetAndTheMarkerRule) {
    const FeluletiEllenallas wall = Set(0.04, 0.13);
    const FeluletiEllenallas none = Set(0.0, 0.0);
    const ThermalRow gypsum = Row("12.5 mm", "0.25   ");
    const ThermalRow wool = Row("100 mm", "0.035   ");
    const ThermalRow marker = Row("50 mm", "-   ", Marker);
    struct Case {
        const char* name;
        const FeluletiEllenallas* set;
        std::vector<ThermalRow> rows;
        double thickness;
        double uValue;
    };
    // In the worked example R = 0.04 + 0.13 + 0.25 / 0.25 + 0.1 / 0.035 = 4.027, so U = 0.248.
    // Digits after the third are cut, not rounded: with the marker after the wool 1 / R is 0.32497
    // and 0.324 is expected. With the marker first, the wool adds just 0.1 / 1000, hence 4.542. An
    // R of zero gives a U value of 0 instead of a division.
    const Case cases[] = {
        {"worked example", &wall, {Row("250 mm", "0.25   "), Row("100 mm", "0.035   ")}, 350.0, 0.248},
        {"three layers",
         &wall,
         {Row("25 mm", "0.5   "), Row("200 mm", "0.25   "), Row("100 mm", "0.06   ")},
         325.0,
         0.372},
        {"marker before the wool", &wall, {gypsum, marker, wool}, 162.5, 4.542},
        {"marker after the wool", &wall, {gypsum, wool, marker}, 162.5, 0.324},
        {"marker marks only itself in the last row",
         &wall,
         {Row("250 mm", "0.25   "), Row("100 mm", "0.035   "), marker},
         400.0,
         0.248},
        {"9990 marks nothing",
         &wall,
         {Row("250 mm", "0.25   ", 9990.0), Row("100 mm", "0.035   ")},
         350.0,
         0.248},
        {"empty list", &wall, {}, 0.0, 5.882},
        {"empty list without resistances", &none, {}, 0.0, 0.0},
        {"no set counts as none", nullptr, {Row("500 mm", "1   ")}, 500.0, 2.0},
        {"R of 0.5", &none, {Row("500 mm", "1   ")}, 500.0, 2.0},
        {"upper bound 999.9 counts", &none, {Row("999.9 mm", "999.9   ")}, 999.9, 1000.0},
        {"above the bound counts as 1000", &none, {Row("1000 mm", "1000.1   ")}, 1000.0, 1000.0},
        {"lower bound 0.000999 counts", &none, {Row("0.999 mm", "0.000999   ")}, 0.999, 1.0},
        {"below the bound counts as 1000", &none, {Row("1 mm", "0.0009   ")}, 1.0, 1000000.0},
        {"exponent form is read as shown", &none, {Row("1.23457e+06 mm", "-   ")}, 1234570.0, 0.809},
        // 1 / R is 5.6999...9 in doubles for an exact 5.7.
        {"an exact U value stays", &none, {Row("100 mm", "0.57   ")}, 100.0, 5.7},
        {"an exact U value of 6.9 stays", &none, {Row("100 mm", "0.69   ")}, 100.0, 6.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto totals = Corvane::dialogs::CalculateThermalTotals(c.rows, c.set);
        EXPECT_DOUBLE_EQ(c.thickness, totals.Thickness);
        EXPECT_DOUBLE_EQ(c.uValue, totals.UValue);
    }
}

TEST(ThermalValuesTest, EditedCellsCountAsTheyAreShown) {
    using namespace Corvane::dialogs;
    struct Case {
        double value;
        std::u16string thickness;
        std::u16string lambda;
    };
    // The conductivity is cut to its first characters, so 0.234567 becomes 0.23456 and not
    // 0.23457, and a value above 999.9 turns into a dash. The thickness is rounded to six
    // significant digits.
    const Case cases[] = {
        {1234.5678, u"1234.57 mm", u"- "},
        {0.234567, u"0.234567 mm", u"0.23456"},
        {0.000999, u"0.000999 mm", u"0.00099"},
        {999.9, u"999.9 mm", u"999.9 "},
        {1500.0, u"1500 mm", u"- "},
        {1e15, u"1e+15 mm", u"- "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.thickness, ThicknessCellText(c.value));
        EXPECT_EQ(c.lambda, LambdaCellText(c.value));
    }

    // A thickness edit of 1234.5678 with a lambda edit of 0.234567, beside a 20 mm row whose
    // lambda edit of 1500 is shown as "- ".
    const FeluletiEllenallas wall = Set(0.04, 0.13);
    const std::vector<ThermalRow> rows = {{ThicknessCellText(1234.5678), LambdaCellText(0.234567), 0.5},
                                          {u"20 mm", LambdaCellText(1500.0), 0.5}};
    const auto totals = CalculateThermalTotals(rows, &wall);
    // 1234.57 + 20, from the shown texts; the unrounded edit would give 1254.5678. For the U
    // value, R = 0.17 + 1.23457 / 0.23456 + 0.02 / 1000 = 5.433, which makes 0.184.
    EXPECT_DOUBLE_EQ(1254.57, totals.Thickness);
    EXPECT_DOUBLE_EQ(0.184, totals.UValue);
    EXPECT_EQ(u"1254.57 mm", ThicknessTotalText(totals.Thickness));
    EXPECT_EQ(u"0.184 W/m²K", UValueTotalText(totals.UValue));

    // 0.000999 is inside the range, but its cell shows 0.00099, which is not.
    EXPECT_DOUBLE_EQ(1000.0, CellLambda(LambdaCellText(0.000999)));
    EXPECT_EQ(u"2 W/m²K", UValueTotalText(2.0));
}

TEST(ThermalValuesTest, CellNumbersAreTheLeadingNumberOfTheTrimmedText) {
    // Blanks in front are skipped and the unit behind is ignored, while the exponent belongs to
    // the number. A text that does not start with a number, such as the dash, reads as 0, which is
    // below the accepted range for a conductivity.
    const std::pair<const char*, double> cases[] = {
        {"120 mm", 120.0}, {"  0.035   ", 0.035}, {"1.5e+06 mm", 1.5e6}, {"-", 0.0}, {"", 0.0}, {"mm", 0.0},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_DOUBLE_EQ(value, Corvane::dialogs::ReadCellNumber(zelkon::U(text)));
    }
}

} // namespace
