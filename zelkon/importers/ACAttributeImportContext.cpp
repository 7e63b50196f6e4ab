/*
 * Turns the XML of an attribute definition file into typed records. The database importer reads
 * four sections in turn, and the context then hands each record to the object importer of its
 * class. That importer creates the object, lets the importers of its base classes fill the shared
 * fields and the key, and then reads its own fields. Nested values such as points, colours and
 * skins go through the value importers, which return them by value. Links between records are
 * resolved while a record is being read, so the order of the sections matters. The hexadecimal
 * fill pattern has its own converter at the end.
 */
#include "zelkon/importers/ACAttributeImportContext.hpp"

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace zelkon::importers {

namespace {

using namespace zelkon::ac;

// A required value of T selected by the query.
template <typename T> T Required(const ACContext& context, const pugi::xml_node& element, const char* query) {
    return ValueImporter2<ACContext, T, pugi::xml_node, ACCategory>()(context, element, query);
}

// The narrow text of the query's first result; the empty text when it selects nothing.
std::string TextOrEmpty(const pugi::xml_node& element, const char* query) {
    // The query is an XPath expression, so it can name a child element, a path or an "@"
    // attribute. A missing node and a node without text are not told apart by the callers.
    if (const pugi::xpath_node found = detail::SelectNode(element, query))
        return detail::TextOf(found);
    return {};
}

// Tokens between "|", kept as they are (adjacent bars give empty tokens); a word's bit is set
// when some token equals it exactly.
template <typename Int>
Int FlagsOf(const std::string& text, std::initializer_list<std::pair<const char*, Int>> words) {
    // An empty text still yields one empty token, which equals none of the words used here, so
    // absent flags give 0.
    std::vector<std::string> tokens;
    std::string::size_type start = 0;
    for (;;) {
        // For "ScaledFill\|DrawingFill" the first bar is at 10: the first token is characters 0 to
        // 9, and the next search starts at 11.
        const auto bar = text.find('|', start);
        tokens.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        // The token after the last bar is stored before the loop ends. A text ending in a bar
        // leaves start equal to its length, where substr is still valid and gives an empty token.
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    Int flags = 0;
    // Going by word rather than by token means that unknown tokens are ignored and a repeated
    // token changes nothing. Case and blanks count: "scaledfill" or " ScaledFill" sets no bit.
    for (const auto& [word, bit] : words)
        for (const std::string& token : tokens)
            if (token == word) {
                // For a 16-bit Int the bitwise or is computed as int, so the result is cast back
                // explicitly.
                flags = static_cast<Int>(flags | bit);
                // Leaves the token loop for this word; the remaining words are still tested.
                break;
            }
    return flags;
}

// Shared by the four concrete fill kinds. The base FillAttribute importer does not read the flags,
// so each kind has to call this itself.
std::int16_t FillFlagsOf(const pugi::xml_node& element) {
    return FlagsOf<std::int16_t>(TextOrEmpty(element, "Flags"), {{"ScaledFill", ScaledFill},
                                                                 {"SectionFill", SectionFill},
                                                                 {"DrawingFill", DrawingFill},
                                                                 {"SurfaceFill", SurfaceFill}});
}

// Exactly "true" counts. A missing node, "True" and "1" all read as false.
bool IsTrue(const pugi::xml_node& element, const char* query) {
    return TextOrEmpty(element, query) == "true";
}

// A reference by "Idx", looked up under the class the field expects.
template <typename E> std::shared_ptr<E> Reference(const ACContext& context, int key) {
    return context.Lookup<E>(key);
}

} // namespace

ac::AttributeDatabase ValueImporter<ACContext, AttributeDatabase, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& root) const {
    // Keep this order: a surface looks up its fill, a building material its cut fill and cut
    // surface, and a composite skin its building material, each at the moment the record is read.
    AttributeDatabase database;
    // Fills are collected by kind, solid, symbol, vector and then image, so their order can differ
    // from the file's. A fill with any other FillType is skipped. A section that is not found
    // gives an empty collection, here and below.
    database.fills = context.ImportAttributeCollection<FillAttribute>(root, "Attributes[@Type='Fill Types']");
    database.surfaceMaterials =
        context.ImportAttributeCollection<SurfaceMaterialAttribute>(root, "Attributes[@Type='Surfaces']");
    database.buildingMaterials = context.ImportAttributeCollection<BuildingMaterialAttribute>(
        root, "Attributes[@Type='Building Materials']");
    database.composites = context.ImportAttributeCollection<CompositeAttribute>(
        root, "Attributes[@Type='Composite Structures']");
    return database;
}

glm::dvec2 ValueImporter<ACContext, glm::dvec2, pugi::xml_node, ACCategory>::operator()(
    const ACContext& context, const pugi::xml_node& element) const {
    // The two queries name the children that hold the components. FillAttribute uses the same
    // importer with "XSpace" and "YSpace".
    return ValueImporter3<ACContext, glm::dvec2, pugi::xml_node, ACCategory>()(context, element, "X", "Y");
}

// The file gives the components on the host's 16-bit scale; not clamped.
ColorRGB ValueImporter<ACContext, ColorRGB, pugi::xml_node, ACCategory>::operator()(
    const ACContext& context, const pugi::xml_node& element) const {
    // Components are read as double, so the division is not an integer one: 65535 gives 1.0 and
    // 13107 gives 0.2.
    ColorRGB color;
    color.red = Required<double>(context, element, "Red") / 65535.0;
    color.green = Required<double>(context, element, "Green") / 65535.0;
    color.blue = Required<double>(context, element, "Blue") / 65535.0;
    return color;
}

geom::LineSegment<double, 2>
ValueImporter<ACContext, geom::LineSegment<double, 2>, pugi::xml_node, ACCategory>::operator()(
    const ACContext& context, const pugi::xml_node& element) const {
    const glm::dvec2 begin = Required<glm::dvec2>(context, element, "BeginCoord");
    const glm::dvec2 end = Required<glm::dvec2>(context, element, "EndCoord");
    return geom::LineSegment<double, 2>(begin, end);
}

SymbolFillArc ValueImporter<ACContext, SymbolFillArc, pugi::xml_node, ACCategory>::operator()(
    const ACContext& context, const pugi::xml_node& element) const {
    SymbolFillArc arc;
    arc.begin = Required<glm::dvec2>(context, element, "BeginCoord");
    arc.origo = Required<glm::dvec2>(context, element, "OrigoCoord");
    // The angle is stored as the file gives it, without a change of unit.
    arc.angle = Required<double>(context, element, "Angle");
    return arc;
}

OffsetedFillLine ValueImporter<ACContext, OffsetedFillLine, pugi::xml_node, ACCategory>::operator()(
    const ACContext& context, const pugi::xml_node& element) const {
    OffsetedFillLine line;
    line.frequency = Required<double>(context, element, "Frequency");
    line.angle = Required<double>(context, element, "Angle");
    line.offsetLine = Required<double>(context, element, "OffsetLine");
    line.offset = Required<glm::dvec2>(context, element, "Offset");
    // Dash and gap lengths alternate; an unpaired last length is dropped.
    std::vector<double> lengths;
    // The lengths are gathered first because a dash and its gap are sibling elements with the same
    // name, told apart by position alone.
    for (const pugi::xml_node part : element.children("LinePartLen"))
        lengths.push_back(context.Import<double>(pugi::xpath_node(part)));
    // Testing i + 1 rather than size() - 1 keeps the unsigned arithmetic from wrapping when there
    // are no lengths. Five lengths give the pairs (0, 1) and (2, 3), and the one at index 4 is
    // left out.
    for (std::size_t i = 0; i + 1 < lengths.size(); i += 2)
        line.AddLineLength(lengths[i], lengths[i + 1]);
    return line;
}

CompositeComponent ValueImporter<ACContext, CompositeComponent, pugi::xml_node, ACCategory>::operator()(
    const ACContext& context, const pugi::xml_node& element) const {
    CompositeComponent skin;
    // The index is read as a short and widened to the int key of the lookup. The building
    // materials must already have been imported.
    skin.buildingMaterial = Reference<BuildingMaterialAttribute>(
        context, Required<short>(context, element, "BuildingMaterialIndex"));
    skin.endFacePen = Required<int>(context, element, "EndFacePen");
    skin.fillThickness = Required<double>(context, element, "FillThickness");
    const std::string flagBits = TextOrEmpty(element, "FlagBits");
    // The whole text is compared, not split at "\|" as in FlagsOf, so a missing, unknown or
    // combined value gives 0.
    skin.flagBits = flagBits == "SkinIsCore" ? SkinIsCore : flagBits == "SkinIsFinish" ? SkinIsFinish : 0;
    return skin;
}

CompositeLineComponent
ValueImporter<ACContext, CompositeLineComponent, pugi::xml_node, ACCategory>::operator()(
    const ACContext& context, const pugi::xml_node& element) const {
    CompositeLineComponent line;
    // The line type and the pen stay plain numbers; neither is looked up as a reference.
    line.lineType = Required<int>(context, element, "LineType");
    line.pen = Required<int>(context, element, "Pen");
    return line;
}

// The end of every importer chain. It writes through the object, so the concrete importer must
// have created it before. The "@" queries read attributes of the record element, and the key is
// handed back through the parameter.
void ObjectImporter<ACContext, Attribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<Attribute>& object, int& key) const {
    object->name = Required<std::u16string>(context, element, "@Name");
    key = Required<int>(context, element, "@Idx");
}

void ObjectImporter<ACContext, FillAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<FillAttribute>& object,
    int& key) const {
    context.ImportObjectBase<Attribute>(element, object, key);
    // A record without a "Pattern" passes an empty text, for which the converter throws
    // std::out_of_range at the second byte. So every fill kind needs this element, including those
    // that are not drawn from a pattern.
    object->pattern = converters::Converter<std::string, FillPattern>()(TextOrEmpty(element, "Pattern"),
                                                                        std::locale::classic());
    object->angle = Required<double>(context, element, "Angle");
    // Reads both spacings as one vector, then splits it into the two separate fields.
    const glm::dvec2 spacing = ValueImporter3<ACContext, glm::dvec2, pugi::xml_node, ACCategory>()(
        context, element, "XSpace", "YSpace");
    object->spacingX = spacing.x;
    object->spacingY = spacing.y;
}

void ObjectImporter<ACContext, SolidFillAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<SolidFillAttribute>& object,
    int& key) const {
    // The object has to be of the concrete kind and exist before the base importers run, because
    // they fill in what they are given. The other concrete importers start the same way.
    object = std::make_shared<SolidFillAttribute>();
    context.ImportObjectBase<FillAttribute>(element, object, key);
    object->flags = FillFlagsOf(element);
    object->percent = Required<double>(context, element, "Percent");
}

void ObjectImporter<ACContext, SymbolFillAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<SymbolFillAttribute>& object,
    int& key) const {
    object = std::make_shared<SymbolFillAttribute>();
    context.ImportObjectBase<FillAttribute>(element, object, key);
    object->flags = FillFlagsOf(element);
    object->c1 = Required<glm::dvec2>(context, element, "C1");
    object->c2 = Required<glm::dvec2>(context, element, "C2");
    // All "SymbolFillData" blocks add to the same lists, in document order, and a fill without one
    // keeps them empty. Lines and arcs go to separate lists, so the relative order of a line and
    // an arc is not kept.
    for (const pugi::xml_node data : element.children("SymbolFillData")) {
        for (const pugi::xml_node line : data.children("SFLine"))
            object->lines.push_back(context.Import<geom::LineSegment<double, 2>>(line));
    }
    for (const pugi::xml_node data : element.children("SymbolFillData")) {
        for (const pugi::xml_node arc : data.children("SFArc"))
            object->arcs.push_back(context.Import<SymbolFillArc>(arc));
    }
}

void ObjectImporter<ACContext, VectorFillAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<VectorFillAttribute>& object,
    int& key) const {
    object = std::make_shared<VectorFillAttribute>();
    context.ImportObjectBase<FillAttribute>(element, object, key);
    object->flags = FillFlagsOf(element);
    // The lines of several data blocks are joined into one list. Each line brings its own dash
    // pattern through the OffsetedFillLine importer.
    for (const pugi::xml_node data : element.children("VectorFillData")) {
        for (const pugi::xml_node line : data.children("OffsetedFillLine"))
            object->lines.push_back(context.Import<OffsetedFillLine>(line));
    }
}

void ObjectImporter<ACContext, ImageFillAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<ImageFillAttribute>& object,
    int& key) const {
    object = std::make_shared<ImageFillAttribute>();
    context.ImportObjectBase<FillAttribute>(element, object, key);
    object->flags = FillFlagsOf(element);
    // The texture is recorded by name, status, size and angle; no image is loaded here.
    object->textureName = Required<std::u16string>(context, element, "TextureName");
    object->textureStatus = Required<short>(context, element, "TextureStatus");
    object->textureSizeX = Required<double>(context, element, "TextureXSize");
    object->textureSizeY = Required<double>(context, element, "TextureYSize");
    object->textureAngle = Required<double>(context, element, "TextureRotAng");
}

void ObjectImporter<ACContext, SurfaceMaterialAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<SurfaceMaterialAttribute>& object,
    int& key) const {
    object = std::make_shared<SurfaceMaterialAttribute>();
    context.ImportObjectBase<Attribute>(element, object, key);
    // Bound after the object has been created and passed to the base importer, both of which take
    // the pointer itself. Replacing the object later would leave m referring to the old one.
    SurfaceMaterialAttribute& m = *object;
    m.materialType = Required<short>(context, element, "ImageAttributes/Type");
    m.ambientReflection = Required<short>(context, element, "ImageAttributes/AmbientReflection");
    m.diffuseReflection = Required<short>(context, element, "ImageAttributes/DiffuseReflection");
    m.specularReflection = Required<short>(context, element, "ImageAttributes/SpecularReflection");
    m.transparency = Required<short>(context, element, "ImageAttributes/Transparency");
    m.shine = Required<short>(context, element, "ImageAttributes/Shine");
    m.transparencyAttenuation = Required<short>(context, element, "ImageAttributes/TransparencyAttenuation");
    m.emissionAttenuation = Required<short>(context, element, "ImageAttributes/EmissionAttenuation");
    // The three colours pass through the ColorRGB importer and so are scaled by 65535, while the
    // short values above are stored as they are.
    m.surfaceColor = Required<ColorRGB>(context, element, "ImageAttributes/SurfaceColor");
    m.specularColor = Required<ColorRGB>(context, element, "ImageAttributes/SpecularColor");
    m.emissionColor = Required<ColorRGB>(context, element, "ImageAttributes/EmissionColor");
    // Needs the fills to have been imported. The lookup goes by the base class FillAttribute, so
    // the reference may be to a fill of any kind.
    m.fill = Reference<FillAttribute>(context, Required<int>(context, element, "FillIndex"));
    m.fillColorIndex = Required<short>(context, element, "FillColor");
    m.textureStatus = Required<short>(context, element, "TextStatus");
    m.textureSizeX = Required<double>(context, element, "XSize");
    m.textureSizeY = Required<double>(context, element, "YSize");
    m.textureAngle = Required<double>(context, element, "RotationAngle");
    // The texture's name is the last "Name" child (not the record's "@Name").
    for (const pugi::xml_node name : element.children("Name"))
        m.textureName = context.Import<std::u16string>(pugi::xpath_node(name));
}

void ObjectImporter<ACContext, BuildingMaterialAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<BuildingMaterialAttribute>& object,
    int& key) const {
    object = std::make_shared<BuildingMaterialAttribute>();
    context.ImportObjectBase<Attribute>(element, object, key);
    BuildingMaterialAttribute& m = *object;
    // This is a text of its own and not the "@Idx" key by which other records refer to the
    // material.
    m.id = Required<std::u16string>(context, element, "ID");
    // The fields read with ImportOrDefault may be absent, in contrast to those read with Required.
    m.manufacturer = context.ImportOrDefault<std::u16string>(element, "ManuFacturer");
    m.description = context.ImportOrDefault<std::u16string>(element, "Description");
    m.connectionPriority = Required<long>(context, element, "ConnPriority");
    // Both the cut fill and the cut surface below are links to records of earlier sections; the
    // pens between them are kept as numbers.
    m.cutFill = Reference<FillAttribute>(context, Required<short>(context, element, "CutFill"));
    m.cutFillPen = Required<short>(context, element, "CutFillPen");
    m.cutFillBackgroundPen = Required<short>(context, element, "CutFillBackgroundPen");
    m.cutSurface =
        Reference<SurfaceMaterialAttribute>(context, Required<short>(context, element, "CutMaterial"));
    // "CutFillOrientation" in the file has no effect.
    m.cutFillOrientation = 0;
    m.thermalConductivity = Required<double>(context, element, "ThermalConductivity");
    m.density = Required<double>(context, element, "Density");
    m.heatCapacity = Required<double>(context, element, "HeatCapacity");
    // An absent value becomes 0 and can then no longer be told from a 0 written in the file.
    m.embodiedEnergy = context.ImportOrDefault<double>(element, "EmbodiedEnergy");
    m.embodiedCarbon = context.ImportOrDefault<double>(element, "EmbodiedCarbon");
    m.showUncutLines = IsTrue(element, "ShowUncutLines");
    m.collisionDetection = IsTrue(element, "CollisionDetection");
}

void ObjectImporter<ACContext, CompositeAttribute, pugi::xml_node, ACCategory>::operator()(
    ACContext& context, const pugi::xml_node& element, std::shared_ptr<CompositeAttribute>& object,
    int& key) const {
    object = std::make_shared<CompositeAttribute>();
    context.ImportObjectBase<Attribute>(element, object, key);
    // The element name is the same for all composites, so these bits are what records the uses of
    // this one. Several can be set at once, as in "CompositeWall\|CompositeSlab".
    object->flags =
        FlagsOf<std::int32_t>(TextOrEmpty(element, "Flags"), {{"CompositeWall", CompositeWall},
                                                              {"CompositeSlab", CompositeSlab},
                                                              {"CompositeRoof", CompositeRoof},
                                                              {"CompositeShell", CompositeShell}});
    object->totalThickness = Required<double>(context, element, "TotalThickness");
    // Skins keep their document order. The total thickness above is taken from the file and is not
    // compared with the sum of the skins.
    for (const pugi::xml_node skin : element.children("Skin"))
        object->components.push_back(context.Import<CompositeComponent>(skin));
    // The face lines form a list parallel to the skins, and the two counts are not checked against
    // each other.
    for (const pugi::xml_node line : element.children("SkinFaceLine"))
        object->lineComponents.push_back(context.Import<CompositeLineComponent>(pugi::xpath_node(line)));
}

} // namespace zelkon::importers

namespace zelkon::converters {

namespace {
// The value of one hexadecimal digit in either case, for example 12 for 'c' and 'C', or -1 for any
// other character, which tells the converter to stop reading the pair.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

ac::FillPattern Converter<std::string, ac::FillPattern>::operator()(const std::string& text,
                                                                    const std::locale&) const {
    // Starts with all bytes zero. The locale parameter is unnamed because digits are recognised by
    // character code alone.
    ac::FillPattern pattern{};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // substr throws std::out_of_range for a pair that begins beyond the text's end.
        const std::string pair = text.substr(2 * i, 2);
        // "7F" gives 7 * 16 + 15 = 127. "4x" stops after the first digit and gives 4, while "x4"
        // gives 0. The break ends this pair alone; the next one still starts at its fixed
        // position.
        unsigned value = 0;
        for (char c : pair) {
            const int digit = HexDigit(c);
            if (digit < 0)
                break;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        // Two digits reach 255 at most, so the mask does not change the value. A text of exactly
        // 14 characters gives an empty last pair and thus a last byte of 0.
        pattern[i] = static_cast<std::uint8_t>(value & 0xFF);
    }
    return pattern;
}

} // namespace zelkon::converters
