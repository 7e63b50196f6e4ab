#include "zelkon/ac/PlanObjectVisitor.hpp"

#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/Elements.hpp"

namespace zelkon::ac {

void PlanObjectVisitor::Visit(const std::shared_ptr<Attribute>&) {}
void PlanObjectVisitor::Visit(const std::shared_ptr<FillAttribute>& o) {
    VisitAs<Attribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<LineAttribute>& o) {
    VisitAs<Attribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<SolidFillAttribute>& o) {
    VisitAs<FillAttribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<VectorFillAttribute>& o) {
    VisitAs<FillAttribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<SymbolFillAttribute>& o) {
    VisitAs<FillAttribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<ImageFillAttribute>& o) {
    VisitAs<FillAttribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<SolidLineAttribute>& o) {
    VisitAs<LineAttribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<DashedLineAttribute>& o) {
    VisitAs<LineAttribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<SurfaceMaterialAttribute>& o) {
    VisitAs<Attribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<BuildingMaterialAttribute>& o) {
    VisitAs<Attribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<CompositeAttribute>& o) {
    VisitAs<Attribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<LayerAttribute>& o) {
    VisitAs<Attribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<ZoneCategoryAttribute>& o) {
    VisitAs<Attribute>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<Element>&) {}
void PlanObjectVisitor::Visit(const std::shared_ptr<HotspotElement>& o) {
    VisitAs<Element>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<LineElement>& o) {
    VisitAs<Element>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<CircleOrEllipseElement>& o) {
    VisitAs<Element>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<ArcElement>& o) {
    VisitAs<Element>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<PolyLineElement>& o) {
    VisitAs<Element>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<HatchElement>& o) {
    VisitAs<Element>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<TextElement>& o) {
    VisitAs<Element>(o);
}
void PlanObjectVisitor::Visit(const std::shared_ptr<ZoneElement>& o) {
    VisitAs<Element>(o);
}

} // namespace zelkon::ac
