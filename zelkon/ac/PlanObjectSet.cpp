#include "zelkon/ac/PlanObjectSet.hpp"

#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/Elements.hpp"

namespace zelkon::ac {

bool PlanObjectSet::Add(const std::shared_ptr<PlanObject>& object) {
    if (!objects.insert(object).second)
        return false;
    detail::GetSubIndicesVisitor kinds;
    object->Accept(kinds);
    for (const std::type_index& kind : kinds.indices)
        kindIndex[kind].push_back(object);
    return true;
}

void PlanObjectSet::VisitAll(PlanObjectVisitor& visitor) const {
    for (const auto& object : objects)
        object->Accept(visitor);
}

geom::AABB<double, 2> PlanObjectSet::ElementBounds() const {
    geom::AABB<double, 2> box = geom::AABB<double, 2>::Identity();
    for (const auto& object : objects)
        if (const auto* element = dynamic_cast<const Element*>(object.get()))
            box += element->Bounds();
    return box;
}

void PlanObjectSet::TransformAllElements(const glm::dmat3& matrix) const {
    for (const auto& object : objects)
        if (auto* element = dynamic_cast<Element*>(object.get()))
            element->ApplyTransform(matrix);
}

namespace detail {

void GetSubIndicesVisitor::Visit(const std::shared_ptr<Attribute>& object) {
    indices.emplace_back(typeid(*object));
    indices.emplace_back(typeid(Attribute));
}

void GetSubIndicesVisitor::Visit(const std::shared_ptr<FillAttribute>& object) {
    indices.emplace_back(typeid(FillAttribute));
    VisitAs<Attribute>(object);
}

void GetSubIndicesVisitor::Visit(const std::shared_ptr<LineAttribute>& object) {
    indices.emplace_back(typeid(LineAttribute));
    VisitAs<Attribute>(object);
}

void GetSubIndicesVisitor::Visit(const std::shared_ptr<Element>& object) {
    indices.emplace_back(typeid(*object));
    indices.emplace_back(typeid(Element));
}

} // namespace detail
} // namespace zelkon::ac
