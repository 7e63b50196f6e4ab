#include "zelkon/ac/Elements.hpp"

#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/PlanObjectVisitor.hpp"

namespace zelkon::ac {

namespace {
template <typename K> void VisitSelf(K& object, PlanObjectVisitor& visitor) {
    visitor.Visit(object.template SharedFromThis<K>());
}
} // namespace

geom::AABB<double, 2> Element::Bounds() const {
    return geom::AABB<double, 2>::Identity();
}
void Element::ApplyTransform(const glm::dmat3&) {}

geom::AABB<double, 2> LineElement::Bounds() const {
    return segment.Bounds();
}
void LineElement::ApplyTransform(const glm::dmat3& matrix) {
    segment.InplaceTransform(matrix);
}

void HotspotElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void LineElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void CircleOrEllipseElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void ArcElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void PolyLineElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void HatchElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void TextElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void ZoneElement::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}

std::string HotspotElement::DisplayName() const {
    return "HotspotElement";
}
std::string LineElement::DisplayName() const {
    return "LineElement";
}
std::string CircleOrEllipseElement::DisplayName() const {
    return "CircleOrEllipseElement";
}
std::string ArcElement::DisplayName() const {
    return "ArcElement";
}
std::string PolyLineElement::DisplayName() const {
    return "PolyLineElement";
}
std::string HatchElement::DisplayName() const {
    return "HatchElement";
}
std::string TextElement::DisplayName() const {
    return "TextElement";
}
std::string ZoneElement::DisplayName() const {
    return "ZoneElement";
}

} // namespace zelkon::ac
