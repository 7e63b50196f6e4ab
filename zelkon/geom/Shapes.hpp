// Regions: an outer loop with holes, and the point-in-region test.
#pragma once

#include "zelkon/geom/PolyCurves.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zelkon::geom {

// One point-in-region test by winding number. Every edge counts as its directed chord (an arc
// from its own Start() to its own End()); an arc adds the region between it and its chord.
template <typename P>
class PointInPolygonEdgeVisitor
    : public CurveVisitor<PointInPolygonEdgeVisitor<P>, typename P::value_type, void> {
public:
    using T = typename P::value_type;

    explicit PointInPolygonEdgeVisitor(const P& point) : point(point) {}

    void VisitInvariant(const LineSegment<T, 2>& s) { Chord(s.start, s.end, Side(s.start, s.end)); }
    // The chord, and the circular segment between arc and chord: the arc and its chord back
    // wind once around it, with the sweep (a full turn around the whole disc).
    void VisitInvariant(const CircularArc2<T>& a) {
        const T eps = ApproximateComparer<T>::DefaultComparer().linear;
        const P s = a.Start();
        const P e = a.End();
        T t = Side(s, e);
        if (a.sweep == T(0) || !(glm::distance(point, a.centre) < std::abs(a.radius) - eps)) {
            Chord(s, e, t);
            return;
        }
        if (!(t > eps || t < -eps)) {
            // On the chord inside the circle: decide the side as for a point just above it (the
            // height the crossings are counted at), or just right of a vertical chord.
            const T lean = std::abs(e.x - s.x) > eps ? e.x - s.x : s.y - e.y;
            t = lean > T(0) ? T(2) * eps : T(-2) * eps;
        }
        Chord(s, e, t);
        const int turn = a.sweep > T(0) ? 1 : -1;
        // A counter-clockwise arc lies right of its chord, a clockwise one left of it.
        if (std::abs(a.sweep) >= detail::TwoPi<T>() || (turn > 0 ? t < -eps : t > eps))
            winding += turn;
    }

    int winding = 0;
    P point;

private:
    // Positive when the point lies left of the directed chord from s to e.
    T Side(const P& s, const P& e) const {
        const P& p = point;
        return (e.x - s.x) * (p.y - s.y) - (p.x - s.x) * (e.y - s.y);
    }

    void Chord(const P& s, const P& e, T t) {
        const T eps = ApproximateComparer<T>::DefaultComparer().linear;
        const P& p = point;
        if (p.y > s.y - eps) {
            if (e.y > p.y + eps && t > eps)
                ++winding;
        } else if (p.y > e.y - eps && t < -eps) {
            --winding;
        }
    }
};

template <typename T> class Shape2 {
public:
    using Point = glm::vec<2, T>;
    using Loop = Loop2<T>;
    using Matrix = glm::mat<3, 3, T>;

    Shape2() = default;
    explicit Shape2(Loop outer, std::vector<Loop> inner = {})
        : outer(std::move(outer)), inner(std::move(inner)) {}
    // Inner loops are copied through the closing constructor: an open hole is closed in the copy.
    Shape2(const Shape2& other) : outer(other.outer) {
        inner.reserve(other.inner.size());
        for (const Loop& loop : other.inner)
            inner.emplace_back(loop, Loop::DefaultApx());
    }
    // Inner loops that replace existing ones are assigned as they are; new ones are closed.
    Shape2& operator=(const Shape2& other) {
        if (this == &other)
            return *this;
        outer = other.outer;
        const std::size_t kept = std::min(inner.size(), other.inner.size());
        inner.resize(kept);
        for (std::size_t i = 0; i < kept; ++i)
            inner[i] = other.inner[i];
        for (std::size_t i = kept; i < other.inner.size(); ++i)
            inner.emplace_back(other.inner[i], Loop::DefaultApx());
        return *this;
    }
    Shape2(Shape2&&) = default;
    Shape2& operator=(Shape2&&) = default;

    Loop& OuterLoop() { return outer; }
    const Loop& OuterLoop() const { return outer; }
    std::vector<Loop>& InnerLoops() { return inner; }
    const std::vector<Loop>& InnerLoops() const { return inner; }
    const Loop& GetInnerLoop(std::size_t i) const { return inner[i]; }

    // The outer loop's box; holes lie inside it.
    AABB<T, 2> Bounds() const { return outer.Bounds(); }
    Point Centroid() const { return outer.Centroid(); }
    void InplaceTransform(const Matrix& m) {
        outer.InplaceTransform(m);
        for (Loop& loop : inner)
            loop.InplaceTransform(m);
    }

    // By winding number over all loops: a hole running against the outer loop cuts the region
    // out, one running with it counts twice.
    bool IsPointInside(const Point& p) const {
        PointInPolygonEdgeVisitor<Point> visitor(p);
        outer.ForEachEdge(visitor);
        for (const Loop& loop : inner)
            loop.ForEachEdge(visitor);
        return visitor.winding != 0;
    }

private:
    Loop outer;
    std::vector<Loop> inner;
};

} // namespace zelkon::geom
