/*
 * Records user actions as a list of steps that the dialog library carries out later, while a
 * dialog runs. In and Page only set the dialog and page that are stamped on the steps added after
 * them; the other chained calls append one step each through Add, some completing it afterwards
 * with text, a number, a name or code. Nothing reaches the host until Play queues the list, so
 * Play has to come before the dialog is invoked.
 */
#include "host/testing/DialogScript.hpp"

namespace HostTesting {

using Host::Dialogs::Action;
using Host::Dialogs::Step;

// Going to a dialog also drops the page, so In(32700).Page(32701).In(32700) is back at the
// dialog's own items. Page must therefore follow In, not precede it.
Script& Script::In(short dialog) {
    dialog_ = dialog;
    page_ = 0;
    return *this;
}

Script& Script::Page(short page) {
    page_ = page;
    return *this;
}

// The meaning of a, b and c depends on the action, for instance row and x for ClickRow, or from
// and to for DragRow. Actions without an item pass 0 for it.
Script& Script::Add(Action action, short item, Int32 a, Int32 b, Int32 c) {
    Step step;
    step.action = action;
    step.dialog = dialog_;
    step.page = page_;
    step.item = item;
    step.a = a;
    step.b = b;
    step.c = c;
    steps_.push_back(step);
    return *this;
}

Script& Script::AddText(Action action, short item, const std::u16string& text) {
    // Add has just pushed the step, so steps_.back() is the one to complete.
    Add(action, item);
    steps_.back().text = text;
    // Marks the text as given even when it is empty, so Type(5, u"") still counts as having text.
    steps_.back().hasText = true;
    return *this;
}

Script& Script::Click(short item) {
    return Add(Action::Click, item);
}

Script& Script::Type(short item, const std::u16string& text) {
    return AddText(Action::Type, item, text);
}

Script& Script::Keys(short item, const std::u16string& text) {
    return AddText(Action::Keys, item, text);
}

Script& Script::Number(short item, double value) {
    Add(Action::Number, item);
    steps_.back().number = value;
    return *this;
}

// Choosing by position puts it in a and leaves hasText alone; the overload below sets text and
// hasText and leaves a at 0. That is how one action carries both forms.
Script& Script::Choose(short item, short position) {
    return Add(Action::Choose, item, position);
}

Script& Script::Choose(short item, const std::u16string& text) {
    return AddText(Action::Choose, item, text);
}

Script& Script::Pick(short item, Int32 value) {
    return Add(Action::Pick, item, value);
}

Script& Script::Scroll(short item, Int32 value) {
    return Add(Action::Scroll, item, value);
}

Script& Script::SelectRow(short item, short row) {
    return Add(Action::SelectRow, item, row);
}

Script& Script::ClickRow(short item, short row, short x) {
    return Add(Action::ClickRow, item, row, x);
}

Script& Script::DragRow(short item, short from, short to) {
    return Add(Action::DragRow, item, from, to);
}

Script& Script::HoverRow(short item, short row, short x) {
    return Add(Action::HoverRow, item, row, x);
}

Script& Script::ToolTip(short item, short row) {
    return Add(Action::ToolTip, item, row);
}

Script& Script::UserClick(short item, short x, short y) {
    return Add(Action::UserClick, item, x, y);
}

Script& Script::UserMove(short item, short x, short y) {
    return Add(Action::UserMove, item, x, y);
}

Script& Script::Update(short item) {
    return Add(Action::Update, item);
}

Script& Script::Wheel(short item, Int32 steps, Int32 x, Int32 y) {
    return Add(Action::Wheel, item, steps, x, y);
}

Script& Script::SelectTab(short item, short tab) {
    return Add(Action::SelectTab, item, tab);
}

Script& Script::Idle() {
    return Add(Action::Idle, 0);
}

Script& Script::Resize(short width, short height) {
    return Add(Action::Resize, 0, width, height);
}

Script& Script::CloseBox() {
    return Add(Action::CloseBox, 0);
}

Script& Script::Alert(Int32 button) {
    return Add(Action::Answer, 0, button);
}

Script& Script::Snapshot(const std::string& name) {
    Add(Action::Snapshot, 0);
    steps_.back().name = name;
    return *this;
}

// The function is stored and runs only when its step is reached, so whatever it captures by
// reference must still be alive then.
Script& Script::Check(std::function<void()> check) {
    Add(Action::Code, 0);
    steps_.back().code = std::move(check);
    steps_.back().name = "check";
    return *this;
}

Script& Script::Do(std::function<void()> code) {
    Add(Action::Code, 0);
    steps_.back().code = std::move(code);
    return *this;
}

void Play(const Script& script) {
    // The script itself is left unchanged, so playing it twice queues its steps twice.
    Host::Dialogs::CurrentWorld().Queue(script.Steps());
}

Host::Dialogs::World& Dialogs() {
    return Host::Dialogs::CurrentWorld();
}

} // namespace HostTesting
