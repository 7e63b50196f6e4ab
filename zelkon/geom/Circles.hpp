// Circles and circular arcs.
#pragma once

#include "zelkon/ZelkonException.hpp"
#include "zelkon/geom/GeometryTraits.hpp"
#include "zelkon/geom/Lines.hpp"

#include <boost/variant/get.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace zelkon::geom {

// Declared ahead because the two types refer to each other: a circle can be built from an arc, and
// an arc's FromPoints starts from a circle.
template <typename T> class Circle2;
template <typename T> class CircularArc2;

namespace detail {
template <typename T> constexpr T TwoPi() {
    return T(6.283185307179586);
}
template <typename T> constexpr T DegreesPerRadian() {
    return T(57.29577951308232);
}
// fmod by 2π, then into (0, 2π].
template <typename T> T NormalizedAngle(T angle) {
    // std::fmod keeps the sign of the angle, so a result of zero or less is moved up one turn:
    // -π/2 becomes 3π/2, and both 0 and 2π become 2π.
    const T x = std::fmod(angle, TwoPi<T>());
    return x > T(0) ? x : x + TwoPi<T>();
}
} // namespace detail

// Centre and radius of the circle-like types; F is the derived type's GeometryFlags value.
template <typename D, typename T, GeometryFlags F> class CircleBase2 {
public:
    using Point = glm::vec<2, T>;
    using Comparer = ApproximateComparer<T>;
    // Known at compile time from the template argument, so the kind can be told without a virtual
    // call or a stored field.
    static constexpr GeometryFlags Flags = F;

    Point centre;
    T radius;

    CircleBase2() : centre(T(0)), radius(T(0)) {}
    CircleBase2(const Point& c, T r) : centre(c), radius(r) {}

    static const Comparer& DefaultApx() { return Comparer::DefaultComparer(); }

    // "C: (x,y) r: radius"
    std::ostream& PrintImpl(std::ostream& out) const {
        return out << "C: "
                   << "(" << centre.x << "," << centre.y << ")"
                   << " r: " << radius;
    }
};

template <typename T> class Circle2 : public CircleBase2<Circle2<T>, T, GeometryFlags::Circle> {
    using Base = CircleBase2<Circle2<T>, T, GeometryFlags::Circle>;

public:
    using typename Base::Comparer;
    using typename Base::Point;

    Circle2() = default;
    Circle2(const Point& c, T r) : Base(c, r) {}
    Circle2(T cx, T cy, T r) : Base(Point(cx, cy), r) {}
    Circle2(const Circle2&) = default;
    Circle2& operator=(const Circle2&) = default;
    // Drops the start and sweep. It is explicit, so an arc never turns into a full circle
    // unnoticed.
    explicit Circle2(const CircularArc2<T>& arc) : Base(arc.centre, arc.radius) {}

    // Throws ZeroDirectionVectorException when two consecutive points coincide, and
    // boost::bad_get when the bisectors do not meet in one point (collinear points, p1 == p3).
    static Circle2 FromPoints(const Point& p1, const Point& p2, const Point& p3) {
        const Comparer& apx = Base::DefaultApx();
        // Each bisector runs through a chord's midpoint, with the chord turned by a right angle as
        // its direction. For (1,0), (0,1), (-1,0) they pass through (0.5,0.5) along (1,1) and
        // (-0.5,0.5) along (-1,1), and meet at the centre (0,0).
        const Line2<T> bisector12((p1 + p2) / T(2), Point(p2.y - p1.y, p1.x - p2.x), apx);
        const Line2<T> bisector23((p2 + p3) / T(2), Point(p3.y - p2.y, p2.x - p3.x), apx);
        const IntersectionResult2<T> meet = bisector12.Intersect(bisector23, apx);
        const Point centre = boost::get<Point>(meet.Value);
        // Measuring from p1 is enough: a point on both bisectors is equally far from all three
        // points.
        return Circle2(centre, glm::distance(p1, centre));
    }

    bool CurveContainsPoint(const Point&, const Comparer& = Base::DefaultApx()) const {
        throw NotImplementedException("Circle2::CurveContainsPoint()");
    }
};

// The sweep is signed: positive runs counter-clockwise from the start angle.
template <typename T>
class CircularArc2 : public CircleBase2<CircularArc2<T>, T, GeometryFlags::CircularArc> {
    using Base = CircleBase2<CircularArc2<T>, T, GeometryFlags::CircularArc>;

public:
    using typename Base::Comparer;
    using typename Base::Point;

    // Both angles are in radians and stored as given, without being brought into one turn;
    // EndAngle() normalizes only its result.
    T start;
    T sweep;

    CircularArc2() : start(T(0)), sweep(T(0)) {}
    CircularArc2(const Point& c, T r, T startAngle, T sweepAngle)
        : Base(c, r), start(startAngle), sweep(sweepAngle) {}
    CircularArc2(T cx, T cy, T r, T startAngle, T sweepAngle)
        : Base(Point(cx, cy), r), start(startAngle), sweep(sweepAngle) {}
    CircularArc2(const CircularArc2&) = default;
    CircularArc2& operator=(const CircularArc2&) = default;
    // Accepts a circle or another arc through their common base and takes only the centre and
    // radius from it.
    template <typename D, GeometryFlags F>
    CircularArc2(const CircleBase2<D, T, F>& circle, T startAngle, T sweepAngle)
        : Base(circle.centre, circle.radius), start(startAngle), sweep(sweepAngle) {}

    T StartAngle() const { return start; }
    // In (0, 2π].
    T EndAngle() const { return detail::NormalizedAngle(start + sweep); }

    Point Start() const { return PointAt(start); }
    Point End() const { return PointAt(start + sweep); }

    // The end points and every axis extreme of the circle that the arc passes between them.
    AABB<T, 2> Bounds() const {
        AABB<T, 2> box = AABB<T, 2>::FromPoints(Start(), End());
        // A negative sweep ends below its start, so the angles are ordered first and the loop need
        // not care about the direction.
        const T lo = std::min(start, start + sweep);
        const T hi = std::max(start, start + sweep);
        const T quarter = detail::TwoPi<T>() / T(4);
        const Point extremes[4] = {Point(T(1), T(0)), Point(T(0), T(1)), Point(T(-1), T(0)),
                                   Point(T(0), T(-1))};
        for (int k = 0; k < 4; ++k) {
            // The first angle of this extreme beyond lo; one at an end is the end point itself.
            const T axis = T(k) * quarter;
            // floor plus one turn gives the first such angle strictly above lo. With lo = π/4 and
            // hi = 3π/4, the top extreme gets π/2 and is added, while the right one gets 2π and is
            // skipped. Later repeats are the same point, so the first is enough.
            const T next = axis + detail::TwoPi<T>() * (std::floor((lo - axis) / detail::TwoPi<T>()) + T(1));
            if (next < hi)
                box += AABB<T, 2>::FromPoints(this->centre + this->radius * extremes[k]);
        }
        return box;
    }

    // From p1 through p2 to p3; the comparer only decides the turn of nearly collinear points.
    // Fails as Circle2::FromPoints does.
    static CircularArc2 FromPoints(const Point& p1, const Point& p2, const Point& p3,
                                   const Comparer& apx = Base::DefaultApx()) {
        const Circle2<T> circle = Circle2<T>::FromPoints(p1, p2, p3);
        const Point& c = circle.centre;
        // Both angles are put into (0, 2π], so their difference is below one turn and the two
        // cases further down cover every order.
        const T a1 = detail::NormalizedAngle(std::atan2(p1.y - c.y, p1.x - c.x));
        const T a3 = detail::NormalizedAngle(std::atan2(p3.y - c.y, p3.x - c.x));
        const Point u = p2 - p1;
        const Point w = p3 - p1;
        // Cross product of p1→p2 and p1→p3: positive when the path through p2 bends left, that is,
        // counter-clockwise.
        const T turn = u.x * w.y - u.y * w.x;
        const bool counterClockwise = !apx.IsAbove(-turn, T(0));
        const T v = std::max(a1, a3) - std::min(a1, a3);
        T sweep;
        // The sweep must end at a3 in the direction found. From (1,0) through (0,1) to (-1,0), a1
        // is 2π, a3 is π and the turn is 2, so the sweep is 2π - π = π. The reverse path has a1 =
        // π, a3 = 2π and turn -2, which gives π - 2π = -π.
        if (a3 > a1)
            sweep = counterClockwise ? v : v - detail::TwoPi<T>();
        else
            sweep = counterClockwise ? detail::TwoPi<T>() - v : -v;
        return CircularArc2(circle, a1, sweep);
    }

    bool CurveContainsPoint(const Point&, const Comparer& = Base::DefaultApx()) const {
        throw NotImplementedException("CircularArc2::CurveContainsPoint()");
    }

    // "(start) -> (end) | C: (centre) r: radius | start° -> end°"
    std::ostream& PrintImpl(std::ostream& out) const {
        const Point s = Start();
        const Point e = End();
        out << "(" << s.x << "," << s.y << ")"
            << " -> "
            << "(" << e.x << "," << e.y << ")"
            << " | ";
        // The base version is named explicitly because this method hides it; an unqualified call
        // would recurse without end.
        Base::PrintImpl(out);
        // The start is printed as stored but the end normalized: start 3π/2 with sweep π prints
        // 270° -> 90°.
        return out << " | " << start * detail::DegreesPerRadian<T>() << "\u00B0 -> "
                   << EndAngle() * detail::DegreesPerRadian<T>() << "\u00B0";
    }

private:
    // Takes any angle, also beyond one turn or negative, since cosine and sine repeat; Start() and
    // End() therefore pass theirs unnormalized.
    Point PointAt(T angle) const {
        return this->centre + this->radius * Point(std::cos(angle), std::sin(angle));
    }
};

template <typename T> std::ostream& operator<<(std::ostream& out, const Circle2<T>& circle) {
    return circle.PrintImpl(out);
}
// A separate overload for arcs, so that the arc's own PrintImpl is chosen rather than the shared
// one.
template <typename T> std::ostream& operator<<(std::ostream& out, const CircularArc2<T>& arc) {
    return arc.PrintImpl(out);
}

template <typename T> struct GeometryTraits<Circle2<T>> : detail::CurveTraitsImpl<Circle2<T>, Circle2<T>> {
    static constexpr bool IsSegment = false;
    static constexpr int Dim = 2;
};

// The arc names Circle2 as its second curve type, the circle it lies on, and is marked as a
// segment where the full circle is not.
template <typename T>
struct GeometryTraits<CircularArc2<T>> : detail::FiniteCurveTraitsImpl<CircularArc2<T>, Circle2<T>> {
    static constexpr bool IsSegment = true;
    static constexpr int Dim = 2;
};

} // namespace zelkon::geom
