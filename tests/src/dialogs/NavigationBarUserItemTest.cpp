// The breadcrumb (item 4 of dialog 32501, 40 pixels high) and the footer (item 9). The host's
// text metrics are fixed: a code unit is half the font size wide, 9 pixels at size 18.
#include "tests/src/dialogs/ProductManagerItemTest.hpp"

#include "src/dialogs/NavigationBarUserItem.hpp"

#include "src/db/DBEntity.hpp"

#include <functional>

namespace {

using Corvane::BoxableEntity;
using Corvane::dialogs::FooterUserItem;
using Corvane::dialogs::NavigationBarUserItem;
using Host::Dialogs::DrawCommand;

using Bar = NavigationBarUserItem<std::shared_ptr<BoxableEntity>>;

// Id and name are the same, so a test can recognise an entry by either.
std::shared_ptr<BoxableEntity> Entity(const std::u16string& name) {
    auto group = std::make_shared<Corvane::ProdGroup>();
    group->Id = name;
    group->Name = name;
    return group;
}

// The positions follow from the fixed text width: "Corvane" has 7 letters of 9 pixels, so it runs
// from 21 to 21 + 63 = 84. Each further name starts 27 pixels after the end of the one before it.
// Another font size or root text moves every x value used in these tests.
class Breadcrumb : public ProductManagerItemTest {
protected:
    // Root text "Corvane" spans x 21 to 84; names after it: "Aa" 111 to 129, "Bbb" 156 to 183,
    // "C" 210 to 219. Clicks count between y 10.1 and 29.9.
    void Path(Bar& bar, std::vector<std::u16string> names) {
        // Appending only adds to the path, so the old entries have to go first when a bar is used
        // again.
        bar.DeleteAllEntities();
        bar.InitSettings(u"Corvane");
        for (const auto& name : names)
            bar.AppendEntity(Entity(name));
    }
};

// The last entry is the place already shown, so a click on it selects nothing. The root text has
// no entry of its own and gives index 0, the same as the first name.
TEST_F(Breadcrumb, HitsEveryEntryButTheLastAndTheRootStandsForTheFirst) {
    struct Case {
        int entries;
        short x, y;
        std::int64_t index;
    };
    // The ends of a name do not count: "Aa" runs from 111 to 129, and both values miss. With a
    // single entry the root still gives 0, although the name itself is the last and misses; with
    // an empty path the root misses too.
    const Case cases[] = {
        {3, 50, 20, 0},   {3, 120, 20, 0},  {3, 170, 20, 1},  {3, 215, 20, -1}, // root, names, the last
        {3, 111, 20, -1}, {3, 129, 20, -1}, {3, 100, 20, -1}, {3, 21, 20, -1}, // ends, separator, root's edge
        {3, 120, 10, -1}, {3, 120, 11, 0},  {3, 120, 29, 0},  {3, 120, 30, -1}, // the band
        {1, 50, 20, 0},   {1, 120, 20, -1}, {0, 50, 20, -1},
    };
    const std::vector<std::u16string> names{u"Aa", u"Bbb", u"C"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries at " + std::to_string(c.x) + "," +
                     std::to_string(c.y));
        // A new bar for each case keeps the selection of the previous click out of the result.
        Bar bar(Dialog(), 4, Cache());
        Path(bar, std::vector<std::u16string>(names.begin(), names.begin() + c.entries));
        int clicks = 0;
        bar.ClickHandler = [&] { ++clicks; };
        Click(bar, c.x, c.y);
        EXPECT_EQ(bar.SelectedIndex, c.index);
        // The handler runs once even when the click hits nothing, so a handler has to check for a
        // selected entity before using it.
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(bar.GetSelectedEntity() ? bar.GetSelectedEntity()->Name : u"-",
                  c.index < 0 ? u"-" : bar.Entities[size_t(c.index)]->Name);
    }
}

// A kept index could point to an entry that has been removed or replaced, so each change sets it
// back to -1.
TEST_F(Breadcrumb, EveryChangeOfThePathForgetsTheLastClick) {
    Bar bar(Dialog(), 4, Cache());
    Path(bar, {u"Aa", u"Bbb", u"C"});
    const std::vector<std::function<void()>> changes = {[&] { bar.AppendEntity(Entity(u"D")); },
                                                        [&] { bar.DeleteLastEntity(); },
                                                        [&] { bar.DeleteAllEntities(); }};
    for (const auto& change : changes) {
        Path(bar, {u"Aa", u"Bbb"});
        Click(bar, 120, 20);
        // Without a real selection here, the check for -1 after the change would pass even if
        // nothing had been reset.
        ASSERT_EQ(bar.SelectedIndex, 0);
        change();
        EXPECT_EQ(bar.SelectedIndex, -1);
    }
    // Removing the last entry of an empty path is allowed and does nothing; the last entity is
    // then null.
    bar.DeleteAllEntities();
    bar.DeleteLastEntity();
    EXPECT_EQ(bar.GetLastEntity(), nullptr);
}

TEST_F(Breadcrumb, DrawsThePathOnTheBaselineWithTheLastNameBold) {
    Bar bar(Dialog(), 4, Cache());
    Path(bar, {u"Aa", u"Bbb"});
    // The count is taken before both the drawing and the hit test, since each of them measures
    // text: two initialisations in all.
    const int inits = Host::Dialogs::CurrentWorld().textEngineInits;
    const auto drawing = Draw(bar);
    bar.GetEntityIndexAtPoint(120, 20);
    // The host 19 build draws and measures without initialising the text engine.
    EXPECT_EQ(Host::Dialogs::CurrentWorld().textEngineInits - inits, HOST_VERSION == 19 ? 0 : 2);
    const auto texts = OfKind(drawing, DrawCommand::PlainText);
    std::vector<std::pair<std::u16string, double>> drawn;
    for (const auto* text : texts) {
        drawn.emplace_back(text->text, text->left);
        EXPECT_NEAR(text->top, 29.9, 1e-9);
        EXPECT_EQ(text->fore, Gfx::Color(45, 49, 62));
        EXPECT_EQ(text->font.GetSize(), 18);
        EXPECT_EQ(text->font.GetFamily().GetName(), GS::UniString(u"Arial"));
        EXPECT_EQ(text->font.GetStyle(), text->text == u"Bbb" ? 1 : 0);
    }
    // Separators are drawn as texts of their own, 9 pixels wide with 9 pixels on either side: 84 +
    // 9 = 93 for the first, and 93 + 9 + 9 = 111 for the name after it.
    EXPECT_EQ(drawn, (std::vector<std::pair<std::u16string, double>>{
                         {u"Corvane", 21}, {u">", 93}, {u"Aa", 111}, {u">", 138}, {u"Bbb", 156}}));
}

TEST_F(Breadcrumb, TheFooterDrawsItsPictureAtItsOwnSize) {
    FooterUserItem footer(Dialog(), 9, Cache());
    const auto drawing = Draw(footer);
    const auto images = OfKind(drawing, DrawCommand::Image);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0]->image.GetWidth(), 1100u);
    EXPECT_EQ(images[0]->scaleX, 1);
    EXPECT_EQ(images[0]->left, 0);
    std::filesystem::remove(Pictures() / "footer_bar.png");
    // The first cache has already loaded the picture, so only a new one notices that the file is
    // gone. The footer then draws nothing and raises no error.
    zelkon::ApplicationContentCache fresh(DataFolder().string());
    FooterUserItem bare(Dialog(), 9, fresh);
    EXPECT_TRUE(Draw(bare).empty());
}

} // namespace
