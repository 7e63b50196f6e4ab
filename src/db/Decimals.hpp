// Numbers as a user writes them: cut to a count of decimals as written, not as stored, and finite.
#pragma once

#include <string>

namespace Corvane {

// The value as a decimal of 15 significant digits (what a double holds for sure, so that the
// noise of a computation such as 0.57 / 0.1 = 5.6999...9 is gone), cut toward zero after
// `decimals` digits past the point: 0.69 stays 0.69, although 0.69 * 10000 is 6899.99... in
// doubles; 0.12345 gives 0.1234. A value that is not finite comes back as it is.
double CutDecimals(double value, int decimals);

// What the user is told of a value that is not finite, naming what it is ("thickness"): a NaN or
// an infinity would be shown, counted and written as "nan" or "inf".
std::string NotFiniteMessage(double value, const std::string& what);
// The value when it is finite; otherwise throws zelkon::ZelkonException with that message.
double RequireFinite(double value, const std::string& what);

} // namespace Corvane
