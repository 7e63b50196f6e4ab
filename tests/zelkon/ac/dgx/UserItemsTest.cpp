/*
 * Plays scripted user events into a toolkit dialog on the test host and checks how the item's
 * hooks and handlers run around the host's base handling. The scripted tests queue their events
 * first, hand the script to Play and only then invoke the dialog, so the lambdas given to Do run
 * between two events. Results are read afterwards from World, the journal and the notes.
 */
#include "tests/zelkon/ac/dgx/ToolkitDialog.hpp"

namespace {

using namespace ToolkitTesting;
using HostTesting::Script;

class UserItems : public ToolkitTest {};

TEST_F(UserItems, AnItemWithTheDefaultHooksLeavesEverythingAsTheHostGaveIt) {
    ToolkitDialog dialog(Cache());
    // Starts true, and the tip starts as "?", so the checks below can pass only if the events
    // really set both.
    bool processed = true;
    std::u16string tip = u"?";
    Script script;
    script.In(DialogId).Update(Canvas).ToolTip(Canvas, 0);
    script.Do([&] { tip = World().lastToolTip; });
    script.UserMove(Canvas, 5, 6);
    script.Do([&] { processed = World().lastProcessed; });
    script.CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();

    EXPECT_TRUE(World().Item(DialogId, Canvas).drawing.empty());
    EXPECT_EQ(tip, u"");
    EXPECT_FALSE(processed);
    for (const char* base : {"base UserItemUpdate 32700/18", "base ItemToolTipRequested 32700/18",
                             "base UserItemMouseMoved 32700/18"}) {
        SCOPED_TRACE(base);
        EXPECT_FALSE(JournalOf({base}).empty());
    }
}

TEST_F(UserItems, AClickCallsTheClickHandlerOnceBeforeTheHostDefault) {
    ToolkitDialog dialog(Cache());
    Script script;
    script.In(DialogId).UserClick(Canvas, 10, 10);
    script.Do([&] { dialog.canvas.ClickHandler = [&] { Note("click"); }; });
    script.UserClick(Canvas, 20, 20).CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    // The first click came with no handler.
    EXPECT_EQ(JournalOf({"handler", "base UserItemClicked", "base SpecClicked"}),
              (std::vector<std::string>{"base UserItemClicked 32700/18", "handler click",
                                        "base UserItemClicked 32700/18"}));
}

TEST_F(UserItems, AWheelGestureCallsBeginTrackAndEndInOrder) {
    ToolkitDialog dialog(Cache());
    Script script;
    script.In(DialogId).Wheel(Canvas, 1, 9, 9);
    script.Do([&] {
        dialog.canvas.WheelTrackBeginHandler = [&] { Note("begin"); };
        dialog.canvas.WheelTrackHandler = [&](short x, short y) {
            Note(std::to_string(x) + "," + std::to_string(y));
        };
        dialog.canvas.WheelTrackEndHandler = [&] { Note("end"); };
    });
    script.Wheel(Canvas, 2, -1, 7).CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    EXPECT_EQ(notes, (std::vector<std::string>{"begin", "-1,7", "-1,7", "end"}));
    // The first gesture came before the handlers and left no note, but its one step still reached
    // the base: 1 + 2 = 3.
    EXPECT_EQ(JournalOf({"base ItemWheelTracked 32700/18"}).size(), 3u);
}

TEST_F(UserItems, OnlyTheUserItemObserverWatchesTheItem) {
    ToolkitDialog dialog(Cache());
    // Counted on a dialog that was only constructed, never invoked.
    EXPECT_EQ(World().Item(DialogId, Canvas).observers.size(), 1u);
    EXPECT_EQ(World().Item(DialogId, Scroll).observers.size(), 1u);
}

} // namespace
