#pragma once

#include "GSTypes.hpp"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace GS {

template <typename T> class Array {
public:
    Array() = default;
    Array(std::initializer_list<T> items) : items_(items) {}

    USize GetSize() const { return static_cast<USize>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    void Push(const T& item) { items_.push_back(item); }
    void Push(T&& item) { items_.push_back(std::move(item)); }
    void Insert(USize index, const T& item) { items_.insert(items_.begin() + index, item); }
    void Delete(USize index) { items_.erase(items_.begin() + index); }
    void Clear() { items_.clear(); }
    T& operator[](USize index) { return items_.at(index); }
    const T& operator[](USize index) const { return items_.at(index); }
    T& GetLast() { return items_.back(); }
    const T& GetLast() const { return items_.back(); }
    bool Contains(const T& item) const {
        return std::find(items_.begin(), items_.end(), item) != items_.end();
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const Array& other) const { return items_ == other.items_; }

private:
    std::vector<T> items_;
};

} // namespace GS
