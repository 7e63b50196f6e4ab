#pragma once

#include "GSTypes.hpp"
#include "UniString.hpp"

#include <array>

namespace GS {

// A 128-bit identifier in the byte order of its text form.
class Guid {
public:
    Guid() { bytes_.fill(0); }
    explicit Guid(const std::array<UInt8, 16>& bytes) : bytes_(bytes) {}

    bool IsNull() const;
    const std::array<UInt8, 16>& Bytes() const { return bytes_; }
    // "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", upper case.
    UniString ToUniString() const;

    bool operator==(const Guid& o) const { return bytes_ == o.bytes_; }
    bool operator!=(const Guid& o) const { return bytes_ != o.bytes_; }
    bool operator<(const Guid& o) const { return bytes_ < o.bytes_; }

private:
    std::array<UInt8, 16> bytes_;
};

} // namespace GS
