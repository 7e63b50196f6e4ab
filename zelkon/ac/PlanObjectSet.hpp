#pragma once

#include "zelkon/DynamicPtrCast.hpp"
#include "zelkon/ac/PlanObject.hpp"
#include "zelkon/ac/PlanObjectVisitor.hpp"
#include "zelkon/geom/AABB.hpp"

#include <glm/mat3x3.hpp>

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zelkon::ac {

// Plan objects by identity, with an index by kind: each object is listed under its own kind,
// its abstract base (Attribute or Element) and, for fills and line types, their common base.
class PlanObjectSet {
public:
    using ObjectList = std::vector<std::shared_ptr<PlanObject>>;

    std::unordered_set<std::shared_ptr<PlanObject>> objects;
    // Select creates a kind's empty list on its first query.
    mutable std::unordered_map<std::type_index, ObjectList> kindIndex;

    // False when the same object is already in the set.
    bool Add(const std::shared_ptr<PlanObject>& object);

    // The objects registered under T, in order of registration. Reads the list in place: a
    // later Add of a T invalidates the range.
    template <typename T> auto Select() const {
        return DynamicPtrCast<T>(kindIndex[std::type_index(typeid(T))]);
    }

    // In the hash set's order.
    void VisitAll(PlanObjectVisitor& visitor) const;
    // The union of the elements' boxes; the empty box without elements.
    geom::AABB<double, 2> ElementBounds() const;
    void TransformAllElements(const glm::dmat3& matrix) const;
};

namespace detail {

// Collects the kinds under which an object is indexed.
class GetSubIndicesVisitor : public PlanObjectVisitor {
public:
    using PlanObjectVisitor::Visit;

    std::vector<std::type_index> indices;

    GetSubIndicesVisitor() { indices.reserve(4); }

    void Visit(const std::shared_ptr<Attribute>& object) override;
    void Visit(const std::shared_ptr<FillAttribute>& object) override;
    void Visit(const std::shared_ptr<LineAttribute>& object) override;
    void Visit(const std::shared_ptr<Element>& object) override;
};

} // namespace detail
} // namespace zelkon::ac
