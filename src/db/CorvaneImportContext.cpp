/*
 * Builds a CorvaneDB from a catalogue's parsed XML. The root importer walks the sections in a
 * fixed order, and ImportSection reads each record, adds the entity to the database and then
 * removes the record from the document. References between records are resolved at once against
 * what has been read before, through context.DB or the context's Lookup, so the order of the
 * sections is part of the logic. Attributes are found through RecordAttributes, which learns the
 * order in which they follow one another. An inconsistent record throws, which ends the reading,
 * is reported and leaves Loaded false.
 */
#include "src/db/CorvaneImportContext.hpp"

#include "src/ListHelpers.hpp"
#include "src/StringLists.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/ReadRecordText.hpp"
#include "zelkon/platform/Addon.hpp"

#include <ACAPinc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <iterator>
#include <locale>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace Corvane {

namespace {

using detail::Attr;
using zelkon::U;

// The exception is caught by the root importer, so a single inconsistent record ends the reading
// of the whole catalogue and not just of that record. Being noreturn, it lets callers go on
// without a return after a failed check.
[[noreturn]] void Fail(FileError error) {
    throw zelkon::ZelkonException(LocalizedText(error));
}

// General layers and catalogue products are both "Product" records, and the name of the parent
// element is what tells them apart. The record must therefore still hang in its section when this
// is asked; ImportSection removes it only after the import.
bool InsideTGProducts(const pugi::xml_node& element) {
    return std::strcmp(element.parent().name(), "TGProducts") == 0;
}

// `fn` of the text in the global locale's lower case, its facet looked up once for the whole
// text. Lower-case ASCII letters and "_", what catalogues write, are their own lower case in
// every locale, so such a text is given as it is.
template <typename Fn> auto WithLowerCase(std::string_view text, Fn fn) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; }))
        return fn(text);
    // The facet changes characters in place, so it works on a copy: "Core" becomes "core". The
    // view given to `fn` ends with this function, so `fn` must not return it or a part of it.
    std::string word(text);
    const std::locale locale;
    std::use_facet<std::ctype<char>>(locale).tolower(word.data(), word.data() + word.size());
    return fn(std::string_view(word));
}

// A double attribute is parsed only when its text is not empty; otherwise the field keeps its value.
void ReadDoubleIfGiven(const CorvaneImportContext& context, const pugi::xml_node& element, Attr name,
                       double& field) {
    // A missing attribute has the same empty text as an empty one, so both leave the field at the
    // value it had when the object was made.
    const char* text = context.Attribute(element, name).value();
    if (*text != '\0')
        zelkon::converters::detail::ReadClassicNumber(text, field);
}

// The pieces of a narrow list as utils::GetStringList gives them (empty pieces dropped), as views
// into the text, in order.
template <typename Fn> void ForEachPiece(std::string_view text, char separator, Fn fn) {
    while (!text.empty()) {
        // With ';' the text "a;;b;" gives "a" and "b": the second separator stands at position 0
        // and yields nothing, and the last one leaves an empty rest that ends the loop. Without a
        // further separator find() gives npos, and min() makes the rest of the text the piece.
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            fn(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

// The views point into the text passed in, for attributes the parser's buffer, so they must be
// used before the record is removed. As empty pieces vanish, lists that are paired by position
// line up only when neither has a gap.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The number of separators plus one is the upper limit: "a;b" has one separator and two
    // pieces, while "a;;b" reserves three places and fills two.
    if (!text.empty()) // room for every piece at once: the lists are short, the allocation is not
        pieces.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    ForEachPiece(text, separator, [&](std::string_view piece) { pieces.push_back(piece); });
    return pieces;
}

// A narrow attribute's text as views of its pieces; none when the attribute is missing.
std::vector<std::string_view> ListOf(const CorvaneImportContext& context, const pugi::xml_node& element,
                                     Attr name, char separator) {
    return Pieces(context.Attribute(element, name).value(), separator);
}

// The entities a list of ids names in the catalogue, unknown ids skipped, each entity once.
template <typename T, typename Find>
std::vector<std::shared_ptr<T>> ResolveUnique(const std::vector<std::string_view>& ids, Find find) {
    // The result keeps the order of the ids, each entity at the place where it was first named:
    // ids A, B, A give A, B.
    std::vector<std::shared_ptr<T>> entities;
    entities.reserve(ids.size());
    std::unordered_set<const T*> seen; // for long lists only; a short one is searched
    for (const auto id : ids) {
        const std::shared_ptr<T>* entity = find(U(id));
        if (!entity)
            continue;
        // The length of the id list does not change during the loop, so one way of searching
        // serves the whole list. A test on the number of entities found so far would switch
        // midway, and the set would lack those found before. Up to 16 ids the entities are
        // searched directly, which spares the set's allocations.
        const bool repeated = ids.size() > 16
                                  ? !seen.insert(entity->get()).second
                                  : std::find(entities.begin(), entities.end(), *entity) != entities.end();
        if (!repeated)
            entities.push_back(*entity);
    }
    return entities;
}

// Element-type words: each known word adds its bit; the first word gives the default.
std::pair<std::uint16_t, AC_Elem_Type> ElementTypesOf(const CorvaneImportContext& context,
                                                      const pugi::xml_node& element, Attr name,
                                                      char separator) {
    // Words that map to Wall (1) and Slab (2), in this order, give the mask 3 and the default
    // Wall. An empty or missing attribute gives 0 for both, and no enumerator has that value.
    std::uint16_t mask = 0;
    int first = 0;
    bool firstWord = true;
    ForEachPiece(context.Attribute(element, name).value(), separator, [&](std::string_view word) {
        const int type = utils::String2AcElemType(word);
        mask |= static_cast<std::uint16_t>(type);
        // A flag marks the first word, not a test for first == 0: if the first word's type is 0,
        // the default stays 0 and does not pass to the second word.
        if (firstWord)
            first = type;
        firstWord = false;
    });
    return {mask, static_cast<AC_Elem_Type>(first)};
}

// The working copy of a product's fill or surface reference after the first option that drives it.
std::string ApplyOption(const Product& product, std::string_view resultParam, std::string reference) {
    // AdditionalParams and SelectedValues run in parallel: place i of one belongs to place i of
    // the other. With the reference "F1" and the selected value "_a", a postfix option gives
    // "F1_a" and any other option gives "_a". The reference is taken by value, so the product's
    // own FillRef or SurfaceRef keeps the catalogue's text.
    for (std::size_t i = 0; i < product.AdditionalParams.size(); ++i) {
        const AdditionalParameter& option = *product.AdditionalParams[i];
        if (option.ResultParam != resultParam)
            continue;
        if (option.IsPostfix)
            reference += product.SelectedValues[i].Value;
        else
            reference = product.SelectedValues[i].Value;
        // The first option for this parameter decides; later ones with the same ResultParam have
        // no effect.
        break;
    }
    return reference;
}

// Pairs the option ids with their default values by position and stores both for ApplyOption,
// which is why it runs before the product's fill and surface are resolved. An unknown option, or a
// default that is not among the option's values, leaves that option out without an error.
void ReadProductOptions(const CorvaneImportContext& context, const pugi::xml_node& element,
                        Product& product) {
    const auto ids = ListOf(context, element, Attr::additionalParam, ';');
    const auto defaults = ListOf(context, element, Attr::addParDefValue, ';');
    // Empty pieces have been dropped before the count, so "a;b" with the defaults "x;" is two
    // against one and fails, although both texts hold one separator.
    if (ids.size() != defaults.size())
        Fail(FileError::ProductOptionCountMismatch);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto* found = context.DB->FindAdditionalParameterIfAny(U(ids[i]));
        if (!found)
            continue;
        const auto& option = *found;
        // Both lists are extended together and only on a match, which keeps them equally long. The
        // loop stops at the first match, so a value listed twice in the option is not stored
        // twice.
        for (const auto& choice : option->Values) {
            if (choice.Value == defaults[i]) {
                product.AdditionalParams.push_back(option);
                product.SelectedValues.push_back(choice);
                break;
            }
        }
    }
}

void ReadListing(const CorvaneImportContext& context, const pugi::xml_node& element,
                 Product::ListingData& listing) {
    // Pairs each attribute with the member it fills, so that a further text of the listing needs
    // one more row here besides its Attr entry.
    const struct {
        Attr query;
        std::u16string Product::ListingData::*field;
    } texts[] = {
        {Attr::listShortDesc, &Product::ListingData::listShortDesc},
        {Attr::listFireResistance, &Product::ListingData::listFireResistance},
        {Attr::listFireResistanceClass, &Product::ListingData::listFireResistanceClass},
        {Attr::listSoundInsulation, &Product::ListingData::listSoundInsulation},
        {Attr::listProdDim_1, &Product::ListingData::listProdDim_1},
        {Attr::listProdDim_2, &Product::ListingData::listProdDim_2},
        {Attr::listProdDim_3, &Product::ListingData::listProdDim_3},
        {Attr::listProdQuantity_1, &Product::ListingData::listProdQuantity_1},
        {Attr::listProdQuantity_2, &Product::ListingData::listProdQuantity_2},
    };
    for (const auto& text : texts)
        listing.*text.field = context.ImportOrDefault<std::u16string>(element, text.query);
    ReadDoubleIfGiven(context, element, Attr::listRoofMinAngle, listing.listRoofMinAngle);
}

std::shared_ptr<Template::TLayer> NewLayer() {
    return std::make_shared<Template::TLayer>();
}

// Pairs three lists that count different things. Take the refs G;P;L, where G is a general layer,
// P a catalogue product and L a layer group. There must be one thickness, for G, and either no
// defaults or two, for P and L. G takes thicknesses[0], P uses up defaults[0] without reading it,
// and L looks at defaults[1].
void ReadTemplateLayers(const CorvaneImportContext& context, const pugi::xml_node& element, Template& tmpl) {
    const CorvaneDB& db = *context.DB;
    const auto ids = ListOf(context, element, Attr::layerRefs, ';');
    const auto defaults = ListOf(context, element, Attr::layerDefaults, ';');
    const auto thicknesses =
        utils::GetRealNumList(context.ImportOrDefault<std::string>(element, Attr::layerThicknesses));

    // Each id once: the catalogue product it names, else its layer group (null when neither).
    // The index is asked for all of them before any is looked up, so that their lookups overlap.
    struct Ref {
        const std::shared_ptr<Product>* product;
        std::u16string key;
    };
    // The keys are kept beside the results because they are needed again for the lookup of layer
    // groups. The product pointers lead into the catalogue's list and stay good here, as no
    // product is added while a template is read.
    std::vector<Ref> refs;
    refs.reserve(ids.size());
    for (const auto id : ids) {
        refs.push_back({nullptr, U(id)});
        db.PrefetchProduct(refs.back().key);
    }
    // A ref that names no product, whether a layer group or an unknown id, is not counted as
    // general. It therefore takes part in the check of the defaults, and an unknown id is reported
    // only when its layer is built.
    std::size_t generalLayers = 0;
    for (Ref& ref : refs) {
        ref.product = db.FindProductIfAny(ref.key);
        if (ref.product && (*ref.product)->IsGeneralLayer)
            ++generalLayers;
    }
    // This equality is what keeps thicknesses[t++] below within its range: `t` moves once for each
    // general layer.
    if (thicknesses.size() != generalLayers)
        Fail(FileError::ThicknessCountMismatch);
    // An attribute without defaults is allowed, and each layer group then starts with its first
    // product. Once there are defaults, the non-general refs must have one apiece, or later groups
    // would read a neighbour's default.
    if (!defaults.empty() && ids.size() - generalLayers != defaults.size())
        Fail(FileError::LayerDefaultCountMismatch);

    std::size_t t = 0;
    std::size_t d = 0;
    tmpl.Layers.reserve(refs.size());
    for (const auto& ref : refs) {
        auto layer = NewLayer();
        // Products are tried before layer groups, so an id that both use means the product.
        if (ref.product) {
            const auto& product = *ref.product;
            layer->SetProductData(product);
            if (product->IsGeneralLayer)
                layer->Thickness = thicknesses[t++];
            else
                ++d; // a catalogue product uses up one place of the defaults
        } else if (const auto* found = db.FindLayerGroupIfAny(ref.key); !found) {
            Fail(FileError::UnknownLayerRef);
        } else {
            const auto& group = *found;
            layer->ChoiceGroup = group;
            // Found before the default is looked at, so that an empty group is an error even when
            // a default is given.
            auto product = context.FirstProductOf(*group);
            if (!product)
                Fail(FileError::EmptyLayerGroup);
            // With an empty list of defaults `d` is past its end from the start. A default that is
            // unknown or not a member of the group is passed over quietly, and the group's first
            // product stays.
            if (d < defaults.size()) {
                const auto* chosen = db.FindProductIfAny(U(defaults[d]));
                if (chosen && group->ContainsProduct(*chosen))
                    product = *chosen;
            }
            layer->SetProductData(product);
            // CurrentProduct is read after SetProductData has been given the chosen product, so
            // these two steps must keep their order.
            layer->DefaultProduct = layer->CurrentProduct;
            ++d;
        }
        tmpl.Layers.push_back(std::move(layer));
    }
}

// Catalogue texts, fills and surfaces: id and name only, stored under their class and DBEntity.
template <typename T>
std::shared_ptr<T> ImportPlain(CorvaneImportContext& context, const pugi::xml_node& element) {
    auto entity = std::make_shared<T>();
    // The key starts as MissingKey and is replaced with the entity's Id by the DBEntity importer,
    // before the entity is stored under it.
    std::u16string key = CorvaneImportContext::MissingKey();
    context.ImportObjectBase<DBEntity>(element, entity, key);
    context.StoreIfNotNull<CorvaneImportContext::ObjectImporterTraits<T, pugi::xml_node>>(entity, key);
    return entity;
}

// The choice is made at compile time: for the three plain kinds the call of ImportObject is not
// even instantiated, so they need no ObjectImporter of their own.
template <typename T>
std::shared_ptr<T> ImportRecord(CorvaneImportContext& context, const pugi::xml_node& element) {
    if constexpr (std::is_same_v<T, CustomText> || std::is_same_v<T, ACFill> || std::is_same_v<T, ACSurface>)
        return ImportPlain<T>(context, element);
    else
        return context.ImportObject<T, pugi::xml_node>(element);
}

// Describes one kind of section: the element names to look for and the CorvaneDB methods of the
// list that takes the records. It lets one ImportSection serve all the lists. Product is used with
// two descriptions, which differ in the section name and fill the same list.
template <typename T> struct Section {
    const char* section;
    const char* record;
    void (CorvaneDB::*add)(const std::shared_ptr<T>&);
    EntityRange<T> (CorvaneDB::*list)() const;
    // Takes the total wanted, not an increase.
    void (CorvaneDB::*reserve)(std::size_t);
};

// The parser lays a file's records out one after another: their texts in its buffer, their nodes
// and attributes in its pages. The memory of the next record is asked for while this one is read,
// so that it is at hand when that is read: 768 bytes of its text and 1.5 kB of its nodes and
// attributes, about what a product takes.
void PrefetchRecord(const pugi::xml_node& record) {
#if defined(__GNUC__)
    // The last record of a section has no successor, and a null node has no memory to ask for.
    if (!record)
        return;
    // The name's characters lie in the parse buffer, so they mark where the record's text begins,
    // while internal_object() gives the node's own address. Both loops step by 64 bytes, a usual
    // cache line. They may run past the record or even the buffer: a prefetch is a hint and does
    // not fault on such an address.
    const char* const text = record.name();
    const char* const node = reinterpret_cast<const char*>(record.internal_object());
    for (int line = 0; line < 12; ++line)
        __builtin_prefetch(text + 64 * line);
    for (int line = 0; line < 24; ++line)
        __builtin_prefetch(node + 64 * line);
#else
    (void)record;
#endif
}

// Every record of every `section` child of the root, in document order.
template <typename T>
void ImportSection(CorvaneImportContext& context, const pugi::xml_node& root, const Section<T>& kind) {
    CorvaneDB& db = *context.DB;
    // The records are counted first so that the list and its index grow once. The list's present
    // size is added because Products is filled from two sections: 40 general layers followed by
    // 1000 catalogue products reserve room for 1040.
    std::size_t records = 0;
    for (const pugi::xml_node& sectionNode : root.children(kind.section))
        for (pugi::xml_node element = sectionNode.child(kind.record); element;
             element = element.next_sibling(kind.record))
            ++records;
    (db.*kind.reserve)((db.*kind.list)().size() + records);
    zelkon::importers::ReadRecordText readText;
    for (pugi::xml_node sectionNode : root.children(kind.section))
        for (pugi::xml_node element = sectionNode.child(kind.record); element;) {
            // Taken before the import, since the record is removed at the end of the round and a
            // removed node can no longer be asked for its sibling.
            const pugi::xml_node next = element.next_sibling(kind.record);
            PrefetchRecord(next);
            (db.*kind.add)(ImportRecord<T>(context, element));
            // Nothing looks at a record once it is read: the parser's memory of it, and its
            // text in the parse buffer, are given back for the entities that follow.
            readText.Removing(element, next);
            // Comes last in the round: the import reads the attributes and the parent's name, and
            // readText still needs the element. Afterwards no view or node handle into this record
            // may be used.
            sectionNode.remove_child(element);
            element = next;
        }
}

// Writes the exact error to the session report without a dialog, then shows the user the general
// message in one; the second argument of ACAPI_WriteReport makes that difference.
void ReportCatalogueError(const char* text) {
    // Both texts go through "%s": a per-cent sign in a message is text, not a placeholder.
    ACAPI_WriteReport("%s", false, text);
    // Misspelt, and kept so: it is the text the add-on has always reported, and session reports
    // are read and matched by it.
    ACAPI_WriteReport("%s", true, "An error has occured while reading the database!");
}

} // namespace

namespace detail {

namespace {

// Attr::Count is both the number of known attributes and, in Gather, the mark for a name that is
// not known.
constexpr std::size_t AttrCount = static_cast<std::size_t>(Attr::Count);

// The rows may stand in any order, as AttrTable places them by their Attr value, but each Attr
// must occur once. The assertion below compares counts only: a value listed twice would leave
// another one's text null, and Gather compares with these texts. Case matters, so "Picture" and
// "picture" are two attributes.
constexpr struct {
    Attr name;
    const char* text;
} AttrTexts[] = {
    {Attr::ver, "ver"},
    {Attr::id, "id"},
    {Attr::nameHun, "nameHun"},
    {Attr::ProdInfoURL, "ProdInfoURL"},
    {Attr::DownloadIDs, "DownloadIDs"},
    {Attr::Picture, "Picture"},
    {Attr::ImgRef, "ImgRef"},
    {Attr::ImgRef2, "ImgRef2"},
    {Attr::DescHun, "DescHun"},
    {Attr::DescriptionHun, "DescriptionHun"},
    {Attr::resultvalues, "resultvalues"},
    {Attr::controlValues, "controlValues"},
    {Attr::resultParam, "resultParam"},
    {Attr::size, "size"},
    {Attr::URL, "URL"},
    {Attr::picture, "picture"},
    {Attr::downloadGroup, "downloadGroup"},
    {Attr::additionalParam, "additionalParam"},
    {Attr::addParDefValue, "addParDefValue"},
    {Attr::type, "type"},
    {Attr::ACFramePenIndex, "ACFramePenIndex"},
    {Attr::ACFillForegroundPenIndex, "ACFillForegroundPenIndex"},
    {Attr::ACFillBackgroundPenIndex, "ACFillBackgroundPenIndex"},
    {Attr::ACFillRef, "ACFillRef"},
    {Attr::ACSurfaceRef, "ACSurfaceRef"},
    {Attr::AC_ID, "AC_ID"},
    {Attr::priority, "priority"},
    {Attr::ignoreUvCalv, "ignoreUvCalv"},
    {Attr::Thickness, "Thickness"},
    {Attr::ThCond, "ThCond"},
    {Attr::Density, "Density"},
    {Attr::HeatCap, "HeatCap"},
    {Attr::EmbEnergy, "EmbEnergy"},
    {Attr::EmbCarbon, "EmbCarbon"},
    {Attr::ParavezEllenallas, "ParavezEllenallas"},
    {Attr::ParadiffTenyezo, "ParadiffTenyezo"},
    {Attr::Fajho, "Fajho"},
    {Attr::ACElementType, "ACElementType"},
    {Attr::Visibility, "Visibility"},
    {Attr::listShortDesc, "listShortDesc"},
    {Attr::listFireResistance, "listFireResistance"},
    {Attr::listFireResistanceClass, "listFireResistanceClass"},
    {Attr::listSoundInsulation, "listSoundInsulation"},
    {Attr::listProdDim_1, "listProdDim_1"},
    {Attr::listProdDim_2, "listProdDim_2"},
    {Attr::listProdDim_3, "listProdDim_3"},
    {Attr::listProdQuantity_1, "listProdQuantity_1"},
    {Attr::listProdQuantity_2, "listProdQuantity_2"},
    {Attr::listRoofMinAngle, "listRoofMinAngle"},
    {Attr::IsLayer, "IsLayer"},
    {Attr::SimpleReplace, "SimpleReplace"},
    {Attr::ProductGroup, "ProductGroup"},
    {Attr::Appearance, "Appearance"},
    {Attr::TabDescHun, "TabDescHun"},
    {Attr::kulsoFelEllenallas_Rse, "kulsoFelEllenallas_Rse"},
    {Attr::belsoFelEllenallas_Rsi, "belsoFelEllenallas_Rsi"},
    {Attr::memberGroups, "memberGroups"},
    {Attr::memberProducts, "memberProducts"},
    {Attr::layerRefs, "layerRefs"},
    {Attr::layerDefaults, "layerDefaults"},
    {Attr::layerThicknesses, "layerThicknesses"},
    {Attr::drawingRef, "drawingRef"},
    {Attr::drawingURLRef, "drawingURLRef"},
    {Attr::designInfo, "designInfo"},
    {Attr::productGroupRef, "productGroupRef"},
    {Attr::productRef, "productRef"},
    {Attr::compACElementType, "compACElementType"},
};
static_assert(std::size(AttrTexts) == AttrCount, "every attribute has its text");

// Holds the same pairs in both directions: by number, to check a guess with one comparison, and by
// text, to find a name when the guess fails. The keys of the map are views of string literals,
// which last as long as the program.
struct AttrTable {
    std::array<const char*, AttrCount> texts{};
    std::unordered_map<std::string_view, Attr> byText;

    AttrTable() {
        for (const auto& entry : AttrTexts) {
            texts[static_cast<std::size_t>(entry.name)] = entry.text;
            byText.emplace(entry.text, entry.name);
        }
    }
};

// The table is built on the first call and is read-only afterwards. C++ guarantees that the
// construction of a local static happens once, even when several threads arrive together.
const AttrTable& Attrs() {
    static const AttrTable table;
    return table;
}

} // namespace

// Notes which known attributes the element has, so that later queries need not search it. next_
// remembers which attribute came after which: once a record with id, nameHun, type has been seen,
// the next one in that order takes one strcmp per attribute instead of a hash lookup. A different
// order is still read correctly; it costs a lookup and changes the guess.
void RecordAttributes::Gather(const pugi::xml_node& element) {
    const AttrTable& table = Attrs();
    element_ = element;
    // Only the bits are cleared. found_ keeps handles from earlier records, which may have been
    // removed since, so an entry counts only where its bit is set.
    gathered_.reset();
    std::size_t previous = Start;
    const pugi::xml_attribute none;
    for (pugi::xml_attribute attribute = element.first_attribute(); !SameHandle(attribute, none);
         attribute = attribute.next_attribute()) {
        const char* const text = attribute.name();
        Attr name = next_[previous];
        // Count as a guess means that nothing is known about this place; it must be tested first,
        // because `texts` has no entry at that index. A wrong guess is noticed by the comparison
        // and goes to the map too.
        if (name == Attr::Count || std::strcmp(table.texts[static_cast<std::size_t>(name)], text) != 0) {
            const auto known = table.byText.find(text);
            name = known == table.byText.end() ? Attr::Count : known->second;
            next_[previous] = name;
        }
        // An unknown attribute also becomes the predecessor of the next one, under the index
        // Count. next_ therefore needs places for Count and Start besides the known names, and the
        // unknown names share one place.
        previous = static_cast<std::size_t>(name);
        if (name == Attr::Count)
            continue;
        const auto index = static_cast<std::size_t>(name);
        if (!gathered_.test(index)) { // the first of a name counts, as with a query
            gathered_.set(index);
            found_[index] = attribute;
        }
    }
}

} // namespace detail

namespace {

// The value of a word in any case, from a table of lower-case words; `otherwise` for any other.
template <typename T, std::size_t N>
T ValueOfWord(std::string_view text, const std::pair<std::string_view, T> (&words)[N], T otherwise) {
    // The words of the table must be in lower case, since the text is lowered before it is
    // compared; a table word with a capital would not match. The whole word has to agree, so
    // "cores" gives `otherwise`.
    return WithLowerCase(text, [&](std::string_view word) {
        for (const auto& [known, value] : words)
            if (word == known)
                return value;
        return otherwise;
    });
}

// A missing type, or a word such as "none", gives Layer_Type::other; Layer_Type::none does not
// come from a catalogue text.
Layer_Type LayerTypeOf(std::string_view text) {
    static constexpr std::pair<std::string_view, Layer_Type> words[] = {{"core", Layer_Type::core},
                                                                        {"finish", Layer_Type::finish}};
    return ValueOfWord(text, words, Layer_Type::other);
}

// "bottom" needs no row, as it is what a missing or unknown word gives anyway.
GroupAppearance AppearanceOf(std::string_view text) {
    static constexpr std::pair<std::string_view, GroupAppearance> words[] = {
        {"top_large", GroupAppearance::top_large}, {"top", GroupAppearance::top}};
    return ValueOfWord(text, words, GroupAppearance::bottom);
}

} // namespace

Layer_Type CorvaneImportContext::ImportLayerType(const pugi::xml_node& node, const char* query) const {
    return LayerTypeOf(ImportOrDefault<std::string>(node, query));
}

// Does the same as the overload with a query, but takes the gathered attribute and passes its text
// on as a view, without making a string of it.
Layer_Type CorvaneImportContext::ImportLayerType(const pugi::xml_node& node, detail::Attr name) const {
    return LayerTypeOf(Attribute(node, name).value());
}

GroupAppearance CorvaneImportContext::ImportAppearance(const pugi::xml_node& node, const char* query) const {
    return AppearanceOf(ImportOrDefault<std::string>(node, query));
}

GroupAppearance CorvaneImportContext::ImportAppearance(const pugi::xml_node& node, detail::Attr name) const {
    return AppearanceOf(Attribute(node, name).value());
}

// Gives false when the group is not known or does not take the product. The Product importer does
// not look at the answer, so a product with a missing or unknown group still enters the catalogue,
// just without a group.
bool ReferenceConnectorUtil::ConnectProductToGroup(const std::u16string& groupId,
                                                   const std::shared_ptr<Product>& product) const {
    const auto group = context_.Lookup<ProdGroup>(groupId);
    return group && AddChildChecked(group, product);
}

bool ReferenceConnectorUtil::AddChildChecked(const std::shared_ptr<ProdGroup>& group,
                                             const std::shared_ptr<Product>& product) {
    return group->AddChild(product, true);
}

} // namespace Corvane

namespace zelkon::importers {

using Corvane::CorvaneImportContext;
using Corvane::detail::Attr;
using Corvane::utils::GetStringList;

Corvane::CorvaneDB
ValueImporter<CorvaneImportContext, Corvane::CorvaneDB, pugi::xml_node,
              Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                          const pugi::xml_node& root) const {
    using namespace Corvane;
    CorvaneDB db;
    // The importers below reach the entities read so far through this pointer, so it must be set
    // before the first section and must not outlive `db`.
    context.DB = &db;
    // Mended: any standard error of a malformed catalogue (malformed UTF-8 above all) takes the
    // catalogue error path too, instead of escaping the reader.
    try {
        db.Version = context.ImportOrDefault<std::u16string>(root, Attr::ver);
        // Options come first because products resolve their additionalParam ids at once. The
        // element names, here and in the sections below, are compared exactly and must stay spelt
        // as the catalogue spells them.
        ImportSection(context, root,
                      Section<AdditionalParameter>{
                          "Additionaparameters", "Additionaparameter", &CorvaneDB::AddAdditionalParameter,
                          &CorvaneDB::AdditionalParameters, &CorvaneDB::ReserveAdditionalParameters});
        // Read before products and product groups, both of which collect their downloads by id
        // while they are imported.
        ImportSection(context, root,
                      Section<Download>{"TDownloads", "Download", &CorvaneDB::AddDownload,
                                        &CorvaneDB::Downloads, &CorvaneDB::ReserveDownloads});
        ImportSection(context, root,
                      Section<CustomText>{"TGTexts", "TTGText", &CorvaneDB::AddCustomText,
                                          &CorvaneDB::CustomTexts, &CorvaneDB::ReserveCustomTexts});
        // Fills, and the surfaces after them, must be there before the first product, which looks
        // up its Fill and Surface while it is read.
        ImportSection(context, root,
                      Section<ACFill>{"ACKitoltesek", "ACKitoltes", &CorvaneDB::AddACFill,
                                      &CorvaneDB::ACFills, &CorvaneDB::ReserveACFills});
        ImportSection(context, root,
                      Section<ACSurface>{"ACFeluletek", "ACFelulet", &CorvaneDB::AddACSurface,
                                         &CorvaneDB::ACSurfaces, &CorvaneDB::ReserveACSurfaces});
        // These are the general layers. They go into the same list as the catalogue products
        // below, but are not connected to a product group.
        ImportSection(context, root,
                      Section<Product>{"AltalanosRetegek", "Product", &CorvaneDB::AddProduct,
                                       &CorvaneDB::Products, &CorvaneDB::ReserveProducts});
        ImportSection(context, root,
                      Section<ProdGroup>{"TGProductGroups", "TGProductGroup", &CorvaneDB::AddProdGroup,
                                         &CorvaneDB::ProdGroups, &CorvaneDB::ReserveProdGroups});
        // Stands after the product groups because each of these products is attached to its group
        // during its own import; read earlier, it would find no group.
        ImportSection(context, root,
                      Section<Product>{"TGProducts", "Product", &CorvaneDB::AddProduct, &CorvaneDB::Products,
                                       &CorvaneDB::ReserveProducts});
        ImportSection(context, root,
                      Section<FeluletiEllenallas>{
                          "FeluletiEllenallas", "FeluletiEllenall", &CorvaneDB::AddFeluletiEllenallas,
                          &CorvaneDB::FeluletiEllenallasok, &CorvaneDB::ReserveFeluletiEllenallasok});
        // Needs the product groups and both kinds of product, since a layer group resolves its
        // members at once and leaves out ids it does not find.
        ImportSection(context, root,
                      Section<LayerGroup>{"TGLayerGroups", "TGLayerGroup", &CorvaneDB::AddLayerGroup,
                                          &CorvaneDB::LayerGroups, &CorvaneDB::ReserveLayerGroups});
        // Templates come last: their layers refer to products and layer groups, and the templates
        // themselves to product groups and surface resistances.
        ImportSection(context, root,
                      Section<Template>{"Retegrendek", "Retegrend", &CorvaneDB::AddTemplate,
                                        &CorvaneDB::Templates, &CorvaneDB::ReserveTemplates});
        // Reached only when no section has thrown. After an error the database is still returned,
        // with the entities read up to then and Loaded false, so callers have to test Loaded and
        // not whether the lists are empty.
        db.Loaded = true;
    } catch (const std::exception& error) {
        ReportCatalogueError(error.what());
    }
    // `db` is about to leave this function, and the pointer would then lead to an object that is
    // gone. A reported error passes through here too.
    context.DB = nullptr;
    return db;
}

void ObjectImporter<CorvaneImportContext, Corvane::DBEntity, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::DBEntity>& object,
                                                                std::u16string& key) const {
    // Id is set here, before the derived importers go on, and some of them use it at once. The key
    // handed back is the same text, so an entity is stored and looked up under its catalogue id.
    object->Id = context.ImportOrDefault<std::u16string>(element, Attr::id);
    object->Name = context.ImportOrDefault<std::u16string>(element, Attr::nameHun);
    key = object->Id;
}

void ObjectImporter<CorvaneImportContext, Corvane::BoxableEntity, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::BoxableEntity>&
                                                                    object,
                                                                std::u16string& key) const {
    context.ImportObjectBase<Corvane::DBEntity>(element, object, key);
    // The records inside "TGProducts" name their picture and description differently from general
    // layers and product groups; this flag picks the attribute names below.
    const bool product = Corvane::InsideTGProducts(element);
    if (product) // added once the rest is read
        context.DB->PrefetchProduct(object->Id);
    object->ProdInfoURL = context.ImportOrDefault<std::u16string>(element, Attr::ProdInfoURL);
    const char* const downloadIds = context.Attribute(element, Attr::DownloadIDs).value();
    std::size_t downloads = 0;
    // A first pass only counts the pieces, so that the second fills the vector without growing it.
    // Unknown ids are left out later, so the count is an upper limit. A download named twice is
    // kept twice, unlike in the lists that go through ResolveUnique.
    Corvane::ForEachPiece(downloadIds, ',', [&](std::string_view) { ++downloads; });
    object->Downloads.reserve(downloads);
    Corvane::ForEachPiece(downloadIds, ',', [&](std::string_view id) {
        if (const auto* download = context.DB->FindDownloadIfAny(U(id)))
            object->Downloads.push_back(*download);
    });
    object->Image = context.ImportOrDefault<std::u16string>(element, product ? Attr::Picture : Attr::ImgRef);
    object->Image2 =
        product ? std::u16string() : context.ImportOrDefault<std::u16string>(element, Attr::ImgRef2);
    object->Description =
        context.ImportOrDefault<std::u16string>(element, product ? Attr::DescHun : Attr::DescriptionHun);
}

void ObjectImporter<CorvaneImportContext, Corvane::AdditionalParameter, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::AdditionalParameter>&
                                                                    object,
                                                                std::u16string& key) const {
    object = std::make_shared<Corvane::AdditionalParameter>();
    context.ImportObjectBase<Corvane::DBEntity>(element, object, key);
    const auto results =
        GetStringList(context.ImportOrDefault<std::string>(element, Attr::resultvalues), ';');
    const auto controls =
        GetStringList(context.ImportOrDefault<std::u16string>(element, Attr::controlValues), ';');
    // The two lists are paired by position, after empty pieces have been dropped; a gap in one of
    // them therefore shows up as a different count and fails here.
    if (results.size() != controls.size())
        Corvane::Fail(Corvane::FileError::ParameterValueCountMismatch);
    // The control text comes first and the result value second, the reverse of the order in which
    // they were read. The results are what products name as default values and what ApplyOption
    // puts into a reference.
    for (std::size_t i = 0; i < results.size(); ++i)
        object->Values.emplace_back(controls[i], results[i]);
    object->ResultParam = context.ImportOrDefault<std::string>(element, Attr::resultParam);
    // "ACFillRef_Postfix" becomes the parameter "ACFillRef" with IsPostfix set. The ending has to
    // go, because ApplyOption compares the name with plain "ACFillRef"; erase() also drops
    // whatever follows it.
    const auto postfix = object->ResultParam.find("_Postfix");
    if (postfix != std::string::npos) {
        object->IsPostfix = true;
        object->ResultParam.erase(postfix);
    }
}

void ObjectImporter<CorvaneImportContext, Corvane::Download, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::Download>& object,
                                                                std::u16string& key) const {
    object = std::make_shared<Corvane::Download>();
    context.ImportObjectBase<Corvane::DBEntity>(element, object, key);
    object->Size = context.ImportOrDefault<std::u16string>(element, Attr::size);
    object->URL = context.ImportOrDefault<std::u16string>(element, Attr::URL);
    // This is the attribute in lower case; products have "Picture" with a capital, which is a
    // separate entry of the table.
    object->Picture = context.ImportOrDefault<std::u16string>(element, Attr::picture);
    object->DownloadGroup = context.ImportOrDefault<std::u16string>(element, Attr::downloadGroup);
}

void ObjectImporter<CorvaneImportContext, Corvane::Product, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::Product>& object,
                                                                std::u16string& key) const {
    using namespace Corvane;
    object = std::make_shared<Product>();
    context.ImportObjectBase<BoxableEntity>(element, object, key);
    Product& product = *object;
    // Must come before Fill and Surface are resolved below, since ApplyOption works with the
    // options stored here.
    ReadProductOptions(context, element, product);
    product.Type = context.ImportLayerType(element, Attr::type);
    product.FramePen = context.ImportOrDefault<std::int32_t>(element, Attr::ACFramePenIndex);
    product.FillForegroundPen =
        context.ImportOrDefault<std::int16_t>(element, Attr::ACFillForegroundPenIndex);
    product.FillBackgroundPen =
        context.ImportOrDefault<std::int16_t>(element, Attr::ACFillBackgroundPenIndex);
    product.FillRef = context.ImportOrDefault<std::string>(element, Attr::ACFillRef);
    // FillRef keeps the text as the catalogue has it, while Fill is looked up under the text after
    // the option: "F1" with the postfix value "_a" looks for the fill "F1_a". The surface below is
    // resolved in the same way.
    product.Fill = context.Lookup<ACFill>(U(ApplyOption(product, "ACFillRef", product.FillRef)));
    product.SurfaceRef = context.ImportOrDefault<std::string>(element, Attr::ACSurfaceRef);
    product.Surface = context.Lookup<ACSurface>(U(ApplyOption(product, "ACSurfaceRef", product.SurfaceRef)));
    product.ACId = context.ImportOrDefault<std::u16string>(element, Attr::AC_ID);
    product.Priority = context.ImportOrDefault<std::int64_t>(element, Attr::priority);
    // Only the exact text "true" sets the flag; "True", "1" and a missing attribute leave it
    // false.
    product.IgnoreUvCalv = std::strcmp(context.Attribute(element, Attr::ignoreUvCalv).value(), "true") == 0;
    const struct {
        Attr query;
        double Product::*field;
    } numbers[] = {
        {Attr::Thickness, &Product::Thickness},
        {Attr::ThCond, &Product::ThCond},
        {Attr::Density, &Product::Density},
        {Attr::HeatCap, &Product::HeatCap},
        {Attr::EmbEnergy, &Product::EmbEnergy},
        {Attr::EmbCarbon, &Product::EmbCarbon},
        {Attr::ParavezEllenallas, &Product::ParavezEllenallas},
        {Attr::ParadiffTenyezo, &Product::ParadiffTenyezo},
        {Attr::Fajho, &Product::Fajho},
    };
    // These numbers go through ReadDoubleIfGiven, so an empty attribute leaves the value with
    // which Product starts instead of putting a parsed one over it.
    for (const auto& number : numbers)
        ReadDoubleIfGiven(context, element, number.query, product.*number.field);
    // Products separate the element types with "/", templates with ",".
    const auto [mask, defaultType] = ElementTypesOf(context, element, Attr::ACElementType, '/');
    product.ElementTypes = Product::ElemTypes{mask, defaultType};
    // Just the number 1 makes a product visible; 0 and 2 both hide it.
    product.Hidden = context.ImportOrDefault<std::int32_t>(element, Attr::Visibility) != 1;

    // General layers are complete at this point. They keep the IsGeneralLayer value with which
    // Product starts, and ReadTemplateLayers relies on that flag to decide which refs take a
    // thickness.
    if (!InsideTGProducts(element))
        return;
    product.IsGeneralLayer = false;
    ReadListing(context, element, product.Listing);
    // The opposite default to IgnoreUvCalv: a product is a layer unless the text is exactly "No",
    // so a missing attribute counts as yes.
    product.IsLayer = std::strcmp(context.Attribute(element, Attr::IsLayer).value(), "No") != 0;
    product.SimpleReplace = context.ImportOrDefault<std::u16string>(element, Attr::SimpleReplace);
    // Passes the shared pointer itself, so that the group refers to the very object that
    // ImportSection then adds to the catalogue.
    ReferenceConnectorUtil(context).ConnectProductToGroup(
        context.ImportOrDefault<std::u16string>(element, Attr::ProductGroup), object);
}

void ObjectImporter<CorvaneImportContext, Corvane::ProdGroup, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::ProdGroup>& object,
                                                                std::u16string& key) const {
    using namespace Corvane;
    object = std::make_shared<ProdGroup>();
    context.ImportObjectBase<BoxableEntity>(element, object, key);
    object->Appearance = context.ImportAppearance(element, Attr::Appearance);
    object->TabDescription = context.ImportOrDefault<std::u16string>(element, Attr::TabDescHun);
    // Read by a query because the attribute is not in the table of gathered names.
    const std::u16string parentId =
        ValueImporter2<CorvaneImportContext, std::u16string, pugi::xml_node, CorvaneImportCategory>()(
            context, element, "@ParentGroupRef");
    if (parentId.empty())
        return;
    // A parent is found only if it was read earlier, so it has to stand before its subgroups in
    // the section. With an unknown parent the group stays in the catalogue without one. Both
    // directions are linked here, and SubGroups keeps the order of the file.
    if (const auto parent = context.Lookup<ProdGroup>(parentId)) {
        object->ParentGroup = parent;
        parent->SubGroups.push_back(object);
    }
}

void ObjectImporter<CorvaneImportContext, Corvane::FeluletiEllenallas, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::FeluletiEllenallas>&
                                                                    object,
                                                                std::u16string& key) const {
    object = std::make_shared<Corvane::FeluletiEllenallas>();
    // The id read here is what a template's "FeluletiEll_Ref" is looked up by.
    context.ImportObjectBase<Corvane::DBEntity>(element, object, key);
    object->Rse = context.ImportOrDefault<double>(element, Attr::kulsoFelEllenallas_Rse);
    object->Rsi = context.ImportOrDefault<double>(element, Attr::belsoFelEllenallas_Rsi);
}

void ObjectImporter<CorvaneImportContext, Corvane::LayerGroup, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::LayerGroup>& object,
                                                                std::u16string& key) const {
    using namespace Corvane;
    object = std::make_shared<LayerGroup>();
    context.ImportObjectBase<DBEntity>(element, object, key);
    const CorvaneDB& db = *context.DB;
    // Members are separated by commas here, whereas the lists of a template use semicolons.
    // Unknown ids are dropped, so both lists may end up empty; that becomes an error only when a
    // template refers to such a group and finds no product in it.
    object->MemberGroups =
        ResolveUnique<ProdGroup>(ListOf(context, element, Attr::memberGroups, ','),
                                 [&](const std::u16string& id) { return db.FindProdGroupIfAny(id); });
    object->MemberProducts =
        ResolveUnique<Product>(ListOf(context, element, Attr::memberProducts, ','),
                               [&](const std::u16string& id) { return db.FindProductIfAny(id); });
}

void ObjectImporter<CorvaneImportContext, Corvane::Template, pugi::xml_node,
                    Corvane::CorvaneImportCategory>::operator()(CorvaneImportContext& context,
                                                                const pugi::xml_node& element,
                                                                std::shared_ptr<Corvane::Template>& object,
                                                                std::u16string& key) const {
    using namespace Corvane;
    object = std::make_shared<Template>();
    context.ImportObjectBase<DBEntity>(element, object, key);
    Template& tmpl = *object;
    // Does the checks that can fail on inconsistent lists first. When one of them throws, this
    // template does not reach the catalogue.
    ReadTemplateLayers(context, element, tmpl);
    tmpl.DrawingRef = context.ImportOrDefault<std::u16string>(element, Attr::drawingRef);
    tmpl.DrawingURLRef = context.ImportOrDefault<std::u16string>(element, Attr::drawingURLRef);
    tmpl.DesignInfo = context.ImportOrDefault<std::u16string>(element, Attr::designInfo);
    // Also an attribute outside the gathered names, hence the query. The section with the
    // resistances has been read by now, so the reference can be resolved at once.
    tmpl.SurfaceResistance = context.Lookup<FeluletiEllenallas>(
        ValueImporter2<CorvaneImportContext, std::u16string, pugi::xml_node, CorvaneImportCategory>()(
            context, element, "@FeluletiEll_Ref"));
    const CorvaneDB& db = *context.DB;
    // Uses the same rules as the members of a layer group: order of the list, unknown ids skipped,
    // repeated ones taken once.
    tmpl.ProductGroupRefs =
        ResolveUnique<ProdGroup>(ListOf(context, element, Attr::productGroupRef, ';'),
                                 [&](const std::u16string& id) { return db.FindProdGroupIfAny(id); });
    tmpl.ProductRefs =
        ResolveUnique<Product>(ListOf(context, element, Attr::productRef, ';'),
                               [&](const std::u16string& id) { return db.FindProductIfAny(id); });
    // For a list whose words map to Roof (4) and then Wall (1), the mask is 5 and the default
    // Roof: the order of the words matters to the default and not to the mask.
    const auto [mask, defaultType] = ElementTypesOf(context, element, Attr::compACElementType, ',');
    tmpl.ElemTypeMask = mask;
    tmpl.DefaultElemType = defaultType;
    tmpl.IsCatalogueTemplate = true;
}

} // namespace zelkon::importers
