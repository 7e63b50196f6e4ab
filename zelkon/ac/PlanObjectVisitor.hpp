// Dispatch over the plan-object kinds. Every slot's default hands the object on to the slot of
// its base kind, so a visitor that overrides a base kind's slot sees every kind below it.
#pragma once

#include <memory>

namespace zelkon::ac {

class Attribute;
class FillAttribute;
class LineAttribute;
class SolidFillAttribute;
class VectorFillAttribute;
class SymbolFillAttribute;
class ImageFillAttribute;
class SolidLineAttribute;
class DashedLineAttribute;
class SurfaceMaterialAttribute;
class BuildingMaterialAttribute;
class CompositeAttribute;
class LayerAttribute;
class ZoneCategoryAttribute;
class Element;
class HotspotElement;
class LineElement;
class CircleOrEllipseElement;
class ArcElement;
class PolyLineElement;
class HatchElement;
class TextElement;
class ZoneElement;

// Visitors are never destroyed through this interface. Derived visitors that call Visit
// themselves should bring the base's overloads in with `using PlanObjectVisitor::Visit;`.
class PlanObjectVisitor {
public:
    virtual void Visit(const std::shared_ptr<Attribute>& object);                 // 0: nothing
    virtual void Visit(const std::shared_ptr<FillAttribute>& object);             // 1: as Attribute
    virtual void Visit(const std::shared_ptr<LineAttribute>& object);             // 2: as Attribute
    virtual void Visit(const std::shared_ptr<SolidFillAttribute>& object);        // 3: as FillAttribute
    virtual void Visit(const std::shared_ptr<VectorFillAttribute>& object);       // 4: as FillAttribute
    virtual void Visit(const std::shared_ptr<SymbolFillAttribute>& object);       // 5: as FillAttribute
    virtual void Visit(const std::shared_ptr<ImageFillAttribute>& object);        // 6: as FillAttribute
    virtual void Visit(const std::shared_ptr<SolidLineAttribute>& object);        // 7: as LineAttribute
    virtual void Visit(const std::shared_ptr<DashedLineAttribute>& object);       // 8: as LineAttribute
    virtual void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& object);  // 9: as Attribute
    virtual void Visit(const std::shared_ptr<BuildingMaterialAttribute>& object); // 10: as Attribute
    virtual void Visit(const std::shared_ptr<CompositeAttribute>& object);        // 11: as Attribute
    virtual void Visit(const std::shared_ptr<LayerAttribute>& object);            // 12: as Attribute
    virtual void Visit(const std::shared_ptr<ZoneCategoryAttribute>& object);     // 13: as Attribute
    virtual void Visit(const std::shared_ptr<Element>& object);                   // 14: nothing
    virtual void Visit(const std::shared_ptr<HotspotElement>& object);            // 15: as Element
    virtual void Visit(const std::shared_ptr<LineElement>& object);               // 16: as Element
    virtual void Visit(const std::shared_ptr<CircleOrEllipseElement>& object);    // 17: as Element
    virtual void Visit(const std::shared_ptr<ArcElement>& object);                // 18: as Element
    virtual void Visit(const std::shared_ptr<PolyLineElement>& object);           // 19: as Element
    virtual void Visit(const std::shared_ptr<HatchElement>& object);              // 20: as Element
    virtual void Visit(const std::shared_ptr<TextElement>& object);               // 21: as Element
    virtual void Visit(const std::shared_ptr<ZoneElement>& object);               // 22: as Element

    // The same object, shared, through the virtual slot of Base.
    template <typename Base, typename Derived> void VisitAs(const std::shared_ptr<Derived>& object) {
        Visit(std::shared_ptr<Base>(object));
    }

protected:
    ~PlanObjectVisitor() = default;
};

} // namespace zelkon::ac
