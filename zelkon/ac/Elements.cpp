#include "zelkon/ac/Elements.hpp"

#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/PlanObjectVisitor.hpp"
#include "zelkon/geom/PolyCurves.hpp"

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

glm::dvec2 Element::Transformed(const glm::dmat3& matrix, const glm::dvec2& p) {
    const glm::dvec3 h = matrix * glm::dvec3(p.x, p.y, 1.0);
    return glm::dvec2(h.x / h.z, h.y / h.z);
}

geom::AABB<double, 2> HotspotElement::ElementBounds() const {
    return geom::AABB<double, 2>::FromPoints(position);
}
void HotspotElement::TransformElement(const glm::dmat3& matrix) {
    position = Transformed(matrix, position);
}

geom::AABB<double, 2> LineElement::ElementBounds() const {
    return segment.Bounds();
}
void LineElement::TransformElement(const glm::dmat3& matrix) {
    segment.InplaceTransform(matrix);
}

geom::AABB<double, 2> CircleOrEllipseElement::ElementBounds() const {
    return geom::AABB<double, 2>(centre - glm::dvec2(radius), centre + glm::dvec2(radius));
}
void CircleOrEllipseElement::TransformElement(const glm::dmat3& matrix) {
    centre = Transformed(matrix, centre);
}

geom::AABB<double, 2> ArcElement::ElementBounds() const {
    return arc.Bounds();
}
void ArcElement::TransformElement(const glm::dmat3& matrix) {
    // The angles turn with the map, as the arcs of a poly curve do; a move changes only the centre.
    geom::detail::TransformArc(matrix, arc);
}

geom::AABB<double, 2> PolyLineElement::ElementBounds() const {
    return curve.Bounds();
}
void PolyLineElement::TransformElement(const glm::dmat3& matrix) {
    curve.InplaceTransform(matrix);
}

geom::AABB<double, 2> HatchElement::ElementBounds() const {
    return shape.Bounds();
}
void HatchElement::TransformElement(const glm::dmat3& matrix) {
    shape.InplaceTransform(matrix);
}

geom::AABB<double, 2> TextElement::ElementBounds() const {
    return geom::AABB<double, 2>::FromPoints(position);
}
void TextElement::TransformElement(const glm::dmat3& matrix) {
    position = Transformed(matrix, position);
}

geom::AABB<double, 2> ZoneElement::ElementBounds() const {
    return shape.Bounds();
}
void ZoneElement::TransformElement(const glm::dmat3& matrix) {
    shape.InplaceTransform(matrix);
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
