// Host records are zeroed whole before use, as the host expects: `{}` on a union clears only its
// first member, and what a compiler leaves in the rest (an indeterminate texture location, say)
// reaches the host or a destructor.
#pragma once

#include <GSRoot.hpp>

#include <type_traits>

namespace zelkon {
namespace ac {
namespace interop {

template <typename T> void ClearRecord(T& record) {
    static_assert(std::is_trivially_copyable<T>::value, "only plain host records are cleared bytewise");
    BNZeroMemory(&record, sizeof record);
}

} // namespace interop
} // namespace ac
} // namespace zelkon
