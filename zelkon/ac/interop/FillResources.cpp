#include "zelkon/ac/interop/FillResources.hpp"

#include "zelkon/ac/interop/CopyString.hpp"

#include <vector>

namespace zelkon {
namespace ac {
namespace interop {
namespace {

template <typename V> API_Coord Coord(const V& v) {
    return API_Coord{v.x, v.y};
}

} // namespace

void SolidFillResource::Model2ApiImpl(SolidFillAttribute& obj, SynchronizationContext& context) {
    FillResource::Model2ApiImpl(obj, context);
    // Below one per cent the host's solid fill is the empty fill.
    if (obj.percent < 0.01)
        Record().subType = APIFill_Empty;
}

void SolidFillResource::Api2ModelImpl(SolidFillAttribute& obj, SynchronizationContext& context,
                                      DefinitionLevel level) {
    FillResource::Api2ModelImpl(obj, context, level);
}

void VectorFillResource::Model2ApiImpl(VectorFillAttribute& obj, SynchronizationContext& context) {
    FillResource::Model2ApiImpl(obj, context);
    API_FilltypeType& fill = Record();
    fill.c1 = Coord(obj.c1);
    fill.c2 = Coord(obj.c2);
    fill.lineCount = static_cast<Int32>(obj.lines.size());

    definitions.fill_lineItems = detail::AllocateRecords<API_FillLine>(obj.lines.size());
    std::vector<double> lengths;
    for (size_t i = 0; i < obj.lines.size(); ++i) {
        const OffsetedFillLine& line = obj.lines[i];
        API_FillLine& item = (*definitions.fill_lineItems)[i];
        item.frequency = line.frequency;
        item.angle = line.angle;
        item.offsetLine = line.offsetLine;
        item.offset = Coord(line.offset);
        // A line whose dashes and gaps do not pair up is written without parts.
        if (line.dashes.size() != line.gaps.size())
            continue;
        item.partCount = static_cast<Int16>(2 * line.dashes.size());
        item.partOffset = static_cast<Int32>(lengths.size());
        for (size_t k = 0; k < line.dashes.size(); ++k) {
            lengths.push_back(line.dashes[k]);
            lengths.push_back(line.gaps[k]);
        }
    }
    definitions.fill_lineLength = detail::AllocateRecords<double>(lengths.size());
    std::copy(lengths.begin(), lengths.end(), *definitions.fill_lineLength);
}

void SymbolFillResource::Model2ApiImpl(SymbolFillAttribute& obj, SynchronizationContext& context) {
    FillResource::Model2ApiImpl(obj, context);
    API_FilltypeType& fill = Record();
    fill.c1 = Coord(obj.c1);
    fill.c2 = Coord(obj.c2);

    fill.lineCount = static_cast<Int32>(obj.lines.size());
    definitions.sfill_Lines = detail::AllocateRecords<API_SFill_Line>(obj.lines.size());
    for (size_t i = 0; i < obj.lines.size(); ++i) {
        (*definitions.sfill_Lines)[i].begin = Coord(obj.lines[i].start);
        (*definitions.sfill_Lines)[i].end = Coord(obj.lines[i].end);
    }

    fill.arcCount = static_cast<Int32>(obj.arcs.size());
    definitions.sfill_Arcs = detail::AllocateRecords<API_SFill_Arc>(obj.arcs.size());
    for (size_t i = 0; i < obj.arcs.size(); ++i) {
        API_SFill_Arc& arc = (*definitions.sfill_Arcs)[i];
        arc.begin = Coord(obj.arcs[i].begin);
        arc.origin = Coord(obj.arcs[i].origo);
        arc.angle = obj.arcs[i].angle;
    }
}

void ImageFillResource::Model2ApiImpl(ImageFillAttribute& obj, SynchronizationContext& context) {
    FillResource::Model2ApiImpl(obj, context);
    API_FilltypeType& fill = Record();
    fill.c1 = Coord(obj.c1);
    fill.c2 = Coord(obj.c2);
    CopyString(fill.texture.name, obj.textureName);
    fill.texture.status = obj.textureStatus;
    fill.texture.xSize = obj.textureSizeX;
    fill.texture.ySize = obj.textureSizeY;
    fill.texture.rotation = obj.textureAngle;
}

} // namespace interop
} // namespace ac
} // namespace zelkon
