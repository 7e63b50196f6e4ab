#pragma once

#include "zelkon/ac/Attributes.hpp"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace zelkon::ac {

// Attributes of one kind in the order of addition.
template <typename T> class AttributeCollection {
public:
    std::vector<std::shared_ptr<T>> items;

    // No check for duplicates, by pointer or by name. An empty pointer is not added, so that
    // entries are never empty.
    template <typename U> void AddAttribute(const std::shared_ptr<U>& attribute) {
        static_assert(std::is_base_of_v<T, U>, "AddAttribute: not a kind of the collection");
        if (attribute)
            items.push_back(attribute);
    }

    // The first entry of exactly that name (case-sensitive); empty for an empty name or none.
    std::shared_ptr<T> Find(const std::u16string& name) const {
        if (name.empty())
            return nullptr;
        for (const auto& item : items)
            if (item->name == name)
                return item;
        return nullptr;
    }
};

// The attributes known to one command.
struct AttributeDatabase {
    AttributeCollection<FillAttribute> fills;
    AttributeCollection<SurfaceMaterialAttribute> surfaceMaterials;
    AttributeCollection<BuildingMaterialAttribute> buildingMaterials;
    AttributeCollection<CompositeAttribute> composites;
};

} // namespace zelkon::ac
