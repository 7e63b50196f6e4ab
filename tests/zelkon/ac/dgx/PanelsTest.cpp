#include "tests/zelkon/ac/dgx/ToolkitDialog.hpp"

#include "tests/support/ExceptionMessage.hpp"

#include "host/src/Report.hpp"

#include <functional>
#include <stdexcept>

namespace {

using namespace ToolkitTesting;
using HostTesting::Script;

class Panels : public ToolkitTest {};

// The user's way of closing: the close box (response 2), or a handler posting 1 or 2.
enum class Close { Box, Accept, Cancel };

void AddClose(Script& script, ToolkitDialog& dialog, Close close) {
    switch (close) {
    case Close::Box:
        script.CloseBox();
        break;
    case Close::Accept:
        script.Do([&dialog] { dialog->PostCloseRequest(1); });
        break;
    case Close::Cancel:
        script.Do([&dialog] { dialog->PostCloseRequest(2); });
        break;
    }
}

TEST_F(Panels, WithoutCloseQueryHandlerEveryRequestCloses) {
    struct Case {
        Close close;
        bool accepted;
    };
    for (const Case& c : {Case{Close::Box, false}, Case{Close::Accept, true}, Case{Close::Cancel, false}}) {
        SCOPED_TRACE(static_cast<int>(c.close));
        ToolkitDialog dialog(Cache());
        Script script;
        script.In(DialogId);
        AddClose(script, dialog, c.close);
        HostTesting::Play(script);
        EXPECT_EQ(dialog->Invoke(), c.accepted);
    }
}

TEST_F(Panels, TheCloseQueryHandlerGetsBothFlagsAndCanKeepTheDialogOpen) {
    ToolkitDialog dialog(Cache());
    int refusals = 1;
    dialog.CloseQueryHandler = [&](bool accepted, bool cancelled) {
        Note("close " + std::to_string(accepted) + std::to_string(cancelled));
        return refusals-- <= 0;
    };
    bool stillOpen = false;
    Script script;
    script.In(DialogId).CloseBox();
    script.Check([&] { stillOpen = World().Top() != nullptr && World().Top()->resourceId == DialogId; });
    AddClose(script, dialog, Close::Accept);
    HostTesting::Play(script);

    EXPECT_TRUE(dialog->Invoke());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(notes, (std::vector<std::string>{"close 01", "close 10"}));
}

TEST_F(Panels, OpenResizeAndIdleReachTheirHandlers) {
    ToolkitDialog dialog(Cache());
    dialog.OpenHandler = [&] { Note("open " + std::to_string(dialog.initializations)); };
    dialog.ResizeHandler = [&] { Note("resize"); };
    dialog.IdleHandler = [&] { Note("idle"); };
    Script script;
    script.In(DialogId).Resize(500, 400).Idle().CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    // InitializeComponents ran once, when the dialog was built, before the dialog opened.
    EXPECT_EQ(notes, (std::vector<std::string>{"open 1", "resize", "idle"}));
    EXPECT_EQ(dialog.initializations, 1);
}

TEST_F(Panels, ATooltipRequestGivesThePanelsToolTipHandlerTheItemId) {
    ToolkitDialog dialog(Cache());
    std::vector<std::u16string> tips;
    Script script;
    script.In(DialogId).ToolTip(PlainButton);
    script.Do([&] {
        tips.push_back(World().lastToolTip);
        dialog.ToolTipHandler = [](short itemId, GS::UniString* text) {
            *text = GS::UniString(u"item " + zelkon::U(std::to_string(itemId)));
        };
    });
    script.ToolTip(PlainButton).ToolTip(Check);
    script.Do([&] { tips.push_back(World().lastToolTip); });
    script.CloseBox();
    HostTesting::Play(script);
    dialog->Invoke();
    // Without a handler the text stays as the host gave it.
    EXPECT_EQ(tips, (std::vector<std::u16string>{u"", u"item 11"}));
}

// The tab page of tab 1 of the dialog's tab control, with every panel handler assigned.
class CountingPage : public zelkon::ac::dgx::TabPageX {
public:
    CountingPage(const DG::TabControl& tabs, zelkon::ApplicationContentCache& cache, int& calls)
        : TabPageX(tabs, 1, PageId, cache), button(GetItem(), 1, cache) {
        IdleHandler = [&calls] { ++calls; };
        OpenHandler = [&calls] { ++calls; };
        ResizeHandler = [&calls] { ++calls; };
        CloseQueryHandler = [&calls](bool, bool) {
            ++calls;
            return false;
        };
        ToolTipHandler = [&calls](short, GS::UniString*) { ++calls; };
    }
    void InitializeComponents() override { ++initializations; }

    zelkon::ac::dgx::ButtonX button;
    int initializations = 0;
};

TEST_F(Panels, ATabPageGetsNoPanelEventsAndNoInitializeComponents) {
    ToolkitDialog dialog(Cache());
    int pageCalls = 0;
    CountingPage page(dialog.tabs.GetItem(), Cache(), pageCalls);
    int dialogCalls = 0;
    dialog.OpenHandler = [&] { ++dialogCalls; };
    dialog.ResizeHandler = [&] { ++dialogCalls; };
    dialog.IdleHandler = [&] { ++dialogCalls; };
    page.button.ClickHandler = [&] { Note("page button"); };
    Script script;
    script.In(DialogId)
        .SelectTab(Tabs, 1)
        .Page(PageId)
        .Click(1)
        .Resize(450, 350)
        .Idle()
        .ToolTip(1, 0)
        .CloseBox();
    HostTesting::Play(script);

    // The page's refusing close handler is never asked: the close box closes the dialog.
    EXPECT_FALSE(dialog->Invoke());
    EXPECT_EQ(dialogCalls, 3);
    EXPECT_EQ(pageCalls, 0);
    EXPECT_EQ(page.initializations, 0);
    EXPECT_EQ(notes, std::vector<std::string>{"page button"});
}

TEST_F(Panels, APanelIsCreatedOnce) {
    ToolkitDialog dialog(Cache());
    const short panelId = dialog->GetId();
    EXPECT_EQ(TestSupport::MessageOf<zelkon::ZelkonException>([&] { dialog.Init(DialogId); }),
              "Control already initialized!");
    EXPECT_EQ(dialog->GetId(), panelId);

    int pageCalls = 0;
    CountingPage page(dialog.tabs.GetItem(), Cache(), pageCalls);
    const short pageId = page->GetId();
    EXPECT_EQ(
        TestSupport::MessageOf<zelkon::ZelkonException>([&] { page.Init(dialog.tabs.GetItem(), 2, PageId); }),
        "Control already initialized!");
    EXPECT_EQ(page->GetId(), pageId);
}

TEST_F(Panels, DialogsComeFromTheAddOnsOwnResources) {
    ToolkitDialog dialog(Cache());
    const Host::Dialogs::PanelRecord& panel = World().Dialog(DialogId);
    EXPECT_EQ(panel.title, u"Toolkit");
    int pageCalls = 0;
    CountingPage page(dialog.tabs.GetItem(), Cache(), pageCalls);
    EXPECT_EQ(World().Dialog(PageId).resourceId, PageId);
}

// A handler's exception stops at the observer, whichever observer it is: the user is told with an
// alert, the host's default of that event is skipped, and the dialog goes on to its next step.
TEST_F(Panels, AnExceptionFromAHandlerIsReportedAndTheDialogGoesOn) {
    struct Case {
        const char* name;
        std::function<void(ToolkitDialog&, std::function<void()>)> assign;
        std::function<void(Script&)> user;
        const char* skippedDefault;
    };
    const Case cases[] = {
        {"button click", [](ToolkitDialog& d, auto fail) { d.plain.ClickHandler = fail; },
         [](Script& s) { s.Click(PlainButton); }, "base SpecClicked"},
        {"check box change",
         [](ToolkitDialog& d, auto fail) { d.check.ChangeHandler = [fail](bool) { fail(); }; },
         [](Script& s) { s.Click(Check); }, "base ItemChanged"},
        {"list selection",
         [](ToolkitDialog& d, auto fail) {
             d.list.AppendEntity(MakeSwatch(u"A"));
             d.list.SelectionChangeHandler = [fail](const SwatchPtr&) { fail(); };
         },
         [](Script& s) { s.SelectRow(SwatchList, 1); }, "base ListBoxSelectionChanged"},
        {"scroll bar",
         [](ToolkitDialog& d, auto fail) { d.scroll.ScrollHandler = [fail](int, int) { fail(); }; },
         [](Script& s) { s.Scroll(Scroll, 3); }, "base ScrollBarChanged"},
        {"user item click", [](ToolkitDialog& d, auto fail) { d.canvas.ClickHandler = fail; },
         [](Script& s) { s.UserClick(Canvas, 10, 10); }, "base UserItemClicked"},
        {"panel resize", [](ToolkitDialog& d, auto fail) { d.ResizeHandler = fail; },
         [](Script& s) { s.Resize(500, 400); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::SessionReport().clear();
        World().journal.clear();
        ToolkitDialog dialog(Cache());
        c.assign(dialog, [] { throw zelkon::ZelkonException("Unknown shade!"); });
        bool goesOn = false;
        Script script;
        script.In(DialogId);
        c.user(script);
        script.Check([&] {
            goesOn = World().Top() != nullptr && World().Top()->resourceId == DialogId;
            const auto& report = Host::SessionReport();
            ASSERT_EQ(report.size(), 1u);
            EXPECT_EQ(report[0].text, u"Unknown shade!");
            EXPECT_TRUE(report[0].alert);
            if (c.skippedDefault) {
                EXPECT_TRUE(JournalOf({c.skippedDefault}).empty());
            }
        });
        script.CloseBox();
        HostTesting::Play(script);
        EXPECT_FALSE(dialog->Invoke());
        EXPECT_TRUE(goesOn);
        EXPECT_TRUE(World().modalStack.empty());
    }
}

// A close request whose handler fails is told and keeps the dialog open; the next request closes.
TEST_F(Panels, AFailingCloseQueryKeepsTheDialogOpen) {
    ToolkitDialog dialog(Cache());
    int calls = 0;
    dialog.CloseQueryHandler = [&](bool, bool) -> bool {
        if (calls++ == 0)
            throw std::runtime_error("The state could not be kept");
        return true;
    };
    bool stillOpen = false;
    Script script;
    script.In(DialogId).CloseBox();
    script.Check([&] { stillOpen = World().Top() != nullptr && World().Top()->resourceId == DialogId; });
    AddClose(script, dialog, Close::Accept);
    HostTesting::Play(script);

    EXPECT_TRUE(dialog->Invoke());
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(Host::SessionReport().size(), 1u);
    EXPECT_EQ(Host::SessionReport()[0].text, u"The state could not be kept");
    EXPECT_TRUE(Host::SessionReport()[0].alert);
}

} // namespace
