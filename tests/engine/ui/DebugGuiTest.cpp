/*
 * Feeds pointer and key events to an overlay, runs frames, and reads back the overlay's own
 * counters and the nodes that its passes leave in the scene. Fed input takes effect when frames
 * run: onGui then changes taps, edits or name, and the tests compare those or the texts under
 * "DebugGui of tester". Widgets are hit by position, so the points used in the tests have to stay
 * inside the rectangles that onGui passes.
 */
#include "engine/ui/DebugGui.h"
#include "engine/graphics/HitTest.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class Overlay : public DebugGui {
public:
    static void describe(Schema<Overlay>) {}

    void onGui() override {
        // Formatted before the button below is asked, so a tap counted in this pass reaches the
        // label in the next one.
        label({20, 20, 300, 48}, fmt::format("taps {}", taps));
        if (button({20, 80, 200, 64}, "Add"))
            ++taps;
        // Nothing here asks for false. A pass that leaves the call out is expected to have its
        // fields at the left again, which the centring test checks.
        if (centred)
            setFieldsCentred(true);
        if (textField({20, 160, 300, 64}, name))
            ++edits;
        if (taps > 1) {
            // Set just before the last label, so "taps", "Add" and the field keep 24 in this pass.
            // The next pass is expected to begin at 24 again, not at 40.
            setFontSize(40);
            label({20, 240, 300, 48}, "twice");
        }
    }

    int taps = 0;
    int edits = 0;
    bool centred = false;
    std::string name = "first";
};
REGISTER_COMPONENT(Overlay);

/// A point of the screen given from the top left, as a rectangle of the overlay is.
Vec2 fromTopLeft(float x, float y) {
    // Screen points count y from the bottom. On a screen 1334 high, the overlay's y of 112 becomes
    // 1222.
    return {x, static_cast<float>(Screen::height()) - y};
}

class DebugGuiTest : public EngineTest {
protected:
    // Press and release are fed with frames run between them, so the overlay has a pass while the
    // pointer is down and another after it is up.
    static void click(Vec2 point) {
        Input::feed(input::PointerPressed{point});
        runFrames();
        Input::feed(input::PointerReleased{point});
        runFrames();
    }

    // Gives each visible text with its font size, such as "Add 24", in the order of the children.
    // Texts that are switched off are left out, and without an overlay node the list is empty.
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        const Ref<Node> overlay = Scenes::find("DebugGui of tester");
        if (overlay)
            for (const auto& text : overlay->componentsInChildren<Text>())
                if (text->isActiveAndEnabled())
                    texts.push_back(fmt::format("{} {}", text->text(), text->fontSize()));
        return texts;
    }
};

TEST_F(DebugGuiTest, ButtonsAndFieldsAnswerTheRealPointerAndKeyboardAboveTheApp) {
    // An app button under the overlay's button never hears of the click.
    int appTaps = 0;
    // This size puts the app's button beneath the overlay's, so the click at (120, 112) could land
    // on either.
    Node& below = build(R"(<button size="750 1334"/>)");
    below.require<Button>().onClick.add([&] { ++appTaps; });
    Overlay& gui = Node::create("tester").addComponent<Overlay>();
    runFrames();

    click(fromTopLeft(120, 112));
    runFrames();
    EXPECT_EQ(gui.taps, 1);
    EXPECT_EQ(appTaps, 0);

    // Beside the overlay, the app has the pointer.
    click(fromTopLeft(600, 600));
    // The overlay's rectangles end at x 320 and y 288, so (600, 600) lies outside them all.
    EXPECT_EQ(appTaps, 1);

    click(fromTopLeft(120, 112));
    runFrames();
    EXPECT_EQ(gui.taps, 2);

    // Typed into the field, the text comes back to the caller.
    click(fromTopLeft(100, 190));
    Input::feed(input::TextTyped{" 吉他"});
    runFrames(2);
    EXPECT_EQ(gui.name, "first 吉他");
    // Two frames ran after the typing but one edit is counted: textField is true just for the pass
    // in which the text changed.
    EXPECT_EQ(gui.edits, 1);
    // And what the caller sets shows in the field once it has lost the focus.
    Input::feed(input::KeyPressed{Key::Enter});
    // Enter has to take the focus away before name is set, as the field shows the caller's text
    // once it is no longer being typed into.
    runFrames();
    gui.name = "second";
    runFrames();
    EXPECT_EQ(gui.edits, 1);
    // What is hit is a graphic of the field, so the InputField itself is looked up among its node
    // and parents.
    const Graphic* field = graphicAt(fromTopLeft(100, 190));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->node().componentInParents<InputField>()->text(), "second");
}

TEST_F(DebugGuiTest, ShowsWhatThisPassAsksForAndGoesWithItsOwner) {
    Overlay& gui = Node::create("tester").addComponent<Overlay>();
    runFrames();
    using testing::ElementsAre;
    EXPECT_THAT(shownTexts(), ElementsAre("taps 0 24", "Add 24", "first 24"));
    // Above 1, the pass asks for one more label; back at 0 that label has to vanish though nothing
    // removes it explicitly.
    gui.taps = 2;
    runFrames();
    EXPECT_THAT(shownTexts(), ElementsAre("taps 2 24", "Add 24", "first 24", "twice 40"));
    // Where a label stands is from the top left.
    const Graphic* label = graphicAt(fromTopLeft(30, 250));
    EXPECT_EQ(label, nullptr); // Labels do not catch the pointer.
    gui.taps = 0;
    runFrames();
    EXPECT_THAT(shownTexts(), ElementsAre("taps 0 24", "Add 24", "first 24"));

    gui.setEnabled(false);
    runFrames();
    EXPECT_EQ(graphicAt(fromTopLeft(120, 112)), nullptr);
    gui.setEnabled(true);
    runFrames();
    EXPECT_NE(graphicAt(fromTopLeft(120, 112)), nullptr);
    gui.node().destroy();
    runFrames();
    // The widgets hang under a node of their own, found by name, so destroying the owner has to
    // take that node along.
    EXPECT_FALSE(Scenes::find("DebugGui of tester"));
}

TEST_F(DebugGuiTest, CentresTheFieldsOfThePassThatAsksAndNoOther) {
    Overlay& gui = Node::create("tester").addComponent<Overlay>();
    runFrames();
    // Looks the field up anew at each call, so it holds no pointer to a graphic across frames.
    const auto fieldAnchor = [] {
        const Graphic* field = graphicAt(fromTopLeft(100, 190));
        return field ? field->node().componentInParents<InputField>()->textComponent->alignment() : TextAnchor{};
    };
    EXPECT_EQ(fieldAnchor(), TextAnchor::MiddleLeft);
    gui.centred = true;
    runFrames();
    EXPECT_EQ(fieldAnchor(), TextAnchor::MiddleCenter);
    gui.centred = false;
    runFrames();
    EXPECT_EQ(fieldAnchor(), TextAnchor::MiddleLeft);
}

} // namespace
} // namespace engine
