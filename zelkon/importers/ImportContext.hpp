// The store of imported objects, keyed by (key, class), through which a record reaches the
// records read before it.
#pragma once

#include "zelkon/IdIndex.hpp"
#include "zelkon/importers/Importers.hpp"

#include <atomic>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelkon {

namespace importers::detail {

// The key of a record without one: such an object is imported but never stored.
template <typename Key> struct MissingKey;
template <> struct MissingKey<int> {
    static int Get() { return std::numeric_limits<int>::max(); }
    static bool Is(int key) { return key == std::numeric_limits<int>::max(); }
};
template <> struct MissingKey<std::u16string> {
    static std::u16string Get() { return {}; }
    static bool Is(const std::u16string& key) { return key.empty(); }
};

// The objects registered under one class, by key; a key registered again takes the new object.
template <typename Key, typename Object> class ClassStore {
public:
    void Assign(const Key& key, std::shared_ptr<Object> object) {
        objects_.insert_or_assign(key, std::move(object));
    }
    const std::shared_ptr<Object>* Find(const Key& key) const {
        const auto found = objects_.find(key);
        return found == objects_.end() ? nullptr : &found->second;
    }
    std::size_t Size() const { return objects_.size(); }

private:
    std::unordered_map<Key, std::shared_ptr<Object>> objects_;
};

// Text keys, the catalogue's ids, are looked up for nearly every record: kept in one list with
// an id index over it.
template <typename Object> class ClassStore<std::u16string, Object> {
public:
    void Assign(const std::u16string& key, std::shared_ptr<Object> object) {
        entries_.emplace_back(key, std::move(object));
        std::size_t found;
        try {
            found = index_.Insert(entries_.back().first, entries_.size() - 1, KeyAt());
        } catch (...) {
            entries_.pop_back();
            throw;
        }
        if (found == IdIndex<char16_t>::None)
            return;
        entries_[found].second = std::move(entries_.back().second);
        entries_.pop_back();
    }
    const std::shared_ptr<Object>* Find(const std::u16string& key) const {
        const std::size_t found = index_.Find(key, KeyAt());
        return found == IdIndex<char16_t>::None ? nullptr : &entries_[found].second;
    }
    std::size_t Size() const { return entries_.size(); }

private:
    auto KeyAt() const {
        return [this](std::size_t i) -> const std::u16string& { return entries_[i].first; };
    }

    std::vector<std::pair<std::u16string, std::shared_ptr<Object>>> entries_;
    IdIndex<char16_t> index_;
};

} // namespace importers::detail

namespace importers {

// Whether a context's store keeps objects under Class. Every class of a chain by default; a
// file kind whose readers look up only a few classes may keep only those.
template <typename Context, typename Class> struct StoresUnder : std::true_type {};

} // namespace importers

// Base of a file kind's import context: Derived derives publicly from
// ImportContext<Derived, BaseObject, Key, Category>. Objects are registered once per class of
// their chain, so a reference finds them under the class it expects.
template <typename Derived, typename BaseObject, typename Key, typename Category> class ImportContext {
public:
    using KeyType = Key;
    using BaseObjectType = BaseObject;
    using CategoryType = Category;

    using ClassStore = importers::detail::ClassStore<Key, BaseObject>;

    // Names the object importer of T; tells StoreIfNotNull the class to register under.
    template <typename T, typename Node> struct ObjectImporterTraits {
        using Class = T;
        using Importer = importers::ObjectImporter<Derived, T, Node, Category>;
    };

    static Key MissingKey() { return importers::detail::MissingKey<Key>::Get(); }

    // Registers the object under (key, Traits::Class), replacing an earlier entry; an empty
    // pointer or the missing key registers nothing.
    template <typename Traits, typename T>
    void StoreIfNotNull(const std::shared_ptr<T>& object, const Key& key) {
        using Class = typename Traits::Class;
        static_assert(std::is_base_of_v<Class, T>, "an object is registered under a class it is");
        if constexpr (!importers::StoresUnder<Derived, Class>::value)
            return;
        if (!object || importers::detail::MissingKey<Key>::Is(key))
            return;
        const std::size_t number = ClassNumber<Class>();
        if (number >= stores_.size())
            stores_.resize(number + 1);
        stores_[number].Assign(key, std::shared_ptr<BaseObject>(object));
    }

    // The object registered under (key, E), or empty.
    template <typename E> std::shared_ptr<E> Lookup(const Key& key) const {
        const std::size_t number = ClassNumber<E>();
        if (number >= stores_.size())
            return nullptr;
        const std::shared_ptr<BaseObject>* found = stores_[number].Find(key);
        // Only objects of class E are registered under E.
        return found ? std::static_pointer_cast<E>(*found) : nullptr;
    }

    // Creates and reads one object of class T from the node and registers it under T (its base
    // importers register it under their classes on the way).
    template <typename T, typename Node> std::shared_ptr<T> ImportObject(const Node& node) {
        std::shared_ptr<T> object;
        Key key = MissingKey();
        importers::ObjectImporter<Derived, T, Node, Category>()(Self(), node, object, key);
        StoreIfNotNull<ObjectImporterTraits<T, Node>>(object, key);
        return object;
    }

    // Runs the importer of base class B on the object, then registers the object under B.
    template <typename B, typename T, typename Node>
    void ImportObjectBase(const Node& node, std::shared_ptr<T>& object, Key& key) {
        std::shared_ptr<B> base = object;
        importers::ObjectImporter<Derived, B, Node, Category>()(Self(), node, base, key);
        StoreIfNotNull<ObjectImporterTraits<B, Node>>(object, key);
    }

    template <typename T, typename Node> T Import(const Node& node) {
        return importers::ValueImporter<Derived, T, Node, Category>()(Self(), node);
    }
    template <typename T, typename Node> T Import(const Node& node) const {
        return importers::ValueImporter<Derived, T, Node, Category>()(Self(), node);
    }

    // How many (key, class) entries are registered.
    std::size_t StoredCount() const {
        std::size_t count = 0;
        for (const ClassStore& store : stores_)
            count += store.Size();
        return count;
    }

protected:
    ImportContext() = default;

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    const Derived& Self() const { return static_cast<const Derived&>(*this); }

    // Classes are numbered in the order they are first stored or looked up, once per context kind.
    template <typename Class> static std::size_t ClassNumber() {
        static const std::size_t number = NextClassNumber()++;
        return number;
    }
    static std::atomic<std::size_t>& NextClassNumber() {
        static std::atomic<std::size_t> next{0};
        return next;
    }

    std::vector<ClassStore> stores_; // by ClassNumber
};

} // namespace zelkon
