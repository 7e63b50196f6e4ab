#include "zelkon/ac/interop/AttributeResources.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ac/interop/CopyString.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"

#include <Location.hpp>

namespace zelkon {
namespace ac {
namespace interop {
namespace {

template <typename C> API_RGBColor HostColor(const C& c) {
    return API_RGBColor{c.red, c.green, c.blue};
}
template <typename C> void ModelColor(const API_RGBColor& from, C& to) {
    to.red = from.red;
    to.green = from.green;
    to.blue = from.blue;
}

// The UTF-16 text of a zero-terminated host field.
template <size_t N> std::u16string FieldText(const GS::UniChar::Layout (&field)[N]) {
    size_t length = 0;
    while (length < N && field[length] != 0)
        ++length;
    return std::u16string(field, length);
}

// Writes obj through the context and gives its host index.
template <typename T>
API_AttributeIndex WrittenIndex(const std::shared_ptr<T>& obj, SynchronizationContext& context) {
    // A refused write, also of an object written before (which keeps its earlier proxy), stops the
    // referring object, and the message names the write the host refused.
    if (context.Model2API(obj) == SyncResult::Failed)
        throw ZelkonException("The host refused to write the " + std::string(obj->DisplayName()) + " \"" +
                              S(obj->name) + "\"");
    return context.GetProxy(obj).index;
}

// The host index of the library part with that document name; false when the host has none.
bool SearchLibraryPart(const std::u16string& documentName, Int32& index) {
    API_LibPart part;
    ClearRecord(part);
    CopyString(part.docu_UName, documentName);
    const GSErrCode err = ACAPI_LibPart_Search(&part, false, false);
    delete part.location;
    index = part.index;
    return err == NoError;
}

} // namespace

// Surface materials

SurfaceMaterialResource::SurfaceMaterialResource() : AttributeAPIResource(API_MaterialID) {}

SurfaceMaterialResource::~SurfaceMaterialResource() {
    // The write direction never sets it; the host may have put one there when reading.
    delete Record().texture.fileLoc;
    Record().texture.fileLoc = nullptr;
}

void SurfaceMaterialResource::Model2ApiImpl(SurfaceMaterialAttribute& obj, SynchronizationContext& context) {
    AttributeAPIResource::Model2ApiImpl(obj, context);
    API_MaterialType& material = Record();
    material.surfaceRGB = HostColor(obj.surfaceColor);
    material.specularRGB = HostColor(obj.specularColor);
    material.emissionRGB = HostColor(obj.emissionColor);
    material.materialType = obj.materialType;
    material.ambientReflection = obj.ambientReflection;
    material.diffuseReflection = obj.diffuseReflection;
    material.specularReflection = obj.specularReflection;
    material.transparency = obj.transparency;
    material.shine = obj.shine;
    material.transparencyAttenuation = obj.transparencyAttenuation;
    material.emissionAttenuation = obj.emissionAttenuation;
    if (obj.fill)
        material.fillIndex = WrittenIndex(obj.fill, context);
    material.fillColor = obj.fillColorIndex;
    material.texture.status = obj.textureStatus;
    material.texture.xSize = obj.textureSizeX;
    material.texture.ySize = obj.textureSizeY;
    material.texture.rotation = obj.textureAngle;
    CopyString(material.texture.name, obj.textureName);
    material.textureOn = true;
}

void SurfaceMaterialResource::Api2ModelImpl(SurfaceMaterialAttribute& obj, SynchronizationContext& context,
                                            DefinitionLevel level) {
    AttributeAPIResource::Api2ModelImpl(obj, context, level);
    const API_MaterialType& material = Record();
    ModelColor(material.surfaceRGB, obj.surfaceColor);
    ModelColor(material.specularRGB, obj.specularColor);
    ModelColor(material.emissionRGB, obj.emissionColor);
    obj.materialType = static_cast<Int16>(material.materialType);
    obj.ambientReflection = material.ambientReflection;
    obj.diffuseReflection = material.diffuseReflection;
    obj.specularReflection = material.specularReflection;
    obj.transparency = material.transparency;
    obj.shine = material.shine;
    obj.transparencyAttenuation = material.transparencyAttenuation;
    obj.emissionAttenuation = material.emissionAttenuation;
    // A host index is not turned back into a model fill.
    obj.fill.reset();
    obj.fillColorIndex = material.fillColor;
    obj.textureStatus = material.texture.status;
    obj.textureSizeX = material.texture.xSize;
    obj.textureSizeY = material.texture.ySize;
    obj.textureAngle = material.texture.rotation;
    obj.textureName = FieldText(material.texture.name);
}

GSErrCode SurfaceMaterialResource::SearchAPIObjectImpl(DefinitionLevel) {
    return ReadRecord();
}

// Building materials

BuildingMaterialResource::BuildingMaterialResource() : AttributeAPIResource(API_BuildingMaterialID) {}

BuildingMaterialResource::~BuildingMaterialResource() {
    Record().id = nullptr;
    Record().manufacturer = nullptr;
    Record().description = nullptr;
}

void BuildingMaterialResource::Model2ApiImpl(BuildingMaterialAttribute& obj,
                                             SynchronizationContext& context) {
    AttributeAPIResource::Model2ApiImpl(obj, context);
    API_BuildingMaterialType& material = Record();
    material.connectionPriority = static_cast<Int32>(obj.connectionPriority);
    if (obj.cutFill)
        material.cutFill = WrittenIndex(obj.cutFill, context);
    material.cutFillPen = obj.cutFillPen;
    material.cutFillBackgroundPen = obj.cutFillBackgroundPen;
    material.cutFillOrientation = obj.cutFillOrientation;
    if (obj.cutSurface)
        material.cutSurface = WrittenIndex(obj.cutSurface, context);
    material.thermalConductivity = obj.thermalConductivity;
    material.density = obj.density;
    material.heatCapacity = obj.heatCapacity;
    idText = GS::UniString(obj.id);
    material.id = &idText;
    manufacturer = GS::UniString(obj.manufacturer);
    material.manufacturer = &manufacturer;
    material.embodiedEnergy = obj.embodiedEnergy;
    material.embodiedCarbon = obj.embodiedCarbon;
    description = GS::UniString(obj.description);
    material.description = &description;
    material.showUncutLines = obj.showUncutLines;
    material.collisionDetection = obj.collisionDetection;
}

void BuildingMaterialResource::Api2ModelImpl(BuildingMaterialAttribute& obj, SynchronizationContext& context,
                                             DefinitionLevel level) {
    AttributeAPIResource::Api2ModelImpl(obj, context, level);
    const API_BuildingMaterialType& material = Record();
    obj.connectionPriority = material.connectionPriority;
    obj.cutFill.reset();
    obj.cutFillPen = material.cutFillPen;
    obj.cutFillBackgroundPen = material.cutFillBackgroundPen;
    obj.cutFillOrientation = material.cutFillOrientation;
    obj.cutSurface.reset();
    obj.thermalConductivity = material.thermalConductivity;
    obj.density = material.density;
    obj.heatCapacity = material.heatCapacity;
    obj.id = U(idText);
    obj.manufacturer = U(manufacturer);
    obj.embodiedEnergy = material.embodiedEnergy;
    obj.embodiedCarbon = material.embodiedCarbon;
    obj.description = U(description);
    obj.showUncutLines = material.showUncutLines;
    obj.collisionDetection = material.collisionDetection;
}

GSErrCode BuildingMaterialResource::SearchAPIObjectImpl(DefinitionLevel) {
    Record().id = &idText;
    Record().manufacturer = &manufacturer;
    Record().description = &description;
    return ReadRecord();
}

// Composite structures

CompositeResource::CompositeResource() : AttributeAPIResource(API_CompWallID) {}
CompositeResource::~CompositeResource() = default;

void CompositeResource::Model2ApiImpl(CompositeAttribute& obj, SynchronizationContext& context) {
    AttributeAPIResource::Model2ApiImpl(obj, context);
    API_CompWallType& composite = Record();
    attribute.header.flags = static_cast<Int16>(obj.flags);
    composite.totalThickness = obj.totalThickness;
    composite.componentCount = static_cast<Int16>(obj.components.size());
    if (obj.lineComponents.size() != static_cast<size_t>(composite.componentCount) + 1)
        throw ZelkonException("boost::size(a.LineComponents()) != c.nComps + 1");

    definitions.cwall_compItems = detail::AllocateRecords<API_CWallComponent>(obj.components.size());
    definitions.cwall_compLItems = detail::AllocateRecords<API_CWallLineComponent>(obj.lineComponents.size());
    for (size_t i = 0; i < obj.components.size(); ++i) {
        const CompositeComponent& component = obj.components[i];
        const API_AttributeIndex material =
            component.buildingMaterial ? WrittenIndex(component.buildingMaterial, context) : 0;
        API_CWallComponent& skin = (*definitions.cwall_compItems)[i];
        skin.buildingMaterial = material;
        skin.endFacePen = static_cast<Int16>(component.endFacePen);
        skin.flagBits = static_cast<Int16>(component.flagBits);
        skin.thickness = component.fillThickness;
    }
    for (size_t i = 0; i < obj.lineComponents.size(); ++i) {
        API_CWallLineComponent& line = (*definitions.cwall_compLItems)[i];
        line.lineType = static_cast<Int16>(obj.lineComponents[i].lineType);
        line.pen = static_cast<Int16>(obj.lineComponents[i].pen);
    }
}

// Layers

LayerResource::LayerResource() : AttributeAPIResource(API_LayerID) {}
LayerResource::~LayerResource() = default;

void LayerResource::Model2ApiImpl(LayerAttribute& obj, SynchronizationContext& context) {
    AttributeAPIResource::Model2ApiImpl(obj, context);
}

// Zone categories

ZoneCategoryResource::ZoneCategoryResource() : AttributeAPIResource(API_ZoneCatID) {}
ZoneCategoryResource::~ZoneCategoryResource() = default;

void ZoneCategoryResource::Model2ApiImpl(ZoneCategoryAttribute& obj, SynchronizationContext& context) {
    AttributeAPIResource::Model2ApiImpl(obj, context);
    API_ZoneCatType& category = Record();
    CopyString(category.code, obj.code);
    CopyString(category.stampName, obj.stampName);
    category.rgb = HostColor(obj.color);

    // Without its stamp the category is still written, only without the stamp's parameters.
    Int32 stamp = 0;
    if (!SearchLibraryPart(obj.stampName, stamp))
        return;
    double a = 0, b = 0;
    Int32 count = 0;
    ACAPI_LibPart_GetParams(stamp, &a, &b, &count, &definitions.zone_addParItems);
    obj.stampIndex = static_cast<Int16>(stamp);
}

void ZoneCategoryResource::Api2ModelImpl(ZoneCategoryAttribute& obj, SynchronizationContext& context,
                                         DefinitionLevel level) {
    AttributeAPIResource::Api2ModelImpl(obj, context, level);
    const API_ZoneCatType& category = Record();
    ModelColor(category.rgb, obj.color);
    obj.stampName = FieldText(category.stampName);
    obj.code = FieldText(category.code);
    Int32 stamp = 0;
    SearchLibraryPart(obj.stampName, stamp);
    obj.stampIndex = static_cast<Int16>(stamp);
}

} // namespace interop
} // namespace ac
} // namespace zelkon
