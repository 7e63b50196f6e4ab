#pragma once

#include "zelkon/IdIndex.hpp"
#include "zelkon/ac/Attributes.hpp"

#include <memory>
#include <string>
#include <string_view>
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
    // Entries are indexed by name as they are first looked for: every product's fill and surface
    // is found in a lookup, not a scan of thousands. The list grows by AddAttribute and names are
    // not changed once added; a list emptied or shortened from outside is indexed again.
    std::shared_ptr<T> Find(const std::u16string& name) const {
        if (name.empty())
            return nullptr;
        const auto nameAt = [this](std::size_t i) { return std::u16string_view(items[i]->name); };
        for (int pass = 0; pass < 2; ++pass) {
            if (pass == 1 || indexed_ > items.size()) {
                index_.Clear();
                indexed_ = 0;
            }
            index_.Reserve(items.size());
            // The first of several entries of a name keeps its place in the index.
            for (; indexed_ < items.size(); ++indexed_)
                if (!items[indexed_]->name.empty())
                    index_.Insert(nameAt(indexed_), indexed_, nameAt);
            const std::size_t found = index_.Find(name, nameAt);
            if (found == IdIndex<char16_t>::None)
                return nullptr;
            if (found < items.size() && items[found]->name == name)
                return items[found];
        }
        return nullptr;
    }

private:
    mutable IdIndex<char16_t> index_;
    mutable std::size_t indexed_ = 0; // items[0, indexed_) are in index_
};

// The attributes known to one command.
struct AttributeDatabase {
    AttributeCollection<FillAttribute> fills;
    AttributeCollection<SurfaceMaterialAttribute> surfaceMaterials;
    AttributeCollection<BuildingMaterialAttribute> buildingMaterials;
    AttributeCollection<CompositeAttribute> composites;
};

} // namespace zelkon::ac
