#include "zelkon/geom/Lines.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/geom/GeometryTraits.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zelkon::geom;

template <typename T> class LinesTest : public ::testing::Test {};
using Scalars = ::testing::Types<float, double>;
TYPED_TEST_SUITE(LinesTest, Scalars);

template <typename T> using P = glm::vec<2, T>;

// What an intersection should give: nothing, a point, a segment or the whole line.
template <typename T> struct Expected {
    GeometryFlags type;
    bool overlap;
    P<T> p{T(0)};
    P<T> q{T(0)};
};

template <typename T> void ExpectResult(const IntersectionResult2<T>& r, const Expected<T>& e) {
    const double tolerance = 1e-5;
    ASSERT_EQ(r.Type, e.type);
    EXPECT_EQ(r.Overlap, e.overlap);
    switch (e.type) {
    case GeometryFlags::None:
        ASSERT_EQ(r.Value.which(), 0);
        EXPECT_EQ(boost::get<int>(r.Value), 0);
        break;
    case GeometryFlags::Point: {
        const auto& p = boost::get<P<T>>(r.Value);
        EXPECT_NEAR(p.x, e.p.x, tolerance);
        EXPECT_NEAR(p.y, e.p.y, tolerance);
        break;
    }
    case GeometryFlags::LineSegment: {
        const auto& s = boost::get<LineSegment<T, 2>>(r.Value);
        EXPECT_NEAR(s.start.x, e.p.x, tolerance);
        EXPECT_NEAR(s.start.y, e.p.y, tolerance);
        EXPECT_NEAR(s.end.x, e.q.x, tolerance);
        EXPECT_NEAR(s.end.y, e.q.y, tolerance);
        break;
    }
    default:
        FAIL() << "unexpected type";
    }
}

TYPED_TEST(LinesTest, SegmentIntersections) {
    using T = TypeParam;
    using S = LineSegment<T, 2>;
    const T tiny = T(5e-6);
    struct Case {
        const char* name;
        S first, second;
        Expected<T> expected;
    };
    const std::vector<Case> cases = {
        {"crossing", S(0, 0, 2, 2), S(0, 2, 2, 0), {GeometryFlags::Point, false, {1, 1}}},
        {"touching at an end (T shape)", S(0, 0, 2, 0), S(1, 0, 1, 1), {GeometryFlags::Point, false, {1, 0}}},
        {"crossing outside the first", S(0, 0, 1, 0), S(2, -1, 2, 1), {GeometryFlags::None, false}},
        {"crossing outside the second", S(0, -1, 0, 1), S(1, 0, 3, 0), {GeometryFlags::None, false}},
        {"parallel on different lines", S(0, 0, 1, 0), S(0, 1, 1, 1), {GeometryFlags::None, false}},
        {"collinear end to end", S(0, 0, 1, 0), S(1, 0, 2, 0), {GeometryFlags::Point, true, {1, 0}}},
        {"collinear with a gap", S(0, 0, 1, 0), S(2, 0, 3, 0), {GeometryFlags::None, false}},
        {"collinear gap below tolerance",
         S(0, 0, 1, 0),
         S(1 + tiny, 0, 2, 0),
         {GeometryFlags::Point, true, {1 + tiny, 0}}},
        {"collinear overlapping",
         S(0, 0, 2, 0),
         S(1, 0, 3, 0),
         {GeometryFlags::LineSegment, true, {1, 0}, {2, 0}}},
        {"collinear overlapping, both reversed",
         S(2, 0, 0, 0),
         S(3, 0, 1, 0),
         {GeometryFlags::LineSegment, true, {1, 0}, {2, 0}}},
        {"collinear, second inside first",
         S(0, 0, 4, 0),
         S(2, 0, 1, 0),
         {GeometryFlags::LineSegment, true, {1, 0}, {2, 0}}},
        {"collinear vertical",
         S(0, 0, 0, 3),
         S(0, 5, 0, 1),
         {GeometryFlags::LineSegment, true, {0, 1}, {0, 3}}},
        {"collinear diagonal (tie: by y)",
         S(2, 2, 0, 0),
         S(1, 1, 3, 3),
         {GeometryFlags::LineSegment, true, {1, 1}, {2, 2}}},
        {"identical", S(0, 0, 1, 1), S(0, 0, 1, 1), {GeometryFlags::LineSegment, true, {0, 0}, {1, 1}}},
        {"zero-length first, off the second's line",
         S(1, 5, 1, 5),
         S(0, 0, 3, 0),
         {GeometryFlags::None, false}},
        {"zero-length first, on the second",
         S(1, 0, 1, 0),
         S(0, 0, 3, 0),
         {GeometryFlags::Point, true, {1, 0}}},
        {"zero-length first, beyond a vertical second",
         S(0, 7, 0, 7),
         S(0, 0, 0, 3),
         {GeometryFlags::None, false}},
        {"zero-length second, off the first's line",
         S(0, 0, 3, 0),
         S(1, 5, 1, 5),
         {GeometryFlags::None, false}},
        {"two equal points", S(2, 2, 2, 2), S(2, 2, 2, 2), {GeometryFlags::Point, true, {2, 2}}},
        {"two different points", S(2, 2, 2, 2), S(2, 3, 2, 3), {GeometryFlags::None, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectResult(c.first.Intersect(c.second), c.expected);
    }
}

TYPED_TEST(LinesTest, LineIntersections) {
    using T = TypeParam;
    using L = Line2<T>;
    struct Case {
        const char* name;
        L first, second;
        Expected<T> expected;
    };
    const L xAxis(P<T>(0, 0), P<T>(1, 0));
    const L vertical3(P<T>(3, 0), P<T>(0, 1));
    const L diagonal(P<T>(0, 0), P<T>(1, 1));
    const L antiDiagonal(P<T>(0, 2), P<T>(1, -1));
    const std::vector<Case> cases = {
        {"horizontal with vertical", xAxis, vertical3, {GeometryFlags::Point, false, {3, 0}}},
        {"vertical with horizontal", vertical3, xAxis, {GeometryFlags::Point, false, {3, 0}}},
        {"two diagonals", diagonal, antiDiagonal, {GeometryFlags::Point, false, {1, 1}}},
        {"parallel, differ in c only", L(1, 1, 0), L(1, 1, -2), {GeometryFlags::None, false}},
        {"parallel horizontals", L(0, -1, 0), L(0, -1, 3), {GeometryFlags::None, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectResult(c.first.Intersect(c.second), c.expected);
    }

    for (const L& line : {diagonal, xAxis}) {
        const auto same = line.Intersect(line);
        EXPECT_EQ(same.Type, GeometryFlags::Line);
        EXPECT_FALSE(same.Overlap);
        const auto& value = boost::get<L>(same.Value);
        EXPECT_EQ(value.a, line.a);
        EXPECT_EQ(value.b, line.b);
        EXPECT_EQ(value.c, line.c);
    }
}

TYPED_TEST(LinesTest, LineWithSegment) {
    using T = TypeParam;
    using S = LineSegment<T, 2>;
    const Line2<T> xAxis(P<T>(0, 0), P<T>(1, 0));
    const T tiny = T(5e-6);
    struct Case {
        const char* name;
        S segment;
        Expected<T> expected;
    };
    const std::vector<Case> cases = {
        {"crossing", S(1, -1, 1, 1), {GeometryFlags::Point, false, {1, 0}}},
        {"at the start", S(1, 0, 1, 2), {GeometryFlags::Point, false, {1, 0}}},
        {"at the end", S(2, 3, 2, 0), {GeometryFlags::Point, false, {2, 0}}},
        {"beyond the start by less than the tolerance",
         S(1, tiny, 1, 2),
         {GeometryFlags::Point, false, {1, 0}}},
        {"beyond the start", S(1, T(0.1), 1, 2), {GeometryFlags::None, false}},
        {"on the line", S(0, 0, 3, 0), {GeometryFlags::LineSegment, true, {0, 0}, {3, 0}}},
        {"parallel", S(0, 1, 3, 1), {GeometryFlags::None, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectResult(xAxis.Intersect(c.segment), c.expected);
        ExpectResult(c.segment.Intersect(xAxis), c.expected);
    }
}

TYPED_TEST(LinesTest, ZeroDirectionsThrow) {
    using T = TypeParam;
    const std::string text = "Direction vector of a line can't be zero!";
    const LineSegment<T, 2> dot(1, 1, 1, 1);
    const LineSegment<T, 2> almostDot(1, 1, 1 + T(1e-6), 1);
    for (const auto& segment : {dot, almostDot}) {
        try {
            segment.Line();
            ADD_FAILURE() << "no exception";
        } catch (const ZeroDirectionVectorException& e) {
            EXPECT_EQ(e.what(), text);
        }
        EXPECT_THROW(Line2<T>{segment}, ZeroDirectionVectorException);
        EXPECT_THROW(Line2<T>(1, 0, 0).Intersect(segment), ZeroDirectionVectorException);
    }
    EXPECT_THROW(Line2<T>(P<T>(0, 0), P<T>(0, 0)), ZeroDirectionVectorException);
    // Only this line's direction is checked.
    EXPECT_THROW(Line2<T>(0, 0, 1).Intersect(Line2<T>(1, 0, 0)), ZeroDirectionVectorException);
    EXPECT_EQ(Line2<T>(1, 0, 0).Intersect(Line2<T>(0, 0, 1)).Type, GeometryFlags::None);
}

TEST(Line2, ConstructionAndPoints) {
    const Line2<double> line(glm::dvec2(1, 2), glm::dvec2(3, 1));
    EXPECT_EQ(line.a, 1);
    EXPECT_EQ(line.b, -3);
    EXPECT_EQ(line.c, 2 * 3 - 1 * 1);
    EXPECT_TRUE(line.CurveContainsPoint({1, 2}));
    EXPECT_TRUE(line.CurveContainsPoint({4, 3}));
    EXPECT_FALSE(line.CurveContainsPoint({4, 3.01}));
    EXPECT_TRUE(line.CurveContainsPoint(line.SomePoint()));
    EXPECT_EQ(line.SomePoint(), glm::dvec2(0, 5.0 / 3.0));

    const Line2<double> vertical(glm::dvec2(4, 0), glm::dvec2(0, 2));
    EXPECT_EQ(vertical.SomePoint(), glm::dvec2(4, 0));

    const Line2<double> fromSegment(LineSegment<double, 2>(1, 2, 4, 3));
    EXPECT_EQ(fromSegment.a, line.a);
    EXPECT_EQ(fromSegment.b, line.b);
    EXPECT_EQ(fromSegment.c, line.c);

    EXPECT_EQ(line.Bounds().min, glm::dvec2(-std::numeric_limits<double>::infinity()));
    EXPECT_EQ(line.Bounds().max, glm::dvec2(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(line.LineIsc_IfTrue(false).Type, GeometryFlags::None);
}

TEST(LineSegment, Measures) {
    LineSegment<double, 2> s(1, 1, 4, 5);
    EXPECT_EQ(s.Dir(), glm::dvec2(3, 4));
    EXPECT_DOUBLE_EQ(s.Length(), 5);
    EXPECT_DOUBLE_EQ(s.Length2(), 25);
    EXPECT_EQ(s.Bounds().min, glm::dvec2(1, 1));
    EXPECT_EQ(s.Bounds().max, glm::dvec2(4, 5));
    EXPECT_EQ((LineSegment<double, 2>(4, 5, 1, 1).Bounds().min), glm::dvec2(1, 1));
    EXPECT_TRUE(s.ContainsPoint({2.5, 3}));
    EXPECT_TRUE(s.ContainsPoint({1, 1}));
    EXPECT_FALSE(s.ContainsPoint({7, 9}));
    EXPECT_FALSE(s.ContainsPoint({2.5, 3.1}));
}

TEST(LineSegment, LongestCoordAndOrdering) {
    const struct {
        LineSegment<double, 2> s;
        int longest;
    } cases[] = {
        {{0, 0, 3, 1}, 0}, {{0, 0, -3, 1}, 0}, {{0, 0, 1, 3}, 1},
        {{0, 0, 2, 2}, 1}, {{0, 0, -2, 2}, 1}, {{0, 0, 0, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.s.end.x);
        EXPECT_EQ(c.s.LongestCoord(), c.longest);
    }

    const LineSegment<double, 2> s(3, 1, 1, 2);
    EXPECT_EQ(s.OrderedByCoord(0).start, glm::dvec2(1, 2));
    EXPECT_EQ(s.OrderedByCoord(1).start, glm::dvec2(3, 1));
    LineSegment<double, 2> inPlace = s;
    inPlace.OrderByCoord(0);
    EXPECT_EQ(inPlace.start, glm::dvec2(1, 2));
    EXPECT_EQ(inPlace.end, glm::dvec2(3, 1));
}

TEST(LineSegment, OffsetsAndTransform) {
    const LineSegment<double, 2> s(0, 0, 2, 0);
    const auto left = s.Offseted(1.5);
    EXPECT_EQ(left.start, glm::dvec2(0, 1.5));
    EXPECT_EQ(left.end, glm::dvec2(2, 1.5));
    EXPECT_EQ((LineSegment<double, 2>(0, 0, 0, 2).Offseted(1.0).start), glm::dvec2(-1, 0));
    const auto moved = s.Offseted(glm::dvec2(1, -1));
    EXPECT_EQ(moved.start, glm::dvec2(1, -1));
    EXPECT_EQ(moved.end, glm::dvec2(3, -1));

    LineSegment<double, 2> t(1, 2, 3, 4);
    glm::dmat3 m(1.0);
    m[2] = glm::dvec3(10, 20, 1); // translation (column-major)
    m[0][0] = 2;                  // x scaled by 2
    t.InplaceTransform(m);
    EXPECT_EQ(t.start, glm::dvec2(12, 22));
    EXPECT_EQ(t.end, glm::dvec2(16, 24));

    glm::dmat3 projective(1.0);
    projective[2][2] = 2; // third component 2: both coordinates halved
    LineSegment<double, 2> u(2, 4, 6, 8);
    u.InplaceTransform(projective);
    EXPECT_EQ(u.start, glm::dvec2(1, 2));
    EXPECT_EQ(u.end, glm::dvec2(3, 4));
}

TEST(LineSegment, CastViewsConsecutivePoints) {
    glm::dvec2 points[] = {{0, 0}, {1, 0}, {1, 1}};
    LineSegment<double, 2>& second = LineSegment<double, 2>::Cast(points[1]);
    EXPECT_EQ(second.start, glm::dvec2(1, 0));
    EXPECT_EQ(second.end, glm::dvec2(1, 1));
    second.end.x = 5;
    EXPECT_EQ(points[2].x, 5);
    const glm::dvec2* first = points;
    EXPECT_EQ((LineSegment<double, 2>::Cast(first).end), glm::dvec2(1, 0));
    static_assert(sizeof(LineSegment<double, 2>) == 2 * sizeof(glm::dvec2));
}

TEST(LineSegment, PrintsItsPoints) {
    std::ostringstream out;
    out << LineSegment<double, 2>(0, 0, 1.5, 2);
    EXPECT_EQ(out.str(), "[LS:(0,0)->(1.5,2)]");
    std::ostringstream negative;
    negative << LineSegment<double, 2>(-1, 1.0 / 3, 1e7, 0);
    EXPECT_EQ(negative.str(), "[LS:(-1,0.333333)->(1e+07,0)]");
}

TEST(GeometryTraits, TellSegmentsFromOtherCurves) {
    static_assert(GeometryTraits<LineSegment<double, 2>>::IsSegment);
    static_assert(GeometryTraits<LineSegment<float, 2>>::Dim == 2);
    static_assert(!GeometryTraits<Line2<double>>::IsSegment);
    static_assert(!GeometryTraits<int>::IsSegment);

    const LineSegment<double, 2> s(1, 2, 3, 4);
    EXPECT_EQ((GeometryTraits<LineSegment<double, 2>>::Start(s)), glm::dvec2(1, 2));
    EXPECT_EQ((GeometryTraits<LineSegment<double, 2>>::End(s)), glm::dvec2(3, 4));
    const Line2<double> line = s.Line();
    EXPECT_TRUE(GeometryTraits<Line2<double>>::CurveContainsPoint(line, glm::dvec2(5, 6),
                                                                  Line2<double>::DefaultApx()));
    EXPECT_EQ(GeometryTraits<Line2<double>>::GetBaseCurve(line).c, line.c);
}

} // namespace
