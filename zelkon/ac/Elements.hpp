// Plan elements. The kinds are declared so that the visitor and the host bridge can reach
// each of them; the line element carries its segment, the other kinds no geometry yet.
#pragma once

#include "zelkon/ac/PlanObject.hpp"
#include "zelkon/geom/AABB.hpp"
#include "zelkon/geom/Lines.hpp"

#include <glm/mat3x3.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace zelkon::ac {

class LayerAttribute;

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
};

template <typename D, ElementType N> class ElementBase : public Element {
public:
    static constexpr ElementType Type = N;

    ElementType GetType() const override { return N; }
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
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class LineElement : public LineElementBase<LineElement, ElementType::Line> {
public:
    geom::LineSegment<double, 2> segment;

    geom::AABB<double, 2> Bounds() const override;
    void ApplyTransform(const glm::dmat3& matrix) override;
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class CircleOrEllipseElement : public LineElementBase<CircleOrEllipseElement, ElementType::CircleOrEllipse> {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class ArcElement : public LineElementBase<ArcElement, ElementType::Arc> {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class PolyLineElement : public LineElementBase<PolyLineElement, ElementType::PolyLine> {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class HatchElement : public ElementBase<HatchElement, ElementType::Hatch> {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class TextElement : public ElementBase<TextElement, ElementType::Text> {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class ZoneElement : public ElementBase<ZoneElement, ElementType::Zone> {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

} // namespace zelkon::ac
