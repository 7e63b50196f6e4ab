// Curves that are a segment or an arc, the visitors that dispatch over them, and the selection
// of one kind from a range of them.
#pragma once

#include "zelkon/geom/Circles.hpp"
#include "zelkon/geom/GeometryTraits.hpp"
#include "zelkon/geom/Lines.hpp"

#include <boost/range/adaptor/filtered.hpp>
#include <boost/range/adaptor/transformed.hpp>
#include <boost/range/value_type.hpp>
#include <boost/variant.hpp>

#include <cstddef>
#include <type_traits>
#include <utility>

namespace zelkon::geom {

namespace detail {

// The edge index of a visitor that is not given one.
struct EmptyIdx {};

struct CurveVisitorTag {};

template <typename K> const K& Deref(const K& curve) {
    return curve;
}
template <typename K> const K& Deref(const K* curve) {
    return *curve;
}
// The curve kind behind a variant alternative (the kind itself, or a pointer to it).
template <typename A> using KindOf = std::decay_t<decltype(Deref(std::declval<const A&>()))>;

template <typename... H> struct Overloaded : H... {
    explicit Overloaded(H... handlers) : H(std::move(handlers))... {}
    using H::operator()...;
};

} // namespace detail

// The base of every edge visitor: V provides VisitInvariant for a LineSegment and for a
// CircularArc2. With an unsigned index I, the edge walk advances `index` after each edge.
template <typename V, typename T, typename R, typename I = detail::EmptyIdx>
class CurveVisitor : public detail::CurveVisitorTag {
public:
    using Scalar = T;
    using Result = R;
    using Index = I;
    static constexpr bool Indexed = !std::is_same<I, detail::EmptyIdx>::value;

    I index{};

    V& derived() { return static_cast<V&>(*this); }
    const V& derived() const { return static_cast<const V&>(*this); }
};

template <typename V> struct IsCurveVisitor : std::is_base_of<detail::CurveVisitorTag, std::decay_t<V>> {};

template <typename A, typename B = void, typename C = void, typename D = void> class VariantCurveBase;

// The owning form holds a LineSegment or a CircularArc2, the view form a pointer to one.
template <typename A, typename B> class VariantCurveBase<A, B, void, void> {
public:
    using VariantType = boost::variant<A, B>;
    using Scalar = typename detail::KindOf<A>::Point::value_type;
    using Point = glm::vec<2, Scalar>;

    VariantCurveBase(const A& a) : value(a) {}
    VariantCurveBase(const B& b) : value(b) {}

    const VariantType& Variant() const { return value; }
    VariantType& Variant() { return value; }

    // 0 or 1 for the place of kind K, -1 when it is neither.
    template <typename K> static constexpr int KindIndex() {
        return std::is_same<detail::KindOf<A>, K>::value   ? 0
               : std::is_same<detail::KindOf<B>, K>::value ? 1
                                                           : -1;
    }
    template <typename K> bool Holds() const { return value.which() == KindIndex<K>(); }

    // f called with the held curve (a view dereferences its pointer).
    template <typename F> decltype(auto) Apply(F&& f) const {
        if (value.which() == 0)
            return f(detail::Deref(boost::get<A>(value)));
        return f(detail::Deref(boost::get<B>(value)));
    }
    template <typename V> decltype(auto) Dispatch(V& visitor) const {
        return Apply(
            [&visitor](const auto& curve) -> decltype(auto) { return visitor.VisitInvariant(curve); });
    }

    Point Start() const {
        return Apply([](const auto& curve) { return Point(curve.Start()); });
    }
    Point End() const {
        return Apply([](const auto& curve) { return Point(curve.End()); });
    }
    GeometryFlags GetGeomType() const;

private:
    VariantType value;
};

template <typename T> using VariantCurve2 = VariantCurveBase<LineSegment<T, 2>, CircularArc2<T>>;
template <typename T>
using VariantCurveView2 = VariantCurveBase<const LineSegment<T, 2>*, const CircularArc2<T>*>;

namespace detail {

// One handler per curve kind; with an unsigned index each handler also gets the edge index.
template <typename I, typename T, typename R, typename... H>
class MatchCurveVisitor : public CurveVisitor<MatchCurveVisitor<I, T, R, H...>, T, R, I> {
public:
    explicit MatchCurveVisitor(H... handlers) : handlers(std::move(handlers)...) {}

    R VisitInvariant(const LineSegment<T, 2>& segment) { return Call(segment); }
    R VisitInvariant(const CircularArc2<T>& arc) { return Call(arc); }

private:
    template <typename K> R Call(const K& curve) {
        if constexpr (std::is_same<I, EmptyIdx>::value)
            return handlers(curve);
        else
            return handlers(curve, this->index);
    }

    Overloaded<H...> handlers;
};

template <typename T, typename... H> auto MatchCurves(H... handlers) {
    using R = std::invoke_result_t<Overloaded<H...>&, const LineSegment<T, 2>&>;
    return MatchCurveVisitor<EmptyIdx, T, R, H...>(std::move(handlers)...);
}
template <typename T, typename I = std::size_t, typename... H> auto MatchCurvesIndexed(H... handlers) {
    using R = std::invoke_result_t<Overloaded<H...>&, const LineSegment<T, 2>&, I>;
    return MatchCurveVisitor<I, T, R, H...>(std::move(handlers)...);
}

// Start, End, Bounds and the point test of a variant curve, per held kind.
template <typename V, typename T> struct VariantSegmentTraits2Impl {
    using Point = glm::vec<2, T>;

    static Point Start(const V& curve) { return curve.Start(); }
    static Point End(const V& curve) { return curve.End(); }
    static AABB<T, 2> Bounds(const V& curve) {
        return curve.Apply([](const auto& held) { return held.Bounds(); });
    }
    static bool CurveContainsPoint(const V& curve, const Point& p, const ApproximateComparer<T>& apx) {
        return curve.Apply([&](const auto& held) { return CurveContainsPointOf(held, p, apx); });
    }

private:
    static bool CurveContainsPointOf(const LineSegment<T, 2>& s, const Point& p,
                                     const ApproximateComparer<T>& apx) {
        return s.ContainsPoint(p, apx);
    }
    static bool CurveContainsPointOf(const CircularArc2<T>& a, const Point& p,
                                     const ApproximateComparer<T>& apx) {
        return a.CurveContainsPoint(p, apx);
    }
};

} // namespace detail

template <typename A, typename B> GeometryFlags VariantCurveBase<A, B, void, void>::GetGeomType() const {
    auto visitor =
        detail::MatchCurves<Scalar>([](const LineSegment<Scalar, 2>&) { return GeometryFlags::LineSegment; },
                                    [](const CircularArc2<Scalar>&) { return GeometryFlags::CircularArc; });
    return Dispatch(visitor);
}

template <typename A, typename B>
struct GeometryTraits<VariantCurveBase<A, B, void, void>>
    : detail::VariantSegmentTraits2Impl<VariantCurveBase<A, B, void, void>,
                                        typename VariantCurveBase<A, B, void, void>::Scalar> {
    static constexpr bool IsSegment = true;
    static constexpr int Dim = 2;
};

// Holds when the variant curve is of kind K.
template <typename V, typename K> struct CurveFilter {
    bool operator()(const V& curve) const { return curve.template Holds<K>(); }
};

// The held curve of kind K, copied.
template <typename V, typename K> struct ConvertFunctor {
    using result_type = K;
    K operator()(const V& curve) const {
        return curve.Apply([](const auto& held) -> K {
            if constexpr (std::is_same<std::decay_t<decltype(held)>, K>::value)
                return held;
            else
                throw boost::bad_get();
        });
    }
};

template <typename V, typename K> auto FilterAllCurves() {
    return boost::adaptors::filtered(CurveFilter<V, K>());
}

namespace ranges {
template <typename V, typename K> auto ConvertAll() {
    return boost::adaptors::transformed(ConvertFunctor<V, K>());
}
} // namespace ranges

// A lazy range of the curves of kind K in the given range, in order, as K. The range must
// outlive the result.
template <typename K, typename Range> auto SelectCurves(const Range& range) {
    using V = typename boost::range_value<Range>::type;
    return range | FilterAllCurves<V, K>() | ranges::ConvertAll<V, K>();
}

} // namespace zelkon::geom
