// Cutting a number to a count of decimals as the number is written, not as it is stored.
#pragma once

namespace Corvane {

// The value as a decimal of 15 significant digits (what a double holds for sure, so that the
// noise of a computation such as 0.57 / 0.1 = 5.6999...9 is gone), cut toward zero after
// `decimals` digits past the point: 0.69 stays 0.69, although 0.69 * 10000 is 6899.99... in
// doubles; 0.12345 gives 0.1234. A value that is not finite comes back as it is.
double CutDecimals(double value, int decimals);

} // namespace Corvane
