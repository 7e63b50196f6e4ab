#pragma once

#include <type_traits>

namespace zelkon {

// T without const, volatile and reference.
template <typename T> using RemoveCR = std::remove_cv_t<std::remove_reference_t<T>>;

} // namespace zelkon
