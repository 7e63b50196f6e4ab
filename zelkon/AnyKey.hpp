// An owned, type-erased key value: the second half of a content-cache key.
#pragma once

#include <boost/functional/hash.hpp>
#include <glm/vec2.hpp>

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace zelkon {

namespace detail {
// The hash of a key value of type T; equal values must hash equally.
template <typename T> struct KeyValueHash {
    std::size_t operator()(const T& value) const { return boost::hash<T>()(value); }
};

template <> struct KeyValueHash<glm::dvec2> {
    std::size_t operator()(const glm::dvec2& value) const {
        std::size_t seed = 0;
        boost::hash_combine(seed, value.x);
        boost::hash_combine(seed, value.y);
        return seed;
    }
};
} // namespace detail

// Holds nothing (EmptyKeyModel) or one value of any type (Model<T>). Always owns exactly one Concept;
// copies go through Clone.
class AnyKey {
public:
    class Concept {
    public:
        virtual std::size_t Hash() const = 0;
        virtual bool Equals(const Concept& other) const = 0;
        virtual std::unique_ptr<Concept> Clone() const = 0;
        virtual ~Concept() = default;
    };

    template <typename T> class Model final : public Concept {
    public:
        explicit Model(T value) : value(std::move(value)) {}

        std::size_t Hash() const override {
            std::size_t seed = std::type_index(typeid(T)).hash_code();
            boost::hash_combine(seed, detail::KeyValueHash<T>()(value));
            return seed;
        }
        // Only a Model of the same T with an equal value.
        bool Equals(const Concept& other) const override {
            const auto* model = dynamic_cast<const Model*>(&other);
            return model != nullptr && model->value == value;
        }
        std::unique_ptr<Concept> Clone() const override { return std::make_unique<Model>(value); }

        T value;
    };

    class EmptyKeyModel final : public Concept {
    public:
        std::size_t Hash() const override { return 0; }
        bool Equals(const Concept& other) const override {
            return dynamic_cast<const EmptyKeyModel*>(&other) != nullptr;
        }
        std::unique_ptr<Concept> Clone() const override { return std::make_unique<EmptyKeyModel>(); }
    };

    AnyKey() : model_(std::make_unique<EmptyKeyModel>()) {}
    template <typename T, typename = std::enable_if_t<!std::is_same<std::decay_t<T>, AnyKey>::value>>
    explicit AnyKey(T&& value) : model_(std::make_unique<Model<std::decay_t<T>>>(std::forward<T>(value))) {}

    AnyKey(const AnyKey& other) : model_(other.model_->Clone()) {}
    AnyKey& operator=(const AnyKey& other) {
        model_ = other.model_->Clone();
        return *this;
    }

    std::size_t Hash() const { return model_->Hash(); }
    bool Equals(const AnyKey& other) const { return model_->Equals(*other.model_); }

    bool HasValue() const { return dynamic_cast<const EmptyKeyModel*>(model_.get()) == nullptr; }
    // The held value; std::bad_cast when the key is empty or holds another type.
    template <typename T> const T& Get() const {
        const auto* model = dynamic_cast<const Model<T>*>(model_.get());
        if (model == nullptr)
            throw std::bad_cast();
        return model->value;
    }

private:
    std::unique_ptr<Concept> model_;
};

} // namespace zelkon
