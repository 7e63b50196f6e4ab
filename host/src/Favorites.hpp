// The project's favourites, as the host keeps them in every version.
#pragma once

#include "host/src/Properties.hpp"
#include "host/src/ZeroedRecord.hpp"

#include <string>
#include <vector>

namespace Host {

struct FavoriteProperty {
    API_Guid definition{};
    bool isDefault = true;
    PropertyValue value;
};

struct FavoriteRecord {
    std::u16string name;
    // Below the top of the palette; empty: at the top.
    std::vector<std::u16string> folder;
    // Its header gives the element type and variation.
    API_Element element = Host::Zeroed<API_Element>();
    std::vector<FavoriteProperty> properties;
    Classifications classifications;
};

// In the order they were made.
std::vector<FavoriteRecord>& Favorites();
FavoriteRecord* FindFavorite(const std::u16string& name);

} // namespace Host
