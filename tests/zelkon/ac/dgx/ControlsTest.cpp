/*
 * Plays scripted user actions against a dialog of wrapped controls and compares what the handlers
 * noted with what the host recorded. A scripted test builds a ToolkitDialog, assigns its handlers,
 * fills a Script, passes it to Play and then calls Invoke, so the handlers have to be in place
 * before that call. Handlers write through Note and the host's defaults appear as journal lines
 * starting with "base", which lets JournalOf show the order of both. Tests without a script read
 * the host's records through World() instead.
 */
#include "tests/zelkon/ac/dgx/ToolkitDialog.hpp"

#include "tests/support/ExceptionMessage.hpp"

#include "ACAPinc.h"
#include "APIEnvir.h"

#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace ToolkitTesting;
using HostTesting::Script;

class Controls : public ToolkitTest {};

// The journal lines end in the dialog's number and the item's, so 32700/3 belongs to the plain
// button and 32700/1 to OK.
TEST_F(Controls, AClickRunsTheClickHandlerFirstAndTheHostDefaultSecond) {
    ToolkitDialog dialog(Cache());
    dialog.plain.ClickHandler = [&] { Note("click"); };
    Script script;
    script.In(DialogId).Click(PlainButton).Click(OkButton).CloseBox();
    HostTesting::Play(script);
    EXPECT_FALSE(dialog->Invoke());

    // The OK button has no handler: only the host's default runs for it.
    EXPECT_EQ(
        JournalOf({"handler", "base SpecClicked"}),
        (std::vector<std::string>{"handler click", "base SpecClicked 32700/3", "base SpecClicked 32700/1"}));
}

TEST_F(Controls, ValueItemsHandTheirNewValueToTheirHandler) {
    ToolkitDialog dialog(Cache());
    dialog.check.ChangeHandler = [&](bool checked) { Note("check " + std::to_string(checked)); };
    dialog.radioA.ChangeHandler = [&](short id) { Note("radio A " + std::to_string(id)); };
    dialog.radioB.ChangeHandler = [&](short id) { Note("radio B " + std::to_string(id)); };
    dialog.name.TextChangeHandler = [&](const std::u16string& text) { Note("text " + zelkon::S(text)); };
    dialog.realValue.ChangeHandler = [&](double value) { Note("real " + std::to_string(value)); };
    dialog.count.ChangeHandler = [&](std::uint32_t value) { Note("count " + std::to_string(value)); };
    dialog.pen.ChangeHandler = [&](std::int64_t value) { Note("pen " + std::to_string(value)); };
    dialog.penColour.ChangeHandler = [&](std::int64_t value) { Note("pen colour " + std::to_string(value)); };
    Script script;
    // B is clicked before A, so the notes carry 13 and then 12. One note per click is expected:
    // the radio that loses its mark must not call its handler as well.
    script.In(DialogId)
        .Click(Check)
        .Click(Check)
        .Click(RadioB)
        .Click(RadioA)
        .Type(NameEdit, u"Gipsz")
        .Number(RealValueEdit, 2.5)
        .Number(CountEdit, 7)
        .Pick(PenPicker, 3)
        .Pick(PenColourPicker, 4)
        .CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();

    // Both radios of group 1 report the checked radio of the group.
    EXPECT_EQ(notes, (std::vector<std::string>{"check 1", "check 0", "radio B 13", "radio A 12", "text Gipsz",
                                               "real 2.500000", "count 7", "pen 3", "pen colour 4"}));
    // The value dispatch runs in ItemChanged, before the host's default of that event.
    const auto order = JournalOf({"handler text", "base ItemChanged 32700/8", "base SpecChanged 32700/8"});
    EXPECT_EQ(order, (std::vector<std::string>{"handler text Gipsz", "base ItemChanged 32700/8",
                                               "base SpecChanged 32700/8"}));
}

// An empty handler must neither fail nor swallow the event: the defaults still run for the check
// box (11), the name field (8) and the material picker (20).
TEST_F(Controls, ValueItemsWithoutHandlersLeaveTheEventsToTheHost) {
    ToolkitDialog dialog(Cache());
    Script script;
    script.In(DialogId)
        .Click(Check)
        .Type(NameEdit, u"x")
        .Pick(MaterialPicker, 2)
        .Scroll(Scroll, 5)
        .CloseBox();
    HostTesting::Play(script);
    EXPECT_FALSE(dialog->Invoke());
    EXPECT_EQ(JournalOf({"base ItemChanged", "base ScrollBarChanged"}),
              (std::vector<std::string>{"base ItemChanged 32700/11", "base ItemChanged 32700/8",
                                        "base ItemChanged 32700/20", "base ScrollBarChanged 32700/16"}));
}

// A change reads the item's value only to hand it to a handler: without one nothing is read.
TEST_F(Controls, AValueIsReadOnlyForTheHandlerThatGetsIt) {
    for (const bool handled : {false, true}) {
        SCOPED_TRACE(handled);
        ToolkitDialog dialog(Cache());
        if (handled) {
            dialog.check.ChangeHandler = [](bool) {};
            dialog.radioB.ChangeHandler = [](short) {};
            dialog.name.TextChangeHandler = [](const std::u16string&) {};
            dialog.realValue.ChangeHandler = [](double) {};
            dialog.count.ChangeHandler = [](std::uint32_t) {};
            dialog.material.ChangeHandler = [](std::int64_t) {};
            dialog.penColour.ChangeHandler = [](std::int64_t) {};
        }
        // The counters go back to zero after the dialog is built, so that reads made during
        // construction don't count as reads for an event.
        for (const short item :
             {Check, RadioA, RadioB, NameEdit, RealValueEdit, CountEdit, MaterialPicker, PenColourPicker})
            World().Item(DialogId, item).valueReads = 0;
        Script script;
        script.In(DialogId)
            .Click(Check)
            .Click(RadioB)
            .Type(NameEdit, u"x")
            .Number(RealValueEdit, 3)
            .Number(CountEdit, 4)
            .Pick(MaterialPicker, 2)
            .Pick(PenColourPicker, 3)
            .CloseBox();
        HostTesting::Play(script);
        EXPECT_FALSE(dialog->Invoke());
        // RadioA is left out because the script doesn't click it. With handlers at least one read
        // is asked for, not an exact number.
        for (const short item :
             {Check, RadioB, NameEdit, RealValueEdit, CountEdit, MaterialPicker, PenColourPicker}) {
            SCOPED_TRACE(item);
            const int reads = World().Item(DialogId, item).valueReads;
            if (handled)
                EXPECT_GE(reads, 1);
            else
                EXPECT_EQ(reads, 0);
        }
    }
}

// The second event expects 30 as its previous value, the one the first event delivered, so the
// last value has to be kept between events. It starts at 0.
TEST_F(Controls, TheScrollHandlerGetsThePreviousValueFirst) {
    ToolkitDialog dialog(Cache());
    dialog.scroll.ScrollHandler = [&](int previous, int current) {
        Note(std::to_string(previous) + " -> " + std::to_string(current));
    };
    Script script;
    script.In(DialogId).Scroll(Scroll, 30).Scroll(Scroll, 12).CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    EXPECT_EQ(JournalOf({"handler", "base ScrollBarChanged"}),
              (std::vector<std::string>{"handler 0 -> 30", "base ScrollBarChanged 32700/16",
                                        "handler 30 -> 12", "base ScrollBarChanged 32700/16"}));
}

TEST_F(Controls, TooltipsOfPlainItemsReachNeitherHookNorHostDefault) {
    ToolkitDialog dialog(Cache());
    Script script;
    script.In(DialogId).ToolTip(PlainButton, 0).ToolTip(Check, 0).CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    EXPECT_TRUE(JournalOf({"base ItemToolTipRequested"}).empty());
}

TEST_F(Controls, TextsComeBackCutAtTheirFirstZeroUnit) {
    ToolkitDialog dialog(Cache());
    // The length is given because the constructor without it stops at the zero unit and would
    // store just two units, leaving nothing to cut. The host's record keeps the five units and
    // GetText ends the text at the zero.
    const std::u16string withZero(u"ab\0cd", 5);
    dialog.label.SetText(withZero);
    EXPECT_EQ(World().Item(DialogId, Label).text, withZero);
    EXPECT_EQ(dialog.label.GetText(), u"ab");

    dialog.ok.SetText(u"Apply");
    EXPECT_EQ(dialog.ok.GetText(), u"Apply");
    EXPECT_EQ(World().Item(DialogId, OkButton).text, u"Apply");
}

TEST_F(Controls, EveryWrappedItemIsShownWhateverItsResourceSays) {
    ToolkitDialog dialog(Cache());
    EXPECT_TRUE(World().Item(DialogId, HiddenLabel).visible);
    // The loop relies on the item numbers running without a gap from OkButton to SwatchPopUp. A
    // wrapped item numbered above SwatchPopUp is not covered until the bound is moved.
    for (short id = OkButton; id <= SwatchPopUp; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(World().Item(DialogId, id).visible);
    }
}

TEST_F(Controls, AWrapperIsInitialisedOnce) {
    ToolkitDialog dialog(Cache());
    EXPECT_EQ(
        TestSupport::MessageOf<zelkon::ZelkonException>([&] { dialog.label.Init(dialog.GetItem(), Group); }),
        "Control already initalized!");
    EXPECT_EQ(dialog.label->GetId(), Label);
}

TEST_F(Controls, PickersRegisterTheirHostTypeAndStartWithValueOne) {
    ToolkitDialog dialog(Cache());
    const short panelId = dialog->GetId();
    const auto& registrations = World().registrations;
    // A fatal check, because the loop below indexes three entries. They are expected in the order
    // pen, material, pen and colour.
    ASSERT_EQ(registrations.size(), 3u);
    struct Expected {
        short item;
        Int32 type;
    };
    // Pen (1) registers as 0, material (9) as 18 like surface (6), the pen-and-colour picker as 21.
    const Expected expected[] = {{PenPicker, 0}, {MaterialPicker, 18}, {PenColourPicker, 21}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].item);
        EXPECT_EQ(registrations[i].type, expected[i].type);
        EXPECT_EQ(registrations[i].dialogID, panelId);
        EXPECT_EQ(registrations[i].itemID, expected[i].item);
        EXPECT_EQ(World().Item(DialogId, expected[i].item).value, 1);
    }
}

TEST(UserControlTypes, EachPickerKindMapsToItsHostTypeOrIsRefused) {
    struct Case {
        Int32 controlType;
        // An optional and not a marker number, because 0 is a real host type: control type 1 maps
        // to it. No value means that the kind is refused.
        std::optional<Int32> hostType;
    };
    // Kinds 0 and 12 lie just outside the range 1 to 11, while 5 and 7 are gaps inside it. Kinds 6
    // and 9 both give 18, so a kind can't be derived from its host type.
    const Case cases[] = {
        {1, 0},  {2, 6},  {3, 15},  {4, 16},  {5, std::nullopt}, {6, 18},           {7, std::nullopt},
        {8, 19}, {9, 18}, {10, 26}, {11, 28}, {0, std::nullopt}, {12, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controlType);
        if (c.hostType) {
            EXPECT_EQ(zelkon::ac::dgx::UserControlTypeOf(c.controlType), *c.hostType);
        } else {
            EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>(
                          [&] { zelkon::ac::dgx::UserControlTypeOf(c.controlType); }),
                      "Cannot map UC::UC257::ControlType to API_UserControlType!");
        }
    }
}

// Dialogs 32702 and 32703 hold one picker each, of kinds 5 and 7.
class PickerDialog : public zelkon::ac::dgx::DialogX<DG::ModalDialog> {
public:
    // The base is built before the picker, so GetItem() already has a panel to refer to. If the
    // picker's constructor throws, the language destroys the finished base before the exception
    // leaves.
    PickerDialog(short resId, zelkon::ApplicationContentCache& cache)
        : DialogX(resId, cache), picker(GetItem(), 1, cache) {}
    zelkon::ac::dgx::UserControl257X picker;
};

TEST_F(Controls, APickerOfAnUnmappableKindFailsTheDialogAndRegistersNothing) {
    for (const short resId : {short(32702), short(32703)}) {
        SCOPED_TRACE(resId);
        EXPECT_EQ(
            TestSupport::MessageOf<zelkon::ZelkonException>([&] { PickerDialog dialog(resId, Cache()); }),
            "Cannot map UC::UC257::ControlType to API_UserControlType!");
        // The exception has to take the half-built dialog with it: no panel of that resource may
        // remain. The check after the loop adds that the kind is refused before the item is
        // registered with the host.
        EXPECT_EQ(World().FindByResource(resId), nullptr);
    }
    EXPECT_TRUE(World().registrations.empty());
}

// Goes with the handler that holds it, and notes then whether the item or panel was still watched.
class WatchProbe {
public:
    // The slot is kept by reference and written from the destructor, so it must outlive the probe;
    // the count is taken then and not when the probe is made.
    WatchProbe(std::function<std::size_t()> observers, std::optional<std::size_t>& seen)
        : observers_(std::move(observers)), seen_(seen) {}
    ~WatchProbe() { seen_ = observers_(); }

private:
    std::function<std::size_t()> observers_;
    std::optional<std::size_t>& seen_;
};

// A wrapper releases its handlers before its observer, so a handler never outlives the watching
// of its item; the dialog does the same with its panel handlers.
TEST_F(Controls, HandlersAreReleasedBeforeTheObserverThatCallsThem) {
    auto dialog = std::make_unique<ToolkitDialog>(Cache());
    struct Case {
        const char* name;
        // The probe is shared because std::function may copy its target: a probe captured by value
        // could be destroyed several times, and the last destruction would overwrite the slot.
        std::function<void(std::shared_ptr<WatchProbe>)> assign;
        std::function<std::size_t()> observers;
        std::optional<std::size_t> seen;
    };
    const auto itemObservers = [this](short item) {
        return [this, item] { return World().Item(DialogId, item).observers.size(); };
    };
    Case cases[] = {
        {"button",
         [&](auto probe) { dialog->plain.ClickHandler = [probe] {}; },
         itemObservers(PlainButton),
         {}},
        {"check box",
         [&](auto probe) { dialog->check.ChangeHandler = [probe](bool) {}; },
         itemObservers(Check),
         {}},
        {"pop-up",
         [&](auto probe) { dialog->shades.SelectionChangeHandler = [probe](const Shade&) {}; },
         itemObservers(ShadePopUp),
         {}},
        {"list box",
         [&](auto probe) { dialog->list.ToolTipHandler = [probe](short, GS::UniString*) {}; },
         itemObservers(SwatchList),
         {}},
        {"scroll bar",
         [&](auto probe) { dialog->scroll.ScrollHandler = [probe](int, int) {}; },
         itemObservers(Scroll),
         {}},
        {"user item",
         [&](auto probe) { dialog->canvas.WheelTrackEndHandler = [probe] {}; },
         itemObservers(Canvas),
         {}},
        {"dialog",
         [&](auto probe) { dialog->ToolTipHandler = [probe](short, GS::UniString*) {}; },
         [this] { return World().Dialog(DialogId).observers.size(); },
         {}},
    };
    // Iterates by reference, as a probe keeps a reference to the seen slot of its own case. The
    // shared pointer made here is not stored elsewhere, so after this statement the handler alone
    // keeps the probe alive.
    for (Case& c : cases)
        c.assign(std::make_shared<WatchProbe>(c.observers, c.seen));
    dialog.reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty slot means that the probe was not destroyed with the dialog. The expected 1 is
        // the wrapper's own observer, still attached at that moment; 0 would mean that it had left
        // before the handler.
        ASSERT_TRUE(c.seen.has_value());
        EXPECT_EQ(*c.seen, 1u);
    }
}

} // namespace
