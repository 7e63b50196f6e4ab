#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/Elements.hpp"
#include "zelkon/ac/PlanObjectVisitor.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zelkon::ac;

// Records every slot it passes through and then takes the slot's default.
class RecordingVisitor : public PlanObjectVisitor {
public:
    std::vector<int> slots;
    std::vector<const void*> objects;

    template <typename K> void Record(int slot, const std::shared_ptr<K>& o) {
        slots.push_back(slot);
        objects.push_back(static_cast<const PlanObject*>(o.get()));
    }

    void Visit(const std::shared_ptr<Attribute>& o) override { Record(0, o), PlanObjectVisitor::Visit(o); }
    void Visit(const std::shared_ptr<FillAttribute>& o) override {
        Record(1, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<LineAttribute>& o) override {
        Record(2, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<SolidFillAttribute>& o) override {
        Record(3, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<VectorFillAttribute>& o) override {
        Record(4, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<SymbolFillAttribute>& o) override {
        Record(5, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<ImageFillAttribute>& o) override {
        Record(6, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<SolidLineAttribute>& o) override {
        Record(7, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<DashedLineAttribute>& o) override {
        Record(8, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& o) override {
        Record(9, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<BuildingMaterialAttribute>& o) override {
        Record(10, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<CompositeAttribute>& o) override {
        Record(11, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<LayerAttribute>& o) override {
        Record(12, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<ZoneCategoryAttribute>& o) override {
        Record(13, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<Element>& o) override { Record(14, o), PlanObjectVisitor::Visit(o); }
    void Visit(const std::shared_ptr<HotspotElement>& o) override {
        Record(15, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<LineElement>& o) override { Record(16, o), PlanObjectVisitor::Visit(o); }
    void Visit(const std::shared_ptr<CircleOrEllipseElement>& o) override {
        Record(17, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<ArcElement>& o) override { Record(18, o), PlanObjectVisitor::Visit(o); }
    void Visit(const std::shared_ptr<PolyLineElement>& o) override {
        Record(19, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<HatchElement>& o) override {
        Record(20, o), PlanObjectVisitor::Visit(o);
    }
    void Visit(const std::shared_ptr<TextElement>& o) override { Record(21, o), PlanObjectVisitor::Visit(o); }
    void Visit(const std::shared_ptr<ZoneElement>& o) override { Record(22, o), PlanObjectVisitor::Visit(o); }
};

const int buildingMaterialType = HOST_VERSION == 19 ? 18 : 17;

struct Kind {
    std::function<std::shared_ptr<PlanObject>()> make;
    std::string displayName;
    int type; // attribute or element type number; 0 for none
    std::vector<int> slots;
};

template <typename K> std::function<std::shared_ptr<PlanObject>()> Make() {
    return [] { return std::make_shared<K>(); };
}

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {Make<FillAttribute>(), "ACPlanObject", 4, {}},
        {Make<SolidFillAttribute>(), "SolidFillAttribute", 4, {3, 1, 0}},
        {Make<VectorFillAttribute>(), "VectorFillAttribute", 4, {4, 1, 0}},
        {Make<SymbolFillAttribute>(), "SymbolFillAttribute", 4, {5, 1, 0}},
        {Make<ImageFillAttribute>(), "ImageFillAttribute", 4, {6, 1, 0}},
        {Make<SolidLineAttribute>(), "SolidLineAttribute", 3, {7, 2, 0}},
        {Make<DashedLineAttribute>(), "DashedLineAttribute", 3, {8, 2, 0}},
        {Make<SurfaceMaterialAttribute>(), "SurfaceMaterialAttribute", 6, {9, 0}},
        {Make<BuildingMaterialAttribute>(), "BuildingMaterialAttribute", buildingMaterialType, {10, 0}},
        {Make<CompositeAttribute>(), "CompositeAttribute", 5, {11, 0}},
        {Make<LayerAttribute>(), "LayerAttribute", 2, {12, 0}},
        {Make<ZoneCategoryAttribute>(), "ZoneCategoryAttribute", 9, {13, 0}},
        {Make<HotspotElement>(), "HotspotElement", 24, {15, 14}},
        {Make<LineElement>(), "LineElement", 19, {16, 14}},
        {Make<CircleOrEllipseElement>(), "CircleOrEllipseElement", 22, {17, 14}},
        {Make<ArcElement>(), "ArcElement", 21, {18, 14}},
        {Make<PolyLineElement>(), "PolyLineElement", 20, {19, 14}},
        {Make<HatchElement>(), "HatchElement", 18, {20, 14}},
        {Make<TextElement>(), "TextElement", 15, {21, 14}},
        {Make<ZoneElement>(), "ZoneElement", 17, {22, 14}},
    };
    return kinds;
}

int TypeNumber(const PlanObject& object) {
    if (const auto* a = dynamic_cast<const Attribute*>(&object))
        return static_cast<int>(a->GetType());
    if (const auto* e = dynamic_cast<const Element*>(&object))
        return static_cast<int>(e->GetType());
    return 0;
}

TEST(PlanObjectVisitor, EveryKindFallsThroughToItsBases) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.displayName + " " + std::to_string(kind.type));
        const auto object = kind.make();
        RecordingVisitor visitor;
        object->Accept(visitor);
        EXPECT_EQ(visitor.slots, kind.slots);
        for (const void* seen : visitor.objects)
            EXPECT_EQ(seen, object.get());
        EXPECT_EQ(object->DisplayName(), kind.displayName);
        EXPECT_EQ(TypeNumber(*object), kind.type);
    }
}

TEST(PlanObject, TypeNumbersOfThisHostVersion) {
    EXPECT_EQ(static_cast<int>(AttributeType::BuildingMaterial), buildingMaterialType);
    EXPECT_EQ(HostVersion::BuildingMaterialType, buildingMaterialType);
    EXPECT_EQ(HostVersion::Number, HOST_VERSION);
    static_assert(SurfaceMaterialAttribute::Type == AttributeType::SurfaceMaterial);
    static_assert(ArcElement::Type == ElementType::Arc);
}

TEST(PlanObjectVisitor, OverridingABaseSlotSeesEveryKindBelowIt) {
    struct Counting : PlanObjectVisitor {
        std::vector<std::string> attributes, fills, elements;
        void Visit(const std::shared_ptr<Attribute>& o) override { attributes.push_back(o->DisplayName()); }
        void Visit(const std::shared_ptr<FillAttribute>& o) override { fills.push_back(o->DisplayName()); }
        void Visit(const std::shared_ptr<Element>& o) override { elements.push_back(o->DisplayName()); }
    } visitor;
    for (const Kind& kind : Kinds())
        kind.make()->Accept(visitor);
    EXPECT_EQ(visitor.fills, (std::vector<std::string>{"SolidFillAttribute", "VectorFillAttribute",
                                                       "SymbolFillAttribute", "ImageFillAttribute"}));
    EXPECT_EQ(visitor.attributes,
              (std::vector<std::string>{"SolidLineAttribute", "DashedLineAttribute",
                                        "SurfaceMaterialAttribute", "BuildingMaterialAttribute",
                                        "CompositeAttribute", "LayerAttribute", "ZoneCategoryAttribute"}));
    EXPECT_EQ(visitor.elements.size(), 8u);

    struct OnlyAttributes : PlanObjectVisitor {
        int seen = 0;
        void Visit(const std::shared_ptr<Attribute>&) override { ++seen; }
    } slotZero;
    std::make_shared<SolidFillAttribute>()->Accept(slotZero);
    std::make_shared<CompositeAttribute>()->Accept(slotZero);
    std::make_shared<LineElement>()->Accept(slotZero);
    EXPECT_EQ(slotZero.seen, 2);
}

TEST(PlanObjectVisitor, VisitingHandsOnTheSharedObject) {
    struct Keeping : PlanObjectVisitor {
        std::shared_ptr<SurfaceMaterialAttribute> kept;
        void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& o) override { kept = o; }
    } visitor;
    const auto surface = std::make_shared<SurfaceMaterialAttribute>();
    surface->Accept(visitor);
    EXPECT_EQ(visitor.kept, surface);
    EXPECT_EQ(surface.use_count(), 2);
}

TEST(PlanObjectVisitor, AcceptNeedsSharedOwnership) {
    RecordingVisitor visitor;
    SolidFillAttribute onStack;
    EXPECT_THROW(onStack.Accept(visitor), std::bad_weak_ptr);
    LineElement element;
    EXPECT_THROW(element.Accept(visitor), std::bad_weak_ptr);
    EXPECT_TRUE(visitor.slots.empty());

    // A plain fill dispatches nothing, shared or not.
    FillAttribute plain;
    plain.Accept(visitor);
    EXPECT_TRUE(visitor.slots.empty());
}

// An object that carries a second VirtualSharedFromThis instance keeps one self-reference.
class IconSurface : public SurfaceMaterialAttribute, public zelkon::VirtualSharedFromThis<IconSurface> {};

TEST(PlanObject, SharedFromThisWithTwoVirtualBases) {
    const auto icon = std::make_shared<IconSurface>();
    struct Keeping : PlanObjectVisitor {
        std::shared_ptr<SurfaceMaterialAttribute> kept;
        void Visit(const std::shared_ptr<SurfaceMaterialAttribute>& o) override { kept = o; }
    } visitor;
    icon->Accept(visitor);
    EXPECT_EQ(visitor.kept, icon);
    EXPECT_EQ(icon->zelkon::VirtualSharedFromThis<IconSurface>::SharedFromThis<IconSurface>(), icon);
    EXPECT_EQ(icon->zelkon::VirtualSharedFromThis<Attribute>::SharedFromThis<PlanObject>(), icon);
    EXPECT_EQ(icon->zelkon::VirtualSharedFromThis<Attribute>::SharedFromThis<Element>(), nullptr);
}

TEST(PlanObject, DefaultsAndCopies) {
    const BuildingMaterialAttribute blank;
    EXPECT_TRUE(blank.guid.is_nil());
    EXPECT_EQ(blank.name, u"");
    EXPECT_EQ(blank.index, 0);

    const auto fill = std::make_shared<SolidFillAttribute>();
    auto original = std::make_shared<BuildingMaterialAttribute>();
    original->name = u"Brick";
    original->index = 7;
    original->guid.data[0] = 0xAB;
    original->cutFill = fill;
    original->thermalConductivity = 0.8;

    const auto copy = std::make_shared<BuildingMaterialAttribute>(*original);
    EXPECT_EQ(copy->name, u"Brick");
    EXPECT_EQ(copy->index, 7);
    EXPECT_EQ(copy->guid, original->guid);
    EXPECT_EQ(copy->cutFill, fill);
    EXPECT_EQ(copy->thermalConductivity, 0.8);
    // The copy has a self-reference of its own.
    struct Keeping : PlanObjectVisitor {
        std::shared_ptr<BuildingMaterialAttribute> kept;
        void Visit(const std::shared_ptr<BuildingMaterialAttribute>& o) override { kept = o; }
    } visitor;
    copy->Accept(visitor);
    EXPECT_EQ(visitor.kept, copy);
    BuildingMaterialAttribute onStack(*original);
    EXPECT_THROW(onStack.Accept(visitor), std::bad_weak_ptr);
}

TEST(Element, DefaultsAndLineGeometry) {
    const HotspotElement hotspot;
    EXPECT_FALSE(hotspot.drawIndex.has_value());
    EXPECT_EQ(hotspot.layer, nullptr);
    // The point box at its position, the origin.
    EXPECT_TRUE(hotspot.Bounds().IsValid());
    EXPECT_EQ(hotspot.Bounds().min, glm::dvec2(0, 0));
    EXPECT_EQ(hotspot.Bounds().max, glm::dvec2(0, 0));

    LineElement line;
    EXPECT_EQ(line.pen, 0);
    EXPECT_FALSE(line.beginArrow);
    line.segment = zelkon::geom::LineSegment<double, 2>(3, 1, 0, 2);
    EXPECT_EQ(line.Bounds().min, glm::dvec2(0, 1));
    EXPECT_EQ(line.Bounds().max, glm::dvec2(3, 2));
    glm::dmat3 shift(1.0);
    shift[2] = glm::dvec3(5, 0, 1);
    line.ApplyTransform(shift);
    EXPECT_EQ(line.segment.start, glm::dvec2(8, 1));
    EXPECT_EQ(line.segment.end, glm::dvec2(5, 2));
}

} // namespace
