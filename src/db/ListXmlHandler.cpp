/*
 * Turns the rule records of a listing section into host properties for one layer build-up.
 * LoadProperties walks the records; each becomes a Rule, is tested against the number of products,
 * and is then resolved by its table to the calculated number, a catalogue text or a value of a
 * chosen product. A null value adds no property, whereas an applicable product rule that finds no
 * product adds an empty text. Read only checks that the file opens and has its root.
 */
#include "src/db/ListXmlHandler.hpp"

#include "zelkon/Strings.hpp"
#include "zelkon/ZelkonException.hpp"
#include "zelkon/importers/Converters.hpp"

#include <locale>

namespace Corvane {

using zelkon::ac::interop::PropertyBase;
using zelkon::ac::interop::SimpleRealProperty;
using zelkon::ac::interop::SimpleStringProperty;

namespace {

constexpr double DegreesToRadians = 0.017453292519943295;

// One record's attributes; missing ones are empty.
struct Rule {
    std::string table;
    std::string property;
    std::u16string group;
    std::u16string target;
    std::string informationType;
    std::string compatibility;
};

// Attributes of other names are passed over, and when a name is repeated its last value stands.
Rule RuleOf(const zelkon::PugiXmlHandler::AttributeList& attributes) {
    Rule rule;
    for (const auto& [name, value] : attributes) {
        if (name == "DBTableRef")
            rule.table = value;
        else if (name == "DBpropertyRef")
            rule.property = value;
        else if (name == "ACPropGroupRef")
            rule.group = zelkon::U(value);
        else if (name == "ACPropRef")
            rule.target = zelkon::U(value);
        else if (name == "InformationType")
            rule.informationType = value;
        else if (name == "ConstCompatibility")
            rule.compatibility = value;
    }
    return rule;
}

// A missing or unknown compatibility word switches the rule off. With no products at all only
// "all" passes, since "simple" needs exactly one product and "composite" at least two.
bool Applies(const Rule& rule, size_t productCount) {
    if (rule.compatibility == "all")
        return true;
    if (rule.compatibility == "simple")
        return productCount == 1;
    if (rule.compatibility == "composite")
        return productCount >= 2;
    return false;
}

// Roofs take the products by position, the other sections by layer type.
std::shared_ptr<Product> ChooseProduct(const Rule& rule,
                                       const std::vector<std::shared_ptr<Product>>& products,
                                       const std::string& sectionName) {
    const bool first = rule.informationType == "TGProd_01";
    if (!first && rule.informationType != "TGProd_02")
        return nullptr;
    // By position, TGProd_01 is the first product and TGProd_02 the second, whatever their types;
    // a build-up too short for the index yields null.
    if (sectionName == RoofListingSection) {
        const size_t index = first ? 0 : 1;
        return index < products.size() ? products[index] : nullptr;
    }
    // The two flags must agree: TGProd_01 takes the first core product, TGProd_02 the first that
    // is not core. The products are dereferenced here, so the list must hold no null.
    for (const auto& product : products)
        if ((product->Type == Layer_Type::core) == first)
            return product;
    return nullptr;
}

// The listing text of that field name; null for another name.
const std::u16string* ListingText(const Product::ListingData& listing, const std::string& field) {
    // Pairs each field name with a pointer to its member, so a new text field needs only a row
    // here. The returned pointer leads into the caller's listing and is valid only as long as that
    // is.
    const struct {
        const char* name;
        const std::u16string Product::ListingData::*text;
    } fields[] = {
        {"listShortDesc", &Product::ListingData::listShortDesc},
        {"listFireResistance", &Product::ListingData::listFireResistance},
        {"listFireResistanceClass", &Product::ListingData::listFireResistanceClass},
        {"listSoundInsulation", &Product::ListingData::listSoundInsulation},
        {"listProdDim_1", &Product::ListingData::listProdDim_1},
        {"listProdDim_2", &Product::ListingData::listProdDim_2},
        {"listProdDim_3", &Product::ListingData::listProdDim_3},
        {"listProdQuantity_1", &Product::ListingData::listProdQuantity_1},
        {"listProdQuantity_2", &Product::ListingData::listProdQuantity_2},
    };
    for (const auto& f : fields)
        if (field == f.name)
            return &(listing.*f.text);
    return nullptr;
}

std::shared_ptr<PropertyBase> Text(const Rule& rule, const std::u16string& text) {
    return std::make_shared<SimpleStringProperty>(rule.group, rule.target, text);
}

// The missing product is handled before the field name is looked at, so the property is then
// written as empty text even for an unknown field. With a product, an unknown field gives null and
// no property is added.
std::shared_ptr<PropertyBase> ProductValue(const Rule& rule, const std::shared_ptr<Product>& product) {
    if (!product)
        return Text(rule, u"");
    if (rule.property == "nameHun")
        return Text(rule, product->Name);
    // The one field that goes out as a real number: the stored degrees become radians, so 30 gives
    // about 0.5236.
    if (rule.property == "listRoofMinAngle")
        return std::make_shared<SimpleRealProperty>(rule.group, rule.target,
                                                    product->Listing.listRoofMinAngle * DegreesToRadians);
    if (const std::u16string* text = ListingText(product->Listing, rule.property))
        return Text(rule, *text);
    return nullptr;
}

std::shared_ptr<PropertyBase> CatalogueText(const Rule& rule, const CorvaneDB& db) {
    const std::string prefix = "id:";
    // Only a reference such as "id:abc" is looked up, here as "abc". The comparison also copes
    // with a property shorter than the prefix, which simply does not match.
    if (rule.property.compare(0, prefix.size(), prefix) != 0)
        return nullptr;
    const std::u16string id = zelkon::U(rule.property.substr(prefix.size()));
    // The found text is dereferenced at once, so the id is checked first; an unknown one adds no
    // property.
    if (!db.ContainsCustomText(id))
        return nullptr;
    return Text(rule, db.FindCustomText(id)->Name);
}

// The rule's value, or null when it yields none.
std::shared_ptr<PropertyBase> ValueOf(const Rule& rule, const CorvaneDB& db, double calculated,
                                      const std::vector<std::shared_ptr<Product>>& products,
                                      const std::string& sectionName) {
    if (!Applies(rule, products.size()))
        return nullptr;
    // The number goes out as text, and the classic locale keeps its decimal point the same
    // whatever the user's regional settings. The rule's property name plays no part for this
    // table.
    if (rule.table == "Calculated")
        return Text(rule, zelkon::converters::Converter<double, std::u16string>()(calculated,
                                                                                  std::locale::classic()));
    if (rule.table == "TGTexts")
        return CatalogueText(rule, db);
    if (rule.table == "ProductDB")
        return ProductValue(rule, ChooseProduct(rule, products, sectionName));
    return nullptr;
}

} // namespace

ListXmlHandler::ListXmlHandler(const std::string& filePath) : store_(filePath, "Root", "") {}

// Values already in the list stay in front, and two rules with the same target append two
// properties; nothing is merged here.
void ListXmlHandler::LoadProperties(const CorvaneDB& db, zelkon::ac::interop::PropertyList& properties,
                                    double calculated, const std::vector<std::shared_ptr<Product>>& products,
                                    const std::string& sectionName, const std::string& recordName) {
    // One walk over the section, however many rules it holds; a read writes nothing back.
    for (const auto& attributes : store_.GetNodes(recordName, sectionName))
        if (auto value = ValueOf(RuleOf(attributes), db, calculated, products, sectionName))
            properties.push_back(value);
}

void ListXmlHandler::Read() {
    // Unchanged, the store writes nothing on closing.
    store_.Open();
    // The answer is kept in a variable so that the store is closed before the exception below is
    // thrown.
    const bool rules = store_.HasRoot();
    store_.Close();
    if (!rules)
        throw zelkon::ZelkonException("Xml object Root not found in " + store_.FilePath());
}

} // namespace Corvane
