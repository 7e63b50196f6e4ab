#include "zelkon/geom/GeometryTraits.hpp"
#include "zelkon/geom/Lines.hpp"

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

} // namespace zelkon::geom
