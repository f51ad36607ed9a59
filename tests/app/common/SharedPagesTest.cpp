/*
 * Checks pages and pop-ups shared across the app by opening them on a canvas and tapping through
 * them. Actions take effect over several frames, so the tests run frames between showing
 * something, tapping it and looking at the result. A Ref that turns false is the sign that its
 * node has been closed. The web page test talks to a local server, whose request record shows what
 * was really sent. The packaged scores are read without any page.
 */
#include "app/common/ListPanel.h"
#include "app/common/web/UIWebView.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/HostServices.h"
#include "base/Paths.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"
#include "platform/score/text/ScoreParser.h"
#include "server/LocalServer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app {
namespace {

struct SharedPagesTest : EngineTest {
    SharedPagesTest() { canvas(); }
    // Shared panel instances would otherwise carry over into the next test.
    ~SharedPagesTest() override { SingletonBase::releaseAll(); }

    static Ref<Node> open(UIName name, const Args& arguments = {}) {
        const Ref<Node> page = PanelManager::Instance().ShowPanle(name, {}, arguments);
        runFrames(5);
        return page;
    }
};

TEST_F(SharedPagesTest, ADialogClosesAndThenReportsItsButtonOrTheOneNamedForBack) {
    constexpr int stay = 1;
    // The empty name stands for the Back key, which must report the code passed as the dialog's
    // last argument.
    for (const auto& [button, code] : {std::pair{"Cancel", 0}, {"OK", 1}, {"", stay}}) {
        // Neither button reports -1, so a callback that never runs fails the check below.
        int answer = -1;
        showDialog(
            "退出", "是否退出当前账号?", "退出", "取消",
            [&](int pressed) {
                answer = pressed;
                // The dialog must be gone before its callback runs, so that a callback can open
                // another page without the old dialog in the way.
                EXPECT_FALSE(canvas().find("DialogPanel"));
            },
            stay);
        runFrames(2);
        if (*button) {
            tap(canvas().at("DialogPanel/dialog/Buttons").at(button));
        } else {
            Input::feed(input::KeyPressed{Key::Escape});
            runFrames(2);
        }
        EXPECT_EQ(answer, code) << (*button ? button : "Back");
    }
}

TEST_F(SharedPagesTest, ASpinnerBlocksTapsAndAToastDoesNot) {
    showDialog("提示", "内容", "好");
    runFrames(2);
    const Ref<Node> button = canvas().at("DialogPanel/dialog/Buttons/OK");
    showSpinner();
    runFrames(2);
    tap(*button);
    // The button still exists, so the tap did not reach it through the spinner.
    ASSERT_TRUE(button);
    showToast("完成");
    runFrames(2);
    // The test does not hide the spinner itself, so this tap can land only if the spinner no
    // longer covers the button once the toast is up.
    tap(*button);
    EXPECT_FALSE(button);
}

TEST_F(SharedPagesTest, AForcedUpdateOffersOnlyItsDownload) {
    // The configuration must be in place before the page opens, as the page is not told about it
    // separately.
    ApplicationData::Instance().applyStartConfiguration(
        Json::object({{"is_force_update", true}, {"android_download_url", "https://host/app"}}));
    std::string opened;
    hostServices.openUrl = [&](const std::string& url) { opened = url; };

    const Ref<Node> page = open(UIName::UpdatePanel);
    tap(page->at("dialog/Scroll View/UpdateButton"));
    EXPECT_EQ(opened, "https://host/app");
    EXPECT_FALSE(page->at("dialog/Scroll View/CloseButton").activeSelf());
    // Drops the callback that refers to the local string.
    hostServices = {};
}

TEST_F(SharedPagesTest, AWebPageIsShownLoadedAgainAfterAPauseAndAFailureIsReported) {
    server::LocalServer server({.keepRequests = true});
    const Ref<Node> page = open(UIName::UIWebView, {server.address() + "/static/web/privacy.html", "隐私政策"});
    const Node& content = page->at("WebView/Body/Scroll View/Viewport/Content");
    EXPECT_GT(content.childCount(), 3);
    // Pausing hides the page content, and resuming loads the address a second time. That makes two
    // requests, counted before the next address adds its own.
    Frame::setPaused(true);
    EXPECT_FALSE(content.activeInHierarchy());
    Frame::setPaused(false);
    runFrames(5);
    EXPECT_TRUE(content.activeInHierarchy());
    EXPECT_EQ(server.requests().size(), 2);

    Common::UIWebView::Instance->ShowUrl(server.address() + "/lost", {{"a", "1&2"}, {"b", ""}}, {}, {});
    runFrames(5);
    // The empty field b is not sent, and the & inside "1&2" arrives as part of the value instead
    // of starting a new field.
    EXPECT_EQ(server.requests().back().fields, (StringMap{{"a", "1&2"}}));
    EXPECT_TRUE(canvas().find("ToastPanel"));

    tap(page->at("WebView/Body/Toolbar").child(0));
    runSeconds(0.4);
    EXPECT_FALSE(page);
}

TEST_F(SharedPagesTest, ThePickerTicksTheRowsBeforeTheCurrentOne) {
    Node& rows = Templates::instantiate("Prefabs/ListPanel", canvas()).at("Scroll View/Viewport/Content");
    ListPanel::Instance().Hidden();
    ListPanel::Instance().InitList({"C", "G", "Am"});
    ListPanel::Instance().SetCurrentItemIndex(1);
    // With the current index at 1, row 0 is ticked and row 1 is not. Once "C" is removed, "G"
    // moves up to row 0 and must carry the tick, while "Am" stays unticked and half transparent.
    ListPanel::Instance().removeFirst();

    EXPECT_EQ(rows.child(0).at<Text>("Text").text(), "G");
    // activeInHierarchy also needs every parent to be active, so the list must be showing despite
    // the earlier Hidden() call.
    EXPECT_TRUE(rows.child(0).at("OK").activeInHierarchy() && !rows.child(1).at("OK").activeSelf());
    EXPECT_EQ(rows.child(1).at<Text>("Text").alpha(), 0.5f);
}

TEST(PackagedScoresTest, AllCanBeRead) {
    const std::vector<Path> files = listFiles(packagedFile("/bgt"), Depth::Recursive);
    // Without a minimum count, an empty or misplaced folder would pass because the loop had
    // nothing to check.
    EXPECT_GE(files.size(), 6);
    for (const Path& file : files)
        EXPECT_TRUE(platform::score::loadScore(file)) << file;
}

} // namespace
} // namespace app
