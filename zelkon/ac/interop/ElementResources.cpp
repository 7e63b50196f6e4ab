#include "zelkon/ac/interop/ElementResources.hpp"

#include "zelkon/ac/Attributes.hpp"
#include "zelkon/ac/interop/CopyString.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"
#include "zelkon/ac/interop/HostUtilities.hpp"
#include "zelkon/geom/VariantCurves.hpp"

#include <boost/range/distance.hpp>

#include <cmath>
#include <cstring>
#include <vector>

namespace zelkon {
namespace ac {
namespace interop {

namespace detail {

namespace {

const double twoPi = 6.283185307179586;

API_Coord Coord(const glm::dvec2& p) {
    return API_Coord{p.x, p.y};
}

bool IsClosed(const geom::Loop2<double>& loop) {
    return geom::Loop2<double>::DefaultApx().Equal(loop.FirstVertex(), loop.LastVertex());
}

// Outer loop first, then the holes: every loop closed by repeating its first point, each arc
// edge as an arc record over its two points. A loop whose last vertex is not its first keeps
// that vertex, and the repeated first point closes it with a straight edge.
void WritePolygon(const geom::Shape2<double>& shape, API_Polygon& poly, API_ElementMemo& memo) {
    std::vector<const geom::Loop2<double>*> loops = {&shape.OuterLoop()};
    for (const auto& loop : shape.InnerLoops())
        loops.push_back(&loop);
    Int32 coordCount = 0;
    Int32 arcCount = 0;
    for (const auto* loop : loops) {
        if (loop->EdgeCount() == 0)
            throw ZelkonException("Every loop of a hatch or zone needs an edge!");
        coordCount += static_cast<Int32>(loop->EdgeCount()) + (IsClosed(*loop) ? 1 : 2);
        arcCount += static_cast<Int32>(loop->ArcCount());
    }
    poly.nCoords = coordCount;
    poly.nSubPolys = static_cast<Int32>(loops.size());
    poly.nArcs = arcCount;

    ReplaceRecords(memo.coords, static_cast<size_t>(coordCount) + 1);
    ReplaceRecords(memo.pends, loops.size() + 1);
    ReplaceRecords(memo.parcs, static_cast<size_t>(arcCount));
    API_Coord* coords = *memo.coords;
    Int32* ends = *memo.pends;
    coords[0] = API_Coord{0, 0};
    ends[0] = 0;
    Int32 k = 1;
    Int32 arcNo = 0;
    for (size_t j = 0; j < loops.size(); ++j) {
        const Int32 first = k;
        loops[j]->ForEachEdge(geom::detail::MatchCurvesIndexed<double>(
            [&](const geom::LineSegment<double, 2>& s, size_t) { coords[k++] = Coord(s.start); },
            [&](const geom::CircularArc2<double>& a, size_t) {
                coords[k] = Coord(a.Start());
                (*memo.parcs)[arcNo++] = API_PolyArc{k, k + 1, a.sweep};
                ++k;
            }));
        if (!IsClosed(*loops[j]))
            coords[k++] = Coord(loops[j]->LastVertex());
        coords[k] = coords[first];
        ends[j + 1] = k;
        ++k;
    }
}

} // namespace

Int32 DefaultFillIndex() {
    Int32 firstSolid = 0;
    for (Int32 index = 1; index <= 255; ++index) {
        API_Attribute fill;
        ClearRecord(fill);
        fill.header.typeID = API_FilltypeID;
        fill.header.index = index;
        if (ACAPI_Attribute_Get(&fill) != NoError)
            continue;
        for (const char* name : {"Nur Vordergrund-Stift", "Foreground"})
            if (CHCompareTexts(fill.header.name, name, CHCaseInsensitive, CC_Default) == 0)
                return index;
        if (firstSolid == 0 && fill.filltype.subType == APIFill_Solid)
            firstSolid = index;
    }
    return firstSolid != 0 ? firstSolid : 1;
}

} // namespace detail

void HotspotResource::Model2ApiImpl(HotspotElement& obj, SynchronizationContext& context) {
    ElementApiResource::Model2ApiImpl(obj, context);
    element.hotspot.pen = obj.pen;
    element.hotspot.pos = detail::Coord(obj.position);
    element.hotspot.height = obj.height;
}

void LineResource::Model2ApiImpl(LineElement& obj, SynchronizationContext& context) {
    ElementApiResource::Model2ApiImpl(obj, context);
    WriteLineSettings(obj, true, false);
    element.line.begC = detail::Coord(obj.segment.start);
    element.line.endC = detail::Coord(obj.segment.end);
}

void CircleOrEllipseResource::Model2ApiImpl(CircleOrEllipseElement& obj, SynchronizationContext& context) {
    ElementApiResource::Model2ApiImpl(obj, context);
    WriteLineSettings(obj, false, false);
    element.arc.origC = detail::Coord(obj.centre);
    element.arc.r = obj.radius;
    element.arc.mainAxisDir = obj.axisDirection;
    element.arc.ratio = obj.axisRatio;
}

// The host draws counter-clockwise from the begin to the end angle, so a clockwise arc is given
// from its end point. The begin angle lies in [0, 2π) and the end angle is the begin plus the
// arc's extent: the smaller and the larger of the start and end angle would give the
// complementary arc for an arc over the direction of angle 0.
void ArcResource::Model2ApiImpl(ArcElement& obj, SynchronizationContext& context) {
    ElementApiResource::Model2ApiImpl(obj, context);
    WriteLineSettings(obj, true, true);
    const geom::CircularArc2<double>& arc = obj.arc;
    element.arc.origC = detail::Coord(arc.centre);
    element.arc.r = arc.radius;
    element.arc.mainAxisDir = obj.axisDirection;
    element.arc.ratio = obj.axisRatio;
    const double extent = std::min(std::abs(arc.sweep), detail::twoPi);
    double begin = std::fmod(arc.sweep >= 0 ? arc.start : arc.start + arc.sweep, detail::twoPi);
    if (begin < 0)
        begin += detail::twoPi;
    element.arc.begAng = begin;
    element.arc.endAng = begin + extent;
}

void PolyLineResource::Model2ApiImpl(PolyLineElement& obj, SynchronizationContext& context) {
    const geom::PolyCurve2<double>& curve = obj.curve;
    const size_t n = curve.VertexCount();
    if (curve.EdgeCount() == 0 || curve.EdgeCount() + 1 != n)
        throw ZelkonException("A polyline needs at least one edge!");
    ElementApiResource::Model2ApiImpl(obj, context);
    WriteLineSettings(obj, true, false);
    API_Polygon& poly = element.polyLine.poly;
    poly.nCoords = static_cast<Int32>(n);
    poly.nSubPolys = 1;
    poly.nArcs =
        static_cast<Int32>(boost::distance(geom::SelectCurves<geom::CircularArc2<double>>(curve.Edges())));

    detail::ReplaceRecords(memo.coords, n + 1);
    detail::ReplaceRecords(memo.pends, 2);
    detail::ReplaceRecords(memo.parcs, static_cast<size_t>(poly.nArcs));
    API_Coord* coords = *memo.coords;
    coords[0] = API_Coord{-1, 0};
    (*memo.pends)[0] = 0;
    Int32 arcNo = 0;
    curve.ForEachEdge(geom::detail::MatchCurvesIndexed<double>(
        [&](const geom::LineSegment<double, 2>& s, size_t i) { coords[i + 1] = detail::Coord(s.start); },
        [&](const geom::CircularArc2<double>& a, size_t i) {
            coords[i + 1] = detail::Coord(a.Start());
            const Int32 begin = static_cast<Int32>(i) + 1;
            (*memo.parcs)[arcNo++] = API_PolyArc{begin, begin + 1, a.sweep};
        }));
    coords[n] = detail::Coord(curve.LastVertex());
    (*memo.pends)[1] = static_cast<Int32>(n);
}

void HatchResource::Model2ApiImpl(HatchElement& obj, SynchronizationContext& context) {
    ElementApiResource::Model2ApiImpl(obj, context);
    API_HatchType& hatch = element.hatch;
    hatch.contourPen.penIndex = obj.contourPen;
    hatch.contourPen.colorOverridePenIndex = obj.contourPen;
    hatch.contourFlags = 0;
    hatch.fillPen.penIndex = obj.fillPen;
    hatch.fillPen.colorOverridePenIndex = obj.fillPen;
    hatch.fillInd = GetDefaultFillIndex();
    detail::WritePolygon(obj.shape, hatch.poly, memo);
}

void TextResource::Model2ApiImpl(TextElement& obj, SynchronizationContext& context) {
    ElementApiResource::Model2ApiImpl(obj, context);
    API_TextType& text = element.text;
    text.pen = obj.pen;
    text.font = obj.font;
    text.styleFlags = obj.style;
    text.size = obj.size;
    text.angle = obj.angle;
    text.charCode = CC_UTF8;
    text.loc = detail::Coord(obj.position);
    text.width = 0;
    text.height = 0;
    text.fixedSize = true;
    detail::ReplaceRecords(memo.textContent, obj.content.size() + 1);
    std::memcpy(*memo.textContent, obj.content.data(), obj.content.size());
}

void ZoneResource::Model2ApiImpl(ZoneElement& obj, SynchronizationContext& context) {
    ElementApiResource::Model2ApiImpl(obj, context);
    API_ZoneType& zone = element.zone;
    zone.pen = obj.pen;
    zone.catInd = context.GetProxy(obj.category).index;
    zone.showName = true;
    zone.showNumber = true;
    zone.stampFlags = 0;
    zone.zoneValue = obj.zoneValue;
    zone.valueSet = true;
    zone.secondPen = obj.secondPen;
    zone.fillInd = GetDefaultFillIndex();
    zone.thirdPen = obj.thirdPen;
    zone.zoneFlags = obj.zoneFlag;
    zone.fillSet = true;
    zone.libInd = obj.category->stampIndex;
    zone.pos = detail::Coord(obj.position);
    CopyString(zone.roomName, obj.name);
    CopyString(zone.roomNoStr, obj.number);
    detail::WritePolygon(obj.shape, zone.poly, memo);

    // The stamp's own defaults, then the zone's values over them.
    ACAPI_DisposeAddParHdl(&memo.params);
    memo.params = nullptr; // released, not cleared: a refused call below must not leave it here
    double a = 0;
    double b = 0;
    Int32 count = 0;
    if (ACAPI_LibPart_GetParams(zone.libInd, &a, &b, &count, &memo.params) == NoError)
        CopyGDLParameters(obj.parameters, memo.params, count);
}

} // namespace interop
} // namespace ac
} // namespace zelkon
