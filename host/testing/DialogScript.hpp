// The scripted user for tests: steps of user actions in the order they are to happen.
//   HostTesting::Script s;
//   s.In(32700).Click(3).Type(5, u"Gipsz").Page(32701).Check([&] { EXPECT_...; }).CloseBox();
//   HostTesting::Play(s);
//   dialog.Invoke();
// In(d) says which dialog must be on top for the steps after it; Page(p) that the items are on
// tab page p of that dialog (Page(0): the dialog's own items).
#pragma once

#include "host/src/dialogs/World.hpp"

#include <functional>
#include <string>
#include <vector>

namespace HostTesting {

class Script {
public:
    Script& In(short dialog);
    Script& Page(short page);

    Script& Click(short item);
    Script& Type(short item, const std::u16string& text);
    Script& Keys(short item, const std::u16string& text);
    Script& Number(short item, double value);
    Script& Choose(short item, short position);
    Script& Choose(short item, const std::u16string& text);
    Script& Pick(short item, Int32 value);
    Script& Scroll(short item, Int32 value);
    Script& SelectRow(short item, short row);
    Script& ClickRow(short item, short row, short x);
    Script& DragRow(short item, short from, short to);
    Script& HoverRow(short item, short row, short x);
    Script& ToolTip(short item, short row = 0);
    Script& UserClick(short item, short x, short y);
    Script& UserMove(short item, short x, short y);
    Script& Update(short item);
    Script& Wheel(short item, Int32 steps, Int32 x, Int32 y);
    Script& SelectTab(short item, short tab);
    Script& Idle();
    Script& Resize(short width, short height);
    Script& CloseBox();
    // The button taken at the next alert.
    Script& Alert(Int32 button);
    Script& Snapshot(const std::string& name);
    // Runs assertions while the dialog is open.
    Script& Check(std::function<void()> check);
    // Runs code in the loop as a handler would (e.g. a close request).
    Script& Do(std::function<void()> code);

    const std::vector<Host::Dialogs::Step>& Steps() const { return steps_; }

private:
    Script& Add(Host::Dialogs::Action action, short item, Int32 a = 0, Int32 b = 0, Int32 c = 0);
    Script& AddText(Host::Dialogs::Action action, short item, const std::u16string& text);

    short dialog_ = 0, page_ = 0;
    std::vector<Host::Dialogs::Step> steps_;
};

// Appends the script's steps to those the host will take.
void Play(const Script& script);

// The host's dialog state of the current project.
Host::Dialogs::World& Dialogs();

} // namespace HostTesting
