// The in-memory catalogue of one menu command.
#pragma once

#include "src/db/DBEntity.hpp"

#include "zelkon/IdIndex.hpp"

#include <boost/range/iterator_range.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

namespace detail {

// An ordered list of entities with unique ids (the first added wins) and an index by id and,
// optionally, by name (the first added of a name wins; built on the first lookup by name, which
// reading never makes). The indexes look into the entities' own Id and Name: an entity's Id and
// Name must not change while it is in the list.
template <typename T> class EntityList {
public:
    using Items = std::vector<std::shared_ptr<T>>;

    const Items& items() const { return items_; }

    void Reserve(std::size_t count) {
        items_.reserve(count);
        ids_.Reserve(count);
    }

    bool Add(const std::shared_ptr<T>& entity) {
        // Room in the list first: once the index has the new position, the list takes the entity
        // without fail, so the index never holds a position the list has not. An entity already
        // there leaves the list as it is (pointers into it stay good).
        if (items_.size() == items_.capacity())
            items_.reserve(std::max<std::size_t>(16, items_.size() * 2));
        if (ids_.Insert(entity->Id, items_.size(), IdAt()) != Index::None)
            return false;
        items_.push_back(entity);
        if (namesBuilt_) {
            try {
                names_.Insert(entity->Name, items_.size() - 1, NameAt());
            } catch (...) {
                names_.Clear(); // built again on the next lookup by name
                namesBuilt_ = false;
            }
        }
        return true;
    }

    // Null when absent; otherwise the stored pointer.
    const std::shared_ptr<T>* Find(std::u16string_view id) const { return At(ids_.Find(id, IdAt())); }
    // The index's memory for a Find or Add of the id, asked for ahead of it.
    void Prefetch(std::u16string_view id) const { ids_.Prefetch(id); }
    const std::shared_ptr<T>* FindByName(std::u16string_view name) const {
        if (!namesBuilt_) {
            names_.Reserve(items_.size());
            for (std::size_t i = 0; i < items_.size(); ++i)
                names_.Insert(items_[i]->Name, i, NameAt());
            namesBuilt_ = true;
        }
        return At(names_.Find(name, NameAt()));
    }

    bool Remove(std::u16string_view id) {
        const std::size_t found = ids_.Find(id, IdAt());
        if (found == Index::None)
            return false;
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(found));
        ids_.Clear();
        ids_.Reserve(items_.size());
        for (std::size_t i = 0; i < items_.size(); ++i)
            ids_.Insert(items_[i]->Id, i, IdAt());
        names_.Clear();
        namesBuilt_ = false;
        return true;
    }

private:
    using Index = zelkon::IdIndex<char16_t>;

    auto IdAt() const {
        return [this](std::size_t i) -> const std::u16string& { return items_[i]->Id; };
    }
    auto NameAt() const {
        return [this](std::size_t i) -> const std::u16string& { return items_[i]->Name; };
    }
    const std::shared_ptr<T>* At(std::size_t position) const {
        return position == Index::None ? nullptr : &items_[position];
    }

    Items items_;
    Index ids_;
    mutable Index names_;
    mutable bool namesBuilt_ = false;
};

} // namespace detail

// A read-only view of one of the catalogue's lists, in order of addition.
template <typename T>
using EntityRange = boost::iterator_range<typename std::vector<std::shared_ptr<T>>::const_iterator>;

// One list per entity kind, in order of addition. An add keeps the entity already present under
// the same id (two empty ids are the same id); ids and names are compared as exact UTF-16 code
// units. A find or remove of an absent id or name throws zelkon::ZelkonException "Invalid <Kind> id: "
// (or "name: ") followed by the text in UTF-8; the Find…IfAny lookups give null instead. Lookups are
// indexed; an entity's Id and Name must not change while it is in the catalogue. Reserve<Kinds>
// makes room for that many entities of a kind.
class CorvaneDB {
public:
    CorvaneDB() = default;
    CorvaneDB(const CorvaneDB&) = delete;
    CorvaneDB& operator=(const CorvaneDB&) = delete;
    CorvaneDB(CorvaneDB&&) = default;
    CorvaneDB& operator=(CorvaneDB&&) = default;
    virtual ~CorvaneDB() = default;

    EntityRange<LayerGroup> LayerGroups() const;
    void AddLayerGroup(const std::shared_ptr<LayerGroup>& group);
    bool ContainsLayerGroup(const std::u16string& id) const;
    const std::shared_ptr<LayerGroup>& FindLayerGroup(const std::u16string& id) const;
    const std::shared_ptr<LayerGroup>* FindLayerGroupIfAny(std::u16string_view id) const;
    void ReserveLayerGroups(std::size_t count);

    EntityRange<Template> Templates() const;
    void AddTemplate(const std::shared_ptr<Template>& tmpl);
    bool ContainsTemplate(const std::u16string& id) const;
    const std::shared_ptr<Template>& FindTemplate(const std::u16string& id) const;
    void ReserveTemplates(std::size_t count);
    void RemoveTemplate(const std::u16string& id);

    EntityRange<Product> Products() const;
    void AddProduct(const std::shared_ptr<Product>& product);
    bool ContainsProduct(const std::u16string& id) const;
    const std::shared_ptr<Product>& FindProduct(const std::u16string& id) const;
    const std::shared_ptr<Product>* FindProductIfAny(std::u16string_view id) const;
    // Asks ahead for the index's memory of a product id that will be looked up or added soon; a
    // catalogue of 100,000 products has an index larger than the processor's caches.
    void PrefetchProduct(std::u16string_view id) const;
    void ReserveProducts(std::size_t count);
    bool ContainsProductByName(const std::u16string& name) const;
    const std::shared_ptr<Product>& FindProductByName(const std::u16string& name) const;
    void RemoveProduct(const std::u16string& id);

    EntityRange<ProdGroup> ProdGroups() const;
    void AddProdGroup(const std::shared_ptr<ProdGroup>& group);
    bool ContainsProdGroup(const std::u16string& id) const;
    const std::shared_ptr<ProdGroup>& FindProdGroup(const std::u16string& id) const;
    const std::shared_ptr<ProdGroup>* FindProdGroupIfAny(std::u16string_view id) const;
    void ReserveProdGroups(std::size_t count);

    EntityRange<ACFill> ACFills() const;
    void AddACFill(const std::shared_ptr<ACFill>& fill);
    bool ContainsACFill(const std::u16string& id) const;
    const std::shared_ptr<ACFill>& FindACFill(const std::u16string& id) const;
    void ReserveACFills(std::size_t count);
    bool ContainsACFillByName(const std::u16string& name) const;
    const std::shared_ptr<ACFill>& FindACFillByName(const std::u16string& name) const;

    EntityRange<ACSurface> ACSurfaces() const;
    void AddACSurface(const std::shared_ptr<ACSurface>& surface);
    bool ContainsACSurface(const std::u16string& id) const;
    const std::shared_ptr<ACSurface>& FindACSurface(const std::u16string& id) const;
    void ReserveACSurfaces(std::size_t count);
    bool ContainsACSurfaceByName(const std::u16string& name) const;
    const std::shared_ptr<ACSurface>& FindACSurfaceByName(const std::u16string& name) const;

    EntityRange<FeluletiEllenallas> FeluletiEllenallasok() const;
    void AddFeluletiEllenallas(const std::shared_ptr<FeluletiEllenallas>& set);
    bool ContainsFeluletiEllenallas(const std::u16string& id) const;
    const std::shared_ptr<FeluletiEllenallas>& FindFeluletiEllenallas(const std::u16string& id) const;
    void ReserveFeluletiEllenallasok(std::size_t count);

    EntityRange<Download> Downloads() const;
    void AddDownload(const std::shared_ptr<Download>& download);
    bool ContainsDownload(const std::u16string& id) const;
    const std::shared_ptr<Download>& FindDownload(const std::u16string& id) const;
    const std::shared_ptr<Download>* FindDownloadIfAny(std::u16string_view id) const;
    void ReserveDownloads(std::size_t count);

    EntityRange<AdditionalParameter> AdditionalParameters() const;
    void AddAdditionalParameter(const std::shared_ptr<AdditionalParameter>& parameter);
    bool ContainsAdditionalParameter(const std::u16string& id) const;
    const std::shared_ptr<AdditionalParameter>& FindAdditionalParameter(const std::u16string& id) const;
    const std::shared_ptr<AdditionalParameter>* FindAdditionalParameterIfAny(std::u16string_view id) const;
    void ReserveAdditionalParameters(std::size_t count);

    EntityRange<CustomText> CustomTexts() const;
    void AddCustomText(const std::shared_ptr<CustomText>& text);
    bool ContainsCustomText(const std::u16string& id) const;
    const std::shared_ptr<CustomText>& FindCustomText(const std::u16string& id) const;
    void ReserveCustomTexts(std::size_t count);

private:
    detail::EntityList<LayerGroup> layerGroups_;
    detail::EntityList<Template> templates_;
    detail::EntityList<Product> products_;
    detail::EntityList<ProdGroup> prodGroups_;
    detail::EntityList<ACFill> fills_;
    detail::EntityList<ACSurface> surfaces_;
    detail::EntityList<FeluletiEllenallas> resistances_;
    detail::EntityList<Download> downloads_;
    detail::EntityList<AdditionalParameter> parameters_;
    detail::EntityList<CustomText> texts_;

public:
    // False until the reader has read every section; the controller does not go on without it.
    bool Loaded = false;
    // The catalogue file's "ver"; empty when it gives none.
    std::u16string Version;
};

} // namespace Corvane
