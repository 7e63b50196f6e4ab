// Plan elements: the geometry and drawing settings of one host element per kind.
#pragma once

#include "zelkon/ac/GDLParameter.hpp"
#include "zelkon/ac/PlanObject.hpp"
#include "zelkon/geom/AABB.hpp"
#include "zelkon/geom/Circles.hpp"
#include "zelkon/geom/Lines.hpp"
#include "zelkon/geom/PolyCurves.hpp"
#include "zelkon/geom/Shapes.hpp"

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zelkon::ac {

class LayerAttribute;
class ZoneCategoryAttribute;

class Element : public PlanObject {
public:
    // When present, copied into the host element's header.
    std::optional<std::uint8_t> drawIndex;
    // Must have been written through the same synchronization context as the element.
    std::shared_ptr<LayerAttribute> layer;

    // The empty box unless the kind has geometry.
    virtual geom::AABB<double, 2> Bounds() const;
    virtual void ApplyTransform(const glm::dmat3& matrix);
    virtual ElementType GetType() const = 0;

protected:
    // The first two components of M · (x, y, 1) over its third.
    static glm::dvec2 Transformed(const glm::dmat3& matrix, const glm::dvec2& p);
};

// The kind D provides ElementBounds() and TransformElement(matrix).
template <typename D, ElementType N> class ElementBase : public Element {
public:
    static constexpr ElementType Type = N;

    ElementType GetType() const override { return N; }
    geom::AABB<double, 2> Bounds() const override { return derived().ElementBounds(); }
    void ApplyTransform(const glm::dmat3& matrix) override { derived().TransformElement(matrix); }

protected:
    D& derived() { return static_cast<D&>(*this); }
    const D& derived() const { return static_cast<const D&>(*this); }
};

// Drawing settings shared by the line-like kinds.
template <typename D, ElementType N> class LineElementBase : public ElementBase<D, N> {
public:
    std::int16_t pen = 0;
    double lineValue = 0;
    std::uint8_t lineFlag = 0;
    std::int32_t arrowType = 0;
    bool beginArrow = false;
    bool endArrow = false;
    double arrowSize = 0;
    std::int16_t lineCode = 0;
};

class HotspotElement : public ElementBase<HotspotElement, ElementType::Hotspot> {
public:
    glm::dvec2 position{0, 0};
    double height = 0;
    std::int16_t pen = 0;

    geom::AABB<double, 2> ElementBounds() const;
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class LineElement : public LineElementBase<LineElement, ElementType::Line> {
public:
    geom::LineSegment<double, 2> segment;

    geom::AABB<double, 2> ElementBounds() const;
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class CircleOrEllipseElement : public LineElementBase<CircleOrEllipseElement, ElementType::CircleOrEllipse> {
public:
    glm::dvec2 centre{0, 0};
    double radius = 0;
    // The direction of the main axis and the ratio of the axes of an ellipse.
    double axisDirection = 0;
    double axisRatio = 1;

    geom::AABB<double, 2> ElementBounds() const;
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class ArcElement : public LineElementBase<ArcElement, ElementType::Arc> {
public:
    geom::CircularArc2<double> arc;
    double axisDirection = 0;
    double axisRatio = 1;

    // The arc's box, its bulge included.
    geom::AABB<double, 2> ElementBounds() const;
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class PolyLineElement : public LineElementBase<PolyLineElement, ElementType::PolyLine> {
public:
    geom::PolyCurve2<double> curve;

    geom::AABB<double, 2> ElementBounds() const;
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class HatchElement : public ElementBase<HatchElement, ElementType::Hatch> {
public:
    geom::Shape2<double> shape;
    std::int16_t fillPen = 0;
    std::int16_t contourPen = 0;

    // The outer loop's box.
    geom::AABB<double, 2> ElementBounds() const;
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class TextElement : public ElementBase<TextElement, ElementType::Text> {
public:
    glm::dvec2 position{0, 0}; // the anchor
    std::uint8_t style = 0;
    double angle = 0;
    std::int16_t pen = 0;
    std::int16_t font = 0;
    double size = 0;
    std::string content; // UTF-8

    geom::AABB<double, 2> ElementBounds() const;
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class ZoneElement : public ElementBase<ZoneElement, ElementType::Zone> {
public:
    // Must be set, and written through the same synchronization context as the zone.
    std::shared_ptr<ZoneCategoryAttribute> category;
    std::int16_t pen = 0;
    std::int16_t secondPen = 0;
    std::int16_t thirdPen = 0;
    std::uint8_t zoneFlag = 0;
    double zoneValue = 0;
    geom::Shape2<double> shape;
    glm::dvec2 position{0, 0}; // the stamp's position
    std::u16string name;
    std::u16string number;
    // Values for the stamp's library part.
    std::vector<GDLParameter> parameters;

    geom::AABB<double, 2> ElementBounds() const;
    // Moves the outline; the stamp stays where it is.
    void TransformElement(const glm::dmat3& matrix);
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

} // namespace zelkon::ac
