#pragma once

#include <boost/range/adaptor/transformed.hpp>

#include <memory>

namespace zelkon {

namespace detail {
template <typename T> struct DynamicPtrCastFn {
    using result_type = std::shared_ptr<T>;
    template <typename U> std::shared_ptr<T> operator()(const std::shared_ptr<U>& p) const {
        return std::dynamic_pointer_cast<T>(p);
    }
};
} // namespace detail

// A view of a range of shared pointers as shared pointers to T; reads the range in place.
template <typename T, typename Range> auto DynamicPtrCast(const Range& range) {
    return boost::adaptors::transform(range, detail::DynamicPtrCastFn<T>());
}

} // namespace zelkon
