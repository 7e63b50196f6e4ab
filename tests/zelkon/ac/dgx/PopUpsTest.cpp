#include "tests/zelkon/ac/dgx/ToolkitDialog.hpp"

#include "tests/zelkon/ac/dgx/TestPictures.hpp"

#include "tests/support/ExceptionMessage.hpp"

namespace {

using namespace ToolkitTesting;
using HostTesting::Script;

class PopUps : public ToolkitTest {
protected:
    const Host::Dialogs::ItemRecord& Record(short item) { return World().Item(DialogId, item); }
    std::vector<std::u16string> Texts(short item) {
        std::vector<std::u16string> texts;
        for (const auto& entry : Record(item).popUp)
            texts.push_back(entry.text);
        return texts;
    }
};

TEST_F(PopUps, AppendingShowsWhatTheRulesSayAndLeavesOutEmptyValuesUnlessAsked) {
    struct Case {
        Shade shade;
        bool appendEmpty;
        bool appended;
        std::u16string text;
        short icon;
        bool enabled;
    };
    const Case cases[] = {
        {Shade::light, false, true, u"Light", 0, true},
        {Shade::none, false, false, u"", 0, true},
        {Shade::none, true, true, u"", 0, false},
        // An icon without text stays enabled.
        {Shade::dark, false, true, u"", 32508, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shade) * 10 + c.appendEmpty);
        ToolkitDialog dialog(Cache());
        dialog.shades.AppendEntity(c.shade, c.appendEmpty);
        const auto& items = Record(ShadePopUp).popUp;
        ASSERT_EQ(items.size(), c.appended ? 1u : 0u);
        ASSERT_EQ(dialog.shades.Entities.size(), items.size());
        if (!c.appended)
            continue;
        EXPECT_EQ(dialog.shades.Entities[0], c.shade);
        EXPECT_EQ(items[0].text, c.text);
        EXPECT_EQ(items[0].icon.GetResourceId(), c.icon);
        EXPECT_EQ(items[0].enabled, c.enabled);
    }
}

TEST_F(PopUps, ARefusedValueChangesNothing) {
    ToolkitDialog dialog(Cache());
    dialog.shades.AppendEntity(Shade::light, false);
    EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>(
                  [&] { dialog.shades.AppendEntity(Shade::refused, true); }),
              "Unknown shade!");
    EXPECT_EQ(Texts(ShadePopUp), std::vector<std::u16string>{u"Light"});
    EXPECT_EQ(dialog.shades.Entities, std::vector<Shade>{Shade::light});
}

TEST_F(PopUps, FillReplacesTheContentAndRedrawsOnce) {
    ToolkitDialog dialog(Cache());
    const auto a = MakeSwatch(u"Brick");
    const auto b = MakeSwatch(u"Stone");
    dialog.swatches.AppendEntity(MakeSwatch(u"Old"), false);
    dialog.swatches.SeparatorPositions = {5};
    const int redraws = Record(SwatchPopUp).redraws;

    dialog.swatches.Fill(std::vector<SwatchPtr>{a, b}, false);
    EXPECT_EQ(Texts(SwatchPopUp), (std::vector<std::u16string>{u"Brick", u"Stone"}));
    EXPECT_EQ(dialog.swatches.Entities, (std::vector<SwatchPtr>{a, b}));
    EXPECT_TRUE(dialog.swatches.SeparatorPositions.empty());
    EXPECT_EQ(Record(SwatchPopUp).redraws, redraws + 1);
    EXPECT_EQ(Record(SwatchPopUp).drawSuspended, 0);
    EXPECT_TRUE(World().toolTipsEnabled);

    dialog.swatches.Fill(std::vector<SwatchPtr>{}, false);
    EXPECT_TRUE(Record(SwatchPopUp).popUp.empty());
    EXPECT_TRUE(dialog.swatches.Entities.empty());
}

TEST_F(PopUps, SelectFindsTheFirstEqualValueAndKeepsTheSelectionOtherwise) {
    ToolkitDialog dialog(Cache());
    dialog.shades.Fill(std::vector<Shade>{Shade::dark, Shade::light, Shade::dark, Shade::light}, false);
    EXPECT_TRUE(dialog.shades.Select(Shade::light));
    EXPECT_EQ(Record(ShadePopUp).selected, 2);
    EXPECT_FALSE(dialog.shades.Select(Shade::none));
    EXPECT_EQ(Record(ShadePopUp).selected, 2);

    const auto brick = MakeSwatch(u"Brick");
    const auto stone = MakeSwatch(u"Stone");
    dialog.swatches.Fill(std::vector<SwatchPtr>{brick, stone}, false);
    // Pointers are compared by the object: a copy with the same contents is not in the pop-up.
    EXPECT_FALSE(dialog.swatches.Select(std::make_shared<Swatch>(*stone)));
    EXPECT_EQ(Record(SwatchPopUp).selected, 1);
    EXPECT_TRUE(dialog.swatches.Select(stone));
    EXPECT_EQ(Record(SwatchPopUp).selected, 2);
    EXPECT_EQ(dialog.swatches.GetSelectedEntity(), stone);
    EXPECT_EQ(dialog.swatches.GetSelectedEntities(0), std::vector<SwatchPtr>{stone});
}

// Nothing in the add-on inserts separators, but the positions of those listed are skipped.
TEST_F(PopUps, SelectionSkipsListedSeparators) {
    ToolkitDialog dialog(Cache());
    const auto a = MakeSwatch(u"A");
    const auto b = MakeSwatch(u"B");
    dialog.swatches.AppendEntity(a, false);
    dialog.swatches->AppendSeparator();
    dialog.swatches.SeparatorPositions = {2};
    dialog.swatches.AppendEntity(b, false);
    ASSERT_EQ(Record(SwatchPopUp).popUp.size(), 3u);

    EXPECT_TRUE(dialog.swatches.Select(b));
    EXPECT_EQ(Record(SwatchPopUp).selected, 3);
    EXPECT_EQ(dialog.swatches.GetSelectedEntity(), b);
    EXPECT_TRUE(dialog.swatches.Select(a));
    EXPECT_EQ(Record(SwatchPopUp).selected, 1);
    EXPECT_EQ(dialog.swatches.GetSelectedEntity(), a);
}

TEST_F(PopUps, WithNothingSelectedTheSelectedValueIsEmpty) {
    ToolkitDialog dialog(Cache());
    EXPECT_EQ(dialog.swatches.GetSelectedEntity(), nullptr);
    EXPECT_EQ(dialog.swatches.GetSelectedEntities(0), std::vector<SwatchPtr>{nullptr});
    EXPECT_EQ(dialog.shades.GetSelectedEntity(), Shade::none);
    EXPECT_EQ(dialog.shades.GetEntityAt(1), Shade::none);
}

TEST_F(PopUps, DeletingKeepsHostItemsAndValuesTogether) {
    struct Case {
        short position;
        std::vector<std::u16string> left;
    };
    const Case cases[] = {
        {0, {u"A", u"B", u"C"}}, {4, {u"A", u"B", u"C"}}, {-1, {u"A", u"B", u"C"}},
        {2, {u"A", u"C"}},       {3, {u"A", u"B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        ToolkitDialog dialog(Cache());
        dialog.swatches.Fill(std::vector<SwatchPtr>{MakeSwatch(u"A"), MakeSwatch(u"B"), MakeSwatch(u"C")},
                             false);
        dialog.swatches.DeleteEntityFromIndex(c.position);
        EXPECT_EQ(Texts(SwatchPopUp), c.left);
        std::vector<std::u16string> names;
        for (const auto& swatch : dialog.swatches.Entities)
            names.push_back(swatch->name);
        EXPECT_EQ(names, c.left);
    }
}

// Items are numbered with a short: a full pop-up takes no more values and its items and values stay
// in step up to the last one.
TEST_F(PopUps, AFullPopUpTakesNoMoreValues) {
    ToolkitDialog dialog(Cache());
    std::vector<SwatchPtr> swatches;
    for (std::size_t i = 0; i <= MaxListItems; ++i)
        swatches.push_back(MakeSwatch(u"S" + zelkon::U(std::to_string(i))));
    dialog.swatches.Fill(swatches, false);
    const auto& record = World().Item(DialogId, SwatchPopUp);
    ASSERT_EQ(MaxListItems, record.popUp.size());
    ASSERT_EQ(MaxListItems, dialog.swatches.Entities.size());
    EXPECT_TRUE(dialog.swatches.IsFull());
    EXPECT_EQ(u"S32766", record.popUp.back().text);
    EXPECT_TRUE(dialog.swatches.Select(swatches[MaxListItems - 1]));
    EXPECT_EQ(swatches[MaxListItems - 1], dialog.swatches.GetSelectedEntity());
    EXPECT_EQ(swatches[MaxListItems - 1], dialog.swatches.GetEntityAt(32767));
    EXPECT_FALSE(dialog.swatches.Select(swatches.back()));
}

TEST_F(PopUps, DeleteSelectedEntityRemovesTheSelectedValue) {
    ToolkitDialog dialog(Cache());
    const auto a = MakeSwatch(u"A");
    const auto b = MakeSwatch(u"B");
    const auto c = MakeSwatch(u"C");
    dialog.swatches.Fill(std::vector<SwatchPtr>{a, b, c}, false);
    dialog.swatches.Select(b);
    dialog.swatches.DeleteSelectedEntity();
    EXPECT_EQ(dialog.swatches.Entities, (std::vector<SwatchPtr>{a, c}));
    EXPECT_EQ(Texts(SwatchPopUp), (std::vector<std::u16string>{u"A", u"C"}));
}

TEST_F(PopUps, TheUsersChoiceReachesTheSelectionHandlerWithItsValue) {
    ToolkitDialog dialog(Cache());
    const auto a = MakeSwatch(u"A");
    const auto b = MakeSwatch(u"B");
    dialog.swatches.Fill(std::vector<SwatchPtr>{a, b}, false);
    dialog.shades.Fill(std::vector<Shade>{Shade::light, Shade::dark}, false);
    std::vector<SwatchPtr> chosen;
    dialog.swatches.SelectionChangeHandler = [&](const SwatchPtr& swatch) {
        chosen.push_back(swatch);
        Note("chose");
    };
    Script script;
    script.In(DialogId).Choose(SwatchPopUp, 2).Choose(SwatchPopUp, 1).Choose(ShadePopUp, 2).CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    EXPECT_EQ(chosen, (std::vector<SwatchPtr>{b, a}));
    // The shade pop-up has no handler: its choice only selects.
    EXPECT_EQ(dialog.shades.GetSelectedEntity(), Shade::dark);
    EXPECT_EQ(JournalOf({"handler", "base SpecChanged 32700/23"}),
              (std::vector<std::string>{"handler chose", "base SpecChanged 32700/23", "handler chose",
                                        "base SpecChanged 32700/23"}));
}

TEST_F(PopUps, AWheelGestureCallsBeginTrackAndEndInOrder) {
    ToolkitDialog dialog(Cache());
    dialog.shades.WheelTrackBeginHandler = [&] { Note("begin"); };
    dialog.shades.WheelTrackHandler = [&](short x, short y) {
        Note(std::to_string(x) + "," + std::to_string(y));
    };
    dialog.shades.WheelTrackEndHandler = [&] { Note("end"); };
    Script script;
    script.In(DialogId).Wheel(ShadePopUp, 2, 3, -4).Wheel(SwatchPopUp, 1, 1, 1).CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    EXPECT_EQ(notes, (std::vector<std::string>{"begin", "3,-4", "3,-4", "end"}));
    EXPECT_EQ(JournalOf({"base ItemWheelTrackExited"}),
              (std::vector<std::string>{"base ItemWheelTrackExited 32700/14",
                                        "base ItemWheelTrackExited 32700/23"}));
}

TEST_F(PopUps, AnItemPictureIsShrunkToThePopUpsSize) {
    WriteFile("Pictures/brick.png", TestPictures::Png(400, 300));
    ToolkitDialog dialog(Cache());
    dialog.swatches.AppendEntity(MakeSwatch(u"Brick", u"", 0, "brick.png"), false);
    const auto& record = Record(SwatchPopUp);
    ASSERT_EQ(record.popUp.size(), 1u);
    // 400 x 300 into the pop-up's 160 x 20: first 160 x 120, then 26.67 x 20.
    const NewDisplay::NativeImage& shown = record.popUp[0].icon.GetNativeImage();
    EXPECT_EQ(shown.GetWidth(), 26u);
    EXPECT_EQ(shown.GetHeight(), 20u);
    EXPECT_TRUE(record.popUp[0].enabled);
}

} // namespace
