/*
 * Holds the table of printable curve names and instantiates the geometry templates for the scalar
 * types in use. An explicit instantiation compiles the ordinary members of a class even when
 * nothing calls them, so an error in a header's template shows up when this unit is built.
 */
#include "zelkon/geom/Circles.hpp"
#include "zelkon/geom/GeometryTraits.hpp"
#include "zelkon/geom/Lines.hpp"
#include "zelkon/geom/PolyCurves.hpp"
#include "zelkon/geom/Shapes.hpp"
#include "zelkon/geom/VariantCurves.hpp"

namespace zelkon::geom {

const EnumNameTable<GeometryFlags> GeometryNameTable{
    {GeometryFlags::Line, "Line"},
    {GeometryFlags::LineSegment, "LineSegment"},
    {GeometryFlags::Circle, "Circle"},
    {GeometryFlags::CircularArc, "CircularArc"},
};

// The float and double instances of the library.
template struct ApproximateComparer<float>;
template struct ApproximateComparer<double>;
template class AABB<float, 2>;
template class AABB<double, 2>;
template class AABB<float, 3>;
template class AABB<double, 3>;
template class Line2<float>;
template class Line2<double>;
template class LineSegment<float, 2>;
template class LineSegment<double, 2>;
template struct IntersectionResult2<float>;
template struct IntersectionResult2<double>;
template class Circle2<float>;
template class Circle2<double>;
template class CircularArc2<float>;
template class CircularArc2<double>;
// Two forms of each variant: one holds the segment or arc itself, the other a pointer to a const
// one.
template class VariantCurveBase<LineSegment<float, 2>, CircularArc2<float>>;
template class VariantCurveBase<LineSegment<double, 2>, CircularArc2<double>>;
template class VariantCurveBase<const LineSegment<float, 2>*, const CircularArc2<float>*>;
template class VariantCurveBase<const LineSegment<double, 2>*, const CircularArc2<double>*>;
// From here on the instances are double only; a float poly curve, loop or shape is not
// instantiated here.
template class PolyBuilder2<double>;
template class PolyCurve2Base<PolyCurve2<double>, double>;
template class PolyCurve2Base<Loop2<double>, double>;
template class PolyCurve2<double>;
template class Loop2<double>;
template class Shape2<double>;

} // namespace zelkon::geom
