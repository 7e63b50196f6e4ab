#include "src/ListHelpers.hpp"

#include "zelkon/ZelkonException.hpp"

#include <charconv>
#include <locale>
#include <sstream>
#include <type_traits>

namespace Corvane::utils {

namespace {

// The form catalogues write, "12.5,40,-3": plain numbers, each followed by one comma or the end.
// It reads as the stream reads it; false for anything else (white space, "+", exponents, a text
// that is no number), which the stream reads by its own rules.
template <typename Number> bool ReadPlainList(const std::string& text, std::vector<Number>& numbers) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end) {
        const char* const start = p;
        if (*p == '-')
            ++p;
        const char* const digits = p;
        while (p != end && isDigit(*p))
            ++p;
        if (p == digits)
            return false;
        if (std::is_floating_point_v<Number> && p != end && *p == '.') {
            const char* const fraction = ++p;
            while (p != end && isDigit(*p))
                ++p;
            if (p == fraction)
                return false;
        }
        Number number{};
        const auto [last, error] = std::from_chars(start, p, number);
        if (error != std::errc() || last != p)
            return false;
        numbers.push_back(number);
        if (p != end && *p++ != ',')
            return false;
    }
    return true;
}

template <typename Number> std::vector<Number> GetNumList(const std::string& text) {
    std::vector<Number> plain;
    if (ReadPlainList(text, plain))
        return plain;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    std::vector<Number> numbers;
    Number number{};
    while (stream >> number) {
        numbers.push_back(number);
        if (stream.peek() == ',')
            stream.get();
    }
    return numbers;
}

} // namespace

std::vector<std::string> GetStringList(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            pieces.emplace_back(text, start, end - start);
        start = end + 1;
    }
    return pieces;
}

std::vector<std::u16string> GetStringList(const std::u16string& text, char separator) {
    const char16_t unit = static_cast<unsigned char>(separator);
    std::vector<std::u16string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(unit, start)) != std::u16string::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

std::vector<double> GetRealNumList(const std::string& text) {
    return GetNumList<double>(text);
}

std::vector<int> GetIntNumList(const std::string& text) {
    return GetNumList<int>(text);
}

int String2AcElemType(std::string_view text) {
    if (text == "Wall")
        return Wall;
    if (text == "Slab")
        return Slab;
    if (text == "Roof")
        return Roof;
    if (text == "Shell")
        return Shell;
    if (text == "Object")
        return Object;
    return 0;
}

Layer_Type String2LayerType(const std::string& text) {
    if (text == "core")
        return Layer_Type::core;
    if (text == "finish")
        return Layer_Type::finish;
    if (text == "other")
        return Layer_Type::other;
    if (text.empty())
        return Layer_Type::none;
    throw zelkon::ZelkonException("Unknown layer type!");
}

Fill_Direction String2FillDir(const std::string& text) {
    if (text == "projectorigin")
        return Fill_Direction::projectorigin;
    if (text == "elementorigin")
        return Fill_Direction::elementorigin;
    if (text == "fittoskin")
        return Fill_Direction::fittoskin;
    throw zelkon::ZelkonException("Unknown fill direction!");
}

} // namespace Corvane::utils
