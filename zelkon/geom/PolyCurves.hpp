// Chains of straight and circular edges: the edge store, the builder, open chains and loops.
#pragma once

#include "zelkon/geom/Circles.hpp"
#include "zelkon/geom/GeometryException.hpp"
#include "zelkon/geom/Lines.hpp"
#include "zelkon/geom/VariantCurves.hpp"

#include <glm/mat3x3.hpp>

#include <cmath>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace zelkon::geom {

namespace detail {
inline std::size_t NextPowerOfTwo(std::size_t n) {
    std::size_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}
template <typename T> glm::vec<2, T> Transformed(const glm::mat<3, 3, T>& m, const glm::vec<2, T>& p) {
    const glm::vec<3, T> h = m * glm::vec<3, T>(p.x, p.y, T(1));
    return glm::vec<2, T>(h.x / h.z, h.y / h.z);
}
// The arc under an affine map that keeps circles (a similarity): the centre moves, the radius
// scales, the angles turn with the map, and a mirroring map reverses the sweep.
template <typename T> void TransformArc(const glm::mat<3, 3, T>& m, CircularArc2<T>& arc) {
    arc.centre = Transformed(m, arc.centre);
    const T det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    // The angle of the image of the x axis; 0 for a plain move, so stored angles stay exact.
    const T turn = std::atan2(m[0][1], m[0][0]);
    if (det < T(0)) {
        arc.start = turn - arc.start;
        arc.sweep = -arc.sweep;
    } else {
        arc.start = arc.start + turn;
    }
    arc.radius = arc.radius * std::sqrt(std::abs(det));
}
} // namespace detail

// Edge i runs from vertex i to vertex i + 1. A straight edge points at its start vertex (that
// vertex and the next one are the segment); an arc edge points into the arc list. Every
// operation that may enlarge a list grows it through the capacity guards, which re-point the
// edges. V is an owned point list or a reference to the owner's.
template <typename T, typename V> class PolyCurveData2 {
public:
    using Point = glm::vec<2, T>;
    using Points = std::vector<Point>;
    using Segment = LineSegment<T, 2>;
    using Arc = CircularArc2<T>;
    using Edge = VariantCurveView2<T>;
    using Comparer = ApproximateComparer<T>;
    using Matrix = glm::mat<3, 3, T>;

    template <typename W = V, std::enable_if_t<!std::is_reference<W>::value, int> = 0> PolyCurveData2() {}
    explicit PolyCurveData2(V points) : vertices(std::forward<V>(points)) {}
    PolyCurveData2(V points, std::vector<Arc> arcList)
        : vertices(std::forward<V>(points)), arcs(std::move(arcList)) {}
    // The edges must point into the given lists; moving keeps their storage.
    PolyCurveData2(V points, std::vector<Edge> edgeList, std::vector<Arc> arcList)
        : vertices(std::forward<V>(points)), arcs(std::move(arcList)), edges(std::move(edgeList)) {}
    template <typename W = V, std::enable_if_t<!std::is_reference<W>::value, int> = 0>
    PolyCurveData2(std::size_t vertexCount, std::size_t arcCount)
        : vertices(vertexCount, Point(T(0))), arcs(arcCount) {}
    PolyCurveData2(PolyCurveData2&&) = default;
    PolyCurveData2& operator=(PolyCurveData2&&) = default;
    // A copy's edges would point into the source.
    PolyCurveData2(const PolyCurveData2&) = delete;
    PolyCurveData2& operator=(const PolyCurveData2&) = delete;

    static const Comparer& DefaultApx() { return Comparer::DefaultComparer(); }

    const Points& Vertices() const { return vertices; }
    const std::vector<Edge>& Edges() const { return edges; }
    const std::vector<Arc>& Arcs() const { return arcs; }
    Points& _Vertices() { return vertices; }
    std::vector<Edge>& _Edges() { return edges; }
    std::vector<Arc>& _Arcs() { return arcs; }

    const Point& GetVertexAt(std::size_t i) const { return vertices[i]; }
    const Point& FirstVertex() const { return vertices.front(); }
    const Point& LastVertex() const { return vertices.back(); }
    std::size_t VertexCount() const { return vertices.size(); }
    std::size_t EdgeCount() const { return edges.size(); }
    std::size_t ArcCount() const { return arcs.size(); }

    // From the second point on, a straight edge from the previous vertex.
    void AppendPoint(const Point& p, const Comparer& = DefaultApx()) {
        const Point point = p; // p may be one of our own vertices
        GuardPointsCapacity(1);
        vertices.push_back(point);
        if (vertices.size() >= 2)
            edges.emplace_back(StraightEdgeAt(vertices.size() - 2));
    }

    // Appends the arc and an arc edge; no vertex.
    void AddCircularEdge(const Arc& arc) {
        const Arc copy = arc;
        GuardArcsCapacity(1);
        arcs.push_back(copy);
        edges.emplace_back(static_cast<const Arc*>(&arcs.back()));
    }

    void GuardPointsCapacity(std::size_t n) {
        const std::size_t need = vertices.size() + n;
        if (need < vertices.capacity())
            return;
        vertices.reserve(detail::NextPowerOfTwo(need));
        RepointStraightEdges();
    }

    void GuardArcsCapacity(std::size_t n) {
        const std::size_t need = arcs.size() + n;
        if (need < arcs.capacity())
            return;
        arcs.reserve(detail::NextPowerOfTwo(need));
        RepointArcEdges();
    }

    void InitAllStraight() {
        for (std::size_t i = 0; i + 1 < vertices.size(); ++i)
            edges.emplace_back(StraightEdgeAt(i));
    }

    // Closes with a straight edge back to the first vertex unless the chain is empty or closed.
    void CloseIfOpen(const Comparer& apx = DefaultApx()) {
        if (vertices.empty() || apx.Equal(vertices.front(), vertices.back()))
            return;
        AppendPoint(Point(vertices.front()), apx);
    }

    void OffsetVertices(const Point& v) {
        for (Point& p : vertices)
            p += v;
    }

    // Vertices and arcs; an arc keeps running between its vertices under moves, turns, mirrors
    // and uniform scales.
    void InplaceTransform(const Matrix& m) {
        for (Point& p : vertices)
            p = detail::Transformed(m, p);
        for (Arc& arc : arcs)
            detail::TransformArc(m, arc);
    }

    // Vertices and arcs, with the bulge of each arc.
    AABB<T, 2> Bounds() const {
        AABB<T, 2> box = AABB<T, 2>::Identity();
        for (const Point& p : vertices)
            box += AABB<T, 2>::FromPoints(p);
        for (const Arc& arc : arcs)
            box += arc.Bounds();
        return box;
    }

    // The mean of the vertices, the repeated first vertex of a closed chain counted once; the
    // origin for an empty chain.
    Point Centroid() const {
        std::size_t count = vertices.size();
        if (count > 1 && DefaultApx().Equal(vertices.front(), vertices.back()))
            --count;
        Point sum(T(0));
        for (std::size_t i = 0; i < count; ++i)
            sum += vertices[i];
        return count == 0 ? sum : sum / T(count);
    }

    // Throws boost::bad_get when edge i is of the other kind.
    template <typename K> K GetEdge(std::size_t i) const { return *boost::get<const K*>(edges[i].Variant()); }
    template <typename K> const K* TryGetEdge(std::size_t i) const {
        if (i >= edges.size())
            return nullptr;
        const K* const* held = boost::get<const K*>(&edges[i].Variant());
        return held ? *held : nullptr;
    }

    template <typename Visitor, std::enable_if_t<IsCurveVisitor<Visitor>::value, int> = 0>
    void ForEachEdge(Visitor&& visitor) const {
        for (const Edge& stored : edges) {
            const Edge edge = stored;
            edge.Dispatch(visitor);
            if constexpr (std::decay_t<Visitor>::Indexed)
                ++visitor.index;
        }
    }

    // Into a store whose vertices and arcs are copies of the source's and whose edge list is
    // empty: the source's edges, pointing into this store's lists.
    template <typename Source> void CopyEdgesFrom(const Source& source) {
        edges.reserve(detail::NextPowerOfTwo(source.EdgeCount()));
        std::size_t vertex = 0;
        std::size_t arc = 0;
        for (const Edge& edge : source.Edges()) {
            if (edge.template Holds<Segment>())
                edges.emplace_back(StraightEdgeAt(vertex));
            else
                edges.emplace_back(static_cast<const Arc*>(arcs.data() + arc++));
            ++vertex;
        }
    }

    // Arcs and edges are taken over whole. Vertices from elsewhere are copied, and the straight
    // edges then re-pointed at the copy: they pointed into the given list.
    void Assign(const Points& points, std::vector<Edge> edgeList, std::vector<Arc> arcList) {
        arcs = std::move(arcList);
        edges = std::move(edgeList);
        if (&points != &vertices) {
            vertices = points;
            RepointStraightEdges();
        }
    }

private:
    const Segment* StraightEdgeAt(std::size_t vertex) const {
        return &Segment::Cast(vertices.data() + vertex);
    }

    // The straight edges in order, one vertex per edge.
    void RepointStraightEdges() {
        std::size_t vertex = 0;
        for (Edge& edge : edges) {
            if (edge.template Holds<Segment>())
                edge = Edge(StraightEdgeAt(vertex));
            ++vertex;
        }
    }

    // The arc edges in order, one arc per arc edge.
    void RepointArcEdges() {
        std::size_t arc = 0;
        for (Edge& edge : edges)
            if (edge.template Holds<Arc>())
                edge = Edge(static_cast<const Arc*>(arcs.data() + arc++));
    }

    V vertices;
    std::vector<Arc> arcs;
    std::vector<Edge> edges;
};

template <typename T> class PolyBuilder2;

// Appends one segment or arc to a builder, matching it to the last vertex at either end.
template <typename T>
class AddSegment2PolyBuilderVisitor : public CurveVisitor<AddSegment2PolyBuilderVisitor<T>, T, void> {
public:
    using Point = glm::vec<2, T>;

    AddSegment2PolyBuilderVisitor(PolyBuilder2<T>& builder, const ApproximateComparer<T>& apx)
        : builder(builder), apx(apx) {}

    void VisitInvariant(const LineSegment<T, 2>& s) {
        auto& data = builder.Data();
        if (data.VertexCount() == 0) {
            data.AppendPoint(s.start, apx);
            data.AppendPoint(s.end, apx);
        } else if (apx.Equal(s.start, data.LastVertex())) {
            data.AppendPoint(s.end, apx);
        } else if (apx.Equal(s.end, data.LastVertex())) {
            data.AppendPoint(s.start, apx);
        } else {
            throw PolyBuildException(MismatchText());
        }
    }

    // An arc matched at its end point is stored reversed, so that every edge runs with the order
    // of the vertices (the point-in-region test and the host polygon read an arc's own ends).
    void VisitInvariant(const CircularArc2<T>& a) {
        auto& data = builder.Data();
        CircularArc2<T> stored = a;
        Point target;
        bool first = false;
        if (data.VertexCount() == 0) {
            first = true;
            target = a.End();
        } else if (apx.Equal(a.Start(), data.LastVertex())) {
            target = a.End();
        } else if (apx.Equal(a.End(), data.LastVertex())) {
            target = a.Start();
            stored = CircularArc2<T>(a.centre, a.radius, a.start + a.sweep, -a.sweep);
        } else {
            throw PolyBuildException(MismatchText());
        }
        if (first)
            data.AppendPoint(a.Start(), apx);
        data.GuardPointsCapacity(1);
        data.GuardArcsCapacity(1);
        data._Vertices().push_back(target);
        data.AddCircularEdge(stored);
    }

private:
    static const char* MismatchText() { return "Segment point mismatch!"; }

    PolyBuilder2<T>& builder;
    const ApproximateComparer<T>& apx;
};

// A chain under construction.
template <typename T> class PolyBuilder2 {
public:
    using Point = glm::vec<2, T>;
    using Store = PolyCurveData2<T, std::vector<Point>>;
    using Comparer = ApproximateComparer<T>;

    PolyBuilder2() = default;
    // A straight edge for every consecutive pair of the points.
    explicit PolyBuilder2(std::vector<Point> points) : data(std::move(points)) { data.InitAllStraight(); }
    PolyBuilder2(const PolyBuilder2& other)
        : data(std::vector<Point>(other.data.Vertices()), std::vector<CircularArc2<T>>(other.data.Arcs())) {
        data.CopyEdgesFrom(other.data);
    }
    PolyBuilder2& operator=(const PolyBuilder2& other) {
        if (this != &other) {
            PolyBuilder2 copy(other);
            data = std::move(copy.data);
        }
        return *this;
    }
    PolyBuilder2(PolyBuilder2&&) = default;
    PolyBuilder2& operator=(PolyBuilder2&&) = default;

    static const Comparer& DefaultApx() { return Comparer::DefaultComparer(); }

    void InitAllStraight() { data.InitAllStraight(); }

    // A LineSegment, a CircularArc2 or a variant curve; throws PolyBuildException "Segment
    // point mismatch!" when it touches the last vertex with neither end, and then keeps what
    // it had.
    template <typename C,
              std::enable_if_t<GeometryTraits<C>::IsSegment && GeometryTraits<C>::Dim == 2, int> = 0>
    void AppendSegment(const C& curve, const Comparer& apx = DefaultApx()) {
        AddSegment2PolyBuilderVisitor<T> visitor(*this, apx);
        if constexpr (std::is_same<C, LineSegment<T, 2>>::value || std::is_same<C, CircularArc2<T>>::value)
            visitor.VisitInvariant(curve);
        else
            curve.Dispatch(visitor);
    }

    std::vector<Point>& _Vertices() { return data._Vertices(); }
    std::vector<CircularArc2<T>>& _Arcs() { return data._Arcs(); }
    std::vector<typename Store::Edge>& _Edges() { return data._Edges(); }
    const std::vector<Point>& _Vertices() const { return data.Vertices(); }
    const std::vector<CircularArc2<T>>& _Arcs() const { return data.Arcs(); }
    const std::vector<typename Store::Edge>& _Edges() const { return data.Edges(); }

    Store& Data() { return data; }
    const Store& Data() const { return data; }

private:
    Store data;
};

// The finished chains: the point list owned here, arcs and edges in the store.
template <typename D, typename T> class PolyCurve2Base {
public:
    using Point = glm::vec<2, T>;
    using Points = std::vector<Point>;
    using Arc = CircularArc2<T>;
    using Store = PolyCurveData2<T, Points&>;
    using Edge = typename Store::Edge;
    using Comparer = ApproximateComparer<T>;
    using Matrix = glm::mat<3, 3, T>;

    PolyCurve2Base() : data(points) {}
    explicit PolyCurve2Base(PolyBuilder2<T>&& builder)
        : points(std::move(builder._Vertices())),
          data(points, std::move(builder._Edges()), std::move(builder._Arcs())) {}
    explicit PolyCurve2Base(const PolyBuilder2<T>& builder)
        : points(builder._Vertices()), data(points, std::vector<Arc>(builder._Arcs())) {
        data.CopyEdgesFrom(builder.Data());
    }
    PolyCurve2Base(const PolyCurve2Base& other)
        : points(other.points), data(points, std::vector<Arc>(other.data.Arcs())) {
        data.CopyEdgesFrom(other.data);
    }
    PolyCurve2Base(PolyCurve2Base&& other) noexcept
        : points(std::move(other.points)),
          data(points, std::move(other.data._Edges()), std::move(other.data._Arcs())) {}
    PolyCurve2Base& operator=(const PolyCurve2Base& other) {
        if (this != &other) {
            PolyCurve2Base copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    PolyCurve2Base& operator=(PolyCurve2Base&& other) noexcept {
        if (this != &other) {
            points = std::move(other.points);
            data.Assign(points, std::move(other.data._Edges()), std::move(other.data._Arcs()));
        }
        return *this;
    }

    static const Comparer& DefaultApx() { return Comparer::DefaultComparer(); }

    const Points& Vertices() const { return points; }
    std::size_t VertexCount() const { return points.size(); }
    const Point& GetVertexAt(std::size_t i) const { return points[i]; }
    const Point& FirstVertex() const { return points.front(); }
    const Point& LastVertex() const { return points.back(); }
    const std::vector<Edge>& Edges() const { return data.Edges(); }
    std::size_t EdgeCount() const { return data.EdgeCount(); }
    std::size_t ArcCount() const { return data.ArcCount(); }
    AABB<T, 2> Bounds() const { return data.Bounds(); }
    Point Centroid() const { return data.Centroid(); }
    void InplaceTransform(const Matrix& m) { data.InplaceTransform(m); }
    template <typename K> K GetEdge(std::size_t i) const { return data.template GetEdge<K>(i); }
    template <typename K> const K* TryGetEdge(std::size_t i) const { return data.template TryGetEdge<K>(i); }
    template <typename Visitor> void ForEachEdge(Visitor&& visitor) const {
        data.ForEachEdge(std::forward<Visitor>(visitor));
    }
    const Store& Data() const { return data; }

protected:
    Points points;
    Store data;
};

// An open chain.
template <typename T> class PolyCurve2 : public PolyCurve2Base<PolyCurve2<T>, T> {
    using Base = PolyCurve2Base<PolyCurve2<T>, T>;

public:
    using Base::Base;
    PolyCurve2() = default;
};

// A closed chain: the last vertex equals the first.
template <typename T> class Loop2 : public PolyCurve2Base<Loop2<T>, T> {
    using Base = PolyCurve2Base<Loop2<T>, T>;

public:
    using typename Base::Comparer;

    Loop2() = default;
    Loop2(const Loop2&) = default;
    Loop2(Loop2&&) = default;
    Loop2& operator=(const Loop2&) = default;
    Loop2& operator=(Loop2&&) = default;

    // The closing constructors: built as the base builds, then closed.
    Loop2(const Loop2& source, const Comparer& apx) : Base(source) { CloseIfOpen(apx); }
    explicit Loop2(PolyBuilder2<T>&& builder, const Comparer& apx = Base::DefaultApx())
        : Base(std::move(builder)) {
        CloseIfOpen(apx);
    }
    explicit Loop2(const PolyBuilder2<T>& builder, const Comparer& apx = Base::DefaultApx()) : Base(builder) {
        CloseIfOpen(apx);
    }

    void CloseIfOpen(const Comparer& apx = Base::DefaultApx()) { this->data.CloseIfOpen(apx); }
};

} // namespace zelkon::geom
