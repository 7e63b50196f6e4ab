/*
 * Turns host fills, surfaces and building materials into model attributes, looked up in the
 * database by name. A request by index must ask the host first, because only its answer gives the
 * name to look up; a request by name searches the database first and goes to the host on a miss.
 * Building one kind acquires the kinds it refers to: a building material brings its cut fill and
 * cut surface, and a surface its fill. An attribute the host does not have leaves the result
 * empty, while any other error from ACAPI_Attribute_Get throws out of the whole chain.
 */
#include "src/AttributeAcquisition.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/ac/interop/HostRecord.hpp"
#include "zelkon/ac/interop/ReportWriter.hpp"

#include <ACAPinc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Corvane::utils {

using namespace zelkon::ac;

namespace {

// The definition data the host hands over, released whatever happens.
struct DefinitionData {
    API_AttributeDefExt defs;

    // Cleared before the host call, so that the destructor finds no stray handle values when that
    // call fails.
    DefinitionData() { zelkon::ac::interop::ClearRecord(defs); }
    // A copy would hold the same handles, and both destructors would dispose of them.
    DefinitionData(const DefinitionData&) = delete;
    DefinitionData& operator=(const DefinitionData&) = delete;
    ~DefinitionData() { ACAPI_DisposeAttrDefsHdlsExt(&defs); }
};

// Records a definition handle holds; an empty handle holds none.
template <typename T> std::size_t RecordCount(T** handle) {
    if (handle == nullptr)
        return 0;
    // The handle's size is in bytes, so it is divided by the record size: 48 bytes of 16-byte
    // records are 3 records.
    return static_cast<std::size_t>(BMGetHandleSize(reinterpret_cast<GSConstHandle>(handle))) / sizeof(T);
}

glm::dvec2 Vec(const API_Coord& c) {
    return {c.x, c.y};
}

// The host's texture name: its code units up to the first zero, within the field.
std::u16string TextureName(const API_Texture& texture) {
    const GS::UniChar::Layout* begin = texture.name;
    // When the name fills the field with no zero in it, std::find returns the end and the whole
    // field is the name.
    const GS::UniChar::Layout* end = std::find(begin, begin + API_UniLongNameLen, u'\0');
    return std::u16string(begin, end);
}

// Index 0 and below name no attribute in the host; an index beyond the host's range neither.
bool IsAttributeIndex(long index) {
    // Tested on the long, before GetByIndex narrows it: a value too large for API_AttributeIndex
    // could otherwise become the index of a different attribute.
    return index > 0 && index <= std::numeric_limits<API_AttributeIndex>::max();
}

// Whether the host read the attribute; an attribute it does not have is not found, but a read
// it refused is an error, not an absent attribute.
bool Found(GSErrCode error, API_AttrTypeID type, const std::string& which) {
    if (error == NoError)
        return true;
    // These three codes mean absent, and the callers then leave their result empty. Any other code
    // throws, which also ends the acquisition of an attribute that refers to this one.
    if (error == APIERR_BADNAME || error == APIERR_BADINDEX || error == APIERR_DELETED)
        return false;
    const char* kind = type == API_FilltypeID   ? "fill"
                       : type == API_MaterialID ? "surface"
                                                : "building material";
    throw zelkon::ZelkonException(std::string("The host could not read the ") + kind + " " + which + " (" +
                                  zelkon::ac::interop::HostErrorText(error) + ")");
}

// Reads the attribute of the type with that index, with its name as a host string.
bool GetByIndex(API_AttrTypeID type, long index, API_Attribute& attribute, GS::UniString& name) {
    if (!IsAttributeIndex(index))
        return false;
    attribute.header.typeID = type;
    attribute.header.index = static_cast<API_AttributeIndex>(index);
    // The host writes the name through this pointer, so the string has to outlive the read; the
    // callers keep it in the same scope as the record.
    attribute.header.uniStringNamePtr = &name;
    return Found(ACAPI_Attribute_Get(&attribute), type, std::to_string(index));
}

// Reads the attribute of the type with that name. A name that does not fit the header's field
// with its terminating zero is not found: cut to fit, it could name another attribute.
bool GetByName(API_AttrTypeID type, const std::string& name, API_Attribute& attribute) {
    // Counts bytes, not characters, and keeps one for the zero: in a field of 256 bytes a name of
    // 255 passes and one of 256 is refused.
    if (name.size() >= sizeof attribute.header.name)
        return false;
    attribute.header.typeID = type;
    // The extra byte copies the terminating zero of c_str().
    std::memcpy(attribute.header.name, name.c_str(), name.size() + 1);
    return Found(ACAPI_Attribute_Get(&attribute), type, "\"" + name + "\"");
}

// Takes the fields that vector, symbol and image fills share. The model's pattern must have room
// for all of the host's bytes, since std::copy checks no bounds at its destination.
void TakeCommonFill(const API_FilltypeType& host, FillAttribute& fill) {
    fill.flags = host.head.flags;
    std::copy(std::begin(host.bitPattern.bytes), std::end(host.bitPattern.bytes), fill.pattern.begin());
    fill.spacingX = host.xSpacing;
    fill.spacingY = host.ySpacing;
    fill.angle = host.angle;
    fill.percent = host.percentage;
}

// The lines and their lengths come from a second host call, into handles that DefinitionData
// releases on every way out. If that call fails the result is null rather than a fill without its
// lines.
std::shared_ptr<FillAttribute> BuildVectorFill(const API_FilltypeType& host) {
    DefinitionData data;
    if (ACAPI_Attribute_GetDefExt(API_FilltypeID, host.head.index, &data.defs) != NoError)
        return nullptr;
    auto fill = std::make_shared<VectorFillAttribute>();
    fill->c1 = Vec(host.c1);
    fill->c2 = Vec(host.c2);
    const std::size_t lineCount = RecordCount(data.defs.fill_lineItems);
    const std::size_t lengthCount = RecordCount(data.defs.fill_lineLength);
    for (std::size_t i = 0; i < lineCount; ++i) {
        const API_FillLine& hostLine = (*data.defs.fill_lineItems)[i];
        OffsetedFillLine line;
        line.frequency = hostLine.frequency;
        line.angle = hostLine.angle;
        line.offsetLine = hostLine.offsetLine;
        line.offset = Vec(hostLine.offset);
        // Each line refers to a run in one length array shared by all lines: partOffset is the
        // run's first entry and partCount its number of entries, not of pairs. A line with a
        // negative offset or no parts is kept, but without lengths.
        if (hostLine.partOffset >= 0 && hostLine.partCount > 0) {
            const std::size_t first = static_cast<std::size_t>(hostLine.partOffset);
            // The run is cut off at the end of the array and then read two entries at a time. With
            // partOffset 4, partCount 4 and 6 lengths, last is 6, so entries 4 and 5 make one pair
            // and the loop ends. A single entry left over is dropped.
            const std::size_t last =
                std::min(first + static_cast<std::size_t>(hostLine.partCount), lengthCount);
            for (std::size_t part = first; part + 2 <= last; part += 2)
                line.AddLineLength((*data.defs.fill_lineLength)[part],
                                   (*data.defs.fill_lineLength)[part + 1]);
        }
        fill->lines.push_back(std::move(line));
    }
    return fill;
}

// Lines and arcs come in separate handles, each with its own count; a null handle counts 0, so a
// fill may have only one of the two. As with vector fills, a failed definition read gives null.
std::shared_ptr<FillAttribute> BuildSymbolFill(const API_FilltypeType& host) {
    DefinitionData data;
    if (ACAPI_Attribute_GetDefExt(API_FilltypeID, host.head.index, &data.defs) != NoError)
        return nullptr;
    auto fill = std::make_shared<SymbolFillAttribute>();
    fill->c1 = Vec(host.c1);
    fill->c2 = Vec(host.c2);
    for (std::size_t i = 0, n = RecordCount(data.defs.sfill_Lines); i < n; ++i) {
        const API_SFill_Line& line = (*data.defs.sfill_Lines)[i];
        fill->lines.emplace_back(Vec(line.begin), Vec(line.end));
    }
    for (std::size_t i = 0, n = RecordCount(data.defs.sfill_Arcs); i < n; ++i) {
        const API_SFill_Arc& arc = (*data.defs.sfill_Arcs)[i];
        SymbolFillArc modelArc;
        modelArc.begin = Vec(arc.begin);
        modelArc.origo = Vec(arc.origin);
        modelArc.angle = arc.angle;
        fill->arcs.push_back(modelArc);
    }
    return fill;
}

// Everything needed is already in the attribute record, so there is no second host call and the
// result is never null.
std::shared_ptr<FillAttribute> BuildImageFill(const API_FilltypeType& host) {
    auto fill = std::make_shared<ImageFillAttribute>();
    fill->c1 = Vec(host.c1);
    fill->c2 = Vec(host.c2);
    fill->textureName = TextureName(host.texture);
    fill->textureStatus = host.texture.status;
    fill->textureSizeX = host.texture.xSize;
    fill->textureSizeY = host.texture.ySize;
    fill->textureAngle = host.texture.rotation;
    return fill;
}

// The model fill of the host fill's kind; none for the kinds the model does not take.
std::shared_ptr<FillAttribute> BuildFill(const API_FilltypeType& host, const std::u16string& name) {
    std::shared_ptr<FillAttribute> fill;
    switch (host.subType) {
    case APIFill_Vector:
        fill = BuildVectorFill(host);
        break;
    case APIFill_Symbol:
        fill = BuildSymbolFill(host);
        break;
    case APIFill_Image:
        fill = BuildImageFill(host);
        break;
    default:
        return nullptr;
    }
    // The name and the shared fields are set here for all three kinds. A builder that could not
    // read its definition data has returned null, which is passed on.
    if (fill) {
        fill->name = name;
        TakeCommonFill(host, *fill);
    }
    return fill;
}

// The surface's own fill is acquired before the surface is returned to be appended.
std::shared_ptr<SurfaceMaterialAttribute> BuildSurface(const API_MaterialType& host,
                                                       const std::u16string& name, AttributeDatabase& db) {
    auto surface = std::make_shared<SurfaceMaterialAttribute>();
    surface->name = name;
    surface->materialType = static_cast<std::int16_t>(host.materialType);
    surface->ambientReflection = host.ambientReflection;
    surface->diffuseReflection = host.diffuseReflection;
    surface->specularReflection = host.specularReflection;
    surface->transparency = host.transparency;
    surface->shine = host.shine;
    surface->transparencyAttenuation = host.transparencyAttenuation;
    surface->emissionAttenuation = host.emissionAttenuation;
    surface->surfaceColor = {host.surfaceRGB.red, host.surfaceRGB.green, host.surfaceRGB.blue};
    surface->specularColor = {host.specularRGB.red, host.specularRGB.green, host.specularRGB.blue};
    surface->emissionColor = {host.emissionRGB.red, host.emissionRGB.green, host.emissionRGB.blue};
    // An index that names no fill leaves surface->fill empty, and the surface is built all the
    // same. A read the host refuses throws here, before the surface reaches the database.
    AcquireACAttribute(static_cast<long>(host.fillIndex), db, surface->fill);
    surface->fillColorIndex = host.fillColor;
    surface->textureStatus = host.texture.status;
    surface->textureSizeX = host.texture.xSize;
    surface->textureSizeY = host.texture.ySize;
    surface->textureAngle = host.texture.rotation;
    surface->textureName = TextureName(host.texture);
    return surface;
}

// The host hands a texture's file location over to the caller.
void ReleaseTextureLocation(API_Texture& texture) {
    // Deleting null does nothing, so a texture without a location needs no test; the reset keeps a
    // second release from deleting the same object again.
    delete texture.fileLoc;
    texture.fileLoc = nullptr;
}

} // namespace

void AcquireACAttribute(long index, AttributeDatabase& db, std::shared_ptr<FillAttribute>& fill) {
    fill.reset();
    API_Attribute attribute;
    zelkon::ac::interop::ClearRecord(attribute);
    GS::UniString name;
    if (!GetByIndex(API_FilltypeID, index, attribute, name))
        return;
    // Done straight after the read, ahead of the return for a fill already in the database, so
    // that the location is released on both paths.
    ReleaseTextureLocation(attribute.filltype.texture);
    const std::u16string modelName = zelkon::U(name);
    // The name alone decides: a fill of that name is returned even if its values differ from those
    // the host just gave.
    fill = db.fills.Find(modelName);
    if (fill)
        return;
    fill = BuildFill(attribute.filltype, modelName);
    db.fills.AddAttribute(fill);
}

void AcquireACAttribute(const std::string& name, AttributeDatabase& db,
                        std::shared_ptr<FillAttribute>& fill) {
    const std::u16string modelName = zelkon::U(name);
    // A hit needs no host call, so it also succeeds for a name the host does not know. A miss sets
    // the result to empty, which clears whatever the caller passed in.
    fill = db.fills.Find(modelName);
    if (fill)
        return;
    API_Attribute attribute;
    zelkon::ac::interop::ClearRecord(attribute);
    if (!GetByName(API_FilltypeID, name, attribute))
        return;
    ReleaseTextureLocation(attribute.filltype.texture);
    fill = BuildFill(attribute.filltype, modelName);
    db.fills.AddAttribute(fill);
}

void AcquireACAttribute(long index, AttributeDatabase& db,
                        std::shared_ptr<SurfaceMaterialAttribute>& surface) {
    surface.reset();
    API_Attribute attribute;
    zelkon::ac::interop::ClearRecord(attribute);
    GS::UniString name;
    if (!GetByIndex(API_MaterialID, index, attribute, name))
        return;
    ReleaseTextureLocation(attribute.material.texture);
    const std::u16string modelName = zelkon::U(name);
    surface = db.surfaceMaterials.Find(modelName);
    if (surface)
        return;
    surface = BuildSurface(attribute.material, modelName, db);
    db.surfaceMaterials.AddAttribute(surface);
}

void AcquireACAttribute(const std::string& name, AttributeDatabase& db,
                        std::shared_ptr<SurfaceMaterialAttribute>& surface) {
    const std::u16string modelName = zelkon::U(name);
    surface = db.surfaceMaterials.Find(modelName);
    if (surface)
        return;
    API_Attribute attribute;
    zelkon::ac::interop::ClearRecord(attribute);
    if (!GetByName(API_MaterialID, name, attribute))
        return;
    ReleaseTextureLocation(attribute.material.texture);
    // The new surface gets the name the caller asked for, so a later search with the same text
    // finds it.
    surface = BuildSurface(attribute.material, modelName, db);
    db.surfaceMaterials.AddAttribute(surface);
}

void AcquireACAttribute(long index, AttributeDatabase& db,
                        std::shared_ptr<BuildingMaterialAttribute>& material, double* thermalConductivity) {
    material.reset();
    // Set before the first return, so that -1.0 stands on every path that does not report a
    // difference.
    if (thermalConductivity != nullptr)
        *thermalConductivity = -1.0;
    API_Attribute attribute;
    zelkon::ac::interop::ClearRecord(attribute);
    GS::UniString name, id, manufacturer, description;
    // The host writes these texts through the pointers. They have to be set after ClearRecord,
    // which would wipe them, and before the read.
    attribute.buildingMaterial.id = &id;
    attribute.buildingMaterial.manufacturer = &manufacturer;
    attribute.buildingMaterial.description = &description;
    if (!GetByIndex(API_BuildingMaterialID, index, attribute, name))
        return;
    const API_BuildingMaterialType& host = attribute.buildingMaterial;

    material = db.buildingMaterials.Find(zelkon::U(name));
    if (material) {
        // Negating "less than" makes a NaN on either side count as a difference. A host value of
        // 0.05 against a stored 0.04 differs by 0.01, so 0.05 is reported while the stored
        // material keeps 0.04.
        if (thermalConductivity != nullptr &&
            !(std::abs(host.thermalConductivity - material->thermalConductivity) < 1e-5))
            *thermalConductivity = host.thermalConductivity;
        return;
    }

    // Built in a local pointer and given to the caller only once it is complete and appended. If
    // acquiring the cut fill or cut surface throws, material stays empty, though attributes
    // appended up to then remain in the database.
    auto built = std::make_shared<BuildingMaterialAttribute>();
    built->name = zelkon::U(name);
    built->id = zelkon::U(id);
    built->manufacturer = zelkon::U(manufacturer);
    built->description = zelkon::U(description);
    built->connectionPriority = host.connectionPriority;
    AcquireACAttribute(static_cast<long>(host.cutFill), db, built->cutFill);
    built->cutFillPen = host.cutFillPen;
    built->cutFillBackgroundPen = host.cutFillBackgroundPen;
    AcquireACAttribute(static_cast<long>(host.cutSurface), db, built->cutSurface);
    built->thermalConductivity = host.thermalConductivity;
    built->density = host.density;
    built->heatCapacity = host.heatCapacity;
    built->embodiedEnergy = host.embodiedEnergy;
    built->embodiedCarbon = host.embodiedCarbon;
    db.buildingMaterials.AddAttribute(built);
    material = built;
}

} // namespace Corvane::utils
