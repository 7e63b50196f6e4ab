#include "src/db/OwnXmlHandler.hpp"

#include "src/AttributeAcquisition.hpp"
#include "src/ListHelpers.hpp"
#include "src/Main.hpp"
#include "src/Messages.hpp"
#include "src/StringLists.hpp"
#include "src/Versions.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/Converters.hpp"
#include "zelkon/platform/Addon.hpp"
#include "zelkon/platform/Files.hpp"

#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <locale>
#include <variant>

namespace Corvane {

using zelkon::S;
using zelkon::U;
using AttributeList = zelkon::PugiXmlHandler::AttributeList;

namespace {

template <typename T> std::string Text(const T& value) {
    return zelkon::converters::Converter<T, std::string>()(value, std::locale::classic());
}

template <typename T> T Number(const std::string& text) {
    return zelkon::converters::Converter<std::string, T>()(text, std::locale::classic());
}

// A number of the file the add-on can take: "nan", "inf" or one beyond the range would be shown,
// counted and written back as such.
double FiniteNumber(const std::string& text, const char* attribute) {
    const std::string trimmed = boost::algorithm::trim_copy(text);
    const double value = Number<double>(trimmed);
    double named = 0;
    const auto read = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), named);
    if (!std::isfinite(value) || (read.ec == std::errc() && !std::isfinite(named)))
        throw zelkon::ZelkonException("\"" + std::string(attribute) + "\" is not a finite number: " + text);
    return value;
}

std::vector<double> FiniteNumbers(const std::string& text, const char* attribute) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, [](char c) { return c == ','; });
    for (const std::string& piece : pieces)
        FiniteNumber(piece, attribute);
    return utils::GetRealNumList(text);
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

std::string LayerTypeWord(Layer_Type type) {
    switch (type) {
    case Layer_Type::core:
        return "core";
    case Layer_Type::finish:
        return "finish";
    case Layer_Type::other:
        return "other";
    default:
        return "";
    }
}

std::string FillDirectionWord(Fill_Direction direction) {
    switch (direction) {
    case Fill_Direction::projectorigin:
        return "projectorigin";
    case Fill_Direction::elementorigin:
        return "elementorigin";
    case Fill_Direction::fittoskin:
        return "fittoskin";
    }
    throw zelkon::ZelkonException("Unknown fill direction!");
}

std::string ElemTypeWord(int type) {
    switch (type) {
    case Wall:
        return "Wall";
    case Slab:
        return "Slab";
    case Roof:
        return "Roof";
    case Shell:
        return "Shell";
    case Object:
        return "Object";
    default:
        return "None";
    }
}

// Every piece kept, empty ones included: a layer of type none or without a fill or surface is
// written as an empty entry, and dropping it would shift every later layer's value onto the
// layer before it.
std::vector<std::string> Entries(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, [separator](char c) { return c == separator; });
    return pieces;
}

// Entry i of a list, or null when the list is shorter: the layer then keeps its value.
template <typename T> const T* At(const std::vector<T>& list, std::size_t i) {
    return i < list.size() ? &list[i] : nullptr;
}

// The first record whose "id" is the id, byte for byte; records without "id" are passed over.
bool FirstRecordOfId(zelkon::PugiXmlHandler& store, const std::string& record, const std::string& section,
                     const std::string& id, AttributeList& found) {
    for (AttributeList& attributes : store.GetNodes(record, section)) {
        auto idAttribute =
            std::find_if(attributes.begin(), attributes.end(), [](const auto& a) { return a.first == "id"; });
        if (idAttribute != attributes.end() && idAttribute->second == id) {
            found = std::move(attributes);
            return true;
        }
    }
    return false;
}

// The value of the record's first attribute of that name; empty when it has none.
std::string ValueOf(const AttributeList& record, const char* name) {
    for (const auto& [attribute, value] : record)
        if (attribute == name)
            return value;
    return {};
}

// Runs load for each record of the section; a record it cannot resolve, or whose text is no
// UTF-8 (a file edited in another encoding), is skipped, and its id and the reason are kept for the
// user, as UTF-8.
template <typename Fn>
std::vector<std::string> LoadEach(zelkon::PugiXmlHandler& store, const std::string& record,
                                  const std::string& section, Fn load) {
    std::vector<std::string> skipped;
    auto skip = [&](const AttributeList& attributes, const char* reason) {
        skipped.push_back(
            utf8::replace_invalid(record + " \"" + ValueOf(attributes, "id") + "\": " + reason));
    };
    for (const AttributeList& attributes : store.GetNodes(record, section)) {
        try {
            load(attributes);
        } catch (const zelkon::ZelkonException& error) {
            skip(attributes, error.what());
        } catch (const utf8::exception&) {
            skip(attributes, "Text that is not UTF-8");
        }
    }
    return skipped;
}

// Whether the version is older than the add-on's, number by number ("1.9" < "1.10" < "1.11";
// "1.11.0" is the same); a missing or unreadable version counts as older.
bool IsOlderVersion(const std::string& version, const std::string& addon) {
    return utils::CompareVersions(version, addon).value_or(-1) < 0;
}

// Copies the file to the first free name "<file>.bak", "<file>.bak2", ... beside it, never over
// another file; the copy's path, or the reason it could not be made. A copy already there with the
// same bytes is the copy: a reset that could not be saved, tried again, makes no second one.
bool CopyAside(const std::string& path, std::string& backup, std::string& failure) {
    namespace fs = std::filesystem;
    const fs::path source = path;
    for (int n = 1; n < 1000; ++n) {
        const fs::path target = source.string() + ".bak" + (n == 1 ? std::string() : std::to_string(n));
        std::error_code error;
        if (fs::symlink_status(target, error).type() == fs::file_type::regular &&
            !fs::equivalent(source, target, error) && !error &&
            zelkon::platform::SameFileContent(zelkon::platform::ToPath(source.string()),
                                              zelkon::platform::ToPath(target.string()))) {
            backup = target.string();
            return true;
        }
        if (fs::copy_file(source, target, fs::copy_options::none, error)) {
            backup = target.string();
            return true;
        }
        if (error == std::errc::file_exists)
            continue;
        // A copy cut short (a full disk) is no backup.
        std::error_code ignored;
        if (fs::symlink_status(target, ignored).type() == fs::file_type::regular)
            fs::remove(target, ignored);
        failure = error.message();
        return false;
    }
    failure = "no free backup name";
    return false;
}

// The catalogue's fill reference of the name, made and added when there is none. The name is the
// host fill's when the database or the host knows one.
std::shared_ptr<ACFill> FillOfName(const std::string& name, CorvaneDB& db,
                                   zelkon::ac::AttributeDatabase& attributes) {
    std::shared_ptr<zelkon::ac::FillAttribute> known;
    utils::AcquireACAttribute(name, attributes, known);
    const std::u16string fillName = known ? known->name : U(name);
    if (db.ContainsACFillByName(fillName))
        return db.FindACFillByName(fillName);
    auto fill = std::make_shared<ACFill>();
    fill->Name = fillName;
    db.AddACFill(fill);
    return fill;
}

std::shared_ptr<ACSurface> SurfaceOfName(const std::string& name, CorvaneDB& db,
                                         zelkon::ac::AttributeDatabase& attributes) {
    std::shared_ptr<zelkon::ac::SurfaceMaterialAttribute> known;
    utils::AcquireACAttribute(name, attributes, known);
    const std::u16string surfaceName = known ? known->name : U(name);
    if (db.ContainsACSurfaceByName(surfaceName))
        return db.FindACSurfaceByName(surfaceName);
    auto surface = std::make_shared<ACSurface>();
    surface->Name = surfaceName;
    db.AddACSurface(surface);
    return surface;
}

using Layer = Template::TLayer;

// One entry of a per-layer list as read: a text, a real or a whole number, by the field.
using Entry = std::variant<std::string, double, int>;

template <typename T> std::vector<Entry> ToEntries(const std::vector<T>& values) {
    return std::vector<Entry>(values.begin(), values.end());
}

// The readers of a list attribute's text, one entry per layer.
std::vector<Entry> Ids(const std::string& text, const char*) {
    return ToEntries(utils::GetStringList(text, ','));
}
template <char Separator> std::vector<Entry> Texts(const std::string& text, const char*) {
    return ToEntries(Entries(text, Separator));
}
std::vector<Entry> Reals(const std::string& text, const char* attribute) {
    return ToEntries(FiniteNumbers(text, attribute));
}
std::vector<Entry> Wholes(const std::string& text, const char*) {
    return ToEntries(utils::GetIntNumList(text));
}

// What an entry may need to become a layer's value.
struct LayerSources {
    CorvaneDB& db;
    zelkon::ac::AttributeDatabase& attributes;
};

// One per-layer field of an own-template record: its attribute, the text written after each
// layer's entry (the whole text's last character is dropped at the end), how the attribute's text
// is read into entries, how an entry is put into its layer, and how a layer's entry is written.
struct LayerField {
    const char* attribute;
    const char* separator;
    std::vector<Entry> (*read)(const std::string& text, const char* attribute);
    void (*take)(Layer& layer, const Entry& entry, LayerSources& sources);
    std::string (*write)(const Layer& layer);
};

template <auto Member> void TakeReal(Layer& layer, const Entry& entry, LayerSources&) {
    layer.*Member = std::get<double>(entry);
}
template <auto Member> void TakeWhole(Layer& layer, const Entry& entry, LayerSources&) {
    layer.*Member = std::get<int>(entry);
}
template <auto Member> void TakeFlag(Layer& layer, const Entry& entry, LayerSources&) {
    layer.*Member = std::get<std::string>(entry) == "true";
}
template <auto Member> std::string WriteNumber(const Layer& layer) {
    return Text(layer.*Member);
}
template <auto Member> std::string WriteFlag(const Layer& layer) {
    return Flag(layer.*Member);
}

template <auto Member> constexpr LayerField RealField(const char* attribute) {
    return {attribute, ",", Reals, TakeReal<Member>, WriteNumber<Member>};
}
template <auto Member> constexpr LayerField WholeField(const char* attribute) {
    return {attribute, ",", Wholes, TakeWhole<Member>, WriteNumber<Member>};
}
template <auto Member> constexpr LayerField FlagField(const char* attribute) {
    return {attribute, ",", Texts<','>, TakeFlag<Member>, WriteFlag<Member>};
}

// The layer's product, and for a catalogue product the root group it may switch within. It takes
// the product's values, so it comes before every other field.
void TakeProduct(Layer& layer, const Entry& entry, LayerSources& sources) {
    const std::shared_ptr<Product>& product = sources.db.FindProduct(U(std::get<std::string>(entry)));
    layer.SetProductData(product);
    if (!product->IsGeneralLayer) {
        auto group = std::make_shared<LayerGroup>();
        if (std::shared_ptr<ProdGroup> root = RootGroupOf(*product))
            group->MemberGroups.push_back(root);
        layer.ChoiceGroup = group;
        // A layer of a layer group falls back to its default product; without one, putting the
        // layer back to its default would have nothing to take.
        layer.DefaultProduct = product;
    }
}

// The fields in the order of the record's attributes. An empty fill or surface entry is a layer
// saved without one; the blank the names' two-character separator leaves is trimmed on reading.
constexpr LayerField LayerFields[] = {
    {"layerRefs", ",", Ids, TakeProduct, [](const Layer& l) { return S(l.CurrentProduct->Id); }},
    RealField<&Layer::Thickness>("layerThicknesses"),
    RealField<&Layer::Lambda>("lambdas"),
    {"names", " |", Texts<'|'>,
     [](Layer& l, const Entry& e, LayerSources&) {
         l.Name = U(boost::algorithm::trim_copy(std::get<std::string>(e)));
     },
     [](const Layer& l) { return S(l.Name); }},
    {"layertypes", ",", Texts<','>,
     [](Layer& l, const Entry& e, LayerSources&) {
         l.LayerType = utils::String2LayerType(std::get<std::string>(e));
     },
     [](const Layer& l) { return LayerTypeWord(l.LayerType); }},
    WholeField<&Layer::Priority>("priorities"),
    {"acfills", ";", Texts<';'>,
     [](Layer& l, const Entry& e, LayerSources& sources) {
         const std::string& name = std::get<std::string>(e);
         l.Fill = name.empty() ? nullptr : FillOfName(name, sources.db, sources.attributes);
     },
     [](const Layer& l) { return l.Fill ? S(l.Fill->Name) : std::string(); }},
    WholeField<&Layer::FillForegroundPen>("fillforegrounds"),
    {"filldirections", ",", Texts<','>,
     [](Layer& l, const Entry& e, LayerSources&) {
         l.FillDirection = utils::String2FillDir(std::get<std::string>(e));
     },
     [](const Layer& l) { return FillDirectionWord(l.FillDirection); }},
    WholeField<&Layer::FillBackgroundPen>("fillbackgrounds"),
    {"acsurfs", ";", Texts<';'>,
     [](Layer& l, const Entry& e, LayerSources& sources) {
         const std::string& name = std::get<std::string>(e);
         l.Surface = name.empty() ? nullptr : SurfaceOfName(name, sources.db, sources.attributes);
     },
     [](const Layer& l) { return l.Surface ? S(l.Surface->Name) : std::string(); }},
    FlagField<&Layer::TopLineNeed>("toplineneeds"),
    WholeField<&Layer::TopLinePen>("toplinepens"),
    WholeField<&Layer::TopLineType>("toplinetypes"),
    FlagField<&Layer::BottomLineNeed>("bottomlineneeds"),
    WholeField<&Layer::BottomLinePen>("bottomlinepens"),
    WholeField<&Layer::BottomLineType>("bottomlinetypes"),
    FlagField<&Layer::SideLineNeed>("sidelineneeds"),
    WholeField<&Layer::SideLinePen>("sidelinepens"),
    RealField<&Layer::Density>("densities"),
    RealField<&Layer::HeatCapacity>("heatCapacities"),
    RealField<&Layer::EmbodiedEnergy>("embodiedEnergies"),
    RealField<&Layer::EmbodiedCarbon>("embodiedCarbons"),
};
constexpr std::size_t LayerFieldCount = std::size(LayerFields);

constexpr bool SameName(const char* a, const char* b) {
    for (; *a != '\0' && *a == *b; ++a, ++b) {
    }
    return *a == *b;
}
// A record's layer count is its products'; it must match the thicknesses'.
constexpr std::size_t ProductField = 0;
constexpr std::size_t ThicknessField = 1;
static_assert(SameName(LayerFields[ProductField].attribute, "layerRefs"));
static_assert(SameName(LayerFields[ThicknessField].attribute, "layerThicknesses"));

// The row of a per-layer attribute; LayerFieldCount for any other attribute.
std::size_t FieldOf(const std::string& attribute) {
    for (std::size_t k = 0; k < LayerFieldCount; ++k)
        if (attribute == LayerFields[k].attribute)
            return k;
    return LayerFieldCount;
}

// The lists of an own-template record as read, one per field.
using LayerLists = std::array<std::vector<Entry>, LayerFieldCount>;

// Layer i from its entries; a list shorter than the layer count leaves the layer its value.
std::shared_ptr<Layer> BuildLayer(const LayerLists& lists, std::size_t i, LayerSources& sources) {
    auto layer = std::make_shared<Layer>();
    for (std::size_t k = 0; k < LayerFieldCount; ++k)
        if (const Entry* entry = At(lists[k], i))
            LayerFields[k].take(*layer, *entry, sources);
    return layer;
}

// Refuses a layer whose entries would not read back as the same layer.
void CheckStorable(const Layer& layer) {
    if (!layer.CurrentProduct)
        throw zelkon::ZelkonException("Template layer without product!");
    // An empty id is dropped when the list is read, and the layer count no longer matches.
    if (layer.CurrentProduct->Id.empty())
        throw zelkon::ZelkonException("Template layer whose product has no id: " +
                                      S(layer.CurrentProduct->Name));
    if (layer.Name.find(u'|') != std::u16string::npos)
        throw zelkon::ZelkonException(OwnXmlHandler::LayerNameMessage(layer.Name));
}

std::string AddonVersion() {
    return S(version_ustr);
}

} // namespace

OwnXmlHandler::OwnXmlHandler(const std::string& filePath)
    : XmlHandler(filePath, "AddonData", AddonVersion()) {}

bool OwnXmlHandler::IsStorableLayerName(const std::u16string& name) {
    return name.find(u'|') == std::u16string::npos;
}

std::string OwnXmlHandler::LayerNameMessage(const std::u16string& name) {
    return utils::Message(MessageId::LayerNameWithBar, S(name));
}

OwnXmlHandler::VersionReset OwnXmlHandler::HandleVersions() {
    VersionReset reset;
    unused_ = false;
    disused_ = false;
    try {
        XmlHandler.Open();
    } catch (const zelkon::ZelkonException& error) {
        // A file that does not parse would stop every command until it is mended by hand: as an
        // older one, it is copied aside and replaced by the empty skeleton.
        reset.Damaged = true;
        reset.Reason = error.what();
        if (!CopyAside(XmlHandler.FilePath(), reset.Backup, reset.Failure)) {
            Disuse();
            return reset;
        }
        XmlHandler.OpenEmpty();
        XmlHandler.FindNode(ownProducts_);
        XmlHandler.FindNode(ownTemplates_);
        reset.Done = true;
        return reset;
    }
    // The version is the "AddonData" root's: another root, or none on it, counts as older. A file
    // without any element holds nothing to lose and stays as it is.
    std::string version;
    XmlHandler.GetVersion(version);
    if (XmlHandler.HasContent() && IsOlderVersion(version, AddonVersion())) {
        if (CopyAside(XmlHandler.FilePath(), reset.Backup, reset.Failure)) {
            XmlHandler.EraseContent();
            XmlHandler.FindNode(ownProducts_);
            XmlHandler.FindNode(ownTemplates_);
            reset.Done = true;
        } else {
            unused_ = true;
        }
    }
    return reset;
}

void OwnXmlHandler::Disuse() {
    disused_ = true;
    unused_ = true;
}

void OwnXmlHandler::RefuseWhenDisused() const {
    if (disused_)
        throw zelkon::ZelkonException(utils::Message(MessageId::OwnDataNotUsed, XmlHandler.FilePath()));
}

std::vector<std::string> OwnXmlHandler::LoadProducts(CorvaneDB& db,
                                                     zelkon::ac::AttributeDatabase& attributes) {
    if (unused_)
        return {};
    return LoadEach(XmlHandler, product_, ownProducts_, [&](const AttributeList& record) {
        auto product = std::make_shared<Product>();
        for (const auto& [name, value] : record) {
            if (name == "id") {
                product->Id = U(value);
            } else if (name == "nameHun") {
                product->Name = U(value);
            } else if (name == "Thickness") {
                product->Thickness = FiniteNumber(value, "Thickness");
            } else if (name == "ThCond") {
                product->ThCond = FiniteNumber(value, "ThCond");
            } else if (name == "priority") {
                product->Priority = Number<std::int64_t>(value);
            } else if (name == "type") {
                product->Type = utils::String2LayerType(value);
            } else if (name == "ACFillRef") {
                product->Fill = db.FindACFill(U(value));
            } else if (name == "ACFillName") {
                std::shared_ptr<zelkon::ac::FillAttribute> known;
                utils::AcquireACAttribute(value, attributes, known);
                auto fill = std::make_shared<ACFill>();
                fill->Name = U(value);
                db.AddACFill(fill);
                product->Fill = fill;
            } else if (name == "ACSurfaceRef") {
                product->Surface = db.FindACSurface(U(value));
            } else if (name == "ACSurfaceName") {
                std::shared_ptr<zelkon::ac::SurfaceMaterialAttribute> known;
                utils::AcquireACAttribute(value, attributes, known);
                auto surface = std::make_shared<ACSurface>();
                surface->Name = U(value);
                db.AddACSurface(surface);
                product->Surface = surface;
            } else if (name == "hidden") {
                product->Hidden = value == "1";
            }
        }
        product->IsOwnProduct = true;
        db.AddProduct(product);
    });
}

std::vector<std::string> OwnXmlHandler::LoadTemplates(CorvaneDB& db,
                                                      zelkon::ac::AttributeDatabase& attributes) {
    if (unused_)
        return {};
    return LoadEach(XmlHandler, template_, ownTemplates_, [&](const AttributeList& record) {
        auto tmpl = std::make_shared<Template>();
        LayerLists lists;
        for (const auto& [name, value] : record) {
            if (name == "id")
                tmpl->Id = U(value);
            else if (name == "nameHun")
                tmpl->Name = U(value);
            else if (name == "asWall" && value == "true")
                tmpl->ElemTypeMask |= Wall;
            else if (name == "asSlab" && value == "true")
                tmpl->ElemTypeMask |= Slab;
            else if (name == "asRoof" && value == "true")
                tmpl->ElemTypeMask |= Roof;
            else if (name == "asShell" && value == "true")
                tmpl->ElemTypeMask |= Shell;
            else if (name == "defaultFlag")
                tmpl->DefaultElemType = static_cast<AC_Elem_Type>(utils::String2AcElemType(value));
            else if (name == "FeluletiEll_Ref")
                tmpl->SurfaceResistance = db.FindFeluletiEllenallas(U(value));
            else if (const std::size_t k = FieldOf(name); k < LayerFieldCount)
                lists[k] = LayerFields[k].read(value, LayerFields[k].attribute);
        }
        if (lists[ProductField].size() != lists[ThicknessField].size())
            throw zelkon::ZelkonException(LocalizedText(FileError::ThicknessCountMismatch));
        LayerSources sources{db, attributes};
        for (std::size_t i = 0; i < lists[ProductField].size(); ++i)
            tmpl->Layers.push_back(BuildLayer(lists, i, sources));
        db.AddTemplate(tmpl);
    });
}

void OwnXmlHandler::SaveProduct(const std::shared_ptr<Product>& product) {
    RefuseWhenDisused();
    AttributeList record = {
        {"id", S(product->Id)},
        {"nameHun", S(product->Name)},
        {"Thickness", Text(product->Thickness)},
        {"type", LayerTypeWord(product->Type)},
    };
    // A product without a fill or surface writes neither attribute and loads without one again.
    if (product->Fill) {
        if (product->Fill->Id.empty())
            record.emplace_back("ACFillName", S(product->Fill->Name));
        else
            record.emplace_back("ACFillRef", S(product->Fill->Id));
    }
    if (product->Surface) {
        if (product->Surface->Id.empty())
            record.emplace_back("ACSurfaceName", S(product->Surface->Name));
        else
            record.emplace_back("ACSurfaceRef", S(product->Surface->Id));
    }
    record.emplace_back("priority", Text(product->Priority));
    record.emplace_back("ThCond", Text(product->ThCond));
    record.emplace_back("hidden", "0");
    XmlHandler.AddNode(product_, record, ownProducts_);
}

void OwnXmlHandler::DeleteProduct(const std::string& id) {
    RefuseWhenDisused();
    XmlHandler.Open();
    AttributeList kept;
    if (FirstRecordOfId(XmlHandler, product_, ownProducts_, id, kept)) {
        XmlHandler.RemoveNode(product_, {"id", id}, ownProducts_);
        auto hidden =
            std::find_if(kept.begin(), kept.end(), [](const auto& a) { return a.first == "hidden"; });
        if (hidden != kept.end())
            hidden->second = "1";
        XmlHandler.AddNode(product_, kept, ownProducts_);
    }
    XmlHandler.Close();
}

void OwnXmlHandler::SaveTemplate(const std::shared_ptr<Template>& tmpl) {
    RefuseWhenDisused();
    std::array<std::string, LayerFieldCount> texts;
    for (const auto& layer : tmpl->Layers) {
        CheckStorable(*layer);
        for (std::size_t k = 0; k < LayerFieldCount; ++k)
            texts[k] += LayerFields[k].write(*layer) + LayerFields[k].separator;
    }

    AttributeList record = {{"id", S(tmpl->Id)}, {"nameHun", S(tmpl->Name)}};
    for (std::size_t k = 0; k < LayerFieldCount; ++k) {
        // One character, also of the two-character separator of "names": the blank before the
        // last bar stays and is trimmed away on reading.
        if (!texts[k].empty())
            texts[k].pop_back();
        record.emplace_back(LayerFields[k].attribute, texts[k]);
    }
    record.emplace_back("asWall", Flag(tmpl->ElemTypeMask & Wall));
    record.emplace_back("asSlab", Flag(tmpl->ElemTypeMask & Slab));
    record.emplace_back("asRoof", Flag(tmpl->ElemTypeMask & Roof));
    record.emplace_back("asShell", Flag(tmpl->ElemTypeMask & Shell));
    record.emplace_back("defaultFlag", ElemTypeWord(tmpl->DefaultElemType));
    if (tmpl->SurfaceResistance)
        record.emplace_back("FeluletiEll_Ref", S(tmpl->SurfaceResistance->Id));
    XmlHandler.AddNode(template_, record, ownTemplates_);
}

void OwnXmlHandler::DeleteTemplate(const std::string& id) {
    RefuseWhenDisused();
    XmlHandler.Open();
    AttributeList found;
    if (FirstRecordOfId(XmlHandler, template_, ownTemplates_, id, found))
        XmlHandler.RemoveNode(template_, {"id", id}, ownTemplates_);
    XmlHandler.Close();
}

void OwnXmlHandler::LoadMainDialogState(bool& openSettingsDialog, bool& saveFavorite) {
    if (disused_)
        return;
    AttributeList record;
    if (!XmlHandler.GetNode(mainDialog_, 0, guiState_, record))
        return;
    for (const auto& [name, value] : record) {
        if (name == "open_settings_dialog")
            openSettingsDialog = value == "true";
        else if (name == "save_favorite")
            saveFavorite = value == "true";
    }
}

void OwnXmlHandler::SaveMainDialogState(bool openSettingsDialog, bool saveFavorite) {
    RefuseWhenDisused();
    XmlHandler.Open();
    XmlHandler.RemoveNode(mainDialog_, {"", ""}, guiState_);
    XmlHandler.AddNode(
        mainDialog_,
        {{"open_settings_dialog", Flag(openSettingsDialog)}, {"save_favorite", Flag(saveFavorite)}},
        guiState_);
    XmlHandler.Close();
}

} // namespace Corvane
