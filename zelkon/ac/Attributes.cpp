/*
 * Prints attributes as labelled text, names their kinds, and passes each concrete attribute to a
 * visitor as a shared pointer of its own type. Each PrintImpl here first runs its base's version
 * and then appends its own lines, so the output goes from general to specific. Every Accept goes
 * through one helper, which relies on the object already being owned by a shared pointer. UTF-16
 * fields pass through S on their way to the byte stream.
 */
#include "zelkon/ac/Attributes.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/PlanObjectVisitor.hpp"

namespace zelkon::ac {

namespace {

// K is the static type at the call, so it selects both the cast in SharedFromThis and the Visit
// overload. An object on the stack, or one held by a plain pointer, makes SharedFromThis throw
// std::bad_weak_ptr before the visitor is called.
template <typename K> void VisitSelf(K& object, PlanObjectVisitor& visitor) {
    visitor.Visit(object.template SharedFromThis<K>());
}

// Numbers follow the stream's own format: at the default six significant digits, 1234.5678 comes
// out as 1234.57.
std::ostream& PrintPoint(std::ostream& out, const glm::dvec2& p) {
    return out << "(" << p.x << "," << p.y << ")";
}

std::ostream& PrintCorners(std::ostream& out, const glm::dvec2& c1, const glm::dvec2& c2) {
    out << "c1: ";
    PrintPoint(out, c1) << " c2: ";
    return PrintPoint(out, c2) << std::endl;
}

std::ostream& PrintColor(std::ostream& out, const char* label, const ColorRGB& color) {
    return out << label << " RGB: (" << color.red << "," << color.green << "," << color.blue << ")"
               << std::endl;
}

// A template because the image fill and the surface material have the same texture fields but
// declare them separately. S throws on an unpaired surrogate in the name, and by then the lines
// printed earlier are already in the stream.
template <typename K> std::ostream& PrintTexture(std::ostream& out, const K& k) {
    return out << "[name=" << S(k.textureName) << ", status=" << k.textureStatus << ", sizeXY="
               << "(" << k.textureSizeX << "," << k.textureSizeY << ")"
               << ", angle=" << k.textureAngle << "]" << std::endl;
}

} // namespace

std::ostream& FillAttribute::PrintImpl(std::ostream& out) const {
    Attribute::PrintImpl(out);
    out << "Pattern: ";
    // The bytes go out as raw characters, not numbers, up to the first zero: 0x41, 0x42, 0 gives
    // "AB". With no zero among them, all eight are written.
    for (std::uint8_t byte : pattern) {
        if (byte == 0)
            break;
        out << static_cast<char>(byte);
    }
    out << std::endl;
    out << "Spacing X: " << spacingX << std::endl;
    out << "Spacing Y: " << spacingY << std::endl;
    out << "Angle: " << angle << std::endl;
    return out;
}

std::ostream& VectorFillAttribute::PrintImpl(std::ostream& out) const {
    // The qualified name bypasses virtual dispatch; an unqualified call would come back to this
    // override and never end.
    FillAttribute::PrintImpl(out);
    out << "C1: ";
    PrintPoint(out, c1) << std::endl;
    out << "C2: ";
    PrintPoint(out, c2) << std::endl;
    out << "Lines: " << std::endl;
    for (const OffsetedFillLine& line : lines) {
        out << "[Freq=" << line.frequency << "  Angle=" << line.angle << "  OffsetLine=" << line.offsetLine
            << "  Offset=(" << line.offset.x << ";" << line.offset.y << ")";
        // The index runs over both lists, so unequal lengths would read past the shorter one; such
        // a line is printed without its pairs. Dashes 2, 1 with gaps 1, 3 give " Dash=2 Gap=1
        // Dash=1 Gap=3".
        if (line.dashes.size() == line.gaps.size())
            for (std::size_t i = 0; i < line.dashes.size(); ++i)
                out << " Dash=" << line.dashes[i] << " Gap=" << line.gaps[i];
        out << "]" << std::endl;
    }
    return out;
}

std::ostream& SymbolFillAttribute::PrintImpl(std::ostream& out) const {
    FillAttribute::PrintImpl(out);
    PrintCorners(out, c1, c2);
    out << "Lines: " << std::endl;
    for (const auto& line : lines)
        out << line << std::endl;
    return out;
}

std::ostream& ImageFillAttribute::PrintImpl(std::ostream& out) const {
    FillAttribute::PrintImpl(out);
    PrintCorners(out, c1, c2);
    out << "Texture data below" << std::endl;
    return PrintTexture(out, *this);
}

std::ostream& SurfaceMaterialAttribute::PrintImpl(std::ostream& out) const {
    Attribute::PrintImpl(out);
    PrintColor(out, "SurfaceColor", surfaceColor);
    PrintColor(out, "EmissionColor", emissionColor);
    PrintColor(out, "SpecularColor", specularColor);
    out << "Reflections (ambient, diffuse, specular): [" << ambientReflection << "," << diffuseReflection
        << "," << specularReflection << "]" << std::endl;
    out << "Transparency: " << transparency << std::endl;
    out << "Shine: " << shine << std::endl;
    out << "Attenuations (transparency, emission): [" << transparencyAttenuation << "," << emissionAttenuation
        << "]" << std::endl;
    // The fill is optional, so the label is left out altogether when there is none. Only the
    // fill's name is printed, not its full description.
    if (fill)
        out << "Fillname: " << S(fill->name) << std::endl;
    out << "FillColorIndex: " << fillColorIndex << std::endl;
    out << "Texture data below:" << std::endl;
    return PrintTexture(out, *this);
}

std::ostream& BuildingMaterialAttribute::PrintImpl(std::ostream& out) const {
    Attribute::PrintImpl(out);
    out << "ID: " << S(id) << std::endl;
    out << "Manufacturer: " << S(manufacturer) << std::endl;
    out << "Description: " << S(description) << std::endl;
    out << "ConnectionPriority: " << connectionPriority << std::endl;
    return out;
}

// Each concrete kind repeats this body because *this has the type of the class that defines it;
// one inherited Accept would pass the base type to VisitSelf.
void SolidFillAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void VectorFillAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void SymbolFillAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void ImageFillAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void SolidLineAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void DashedLineAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void SurfaceMaterialAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void BuildingMaterialAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void CompositeAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void LayerAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}
void ZoneCategoryAttribute::Accept(PlanObjectVisitor& visitor) {
    VisitSelf(*this, visitor);
}

// These names are fixed per class and independent of the attribute's own name. A class derived
// from one of these reports its parent's text until it overrides DisplayName.
std::string SolidFillAttribute::DisplayName() const {
    return "SolidFillAttribute";
}
std::string VectorFillAttribute::DisplayName() const {
    return "VectorFillAttribute";
}
std::string SymbolFillAttribute::DisplayName() const {
    return "SymbolFillAttribute";
}
std::string ImageFillAttribute::DisplayName() const {
    return "ImageFillAttribute";
}
std::string SolidLineAttribute::DisplayName() const {
    return "SolidLineAttribute";
}
std::string DashedLineAttribute::DisplayName() const {
    return "DashedLineAttribute";
}
std::string SurfaceMaterialAttribute::DisplayName() const {
    return "SurfaceMaterialAttribute";
}
std::string BuildingMaterialAttribute::DisplayName() const {
    return "BuildingMaterialAttribute";
}
std::string CompositeAttribute::DisplayName() const {
    return "CompositeAttribute";
}
std::string LayerAttribute::DisplayName() const {
    return "LayerAttribute";
}
std::string ZoneCategoryAttribute::DisplayName() const {
    return "ZoneCategoryAttribute";
}

} // namespace zelkon::ac
