// Reading the catalogue file "Corvane/Corvane_DB.xml":
//   zelkon::ImportFromXmlFile<Corvane::CorvaneImportContext, Corvane::CorvaneDB>(path, "Root")
// Sections are read in a fixed order, so a record can only refer to records read before it.
// Single references (a product's fill, surface and group, a group's parent, a template's
// surface-resistance set) go through the context, where the record read last wins; list
// references go through the catalogue being built, where the record read first wins.
#pragma once

#include "src/db/CorvaneDB.hpp"

#include "zelkon/importers/ImportContext.hpp"
#include "zelkon/importers/Importers.hpp"

#include <pugixml.hpp>

#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Corvane {

// Selects the catalogue's importers.
struct CorvaneImportCategory {};

namespace detail {

// The attributes that the catalogue's records are read from.
// clang-format off
enum class Attr : std::uint8_t {
    ver, id, nameHun, ProdInfoURL, DownloadIDs, Picture, ImgRef, ImgRef2, DescHun, DescriptionHun,
    resultvalues, controlValues, resultParam, size, URL, picture, downloadGroup, additionalParam,
    addParDefValue, type, ACFramePenIndex, ACFillForegroundPenIndex, ACFillBackgroundPenIndex, ACFillRef,
    ACSurfaceRef, AC_ID, priority, ignoreUvCalv, Thickness, ThCond, Density, HeatCap, EmbEnergy, EmbCarbon,
    ParavezEllenallas, ParadiffTenyezo, Fajho, ACElementType, Visibility, listShortDesc, listFireResistance,
    listFireResistanceClass, listSoundInsulation, listProdDim_1, listProdDim_2, listProdDim_3,
    listProdQuantity_1, listProdQuantity_2, listRoofMinAngle, IsLayer, SimpleReplace, ProductGroup,
    Appearance, TabDescHun, kulsoFelEllenallas_Rse, belsoFelEllenallas_Rsi, memberGroups, memberProducts,
    layerRefs, layerDefaults, layerThicknesses, drawingRef, drawingURLRef, designInfo, productGroupRef,
    productRef, compACElementType, Count
};
// clang-format on

// The first attribute of each name of Attr on one element, found in one pass over the element's
// attributes. A file writes the attributes of its records in one order, some of them left out,
// so each name is first compared with the one that followed the name before it last time.
class RecordAttributes {
public:
    // The attribute of that name on the element; empty when it has none.
    pugi::xml_attribute Find(const pugi::xml_node& element, Attr name) {
        const pugi::xml_attribute* found = Found(element, name);
        return found ? *found : pugi::xml_attribute();
    }
    // Its value; null when the element has none.
    const char* Value(const pugi::xml_node& element, Attr name) {
        const pugi::xml_attribute* found = Found(element, name);
        return found ? found->value() : nullptr;
    }

private:
    const pugi::xml_attribute* Found(const pugi::xml_node& element, Attr name) {
        if (!SameHandle(element, element_))
            Gather(element);
        const auto index = static_cast<std::size_t>(name);
        return gathered_.test(index) ? &found_[index] : nullptr;
    }
    // A handle of the parser is one pointer: compared here rather than through a call into the
    // parser, since every attribute read asks.
    template <typename Handle> static bool SameHandle(const Handle& a, const Handle& b) {
        static_assert(std::is_trivially_copyable_v<Handle> && sizeof(Handle) == sizeof(void*));
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
    void Gather(const pugi::xml_node& element);

    pugi::xml_node element_;
    std::array<pugi::xml_attribute, static_cast<std::size_t>(Attr::Count)> found_; // where gathered_
    std::bitset<static_cast<std::size_t>(Attr::Count)> gathered_;
    // After each name (Count: an unknown one; Start: none yet), the name that followed it last.
    static constexpr std::size_t Start = static_cast<std::size_t>(Attr::Count) + 1;
    std::array<Attr, Start + 1> next_ = MakeUnknown();
    static constexpr std::array<Attr, Start + 1> MakeUnknown() {
        std::array<Attr, Start + 1> names{};
        for (Attr& name : names)
            name = Attr::Count;
        return names;
    }
};

} // namespace detail

class CorvaneImportContext
    : public zelkon::ImportContext<CorvaneImportContext, DBEntity, std::u16string, CorvaneImportCategory> {
public:
    // The catalogue being built; set by the catalogue importer, not owned.
    CorvaneDB* DB = nullptr;

    // The query's value, or an empty text, 0 or 0.0 when it selects nothing.
    template <typename T> T ImportOrDefault(const pugi::xml_node& node, const char* query) const {
        const pugi::xpath_node result = zelkon::importers::detail::SelectNode(node, query);
        if (!result)
            return T{};
        return Import<T, pugi::xpath_node>(result);
    }
    // The same for one attribute of the record being read, the way the readers ask.
    template <typename T> T ImportOrDefault(const pugi::xml_node& node, detail::Attr name) const {
        const char* const text = attributes_.Value(node, name);
        return text ? zelkon::importers::detail::ConvertText<T>(text) : T{};
    }

    // "core", "finish", "other" in any case; anything else, the empty text included, is other.
    Layer_Type ImportLayerType(const pugi::xml_node& node, const char* query) const;
    Layer_Type ImportLayerType(const pugi::xml_node& node, detail::Attr name) const;
    // "top_large", "top", "bottom" in any case; anything else is bottom.
    GroupAppearance ImportAppearance(const pugi::xml_node& node, const char* query) const;
    GroupAppearance ImportAppearance(const pugi::xml_node& node, detail::Attr name) const;

    // The first attribute of that name on the node; empty when it has none. The attributes of
    // the node read last are kept until another node is asked for, so a node must not change
    // while it is read; the catalogue importer removes each record only once it is read.
    pugi::xml_attribute Attribute(const pugi::xml_node& node, detail::Attr name) const {
        return attributes_.Find(node, name);
    }

    // A layer group's first product, found once per read: the templates, read last, name the same
    // groups again and again, and no group changes while they are read.
    std::shared_ptr<Product> FirstProductOf(const LayerGroup& group) const {
        auto found = firstProducts_.find(&group);
        if (found == firstProducts_.end())
            found = firstProducts_.emplace(&group, group.GetFirstProduct()).first;
        return found->second;
    }

private:
    mutable detail::RecordAttributes attributes_;
    mutable std::unordered_map<const LayerGroup*, std::shared_ptr<Product>> firstProducts_;
};

// Puts catalogue products into the product groups that the context holds.
class ReferenceConnectorUtil {
public:
    explicit ReferenceConnectorUtil(const CorvaneImportContext& context) : context_(context) {}

    // True when a group of that id is stored and the product was added to it.
    bool ConnectProductToGroup(const std::u16string& groupId, const std::shared_ptr<Product>& product) const;
    // AddChild with the unique flag: a product with another live group moves to this one.
    static bool AddChildChecked(const std::shared_ptr<ProdGroup>& group,
                                const std::shared_ptr<Product>& product);

private:
    const CorvaneImportContext& context_;
};

} // namespace Corvane

namespace zelkon::importers {

// The catalogue's single references name fills, surfaces, product groups and surface-resistance
// sets; nothing else is looked up in the context, so nothing else is kept there.
template <typename Class>
struct StoresUnder<Corvane::CorvaneImportContext, Class>
    : std::bool_constant<
          std::is_same_v<Class, Corvane::ACFill> || std::is_same_v<Class, Corvane::ACSurface> ||
          std::is_same_v<Class, Corvane::ProdGroup> || std::is_same_v<Class, Corvane::FeluletiEllenallas>> {};

// The catalogue: every section in its order. An error while the sections are read goes to the
// session report, the user is told, and the catalogue comes back with Loaded false.
template <>
struct ValueImporter<Corvane::CorvaneImportContext, Corvane::CorvaneDB, pugi::xml_node,
                     Corvane::CorvaneImportCategory> {
    Corvane::CorvaneDB operator()(Corvane::CorvaneImportContext& context, const pugi::xml_node& root) const;
};

#define CORVANE_OBJECT_IMPORTER(T)                                                                           \
    template <>                                                                                              \
    struct ObjectImporter<Corvane::CorvaneImportContext, T, pugi::xml_node,                                  \
                          Corvane::CorvaneImportCategory> {                                                  \
        void operator()(Corvane::CorvaneImportContext& context, const pugi::xml_node& element,               \
                        std::shared_ptr<T>& object, std::u16string& key) const;                              \
    };

// Id and name; sets the key. Fills the object it is given.
CORVANE_OBJECT_IMPORTER(Corvane::DBEntity)
// The tile attributes of products and product groups. Fills the object it is given.
CORVANE_OBJECT_IMPORTER(Corvane::BoxableEntity)
CORVANE_OBJECT_IMPORTER(Corvane::AdditionalParameter)
CORVANE_OBJECT_IMPORTER(Corvane::Download)
CORVANE_OBJECT_IMPORTER(Corvane::Product)
CORVANE_OBJECT_IMPORTER(Corvane::ProdGroup)
CORVANE_OBJECT_IMPORTER(Corvane::FeluletiEllenallas)
CORVANE_OBJECT_IMPORTER(Corvane::LayerGroup)
CORVANE_OBJECT_IMPORTER(Corvane::Template)

#undef CORVANE_OBJECT_IMPORTER

} // namespace zelkon::importers
