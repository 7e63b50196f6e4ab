// Infinite lines, segments and their intersections.
#pragma once

#include "zelkon/geom/AABB.hpp"
#include "zelkon/geom/ApproximateComparer.hpp"
#include "zelkon/geom/GeometryException.hpp"
#include "zelkon/geom/GeometryFlags.hpp"

#include <boost/variant.hpp>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <ostream>
#include <utility>

namespace zelkon::geom {

template <typename T> class Line2;
template <typename T, int N> class LineSegment;
template <typename T> struct IntersectionResult2;

namespace detail {
inline const char* ZeroDirectionText() {
    return "Direction vector of a line can't be zero!";
}
} // namespace detail

// a·x + b·y + c = 0; (a, b) is the normal, (-b, a) the direction the line was built with.
template <typename T> class Line2 {
public:
    using Point = glm::vec<2, T>;
    using Comparer = ApproximateComparer<T>;

    T a = T(0);
    T b = T(0);
    T c = T(0);

    Line2() = default;
    Line2(T a_, T b_, T c_) : a(a_), b(b_), c(c_) {}
    Line2(const Point& p, const Point& d, const Comparer& apx = DefaultApx()) { Construct(p, d, apx); }
    explicit Line2(const LineSegment<T, 2>& s, const Comparer& apx = DefaultApx()) {
        Construct(s.start, s.end - s.start, apx);
    }

    static const Comparer& DefaultApx() { return Comparer::DefaultComparer(); }

    // Throws ZeroDirectionVectorException when d is (nearly) zero.
    void Construct(const Point& p, const Point& d, const Comparer& apx = DefaultApx()) {
        a = d.y;
        b = -d.x;
        if (apx.IsZero(a) && apx.IsZero(b))
            throw ZeroDirectionVectorException(detail::ZeroDirectionText());
        c = p.y * d.x - p.x * d.y;
    }

    AABB<T, 2> Bounds() const { return AABB<T, 2>::Infinite(); }

    Point SomePoint(const Comparer& apx = DefaultApx()) const {
        if (apx.IsZero(b))
            return Point(-c / a, T(0));
        return Point(T(0), -c / b);
    }

    bool CurveContainsPoint(const Point& p, const Comparer& apx = DefaultApx()) const {
        const T v = a * p.x + b * p.y + c;
        return apx.IsSquareZero(v * v / (a * a + b * b));
    }

    IntersectionResult2<T> Intersect(const Line2& other, const Comparer& apx = DefaultApx()) const;
    IntersectionResult2<T> Intersect(const LineSegment<T, 2>& s, const Comparer& apx = DefaultApx()) const;

    // This whole line, or none.
    IntersectionResult2<T> LineIsc_IfTrue(bool flag) const;
};

// Exactly two points, so that two consecutive points of an array have a segment's layout.
template <typename T> class LineSegment<T, 2> {
public:
    using Point = glm::vec<2, T>;
    using Comparer = ApproximateComparer<T>;
    using Matrix = glm::mat<3, 3, T>;

    Point start;
    Point end;

    LineSegment() : start(T(0)), end(T(0)) {}
    LineSegment(const Point& s, const Point& e) : start(s), end(e) {}
    LineSegment(T sx, T sy, T ex, T ey) : start(sx, sy), end(ex, ey) {}
    LineSegment(const LineSegment&) = default;
    LineSegment& operator=(const LineSegment&) = default;

    static const Comparer& DefaultApx() { return Comparer::DefaultComparer(); }

    const Point& Start() const { return start; }
    const Point& End() const { return end; }
    Point Dir() const { return end - start; }
    T Length() const { return glm::length(Dir()); }
    T Length2() const {
        const Point d = Dir();
        return d.x * d.x + d.y * d.y;
    }

    // With the default comparer; throws ZeroDirectionVectorException for a (nearly) zero length.
    Line2<T> Line() const { return Line2<T>(start, Dir(), DefaultApx()); }

    AABB<T, 2> Bounds() const { return AABB<T, 2>::FromPoints(start, end); }

    void InplaceTransform(const Matrix& m) {
        start = Transformed(m, start);
        end = Transformed(m, end);
    }

    void Offset(const Point& v) {
        start += v;
        end += v;
    }
    LineSegment Offseted(const Point& v) const {
        LineSegment copy(*this);
        copy.Offset(v);
        return copy;
    }
    // A positive distance moves the segment to the left of its direction.
    void Offset(T d) {
        const Point dir = Dir();
        Offset(Point(-dir.y, dir.x) * (d / Length()));
    }
    LineSegment Offseted(T d) const {
        LineSegment copy(*this);
        copy.Offset(d);
        return copy;
    }

    // 0 when x is the longer extent, else 1 (a tie gives 1).
    int LongestCoord() const {
        const Point d = Dir();
        return std::abs(d.x) > std::abs(d.y) ? 0 : 1;
    }
    // k must be 0 or 1.
    void OrderByCoord(int k) {
        if (start[k] > end[k])
            std::swap(start, end);
    }
    LineSegment OrderedByCoord(int k) const {
        LineSegment copy(*this);
        copy.OrderByCoord(k);
        return copy;
    }

    // The point and the one after it, seen as a segment, without copying.
    static LineSegment& Cast(Point* p) { return *reinterpret_cast<LineSegment*>(p); }
    static const LineSegment& Cast(const Point* p) { return *reinterpret_cast<const LineSegment*>(p); }
    static LineSegment& Cast(Point& p) { return Cast(&p); }
    static const LineSegment& Cast(const Point& p) { return Cast(&p); }

    bool ContainsPoint(const Point& p, const Comparer& apx = DefaultApx()) const {
        return apx.IsZero(Length() - (glm::distance(p, start) + glm::distance(p, end)));
    }
    bool CurveContainsPoint(const Point& p, const Comparer& apx = DefaultApx()) const {
        return ContainsPoint(p, apx);
    }

    IntersectionResult2<T> Intersect(const LineSegment& other, const Comparer& apx = DefaultApx()) const;
    IntersectionResult2<T> Intersect(const Line2<T>& l, const Comparer& apx = DefaultApx()) const {
        return l.Intersect(*this, apx);
    }

    // The common part of two collinear segments.
    static IntersectionResult2<T> CommonLineIntersection(const LineSegment& s1, const LineSegment& s2,
                                                         const Comparer& apx = DefaultApx());

private:
    static Point Transformed(const Matrix& m, const Point& p) {
        const glm::vec<3, T> h = m * glm::vec<3, T>(p.x, p.y, T(1));
        return Point(h.x / h.z, h.y / h.z);
    }
};

// Value and Type always agree: 0 with None, a point with Point, a line with Line, a segment
// with LineSegment. Overlap marks results of the collinear cases involving a segment.
template <typename T> struct IntersectionResult2 {
    using Point = glm::vec<2, T>;
    using ValueType = boost::variant<int, Point, LineSegment<T, 2>, Line2<T>>;

    ValueType Value = 0;
    GeometryFlags Type = GeometryFlags::None;
    bool Overlap = false;

    static IntersectionResult2 None() { return {}; }
    static IntersectionResult2 OfPoint(const Point& p, bool overlap) {
        return {p, GeometryFlags::Point, overlap};
    }
    static IntersectionResult2 OfLine(const Line2<T>& l) { return {l, GeometryFlags::Line, false}; }
    static IntersectionResult2 OfSegment(const LineSegment<T, 2>& s, bool overlap) {
        return {s, GeometryFlags::LineSegment, overlap};
    }
};

template <typename T> IntersectionResult2<T> Line2<T>::LineIsc_IfTrue(bool flag) const {
    return flag ? IntersectionResult2<T>::OfLine(*this) : IntersectionResult2<T>::None();
}

template <typename T>
IntersectionResult2<T> Line2<T>::Intersect(const Line2& other, const Comparer& apx) const {
    const T a1 = a, b1 = b, c1 = c;
    const T a2 = other.a, b2 = other.b, c2 = other.c;
    if (apx.IsZero(a1)) {
        // Only this line is checked: a degenerate other line gives no error.
        if (apx.IsZero(b1))
            throw ZeroDirectionVectorException(detail::ZeroDirectionText());
        const T d = (b2 / b1) * c1 - c2;
        if (apx.IsZero(a2))
            return LineIsc_IfTrue(apx.IsZero(d));
        return IntersectionResult2<T>::OfPoint(Point(d / a2, -c1 / b1), false);
    }
    const T f = a2 / a1;
    const T D = b2 - f * b1;
    const T E = f * c1 - c2;
    if (apx.IsZero(D))
        return LineIsc_IfTrue(apx.IsZero(E));
    const T y = E / D;
    const T x = -(c1 + b1 * y) / a1;
    return IntersectionResult2<T>::OfPoint(Point(x, y), false);
}

template <typename T>
IntersectionResult2<T> Line2<T>::Intersect(const LineSegment<T, 2>& s, const Comparer& apx) const {
    const IntersectionResult2<T> r = Intersect(s.Line(), apx);
    if (r.Type == GeometryFlags::Point) {
        const Point& p = boost::get<Point>(r.Value);
        const T length = s.Length();
        if (apx.Equal(p, s.start) || apx.Equal(p, s.end) ||
            (glm::distance(p, s.start) - apx.linear < length &&
             glm::distance(p, s.end) - apx.linear < length))
            return r;
        return IntersectionResult2<T>::None();
    }
    if (r.Type == GeometryFlags::Line)
        return IntersectionResult2<T>::OfSegment(s, true);
    return IntersectionResult2<T>::None();
}

template <typename T>
IntersectionResult2<T> LineSegment<T, 2>::Intersect(const LineSegment& other, const Comparer& apx) const {
    const Point& a = start;
    const Point& b = end;
    const Point& c = other.start;
    const Point& d = other.end;
    const Point cd = c - d;
    const Point ab = a - b;
    const T g = cd.y * ab.x - ab.y * cd.x;
    if (apx.IsSquareZero(g)) {
        // Parallel. Collinearity is tested on the longer segment's line: on a segment of zero
        // length the test would vanish whatever the other segment is.
        const bool firstLonger = Length() >= other.Length();
        if (apx.IsZero(firstLonger ? Length() : other.Length()))
            return glm::distance(a, c) < apx.linear ? IntersectionResult2<T>::OfPoint(a, true)
                                                    : IntersectionResult2<T>::None();
        const T h = firstLonger ? (b.y - c.y) * (a.x - c.x) - (a.y - c.y) * (b.x - c.x)
                                : (d.y - a.y) * (c.x - a.x) - (c.y - a.y) * (d.x - a.x);
        if (apx.IsSquareZero(h))
            return CommonLineIntersection(*this, other, apx);
        return IntersectionResult2<T>::None();
    }
    const T h1 = a.x * b.y - a.y * b.x;
    const T h2 = c.x * d.y - c.y * d.x;
    const Point p = (cd * h1 - ab * h2) / g;
    if (ContainsPoint(p, apx) && other.ContainsPoint(p, apx))
        return IntersectionResult2<T>::OfPoint(p, false);
    return IntersectionResult2<T>::None();
}

template <typename T>
IntersectionResult2<T> LineSegment<T, 2>::CommonLineIntersection(const LineSegment& s1, const LineSegment& s2,
                                                                 const Comparer& apx) {
    const int k = (s1.Length() >= s2.Length() ? s1 : s2).LongestCoord();
    const LineSegment o1 = s1.OrderedByCoord(k);
    const LineSegment o2 = s2.OrderedByCoord(k);
    const Point lo = o2.start[k] > o1.start[k] ? o2.start : o1.start;
    const Point hi = o1.end[k] > o2.end[k] ? o2.end : o1.end;
    if (apx.IsAbove(lo[k], hi[k]))
        return IntersectionResult2<T>::None();
    if (apx.IsZero(lo[k] - hi[k]))
        return IntersectionResult2<T>::OfPoint(lo, true);
    return IntersectionResult2<T>::OfSegment(LineSegment(lo, hi), true);
}

// [LS:(x,y)->(x,y)] in the stream's current number format.
template <typename T> std::ostream& operator<<(std::ostream& out, const LineSegment<T, 2>& s) {
    return out << "[LS:"
               << "(" << s.start.x << "," << s.start.y << ")"
               << "->"
               << "(" << s.end.x << "," << s.end.y << ")"
               << "]";
}

} // namespace zelkon::geom
