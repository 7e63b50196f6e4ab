/*
 * Turns the cell texts of the layer list into a total thickness and a U value, and formats numbers
 * as cell and total texts. CalculateThermalTotals goes through the rows once and adds up thickness
 * and thermal resistance; ReadCellNumber and CellLambda parse the cells, both through Trimmed. No
 * state is kept between calls.
 */
#include "src/dialogs/ThermalValues.hpp"

#include "src/db/Decimals.hpp"
#include "zelkon/Strings.hpp"
#include "zelkon/importers/Converters.hpp"

#include <cmath>
#include <cstdio>
#include <locale>

namespace Corvane::dialogs {

namespace {

constexpr double MarkerConductivity = 9990.0;
constexpr double IgnoredLambda = 1000.0;

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

std::u16string NumberText(double value) {
    return zelkon::converters::TransitiveConverter<double, std::string, std::u16string>()(
        value, std::locale::classic());
}

} // namespace

std::u16string Trimmed(const std::u16string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

double ReadCellNumber(const std::u16string& text) {
    return zelkon::converters::RawConverter<double>()(zelkon::S(Trimmed(text)).c_str(),
                                                      std::locale::classic());
}

double CellLambda(const std::u16string& text) {
    const std::u16string trimmed = Trimmed(text);
    if (trimmed == u"-")
        return IgnoredLambda;
    const double value = ReadCellNumber(trimmed);
    // A cell without a number reads as 0, falls below the lower bound and counts as 1000, so the
    // caller never divides by zero.
    return value < 0.000999 || value > 999.9 ? IgnoredLambda : value;
}

ThermalTotals CalculateThermalTotals(const std::vector<ThermalRow>& rows, const FeluletiEllenallas* set) {
    ThermalTotals totals;
    double resistance = 0.0;
    if (set != nullptr)
        resistance = resistance + set->Rse + set->Rsi;
    bool marked = false;
    for (const ThermalRow& row : rows) {
        const double thickness = ReadCellNumber(row.ThicknessText);
        totals.Thickness += thickness;
        // Set before lambda is chosen, so the marking row itself is included.
        if (row.ProductConductivity > MarkerConductivity)
            marked = true;
        const double lambda = marked ? IgnoredLambda : CellLambda(row.LambdaText);
        // Millimetres become metres first: 200 mm at 0.04 adds 5. With 0.17 from the set that
        // makes 5.17, and 1 / 5.17 is cut to 0.193.
        resistance = resistance + (thickness / 1000.0) / lambda;
    }
    // Without rows and without a set the resistance stays 0; the U value is then 0 instead of a
    // division by zero.
    if (resistance < 0.0000001)
        totals.UValue = 0.0;
    else
        totals.UValue = CutDecimals(1.0 / resistance, 3);
    return totals;
}

std::u16string ThicknessCellText(double thickness) {
    char text[16];
    std::snprintf(text, sizeof text, "%g mm", thickness);
    return zelkon::U(text);
}

std::u16string LambdaCellText(double lambda) {
    if (lambda < 0.000999 || lambda > 999.9)
        return u"- ";
    char text[32];
    std::snprintf(text, sizeof text, "%g ", lambda);
    // Cuts, doesn't round: 0.0123456 becomes "0.01234", and the totals then use that shorter
    // number.
    return zelkon::U(std::string(text).substr(0, 7));
}

std::u16string ThicknessTotalText(double thickness) {
    return NumberText(thickness) + u" mm";
}

std::u16string UValueTotalText(double uValue) {
    return NumberText(uValue) + u" W/m²K";
}

} // namespace Corvane::dialogs
