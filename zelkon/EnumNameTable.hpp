#pragma once

#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>

namespace zelkon {

// Two-way table between an enumeration's values and their UTF-8 names.
template <typename E> class EnumNameTable {
public:
    std::unordered_map<E, std::string> valueToName;
    std::unordered_map<std::string, E> nameToValue;

    // The first pair wins for a repeated value.
    EnumNameTable(std::initializer_list<std::pair<E, std::string>> pairs) {
        for (const auto& pair : pairs)
            valueToName.emplace(pair.first, pair.second);
        for (const auto& entry : valueToName)
            nameToValue.emplace(entry.second, entry.first);
    }
};

} // namespace zelkon
