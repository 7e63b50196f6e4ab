// The value of one parameter of a host library part.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zelkon {
namespace ac {

// Which value list is read depends on the type of the host entry the parameter is matched with.
struct GDLParameter {
    // Position in the host's parameter list; -1 finds the entry by `name`.
    std::int16_t index = -1;
    std::string name;
    // One row of one value for a plain value, otherwise the rows of an array.
    std::vector<std::vector<double>> numericValues;
    std::vector<std::vector<std::u16string>> textValues;
};

} // namespace ac
} // namespace zelkon
