/*
 * Checks the in-memory catalogue: entities go in as shared pointers, keep the order in which they
 * were added, and are found by id or, for some kinds, by name. Contains calls answer false for an
 * unknown key, while Find and Remove calls throw a ZelkonException whose exact text is compared
 * here. Every test builds its own CorvaneDB, so no state passes from one to the next.
 */
#include "src/db/CorvaneDB.hpp"

#include "zelkon/ZelkonException.hpp"

#include "tests/support/ExceptionMessage.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Corvane;
using TestSupport::MessageOf;

// Sets just the id and the name. The name defaults to empty for tests and kinds that are looked up
// by id alone.
template <typename T> std::shared_ptr<T> Make(const std::u16string& id, const std::u16string& name = u"") {
    auto entity = std::make_shared<T>();
    entity->Id = id;
    entity->Name = name;
    return entity;
}

// Copies a range into a vector so that contents and order can be compared in one step. The
// elements are shared pointers, so equality means the same object, not equal fields.
template <typename Range> auto List(const Range& range) {
    return std::vector<typename Range::value_type>(range.begin(), range.end());
}

TEST(CorvaneDB, StartsEmptyAndNotLoaded) {
    CorvaneDB db;
    EXPECT_FALSE(db.Loaded);
    EXPECT_TRUE(db.Version.empty());
    EXPECT_TRUE(db.Products().empty());
    EXPECT_TRUE(db.CustomTexts().empty());
    EXPECT_FALSE(db.ContainsCustomText(u"x"));
    EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] { db.FindCustomText(u"text_url_youtube"); }),
              "Invalid CustomText id: text_url_youtube");
}

TEST(CorvaneDB, TheFirstEntityOfAnIdWins) {
    CorvaneDB db;
    auto first = Make<Product>(u"P1", u"first");
    auto second = Make<Product>(u"P1", u"second");
    auto other = Make<Product>(u"P2", u"other");
    db.AddProduct(first);
    db.AddProduct(other);
    // Adding an id that is already present is ignored without an exception. The rejected product
    // must not become findable by its name either, or the name lookup would lead to an entity that
    // is not in the list.
    db.AddProduct(second);
    EXPECT_EQ(List(db.Products()), (std::vector<std::shared_ptr<Product>>{first, other}));
    EXPECT_EQ(db.FindProduct(u"P1"), first);
    EXPECT_FALSE(db.ContainsProductByName(u"second"));

    // Only the id counts, the empty id included.
    auto fill = Make<ACFill>(u"", u"Solid");
    // An empty id is an ordinary key and not a sign of a missing one: the second fill is refused
    // although its name differs.
    db.AddACFill(fill);
    db.AddACFill(Make<ACFill>(u"", u"Brick"));
    EXPECT_EQ(List(db.ACFills()), std::vector<std::shared_ptr<ACFill>>{fill});
    EXPECT_FALSE(db.ContainsACFillByName(u"Brick"));

    EXPECT_FALSE(db.ContainsTemplate(u""));
    auto tmpl = Make<Template>(u"");
    db.AddTemplate(tmpl);
    db.AddTemplate(Make<Template>(u""));
    EXPECT_TRUE(db.ContainsTemplate(u""));
    EXPECT_EQ(List(db.Templates()), std::vector<std::shared_ptr<Template>>{tmpl});
}

TEST(CorvaneDB, FindByNameGivesTheFirstAdded) {
    CorvaneDB db;
    auto a = Make<Product>(u"a", u"Wool");
    auto b = Make<Product>(u"b", u"Wool");
    db.AddProduct(a);
    db.AddProduct(b);
    EXPECT_EQ(db.FindProductByName(u"Wool"), a);
    // Both products are named Wool. Removing the first must pass the name on to the second, so a
    // removal that merely dropped the name from a lookup table would break this.
    db.RemoveProduct(u"a");
    EXPECT_EQ(db.FindProductByName(u"Wool"), b);

    auto s1 = Make<ACSurface>(u"s1", u"Brick");
    db.AddACSurface(s1);
    db.AddACSurface(Make<ACSurface>(u"s2", u"Brick"));
    EXPECT_EQ(db.FindACSurfaceByName(u"Brick"), s1);
    EXPECT_TRUE(db.ContainsACSurfaceByName(u"Brick"));
    // Names are compared with their case.
    EXPECT_FALSE(db.ContainsACSurfaceByName(u"brick"));
}

TEST(CorvaneDB, LookupsCompareExactCodeUnits) {
    CorvaneDB db;
    db.AddACFill(Make<ACFill>(u"Brick", u"Tégla"));
    db.AddProduct(Make<Product>(u"P", u"Kőzetgyapot"));
    EXPECT_TRUE(db.ContainsACFill(u"Brick"));
    EXPECT_TRUE(db.ContainsACFillByName(u"Tégla"));
    EXPECT_TRUE(db.ContainsProductByName(u"Kőzetgyapot"));

    // Each call looks for something that is not there. "Brick " shows that trailing spaces are not
    // trimmed, "brick" that case counts, and "Kőzet" that the beginning of a stored name is no
    // match. The message gives the kind, whether an id or a name was sought, and the key as it was
    // passed, even when it is empty.
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { db.FindACFill(u"brick"); }, "Invalid ACFill id: brick"},
        {[&] { db.FindACFill(u"Brick "); }, "Invalid ACFill id: Brick "},
        {[&] { db.FindACFillByName(u"tégla"); }, "Invalid ACFill name: tégla"},
        {[&] { db.FindProduct(u""); }, "Invalid Product id: "},
        {[&] { db.FindProductByName(u"Kőzet"); }, "Invalid Product name: Kőzet"},
        {[&] { db.FindACSurface(u"x"); }, "Invalid ACSurface id: x"},
        {[&] { db.FindACSurfaceByName(u"x"); }, "Invalid ACSurface name: x"},
        {[&] { db.FindLayerGroup(u"x"); }, "Invalid LayerGroup id: x"},
        {[&] { db.FindTemplate(u"x"); }, "Invalid Template id: x"},
        {[&] { db.FindProdGroup(u"x"); }, "Invalid ProdGroup id: x"},
        {[&] { db.FindFeluletiEllenallas(u"x"); }, "Invalid FeluletiEllenallas id: x"},
        {[&] { db.FindDownload(u"x"); }, "Invalid Download id: x"},
        {[&] { db.FindAdditionalParameter(u"x"); }, "Invalid AdditionalParameter id: x"},
        {[&] { db.FindCustomText(u"x"); }, "Invalid CustomText id: x"},
        {[&] { db.RemoveTemplate(u"x"); }, "Invalid Template id: x"},
        {[&] { db.RemoveProduct(u"x"); }, "Invalid Product id: x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(MessageOf<zelkon::ZelkonException>(c.call), c.message);
    }
}

TEST(CorvaneDB, EveryKindAddsAndFinds) {
    CorvaneDB db;
    auto layerGroup = Make<LayerGroup>(u"L");
    auto group = Make<ProdGroup>(u"G");
    auto set = Make<FeluletiEllenallas>(u"R");
    auto download = Make<Download>(u"D");
    auto parameter = Make<AdditionalParameter>(u"A");
    auto text = Make<CustomText>(u"T");
    db.AddLayerGroup(layerGroup);
    db.AddProdGroup(group);
    db.AddFeluletiEllenallas(set);
    db.AddDownload(download);
    db.AddAdditionalParameter(parameter);
    db.AddCustomText(text);
    EXPECT_EQ(db.FindLayerGroup(u"L"), layerGroup);
    EXPECT_EQ(db.FindProdGroup(u"G"), group);
    EXPECT_EQ(db.FindFeluletiEllenallas(u"R"), set);
    EXPECT_EQ(db.FindDownload(u"D"), download);
    EXPECT_EQ(db.FindAdditionalParameter(u"A"), parameter);
    EXPECT_EQ(db.FindCustomText(u"T"), text);
    EXPECT_TRUE(db.ContainsLayerGroup(u"L") && db.ContainsProdGroup(u"G") &&
                db.ContainsFeluletiEllenallas(u"R") && db.ContainsDownload(u"D") &&
                db.ContainsAdditionalParameter(u"A") && db.ContainsCustomText(u"T"));
    // Ids are separate for each kind: G is a product group here and must not be found among the
    // layer groups, nor L among the product groups.
    EXPECT_FALSE(db.ContainsLayerGroup(u"G") || db.ContainsProdGroup(u"L"));
    EXPECT_EQ(db.LayerGroups().size(), 1);
    EXPECT_EQ(db.ProdGroups().size(), 1);
    EXPECT_EQ(db.FeluletiEllenallasok().size(), 1);
    EXPECT_EQ(db.Downloads().size(), 1);
    EXPECT_EQ(db.AdditionalParameters().size(), 1);
}

TEST(CorvaneDB, RemoveKeepsTheOrderOfTheRest) {
    CorvaneDB db;
    auto t1 = Make<Template>(u"t1");
    auto t2 = Make<Template>(u"t2");
    auto t3 = Make<Template>(u"t3");
    for (const auto& t : {t1, t2, t3})
        db.AddTemplate(t);
    db.RemoveTemplate(u"t2");
    EXPECT_EQ(List(db.Templates()), (std::vector<std::shared_ptr<Template>>{t1, t3}));
    // Removing t2 moves t3 from the third place to the second. The lookup by id must follow that
    // move, not keep the old position.
    EXPECT_EQ(db.FindTemplate(u"t3"), t3);
    EXPECT_FALSE(db.ContainsTemplate(u"t2"));
    // A second removal of the same id throws and leaves the two remaining templates in place.
    EXPECT_EQ(MessageOf<zelkon::ZelkonException>([&] { db.RemoveTemplate(u"t2"); }),
              "Invalid Template id: t2");
    EXPECT_EQ(db.Templates().size(), 2);

    auto only = Make<Product>(u"p");
    db.AddProduct(only);
    db.RemoveProduct(u"p");
    EXPECT_TRUE(db.Products().begin() == db.Products().end());
    EXPECT_EQ(only.use_count(), 1); // the catalogue's share is gone
    // After the removal the id is free again. If a trace of it stayed behind, the first-wins rule
    // would refuse this product.
    auto again = Make<Product>(u"p");
    db.AddProduct(again);
    EXPECT_EQ(db.FindProduct(u"p"), again);
}

// Compares addresses, not pointers held: Find hands out a reference to the list's own element. A
// caller that needs the entity past its removal has to copy the shared pointer, because the
// reference does not keep it alive.
TEST(CorvaneDB, FindReturnsTheStoredPointer) {
    CorvaneDB db;
    db.AddProduct(Make<Product>(u"p"));
    const std::shared_ptr<Product>& first = db.FindProduct(u"p");
    EXPECT_EQ(&first, &*db.Products().begin());
}

// Both ways of lookup must work on the new object, so the id and name lookups have to move
// together with the list they refer to. The loaded flag and the version travel along.
TEST(CorvaneDB, MovingKeepsListsAndIndexes) {
    CorvaneDB db;
    auto product = Make<Product>(u"p", u"Wool");
    db.AddProduct(product);
    db.Loaded = true;
    db.Version = u"2.0";
    CorvaneDB moved(std::move(db));
    EXPECT_EQ(moved.FindProduct(u"p"), product);
    EXPECT_EQ(moved.FindProductByName(u"Wool"), product);
    EXPECT_TRUE(moved.Loaded);
    EXPECT_EQ(moved.Version, u"2.0");
}

} // namespace
