// Item handles and the item state the host keeps, with the host's decisions for pop-ups, lists,
// on-tab editors and destroyed tab pages.
#include "tests/host/dialogs/EventLog.hpp"

#include "APIErrors.h"
#include "API_Environment.h"

#include <cmath>
#include <functional>

using namespace HostTesting;

namespace {

// Drives DG and UC item handles against the test host and reads the results back through the
// handles, the C calls and the host's own state in Dialogs(). Each test makes dialog 32700 first,
// because the handles are made from a dialog or a tab page and find their item by number. A wrong
// handle throws DialogError, while a bad call on a good handle is recorded in Host::Misuses() and
// changes nothing. Tests that need a running dialog fill a Script, hand it to Play and then call
// Invoke, which performs the steps, so what the lambdas capture must live until Invoke returns.
class ItemsTest : public TestDialogFixture {};

// The constructor of the handle does the checking, so each case needs no more than to make one and
// let it go. Messages are matched by substring: the first two cases spell out handle, item and
// dialog, the others just the part that names the kind found.
TEST_F(ItemsTest, AHandleOfAnUnknownItemOrOfAnotherKindIsRefused) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    struct Case {
        std::string name;
        std::function<void()> make;
        std::string expected;
    };
    // Item 11 is the telling case: it is a PushRadio, so a DG::CheckBox for it is refused,
    // although the DG::CheckItem made further down accepts it. Item 18 shows that the two picker
    // classes are told apart as well.
    const Case cases[] = {
        {"unknown id", [&] { DG::Button b(dialog, 99); },
         "DG::Button for item 99 of dialog 32700: the resource has no such item"},
        {"other kind", [&] { DG::CheckBox c(dialog, 1); },
         "DG::CheckBox for item 1 of dialog 32700: the item is a Button"},
        {"radio as check box", [&] { DG::CheckBox c(dialog, 11); }, "the item is a PushRadio"},
        {"picker kind", [&] { UC::UC261 u(dialog, 18); }, "the item is a UC257"},
        {"list as pop-up", [&] { DG::PopUp p(dialog, 14); }, "the item is a SingleSelListBox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.make();
            // Reached when the constructor did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "made";
        } catch (const Host::Dialogs::DialogError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    // A DialogError is also kept in a list of failures besides being thrown, so the ones provoked
    // above are taken out here.
    TakeFailures();
    // Any item is a DG::Item, and a check item may be either kind.
    DG::Item any(dialog, 14);
    // The radio is checked without any call having checked it, so its state comes from the
    // resource.
    DG::CheckItem radio(dialog, 11);
    EXPECT_TRUE(radio.IsChecked());
}

// No call changes an item before the reads, so the values come from the resource through the
// making of the dialog. They cover visibility, text, numbers with their range, geometry and tabs.
TEST_F(ItemsTest, ItemsStartAsTheResourceSays) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::LeftText hidden(dialog, 22);
    DG::RealEdit real(dialog, 8);
    DG::PosIntEdit posInt(dialog, 9);
    DG::ScrollBar bar(dialog, 15);
    DG::TextEdit edit(dialog, 7);
    DG::NormalTab tabs(dialog, 16);
    EXPECT_FALSE(hidden.IsVisible());
    EXPECT_EQ(hidden.GetText(), GS::UniString("Hidden in the resource"));
    EXPECT_EQ(real.GetValue(), 12.5);
    EXPECT_EQ(real.GetMax(), 1000);
    EXPECT_EQ(posInt.GetValue(), 10u);
    EXPECT_EQ(bar.GetMin(), 1);
    EXPECT_EQ(bar.GetMax(), 14);
    EXPECT_EQ(edit.GetWidth(), 220);
    EXPECT_EQ(edit.GetPosition().GetX(), 20);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.GetItemText(2), GS::UniString("Second"));
    EXPECT_EQ(dialog.GetTitle(), GS::UniString("Every item"));
    EXPECT_EQ(dialog.GetClientWidth(), 520);
    EXPECT_EQ(dialog.GetResourceId(), 32700);
    // A finite number out of range is moved to the nearest limit: the minimum is 0, so -1 becomes
    // 0. This differs from nan and infinity, which are refused and leave the old value.
    real.SetValue(-1);
    EXPECT_EQ(real.GetValue(), 0) << "kept within its minimum";
}

// A nan compares false with both limits, so keeping a value in range by comparison cannot be
// relied on to catch it. The edit therefore has to refuse such numbers before they reach its value
// or its limits.
TEST_F(ItemsTest, ANumberEditRefusesWhatIsNotAFiniteNumber) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::RealEdit real(dialog, 8);
    // The limits are tried as well as the value, since an infinite maximum or a nan minimum would
    // spoil the range for later values.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"SetValue of nan", [&] { real.SetValue(std::nan("")); }},
        {"SetValue of inf", [&] { real.SetValue(HUGE_VAL); }},
        {"SetMin of nan", [&] { real.SetMin(std::nan("")); }},
        {"SetMax of -inf", [&] { real.SetMax(-HUGE_VAL); }},
    };
    for (const auto& [name, call] : calls) {
        SCOPED_TRACE(name);
        call();
        // All cases share one edit, so value and both limits are compared with the resource's
        // 12.5, 0 and 1000 after each call. A call that altered one of them would show up here at
        // once.
        EXPECT_EQ(real.GetValue(), 12.5);
        EXPECT_EQ(real.GetMin(), 0);
        EXPECT_EQ(real.GetMax(), 1000);
        TakeOneMisuse("which is not a finite number");
    }
}

// The selection is a position from 1, with 0 for an empty pop-up. Deleting an item must therefore
// either keep the selected item, whose position may shift, or choose a neighbour.
TEST_F(ItemsTest, APopUpWithItemsAlwaysHasASelection) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::PopUp popUp(dialog, 13);
    // Starts from an empty pop-up, so that the selection left by the case before does not carry
    // over. Afterwards the texts equal the original positions, \"1\" to \"3\" for fill(3), which
    // lets a case tell which item survived.
    auto fill = [&](int count) {
        popUp.DeleteItem(DG::PopUp::AllItems);
        for (int i = 1; i <= count; ++i) {
            popUp.AppendItem();
            // BottomItem addresses the item just appended, so the text goes to the new last place.
            popUp.SetItemText(DG::PopUp::BottomItem, GS::UniString(std::to_string(i)));
        }
    };
    EXPECT_EQ(popUp.GetSelectedItem(), 0);
    fill(1);
    EXPECT_EQ(popUp.GetSelectedItem(), 1) << "the first item appended to an empty pop-up";
    struct Case {
        short selected, deleted;
        short selectedAfter;
        std::string textAfter;
    };
    // In the third case items 2 and 3 remain after item 1 is deleted. The selected \"3\" moves
    // from place 3 to place 2, so the position changes while the text stays. The last case deletes
    // through BottomItem, which leaves \"1\" and \"2\" with \"2\" still selected.
    const Case cases[] = {
        {2, 2, 2, "3"}, // the one now at its place
        {3, 3, 2, "2"}, // the last was deleted: the new last
        {3, 1, 2, "3"}, // another before it: the same item
        {1, 3, 1, "1"}, // another after it
        {2, DG::PopUp::BottomItem, 2, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("selected " + std::to_string(c.selected) + ", deleted " + std::to_string(c.deleted));
        fill(3);
        popUp.SelectItem(c.selected);
        popUp.DeleteItem(c.deleted);
        EXPECT_EQ(popUp.GetItemCount(), 2);
        EXPECT_EQ(popUp.GetSelectedItem(), c.selectedAfter);
        // The position alone would not prove which item is selected, as four of the five cases end
        // at 2. The text settles it.
        EXPECT_EQ(popUp.GetItemText(popUp.GetSelectedItem()), GS::UniString(c.textAfter));
    }
    fill(1);
    popUp.DeleteItem(1);
    EXPECT_EQ(popUp.GetSelectedItem(), 0) << "empty again";
    // The pop-up is empty here, so item 3 does not exist. The call returns normally and leaves a
    // record instead of throwing.
    popUp.SetItemText(3, "nowhere");
    EXPECT_EQ(Host::Misuses().size(), 1u) << "a host refuses a text for an item it does not have";
    Host::Misuses().clear();
}

// A host refuses writes and selections of rows and columns a list does not have: each is recorded
// as misuse and changes nothing; reads of them give empty values.
TEST_F(ItemsTest, ListCallsOnRowsOrColumnsThatDoNotExistAreMisuseAndReadEmpty) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::SingleSelListBox list(dialog, 14);
    // One row with two columns makes row 1 and columns 1 and 2 the valid cells. The refused
    // numbers below are chosen around these limits.
    list.SetTabFieldCount(2);
    list.AppendItem();
    list.SetTabItemText(1, 1, "kept");
    list.SetTabItemIcon(1, 2, DG::Icon(Own(), 32507));
    // The preparation must leave no record, or the count of one misuse for each call below would
    // be wrong from the start.
    ASSERT_TRUE(Host::Misuses().empty());
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* misuse;
    };
    std::vector<Case> cases;
    // 0 lies below the first row and 2 just past the last. -2 is next to -1, which stands for the
    // bottom row and is valid, and 99 is far outside.
    for (short row : {short(0), short(2), short(-2), short(99)}) {
        // The row is captured by value because the calls run after this loop has ended, while the
        // list outlives them and can be captured by reference.
        cases.push_back(
            {"text", [&list, row] { list.SetTabItemText(row, 1, "written"); }, "SetTabItemText of row"});
        cases.push_back({"icon",
                         [&list, row] { list.SetTabItemIcon(row, 2, DG::Icon(DG::SystemResModule, -3)); },
                         "SetTabItemIcon of row"});
        cases.push_back(
            {"style", [&list, row] { list.SetItemFontStyle(row, 16); }, "SetItemFontStyle of row"});
        cases.push_back({"select", [&list, row] { list.SelectItem(row); }, "SelectItem of row"});
        // DeleteItem and DeselectItem accept AllItems as a request for the whole list, so row 0 is
        // no misuse for these two, though it is for the calls above.
        if (row != DG::ListBox::AllItems) {
            cases.push_back({"delete", [&list, row] { list.DeleteItem(row); }, "DeleteItem of row"});
            cases.push_back({"deselect", [&list, row] { list.DeselectItem(row); }, "DeselectItem of row"});
        }
    }
    // Rows 1 and 2 (and -1, the bottom) take an insertion into a list of one row.
    for (short row : {short(0), short(3), short(-2)})
        cases.push_back({"insert", [&list, row] { list.InsertItem(row); }, "InsertItem at row"});
    // The cell calls use row 1, which exists, so the column is what gets refused. Columns 0 and 3
    // are the nearest ones outside 1 to 2.
    for (short column : {short(0), short(3)}) {
        cases.push_back({"cell text", [&list, column] { list.SetTabItemText(1, column, "written"); },
                         "SetTabItemText of column"});
        cases.push_back({"cell icon",
                         [&list, column] { list.SetTabItemIcon(1, column, DG::Icon(Own(), 32508)); },
                         "SetTabItemIcon of column"});
        cases.push_back({"field", [&list, column] { list.SetTabFieldBeginEndPosition(column, 0, 10); },
                         "SetTabFieldBeginEndPosition of column"});
        cases.push_back({"field properties",
                         [&list, column] {
                             list.SetTabFieldProperties(column, 0, 10, DG::ListBox::Left,
                                                        DG::ListBox::NoTruncate, false, true);
                         },
                         "SetTabFieldProperties of column"});
        cases.push_back({"header", [&list, column] { list.SetHeaderItemText(column, "written"); },
                         "SetHeaderItemText of header item"});
    }
    // The calls run one after another on the same list, each leaving one record that is taken
    // before the next. Any change they made would add up and be seen by the reads that follow.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        TakeOneMisuse(c.misuse);
    }
    // Reading is more lenient than writing: the same rows give an empty text, an empty icon and
    // font style 0, with no misuse recorded.
    for (short row : {short(0), short(2), short(-2), short(99)}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(list.GetTabItemText(row, 1).IsEmpty());
        EXPECT_TRUE(list.GetTabItemIcon(row, 2).IsEmpty());
        EXPECT_EQ(list.GetItemFontStyle(row), 0);
        // The C call finds the list by dialog and item number rather than by handle, and has to
        // give the same empty answer.
        EXPECT_TRUE(DGListGetTabItemIcon(dialog.GetId(), 14, row, 2).IsEmpty());
    }
    EXPECT_TRUE(list.GetTabItemText(1, 3).IsEmpty());
    EXPECT_EQ(list.GetItemCount(), 1);
    // The cells written before the refused calls still hold their first values, so neither
    // \"written\" nor icon 32508 got in.
    EXPECT_EQ(list.GetTabItemText(1, 1), GS::UniString("kept"));
    EXPECT_EQ(list.GetTabItemIcon(1, 2).GetResourceId(), 32507);
    EXPECT_EQ(list.GetSelectedCount(), 0);
    // Looks at the host's own row, which must still have two cells: a refused write to column 3
    // must not widen it.
    EXPECT_EQ(Dialogs().Item(32700, 14).rows[0].cells.size(), 2u);
    EXPECT_TRUE(Host::Misuses().empty());
}

// Rows are numbered with a short: a list takes 32767 rows and refuses the next one.
TEST_F(ItemsTest, AListHoldsAsManyRowsAsAShortNumbers) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::SingleSelListBox list(dialog, 14);
    list.SetTabFieldCount(1);
    // 32767 is the largest value of a 16-bit short, so one row more would have no number that a
    // handle could pass.
    for (int i = 0; i < 32767; ++i)
        list.AppendItem();
    list.SetTabItemText(DG::ListBox::BottomItem, 1, "last");
    list.SelectItem(32767);
    ASSERT_TRUE(Host::Misuses().empty());
    // The refused append must leave the count, the selection and the last text as they were. A
    // count that overflowed would turn negative in a short.
    list.AppendItem();
    TakeOneMisuse("the most it holds");
    EXPECT_EQ(list.GetItemCount(), 32767);
    EXPECT_EQ(list.GetSelectedItem(), 32767);
    EXPECT_EQ(list.GetTabItemText(32767, 1), GS::UniString("last"));
}

TEST_F(ItemsTest, ListRowsInsertSelectAndDeleteAsTheHostDoes) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::SingleSelListBox list(dialog, 14);
    list.SetTabFieldCount(1);
    // Joins the rows in order and puts a star after the selected one, so a single comparison
    // checks order, texts and selection. Rows a, b with b selected give \"a b* \".
    auto texts = [&] {
        std::string all;
        for (short r = 1; r <= list.GetItemCount(); ++r)
            all += std::string(list.GetTabItemText(r, 1).ToCStr().Get()) +
                   (list.GetSelectedItem() == r ? "*" : "") + " ";
        return all;
    };
    for (const char* text : {"a", "b"}) {
        list.AppendItem();
        list.SetTabItemText(DG::ListBox::BottomItem, 1, text);
    }
    // Inserting puts an empty row at the given number and moves the rest down. From \"a b\", row 1
    // gives \"top a b\", row 3 gives \"top a mid b\", and BottomItem adds row 5 after the last.
    list.InsertItem(1);
    list.SetTabItemText(1, 1, "top");
    list.InsertItem(3);
    list.SetTabItemText(3, 1, "mid");
    list.InsertItem(DG::ListBox::BottomItem);
    list.SetTabItemText(5, 1, "end");
    EXPECT_EQ(texts(), "top a mid b end ");
    list.SelectItem(4);
    // This list holds a single selection, so selecting row 2 takes it away from row 4 without a
    // deselect.
    list.SelectItem(2);
    EXPECT_EQ(texts(), "top a* mid b end ") << "one selected row";
    // The new row goes in above the selected row 2, so the same row is now number 3.
    list.InsertItem(1);
    EXPECT_EQ(list.GetSelectedItem(), 3) << "the selection stays with its row";
    // Row 0 means all rows here, both for deselecting and for the deletion below.
    list.DeselectItem(0);
    EXPECT_EQ(list.GetSelectedItem(), 0);
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemCount(), 0);
    DGListSetTabItemIcon(dialog.GetId(), 14, 1, 1, DG::Icon(Own(), 32507)); // no row: ignored
}

// The editor is an item of the dialog that the host places over a cell of the list. Its place
// follows from the list's corner, the column's begin and end, and the selected row, so it must be
// worked out again whenever the selection or the row order changes.
TEST_F(ItemsTest, AnOnTabEditorShowsOverItsColumnOfTheSelectedRow) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::SingleSelListBox list(dialog, 14);
    DG::TextEdit editor(dialog, 7);
    DG::PopUp other(dialog, 13);
    list.SetTabFieldCount(2);
    list.SetTabFieldProperties(2, 100, 250, DG::ListBox::Left, DG::ListBox::EndTruncate);
    for (int i = 0; i < 3; ++i)
        list.AppendItem();
    // Assigning the editor without a selected row also hides it, since there is no cell to lie
    // over.
    list.SetOnTabItem(2, editor);
    EXPECT_FALSE(editor.IsVisible()) << "no row selected";
    list.SelectItem(3);
    EXPECT_TRUE(editor.IsVisible());
    // The list starts at 10,150 and its rows are 20 high. Column 2 runs from 100 to 250, so for
    // row 3 the editor is at x 110 and y 190, 150 wide.
    EXPECT_EQ(editor.GetX(), 10 + 100);
    EXPECT_EQ(editor.GetY(), 150 + 2 * 20);
    EXPECT_EQ(editor.GetWidth(), 150);
    EXPECT_EQ(editor.GetHeight(), 20);
    Script s;
    // Dragging row 1 to place 2 takes the selection along, so the editor goes from y 150 to y 170
    // without a new selection.
    s.In(32700).SelectRow(14, 1).Check([&] { EXPECT_EQ(editor.GetY(), 150); }).DragRow(14, 1, 2).Check([&] {
        EXPECT_EQ(editor.GetY(), 150 + 20) << "the selected row moved";
    });
    // A column has one on-tab item, so assigning the pop-up hides the text edit and shows the
    // pop-up at the row still selected.
    s.Do([&] { list.SetOnTabItem(2, other); }).Check([&] {
        EXPECT_FALSE(editor.IsVisible()) << "replaced";
        EXPECT_TRUE(other.IsVisible());
    });
    // Row 2 is the selected one after the drag. Unlike a pop-up, the list selects no neighbour
    // after the deletion, so the item has no row to show on.
    s.Do([&] { list.DeleteItem(2); }).Check([&] {
        EXPECT_FALSE(other.IsVisible()) << "the selected row is gone";
    });
    s.Do([&] { list.SelectItem(1); }).Check([&] {
        EXPECT_TRUE(other.IsVisible()) << "the assignment stays";
    });
    s.CloseBox();
    Play(s);
    dialog.Invoke();
}

TEST_F(ItemsTest, ADestroyedTabPageKeepsItsHandlesButTheirCallsDoNothing) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::NormalTab tabs(dialog, 16);
    // Held by pointer, as is the button below, so that the test can delete the handles at chosen
    // moments after the page itself is gone.
    auto first = std::make_unique<DG::TabPage>(tabs, 1, Own(), 32701, Own());
    DG::TabPage second(tabs, 2, Own(), 32702, Own());
    auto button = std::make_unique<DG::Button>(*first, 1);
    DG::TextEdit edit(*first, 2);
    DG::ItemObserver observer;
    button->Attach(observer);
    edit.SetText("before");
    EXPECT_TRUE(Dialogs().IsShown(Dialogs().Dialog(32701)) == false) << "not running yet";
    // The page is destroyed through the C call while its handle and the handles of its items still
    // exist. Deleting tab 1 then moves the second tab to place 1.
    DGDestroyTabPage(first->GetId());
    tabs.DeleteItem(1);
    // The text set before is gone with the page. Later writes and Show must not bring the item
    // back, so it stays invisible.
    EXPECT_TRUE(edit.GetText().IsEmpty());
    edit.SetText("after");
    edit.Show();
    EXPECT_FALSE(edit.IsVisible());
    EXPECT_EQ(tabs.GetItemCount(), 1);
    EXPECT_EQ(tabs.GetItemText(1), GS::UniString("Second"));
    Script s;
    s.In(32700).Check(
        [&] { EXPECT_TRUE(Dialogs().IsShown(Dialogs().Dialog(32702))) << "the second page is tab 1 now"; });
    // This step has to fail, which ends Invoke with an exception, so the script needs no step that
    // closes the dialog.
    s.Page(32701).Click(1);
    Play(s);
    EXPECT_THROW(dialog.Invoke(), Host::Dialogs::DialogError) << "the user cannot reach a destroyed page";
    TakeFailures();
    // The button still has an observer attached and its page no longer exists. Deleting the handle
    // in this state must not count as misuse.
    button.reset();
    EXPECT_TRUE(Host::Misuses().empty());
    // Items of the page that was kept are still checked as usual, so a Button for its item 7 is
    // refused.
    EXPECT_THROW(DG::Button(second, 7), Host::Dialogs::DialogError);
    TakeFailures();
    // The page went with DGDestroyTabPage: its handle's deletion destroys it a second time.
    first.reset();
    TakeOneMisuse("tab page 32701 destroyed twice");
}

// Attaching an observer that is attached already is refused, as a second detach is.
TEST_F(ItemsTest, AnObserverAttachedTwiceIsMisuse) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::Button ok(dialog, 1);
    DG::ItemObserver itemObserver;
    DG::PanelObserver panelObserver;
    ok.Attach(itemObserver);
    dialog.Attach(panelObserver);
    ASSERT_TRUE(Host::Misuses().empty());
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* misuse;
    };
    // The message names an item by dialog and item number, as in 32700/1, and a panel by its
    // number alone.
    const Case cases[] = {
        {"item", [&] { ok.Attach(itemObserver); },
         "item 32700/1: Attach of an observer that is attached already"},
        {"panel", [&] { dialog.Attach(panelObserver); },
         "panel 32700: Attach of an observer that is attached already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        TakeOneMisuse(c.misuse);
    }
    // Each list still holds one observer. A second entry would make the same observer receive an
    // event twice.
    EXPECT_EQ(Dialogs().Item(32700, 1).observers.size(), 1u);
    EXPECT_EQ(Dialogs().Dialog(32700).observers.size(), 1u);
}

TEST_F(ItemsTest, TabPagesShowOnTheirSelectedTab) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::NormalTab tabs(dialog, 16);
    DG::TabPage first(tabs, 1, Own(), 32701, Own());
    DG::TabPage second(tabs, 2, Own(), 32702, Own());
    Log log;
    UserRecorder user(log);
    // The user item lies on the first page, so its updates tell when that page is shown and drawn.
    DG::UserItem onPage(first, 3);
    onPage.Attach(user);
    // Tab 2 is occupied by the second page and the control has two tabs, so both attempts fail in
    // the constructor and the existing pages stay in use.
    EXPECT_THROW(DG::TabPage(tabs, 2, Own(), 32702, Own()), Host::Dialogs::DialogError)
        << "the tab has a page";
    EXPECT_THROW(DG::TabPage(tabs, 3, Own(), 32702, Own()), Host::Dialogs::DialogError) << "no tab 3";
    TakeFailures();
    Script s;
    s.In(32700).Check(
        [&] { EXPECT_EQ(log, Log{"UserItemUpdate 3"}) << "the shown page's user items open drawn"; });
    // Page(32701) directs the steps to the items of that page and Page(0) back to those of the
    // dialog. The tab control is an item of the dialog, so the switch back must come before
    // SelectTab.
    s.Page(32701).Type(2, u"on page 1").Page(0).SelectTab(16, 2).Page(32702).Check([&] {
        EXPECT_FALSE(Dialogs().IsShown(Dialogs().Dialog(32701)));
    });
    s.Page(0)
        .SelectTab(16, 1)
        .Check([&] { EXPECT_EQ(log.size(), 2u) << "shown again: drawn again"; })
        .CloseBox();
    Play(s);
    dialog.Invoke();
    // The text typed on page 1 outlasts both the change of tabs and the end of the dialog, because
    // the host keeps it under the page's number.
    EXPECT_EQ(Dialogs().Item(32701, 2).text, u"on page 1");
}

TEST_F(ItemsTest, PickersRegisterWithTheHostByPanelAndItem) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    UC::UC257 pen(dialog, 18), surface(dialog, 20);
    UC::UC261 colour(dialog, 21);
    EXPECT_EQ(pen.GetControlType(), UC::UC257::PenControl);
    EXPECT_EQ(surface.GetControlType(), UC::UC257::MaterialControl);
    // A registration is accepted for an existing picker in an existing dialog, and the host notes
    // the type at the item.
    API_UCCallbackType good{18, dialog.GetId(), 18};
    EXPECT_EQ(ACAPI_Interface(APIIo_SetUserControlCallbackID, &good), NoError);
    EXPECT_EQ(Dialogs().Item(32700, 18).registeredType, 18);
    // The item of the first is a Button, the second names an item that does not exist, and the
    // third a dialog that does not exist. The cast is needed because the sum is an int, which
    // braces do not narrow to a short.
    API_UCCallbackType bad[] = {
        {0, dialog.GetId(), 1}, {0, dialog.GetId(), 99}, {0, short(dialog.GetId() + 5), 18}};
    for (API_UCCallbackType& callback : bad)
        EXPECT_EQ(ACAPI_Interface(APIIo_SetUserControlCallbackID, &callback), APIERR_BADPARS);
    EXPECT_EQ(ACAPI_Interface(APIIo_SetUserControlCallbackID, nullptr), APIERR_BADPARS);
    // The refused calls must leave no registration behind. The size is asserted first because the
    // next line reads the first entry.
    ASSERT_EQ(Dialogs().registrations.size(), 1u);
    EXPECT_EQ(Dialogs().registrations[0].itemID, 18);
    colour.SetValue(1);
    EXPECT_EQ(colour.GetValue(), 1);
}

TEST_F(ItemsTest, FocusAndIconsAreKept) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::TextEdit edit(dialog, 7);
    DG::IconItem icon(dialog, 6);
    edit.SetFocus();
    EXPECT_EQ(Dialogs().focusItem, 7);
    // Setting the focus to DG_NO_ITEM takes it away from the edit, which the host keeps as item 0.
    DGSetFocus(DG_TOP_MODAL, DG_NO_ITEM);
    EXPECT_EQ(Dialogs().focusItem, 0);
    EXPECT_EQ(icon.GetIcon().GetResourceId(), 32504);
    dialog.SetIcon(DG::Icon(Own(), 32504));
    EXPECT_EQ(dialog.GetIcon(), DG::Icon(Own(), 32504));
    // Two icons are equal when both the module and the number agree: the number 32504 is the same
    // here, but the module differs.
    EXPECT_NE(dialog.GetIcon(), DG::Icon(DG::SystemResModule, 32504));
}

} // namespace
