// Regions: an outer loop with holes, and the point-in-region test.
#pragma once

#include "zelkon/geom/PolyCurves.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace zelkon::geom {

// One point-in-region test by winding number. Every edge counts as its directed chord: an arc
// from its own Start() to its own End().
template <typename P>
class PointInPolygonEdgeVisitor
    : public CurveVisitor<PointInPolygonEdgeVisitor<P>, typename P::value_type, void> {
public:
    using T = typename P::value_type;

    explicit PointInPolygonEdgeVisitor(const P& point) : point(point) {}

    void VisitInvariant(const LineSegment<T, 2>& s) { Chord(s.start, s.end); }
    void VisitInvariant(const CircularArc2<T>& a) { Chord(a.Start(), a.End()); }

    int winding = 0;
    P point;

private:
    void Chord(const P& s, const P& e) {
        const T eps = ApproximateComparer<T>::DefaultComparer().linear;
        const P& p = point;
        const T t = (e.x - s.x) * (p.y - s.y) - (p.x - s.x) * (e.y - s.y);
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
