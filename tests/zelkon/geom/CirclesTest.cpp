#include "zelkon/geom/Circles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zelkon::geom;

template <typename T> class CirclesTest : public ::testing::Test {};
using Scalars = ::testing::Types<float, double>;
TYPED_TEST_SUITE(CirclesTest, Scalars);

template <typename T> using P = glm::vec<2, T>;

const double pi = 3.141592653589793;
const double twoPi = 6.283185307179586;

// Loose enough for float, tight enough to tell a wrong quadrant.
const double tolerance = 1e-4;

TYPED_TEST(CirclesTest, EndAngleLiesInHalfOpenTurn) {
    using T = TypeParam;
    struct Case {
        double start, sweep, endAngle;
    };
    const std::vector<Case> cases = {
        {0, twoPi, twoPi},          // a full turn ends on 2π, not 0
        {0, 0, twoPi},              // so does an empty arc at 0
        {pi / 2, -pi, 3 * pi / 2},  // clockwise past 0
        {twoPi, pi / 2, pi / 2},    // start beyond a turn
        {pi / 4, pi / 4, pi / 2},   // plain
        {-pi / 2, -pi, pi / 2},     // both negative
        {3 * twoPi, -twoPi, twoPi}, // several turns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "start " << c.start << " sweep " << c.sweep);
        const CircularArc2<T> arc(P<T>(0, 0), T(1), T(c.start), T(c.sweep));
        EXPECT_NEAR(arc.EndAngle(), c.endAngle, tolerance);
        EXPECT_GT(arc.EndAngle(), T(0));
        EXPECT_EQ(arc.StartAngle(), T(c.start));
    }
}

TYPED_TEST(CirclesTest, EndPointsAndBounds) {
    using T = TypeParam;
    const CircularArc2<T> half(T(2), T(3), T(1), T(0), T(pi));
    EXPECT_NEAR(half.Start().x, 3, tolerance);
    EXPECT_NEAR(half.Start().y, 3, tolerance);
    EXPECT_NEAR(half.End().x, 1, tolerance);
    EXPECT_NEAR(half.End().y, 3, tolerance);
    // The bulge up to y = 4 is part of the box.
    const AABB<T, 2> box = half.Bounds();
    EXPECT_NEAR(box.min.x, 1, tolerance);
    EXPECT_NEAR(box.max.x, 3, tolerance);
    EXPECT_NEAR(box.min.y, 3, tolerance);
    EXPECT_NEAR(box.max.y, 4, tolerance);

    const CircularArc2<T> clockwise(P<T>(0, 0), T(2), T(pi / 2), T(-pi / 2));
    EXPECT_NEAR(clockwise.Start().y, 2, tolerance);
    EXPECT_NEAR(clockwise.End().x, 2, tolerance);
    EXPECT_NEAR(clockwise.End().y, 0, tolerance);
}

TYPED_TEST(CirclesTest, BoundsTakeInTheExtremesWithinTheSweep) {
    using T = TypeParam;
    const double h = std::sqrt(0.5);
    struct Case {
        const char* name;
        P<T> centre;
        double radius, start, sweep;
        P<T> min, max;
    };
    const std::vector<Case> cases = {
        {"upper half", {0, 0}, 1, 0, pi, {-1, 0}, {1, 1}},
        {"lower half, clockwise", {0, 0}, 1, 0, -pi, {-1, -1}, {1, 0}},
        {"quarter between two extremes", {0, 0}, 1, 0, pi / 2, {0, 0}, {1, 1}},
        {"inside one quadrant",
         {0, 0},
         1,
         pi / 8,
         pi / 4,
         {T(std::cos(3 * pi / 8)), T(std::sin(pi / 8))},
         {T(std::cos(pi / 8)), T(std::sin(3 * pi / 8))}},
        {"across angle 0", {0, 0}, 1, -pi / 4, pi / 2, {T(h), T(-h)}, {1, T(h)}},
        {"across 2π", {0, 0}, 1, 7 * pi / 4, pi / 2, {T(h), T(-h)}, {1, T(h)}},
        {"several turns on", {0, 0}, 1, 3 * pi - pi / 4, pi / 2, {-1, T(-h)}, {T(-h), T(h)}},
        {"full circle", {0, 0}, 1, 1, twoPi, {-1, -1}, {1, 1}},
        {"three quarters clockwise", {0, 0}, 1, pi / 2, -3 * pi / 2, {-1, -1}, {1, 1}},
        {"moved and scaled", {2, 3}, 2, pi / 4, pi, {0, T(3 - 2 * h)}, {T(2 + 2 * h), 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AABB<T, 2> box = CircularArc2<T>(c.centre, T(c.radius), T(c.start), T(c.sweep)).Bounds();
        EXPECT_NEAR(box.min.x, c.min.x, tolerance);
        EXPECT_NEAR(box.min.y, c.min.y, tolerance);
        EXPECT_NEAR(box.max.x, c.max.x, tolerance);
        EXPECT_NEAR(box.max.y, c.max.y, tolerance);
    }
}

TYPED_TEST(CirclesTest, Constructors) {
    using T = TypeParam;
    const Circle2<T> none;
    EXPECT_EQ(none.centre, P<T>(0, 0));
    EXPECT_EQ(none.radius, T(0));
    const Circle2<T> circle(T(1), T(2), T(3));
    const CircularArc2<T> arc(circle, T(0.5), T(-1));
    EXPECT_EQ(arc.centre, P<T>(1, 2));
    EXPECT_EQ(arc.radius, T(3));
    EXPECT_EQ(arc.start, T(0.5));
    EXPECT_EQ(arc.sweep, T(-1));
    const Circle2<T> back(arc);
    EXPECT_EQ(back.centre, circle.centre);
    EXPECT_EQ(back.radius, circle.radius);
    const CircularArc2<T> zero;
    EXPECT_EQ(zero.start, T(0));
    EXPECT_EQ(zero.sweep, T(0));
    EXPECT_EQ(zero.radius, T(0));
    EXPECT_EQ(CircularArc2<T>::Flags, GeometryFlags::CircularArc);
    EXPECT_EQ(static_cast<int>(CircularArc2<T>::Flags), 538);
}

TYPED_TEST(CirclesTest, CircleThroughThreePoints) {
    using T = TypeParam;
    struct Case {
        P<T> p1, p2, p3, centre;
        double radius;
    };
    const std::vector<Case> cases = {
        {{1, 0}, {0, 1}, {-1, 0}, {0, 0}, 1},
        {{5, 2}, {3, 4}, {1, 2}, {3, 2}, 2},
        {{0, 0}, {4, 0}, {4, 4}, {2, 2}, std::sqrt(8.0)},
        // a nearly flat triple: a large circle
        {{-10, 0}, {0, 1}, {10, 0}, {0, -49.5}, 50.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "through (" << c.p1.x << "," << c.p1.y << ")");
        const Circle2<T> circle = Circle2<T>::FromPoints(c.p1, c.p2, c.p3);
        const double scaled = tolerance * (1 + c.radius);
        EXPECT_NEAR(circle.centre.x, c.centre.x, scaled);
        EXPECT_NEAR(circle.centre.y, c.centre.y, scaled);
        EXPECT_NEAR(circle.radius, c.radius, scaled);
    }
}

TYPED_TEST(CirclesTest, ArcThroughThreePoints) {
    using T = TypeParam;
    struct Case {
        P<T> p1, p2, p3;
        double start, sweep;
    };
    const std::vector<Case> cases = {
        {{1, 0}, {0, 1}, {-1, 0}, twoPi, pi},           // angle 0 maps to 2π
        {{-1, 0}, {0, 1}, {1, 0}, pi, -pi},             // the same, backwards
        {{0, 1}, {-1, 0}, {0, -1}, pi / 2, pi},         // counter-clockwise, a3 > a1
        {{0, -1}, {-1, 0}, {0, 1}, 3 * pi / 2, -pi},    // clockwise, a3 < a1
        {{0, 1}, {1, 0}, {-1, 0}, pi / 2, -3 * pi / 2}, // clockwise the long way, a3 > a1
        {{1, 0}, {0, -1}, {0, 1}, twoPi, -3 * pi / 2},  // clockwise from 2π
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from (" << c.p1.x << "," << c.p1.y << ") through (" << c.p2.x
                                        << "," << c.p2.y << ")");
        const CircularArc2<T> arc = CircularArc2<T>::FromPoints(c.p1, c.p2, c.p3);
        EXPECT_NEAR(arc.centre.x, 0, tolerance);
        EXPECT_NEAR(arc.centre.y, 0, tolerance);
        EXPECT_NEAR(arc.radius, 1, tolerance);
        EXPECT_NEAR(arc.start, c.start, tolerance);
        EXPECT_NEAR(arc.sweep, c.sweep, tolerance);
        // It starts at p1, ends at p3 and passes p2.
        EXPECT_NEAR(arc.Start().x, c.p1.x, tolerance);
        EXPECT_NEAR(arc.Start().y, c.p1.y, tolerance);
        EXPECT_NEAR(arc.End().x, c.p3.x, tolerance);
        EXPECT_NEAR(arc.End().y, c.p3.y, tolerance);
        bool passes = false;
        for (int i = 1; i < 64 && !passes; ++i) {
            const T a = arc.start + arc.sweep * T(i) / T(64);
            passes = std::abs(std::cos(a) - c.p2.x) < 0.05 && std::abs(std::sin(a) - c.p2.y) < 0.05;
        }
        EXPECT_TRUE(passes);
    }
}

TYPED_TEST(CirclesTest, ThreePointsThatMakeNoCircle) {
    using T = TypeParam;
    // Collinear points, or p1 == p3: the bisectors do not meet in one point.
    EXPECT_THROW(Circle2<T>::FromPoints({0, 0}, {1, 1}, {2, 2}), boost::bad_get);
    EXPECT_THROW(CircularArc2<T>::FromPoints({0, 0}, {1, 0}, {3, 0}), boost::bad_get);
    EXPECT_THROW(CircularArc2<T>::FromPoints({0, 0}, {1, 1}, {0, 0}), boost::bad_get);
    // Equal consecutive points (also within the tolerance): a bisector has no direction.
    EXPECT_THROW(Circle2<T>::FromPoints({1, 1}, {1, 1}, {2, 0}), ZeroDirectionVectorException);
    EXPECT_THROW(CircularArc2<T>::FromPoints({0, 0}, {2, 0}, {2, T(1e-6)}), ZeroDirectionVectorException);
}

TYPED_TEST(CirclesTest, PointContainmentIsNotImplemented) {
    using T = TypeParam;
    const Circle2<T> circle(T(0), T(0), T(1));
    const CircularArc2<T> arc(circle, T(0), T(1));
    try {
        circle.CurveContainsPoint({1, 0});
        FAIL() << "no exception";
    } catch (const zelkon::NotImplementedException& e) {
        EXPECT_NE(std::string(e.what()).find("Circle2::CurveContainsPoint()"), std::string::npos);
    }
    try {
        arc.CurveContainsPoint({1, 0});
        FAIL() << "no exception";
    } catch (const zelkon::NotImplementedException& e) {
        EXPECT_NE(std::string(e.what()).find("CircularArc2::CurveContainsPoint()"), std::string::npos);
    }
    EXPECT_THROW(GeometryTraits<Circle2<T>>::CurveContainsPoint(circle, P<T>(1, 0), circle.DefaultApx()),
                 zelkon::NotImplementedException);
}

TYPED_TEST(CirclesTest, Traits) {
    using T = TypeParam;
    static_assert(GeometryTraits<CircularArc2<T>>::IsSegment);
    static_assert(!GeometryTraits<Circle2<T>>::IsSegment);
    static_assert(GeometryTraits<CircularArc2<T>>::Dim == 2);
    const CircularArc2<T> arc(P<T>(1, 1), T(1), T(0), T(pi / 2));
    EXPECT_EQ(GeometryTraits<CircularArc2<T>>::Start(arc), arc.Start());
    EXPECT_EQ(GeometryTraits<CircularArc2<T>>::End(arc), arc.End());
    const Circle2<T> base = GeometryTraits<Circle2<T>>::GetBaseCurve(Circle2<T>(T(1), T(2), T(3)));
    EXPECT_EQ(base.centre, P<T>(1, 2));
    EXPECT_EQ(base.radius, T(3));
}

TEST(CircularArcPrinting, TextOfAQuarterArc) {
    std::ostringstream out;
    out << CircularArc2<double>(0, 0, 1, 0, pi / 2);
    EXPECT_EQ(out.str(), "(1,0) -> (6.12323e-17,1) | C: (0,0) r: 1 | 0\u00B0 -> 90\u00B0");

    std::ostringstream negative;
    negative.precision(3);
    negative << CircularArc2<double>(1, 2, 0.5, -pi / 2, pi / 2);
    // The start angle is printed as stored, the end angle normalised into (0°, 360°].
    EXPECT_EQ(negative.str(), "(1,1.5) -> (1.5,2) | C: (1,2) r: 0.5 | -90\u00B0 -> 360\u00B0");

    std::ostringstream circle;
    circle << Circle2<double>(1.5, -2, 3);
    EXPECT_EQ(circle.str(), "C: (1.5,-2) r: 3");
}

} // namespace
