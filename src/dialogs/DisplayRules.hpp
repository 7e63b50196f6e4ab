// How the catalogue's entities look in the dialogs' lists, pop-ups and tiles: the display rules
// of every entity type the dialogs show.
#pragma once

#include "src/db/DBEntity.hpp"

#include "zelkon/ApplicationContentCache.hpp"
#include "zelkon/ac/dgx/EntityBinding.hpp"
#include "zelkon/ac/dgx/Icons.hpp"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelkon {
namespace ac {
namespace dgx {

using BoxSize = std::optional<glm::dvec2>;

// The picture file of the data folder's Pictures folder, shrunk into the size when one is given;
// empty when the name is empty (nothing is looked up) or unsafe, or the file gives nothing.
std::shared_ptr<ContentIcon> FindPicture(const std::u16string& fileName, const BoxSize& size,
                                         ApplicationContentCache& cache);

template <> class EntityBinding<std::shared_ptr<Corvane::FeluletiEllenallas>> {
public:
    // Name (Rsi=… unit; Rse=… unit), the values with six significant digits.
    std::u16string GetText(const std::shared_ptr<Corvane::FeluletiEllenallas>& set,
                           ApplicationContentCache&) const;
    std::shared_ptr<IIconOwner> GetIcon(const std::shared_ptr<Corvane::FeluletiEllenallas>&, const BoxSize&,
                                        ApplicationContentCache&) const {
        return nullptr;
    }
};

template <> class EntityBinding<Corvane::Fill_Direction> {
public:
    std::u16string GetText(const Corvane::Fill_Direction& direction, ApplicationContentCache&) const;
    std::shared_ptr<IIconOwner> GetIcon(const Corvane::Fill_Direction&, const BoxSize&,
                                        ApplicationContentCache&) const {
        return nullptr;
    }
};

template <> class EntityBinding<Corvane::Layer_Type> {
public:
    std::u16string GetText(const Corvane::Layer_Type&, ApplicationContentCache&) const { return {}; }
    // The resource icon of core, finish or other; any other type throws ZelkonException
    // "Unknown layer type!". The size is not used.
    std::shared_ptr<IIconOwner> GetIcon(const Corvane::Layer_Type& type, const BoxSize&,
                                        ApplicationContentCache&) const;
};

template <> class EntityBinding<std::shared_ptr<Corvane::Product>> {
public:
    std::u16string GetText(const std::shared_ptr<Corvane::Product>& product, ApplicationContentCache&) const {
        return product->Name;
    }
    // The product's picture, shrunk into the size when one is given.
    std::shared_ptr<IIconOwner> GetIcon(const std::shared_ptr<Corvane::Product>& product, const BoxSize& size,
                                        ApplicationContentCache& cache) const;
};

template <> class EntityBinding<std::shared_ptr<Corvane::ProdGroup>> {
public:
    std::u16string GetText(const std::shared_ptr<Corvane::ProdGroup>& group, ApplicationContentCache&) const {
        return group->Name;
    }
    std::shared_ptr<IIconOwner> GetIcon(const std::shared_ptr<Corvane::ProdGroup>&, const BoxSize&,
                                        ApplicationContentCache&) const {
        return nullptr;
    }
};

template <> class EntityBinding<std::shared_ptr<Corvane::Template>> {
public:
    std::u16string GetText(const std::shared_ptr<Corvane::Template>& tmpl, ApplicationContentCache&) const {
        return tmpl->Name;
    }
    std::shared_ptr<IIconOwner> GetIcon(const std::shared_ptr<Corvane::Template>&, const BoxSize&,
                                        ApplicationContentCache&) const {
        return nullptr;
    }
};

template <> class EntityBinding<Corvane::AdditionalParameter::t_name_value> {
public:
    std::u16string GetText(const Corvane::AdditionalParameter::t_name_value& value,
                           ApplicationContentCache&) const {
        return value.Name;
    }
    std::shared_ptr<IIconOwner> GetIcon(const Corvane::AdditionalParameter::t_name_value&, const BoxSize&,
                                        ApplicationContentCache&) const {
        return nullptr;
    }
};

// Tiles of product groups and products.
template <> class EntityBinding<std::shared_ptr<Corvane::BoxableEntity>> {
public:
    std::shared_ptr<ContentIcon> GetIcon1(const std::shared_ptr<Corvane::BoxableEntity>& entity,
                                          const BoxSize& size, ApplicationContentCache& cache) const {
        return FindPicture(entity->Image, size, cache);
    }
    std::shared_ptr<ContentIcon> GetIcon2(const std::shared_ptr<Corvane::BoxableEntity>& entity,
                                          const BoxSize& size, ApplicationContentCache& cache) const {
        return FindPicture(entity->Image2, size, cache);
    }
};

// Tiles of downloads.
template <> class EntityBinding<std::shared_ptr<Corvane::Download>> {
public:
    std::shared_ptr<ContentIcon> GetIcon1(const std::shared_ptr<Corvane::Download>& download,
                                          const BoxSize& size, ApplicationContentCache& cache) const {
        return FindPicture(download->Picture, size, cache);
    }
    // The address's part after its last "." (the whole address without one), ", " and the size.
    std::u16string GetDescription(const std::shared_ptr<Corvane::Download>& download,
                                  ApplicationContentCache&) const;
};

// Rows of the layer list: an empty column, name, thickness in mm, final conductivity, an empty
// column; icons: the host's icon -2 first, the layer type's icon last.
template <> class CompositeEntityBinding<std::shared_ptr<Corvane::Template::TLayer>, 5> {
public:
    std::vector<std::u16string>&
    GetComponentTexts(const std::shared_ptr<Corvane::Template::TLayer>& layer) const;
    // Throws ZelkonException "Unknown layer type!" for a type above other, after column 1 was set.
    std::vector<std::shared_ptr<IIconOwner>>&
    GetComponentIcons(const std::shared_ptr<Corvane::Template::TLayer>& layer, const BoxSize&,
                      ApplicationContentCache&) const;
};

// Rows of the product list: the name, no icon.
template <> class CompositeEntityBinding<std::shared_ptr<Corvane::Product>, 1> {
public:
    std::vector<std::u16string>& GetComponentTexts(const std::shared_ptr<Corvane::Product>& product) const;
    std::vector<std::shared_ptr<IIconOwner>>& GetComponentIcons(const std::shared_ptr<Corvane::Product>&,
                                                                const BoxSize&,
                                                                ApplicationContentCache&) const;
};

} // namespace dgx
} // namespace ac
} // namespace zelkon
