/*
 * Opens and closes pages through PanelManager and looks at which nodes are active, alive or
 * listed, both during a slide and after it. A Ref turns false once its node is destroyed, which is
 * how the tests tell a closed page from a hidden one. Waits of 0.35 s and more outlast a slide;
 * shorter ones stop inside it.
 */
#include "tests/app/core/CoreTest.h"

#include "engine/graphics/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace app {
namespace {

struct PanelManagerTest : CoreTest {
    // Found after the base constructor has opened HomeScene; it stands for the scene's own content
    // below the pages.
    Ref<Node> mainPanel = Scenes::find("Canvas/MainPanel");
};

TEST_F(PanelManagerTest, APageSlidesInAndHidesWhatItCoversUntilItCloses) {
    const Ref<Node> settings = pages().ShowPanleWithAnimDisableObj(UIName::SettingPanel, {}, {}, {"mine", 2});
    // The page starts one canvas width, 750, to the right and slides to 0.
    EXPECT_EQ(settings->anchoredPosition().x, 750);
    EXPECT_EQ(settings->require<BasePanel>().parameter[1].asText(), "2");
    wait(0.35f);
    EXPECT_EQ(settings->anchoredPosition().x, 0);
    EXPECT_FALSE(mainPanel->activeSelf());

    pages().ShowPanle(UIName::ToastPanel);
    const Ref<Node> about = pages().ShowPanleWithAnimDisableObj(UIName::AboutPanel);
    wait(0.35f);
    // The covered page stays visible a little longer than the slide: still there after 0.35 s,
    // gone by 0.45 s. The toast opened in between doesn't take its place as the page to hide.
    EXPECT_TRUE(settings->activeSelf());
    wait(0.1f);
    EXPECT_FALSE(settings->activeSelf());

    pages().ClosePanelWidthAnim(UIName::AboutPanel);
    // An animated close shows the page below at once, while the closing one still exists and
    // slides. The main panel stays hidden, because settings covers it again.
    EXPECT_TRUE(about && settings->activeSelf() && !mainPanel->activeSelf());
    pages().ClosePanel(UIName::SettingPanel);
    EXPECT_TRUE(mainPanel->activeSelf());
    wait(0.35f);
    EXPECT_FALSE(about || settings);
}

TEST_F(PanelManagerTest, APageClosedAtOnceLeavesNothingHidden) {
    const Ref<Node> settings = pages().ShowPanle(UIName::SettingPanel);
    pages().ShowPanleWithAnimDisableObj(UIName::AboutPanel);
    // Shorter than the slide, so the close comes before anything was hidden. The hiding still due
    // has to be dropped, or it would strike after the page has gone.
    wait(0.2f);
    pages().ClosePanelWidthAnim(UIName::AboutPanel);
    wait(1);
    EXPECT_TRUE(settings->activeSelf() && mainPanel->activeSelf());
}

// As when a work on a user's page is tapped while the next page slides in over it.
TEST_F(PanelManagerTest, AnAlertInsideACoveredPageShowsAgainWithThatPage) {
    const Ref<Node> user = pages().ShowPanle(UIName::SettingPanel);
    pages().ShowPanleWithAnim(UIName::AboutPanel);
    // The second argument is the parent, so this alert lies inside the covered page although it
    // opens after the page above, and it disappears and returns with its parent.
    const Ref<Node> preview = pages().ShowPanle(UIName::CommentPanel, user);
    wait(1);
    EXPECT_FALSE(user->activeSelf());

    pages().ClosePanel(UIName::AboutPanel);
    EXPECT_TRUE(preview->activeInHierarchy());
}

// As when a tap on a page that slides out opens an alert in it, and the page it uncovered closes next.
TEST_F(PanelManagerTest, AnAlertInsideAPageThatClosesGoesWithItAndHidesNothing) {
    const Ref<Node> bottom = pages().ShowPanle(UIName::SettingPanel);
    const Ref<Node> lower = pages().ShowPanleWithAnim(UIName::AboutPanel);
    wait(1);
    const Ref<Node> upper = pages().ShowPanleWithAnim(UIName::MinePanel);
    wait(1);
    EXPECT_FALSE(bottom->activeSelf() || lower->activeSelf());

    pages().ClosePanelWidthAnim(UIName::MinePanel);
    // The upper page is already sliding out when the alert opens in it.
    const Ref<Node> alert = pages().ShowPanle(UIName::CommentPanel, upper);
    pages().ClosePanelWidthAnim(UIName::AboutPanel);
    EXPECT_TRUE(bottom->activeSelf());
    // Closing pages leave the list when the close is asked for, not when the slide ends, and the
    // alert inside one of them isn't listed either.
    EXPECT_EQ(pages().openScreens(), std::vector{UIName::SettingPanel});
    wait(1);
    // The alert was destroyed together with its parent, and no late hiding reached the bottom
    // page.
    EXPECT_TRUE(bottom->activeSelf() && !lower && !upper && !alert);
}

TEST_F(PanelManagerTest, APageOnItsWayOutTakesNoTap) {
    const Ref<Node> page = pages().ShowPanle(UIName::AboutPanel);
    int taps = 0;
    page->addComponent<Image>().setColor(Color(1, 1, 1, 1));
    page->addComponent<Button>().onClick.add([&] { ++taps; });
    const auto tap = [] {
        // Press and release each get a frame of their own, since wait(0.02f) runs exactly one. The
        // point is the middle of the 750 by 1334 canvas.
        for (const input::Event& event :
             {input::Event(input::PointerPressed{{375, 667}}), input::Event(input::PointerReleased{{375, 667}})}) {
            Input::feed(event);
            Input::beginFrame();
            EventSystem::dispatch();
            wait(0.02f);
        }
    };
    tap();
    EXPECT_EQ(taps, 1);
    pages().ClosePanelWidthAnim(UIName::AboutPanel);
    tap();
    // The second tap comes in the first frames of the slide, and the count stays at 1.
    EXPECT_EQ(taps, 1);
}

TEST_F(PanelManagerTest, ClosingTwiceDuringTheSlideSparesTheTwinBelow) {
    const Ref<Node> lower = pages().ShowPanle(UIName::AboutPanel);
    const Ref<Node> upper = pages().ShowPanle(UIName::AboutPanel);
    pages().ClosePanelWidthAnim(UIName::AboutPanel);
    // The upper page is already closing, so this call must not go on to the next page of the same
    // name.
    pages().ClosePanelWidthAnim(UIName::AboutPanel);
    wait(1);
    EXPECT_TRUE(lower && !upper);
}

TEST_F(PanelManagerTest, AlertsAndEmbeddedPagesHideNothingAndOnlyAlertsSurviveAClearing) {
    const Ref<Node> settings = pages().ShowPanleWithAnimDisableObj(UIName::SettingPanel);
    const Ref<Node> tab = pages().ShowPanle(UIName::MinePanel, mainPanel);
    const Ref<Node> comment = pages().ShowPanle(UIName::CommentPanel);
    wait(1);
    // activeSelf() reads the node's own flag only: the tab's parent, the main panel, is hidden by
    // settings by now, but the tab itself was not switched off.
    EXPECT_TRUE(settings->activeSelf() && tab->activeSelf());

    pages().ClearPanel();
    // Clearing also gives the main panel back, since the page that hid it is gone.
    EXPECT_TRUE(comment && !settings && !tab && mainPanel->activeSelf());
}

TEST_F(PanelManagerTest, APageWithoutATemplateIsRefusedWithAToastThatReplacesTheLast) {
    const Ref<Node> oldToast = pages().ShowPanle(UIName::ToastPanel);
    // The fixture writes no template for EditPanel. The call returns an empty Ref and opens a
    // toast, and nothing is hidden for a page that never came.
    EXPECT_FALSE(pages().ShowPanleWithAnimDisableObj(UIName::EditPanel));
    wait(1);
    EXPECT_TRUE(!oldToast && pages().findPage(UIName::ToastPanel) && mainPanel->activeSelf());
}

TEST_F(PanelManagerTest, OnlyThePageInFrontTakesTheBackKeyAndOnlyOnce) {
    const Component& scene = mainPanel->addComponent<BasePanel>();
    const auto pressEscape = [] {
        Input::feed(input::KeyPressed{Key::Escape});
        Input::beginFrame();
    };
    pages().ShowPanle(UIName::MinePanel, mainPanel);
    pressEscape();
    // A page embedded in the main panel doesn't count as lying in front of it, so the scene still
    // gets the key.
    EXPECT_TRUE(takeBackKey(scene));

    const Component& lower = pages().ShowPanle(UIName::SettingPanel)->require<BasePanel>();
    const Component& upper = pages().ShowPanle(UIName::AboutPanel)->require<BasePanel>();
    pages().ShowPanle(UIName::ToastPanel);
    pressEscape();
    // A refused request leaves the key untaken, so the page in front can still have it afterwards.
    // The toast on top doesn't claim it.
    EXPECT_FALSE(takeBackKey(scene) || takeBackKey(lower));
    EXPECT_TRUE(takeBackKey(upper));
    pages().ClosePanelWidthAnim(UIName::AboutPanel);
    // The page below is in front now, but the press was used up by the one that closed. Otherwise
    // one press would close both.
    EXPECT_FALSE(takeBackKey(lower));
}

} // namespace
} // namespace app
