#pragma once

#include <ostream>

namespace zelkon {

// Printing of catalogue entities. No virtual destructor: objects are never destroyed through it.
template <typename Base> class Printable {
public:
    virtual std::ostream& PrintImpl(std::ostream& out) const = 0;

protected:
    ~Printable() = default;
};

} // namespace zelkon
