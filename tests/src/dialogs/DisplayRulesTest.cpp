// What the dialogs show of each entity type.
#include "tests/src/dialogs/ProductManagerItemTest.hpp"

#include "src/StringLists.hpp"
#include "src/dialogs/DialogIds.hpp"
#include "src/dialogs/DisplayRules.hpp"

#include "host/src/Resources.hpp"
#include "tests/support/ExceptionMessage.hpp"
#include "zelkon/Strings.hpp"

#include "zelkon/ZelkonException.hpp"

namespace {

using namespace zelkon::ac::dgx;
using Corvane::Layer_Type;
using Corvane::ManagerText;

// The entry's text as the add-on's resource file holds it.
template <typename Entry> std::u16string Resource(Entry entry) {
    // A missing resource gives a readable "(missing)", so a comparison with real text fails with a
    // message instead of dereferencing a null pointer.
    const std::u16string* text = Host::ResourceString(Corvane::ListOf(entry), Corvane::IndexOf(entry));
    return text ? *text : u"(missing)";
}

// A missing icon counts as 0, so the checks can compare numbers without testing for null first.
short IconId(const std::shared_ptr<IIconOwner>& icon) {
    return icon ? static_cast<short>(icon->Icon().GetResourceId()) : 0;
}

using DisplayRules = ProductManagerItemTest;

TEST_F(DisplayRules, TextsOfSetsDirectionsAndDownloads) {
    auto set = std::make_shared<Corvane::FeluletiEllenallas>();
    // The two values cover both ways a number is printed: 0.13 gets no trailing zeros, and the
    // endless 1/3 is cut to six digits, 0.333333.
    set->Name = u"Fal";
    set->Rsi = 0.13;
    set->Rse = 1.0 / 3;
    const std::u16string unit = Resource(ManagerText::ResistanceUnit);
    EXPECT_EQ(EntityBinding<std::shared_ptr<Corvane::FeluletiEllenallas>>().GetText(set, Cache()),
              u"Fal (Rsi=0.13 " + unit + u"; Rse=0.333333 " + unit + u")");

    // Only 1 and 2 have a text of their own besides 0. Values outside that range, here 3 and -1,
    // are not refused but read like 0, as the project origin.
    const std::pair<short, ManagerText> directions[] = {{0, ManagerText::ProjectOrigin},
                                                        {1, ManagerText::ElementOrigin},
                                                        {2, ManagerText::FitToSkin},
                                                        {3, ManagerText::ProjectOrigin},
                                                        {-1, ManagerText::ProjectOrigin}};
    for (const auto& [value, string] : directions) {
        SCOPED_TRACE(value);
        EXPECT_EQ(EntityBinding<Corvane::Fill_Direction>().GetText(Corvane::Fill_Direction(value), Cache()),
                  Resource(string));
    }

    // The description is what follows the last dot of the address, then a comma and the size:
    // archive.tar.gz gives "gz". Without a dot the whole address stands there, and a dot at the
    // very end leaves the part before the comma empty.
    const std::pair<std::u16string, std::u16string> downloads[] = {
        {u"https://x.example/manual.pdf", u"pdf, 2 MB"},
        {u"https://x.example/archive.tar.gz", u"gz, 2 MB"},
        {u"no-dot", u"no-dot, 2 MB"},
        {u"https://x.example/file.", u", 2 MB"},
    };
    for (const auto& [url, description] : downloads) {
        SCOPED_TRACE(zelkon::S(url));
        auto download = std::make_shared<Corvane::Download>();
        download->URL = url;
        download->Size = u"2 MB";
        EXPECT_EQ(EntityBinding<std::shared_ptr<Corvane::Download>>().GetDescription(download, Cache()),
                  description);
    }
}

// The icons of types 0, 1 and 2 have consecutive resource numbers, so the type is simply added to
// the first one. The text stays empty because the icon alone shows the type. Inserting an icon
// between them, or renumbering the types, breaks this sum.
TEST_F(DisplayRules, LayerTypesHaveTheirIconAndAnyOtherTypeIsRefused) {
    for (short type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(IconId(EntityBinding<Layer_Type>().GetIcon(Layer_Type(type), std::nullopt, Cache())),
                  Corvane::DialogIds::FirstLayerTypeIcon + type);
        EXPECT_EQ(EntityBinding<Layer_Type>().GetText(Layer_Type(type), Cache()), u"");
    }
    for (short type : {3, 7}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>(
                      [&] { EntityBinding<Layer_Type>().GetIcon(Layer_Type(type), std::nullopt, Cache()); }),
                  "Unknown layer type!");
    }
}

// The column vectors are shared by every caller: each call overwrites the same vector.
TEST_F(DisplayRules, LayerRowsShareTheirColumnVectors) {
    // A layer row has five columns: an icon, the layer's name, its thickness, the product's
    // conductivity and the icon of the layer type. The icon columns have empty texts.
    CompositeEntityBinding<std::shared_ptr<Corvane::Template::TLayer>, 5> rows;
    auto brick = std::make_shared<Corvane::Product>();
    // Conductivity is cut after four decimals, not rounded: 0.11459 becomes 0.1145, where rounding
    // would give 0.1146. Three spaces follow it.
    brick->ThCond = 0.11459;
    auto first = std::make_shared<Corvane::Template::TLayer>();
    first->CurrentProduct = brick;
    first->Name = u"Brick";
    first->Thickness = 300;
    first->LayerType = Layer_Type::finish;
    auto second = std::make_shared<Corvane::Template::TLayer>();
    second->CurrentProduct = brick;
    second->Name = u"Wool";
    second->Thickness = 1.0 / 3;
    // This type has no icon, which makes the second row fail in its last column further down.
    second->LayerType = Layer_Type::none;

    // The result is kept as a reference on purpose. After the call for the second row it shows
    // that row's thickness, so a caller that needs two rows at once has to copy the first.
    auto& texts = rows.GetComponentTexts(first);
    EXPECT_EQ(texts, (std::vector<std::u16string>{u"", u"Brick", u"300 mm", u"0.1145   ", u""}));
    EXPECT_EQ(&rows.GetComponentTexts(second), &texts);
    EXPECT_EQ(texts[2], u"0.333333 mm");

    auto& icons = rows.GetComponentIcons(first, std::nullopt, Cache());
    ASSERT_EQ(icons.size(), 5u);
    EXPECT_EQ(IconId(icons[0]), -2);
    EXPECT_EQ(IconId(icons[4]), Corvane::DialogIds::FirstLayerTypeIcon + 1); // finish
    EXPECT_EQ(icons[1], nullptr);
    // Holding the old icon keeps it alive, so a new icon cannot get the same address and the later
    // comparison of pointers means something.
    const auto previousFirst = icons[0];
    // The exception comes after the first column has been replaced but before the last one is. The
    // shared vector is then a mix of two rows, and a caller that catches the exception must not
    // draw from it.
    EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>(
                  [&] { rows.GetComponentIcons(second, std::nullopt, Cache()); }),
              "Unknown layer type!");
    EXPECT_NE(icons[0], previousFirst);                                      // replaced before the refusal
    EXPECT_EQ(IconId(icons[4]), Corvane::DialogIds::FirstLayerTypeIcon + 1); // finish

    // A product row with one column has just its name. Its icon vector still has one element, a
    // null pointer, so texts and icons can be read with the same index.
    CompositeEntityBinding<std::shared_ptr<Corvane::Product>, 1> products;
    auto product = std::make_shared<Corvane::Product>();
    product->Name = u"Block";
    EXPECT_EQ(products.GetComponentTexts(product), std::vector<std::u16string>{u"Block"});
    EXPECT_EQ(products.GetComponentIcons(product, std::nullopt, Cache()),
              std::vector<std::shared_ptr<IIconOwner>>(1));
}

// Pictures come from the Pictures folder only, once per name and size.
TEST_F(DisplayRules, PicturesAreFoundInThePicturesFolderOncePerNameAndSize) {
    auto product = std::make_shared<Corvane::Product>();
    product->Name = u"Block";
    product->Image = u"brick_30.png";
    EntityBinding<std::shared_ptr<Corvane::Product>> rule;
    // Without a size the picture keeps its own dimensions; with one it is scaled. The size belongs
    // to the cache key, so the two results are different objects, and asking again for either
    // returns the same pointer.
    const auto natural = rule.GetIcon(product, std::nullopt, Cache());
    const auto small = rule.GetIcon(product, glm::dvec2(60, 60), Cache());
    ASSERT_NE(natural, nullptr);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(rule.GetIcon(product, std::nullopt, Cache()), natural);
    EXPECT_EQ(rule.GetIcon(product, glm::dvec2(60, 60), Cache()), small);
    EXPECT_NE(small, natural);
    EXPECT_EQ(std::dynamic_pointer_cast<IconData>(small)->NativeImage().GetHeight(), 60u);

    // The picture really exists outside the Pictures folder, so a null icon for a name that leads
    // up to it cannot be put down to a missing file. An absolute path and an empty name give null
    // as well, without an exception.
    std::filesystem::copy_file(Pictures() / "brick_30.png", DataFolder() / "outside.png");
    for (const char16_t* name : {u"../outside.png", u"/etc/hostname", u"Pictures/../../outside.png", u""}) {
        SCOPED_TRACE(zelkon::S(name));
        product->Image = name;
        EXPECT_EQ(rule.GetIcon(product, std::nullopt, Cache()), nullptr);
    }
    // A group has two pictures, and their different heights, 150 and 24, show which one each call
    // returned. The group is passed as a pointer to its base type, the way the tile grids hold
    // their entities, so the binding has to find the group's pictures through that type.
    auto group = std::make_shared<Corvane::ProdGroup>();
    group->Image = u"group_walls.png";
    group->Image2 = u"group_walls_banner.png";
    const std::shared_ptr<Corvane::BoxableEntity> tile = group;
    EntityBinding<std::shared_ptr<Corvane::BoxableEntity>> tiles;
    EXPECT_EQ(tiles.GetIcon1(tile, std::nullopt, Cache())->NativeImage().GetHeight(), 150u);
    EXPECT_EQ(tiles.GetIcon2(tile, std::nullopt, Cache())->NativeImage().GetHeight(), 24u);
}

} // namespace
