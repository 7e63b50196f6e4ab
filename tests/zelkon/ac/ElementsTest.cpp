#include "zelkon/ac/Elements.hpp"
#include "zelkon/ac/Attributes.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace zelkon::ac;
using zelkon::geom::AABB;
using P = glm::dvec2;

const double pi = 3.141592653589793;

glm::dmat3 Translation(double dx, double dy) {
    glm::dmat3 m(1.0);
    m[2] = glm::dvec3(dx, dy, 1);
    return m;
}

zelkon::geom::Loop2<double> Around(const std::vector<P>& corners) {
    std::vector<P> points = corners;
    points.push_back(corners.front());
    return zelkon::geom::Loop2<double>(zelkon::geom::PolyBuilder2<double>(points));
}

TEST(ElementKinds, TypeNumbers) {
    const std::vector<std::pair<std::shared_ptr<Element>, int>> kinds = {
        {std::make_shared<HotspotElement>(), 24},
        {std::make_shared<LineElement>(), 19},
        {std::make_shared<CircleOrEllipseElement>(), 22},
        {std::make_shared<ArcElement>(), 21},
        {std::make_shared<PolyLineElement>(), 20},
        {std::make_shared<HatchElement>(), 18},
        {std::make_shared<TextElement>(), 15},
        {std::make_shared<ZoneElement>(), 17},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.first->DisplayName());
        EXPECT_EQ(static_cast<int>(kind.first->GetType()), kind.second);
    }
}

// Each kind's box before and after the translation by (5, -1), through the Element interface.
TEST(ElementKinds, BoundsFollowTranslations) {
    auto hotspot = std::make_shared<HotspotElement>();
    hotspot->position = {2, 3};
    auto circle = std::make_shared<CircleOrEllipseElement>();
    circle->centre = {1, 1};
    circle->radius = 2;
    auto arc = std::make_shared<ArcElement>();
    arc->arc = zelkon::geom::CircularArc2<double>(0, 0, 1, 0, pi); // its bulge reaches y = 1
    auto polyline = std::make_shared<PolyLineElement>();
    polyline->curve =
        zelkon::geom::PolyCurve2<double>(zelkon::geom::PolyBuilder2<double>({{0, 0}, {3, 1}, {-1, 2}}));
    auto hatch = std::make_shared<HatchElement>();
    hatch->shape = zelkon::geom::Shape2<double>(Around({{0, 0}, {4, 0}, {4, 4}, {0, 4}}),
                                                {Around({{1, 1}, {1, 2}, {2, 2}})});
    auto text = std::make_shared<TextElement>();
    text->position = {-2, 7};
    auto zone = std::make_shared<ZoneElement>();
    zone->shape = zelkon::geom::Shape2<double>(Around({{0, 0}, {2, 0}, {2, 1}}));
    zone->position = {1, 0.5};

    struct Case {
        std::shared_ptr<Element> element;
        P min, max;
    };
    const std::vector<Case> cases = {
        {hotspot, {2, 3}, {2, 3}},   {circle, {-1, -1}, {3, 3}}, {arc, {-1, 0}, {1, 1}},
        {polyline, {-1, 0}, {3, 2}}, {hatch, {0, 0}, {4, 4}},    {text, {-2, 7}, {-2, 7}},
        {zone, {0, 0}, {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element->DisplayName());
        const AABB<double, 2> before = c.element->Bounds();
        EXPECT_NEAR(before.min.x, c.min.x, 1e-12);
        EXPECT_NEAR(before.min.y, c.min.y, 1e-12);
        EXPECT_NEAR(before.max.x, c.max.x, 1e-12);
        EXPECT_NEAR(before.max.y, c.max.y, 1e-12);
        c.element->ApplyTransform(Translation(5, -1));
        const AABB<double, 2> after = c.element->Bounds();
        EXPECT_NEAR(after.min.x, c.min.x + 5, 1e-12);
        EXPECT_NEAR(after.min.y, c.min.y - 1, 1e-12);
        EXPECT_NEAR(after.max.x, c.max.x + 5, 1e-12);
        EXPECT_NEAR(after.max.y, c.max.y - 1, 1e-12);
    }
    // What a move keeps.
    EXPECT_EQ(circle->radius, 2);
    EXPECT_EQ(arc->arc.radius, 1);
    EXPECT_EQ(arc->arc.sweep, pi);
    EXPECT_EQ(arc->arc.centre, P(5, -1));
    EXPECT_EQ(zone->position, P(1, 0.5));
    EXPECT_EQ(hatch->shape.GetInnerLoop(0).FirstVertex(), P(6, 0));
}

TEST(ElementKinds, AnArcTurnsWithARotation) {
    ArcElement element;
    element.arc = zelkon::geom::CircularArc2<double>(0, 0, 1, 0, pi / 2); // from (1, 0) to (0, 1)
    glm::dmat3 quarterTurn(0.0);
    quarterTurn[0] = glm::dvec3(0, 1, 0);
    quarterTurn[1] = glm::dvec3(-1, 0, 0);
    quarterTurn[2] = glm::dvec3(2, 0, 1);
    element.ApplyTransform(quarterTurn);
    // The end points go where the map takes (1, 0) and (0, 1): (2, 1) and (1, 0).
    const AABB<double, 2> box = element.Bounds();
    EXPECT_NEAR(box.min.x, 1, 1e-12);
    EXPECT_NEAR(box.min.y, 0, 1e-12);
    EXPECT_NEAR(box.max.x, 2, 1e-12);
    EXPECT_NEAR(box.max.y, 1, 1e-12);
    EXPECT_NEAR(element.arc.start, pi / 2, 1e-12);
    EXPECT_EQ(element.arc.sweep, pi / 2);
}

TEST(ElementKinds, ZoneHoldsItsCategoryAndStampValues) {
    auto category = std::make_shared<ZoneCategoryAttribute>();
    ZoneElement zone;
    zone.category = category;
    zone.name = u"Wohnen";
    zone.parameters.push_back(GDLParameter{-1, "gs_fill_pen", {{3}}, {}});
    const ZoneElement copy(zone);
    EXPECT_EQ(copy.category, category); // shared, not copied
    EXPECT_EQ(copy.parameters.size(), 1u);
    EXPECT_EQ(copy.name, u"Wohnen");
}

} // namespace
