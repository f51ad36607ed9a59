/*
 * Tests the animated opening and closing of panels, image loops and fades, the frame rate display,
 * the platform checks and the shader fix. An animation is started through UIMainExtend, which
 * returns an object that takes the end callback, and is then sampled just before and just after
 * its due moment. Platform and screen size are shared by the process, so the fixture's destructor
 * puts them back for the next test. ToolkitLines collects the toolkit's own log lines, while a
 * LogSubscription hears the engine's.
 */
#include "app/toolkit/device/PlatformUtil.h"
#include "app/toolkit/device/ShaderTools.h"
#include "app/toolkit/views/ShowFPS.h"
#include "app/toolkit/views/UIMainExtend.h"
#include "engine/device/Device.h"
#include "engine/render/Screen.h"
#include "engine/world/MeshRenderer.h"
#include "tests/app/toolkit/ToolkitLines.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using namespace testing;

class ViewsTest : public EngineTest {
protected:
    // Runs after a failed test as well, so a platform or resolution set by one test does not reach
    // the next.
    ~ViewsTest() override {
        Device::setPlatform(Platform::Android);
        Screen::reset();
    }

    /// A panel root with its view, and a button away from the middle.
    Node& panel() {
        Node& root = Node::create("panel", &canvas());
        Node::create("view", &root).setSize({200, 100});
        return root;
    }
};

TEST_F(ViewsTest, APanelOpensInOneAndAHalfTimesItsTimeAndIgnoresASecondOpen) {
    Node& root = panel();
    Node& view = *root.find("view");
    // Opening has to show a hidden root by itself, which the check after the call confirms.
    root.setActive(false);
    const Vec3 start = view.worldPosition();
    int ends = 0;
    UIMainExtend::AnimtionOpenView(&root, nullptr, 1)->onEndEvent = [&] { ++ends; };
    EXPECT_TRUE(root.activeSelf());
    EXPECT_EQ(view.layer(), UIMainExtend::animatingLayer);
    EXPECT_FLOAT_EQ(view.localScale().x, 0.1f);
    int second = 0;
    // The call made during the animation still returns an object that takes a callback, but that
    // callback does not fire and the first run keeps its pace.
    UIMainExtend::AnimtionOpenView(&root, nullptr, 1)->onEndEvent = [&] { ++second; };
    runSeconds(0.5);
    EXPECT_NEAR(view.localScale().x, 0.3f, 0.01f);
    // 1.45 s in total, just short of the 1.5 s that a time of 1 takes; the 0.1 s after it passes
    // the end.
    runSeconds(0.95);
    EXPECT_EQ(ends, 0);
    runSeconds(0.1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FLOAT_EQ(view.localScale().x, 1);
    // The view leaves the animating layer only at the end, when its scale and position are back as
    // well.
    EXPECT_EQ(view.layer(), Layer::Ui);
    EXPECT_EQ(view.worldPosition(), start);
}

TEST_F(ViewsTest, APanelClosesIntoItsButtonOrSlidesAwayLeft) {
    Node& root = panel();
    Node& view = *root.find("view");
    Node& button = Node::create("button", &canvas());
    button.setLocalPosition({200, 300, 0});
    const Vec3 start = view.worldPosition();

    int ends = 0;
    UIMainExtend::AnimtionCloseView(&root, &button, 1)->onEndEvent = [&] { ++ends; };
    runSeconds(1.4);
    // Shortly before the end the view has shrunk almost to a tenth and lies over the button.
    EXPECT_NEAR(view.worldPosition().x, button.worldPosition().x, 5);
    EXPECT_NEAR(view.localScale().x, 0.1f, 0.02f);
    runSeconds(0.2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(root.activeSelf());

    // The root is hidden by now, yet the close runs in full. It starts from the restored view,
    // since the first close would otherwise leave it small and at the button.
    UIMainExtend::AnimtionCloseView(&root, nullptr, 1)->onEndEvent = [&] { ++ends; };
    runSeconds(1.4);
    // Without a button the view leaves to the left at its own height, keeping y.
    EXPECT_NEAR(view.worldPosition().x, -1700, 30);
    EXPECT_EQ(view.worldPosition().y, start.y);
    runSeconds(0.2);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(root.activeSelf());
    // Place, scale and layer are restored after the slide, so the next opening finds the view as
    // it was built.
    EXPECT_EQ(view.worldPosition(), start);
    EXPECT_FLOAT_EQ(view.localScale().x, 1);
    EXPECT_EQ(view.layer(), Layer::Ui);

    // The callbacks lapse with the view.
    UIMainExtend::AnimtionOpenView(&root, &button, 1)->onEndEvent = [&] { ++ends; };
    // The animation outlives its view here. In the 2 s that follow it must neither touch the node
    // nor call the end event, so the count stays at 2.
    view.destroy();
    runSeconds(2);
    EXPECT_EQ(ends, 2);
}

TEST_F(ViewsTest, AMissingRootOrViewIsLogged) {
    const ToolkitLines errors;
    Node& bare = Node::create("bare", &canvas());
    // A missing root, and a root without a view, each end the call with one line of their own. The
    // returned values are left alone here.
    UIMainExtend::AnimtionOpenView(nullptr, nullptr, 1);
    UIMainExtend::AnimtionOpenView(&bare, nullptr, 1);
    UIMainExtend::AnimtionCloseView(nullptr, nullptr, 1);
    UIMainExtend::AnimtionCloseView(&bare, nullptr, 1);
    EXPECT_THAT(errors.lines,
                ElementsAre("错误.无法播放打开UI动画____uiRoot==null", "错误.无法播放打开UI动画____view==null",
                            "错误.无法播放关闭UI动画____uiRoot==null", "错误.无法播放关闭UI动画____view==null"));
}

TEST_F(ViewsTest, EmoticonsTakeTurnsUntilStopped) {
    Image& image = Node::create("face", &canvas()).addComponent<Image>();
    const std::vector<Sprite> faces{Sprite::load("icon:mood"), Sprite::load("icon:sentiment_neutral"),
                                    Sprite::load("icon:sentiment_dissatisfied")};
    std::vector<int> turns;
    // A time of 2 gives turns of 1.5 s. The face grows to 1.6 by 1 s, and the next one starts at
    // 0.5.
    auto& loop = UIMainExtend::Play(image, faces, 2);
    loop.onEndEvent = [&](int index) { turns.push_back(index); };
    EXPECT_EQ(image.sprite(), faces[0]);
    runSeconds(1);
    EXPECT_NEAR(image.node().localScale().x, 1.6f, 0.01f);
    runSeconds(0.52);
    EXPECT_NEAR(image.node().localScale().x, 0.5f, 0.01f);
    // Brings the total to 6.1 s, just past the fourth turn at 6 s. The callback gets the index of
    // the face that has finished: 0, 1, 2 and 0 again, so the second face is showing.
    runSeconds(4.58);
    EXPECT_THAT(turns, ElementsAre(0, 1, 2, 0));
    EXPECT_EQ(image.sprite(), faces[1]);
    loop.Stop();
    // Stop also lets go of the callback, so nothing that it captured is used later.
    EXPECT_FALSE(loop.onEndEvent);
    runSeconds(3);
    EXPECT_THAT(turns, SizeIs(4));
}

TEST_F(ViewsTest, AFadeMovesTheAlphaEvenlyAndEndsAtTheFirstStepPastIt) {
    Image& image = Node::create("fade", &canvas()).addComponent<Image>();
    image.setColor(Color{1, 0, 0, 1});
    EXPECT_EQ(UIMainExtend::FDoFado(&image, 0, 2), &image);
    runSeconds(1);
    EXPECT_NEAR(image.alpha(), 0.5f, 0.02f);
    runSeconds(1.1);
    // Compared exactly: the step that passes the target sets the alpha to it, with no remainder.
    EXPECT_EQ(image.alpha(), 0);

    // A time of 0 sets the alpha at once, without a frame, and leaves the other colour channels as
    // they are.
    UIMainExtend::FDoFado(&image, 0.4f, 0);
    EXPECT_EQ(image.color(), (Color{1, 0, 0, 0.4f}));
    EXPECT_EQ(UIMainExtend::FDoFado(nullptr, 1, 1), nullptr);

    UIMainExtend::FDoFado(&image, 1, 1);
    // Destroys the image in the middle of its fade. The frames that follow have no expectation of
    // their own; the test passes if the fade ends without using the image.
    image.node().destroy();
    runSeconds(1.5);
}

TEST_F(ViewsTest, TheCounterSettlesFromAHundredTowardsTheFrameRate) {
    Node& node = Node::create("fps", &canvas());
    tools::ShowFPS& counter = node.addComponent<tools::ShowFPS>();
    Text& text = Node::create("text", &node).addComponent<Text>();
    counter.text = &text;
    counter.S_SetIsShow(true);
    EXPECT_EQ(tools::ShowFPS::instance(), &counter);
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        runSeconds(0.5);
        shown.push_back(text.text());
    }
    // Each half second the display keeps 0.6 of the old value and takes 0.4 of the measured 60:
    // 100 gives 60 + 24 = 84, then 50.4 + 24 = 74.4, then 44.64 + 24 = 68.64.
    EXPECT_THAT(shown, ElementsAre("84.00FPS", "74.40FPS", "68.64FPS"));

    counter.S_SetIsShow(false);
    EXPECT_FALSE(text.node().activeSelf());
    // Without a text the counter goes on measuring: 68.64 x 0.6 + 24 = 65.18.
    counter.text = {};
    counter.S_SetIsShow(true);
    runSeconds(0.5);
    EXPECT_NEAR(counter.lastFps, 65.18f, 0.01f);
}

TEST_F(ViewsTest, PlatformChecksFollowTheDevice) {
    const struct {
        Platform platform;
        // Two rows are easy to misread: the Windows editor counts as Windows, and the Mac editor
        // counts as both iOS and macOS.
        bool android, editor, win, winEditor, ios, mac;
    } cases[] = {
        {Platform::Android, true, false, false, false, false, false},
        {Platform::WindowsEditor, false, true, true, true, false, false},
        {Platform::MacEditor, false, true, false, false, true, true},
        {Platform::IOS, false, false, false, false, true, false},
    };
    for (const auto& expected : cases) {
        Device::setPlatform(expected.platform);
        EXPECT_EQ(PlatformUtil::isAndroid(), expected.android);
        EXPECT_EQ(PlatformUtil::isEditor(), expected.editor);
        EXPECT_EQ(PlatformUtil::isEditorAndroid(), expected.editor);
        EXPECT_EQ(PlatformUtil::isWin(), expected.win);
        EXPECT_EQ(PlatformUtil::isWinEditor(), expected.winEditor);
        EXPECT_EQ(PlatformUtil::isIOS(), expected.ios);
        EXPECT_EQ(PlatformUtil::isMacOS(), expected.mac);
        // These three answers are the same on each of the four platforms, and the name is
        // "Android" even on iOS.
        EXPECT_TRUE(PlatformUtil::isAndroidOrEditorSimulate());
        EXPECT_FALSE(PlatformUtil::isIpad());
        EXPECT_EQ(PlatformUtil::PlatformName(), "Android");
    }
    EXPECT_FALSE(PlatformUtil::isCalvisto());
    // The size has to match exactly, in either orientation: 2436 x 1125 has the same proportions
    // as 1624 x 750 and is still refused.
    for (const auto& [width, height, isX] : {std::tuple(1624, 750, true), {750, 1624, true}, {2436, 1125, false}}) {
        Screen::setResolution(width, height);
        EXPECT_EQ(PlatformUtil::isiPhoneX(), isX) << width << " x " << height;
    }
}

TEST_F(ViewsTest, TheShaderFixWorksOnlyInTheMacEditor) {
    Node& model = Node::create("model", &canvas(), NodeKind::Plain);
    model.addComponent<MeshRenderer>();
    Node::create("part", &model, NodeKind::Plain).addComponent<MeshRenderer>();
    std::vector<std::string> lines;
    const base::LogSubscription log([&](const base::LogLine& line) { lines.push_back(line.text); });
    // Reports the log as unfiltered, so that an empty list below means that nothing was written
    // and not that a line was held back.
    struct AllLines : ToolkitLines {
        bool IsFilterLog() const override { return false; }
    };
    const AllLines toolkit;
    // The fixture's platform is Android at this point, so both calls return without a trace, the
    // one on null included.
    ShaderTools::FixShader(&model);
    ShaderTools::FixShader(nullptr);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_THAT(toolkit.lines, IsEmpty());

    Device::setPlatform(Platform::MacEditor);
    ShaderTools::FixShader(&model);
    // One line for each of the two renderers, the child's included, and then a single summary that
    // carries their count.
    EXPECT_THAT(lines, Contains("ShaderTools.FixShader............Lit ").Times(2));
    EXPECT_THAT(toolkit.lines, ElementsAre(AllOf(StartsWith("FixShader_____model...........2"), EndsWith("#990266#"))));
}

} // namespace
} // namespace app::ToolkitUtils
