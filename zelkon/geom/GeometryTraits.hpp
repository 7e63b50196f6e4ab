// Compile-time facts about geometry types and uniform access to curve kinds.
#pragma once

#include "zelkon/geom/Lines.hpp"

namespace zelkon::geom {

namespace detail {

// Unbounded curves (Line2, Circle2): point test and the curve itself as base curve.
template <typename C, typename Base> struct CurveTraitsImpl {
    using Curve = C;
    using BaseCurve = Base;

    template <typename Point, typename Comparer>
    static bool CurveContainsPoint(const C& curve, const Point& p, const Comparer& apx) {
        return curve.CurveContainsPoint(p, apx);
    }
    static Base GetBaseCurve(const C& curve) { return curve; }
};

// Bounded curves (LineSegment over Line2, CircularArc2 over Circle2): their end points.
template <typename C, typename Base> struct FiniteCurveTraitsImpl {
    using Curve = C;
    using BaseCurve = Base;

    static auto Start(const C& curve) { return curve.Start(); }
    static auto End(const C& curve) { return curve.End(); }
};

} // namespace detail

template <typename G> struct GeometryTraits {
    static constexpr bool IsSegment = false;
    static constexpr int Dim = 0;
};

template <typename T> struct GeometryTraits<Line2<T>> : detail::CurveTraitsImpl<Line2<T>, Line2<T>> {
    static constexpr bool IsSegment = false;
    static constexpr int Dim = 2;
};

template <typename T>
struct GeometryTraits<LineSegment<T, 2>> : detail::FiniteCurveTraitsImpl<LineSegment<T, 2>, Line2<T>> {
    static constexpr bool IsSegment = true;
    static constexpr int Dim = 2;
};

} // namespace zelkon::geom
