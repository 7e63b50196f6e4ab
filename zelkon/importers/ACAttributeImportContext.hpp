// The reader of the attribute definition file ("Corvane/attributes.xml") into an
// AttributeDatabase: fills, surface materials, building materials and composite structures,
// referring to one another by their "Idx".
#pragma once

#include "zelkon/ac/AttributeCollection.hpp"
#include "zelkon/ac/Attributes.hpp"
#include "zelkon/importers/Converters.hpp"
#include "zelkon/importers/ImportContext.hpp"
#include "zelkon/importers/Importers.hpp"

#include <glm/vec2.hpp>
#include <pugixml.hpp>

#include <locale>
#include <memory>
#include <string>
#include <type_traits>

namespace zelkon::ac {

// Selects the importers of the attribute file.
struct ACImportCategory {};

// Keys are the records' "Idx"; the sections are read fills, surfaces, building materials,
// composites, so a reference reaches every record of the kind it refers to.
class ACAttributeImportContext
    : public ImportContext<ACAttributeImportContext, Attribute, int, ACImportCategory> {
public:
    template <typename T>
    AttributeCollection<T> ImportAttributeCollection(const pugi::xml_node& root, const char* sectionQuery);

    // The value when the query selects something, else the empty text or 0.
    template <typename T> T ImportOrDefault(const pugi::xml_node& node, const char* query) const {
        static_assert(std::is_same_v<T, std::u16string> || std::is_same_v<T, double>);
        if (const pugi::xpath_node found = importers::detail::SelectNode(node, query))
            return Import<T>(found);
        return T{};
    }
};

} // namespace zelkon::ac

namespace zelkon::importers {

namespace acdetail {

// Imports every element that the query selects below the section, in document order, as kind K.
template <typename K, typename Collection>
void ImportAttributesOfType(ac::ACAttributeImportContext& context, const pugi::xml_node& section,
                            const char* query, Collection& collection) {
    for (const pugi::xpath_node& found : section.select_nodes(query))
        collection.AddAttribute(context.ImportObject<K>(found.node()));
}

// The record element of each kind's section.
template <typename T> struct RecordName;
template <> struct RecordName<ac::SurfaceMaterialAttribute> {
    static constexpr const char* value = "Material";
};
template <> struct RecordName<ac::BuildingMaterialAttribute> {
    static constexpr const char* value = "BuildingMaterial";
};
// For every composite, whatever elements it serves.
template <> struct RecordName<ac::CompositeAttribute> {
    static constexpr const char* value = "CompositeWall";
};

} // namespace acdetail

template <> struct TypeLabel<glm::dvec2> { static constexpr const char* value = "2-D vector"; };
template <> struct TypeLabel<ac::ColorRGB> { static constexpr const char* value = "ColorRGB"; };
template <> struct TypeLabel<ac::CompositeLineComponent> {
    static constexpr const char* value = "CompositeLineComponent";
};

using ACContext = ac::ACAttributeImportContext;
using ACCategory = ac::ACImportCategory;

// The whole file below "AttributeFile/RegisteredAttributes".
template <> struct ValueImporter<ACContext, ac::AttributeDatabase, pugi::xml_node, ACCategory> {
    ac::AttributeDatabase operator()(ACContext& context, const pugi::xml_node& root) const;
};

// Records inside the kinds.
template <> struct ValueImporter<ACContext, glm::dvec2, pugi::xml_node, ACCategory> {
    glm::dvec2 operator()(const ACContext& context, const pugi::xml_node& element) const;
};
template <> struct ValueImporter<ACContext, ac::ColorRGB, pugi::xml_node, ACCategory> {
    ac::ColorRGB operator()(const ACContext& context, const pugi::xml_node& element) const;
};
template <> struct ValueImporter<ACContext, geom::LineSegment<double, 2>, pugi::xml_node, ACCategory> {
    geom::LineSegment<double, 2> operator()(const ACContext& context, const pugi::xml_node& element) const;
};
template <> struct ValueImporter<ACContext, ac::SymbolFillArc, pugi::xml_node, ACCategory> {
    ac::SymbolFillArc operator()(const ACContext& context, const pugi::xml_node& element) const;
};
template <> struct ValueImporter<ACContext, ac::OffsetedFillLine, pugi::xml_node, ACCategory> {
    ac::OffsetedFillLine operator()(const ACContext& context, const pugi::xml_node& element) const;
};
template <> struct ValueImporter<ACContext, ac::CompositeComponent, pugi::xml_node, ACCategory> {
    ac::CompositeComponent operator()(const ACContext& context, const pugi::xml_node& element) const;
};
template <> struct ValueImporter<ACContext, ac::CompositeLineComponent, pugi::xml_node, ACCategory> {
    ac::CompositeLineComponent operator()(const ACContext& context, const pugi::xml_node& element) const;
};

// One importer per class of the chains Attribute > FillAttribute > fill kind and
// Attribute > kind. Attribute and FillAttribute only fill the object they are given.
template <> struct ObjectImporter<ACContext, ac::Attribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element, std::shared_ptr<ac::Attribute>& object,
                    int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::FillAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::FillAttribute>& object, int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::SolidFillAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::SolidFillAttribute>& object, int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::SymbolFillAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::SymbolFillAttribute>& object, int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::VectorFillAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::VectorFillAttribute>& object, int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::ImageFillAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::ImageFillAttribute>& object, int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::SurfaceMaterialAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::SurfaceMaterialAttribute>& object, int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::BuildingMaterialAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::BuildingMaterialAttribute>& object, int& key) const;
};
template <> struct ObjectImporter<ACContext, ac::CompositeAttribute, pugi::xml_node, ACCategory> {
    void operator()(ACContext& context, const pugi::xml_node& element,
                    std::shared_ptr<ac::CompositeAttribute>& object, int& key) const;
};

} // namespace zelkon::importers

namespace zelkon::converters {

// 16 hexadecimal digits, two per byte, the first byte first. A text shorter than 14 characters
// throws std::out_of_range; characters after the 16th are ignored, digits are not validated
// (a pair reads as far as it holds hexadecimal digits).
template <> struct Converter<std::string, ac::FillPattern> {
    ac::FillPattern operator()(const std::string& text, const std::locale& locale) const;
};

} // namespace zelkon::converters

namespace zelkon::ac {

template <typename T>
AttributeCollection<T> ACAttributeImportContext::ImportAttributeCollection(const pugi::xml_node& root,
                                                                           const char* sectionQuery) {
    using importers::acdetail::ImportAttributesOfType;
    AttributeCollection<T> collection;
    const pugi::xml_node section = importers::detail::SelectNode(root, sectionQuery).node();
    if (!section)
        return collection;
    if constexpr (std::is_same_v<T, FillAttribute>) {
        ImportAttributesOfType<SolidFillAttribute>(*this, section, "Fill[FillType/text()='SolidFill']",
                                                   collection);
        ImportAttributesOfType<SymbolFillAttribute>(*this, section, "Fill[FillType/text()='SymbolFill']",
                                                    collection);
        ImportAttributesOfType<VectorFillAttribute>(*this, section, "Fill[FillType/text()='VectorFill']",
                                                    collection);
        ImportAttributesOfType<ImageFillAttribute>(*this, section, "Fill[FillType/text()='ImageFill']",
                                                   collection);
    } else {
        ImportAttributesOfType<T>(*this, section, importers::acdetail::RecordName<T>::value, collection);
    }
    return collection;
}

} // namespace zelkon::ac
