// The attribute kinds: plain data under Attribute. References between attributes are shared
// pointers, so the host bridge can write the referenced attribute first.
#pragma once

#include "zelkon/ac/PlanObject.hpp"
#include "zelkon/geom/Lines.hpp"

#include <glm/vec2.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zelkon::ac {

// 0 to 1 each.
struct ColorRGB {
    double red = 0;
    double green = 0;
    double blue = 0;
};

using FillPattern = std::array<std::uint8_t, 8>;

// Fill flags and composite flags as the host numbers them.
enum FillFlags : std::int16_t { ScaledFill = 1, SectionFill = 2, DrawingFill = 4, SurfaceFill = 8 };
enum CompositeFlags : std::int32_t {
    CompositeWall = 1,
    CompositeSlab = 2,
    CompositeRoof = 4,
    CompositeShell = 8
};
enum SkinFlags : std::int32_t { SkinIsCore = 2, SkinIsFinish = 32 };

// A plain fill is a named reference to a fill looked up later; it has no visitor slot of its
// own, so the host bridge cannot write it.
class FillAttribute : public AttributeBase<FillAttribute, AttributeType::Fill> {
public:
    FillPattern pattern{};
    std::int16_t flags = 0;
    double spacingX = 0;
    double spacingY = 0;
    double angle = 0;
    double percent = 0;

    std::ostream& PrintImpl(std::ostream& out) const override;
};

class SolidFillAttribute : public FillAttribute {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

// One hatch line family; dash i is followed by gap i.
struct OffsetedFillLine {
    double frequency = 0;
    double angle = 0;
    double offsetLine = 0;
    glm::dvec2 offset{0.0};
    std::vector<double> dashes;
    std::vector<double> gaps;

    void AddLineLength(double dash, double gap) {
        dashes.push_back(dash);
        gaps.push_back(gap);
    }
};

class VectorFillAttribute : public FillAttribute {
public:
    std::vector<OffsetedFillLine> lines;
    glm::dvec2 c1{0.0};
    glm::dvec2 c2{0.0};

    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
    std::ostream& PrintImpl(std::ostream& out) const override;
};

struct SymbolFillArc {
    glm::dvec2 begin{0.0};
    glm::dvec2 origo{0.0}; // the centre
    double angle = 0;
};

class SymbolFillAttribute : public FillAttribute {
public:
    std::vector<geom::LineSegment<double, 2>> lines;
    std::vector<SymbolFillArc> arcs;
    glm::dvec2 c1{0.0};
    glm::dvec2 c2{0.0};

    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
    std::ostream& PrintImpl(std::ostream& out) const override;
};

class ImageFillAttribute : public FillAttribute {
public:
    glm::dvec2 c1{0.0};
    glm::dvec2 c2{0.0};
    std::u16string textureName;
    std::int16_t textureStatus = 0;
    double textureSizeX = 0;
    double textureSizeY = 0;
    double textureAngle = 0;

    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
    std::ostream& PrintImpl(std::ostream& out) const override;
};

class LineAttribute : public AttributeBase<LineAttribute, AttributeType::Line> {};

class SolidLineAttribute : public LineAttribute {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class DashedLineAttribute : public LineAttribute {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class SurfaceMaterialAttribute
    : public AttributeBase<SurfaceMaterialAttribute, AttributeType::SurfaceMaterial> {
public:
    std::int16_t materialType = 0;
    std::int16_t ambientReflection = 0;
    std::int16_t diffuseReflection = 0;
    std::int16_t specularReflection = 0;
    std::int16_t transparency = 0;
    std::int16_t shine = 0;
    std::int16_t transparencyAttenuation = 0;
    std::int16_t emissionAttenuation = 0;
    ColorRGB surfaceColor;
    ColorRGB specularColor;
    ColorRGB emissionColor;
    std::shared_ptr<FillAttribute> fill; // empty when the surface has none
    std::int16_t fillColorIndex = 0;
    std::int16_t textureStatus = 0;
    double textureSizeX = 0;
    double textureSizeY = 0;
    double textureAngle = 0;
    std::u16string textureName;

    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
    std::ostream& PrintImpl(std::ostream& out) const override;
};

class BuildingMaterialAttribute
    : public AttributeBase<BuildingMaterialAttribute, AttributeType::BuildingMaterial> {
public:
    std::u16string id;
    std::u16string manufacturer;
    std::u16string description;
    std::int64_t connectionPriority = 0; // the host record takes 32 bits
    std::shared_ptr<FillAttribute> cutFill;
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    std::shared_ptr<SurfaceMaterialAttribute> cutSurface;
    std::int32_t cutFillOrientation = 0;
    double thermalConductivity = 0;
    double density = 0;
    double heatCapacity = 0;
    double embodiedEnergy = 0;
    double embodiedCarbon = 0;
    bool showUncutLines = false;
    bool collisionDetection = false;

    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
    std::ostream& PrintImpl(std::ostream& out) const override;
};

// One skin.
struct CompositeComponent {
    std::shared_ptr<BuildingMaterialAttribute> buildingMaterial;
    double fillThickness = 0;
    std::int32_t endFacePen = 0;
    std::int32_t flagBits = 0; // SkinFlags, or 0 for other skins
};

// One skin face line.
struct CompositeLineComponent {
    std::int32_t lineType = 0; // the host's line type index
    std::int32_t pen = 0;
};

class CompositeAttribute : public AttributeBase<CompositeAttribute, AttributeType::Composite> {
public:
    std::vector<CompositeComponent> components; // first skin to last
    std::vector<CompositeLineComponent> lineComponents;
    std::int32_t flags = 0; // CompositeFlags
    double totalThickness = 0;

    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class LayerAttribute : public AttributeBase<LayerAttribute, AttributeType::Layer> {
public:
    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

class ZoneCategoryAttribute : public AttributeBase<ZoneCategoryAttribute, AttributeType::ZoneCategory> {
public:
    std::u16string code;
    std::u16string stampName; // the stamp's library part
    ColorRGB color;
    std::int16_t stampIndex = 0; // filled in by the host bridge when it writes the category

    void Accept(PlanObjectVisitor& visitor) override;
    std::string DisplayName() const override;
};

} // namespace zelkon::ac
