// GS::Optional: a value that may be absent.
#pragma once

#include <optional>
#include <utility>

namespace GS {

template <typename T> class Optional {
public:
    Optional() = default;
    Optional(const T& value) : value_(value) {}
    Optional(T&& value) : value_(std::move(value)) {}

    bool HasValue() const { return value_.has_value(); }
    // Only when HasValue().
    T& Get() { return *value_; }
    const T& Get() const { return *value_; }
    void Clear() { value_.reset(); }

    Optional& operator=(const T& value) {
        value_ = value;
        return *this;
    }

private:
    std::optional<T> value_;
};

} // namespace GS
