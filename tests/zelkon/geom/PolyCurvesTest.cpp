#include "zelkon/geom/PolyCurves.hpp"
#include "zelkon/geom/Shapes.hpp"
#include "zelkon/geom/VariantCurves.hpp"

#include <boost/range/distance.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace zelkon::geom;

using P = glm::dvec2;
using Segment = LineSegment<double, 2>;
using Arc = CircularArc2<double>;
using Builder = PolyBuilder2<double>;
using Curve = PolyCurve2<double>;
using Loop = Loop2<double>;
using Shape = Shape2<double>;

const double pi = 3.141592653589793;
const double tolerance = 1e-9;

// Column-major: the translation is the third column.
glm::dmat3 Translation(double dx, double dy) {
    glm::dmat3 m(1.0);
    m[2] = glm::dvec3(dx, dy, 1);
    return m;
}

void ExpectPoint(const P& actual, const P& expected, double tol = tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

// Every edge reads the current lists: straight edge i is vertices i and i + 1, the k-th arc
// edge is the k-th arc, and the edge pointers lie inside this chain's own lists.
template <typename Store> void ExpectEdgesConsistent(const Store& data) {
    ASSERT_EQ(data.VertexCount(), data.EdgeCount() + 1);
    std::size_t arc = 0;
    for (std::size_t i = 0; i < data.EdgeCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "edge " << i);
        if (const Segment* s = data.template TryGetEdge<Segment>(i)) {
            EXPECT_EQ(static_cast<const void*>(s), static_cast<const void*>(&data.Vertices()[i]));
            EXPECT_EQ(s->start, data.Vertices()[i]);
            EXPECT_EQ(s->end, data.Vertices()[i + 1]);
        } else {
            const Arc* a = data.template TryGetEdge<Arc>(i);
            ASSERT_NE(a, nullptr);
            ASSERT_LT(arc, data.ArcCount());
            EXPECT_EQ(a, &data.Arcs()[arc]);
            ++arc;
        }
    }
    EXPECT_EQ(arc, data.ArcCount());
}

// Counter-clockwise unit half circle over (cx, cy) from angle 0 to π.
Arc UpperHalf(double cx, double cy) {
    return Arc(P(cx, cy), 1, 0, pi);
}

// The closed square (0,0)-(size,size).
Builder Square(double size, bool counterClockwise) {
    std::vector<P> corners = {{0, 0}, {size, 0}, {size, size}, {0, size}, {0, 0}};
    if (!counterClockwise)
        corners = {{0, 0}, {0, size}, {size, size}, {size, 0}, {0, 0}};
    return Builder(corners);
}

Builder Around(const std::vector<P>& corners) {
    std::vector<P> points = corners;
    points.push_back(corners.front());
    return Builder(points);
}

TEST(PolyBuilder, ChainsSegmentsEndToEnd) {
    Builder builder;
    builder.AppendSegment(Segment(0, 0, 1, 0));
    builder.AppendSegment(Segment(2, 0, 1, 0)); // given backwards
    builder.AppendSegment(Segment(2, 0, 2, 1));
    const auto& data = builder.Data();
    ASSERT_EQ(data.VertexCount(), 4u);
    EXPECT_EQ(data.GetVertexAt(0), P(0, 0));
    EXPECT_EQ(data.GetVertexAt(1), P(1, 0));
    EXPECT_EQ(data.GetVertexAt(2), P(2, 0));
    EXPECT_EQ(data.GetVertexAt(3), P(2, 1));
    EXPECT_EQ(data.EdgeCount(), 3u);
    EXPECT_EQ(data.ArcCount(), 0u);
    ExpectEdgesConsistent(data);
    EXPECT_EQ(data.GetEdge<Segment>(1).start, P(1, 0));
    EXPECT_EQ(data.GetEdge<Segment>(1).end, P(2, 0));
}

TEST(PolyBuilder, MatchesWithinTheTolerance) {
    struct Case {
        Segment next;
        bool accepted;
        P appended;
    };
    // The chain ends at (1, 0).
    const std::vector<Case> cases = {
        {Segment(1 + 5e-6, 0, 3, 0), true, P(3, 0)}, // start misses by less than ε
        {Segment(3, 1, 1, -5e-6), true, P(3, 1)},    // end misses by less than ε
        {Segment(1 + 2e-5, 0, 3, 0), false, P()},    // start misses by more
        {Segment(3, 1, 1, 3e-5), false, P()},        // end misses by more
        {Segment(5, 5, 6, 6), false, P()},           // touches nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.next);
        Builder builder;
        builder.AppendSegment(Segment(0, 0, 1, 0));
        if (c.accepted) {
            builder.AppendSegment(c.next);
            ASSERT_EQ(builder.Data().VertexCount(), 3u);
            EXPECT_EQ(builder.Data().LastVertex(), c.appended);
            ExpectEdgesConsistent(builder.Data());
        } else {
            try {
                builder.AppendSegment(c.next);
                FAIL() << "no exception";
            } catch (const PolyBuildException& e) {
                EXPECT_STREQ(e.what(), "Segment point mismatch!");
            }
            // The builder keeps what it had.
            EXPECT_EQ(builder.Data().VertexCount(), 2u);
            EXPECT_EQ(builder.Data().EdgeCount(), 1u);
            EXPECT_EQ(builder.Data().LastVertex(), P(1, 0));
        }
    }
    Builder builder;
    builder.AppendSegment(Segment(0, 0, 1, 0));
    EXPECT_THROW(builder.AppendSegment(Arc(P(5, 5), 1, 0, 1)), PolyBuildException);
    EXPECT_EQ(builder.Data().ArcCount(), 0u);
}

TEST(PolyBuilder, ArcsKeepRunningWithTheVertices) {
    Builder builder;
    builder.AppendSegment(Segment(-1, -2, 1, 0));
    // Half circle from (1, 0) to (-1, 0) through (0, 1): matched at its start.
    builder.AppendSegment(UpperHalf(0, 0));
    // Clockwise over the top from (-3, 0) to (-1, 0): matched at its end point.
    builder.AppendSegment(Arc(P(-2, 0), 1, pi, -pi));
    const auto& data = builder.Data();
    ASSERT_EQ(data.VertexCount(), 4u);
    ExpectPoint(data.GetVertexAt(2), P(-1, 0));
    ExpectPoint(data.GetVertexAt(3), P(-3, 0));
    ASSERT_EQ(data.ArcCount(), 2u);
    ExpectEdgesConsistent(data);
    // Every edge starts at its start vertex and ends at the next one, also the reversed arc.
    for (std::size_t i = 0; i < data.EdgeCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "edge " << i);
        ExpectPoint(data.Edges()[i].Start(), data.GetVertexAt(i));
        ExpectPoint(data.Edges()[i].End(), data.GetVertexAt(i + 1));
    }
    // The reversed arc covers the same points: same circle, from the other end, opposite sweep.
    const Arc reversed = data.GetEdge<Arc>(2);
    EXPECT_EQ(reversed.centre, P(-2, 0));
    EXPECT_NEAR(std::cos(reversed.start), 1, tolerance);
    EXPECT_NEAR(reversed.sweep, pi, tolerance);

    // An arc into an empty builder brings both its points.
    Builder fresh;
    fresh.AppendSegment(Arc(P(0, 0), 2, pi / 2, pi / 2));
    ASSERT_EQ(fresh.Data().VertexCount(), 2u);
    ExpectPoint(fresh.Data().FirstVertex(), P(0, 2));
    ExpectPoint(fresh.Data().LastVertex(), P(-2, 0));
    EXPECT_EQ(fresh.Data().ArcCount(), 1u);
}

TEST(PolyBuilder, EdgesFollowTheListsThroughGrowth) {
    Builder builder;
    builder.AppendSegment(Segment(0, 0, 1, 0));
    std::vector<const void*> storage;
    for (int i = 1; i < 200; ++i) {
        const P last = builder.Data().LastVertex();
        if (i % 3 == 0)
            builder.AppendSegment(Arc(last + P(1, 0), 1, pi, pi)); // from last to last + (2, 0)
        else
            builder.AppendSegment(Segment(last, last + P(1, 0.5)));
        storage.push_back(builder.Data().Vertices().data());
    }
    // The lists moved while growing.
    EXPECT_NE(storage.front(), storage.back());
    EXPECT_EQ(builder.Data().ArcCount(), 66u); // every third of 199 appends
    ExpectEdgesConsistent(builder.Data());
    for (std::size_t i = 0; i < builder.Data().EdgeCount(); ++i)
        ExpectPoint(builder.Data().Edges()[i].Start(), builder.Data().GetVertexAt(i), 1e-9);

    // Growth that comes from closing a loop re-points too.
    std::vector<P> points;
    for (int i = 0; i < 8; ++i)
        points.push_back(P(std::cos(i * pi / 4), std::sin(i * pi / 4)));
    Builder octagon(points);
    octagon.Data()._Vertices().shrink_to_fit();
    Loop loop(std::move(octagon));
    EXPECT_EQ(loop.VertexCount(), 9u);
    ExpectEdgesConsistent(loop.Data());
}

TEST(PolyCurve, CopiesAndMovesOwnTheirEdges) {
    Builder builder;
    builder.AppendSegment(Segment(0, 0, 2, 0));
    builder.AppendSegment(Arc(P(3, 0), 1, pi, -pi)); // (2,0) to (4,0)
    builder.AppendSegment(Segment(4, 0, 4, 3));

    const Builder builderCopy(builder);
    ExpectEdgesConsistent(builderCopy.Data());

    auto source = std::make_unique<Curve>(builder);
    ExpectEdgesConsistent(source->Data());
    const Curve copy(*source);
    Curve assigned;
    assigned = *source;
    Curve moved{Curve(*source)};
    Curve moveAssigned;
    moveAssigned = Curve(*source);

    // Changing and then dropping the source leaves the others as they were.
    source->InplaceTransform(Translation(100, 100));
    source.reset();
    for (const Curve* curve : std::vector<const Curve*>{&copy, &assigned, &moved, &moveAssigned}) {
        ExpectEdgesConsistent(curve->Data());
        ASSERT_EQ(curve->EdgeCount(), 3u);
        ExpectPoint(curve->GetEdge<Segment>(0).end, P(2, 0));
        ExpectPoint(curve->GetEdge<Arc>(1).End(), P(4, 0));
        ExpectPoint(curve->GetEdge<Segment>(2).end, P(4, 3));
    }

    // A moved builder keeps its edges valid.
    Builder movedBuilder(std::move(builder));
    ExpectEdgesConsistent(movedBuilder.Data());
    Curve fromMoved(std::move(movedBuilder));
    ExpectEdgesConsistent(fromMoved.Data());
    EXPECT_EQ(fromMoved.ArcCount(), 1u);
}

TEST(PolyCurve, StoreAssignRepointsCopiedVertices) {
    auto source = std::make_unique<Builder>(std::vector<P>{{0, 0}, {1, 0}, {1, 1}});
    PolyCurveData2<double, std::vector<P>> target;
    target.Assign(source->Data().Vertices(), source->Data().Edges(), {});
    source.reset();
    ExpectEdgesConsistent(target);
    EXPECT_EQ(target.GetEdge<Segment>(1).end, P(1, 1));
}

TEST(PolyCurve, CloseIfOpen) {
    struct Case {
        const char* name;
        std::vector<P> points;
        std::size_t vertices;
        std::size_t edges;
    };
    const std::vector<Case> cases = {
        {"closed", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 4, 3},
        {"closed within the tolerance", {{0, 0}, {1, 0}, {1, 1}, {5e-6, -5e-6}}, 4, 3},
        {"open", {{0, 0}, {1, 0}, {1, 1}}, 4, 3},
        {"empty", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Builder builder(c.points);
        builder.Data().CloseIfOpen();
        EXPECT_EQ(builder.Data().VertexCount(), c.vertices);
        EXPECT_EQ(builder.Data().EdgeCount(), c.edges);
        if (c.vertices > 0) {
            ExpectPoint(builder.Data().LastVertex(), builder.Data().FirstVertex(), 1e-5);
            ExpectEdgesConsistent(builder.Data());
        }
        // The closing constructor of a loop does the same.
        const Loop loop(Builder(c.points));
        EXPECT_EQ(loop.VertexCount(), c.vertices);
    }
}

TEST(PolyCurve, BoundsCentroidAndTransform) {
    Builder builder;
    builder.AppendSegment(Segment(-1, -1, 1, 0));
    builder.AppendSegment(UpperHalf(0, 0)); // bulges up to y = 1
    const Curve curve(builder);
    const AABB<double, 2> box = curve.Bounds();
    ExpectPoint(box.min, P(-1, -1));
    ExpectPoint(box.max, P(1, 1));
    EXPECT_FALSE(Curve().Bounds().IsValid());

    // The repeated first corner of a closed square counts once.
    const Loop square(Square(4, true));
    ExpectPoint(square.Centroid(), P(2, 2));

    Curve moved(builder);
    moved.InplaceTransform(Translation(10, -5));
    ExpectPoint(moved.GetVertexAt(0), P(9, -6));
    const Arc arc = moved.GetEdge<Arc>(1);
    ExpectPoint(arc.centre, P(10, -5));
    EXPECT_EQ(arc.radius, 1);
    ExpectPoint(arc.Start(), moved.GetVertexAt(1));
    ExpectPoint(arc.End(), moved.GetVertexAt(2));

    Builder offset(std::vector<P>{{0, 0}, {1, 1}});
    offset.Data().OffsetVertices(P(2, 3));
    EXPECT_EQ(offset.Data().GetEdge<Segment>(0).start, P(2, 3));
    EXPECT_EQ(offset.Data().GetEdge<Segment>(0).end, P(3, 4));
}

TEST(PolyCurve, BoundsTakeInTheBulgeOfArcs) {
    struct Case {
        const char* name;
        std::vector<std::pair<Segment, Arc>> parts; // a segment, then an arc from its end
        P min, max;
    };
    const std::vector<Case> cases = {
        {"bulge above", {{Segment(-1, -1, 1, 0), UpperHalf(0, 0)}}, {-1, -1}, {1, 1}},
        // matched at its end point, so stored reversed
        {"bulge to the right", {{Segment(0, 2, 2, 2), Arc(P(2, 1), 1, -pi / 2, pi)}}, {0, 0}, {3, 2}},
        {"bulge below", {{Segment(-3, 0, -1, 0), Arc(P(0, 0), 1, pi, pi)}}, {-3, -1}, {1, 0}},
        {"arc within its ends' box", {{Segment(0, 0, 1, 0), Arc(P(0, 0), 1, 0, pi / 2)}}, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Builder builder;
        for (const auto& part : c.parts) {
            builder.AppendSegment(part.first);
            builder.AppendSegment(part.second);
        }
        const AABB<double, 2> box = Curve(builder).Bounds();
        ExpectPoint(box.min, c.min);
        ExpectPoint(box.max, c.max);
        const Shape shape{Loop(builder)};
        ExpectPoint(shape.Bounds().min, c.min);
        ExpectPoint(shape.Bounds().max, c.max);
    }
}

TEST(PolyCurve, TransformTurnsAndMirrorsArcs) {
    const double c = std::cos(pi / 6), s = std::sin(pi / 6);
    struct Case {
        const char* name;
        glm::dmat3 m; // columns
    };
    const std::vector<Case> cases = {
        {"move", Translation(3, -2)},
        {"quarter turn", glm::dmat3(0, 1, 0, -1, 0, 0, 0, 0, 1)},
        {"turn and move", glm::dmat3(c, s, 0, -s, c, 0, 4, 1, 1)},
        {"mirror in the x axis", glm::dmat3(1, 0, 0, 0, -1, 0, 0, 0, 1)},
        {"mirror in the y axis and move", glm::dmat3(-1, 0, 0, 0, 1, 0, 2, 5, 1)},
        {"mirror in a slanted line", glm::dmat3(c, s, 0, s, -c, 0, 0, 0, 1)},
        {"scale and move", glm::dmat3(2, 0, 0, 0, 2, 0, -1, 1, 1)},
    };
    Builder builder;
    builder.AppendSegment(Segment(-1, -1, 1, 0));
    builder.AppendSegment(UpperHalf(0, 0));                      // (1, 0) over the top to (-1, 0)
    builder.AppendSegment(Arc(P(-2, 0), 1, 3 * pi / 2, pi / 2)); // matched at its end: to (-2, -1)
    const Curve source(builder);
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        Curve curve(source);
        curve.InplaceTransform(cs.m);
        for (std::size_t i = 0; i < curve.EdgeCount(); ++i) {
            SCOPED_TRACE(testing::Message() << "edge " << i);
            ExpectPoint(curve.Edges()[i].Start(), curve.GetVertexAt(i));
            ExpectPoint(curve.Edges()[i].End(), curve.GetVertexAt(i + 1));
            const Arc* moved = curve.TryGetEdge<Arc>(i);
            if (!moved)
                continue;
            // The middle of the arc maps to the middle of the moved arc: it bulges the right way.
            const Arc* original = source.TryGetEdge<Arc>(i);
            const P middle =
                Arc(original->centre, original->radius, original->start + original->sweep / 2, 0).Start();
            const glm::dvec3 mapped = cs.m * glm::dvec3(middle, 1);
            ExpectPoint(Arc(moved->centre, moved->radius, moved->start + moved->sweep / 2, 0).Start(),
                        P(mapped.x, mapped.y));
        }
    }
    // A plain move keeps the stored angles and radii exactly.
    Curve moved(source);
    moved.InplaceTransform(Translation(3, -2));
    for (std::size_t k = 0; k < moved.ArcCount(); ++k) {
        EXPECT_EQ(moved.Data().Arcs()[k].start, source.Data().Arcs()[k].start);
        EXPECT_EQ(moved.Data().Arcs()[k].sweep, source.Data().Arcs()[k].sweep);
        EXPECT_EQ(moved.Data().Arcs()[k].radius, source.Data().Arcs()[k].radius);
    }
}

TEST(PolyCurve, CentroidCountsEachVertexOnce) {
    struct Case {
        const char* name;
        std::vector<P> points;
        P centroid;
    };
    const std::vector<Case> cases = {
        {"closed square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, {2, 2}},
        {"closed triangle", {{0, 0}, {3, 0}, {0, 3}, {0, 0}}, {1, 1}},
        {"closed within the tolerance", {{0, 0}, {3, 0}, {0, 3}, {4e-6, -4e-6}}, {1, 1}},
        {"open chain", {{0, 0}, {3, 0}, {3, 3}}, {2, 1}},
        {"open chain ending near its start", {{0, 0}, {3, 0}, {0, 3}, {0.1, 0}}, {0.775, 0.75}},
        {"one vertex", {{2, 5}}, {2, 5}},
        {"empty", {}, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectPoint(Curve(Builder(c.points)).Centroid(), c.centroid, 1e-6);
        // Closing an open chain adds its first vertex again, which changes nothing.
        ExpectPoint(Loop(Builder(c.points)).Centroid(), c.centroid, 1e-6);
    }
}

TEST(PolyCurve, EdgeAccessByKind) {
    Builder builder;
    builder.AppendSegment(Segment(-3, 0, 1, 0));
    builder.AppendSegment(UpperHalf(0, 0));
    builder.AppendSegment(Segment(-1, 0, -1, -2));
    const Curve curve(std::move(builder));
    EXPECT_EQ(curve.TryGetEdge<Arc>(0), nullptr);
    EXPECT_NE(curve.TryGetEdge<Arc>(1), nullptr);
    EXPECT_EQ(curve.TryGetEdge<Segment>(1), nullptr);
    EXPECT_EQ(curve.TryGetEdge<Segment>(3), nullptr);
    EXPECT_EQ(curve.TryGetEdge<Arc>(99), nullptr);
    EXPECT_THROW(curve.GetEdge<Arc>(0), boost::bad_get);
    EXPECT_THROW(curve.GetEdge<Segment>(1), boost::bad_get);

    const auto arcs = SelectCurves<Arc>(curve.Edges());
    ASSERT_EQ(boost::distance(arcs), 1);
    const Arc only = *arcs.begin();
    EXPECT_EQ(only.centre, P(0, 0));
    EXPECT_NEAR(only.sweep, pi, tolerance);
    EXPECT_EQ(boost::distance(SelectCurves<Segment>(curve.Edges())), 2);

    // The indexed walk passes each edge's own index.
    std::vector<std::size_t> segments, arcIndices;
    curve.ForEachEdge(
        detail::MatchCurvesIndexed<double>([&](const Segment&, std::size_t i) { segments.push_back(i); },
                                           [&](const Arc&, std::size_t i) { arcIndices.push_back(i); }));
    EXPECT_EQ(segments, (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(arcIndices, (std::vector<std::size_t>{1}));
}

template <typename T> class VariantCurvesTest : public ::testing::Test {};
using Scalars = ::testing::Types<float, double>;
TYPED_TEST_SUITE(VariantCurvesTest, Scalars);

TYPED_TEST(VariantCurvesTest, BothFormsReadTheHeldCurve) {
    using T = TypeParam;
    using Q = glm::vec<2, T>;
    const LineSegment<T, 2> segment(T(0), T(0), T(3), T(4));
    const CircularArc2<T> arc(Q(0, 0), T(2), T(0), T(pi / 2));
    const VariantCurve2<T> ownedSegment(segment);
    const VariantCurve2<T> ownedArc(arc);
    const VariantCurveView2<T> viewSegment(&segment);
    const VariantCurveView2<T> viewArc(&arc);
    EXPECT_EQ(ownedSegment.GetGeomType(), GeometryFlags::LineSegment);
    EXPECT_EQ(viewSegment.GetGeomType(), GeometryFlags::LineSegment);
    EXPECT_EQ(ownedArc.GetGeomType(), GeometryFlags::CircularArc);
    EXPECT_EQ(viewArc.GetGeomType(), GeometryFlags::CircularArc);
    EXPECT_EQ(viewSegment.End(), Q(3, 4));
    EXPECT_EQ(ownedSegment.Start(), Q(0, 0));
    EXPECT_NEAR(viewArc.End().y, 2, 1e-5);
    EXPECT_NEAR(ownedArc.Start().x, 2, 1e-5);

    using Traits = GeometryTraits<VariantCurveView2<T>>;
    static_assert(Traits::IsSegment && Traits::Dim == 2);
    const AABB<T, 2> box = Traits::Bounds(viewArc);
    EXPECT_NEAR(box.min.x, 0, 1e-5);
    EXPECT_NEAR(box.max.y, 2, 1e-5);
    // An arc's box takes in its bulge: the half circle reaches y = 2.
    const CircularArc2<T> half(Q(0, 0), T(2), T(0), T(pi));
    const AABB<T, 2> halfBox = GeometryTraits<VariantCurve2<T>>::Bounds(VariantCurve2<T>(half));
    EXPECT_NEAR(halfBox.min.x, -2, 1e-5);
    EXPECT_NEAR(halfBox.max.x, 2, 1e-5);
    EXPECT_NEAR(halfBox.max.y, 2, 1e-5);
    EXPECT_NEAR(Traits::Bounds(viewSegment).max.y, 4, 1e-5);
    const auto& apx = ApproximateComparer<T>::DefaultComparer();
    EXPECT_TRUE(Traits::CurveContainsPoint(viewSegment, Q(T(1.5), T(2)), apx));
    EXPECT_FALSE(Traits::CurveContainsPoint(viewSegment, Q(T(1.5), T(2.1)), apx));
    EXPECT_THROW(Traits::CurveContainsPoint(viewArc, Q(2, 0), apx), zelkon::NotImplementedException);

    // A builder takes either form.
    PolyBuilder2<double> builder;
    builder.AppendSegment(VariantCurve2<double>(LineSegment<double, 2>(0, 0, 1, 0)));
    const LineSegment<double, 2> next(1, 0, 1, 1);
    builder.AppendSegment(VariantCurveView2<double>(&next));
    EXPECT_EQ(builder.Data().VertexCount(), 3u);
}

TEST(Shape, PointInside) {
    const std::vector<P> outer = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<P> holeAgainst = {{2, 2}, {2, 4}, {4, 4}, {4, 2}}; // clockwise
    const std::vector<P> holeWith = {{6, 6}, {8, 6}, {8, 8}, {6, 8}};    // counter-clockwise
    const Shape shape(Loop(Around(outer)), {Loop(Around(holeAgainst)), Loop(Around(holeWith))});
    struct Case {
        P point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {{5, 5}, true},   // centre of the square
        {{1, 9}, true},   // near a corner
        {{11, 5}, false}, // right of it
        {{5, -1}, false}, // below it
        {{-1, 5}, false}, // left of it, on the height of two edges' ends
        {{3, 3}, false},  // in the hole that runs against the outer loop
        {{7, 7}, true},   // in the hole that runs with it: winding number 2
        {{5, 3}, true},   // between the holes
        {{3, 0.5}, true}, // below the first hole
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.point.x << "," << c.point.y << ")");
        EXPECT_EQ(shape.IsPointInside(c.point), c.inside);
    }
    // A clockwise outer loop holds the same points.
    const Shape clockwise(Loop(Square(10, false)));
    EXPECT_TRUE(clockwise.IsPointInside(P(5, 5)));
    EXPECT_FALSE(clockwise.IsPointInside(P(15, 5)));
    EXPECT_FALSE(Shape().IsPointInside(P(0, 0)));
}

TEST(Shape, ArcEdgesCountInTheirChainDirection) {
    // A square (0,0)-(2,2) whose right edge is a half circle bulging to the right, given once
    // matched at its start and once at its end point. A chord against the chain would make the
    // point left of the square count twice.
    for (bool reversedArc : {false, true}) {
        SCOPED_TRACE(reversedArc ? "arc matched at its end" : "arc matched at its start");
        Builder builder;
        builder.AppendSegment(Segment(0, 0, 2, 0));
        builder.AppendSegment(reversedArc ? Arc(P(2, 1), 1, pi / 2, -pi) : Arc(P(2, 1), 1, -pi / 2, pi));
        builder.AppendSegment(Segment(2, 2, 0, 2));
        builder.AppendSegment(Segment(0, 2, 0, 0));
        const Shape shape{Loop(std::move(builder))};
        EXPECT_TRUE(shape.IsPointInside(P(1, 1)));
        EXPECT_TRUE(shape.IsPointInside(P(1.9, 0.5)));
        EXPECT_FALSE(shape.IsPointInside(P(-1, 1)));
        EXPECT_FALSE(shape.IsPointInside(P(1, 3)));
    }
}

// A loop chained from the given segments and arcs.
Loop Chained(const std::vector<VariantCurve2<double>>& parts) {
    Builder builder;
    for (const auto& part : parts)
        builder.AppendSegment(part);
    return Loop(std::move(builder));
}

TEST(Shape, PointsInsideTheBulgesAndCutOutsOfArcs) {
    using V = VariantCurve2<double>;
    // The square (0,0)-(2,2) whose right edge is a half circle over (2,1).
    const Shape bulge{Chained({V(Segment(0, 0, 2, 0)), V(Arc(P(2, 1), 1, -pi / 2, pi)),
                               V(Segment(2, 2, 0, 2)), V(Segment(0, 2, 0, 0))})};
    const Shape bulgeGivenBackwards{Chained({V(Segment(0, 0, 2, 0)), V(Arc(P(2, 1), 1, pi / 2, -pi)),
                                             V(Segment(2, 2, 0, 2)), V(Segment(0, 2, 0, 0))})};
    const Shape bulgeClockwise{Chained({V(Segment(0, 0, 0, 2)), V(Segment(0, 2, 2, 2)),
                                        V(Arc(P(2, 1), 1, pi / 2, -pi)), V(Segment(2, 0, 0, 0))})};
    const Shape cutOut{Chained({V(Segment(0, 0, 2, 0)), V(Arc(P(2, 1), 1, -pi / 2, -pi)),
                                V(Segment(2, 2, 0, 2)), V(Segment(0, 2, 0, 0))})};
    // Three quarters of the unit disc, closed by the chord from (0,-1) to (1,0).
    const Shape threeQuarters{Chained({V(Arc(P(0, 0), 1, 0, 3 * pi / 2)), V(Segment(0, -1, 1, 0))})};
    // A square with a round hole of two clockwise half circles, whose chords enclose nothing.
    const Shape roundHole(Loop(Square(10, true)),
                          {Chained({V(Arc(P(5, 5), 2, pi, -pi)), V(Arc(P(5, 5), 2, 0, -pi))})});
    struct Case {
        const char* name;
        const Shape& shape;
        P point;
        bool inside;
    };
    const std::vector<Case> cases = {
        {"in the bulge", bulge, {2.5, 1}, true},
        {"in the bulge near its top", bulge, {2.9, 1}, true},
        {"in the bulge, arc given backwards", bulgeGivenBackwards, {2.5, 1.5}, true},
        {"in the bulge of a clockwise loop", bulgeClockwise, {2.5, 0.5}, true},
        {"square part", bulge, {1, 1}, true},
        {"beside the bulge", bulge, {2.9, 1.9}, false},
        {"right of the bulge", bulge, {3.5, 1}, false},
        {"left of the square", bulge, {-1, 1}, false},
        {"in the cut-out", cutOut, {1.5, 1}, false},
        {"in the cut-out near a corner", cutOut, {1.2, 0.5}, false},
        {"beside the cut-out", cutOut, {0.5, 1}, true},
        {"right of the cut-out's chord", cutOut, {2.5, 1}, false},
        {"centre of the three quarters", threeQuarters, {0, 0}, true},
        {"far side of the three quarters", threeQuarters, {-0.5, 0.5}, true},
        {"this side of its chord", threeQuarters, {0.3, -0.3}, true},
        {"beyond its chord", threeQuarters, {0.6, -0.6}, false},
        {"centre of the round hole, on the chords", roundHole, {5, 5}, false},
        {"upper half of the round hole", roundHole, {5, 6.5}, false},
        {"lower half of the round hole", roundHole, {4, 3.5}, false},
        {"above the round hole", roundHole, {5, 7.5}, true},
        {"beside the round hole", roundHole, {8, 5}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " (" << c.point.x << "," << c.point.y << ")");
        EXPECT_EQ(c.shape.IsPointInside(c.point), c.inside);
    }
}

TEST(Shape, CopiesCloseTheirHoles) {
    // A hole that a coarse comparer took as closed: its last vertex is 0.5 from its first.
    const auto coarse = ApproximateComparer<double>::Make(1.0);
    const Loop nearlyClosed(Builder(std::vector<P>{{2, 2}, {2, 4}, {4, 4}, {2.5, 2}}), coarse);
    ASSERT_EQ(nearlyClosed.VertexCount(), 4u);
    Shape shape(Loop(Square(10, true)), {nearlyClosed});
    EXPECT_EQ(shape.GetInnerLoop(0).VertexCount(), 4u);

    // The copy constructor closes every inner loop with the default comparer; the outer loop is
    // copied as it is.
    const Shape copy(shape);
    ASSERT_EQ(copy.InnerLoops().size(), 1u);
    EXPECT_EQ(copy.GetInnerLoop(0).VertexCount(), 5u);
    EXPECT_EQ(copy.GetInnerLoop(0).LastVertex(), P(2, 2));
    ExpectEdgesConsistent(copy.GetInnerLoop(0).Data());
    EXPECT_EQ(copy.OuterLoop().VertexCount(), 5u);

    // Assignment closes only the inner loops it adds.
    Shape oneHole(Loop(Square(1, true)), {nearlyClosed});
    Shape twoHoles(Loop(Square(10, true)), {nearlyClosed, nearlyClosed});
    Shape target(Loop(Square(1, true)), {Loop(Around({{0, 0}, {1, 0}, {0, 1}}))});
    target = twoHoles;
    ASSERT_EQ(target.InnerLoops().size(), 2u);
    EXPECT_EQ(target.GetInnerLoop(0).VertexCount(), 4u);
    EXPECT_EQ(target.GetInnerLoop(1).VertexCount(), 5u);
    ExpectEdgesConsistent(target.GetInnerLoop(0).Data());
    ExpectEdgesConsistent(target.GetInnerLoop(1).Data());
    ExpectPoint(target.Bounds().max, P(10, 10));
    target = oneHole;
    EXPECT_EQ(target.InnerLoops().size(), 1u);

    Shape moved(std::move(target));
    EXPECT_EQ(moved.InnerLoops().size(), 1u);
    ExpectEdgesConsistent(moved.OuterLoop().Data());
}

TEST(Shape, BoundsCentroidAndTransformFollowTheOuterLoop) {
    Shape shape(Loop(Square(4, true)), {Loop(Around({{1, 1}, {1, 2}, {2, 2}}))});
    ExpectPoint(shape.Bounds().min, P(0, 0));
    ExpectPoint(shape.Bounds().max, P(4, 4));
    ExpectPoint(shape.Centroid(), P(2, 2));
    shape.InplaceTransform(Translation(1, 2));
    ExpectPoint(shape.Bounds().min, P(1, 2));
    ExpectPoint(shape.GetInnerLoop(0).FirstVertex(), P(2, 3));
    ExpectEdgesConsistent(shape.GetInnerLoop(0).Data());
}

} // namespace
