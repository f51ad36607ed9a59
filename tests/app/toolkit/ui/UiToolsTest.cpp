/*
 * Tests the toolkit's UI helpers on nodes built from markup: pointers, hit tests, counting and
 * wrapping text, font fitting, staged scaling and spinning parts. Input is fed as events and takes
 * effect when a frame runs, so checks on it follow runFrames or the fixture's helpers. Animated
 * components are sampled after a known time and compared with the value due at that moment.
 * UiToolsTest keeps the names of the pointer callbacks in the order in which they came.
 */
#include "app/toolkit/ui/CObjRotaction.h"
#include "app/toolkit/ui/CStageTransform.h"
#include "app/toolkit/ui/CText.h"
#include "app/toolkit/ui/CUIPointer.h"
#include "app/toolkit/ui/CUITools.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/TextMesh.h"
#include "engine/text/Font.h"
#include "engine/ui/Layout.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

using namespace testing;

class UiToolsTest : public engine::EngineTest {
protected:
    /// A pointer on a white square in the middle of the screen that writes down its callbacks.
    CUIPointer& pointer() {
        Node& target = build(R"(<box name="target" size="200"/>)");
        CUIPointer& pointer = CUIPointer::Get(target, 7);
        // A table of member pointers lets one loop fill the nine callbacks, each with a lambda
        // that owns its name.
        const std::pair<CUIPointer::PointerCallback CUIPointer::*, const char*> fields[] = {
            {&CUIPointer::onClick, "click"},
            {&CUIPointer::onClickLeft, "click left"},
            {&CUIPointer::onClickRight, "click right"},
            {&CUIPointer::onPress, "press"},
            {&CUIPointer::onPressRight, "press right"},
            {&CUIPointer::onLift, "lift"},
            {&CUIPointer::onDragBeginEvent, "drag begin"},
            {&CUIPointer::onDragEvent, "drag"},
            {&CUIPointer::onDragEndEvent, "drag end"},
        };
        for (const auto& [field, name] : fields)
            pointer.*field = [this, name = std::string(name)](CUIPointer&) { calls.push_back(name); };
        return pointer;
    }

    static void click(Vec2 at, int button) {
        // Press and release fall on separate frames, so the target sees a whole click. Button 0 is
        // the left one and 1 the right one.
        Input::feed(input::PointerPressed{at, 1, false, button});
        runFrames();
        Input::feed(input::PointerReleased{at, button});
        runFrames();
    }

    std::vector<std::string> calls;
};

TEST_F(UiToolsTest, APointerSplitsClicksByButton) {
    CUIPointer& target = pointer();
    // A node has one pointer: a second Get returns the existing component and only replaces its
    // index, 7 by 3.
    EXPECT_EQ(&CUIPointer::Get(target.node(), 3), &target);
    EXPECT_EQ(target.index, 3);
    const Vec2 centre = target.node().worldRect().center();
    click(centre, 1);
    // The general callback comes before the one for the button, both at the press and at the
    // click, and the lift falls between them.
    EXPECT_THAT(calls, ElementsAre("press", "press right", "lift", "click", "click right"));
    EXPECT_EQ(target.o_PointerEventData.button, 1);
    calls.clear();
    click(centre, 0);
    EXPECT_THAT(calls, ElementsAre("press", "lift", "click", "click left"));
}

TEST_F(UiToolsTest, DragsReachTheDragRootFirstWhenThereIsOne) {
    CUIPointer& target = pointer();
    drag(target.node().worldRect().center(), {0, 120});
    // A superset, since a drag also brings a press and a lift and may report several moves.
    EXPECT_THAT(calls, IsSupersetOf({"drag begin", "drag", "drag end"}));
    calls.clear();

    Node& root = build(R"(<node name="root"/>)");
    CUIPointer& receiver = CUIPointer::Get(root, 0);
    receiver.onDragBeginEvent = [this](CUIPointer&) { calls.push_back("root begin"); };
    target.set_o_dragRoot(&root);
    drag(target.node().worldRect().center(), {0, 120});
    // An ASSERT, because the comparison of positions below means something only if the root was
    // called at all.
    ASSERT_THAT(calls, Contains("root begin"));
    EXPECT_LT(std::ranges::find(calls, "root begin"), std::ranges::find(calls, "drag begin"));
}

TEST_F(UiToolsTest, TheUiLayerIsTheDefaultOfTheHitTest) {
    Node& target = build(R"(<box name="target" size="200"/>)");
    // The hit test asks about the current pointer position, which this event sets in the next
    // frame.
    Input::feed(input::PointerMoved{target.worldRect().center()});
    runFrames();
    EXPECT_TRUE(CUITools::IsClickUI());
    const uint8_t other[] = {8};
    EXPECT_FALSE(CUITools::IsClickUI(other));
    // Moving the node to layer 8 swaps the two answers: the default test now misses it and the one
    // given that layer finds it.
    target.setLayer(8);
    EXPECT_FALSE(CUITools::IsClickUI());
    EXPECT_TRUE(CUITools::IsClickUI(other));
    EXPECT_TRUE(CUITools::IsClickUIObj([](Node& node) { return node.name() == "target"; }));
    // An empty predicate matches nothing and must not be called.
    EXPECT_FALSE(CUITools::IsClickUIObj({}));
    EXPECT_EQ(CUITools::mousePosition(), Vec3(target.worldRect().center(), 0));
}

TEST_F(UiToolsTest, ACountShowsEachStepOnItsOwnFrameAndEndsOnce) {
    Text& text = build(R"(<text name="count" size="200 60"/>)").require<Text>();
    int ends = 0;
    CText::TextChange(text, 0, 30, [&] { ++ends; });
    // Read straight after the call, this is already "1": the first step is taken at once and the
    // starting 0 is not shown.
    std::vector<std::string> shown{text.text()};
    // Ten frames more than the 30 steps need, so a second end event would be noticed.
    for (int frame = 0; frame < 40; ++frame) {
        runFrames();
        if (shown.back() != text.text())
            shown.push_back(text.text());
    }
    std::vector<std::string> expected;
    for (int i = 1; i <= 30; ++i)
        expected.push_back(std::to_string(i));
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiToolsTest, BreaksLinesAtTheWidthBetweenTags) {
    // Figures are all as wide as one another, as tables need.
    const Font& font = Font::regular();
    const int figure = font.advancePixels(U'0', 28);
    // The cases measure their width in figures, so they hold only if the digits are equally wide.
    ASSERT_EQ(font.advancePixels(U'3', 28), figure);
    struct Case {
        const char* message;
        const char* broken;
        int lines;
    };
    // With room for two figures, a break follows as soon as a line is full, even at the end of the
    // text: "0123" gains a last empty line and counts 3. Breaks and tabs already in the message
    // are dropped first. Tags are not split, though the line that opens with one holds a figure
    // less. A "<" that closes nowhere stays as plain text.
    const Case cases[] = {
        {"012", "01\r\n2", 2},
        {"0123", "01\r\n23\r\n", 3},
        {"<b>0123</b>", "<b>0\r\n12\r\n3</b>", 3},
        {"0\r\n1\t23", "01\r\n23\r\n", 3},
        {"x<y", "x<y", 1},
    };
    for (const Case& c : cases) {
        int lines = 0;
        EXPECT_EQ(CText::TextStringLinefeed(font, 28, false, c.message, 2.0f * figure, lines), c.broken) << c.message;
        EXPECT_EQ(lines, c.lines) << c.message;
    }
    EXPECT_EQ(CText::GetTextStringLength(font, 28, false, "0123"), 4 * figure);

    // A text mesh at a scale of 5 measures the width in its node's units, twice over, and gives its layout the height
    // of its lines.
    Node& mesh = Node::create("mesh", {}, NodeKind::Plain);
    mesh.setLocalScale(Vec3(5));
    auto& textMesh = mesh.addComponent<TextMesh>();
    auto& layout = mesh.addComponent<LayoutElement>();
    EXPECT_EQ(CText::TextStringLinefeed(textMesh, "0123", static_cast<float>(figure)), "01\r\n23\r\n");
    // Three lines of 28 and a quarter line more make 91, halved to 45.5.
    EXPECT_FLOAT_EQ(layout.preferredHeight, (28 * 3 + 28 * 0.25f) / 2);
}

TEST_F(UiToolsTest, BestFitTextsShrinkToTheirWidthButNoFurtherThanOne) {
    Node& box = build(R"(<node><text name="fits" size="120 60" wrap="false" overflow="true" best-fit="true"
                         font-size="40">一二三四五六</text>
                         <text name="tiny" y="200" size="1 60" wrap="false" overflow="true" best-fit="true"
                         font-size="20">一二三四五六</text>
                         <text name="plain" y="-200" size="120 60" wrap="false" overflow="true"
                         font-size="40">一二三四五六</text></node>)");
    // At size 40 the six characters take about 240 units, twice the room, so "fits" has to come
    // down to about 20. "tiny" cannot fit at any size and stops at 1. "plain" overflows as well
    // but keeps its size, since it does not ask for best fit.
    CUITextTools::BatchRefreshTextSize();
    const Text& fits = box.at<Text>("fits");
    EXPECT_LE(fits.preferredWidth(), 120);
    EXPECT_LT(fits.fontSize(), 40);
    EXPECT_EQ(box.at<Text>("tiny").fontSize(), 1);
    EXPECT_EQ(box.at<Text>("plain").fontSize(), 40);
}

TEST_F(UiToolsTest, StagesAlternateEverySecond) {
    Node& node = build(R"(<node name="mover" size="10"/>)");
    auto& stages = node.addComponent<CStageTransform>();
    C_Stage there;
    there.isUseLocalScale = true;
    there.localScale = Vec3(2);
    there.localScaleEase = Ease::Linear;
    // Copies the scale flag and the easing too, so the stages differ only in their target.
    C_Stage back = there;
    back.localScale = Vec3(1);
    // Set before the first frame runs, so the component begins with its stages in place.
    stages.stages = {there, back};
    std::vector<float> scales;
    for (int second = 0; second < 4; ++second) {
        runSeconds(1);
        scales.push_back(node.localScale().x);
    }
    // Each sample falls on a change of stage. At one unit a second the tolerance of 0.05 is about
    // three frames, and the third value shows that the list starts over after its last stage.
    EXPECT_THAT(scales,
                ElementsAre(FloatNear(2, 0.05f), FloatNear(1, 0.05f), FloatNear(2, 0.05f), FloatNear(1, 0.05f)));
}

TEST_F(UiToolsTest, PartsSpinForwardUnlessTheyMayReverse) {
    Node& wheel = build(R"(<node name="wheel" size="100 300"><node name="part"/></node>)");
    auto& rotation = wheel.addComponent<CObjRotaction>();
    // The radius is taken from the width, 100, and not from the height of 300.
    EXPECT_EQ(rotation.originRadius, 100);
    rotation.isCanReverse = false;
    rotation.ii = 1;
    // The second entry has no node. The spin, and the hiding at the end, must pass over it.
    rotation.rotactionArray = {{wheel.find("part"), {0, 0, 90}}, {{}, {0, 0, 90}}};
    runSeconds(0.5);
    EXPECT_NEAR(wheel.find("part")->localEulerAngles().z, 45, 1);
    rotation.SetRedius(50);
    // The new radius is applied as a scale of the whole node: 50 / 100 = 0.5.
    EXPECT_EQ(wheel.localScale(), Vec3(0.5f));
    rotation.S_SetRotation(0, 10);
    EXPECT_NEAR(wheel.find("part")->worldEulerAngles().z, 10, 0.01f);
    rotation.S_SetPartShowOrHide(false);
    EXPECT_FALSE(wheel.find("part")->activeSelf());
}

} // namespace
} // namespace app::ToolkitUtils
