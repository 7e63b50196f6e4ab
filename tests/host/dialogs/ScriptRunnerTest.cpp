// The scripted user: each action's state change and its events, in their fixed order.
#include "tests/host/dialogs/EventLog.hpp"

#include <cmath>
#include <functional>

using namespace HostTesting;

namespace {

// Plays scripted user actions on a running dialog and compares the events they raise and the state
// they leave with what is expected. Recorders attached to items and panels write each event as a
// line into a Log, which the Check steps read while Invoke runs. Steps are built first, queued by
// Play and performed by Invoke, nested dialogs included. The later tests cover steps that cannot
// be done and scripts read from text, where the error has to say what went wrong and where.
class ScriptRunnerTest : public TestDialogFixture {};

// One dialog serves all the cases, and each starts from the state the last one left. Adding,
// removing or moving a case can therefore change what a later one has to expect.
TEST_F(ScriptRunnerTest, EachActionChangesStateThenRaisesItsEventsInOrder) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    Log log;
    ItemRecorder items(log);
    ScrollRecorder scroll(log);
    ListRecorder list(log);
    UserRecorder user(log);
    DG::Button ok(dialog, 1);
    DG::IconItem icon(dialog, 6);
    DG::TextEdit edit(dialog, 7);
    DG::RealEdit real(dialog, 8);
    DG::PosIntEdit posInt(dialog, 9);
    DG::CheckBox check(dialog, 10);
    DG::PushRadio one(dialog, 11), two(dialog, 12);
    DG::PopUp popUp(dialog, 13);
    DG::SingleSelListBox rows(dialog, 14);
    DG::ScrollBar bar(dialog, 15);
    DG::UserItem drawn(dialog, 17);
    UC::UC257 picker(dialog, 18);
    // One recorder serves all these items, as its lines carry the item number. Lists, scroll bars
    // and user items raise other events and get recorders of their own.
    for (DG::Item* item :
         std::vector<DG::Item*>{&ok, &icon, &edit, &real, &posInt, &check, &one, &two, &popUp, &picker})
        item->Attach(items);
    bar.Attach(scroll);
    rows.Attach(list);
    drawn.Attach(user);
    // The first item appended becomes the selected one, so choosing \"second\" later is a real
    // change.
    for (int i = 0; i < 3; ++i)
        popUp.AppendItem();
    popUp.SetItemText(2, "second");
    rows.SetTabFieldCount(2);
    for (int i = 0; i < 3; ++i)
        rows.AppendItem();
    rows.SetTabItemText(1, 1, "first row");
    // The hover case depends on this call and on the area set below, which it reads back as
    // lastArea.
    rows.EnableMouseMoveEvent();
    list.area = 1;

    // The act adds the steps of the action to the script, the events are the complete log expected
    // from it, and the last member checks the state once the action is over.
    struct Case {
        std::string name;
        std::function<void(Script&)> act;
        Log events;
        std::function<void()> after;
    };
    // An action that changes nothing raises nothing, which the repeated choices show: radio 12,
    // pop-up item 2 and scroll value 4 are each set twice. Numbers are kept in range before the
    // event: 5000 becomes 1000 and -3 becomes 1. Keys are added to the text already there, one
    // pair of events for each key, so \"Gipsz\" and \"ab\" give \"Gipszab\" and four lines. Two
    // wheel turns give two tracked lines between one entered and one exited.
    const Case cases[] = {
        {"button", [](Script& s) { s.Click(1); }, {"SpecClicked 1"}, [] {}},
        {"icon", [](Script& s) { s.Click(6); }, {"SpecClicked 6"}, [] {}},
        {"check box",
         [](Script& s) { s.Click(10); },
         {"ItemChanged 10", "SpecChanged 10"},
         [&] { EXPECT_TRUE(check.IsChecked()); }},
        {"push radio",
         [](Script& s) { s.Click(12); },
         {"ItemChanged 12", "SpecChanged 12"},
         [&] {
             // Checking one radio unchecks the other of its group, yet events come for the radio
             // that was clicked and not for the one that lost its mark.
             EXPECT_TRUE(two.IsChecked());
             EXPECT_FALSE(one.IsChecked());
         }},
        {"checked push radio", [](Script& s) { s.Click(12); }, {}, [] {}},
        {"text at once",
         [](Script& s) { s.Type(7, u"Gipsz"); },
         {"ItemChanged 7", "SpecChanged 7"},
         [&] { EXPECT_EQ(edit.GetText(), GS::UniString("Gipsz")); }},
        {"text key by key",
         [](Script& s) { s.Keys(7, u"ab"); },
         {"ItemChanged 7", "SpecChanged 7", "ItemChanged 7", "SpecChanged 7"},
         [&] { EXPECT_EQ(edit.GetText(), GS::UniString("Gipszab")); }},
        {"real number above the maximum",
         [](Script& s) { s.Number(8, 5000); },
         {"ItemChanged 8", "SpecChanged 8"},
         [&] { EXPECT_EQ(real.GetValue(), 1000); }},
        {"whole number below the minimum",
         [](Script& s) { s.Number(9, -3); },
         {"ItemChanged 9", "SpecChanged 9"},
         [&] { EXPECT_EQ(posInt.GetValue(), 1u); }},
        {"pop-up item",
         [](Script& s) { s.Choose(13, u"second"); },
         {"ItemChanged 13", "SpecChanged 13"},
         [&] { EXPECT_EQ(popUp.GetSelectedItem(), 2); }},
        {"the selected pop-up item", [](Script& s) { s.Choose(13, 2); }, {}, [] {}},
        {"picker",
         [](Script& s) { s.Pick(18, 7); },
         {"ItemChanged 18", "SpecChanged 18"},
         [&] { EXPECT_EQ(picker.GetValue(), 7); }},
        {"scroll bar",
         [](Script& s) { s.Scroll(15, 4); },
         {"ScrollBarChanged 15 from 1"},
         [&] { EXPECT_EQ(bar.GetValue(), 4); }},
        {"scroll bar to its value", [](Script& s) { s.Scroll(15, 4); }, {}, [] {}},
        {"scroll bar beyond its maximum",
         [](Script& s) { s.Scroll(15, 99); },
         {"ScrollBarChanged 15 from 4"},
         [&] { EXPECT_EQ(bar.GetValue(), 14); }},
        {"row selection",
         [](Script& s) { s.SelectRow(14, 2); },
         {"ListBoxSelectionChanged 14"},
         [&] { EXPECT_EQ(rows.GetSelectedItem(), 2); }},
        {"click on the selected row",
         [](Script& s) { s.ClickRow(14, 2, 30); },
         {"ListBoxClicked 14 row 2 x 30"},
         [] {}},
        {"click on another row",
         [](Script& s) { s.ClickRow(14, 1, 5); },
         {"ListBoxSelectionChanged 14", "ListBoxClicked 14 row 1 x 5"},
         [] {}},
        {"row drag",
         [](Script& s) { s.DragRow(14, 1, 3); },
         {"ListBoxItemDragged 14 1 -> 3"},
         [&] {
             // Row 1 was selected by the click before. Dragged to place 3 it takes its text and
             // the selection with it, without a selection event.
             EXPECT_EQ(rows.GetTabItemText(3, 1), GS::UniString("first row"));
             EXPECT_EQ(rows.GetSelectedItem(), 3);
         }},
        {"hover",
         [](Script& s) { s.HoverRow(14, 2, 3); },
         {"ListBoxMouseMoved 14 row 2"},
         [] { EXPECT_EQ(Dialogs().lastArea, 1); }},
        {"tooltip of a row",
         [](Script& s) { s.ToolTip(14, 2); },
         {"ItemToolTipRequested 14 2"},
         [] { EXPECT_EQ(Dialogs().lastToolTip, u"tip of 14"); }},
        {"user item click", [](Script& s) { s.UserClick(17, 40, 9); }, {"UserItemClicked 17 at 40,9"}, [] {}},
        {"user item move",
         [](Script& s) { s.UserMove(17, 1, 2); },
         {"UserItemMouseMoved 17"},
         [] { EXPECT_TRUE(Dialogs().lastProcessed); }},
        {"wheel",
         [](Script& s) { s.Wheel(17, 2, 3, -4); },
         {"ItemWheelTrackEntered 17", "ItemWheelTracked 17 3,-4", "ItemWheelTracked 17 3,-4",
          "ItemWheelTrackExited 17"},
         [] {}},
        {"update",
         [](Script& s) { s.Update(17); },
         {"UserItemUpdate 17"},
         [] { EXPECT_EQ(Dialogs().Item(32700, 17).drawing.size(), 1u); }},
        {"tab",
         [](Script& s) { s.SelectTab(16, 2); },
         {},
         [] { EXPECT_EQ(Dialogs().Item(32700, 16).selected, 2); }},
    };

    Script s;
    s.In(32700);
    for (const Case& c : cases) {
        // Clearing is a step of its own, since the events of the opening and of the case before
        // are raised while Invoke runs, long after this loop has built the script.
        s.Do([&] { log.clear(); });
        c.act(s);
        // The check keeps a reference to its case and runs during Invoke, so the array of cases
        // must stay alive until then.
        s.Check([&] {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(log, c.events);
            c.after();
        });
    }
    s.CloseBox();
    Play(s);
    // The close box cancels, so Invoke returns false.
    EXPECT_FALSE(dialog.Invoke());
}

// Code that sets an item inside a handler would call itself again if its own calls raised events.
// The same kinds of change are therefore made here by calls alone, with the recorders attached.
TEST_F(ScriptRunnerTest, ProgrammaticCallsRaiseNoEvents) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    Log log;
    ItemRecorder items(log);
    PanelRecorder panel(log);
    dialog.Attach(panel);
    DG::CheckBox check(dialog, 10);
    DG::TextEdit edit(dialog, 7);
    DG::PopUp popUp(dialog, 13);
    DG::PushRadio two(dialog, 12);
    for (DG::Item* item : std::vector<DG::Item*>{&check, &edit, &popUp, &two})
        item->Attach(items);
    Script s;
    // The log is cleared after the opening, which has already written a line for the panel.
    s.In(32700).Do([&] {
        log.clear();
        check.Check();
        edit.SetText("x");
        popUp.AppendItem();
        popUp.AppendItem();
        popUp.SelectItem(2);
        two.Check();
        check.Hide();
        check.Move(1, 1);
        dialog.SetClientHeight(600);
        // The dialog is 520 wide in its resource, so a minimum of 530 widens it at once. That is
        // also a size change made by a call, and it raises no PanelResized.
        dialog.SetMinClientWidth(530);
    });
    s.Check([&] {
        EXPECT_EQ(log, Log{});
        EXPECT_EQ(dialog.GetClientWidth(), 530);
        EXPECT_EQ(dialog.GetClientHeight(), 600);
        EXPECT_EQ(DGGetCheckedRadio(dialog.GetId(), 1), 12);
    });
    // Only the user's resize raises PanelResized, never below the minimum size.
    s.Resize(100, 650).Check([&] {
        // The event carries the change and not the new size. The width asked for, 100, is held at
        // 530 and changes by 0, while the height goes from 600 to 650 and changes by 50.
        EXPECT_EQ(log, Log{"PanelResized 0,50"});
        EXPECT_EQ(dialog.GetClientWidth(), 530);
        EXPECT_EQ(dialog.GetClientHeight(), 650);
    });
    s.Idle().CloseBox();
    Play(s);
    dialog.Invoke();
    // Nothing has cleared the log since the first step, so this is the whole record: the calls
    // left no line, and no event follows the close request.
    EXPECT_EQ(log, (Log{"PanelResized 0,50", "PanelIdle", "PanelCloseRequested cancelled"}));
}

// A tooltip request goes to the observers of the item first and to those of the panel after them.
// Both are recorded, so the item's request does not keep the panel from being asked.
TEST_F(ScriptRunnerTest, ATooltipIsAskedOfTheItemThenOfItsPanel) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    Log log;
    ItemRecorder items(log);
    PanelRecorder panel(log);
    DG::Button ok(dialog, 1);
    ok.Attach(items);
    dialog.Attach(panel);
    Script s;
    s.In(32700).Do([&] { log.clear(); }).ToolTip(1).Check([&] {
        // The 0 after the item number stands where a list gives its row, since a button has no
        // rows.
        EXPECT_EQ(log, (Log{"ItemToolTipRequested 1 0", "PanelToolTipRequested 1"}));
        EXPECT_EQ(Dialogs().lastToolTip, u"tip of 1");
    });
    s.CloseBox();
    Play(s);
    dialog.Invoke();
}

// A button just reports its click. Closing takes a close request, so after two clicks on buttons
// the dialog is still running, and the close box is what ends it.
TEST_F(ScriptRunnerTest, AButtonNeverClosesTheDialogAndTheCloseBoxCancels) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    Log log;
    PanelRecorder panel(log);
    dialog.Attach(panel);
    DG::Button ok(dialog, 1);
    Script s;
    // Item 2 has no handle in this test. The script works on the items of the host, so it can be
    // clicked all the same.
    s.In(32700).Click(1).Click(2).Check([&] { EXPECT_TRUE(Dialogs().Dialog(32700).running); }).CloseBox();
    Play(s);
    EXPECT_FALSE(dialog.Invoke());
    EXPECT_EQ(log, (Log{"PanelOpened", "PanelCloseRequested cancelled"}));
}

// Redraw marks the item as needing an update, and the drawing comes between steps. A handler may
// thus call it several times at the cost of one drawing.
TEST_F(ScriptRunnerTest, ARedrawIsDrawnAtTheNextUpdateNotAtOnce) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    Log log;
    UserRecorder user(log);
    DG::UserItem drawn(dialog, 17);
    drawn.Attach(user);
    // Nothing is drawn while the dialog is not open, and the request adds no second update to the
    // one that comes with the opening.
    drawn.Redraw();
    EXPECT_EQ(log, Log{}) << "no update before the dialog opens";
    Script s;
    s.In(32700).Check([&] { EXPECT_EQ(log, Log{"UserItemUpdate 17"}) << "opening draws every user item"; });
    s.Do([&] {
        drawn.Redraw();
        // Two requests within one step are merged: the log still has one line inside the step and
        // two lines, not three, at the next.
        drawn.Redraw(true, false);
        EXPECT_EQ(log.size(), 1u) << "still the update of the opening";
    });
    s.Check([&] { EXPECT_EQ(log, (Log{"UserItemUpdate 17", "UserItemUpdate 17"})); });
    // A hidden item is not drawn even when asked for. The idle step gives the host another chance
    // to update before the count is checked.
    s.Do([&] {
         drawn.Hide();
         drawn.Redraw();
     })
        .Idle()
        .Check([&] { EXPECT_EQ(log.size(), 2u) << "hidden"; });
    s.CloseBox();
    Play(s);
    dialog.Invoke();
}

// Observers belong to the item and not to the handle they were attached through, so two handles
// for item 1 feed both recorders from the same click.
TEST_F(ScriptRunnerTest, ObserversGetEventsInAttachOrderUntilDetachedOrDestroyed) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    Log first, second;
    DG::Button ok(dialog, 1);
    DG::Button sameItem(dialog, 1);
    ItemRecorder one(first);
    // Held by pointer so that a step can destroy the recorder while the dialog runs.
    auto two = std::make_unique<ItemRecorder>(second);
    ok.Attach(one);
    sameItem.Attach(*two);
    Script s;
    // The first click reaches both recorders. The second comes after the detach and reaches just
    // the other one, and the third comes after that one's destruction and reaches neither, which
    // gives one line and two lines.
    s.In(32700).Click(1).Do([&] { ok.Detach(one); }).Click(1).Do([&] { two.reset(); }).Click(1).CloseBox();
    Play(s);
    dialog.Invoke();
    EXPECT_EQ(first, Log{"SpecClicked 1"});
    EXPECT_EQ(second, (Log{"SpecClicked 1", "SpecClicked 1"}));
    // Destroying an observer that is still attached takes it off its item and is not misuse. The
    // explicit second detach below is.
    EXPECT_TRUE(Host::Misuses().empty());
    ok.Detach(one);
    ASSERT_EQ(Host::Misuses().size(), 1u) << "a detach of an observer that is not attached";
    Host::Misuses().clear();
}

// The observer overrides nothing, so the click ends in the base class. The journal shows this as a
// line of its own, which tells an event nobody handled from one that was handled.
TEST_F(ScriptRunnerTest, BaseMethodsAreJournaledWithTheirItem) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    DG::Button ok(dialog, 1);
    DG::ItemObserver plain;
    ok.Attach(plain);
    Script s;
    s.In(32700).Click(1).CloseBox();
    Play(s);
    dialog.Invoke();
    const auto& journal = Dialogs().journal;
    auto event = std::find(journal.begin(), journal.end(), "event SpecClicked 32700/1");
    // Asserted first, because the next line reads the entry after the one found. The base method's
    // line must follow its event directly.
    ASSERT_NE(event, journal.end());
    EXPECT_EQ(*(event + 1), "base SpecClicked 32700/1");
}

TEST_F(ScriptRunnerTest, ANestedInvokeTakesTheFollowingStepsAndAThrowingHandlerUnwinds) {
    DG::ModalDialog outer(Own(), 32700, Own());
    // The handler is a function that can be replaced, so one observer opens a dialog at the first
    // click and throws at the second.
    struct Opener : DG::ItemObserver {
        std::function<void()> onClick;
        void SpecClicked(const DG::ItemClickEvent&) override { onClick(); }
    } opener;
    DG::Button ok(outer, 1);
    ok.Attach(opener);
    bool innerAccepted = false;
    // The inner dialog is made and run inside the click's handler, so the click step of the outer
    // dialog is not over until the inner Invoke returns.
    opener.onClick = [&] {
        DG::ModalDialog inner(Own(), 32703, Own());
        innerAccepted = inner.Invoke();
    };
    Script s;
    // All dialogs take their steps from one queue. The inner loop takes those after the click
    // until pendingClose ends it, and the outer loop goes on with what is left. The close with
    // response 1 makes the inner Invoke return true.
    s.In(32700).Click(1).In(32703).Do([] { Dialogs().Top()->pendingClose = 1; }).In(32700).Check([&] {
        EXPECT_TRUE(innerAccepted);
        EXPECT_EQ(Dialogs().modalStack.size(), 1u);
    });
    // The handler is replaced in a step of its own, while it is not running. The exception then
    // ends the dialog, so no close box is needed.
    s.Do([&] { opener.onClick = [] { throw std::runtime_error("handler failed"); }; }).Click(1);
    Play(s);
    // The handler's exception passes through Invoke with its type unchanged. The dialog must still
    // leave the stack and stop running, or a later dialog would find it beneath.
    EXPECT_THROW(outer.Invoke(), std::runtime_error);
    EXPECT_TRUE(Dialogs().modalStack.empty());
    EXPECT_FALSE(Dialogs().Dialog(32700).running);
}

TEST_F(ScriptRunnerTest, AStepThatCannotBeDoneFailsNamingDialogPageItemAndExpectation) {
    struct Case {
        std::string name;
        std::function<void(Script&)> steps;
        std::vector<std::string> expected; // parts of the message
    };
    // The cases reach their error through the script or by first changing the host's state in a Do
    // step, such as disabling an item or giving a list two rows. The message is expected to name
    // what was found and often what was needed instead, as in \"has 2 rows; expected a row 3\".
    const Case cases[] = {
        {"hidden item", [](Script& s) { s.In(32700).Click(22); }, {"dialog 32700", "item 22 is hidden"}},
        {"disabled item",
         [](Script& s) { s.In(32700).Do([] { Dialogs().Item(32700, 1).enabled = false; }).Click(1); },
         {"item 1 is disabled", "expected an enabled item"}},
        {"page not shown",
         [](Script& s) { s.In(32700).Page(32702).Click(1); },
         {"on page 32702", "tab page 32702 is not shown"}},
        {"unknown item", [](Script& s) { s.In(32700).Click(99); }, {"has no item 99"}},
        {"wrong kind",
         [](Script& s) { s.In(32700).Type(1, u"x"); },
         {"item 1 is a Button; expected a TextEdit"}},
        {"other dialog on top",
         [](Script& s) { s.In(32703).Click(2); },
         {"meant for dialog 32703, but dialog 32700 is on top"}},
        {"script runs dry",
         [](Script& s) { s.In(32700).Idle(); },
         {"the script ran dry while dialog 32700 runs"}},
        {"alert without answer",
         [](Script& s) { s.In(32700).Do([] { DGResAlert(ACAPI_GetOwnResModule(), 32710); }); },
         {"alert 32710", "no scripted answer"}},
        {"row out of range", [](Script& s) { s.In(32700).SelectRow(14, 1); }, {"list 14 has 0 rows"}},
        // Each action's own refusal, in the words the scripts' authors read.
        {"click on a static text",
         [](Script& s) { s.In(32700).Click(3); },
         {"item 3 is a LeftText; expected a button, icon, check box, push radio or user item"}},
        {"number into a text edit",
         [](Script& s) { s.In(32700).Number(7, 1); },
         {"item 7 is a TextEdit; expected a RealEdit or PosIntEdit"}},
        {"number that is not a number",
         [](Script& s) { s.In(32700).Number(8, std::nan("")); },
         {"edit 8 takes finite numbers only; expected a number, not nan"}},
        {"infinity into a positive-int edit",
         [](Script& s) { s.In(32700).Number(9, HUGE_VAL); },
         {"edit 9 takes finite numbers only; expected a number, not inf"}},
        {"choice on a button", [](Script& s) { s.In(32700).Choose(1, 1); }, {"expected a PopUp"}},
        {"pop-up without that text",
         [](Script& s) { s.In(32700).Choose(13, u"missing"); },
         {"pop-up 13 has no item \"missing\""}},
        {"pop-up item out of range",
         [](Script& s) { s.In(32700).Choose(13, 2); },
         {"pop-up 13 has 0 items; expected an item 2"}},
        {"picker value out of range",
         [](Script& s) { s.In(32700).Do([] { Dialogs().Item(32700, 18).SetMax(10); }).Pick(18, 11); },
         {"picker 18 takes 0 to 10; expected a value in range, not 11"}},
        {"pick on a button", [](Script& s) { s.In(32700).Pick(1, 1); }, {"expected a UC257 or UC261 picker"}},
        {"scroll of a button", [](Script& s) { s.In(32700).Scroll(1, 1); }, {"expected a ScrollBar"}},
        {"drag to a row out of range",
         [](Script& s) {
             // The rows are set directly in the host, so row 1 can be dragged and the target 3 is
             // the number out of range.
             s.In(32700).Do([] { Dialogs().Item(32700, 14).rows.resize(2); }).DragRow(14, 1, 3);
         },
         {"list 14 has 2 rows; expected a row 3"}},
        {"hover over a user item",
         [](Script& s) { s.In(32700).HoverRow(17, 1, 1); },
         {"item 17 is a UserItem; expected a SingleSelListBox"}},
        {"click outside a user item",
         [](Script& s) { s.In(32700).UserClick(17, 300, 5); },
         {"the point 300,5 is outside user item 17 (300x96)"}},
        {"pointer outside a user item",
         [](Script& s) { s.In(32700).UserMove(17, 0, -1); },
         {"the point 0,-1 is outside user item 17"}},
        {"update of a button",
         [](Script& s) { s.In(32700).Update(1); },
         {"item 1 is a Button; expected a UserItem"}},
        {"tab out of range",
         [](Script& s) { s.In(32700).SelectTab(16, 3); },
         {"tab control 16 has 2 tabs; expected a tab 3"}},
        {"disabled pop-up item",
         [](Script& s) {
             s.In(32700)
                 .Do([] {
                     // Replaces the items of the pop-up by a single disabled one. It exists, so
                     // the refusal has to come from its state and not from its number.
                     Dialogs().Item(32700, 13).popUp = {Host::Dialogs::PopUpEntry{u"off", {}, false}};
                 })
                 .Choose(13, 1);
         },
         {"item 1 of pop-up 13 is disabled; expected an enabled item"}},
        {"disabled tab",
         [](Script& s) {
             // The array counts from 0 and the script from 1, so tabs[1] is tab 2.
             s.In(32700).Do([] { Dialogs().Item(32700, 16).tabs[1].enabled = false; }).SelectTab(16, 2);
         },
         {"tab 2 of 16 is disabled"}},
        {"tab of a button", [](Script& s) { s.In(32700).SelectTab(1, 1); }, {"expected a NormalTab"}},
        {"answer without an alert",
         [](Script& s) { s.In(32700).Alert(2); },
         {"no alert came to take the answer 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dialog, tabs and pages are made anew for each case, because a failed step leaves its
        // dialog with an exception. The second page lies on a tab that is not selected, which the
        // case of the page not shown needs.
        DG::ModalDialog dialog(Own(), 32700, Own());
        DG::NormalTab tabs(dialog, 16);
        DG::TabPage first(tabs, 1, Own(), 32701, Own());
        DG::TabPage second(tabs, 2, Own(), 32702, Own());
        Script s;
        c.steps(s);
        Play(s);
        try {
            // The mistakes surface here and not when the steps are added or queued, because a step
            // is checked when its turn comes.
            dialog.Invoke();
            ADD_FAILURE() << "no failure";
        } catch (const Host::Dialogs::DialogError& error) {
            std::string message = error.what();
            // Each part must occur somewhere in the message, in any order. Besides them the
            // message has to carry the description of the dialog with its title.
            for (const std::string& part : c.expected)
                EXPECT_NE(message.find(part), std::string::npos) << message;
            EXPECT_NE(message.find("dialog 32700 \"Every item\""), std::string::npos)
                << "the dump of the top dialog";
        }
        // One mistake must leave one recorded failure, even though the exception passes through
        // the loop.
        EXPECT_EQ(TakeFailures().size(), 1u);
        Host::Misuses().clear();
    }
}

TEST_F(ScriptRunnerTest, AnAlertTakesTheScriptedAnswer) {
    DG::ModalDialog dialog(Own(), 32700, Own());
    short answer = 0;
    Script s;
    // The alert is raised in the middle of the Do step and takes the next step, Alert(2), as its
    // answer. The answer must therefore follow the step that causes the alert directly.
    s.In(32700).Do([&] { answer = DGResAlert(ACAPI_GetOwnResModule(), 32710); }).Alert(2).CloseBox();
    Play(s);
    dialog.Invoke();
    // Answers count from 1 in the order of the buttons, so 2 is \"Cancel\".
    EXPECT_EQ(answer, 2);
    ASSERT_FALSE(Host::Alerts().empty());
    EXPECT_EQ(Host::Alerts().back().texts[1], u"Delete the template?");
    EXPECT_EQ(Host::Alerts().back().buttons, (std::vector<std::u16string>{u"Delete", u"Cancel"}));
}

TEST_F(ScriptRunnerTest, ExpectStepsOfAScriptFileCheckTheState) {
    // The doubled escapes leave a backslash and a quote in the script, which its parser turns into
    // a plain quote inside the text.
    const char* text = "in 32700\n"
                       "# a comment\n"
                       "type 7 \"say \\\"hi\\\"\"\n"
                       "expect 7 text \"say \\\"hi\\\"\"\n"
                       "click 10\n"
                       "expect 10 checked 1\n"
                       "expect 8 value 13\n"
                       "close-box\n";
    std::vector<Host::Dialogs::Step> steps;
    std::string error;
    // Parsing fills the steps without running them, so a mistake in the text shows here, before
    // any dialog exists.
    ASSERT_TRUE(Host::Dialogs::ParseScript(text, &steps, &error)) << error;
    Dialogs().Queue(steps);
    DG::ModalDialog dialog(Own(), 32700, Own());
    try {
        dialog.Invoke();
        ADD_FAILURE() << "the value 12.5 is not 13";
    } catch (const Host::Dialogs::DialogError& e) {
        EXPECT_NE(std::string(e.what()).find(
                      "\"expect 8 value 13\" (line 7) in dialog 32700: item 8: expected value 13, "
                      "found 12.5"),
                  std::string::npos)
            << e.what();
    }
    TakeFailures();
}

TEST_F(ScriptRunnerTest, BadScriptLinesAreRefusedWithTheirLine) {
    // The lines lack an item, a quote or a number, use an unknown word, or give a number to idle,
    // which takes none. The wheel has three numbers where item, turns and two amounts make four.
    // The last three are snapshot names with a slash or a leading dot, which could lead outside a
    // folder or make a hidden file.
    const char* bad[] = {"click",
                         "click x",
                         "type 7 Gipsz",
                         "fly 3",
                         "in",
                         "type 7 \"open",
                         "idle 3",
                         "wheel 3 1 2",
                         "snapshot a/b",
                         "snapshot .x",
                         "snapshot ../../escape"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        std::vector<Host::Dialogs::Step> steps;
        std::string error;
        EXPECT_FALSE(Host::Dialogs::ParseScript(std::string("in 32700\n") + line + "\n", &steps, &error));
        // Searching backwards from position 0 finds a match just at the start, so the message must
        // begin with the line number.
        EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
    }
}

} // namespace
