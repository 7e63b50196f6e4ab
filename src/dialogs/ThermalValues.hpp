// The total thickness and the U value of a build-up, from what the layer list shows.
#pragma once

#include "src/db/DBEntity.hpp"

#include <string>
#include <vector>

namespace Corvane::dialogs {

// What one row of the layer list gives the computation.
struct ThermalRow {
    std::u16string ThicknessText;      // column 3, "120 mm"
    std::u16string LambdaText;         // column 4, "0.035   " or "-   "
    double ProductConductivity = -1.0; // of the row's product
};

struct ThermalTotals {
    double Thickness = 0.0; // mm
    double UValue = 0.0;    // W/m²K, cut to three decimals
};

// The text without the blanks (space, tab, line breaks, vertical tab, form feed) at its ends.
std::u16string Trimmed(const std::u16string& text);

// The leading number of the trimmed text in the classic locale; 0 without one ("120 mm" is 120).
double ReadCellNumber(const std::u16string& text);

// The conductivity a column-4 text stands for: 1000 for "-" and for a number outside
// 0.000999 to 999.9 (both bounds inside).
double CellLambda(const std::u16string& text);

// The rows in list order. A product conductivity above 9990 makes its row and every later row
// count with lambda 1000, so the order matters. No set counts as no surface resistance.
ThermalTotals CalculateThermalTotals(const std::vector<ThermalRow>& rows, const FeluletiEllenallas* set);

// The cell texts a thickness or lambda edit writes: "%g mm" (at most 15 characters), and "- " for
// a lambda outside 0.000999 to 999.9, else "%g " cut to its first 7 characters.
std::u16string ThicknessCellText(double thickness);
std::u16string LambdaCellText(double lambda);

// "%g" in the classic locale, then the unit: "350 mm", "0.248 W/m²K".
std::u16string ThicknessTotalText(double thickness);
std::u16string UValueTotalText(double uValue);

} // namespace Corvane::dialogs
