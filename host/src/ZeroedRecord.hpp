// Records the stand-in and its tests make are zeroed whole, as add-ons must make theirs: `{}` on
// a union, or on a record that holds one, clears only the union's first member.
#pragma once

#include <cstring>
#include <type_traits>

namespace Host {

template <typename T> T Zeroed() {
    static_assert(std::is_trivially_copyable<T>::value, "only plain records are zeroed bytewise");
    T record;
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    return record;
}

} // namespace Host
