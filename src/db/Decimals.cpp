/*
 * Cuts a double by editing its decimal text rather than by scaling it, and turns a NaN or an
 * infinity into an exception whose message names the quantity.
 */
#include "src/db/Decimals.hpp"

#include "zelkon/ZelkonException.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace Corvane {

double CutDecimals(double value, int decimals) {
    if (!std::isfinite(value))
        return value;
    // Room for the longest fixed form of a double (a subnormal, some 330 characters).
    char text[400];
    // Fourteen digits after the point make 15 significant ones: 0.57 / 0.1 is written as
    // 5.70000000000000e+00 and reads back as 5.7.
    const auto rounded = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14);
    if (rounded.ec != std::errc())
        return value;
    double decimal = value;
    std::from_chars(text, rounded.ptr, decimal);
    // Without a precision this is the shortest text that reads back as the same double, and fixed
    // form keeps an exponent out of the cut below.
    const auto written = std::to_chars(text, text + sizeof text, decimal, std::chars_format::fixed);
    if (written.ec != std::errc())
        return value;
    std::string_view digits(text, static_cast<std::size_t>(written.ptr - text));
    const std::size_t point = digits.find('.');
    // For 0.12345 and 4 decimals, 1 + 1 + 4 characters stay: "0.1234". Zero decimals drop the
    // point too; a negative count becomes a huge unsigned number, so nothing is cut.
    if (point != std::string_view::npos && digits.size() - point - 1 > static_cast<std::size_t>(decimals))
        digits = digits.substr(0, point + (decimals > 0 ? 1 + static_cast<std::size_t>(decimals) : 0));
    double cut = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), cut);
    return cut;
}

std::string NotFiniteMessage(double value, const std::string& what) {
    char text[16];
    std::snprintf(text, sizeof text, "%g", value);
    return "The " + what + " must be a finite number, not " + text + ".";
}

double RequireFinite(double value, const std::string& what) {
    if (!std::isfinite(value))
        throw zelkon::ZelkonException(NotFiniteMessage(value, what));
    return value;
}

} // namespace Corvane
