/*
 * Drives AISceneManager through opening, going back, refusals, lesson downloads and screen sizes.
 * Opening a scene is asynchronous: parameters and orientation change with the call, while the
 * current scene changes only after a wait. The tests therefore check some values right after a
 * call and others about half a second later.
 */
#include "tests/app/core/CoreTest.h"

#include "app/core/scenes/LoadingScenePanel.h"
#include "app/core/scenes/ScreenResolution.h"
#include "app/records/LessonRecords.h"

using namespace engine;

namespace app {
namespace {

using enum ScreenOrientation;

struct SceneStackTest : CoreTest {
    static std::string current() { return scenes().GetCurrentScene()->name(); }

    // Taken while HomeScene is the current scene, so it keeps pointing to that canvas after
    // another scene has opened.
    Ref<Node> homeCanvas = Scenes::find("Canvas");
};

TEST_F(SceneStackTest, GoingBackRestoresParametersOrientationAndPages) {
    const Ref<Node> detail = pages().ShowPanle(UIName::SettingPanel);
    scenes().Open("MultiScoreScene", {{"score_id", "7"}, {"loading", ""}}, LandscapeLeft);
    // Ignored, because the scene before it is still being opened: MultiScoreScene is what arrives.
    scenes().Open("GameScene", Portrait);
    wait(0.2f);
    EXPECT_EQ(current(), "HomeScene");
    wait(0.4f);
    EXPECT_EQ(current(), "MultiScoreScene");
    EXPECT_FALSE(homeCanvas->activeSelf());
    // A parameter with an empty value still counts as given when it comes from a map.
    EXPECT_EQ(scenes().GetParams("loading"), "");

    pages().ShowPanle(UIName::CommentPanel); // Left open: it goes with its scene.
    scenes().Open("TunerScene", Portrait, "a=&score_id=8&&b=2");
    wait(0.6f);
    // In the text form a key without a value is dropped and an empty part between two ampersands
    // is skipped, so "a" is missing here.
    EXPECT_EQ(scenes().currentParamsDict(), (StringMap{{"score_id", "8"}, {"b", "2"}}));

    std::vector<bool> answers;
    scenes().tunerSceneCloseCallback = scenes().customCallback = [&](bool answer) { answers.push_back(answer); };
    // The argument goes to both callbacks, once each, which makes the two answers at the end. The
    // later calls without arguments add none.
    scenes().BackScene({true});
    // The parameters and the orientation are those of the earlier scene at once, before its load
    // has finished.
    EXPECT_EQ(scenes().GetParams("score_id"), "7");
    EXPECT_TRUE(Screen::isLandscape());
    wait(0.5f);

    scenes().BackScene();
    // A second call during the way back changes nothing.
    scenes().BackScene();
    wait(0.3f);
    EXPECT_TRUE(pages().findPage(UIName::LoadingScenePanel));
    wait(0.2f);
    EXPECT_FALSE(pages().findPage(UIName::LoadingScenePanel));
    EXPECT_EQ(current(), "HomeScene");
    EXPECT_EQ(homeCanvas->size(), Vec2(750, 1334));
    EXPECT_TRUE(detail->activeInHierarchy());
    EXPECT_THAT(answers, testing::ElementsAre(true, true));
}

TEST_F(SceneStackTest, ASceneOpenedRightAfterGoingBackLoadsAndLeavesNoLoadingPageBehind) {
    for (const Args& closing : {Args{}, Args{true, false}}) {
        scenes().Open("MultiScoreScene", Portrait);
        wait(0.6f);
        scenes().BackScene(closing);
        // Stops inside the way back, so the next scene is asked for before the return has
        // finished.
        wait(0.2f);
        scenes().Open("GameScene", LandscapeLeft);
        wait(0.6f);
        EXPECT_EQ(current(), "GameScene");
        scenes().BackScene();
        wait(0.5f);
        EXPECT_FALSE(pages().findPage(UIName::LoadingScenePanel));
    }
}

TEST_F(SceneStackTest, AnUnknownSceneIsRefusedWithAToast) {
    scenes().Open("BLETest", LandscapeLeft);
    EXPECT_TRUE(pages().findPage(UIName::ToastPanel));
    EXPECT_EQ(scenes().CureentSceneName(), "HomeScene");
    // The refusal comes before the screen is turned.
    EXPECT_FALSE(Screen::isLandscape());
}

TEST_F(SceneStackTest, ALessonOpensAfterItsClipsWereFetchedOrTriedFourTimes) {
    std::vector<std::string> fetched;
    LoadingScenePanel::downloadFile = [&](const LoadingScenePanel::Download& download) {
        fetched.push_back(Path(download.savePath).lexically_relative(dataFolder()));
        using enum LoadingScenePanel::Outcome;
        // The timer fires after this function has returned, so the request is captured by copy.
        // Every answer takes 0.2 s.
        Timers::after(0.2f, [download] { download.onEnd(download.url.ends_with("good.mp3") ? Fetched : Failed); });
    };
    const auto lesson = std::make_shared<NodeItemInfo>();
    lesson->lessonsInfo = std::make_shared<LessonsInfo>();
    lesson->lessonsInfo->lesson_start = "http://host/..";
    lesson->lessonsInfo->lesson_end_2 = "http://host/good.mp3";

    scenes().Open("GameScene", {}, LandscapeLeft, lesson);
    wait(1);
    // The files are fetched one after another: four tries and one success make 5 × 0.2 = 1 s, so
    // the scene can't have opened yet.
    EXPECT_EQ(current(), "HomeScene");
    wait(0.6f);
    EXPECT_EQ(current(), "GameScene");
    // A file name of ".." is saved as "__", which keeps it inside the mp3 folder. The failed clip
    // doesn't stop the next one or the lesson.
    EXPECT_THAT(fetched, testing::ElementsAre("mp3/__", "mp3/__", "mp3/__", "mp3/__", "mp3/good.mp3"));
    // The hook is static and refers to the local vector, so it must not outlive this test.
    LoadingScenePanel::downloadFile = nullptr;
}

TEST_F(SceneStackTest, TheShortSideStaysAt750) {
    Screen::setResolution(1080, 1920);
    ScreenResolution::init();
    // 750 / 1080 scales 1920 to 1333.3, which is cut to 1333. In landscape the two sides change
    // places.
    EXPECT_EQ(ScreenResolution::getAdjustBaseScreenSize(), Vec2(750, 1333));
    scenes().Open("GameScene", LandscapeLeft);
    wait(0.6f);
    EXPECT_EQ(Screen::size(), Vec2(1333, 750));
    scenes().BackScene();
    wait(0.1f);
    EXPECT_EQ(Screen::size(), Vec2(1080, 1920));
    Screen::reset();
    // Computes the base size again from the restored screen, so that later tests don't start with
    // the one for 1080 by 1920.
    ScreenResolution::init();
}

} // namespace
} // namespace app
