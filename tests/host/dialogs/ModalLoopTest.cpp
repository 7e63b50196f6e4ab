// The modal loop: opening, the script's steps, close requests and what fails loudly.
#include "DG.h"
#include "host/testing/DialogTest.hpp"

#include <algorithm>

using namespace HostTesting;

namespace {

// Runs a modal dialog through scripted close requests and checks how Invoke ends. Each test
// attaches a ClosingObserver, queues its steps with Play and calls Invoke, which returns true for
// an accepted close and false for a cancelled one. The observer may refuse a request, and the loop
// then goes on with the next step.
class ModalLoopTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UseResources(TestDialogResources());
    }

    bool Journaled(const std::string& line) const {
        const auto& journal = Dialogs().journal;
        return std::find(journal.begin(), journal.end(), line) != journal.end();
    }
};

struct ClosingObserver : DG::PanelObserver {
    bool allow = true;
    std::vector<std::pair<bool, bool>> requests;
    int opened = 0;
    // Notes each request as a pair of accepted and cancelled before answering, so refused requests
    // are counted too.
    void PanelCloseRequested(const DG::PanelCloseRequestEvent& ev, bool* accepted) override {
        requests.emplace_back(ev.IsAccepted(), ev.IsCancelled());
        *accepted = allow;
    }
    void PanelOpened(const DG::PanelOpenEvent&) override { ++opened; }
};

TEST_F(ModalLoopTest, ClosesWithTheResponseOfTheAcceptedRequest) {
    DG::ModalDialog dialog(ACAPI_GetOwnResModule(), 32700, ACAPI_GetOwnResModule());
    ClosingObserver observer;
    dialog.Attach(observer);
    Script s;
    // Response 1 arrives as accepted, giving the pair true, false.
    s.In(32700).Do([&] { dialog.PostCloseRequest(1); });
    Play(s);
    EXPECT_TRUE(dialog.Invoke());
    EXPECT_EQ(observer.opened, 1);
    ASSERT_EQ(observer.requests.size(), 1u);
    EXPECT_EQ(observer.requests[0], std::make_pair(true, false));
}
TEST_F(ModalLoopTest, ARefusedRequestKeepsTheDialogOpen) {
    DG::ModalDialog dialog(ACAPI_GetOwnResModule(), 32700, ACAPI_GetOwnResModule());
    ClosingObserver observer;
    // The first close box is refused and the dialog runs on. The second succeeds after the flag is
    // changed between them.
    observer.allow = false;
    dialog.Attach(observer);
    Script s;
    s.In(32700)
        .CloseBox()
        .Check([&] { EXPECT_TRUE(Dialogs().Dialog(32700).running); })
        .Do([&] { observer.allow = true; })
        .CloseBox();
    Play(s);
    EXPECT_FALSE(dialog.Invoke());
    ASSERT_EQ(observer.requests.size(), 2u);
    EXPECT_EQ(observer.requests[0], std::make_pair(false, true));
    EXPECT_TRUE(Journaled("stays open 32700"));
}

} // namespace
