// GS::UniString: the host's string, a sequence of UTF-16 code units. Embedded NUL code units
// are kept as they are.
#pragma once

#include "GSTypes.hpp"

#include <string>

namespace GS {

class UniString {
public:
    UniString() = default;
    UniString(const char* utf8);
    UniString(const std::string& utf8);
    UniString(const UniChar::Layout* units);
    UniString(const UniChar::Layout* units, USize count);
    explicit UniString(const std::u16string& units) : units_(units) {}

    USize GetLength() const { return static_cast<USize>(units_.size()); }
    bool IsEmpty() const { return units_.empty(); }
    void Clear() { units_.clear(); }

    UniChar::Layout operator[](USize index) const { return units_[index]; }

    // The code units followed by one NUL; valid until the string changes.
    const UniChar::Layout* ToUStr() const { return units_.c_str(); }

    // UTF-8 form. Invalid UTF-16 is replaced by U+FFFD; the text stops at the first NUL.
    class CStr {
    public:
        explicit CStr(std::string text) : text_(std::move(text)) {}
        const char* Get() const { return text_.c_str(); }
        operator const char*() const { return text_.c_str(); }

    private:
        std::string text_;
    };
    CStr ToCStr() const;

    UniString& Append(const UniString& other);
    UniString& operator+=(const UniString& other) { return Append(other); }
    UniString operator+(const UniString& other) const { return UniString(*this).Append(other); }

    bool operator==(const UniString& other) const { return units_ == other.units_; }
    bool operator!=(const UniString& other) const { return units_ != other.units_; }
    bool operator<(const UniString& other) const { return units_ < other.units_; }

    const std::u16string& Units() const { return units_; }

    // Lower case in place, for the Latin letters of Basic Latin, Latin-1 and Latin Extended-A.
    UniString& SetToLowerCase();
    bool Contains(const UniString& part) const { return units_.find(part.units_) != std::u16string::npos; }

    // The host's formatting: "%s" takes a UTF-8 const char*, "%T" a const UniChar::Layout*,
    // "%d" an int, "%%" a percent sign. Any other sequence is recorded as a host fault.
    static UniString Printf(const UniString& format, ...);

private:
    std::u16string units_;
};

} // namespace GS
