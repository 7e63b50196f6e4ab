#include "zelkon/ac/PlanObjectSet.hpp"
#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/Elements.hpp"

#include <gtest/gtest.h>

#include <set>
#include <typeindex>
#include <vector>

namespace {

using namespace zelkon::ac;

template <typename T> std::vector<std::shared_ptr<T>> Selected(const PlanObjectSet& set) {
    std::vector<std::shared_ptr<T>> result;
    for (const auto& object : set.Select<T>())
        result.push_back(object);
    return result;
}

// The kinds, of all 23, under which Select yields the object.
std::set<std::string> SelectedUnder(const PlanObjectSet& set, const std::shared_ptr<PlanObject>& object) {
    std::set<std::string> kinds;
    auto check = [&](auto tag, const char* name) {
        using T = typename decltype(tag)::type;
        for (const auto& selected : Selected<T>(set))
            if (selected == object)
                kinds.insert(name);
    };
    check(std::common_type<Attribute>(), "Attribute");
    check(std::common_type<FillAttribute>(), "FillAttribute");
    check(std::common_type<LineAttribute>(), "LineAttribute");
    check(std::common_type<SolidFillAttribute>(), "SolidFillAttribute");
    check(std::common_type<VectorFillAttribute>(), "VectorFillAttribute");
    check(std::common_type<SymbolFillAttribute>(), "SymbolFillAttribute");
    check(std::common_type<ImageFillAttribute>(), "ImageFillAttribute");
    check(std::common_type<SolidLineAttribute>(), "SolidLineAttribute");
    check(std::common_type<DashedLineAttribute>(), "DashedLineAttribute");
    check(std::common_type<SurfaceMaterialAttribute>(), "SurfaceMaterialAttribute");
    check(std::common_type<BuildingMaterialAttribute>(), "BuildingMaterialAttribute");
    check(std::common_type<CompositeAttribute>(), "CompositeAttribute");
    check(std::common_type<LayerAttribute>(), "LayerAttribute");
    check(std::common_type<ZoneCategoryAttribute>(), "ZoneCategoryAttribute");
    check(std::common_type<Element>(), "Element");
    check(std::common_type<HotspotElement>(), "HotspotElement");
    check(std::common_type<LineElement>(), "LineElement");
    check(std::common_type<CircleOrEllipseElement>(), "CircleOrEllipseElement");
    check(std::common_type<ArcElement>(), "ArcElement");
    check(std::common_type<PolyLineElement>(), "PolyLineElement");
    check(std::common_type<HatchElement>(), "HatchElement");
    check(std::common_type<TextElement>(), "TextElement");
    check(std::common_type<ZoneElement>(), "ZoneElement");
    return kinds;
}

TEST(PlanObjectSet, IndexesEachObjectUnderItsKinds) {
    const struct {
        std::shared_ptr<PlanObject> object;
        std::set<std::string> kinds;
    } cases[] = {
        {std::make_shared<SolidFillAttribute>(), {"FillAttribute", "SolidFillAttribute", "Attribute"}},
        {std::make_shared<ImageFillAttribute>(), {"FillAttribute", "ImageFillAttribute", "Attribute"}},
        {std::make_shared<DashedLineAttribute>(), {"LineAttribute", "DashedLineAttribute", "Attribute"}},
        {std::make_shared<SurfaceMaterialAttribute>(), {"SurfaceMaterialAttribute", "Attribute"}},
        {std::make_shared<BuildingMaterialAttribute>(), {"BuildingMaterialAttribute", "Attribute"}},
        {std::make_shared<CompositeAttribute>(), {"CompositeAttribute", "Attribute"}},
        {std::make_shared<ZoneCategoryAttribute>(), {"ZoneCategoryAttribute", "Attribute"}},
        {std::make_shared<LineElement>(), {"LineElement", "Element"}},
        {std::make_shared<ZoneElement>(), {"ZoneElement", "Element"}},
        {std::make_shared<FillAttribute>(), {}},
    };
    PlanObjectSet set;
    for (const auto& c : cases)
        EXPECT_TRUE(set.Add(c.object));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object->DisplayName());
        EXPECT_EQ(set.objects.count(c.object), 1u);
        EXPECT_EQ(SelectedUnder(set, c.object), c.kinds);
    }
}

TEST(PlanObjectSet, SubIndicesInTheirOrder) {
    const auto solid = std::make_shared<SolidFillAttribute>();
    detail::GetSubIndicesVisitor kinds;
    solid->Accept(kinds);
    EXPECT_EQ(kinds.indices, (std::vector<std::type_index>{typeid(FillAttribute), typeid(SolidFillAttribute),
                                                           typeid(Attribute)}));
    detail::GetSubIndicesVisitor elementKinds;
    std::make_shared<HotspotElement>()->Accept(elementKinds);
    EXPECT_EQ(elementKinds.indices, (std::vector<std::type_index>{typeid(HotspotElement), typeid(Element)}));
}

TEST(PlanObjectSet, AddingTwiceKeepsOneEntry) {
    PlanObjectSet set;
    const auto solid = std::make_shared<SolidFillAttribute>();
    EXPECT_TRUE(set.Add(solid));
    EXPECT_FALSE(set.Add(solid));
    EXPECT_EQ(set.objects.size(), 1u);
    EXPECT_EQ(Selected<FillAttribute>(set), (std::vector<std::shared_ptr<FillAttribute>>{solid}));
    EXPECT_EQ(Selected<SolidFillAttribute>(set), (std::vector<std::shared_ptr<SolidFillAttribute>>{solid}));
    EXPECT_EQ(Selected<Attribute>(set), (std::vector<std::shared_ptr<Attribute>>{solid}));
    EXPECT_TRUE(Selected<VectorFillAttribute>(set).empty());

    // A second solid fill comes after the first.
    const auto another = std::make_shared<SolidFillAttribute>();
    EXPECT_TRUE(set.Add(another));
    EXPECT_EQ(Selected<SolidFillAttribute>(set),
              (std::vector<std::shared_ptr<SolidFillAttribute>>{solid, another}));
}

TEST(PlanObjectSet, VisitAllReachesEveryObject) {
    PlanObjectSet set;
    const auto plain = std::make_shared<FillAttribute>();
    const auto surface = std::make_shared<SurfaceMaterialAttribute>();
    const auto hotspot = std::make_shared<HotspotElement>();
    for (const std::shared_ptr<PlanObject>& o :
         std::vector<std::shared_ptr<PlanObject>>{plain, surface, hotspot})
        set.Add(o);
    struct Collect : PlanObjectVisitor {
        std::multiset<const PlanObject*> seen;
        void Visit(const std::shared_ptr<Attribute>& o) override { seen.insert(o.get()); }
        void Visit(const std::shared_ptr<Element>& o) override { seen.insert(o.get()); }
    } visitor;
    set.VisitAll(visitor);
    // The plain fill is reached but dispatches nothing.
    EXPECT_EQ(visitor.seen, (std::multiset<const PlanObject*>{surface.get(), hotspot.get()}));
}

TEST(PlanObjectSet, BoundsAndTransformsOfElements) {
    PlanObjectSet set;
    set.Add(std::make_shared<SolidFillAttribute>());
    set.Add(std::make_shared<CompositeAttribute>());
    const auto empty = set.ElementBounds();
    EXPECT_EQ(empty.min, glm::dvec2(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(empty.max, glm::dvec2(-std::numeric_limits<double>::infinity()));

    auto a = std::make_shared<LineElement>();
    a->segment = {0, 0, 2, 1};
    auto b = std::make_shared<LineElement>();
    b->segment = {-1, 3, 1, 2};
    set.Add(a);
    set.Add(b);
    set.Add(std::make_shared<TextElement>()); // a point at the origin, inside the box
    EXPECT_EQ(set.ElementBounds().min, glm::dvec2(-1, 0));
    EXPECT_EQ(set.ElementBounds().max, glm::dvec2(2, 3));

    glm::dmat3 shift(1.0);
    shift[2] = glm::dvec3(10, -10, 1);
    set.TransformAllElements(shift);
    EXPECT_EQ(a->segment.start, glm::dvec2(10, -10));
    EXPECT_EQ(set.ElementBounds().min, glm::dvec2(9, -10));
    EXPECT_EQ(set.ElementBounds().max, glm::dvec2(12, -7));
}

} // namespace
