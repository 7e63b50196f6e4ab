/*
 * Exercises a list box wrapper that holds its values twice, as rows in the host and as shared
 * pointers in Entities, and has to keep the two in step. Tests change the list through the wrapper
 * or through a played script, then compare Names(), read from the host's record, with
 * NamesOf(Entities). The host counts rows from 1 and Entities from 0, so much of what is checked
 * depends on that shift. Later tests follow selection, dragging, clicks, hovering and tooltips to
 * their handlers, with the icon in the first column deciding what a click or hover does.
 */
#include "tests/zelkon/ac/dgx/ToolkitDialog.hpp"

#include "tests/support/ExceptionMessage.hpp"

#include <functional>
#include <iterator>

namespace {

using namespace ToolkitTesting;
using HostTesting::Script;

class ListBoxes : public ToolkitTest {
protected:
    const Host::Dialogs::ItemRecord& Record() { return World().Item(DialogId, SwatchList); }
    // Column 2 of every row.
    std::vector<std::u16string> Names() {
        std::vector<std::u16string> names;
        // A row with fewer than two cells gives "?", so it fails a comparison instead of being
        // read out of bounds.
        for (const auto& row : Record().rows)
            names.push_back(row.cells.size() > 1 ? row.cells[1].text : u"?");
        return names;
    }
    static std::vector<std::u16string> NamesOf(const std::vector<SwatchPtr>& swatches) {
        std::vector<std::u16string> names;
        for (const auto& swatch : swatches)
            names.push_back(swatch->name);
        return names;
    }
    // Takes numbers counted from 1, as the host does, and subtracts 1 for the vectors. Row and
    // column must exist, as nothing is checked here.
    short IconAt(short row, short column) {
        return Record().rows[row - 1].cells[column - 1].icon.GetResourceId();
    }
};

TEST_F(ListBoxes, TheListGetsItsColumnsAndOnlyItsOwnObserver) {
    ToolkitDialog dialog(Cache());
    EXPECT_EQ(dialog.list->GetTabFieldCount(), 3);
    EXPECT_EQ(Record().headerCount, 3);
    EXPECT_EQ(Record().observers.size(), 1u);
}

TEST_F(ListBoxes, RowsShowTheColumnRulesAndValuesWithoutAnyColumnAreLeftOut) {
    ToolkitDialog dialog(Cache());
    const auto brick = MakeSwatch(u"Brick", u"soft", -4);
    dialog.list.AppendEntity(brick);
    dialog.list.AppendEntity(MakeSwatch(u""));
    // With a name this value would land above Brick. As it fills none of the three columns,
    // neither a row nor an entry is added.
    dialog.list.InsertEntity(MakeSwatch(u""), 1);
    ASSERT_EQ(Record().rows.size(), 1u);
    const auto& cells = Record().rows[0].cells;
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].text, u"");
    EXPECT_EQ(cells[0].icon.GetResourceId(), -4);
    EXPECT_EQ(cells[0].icon.GetResourceModule(), DG::SystemResModule);
    EXPECT_EQ(cells[1].text, u"Brick");
    EXPECT_EQ(cells[2].text, u"soft");
    EXPECT_EQ(dialog.list.Entities, std::vector<SwatchPtr>{brick});

    // ChangeSelectedEntity works on the selected row, so one is selected first. A value that fills
    // no column must not replace Brick in the row or in Entities.
    dialog.list->SelectItem(1);
    dialog.list.ChangeSelectedEntity(MakeSwatch(u""));
    EXPECT_EQ(dialog.list.Entities, std::vector<SwatchPtr>{brick});
    EXPECT_EQ(Names(), std::vector<std::u16string>{u"Brick"});
}

TEST_F(ListBoxes, ARewrittenRowKeepsTheOldTextOfAnEmptyColumn) {
    ToolkitDialog dialog(Cache());
    dialog.list.AppendEntity(MakeSwatch(u"Brick", u"soft", -4));
    dialog.list->SelectItem(1);
    const auto stone = MakeSwatch(u"Stone", u"", 0);
    // Empty columns are skipped when a row is rewritten, so "soft" and the icon -4 stay although
    // stone has neither. Entities takes the new value whole, so row and value differ in those
    // columns from here on.
    dialog.list.ChangeSelectedEntity(stone);
    const auto& cells = Record().rows[0].cells;
    EXPECT_EQ(cells[1].text, u"Stone");
    EXPECT_EQ(cells[2].text, u"soft");
    EXPECT_EQ(cells[0].icon.GetResourceId(), -4);
    EXPECT_EQ(dialog.list.Entities, std::vector<SwatchPtr>{stone});

    // Without a selected row nothing changes.
    dialog.list->DeselectItem(0);
    dialog.list.ChangeSelectedEntity(MakeSwatch(u"Glass"));
    EXPECT_EQ(Names(), std::vector<std::u16string>{u"Stone"});
    EXPECT_EQ(dialog.list.Entities, std::vector<SwatchPtr>{stone});
}

TEST_F(ListBoxes, InsertPutsTheValueAtTheRowAsked) {
    struct Case {
        short row;
        std::vector<std::u16string> names;
    };
    // With three rows, 4 is the place just past the last one and appends, as -1 does. Rows 0 and 6
    // are ignored without an exception.
    const Case cases[] = {
        {1, {u"New", u"A", u"B", u"C"}},
        {-1, {u"A", u"B", u"C", u"New"}},
        {2, {u"A", u"New", u"B", u"C"}},
        {4, {u"A", u"B", u"C", u"New"}},
        // Rows no caller asks for insert nothing.
        {0, {u"A", u"B", u"C"}},
        {6, {u"A", u"B", u"C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ToolkitDialog dialog(Cache());
        for (const char16_t* name : {u"A", u"B", u"C"})
            dialog.list.AppendEntity(MakeSwatch(name));
        dialog.list.InsertEntity(MakeSwatch(u"New"), c.row);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(NamesOf(dialog.list.Entities), c.names);
    }
}

TEST_F(ListBoxes, ARefusedValueChangesNoRow) {
    ToolkitDialog dialog(Cache());
    dialog.list.AppendEntity(MakeSwatch(u"A"));
    auto refused = MakeSwatch(u"B");
    refused->refused = true;
    // The value has to be refused before the first write. Had a row or an entry been added before
    // the exception, A would no longer be alone in one of the two lists.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { dialog.list.AppendEntity(refused); }, [&] { dialog.list.InsertEntity(refused, 1); },
             [&] {
                 dialog.list->SelectItem(1);
                 dialog.list.ChangeSelectedEntity(refused);
             }}) {
        EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>(change), "Unknown swatch!");
        EXPECT_EQ(Names(), std::vector<std::u16string>{u"A"});
        EXPECT_EQ(NamesOf(dialog.list.Entities), std::vector<std::u16string>{u"A"});
    }
}

TEST_F(ListBoxes, SelectionFollowsTheObjectAndIsEmptyWhenNoRowIsSelected) {
    ToolkitDialog dialog(Cache());
    const auto a = MakeSwatch(u"A");
    const auto b = MakeSwatch(u"B");
    dialog.list.AppendEntity(a);
    dialog.list.AppendEntity(b);
    EXPECT_EQ(dialog.list.GetSelectedEntity(), nullptr);
    EXPECT_TRUE(dialog.list.GetSelectedEntities(0).empty());

    // Values are found by identity: this copy has the name of b but is another object, so Select
    // returns false and no row gets selected.
    EXPECT_FALSE(dialog.list.Select(std::make_shared<Swatch>(*b)));
    EXPECT_FALSE(dialog.list.Select(MakeSwatch(u"C")));
    EXPECT_EQ(Record().SelectedRow(), 0);
    EXPECT_TRUE(dialog.list.Select(b));
    EXPECT_EQ(Record().SelectedRow(), 2);
    EXPECT_EQ(dialog.list.GetSelectedEntity(), b);
    EXPECT_EQ(dialog.list.GetSelectedEntities(0), std::vector<SwatchPtr>{b});

    dialog.list.DeleteSelectedEntity();
    EXPECT_EQ(dialog.list.Entities, std::vector<SwatchPtr>{a});
    EXPECT_EQ(Names(), std::vector<std::u16string>{u"A"});
    EXPECT_EQ(Record().SelectedRow(), 0);
    // Nothing selected: nothing removed.
    dialog.list.DeleteSelectedEntity();
    EXPECT_EQ(dialog.list.Entities, std::vector<SwatchPtr>{a});
}

// The host numbers rows with a short: a full list takes no more values, by appending or inserting,
// and its rows and values stay in step up to the last one.
TEST_F(ListBoxes, AFullListTakesNoMoreValuesAndKeepsItsRowsAndValuesInStep) {
    ToolkitDialog dialog(Cache());
    std::vector<SwatchPtr> swatches;
    // The bound is included, so there is one value more than the list can hold; swatches.back() is
    // the one too many.
    for (std::size_t i = 0; i <= MaxListItems; ++i)
        swatches.push_back(MakeSwatch(u"S" + zelkon::U(std::to_string(i))));
    for (const auto& swatch : swatches)
        dialog.list.AppendEntity(swatch);
    dialog.list.InsertEntity(swatches.back(), 1);
    dialog.list.InsertEntity(swatches.back(), LastItemPosition);
    ASSERT_EQ(MaxListItems, Record().rows.size());
    ASSERT_EQ(MaxListItems, dialog.list.Entities.size());
    EXPECT_TRUE(dialog.list.IsFull());
    EXPECT_EQ(swatches[MaxListItems - 1], dialog.list.Entities.back());
    // Values are numbered from 0, so S32766 is in row 32767, the largest number a 16-bit short can
    // hold.
    EXPECT_EQ(u"S32766", Record().rows.back().cells[1].text);
    EXPECT_TRUE(dialog.list.Select(swatches[MaxListItems - 1]));
    EXPECT_EQ(swatches[MaxListItems - 1], dialog.list.GetSelectedEntity());
    EXPECT_FALSE(dialog.list.Select(swatches.back()));
    // Frees the last row, whose number is the top of the range; the append after it shows that the
    // list takes values again.
    dialog.list.DeleteEntityFromIndex(32767);
    EXPECT_EQ(MaxListItems - 1, dialog.list.Entities.size());
    EXPECT_EQ(MaxListItems - 1, Record().rows.size());
    dialog.list.AppendEntity(swatches.back());
    EXPECT_EQ(swatches.back(), dialog.list.Entities.back());
    EXPECT_EQ(MaxListItems, Record().rows.size());
}

TEST_F(ListBoxes, DeleteEntityFromIndexIgnoresRowsOutsideTheEntries) {
    ToolkitDialog dialog(Cache());
    for (const char16_t* name : {u"A", u"B", u"C"})
        dialog.list.AppendEntity(MakeSwatch(name));
    // The valid rows are 1 to 3 here, so these lie below and above them. Row 2 then removes B,
    // which is entry 1 in Entities.
    for (const short row : {short(0), short(4), short(-1)})
        dialog.list.DeleteEntityFromIndex(row);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"A", u"B", u"C"}));
    dialog.list.DeleteEntityFromIndex(2);
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"A", u"C"}));
    EXPECT_EQ(NamesOf(dialog.list.Entities), (std::vector<std::u16string>{u"A", u"C"}));
    dialog.list.Clear();
    EXPECT_TRUE(Record().rows.empty());
    EXPECT_TRUE(dialog.list.Entities.empty());
}

TEST_F(ListBoxes, TheUsersSelectionReachesTheHandlerWithTheRowsValue) {
    ToolkitDialog dialog(Cache());
    const auto a = MakeSwatch(u"A");
    const auto b = MakeSwatch(u"B");
    dialog.list.AppendEntity(a);
    dialog.list.AppendEntity(b);
    std::vector<SwatchPtr> selected;
    dialog.list.SelectionChangeHandler = [&](const SwatchPtr& swatch) {
        selected.push_back(swatch);
        Note("selected");
    };
    Script script;
    script.In(DialogId).SelectRow(SwatchList, 2).SelectRow(SwatchList, 1).CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    // Row 2 leads to entry 1, b, and row 1 to entry 0, a. The handler gets the stored pointers, so
    // comparing them checks identity.
    EXPECT_EQ(selected, (std::vector<SwatchPtr>{b, a}));
    EXPECT_EQ(JournalOf({"handler", "base ListBoxSelectionChanged"}),
              (std::vector<std::string>{"handler selected", "base ListBoxSelectionChanged 32700/15",
                                        "handler selected", "base ListBoxSelectionChanged 32700/15"}));
}

TEST_F(ListBoxes, ADraggedRowMovesItsValueAndReportsPositionsFromZero) {
    struct Case {
        short from, to;
        std::vector<std::u16string> names;
        std::vector<std::string> reported;
    };
    // Dragging row 1 to row 3 takes A out, which leaves B, C, and puts it back at index 2: B, C,
    // A, reported as 0 and 2. A row dropped where it was reports nothing.
    const Case cases[] = {
        {1, 3, {u"B", u"C", u"A"}, {"drag 0 2"}},
        {3, 1, {u"C", u"A", u"B"}, {"drag 2 0"}},
        {2, 2, {u"A", u"B", u"C"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // The notes belong to the fixture and would otherwise carry the drags of earlier cases.
        notes.clear();
        ToolkitDialog dialog(Cache());
        for (const char16_t* name : {u"A", u"B", u"C"})
            dialog.list.AppendEntity(MakeSwatch(name));
        dialog.list.ItemDragHandler = [&](short from, short to) {
            Note("drag " + std::to_string(from) + " " + std::to_string(to));
        };
        Script script;
        script.In(DialogId).DragRow(SwatchList, c.from, c.to).CloseBox();
        HostTesting::Play(script);
        dialog->Invoke();
        EXPECT_EQ(NamesOf(dialog.list.Entities), c.names);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(notes, c.reported);
    }
}

TEST_F(ListBoxes, AClickInACellTogglesItsSystemIconAndAlwaysCallsTheClickHandler) {
    struct Case {
        short icon;
        short afterOne;
        short afterTwo;
    };
    // A click swaps -3 and -4, while -5 becomes -3 first and then takes part in the swap, so it
    // does not come back. -2 isn't toggled, yet its clicks are counted.
    const Case cases[] = {{-5, -3, -4}, {-4, -3, -4}, {-3, -4, -3}, {-2, -2, -2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        ToolkitDialog dialog(Cache());
        dialog.list.AppendEntity(MakeSwatch(u"A", u"", c.icon));
        int clicks = 0;
        dialog.list.ClickHandler = [&] { ++clicks; };
        std::vector<short> seen;
        Script script;
        script.In(DialogId).ClickRow(SwatchList, 1, 10);
        // Runs between the two clicks, so the icon is seen after the first one before the second
        // can change it.
        script.Do([&] { seen.push_back(IconAt(1, 1)); });
        script.ClickRow(SwatchList, 1, 10);
        script.Do([&] { seen.push_back(IconAt(1, 1)); });
        script.CloseBox();
        HostTesting::Play(script);
        dialog->Invoke();
        EXPECT_EQ(seen, (std::vector<short>{c.afterOne, c.afterTwo}));
        EXPECT_EQ(clicks, 2);
    }
}

TEST_F(ListBoxes, AClickOnAColumnBorderOrRightOfTheColumnsChangesNoIcon) {
    ToolkitDialog dialog(Cache());
    dialog.list.AppendEntity(MakeSwatch(u"A", u"", -4));
    int clicks = 0;
    dialog.list.ClickHandler = [&] { ++clicks; };
    Script script;
    // 0 and 20 are the borders of the first column and 210 lies right of the last one, so none of
    // these clicks belongs to a column. The click handler and the host's default run for the three
    // of them all the same.
    script.In(DialogId)
        .ClickRow(SwatchList, 1, 0)
        .ClickRow(SwatchList, 1, 20)
        .ClickRow(SwatchList, 1, 210)
        .CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    EXPECT_EQ(IconAt(1, 1), -4);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(JournalOf({"base ListBoxClicked"}).size(), 3u);
}

TEST_F(ListBoxes, ThePointerOverTheGrabIconReportsAreaOne) {
    ToolkitDialog dialog(Cache());
    dialog.list.AppendEntity(MakeSwatch(u"A", u"", -2));
    dialog.list.AppendEntity(MakeSwatch(u"B", u"", -4));
    struct Case {
        short row, x, area;
    };
    // Area 1 needs the icon -2 and a pointer inside its column: x = 50 is in another column, row 2
    // shows -4, and x = 20 is on the border.
    const Case cases[] = {{1, 10, 1}, {1, 50, 0}, {2, 10, 0}, {1, 20, 0}};
    std::vector<short> areas;
    Script script;
    script.In(DialogId);
    for (const Case& c : cases) {
        script.HoverRow(SwatchList, c.row, c.x);
        script.Do([&] { areas.push_back(World().lastArea); });
    }
    script.CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    ASSERT_EQ(areas.size(), std::size(cases));
    for (std::size_t i = 0; i < areas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(areas[i], cases[i].area);
    }
}

TEST_F(ListBoxes, RowTooltipsGoToTheToolTipHandler) {
    ToolkitDialog dialog(Cache());
    dialog.list.AppendEntity(MakeSwatch(u"A"));
    dialog.list.AppendEntity(MakeSwatch(u"B"));
    std::vector<std::u16string> tips;
    dialog.list.ToolTipHandler = [&](short row, GS::UniString* text) {
        *text = GS::UniString(u"row " + zelkon::U(std::to_string(row)));
    };
    Script script;
    script.In(DialogId).ToolTip(SwatchList, 2);
    script.Do([&] { tips.push_back(World().lastToolTip); });
    // The handler would write "row 0" if it were called, so the empty tip shows that it isn't
    // called for row 0. The host's default still runs for both requests.
    script.ToolTip(SwatchList, 0);
    script.Do([&] { tips.push_back(World().lastToolTip); });
    script.CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    EXPECT_EQ(tips, (std::vector<std::u16string>{u"row 2", u""}));
    EXPECT_EQ(JournalOf({"base ItemToolTipRequested"}).size(), 2u);
}

} // namespace
