/*
 * Implements the UTF-16 string: conversion from and to UTF-8, appending, a small printf and
 * lower-casing. Text arriving as UTF-8 passes through FromUtf8, which repairs bad bytes, and
 * leaves through ToUtf8, which repairs bad surrogates. Printf builds on the same conversion and
 * reports format errors with Host::RecordMisuse instead of failing.
 */
#include "UniString.hpp"
#include "host/src/HostState.hpp"

#include <utf8.h>

#include <cstdarg>
#include <string>

namespace GS {
namespace {

std::u16string FromUtf8(const std::string& utf8) {
    std::string valid;
    // Bad sequences become U+FFFD first, because utf8to16 throws on invalid input.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string ToUtf8(const std::u16string& units) {
    std::string out;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        // The text ends at the first zero unit, as a C string does.
        if (cp == 0)
            break;
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form and utf8::append would throw on
            // it.
            cp = 0xFFFD;
        }
        utf8::append(cp, std::back_inserter(out));
    }
    return out;
}

} // namespace

UniString::UniString(const char* utf8) : units_(utf8 ? FromUtf8(utf8) : std::u16string()) {}
UniString::UniString(const std::string& utf8) : units_(FromUtf8(utf8)) {}
UniString::UniString(const UniChar::Layout* units) : units_(units ? units : u"") {}
// Takes exactly count units, zeros included, so no terminator is needed.
UniString::UniString(const UniChar::Layout* units, USize count) : units_(units, count) {}

UniString::CStr UniString::ToCStr() const {
    return CStr(ToUtf8(units_));
}

UniString& UniString::Append(const UniString& other) {
    units_ += other.units_;
    return *this;
}

// Knows %s (UTF-8), %T (UTF-16), %d (int) and %%; "%d%%" with 50 gives "50%".
UniString UniString::Printf(const UniString& format, ...) {
    va_list args;
    va_start(args, format);
    std::u16string out;
    const std::u16string& f = format.units_;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != u'%') {
            out += f[i];
            continue;
        }
        if (i + 1 >= f.size()) {
            Host::RecordMisuse("UniString::Printf: format ends with '%'");
            break;
        }
        char16_t spec = f[++i];
        switch (spec) {
        case u'%':
            out += u'%';
            break;
        case u's': {
            const char* s = va_arg(args, const char*);
            out += FromUtf8(s ? s : "");
            break;
        }
        case u'T': {
            const UniChar::Layout* s = va_arg(args, const UniChar::Layout*);
            out += s ? s : u"";
            break;
        }
        case u'd': {
            int value = va_arg(args, int);
            out += FromUtf8(std::to_string(value));
            break;
        }
        default:
            // The sequence adds nothing and takes no argument, so the next known sequence reads
            // the argument meant for this one.
            Host::RecordMisuse(std::string("UniString::Printf: unsupported sequence %") +
                               static_cast<char>(spec));
            break;
        }
    }
    va_end(args);
    return UniString(out);
}

// Covers Latin letters up to U+017E and leaves other scripts alone; the length never changes.
UniString& UniString::SetToLowerCase() {
    for (char16_t& unit : units_) {
        // 0xD7 is the multiplication sign, which sits among the capitals.
        if ((unit >= u'A' && unit <= u'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7))
            unit = char16_t(unit + 0x20);
        else if (unit == 0x130) // capital I with dot: i
            unit = u'i';
        else if (unit == 0x178) // capital Y with diaeresis
            unit = 0xFF;
        else if ((unit >= 0x100 && unit <= 0x137) || (unit >= 0x14A && unit <= 0x177))
            unit = char16_t(unit | 1); // capitals at even code points
        else if ((unit >= 0x139 && unit <= 0x148) || (unit >= 0x179 && unit <= 0x17E))
            unit = char16_t(unit + (unit & 1)); // capitals at odd code points
    }
    return *this;
}

} // namespace GS
