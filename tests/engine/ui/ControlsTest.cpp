/*
 * Checks the controls as a user meets them: pages are built from XML, pointer and key events are
 * fed to Input, and frames run so that the controls can react. The helpers of the fixture send
 * events in groups, and frames run after a group and not between its events. Tests then read
 * tints, texts, the clipboard, positions or the reports that listeners collected. The order of
 * reports matters in many of them, so listeners append to a vector that is compared whole.
 */
#include "base/Text.h"
#include "engine/graphics/Image.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PickerWheel.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>

namespace engine {

using testing::ElementsAre;

class Controls : public EngineTest {
protected:
    static void send(std::initializer_list<input::Event> events) {
        for (const input::Event& event : events)
            Input::feed(event);
        // Events of one call are fed together before frames run; a test that needs frames between
        // two events calls send() twice.
        runFrames();
    }

    static void fling(Vec2 from, Vec2 stepPerFrame) {
        send({input::PointerPressed{from}});
        // Moves `from`, a copy of the caller's point, by five steps and releases at the last one.
        // A step of {0, 40} drags 200 in all.
        for (int frame = 0; frame < 5; ++frame)
            send({input::PointerMoved{from += stepPerFrame}});
        send({input::PointerReleased{from}});
    }

    /// A field with the focus, whose reports of changes go to `changes`.
    InputField& focusedField(std::vector<std::string>& changes) {
        auto& field = build("<input/>").require<InputField>();
        // The listener holds a reference to `changes`, so the vector must outlive any edit of the
        // field.
        field.onValueChanged.add([&](std::string text) { changes.push_back(text); });
        tap(field.node());
        return field;
    }

    // The centre of a screen of 750 by 1334, where a control built without a position is expected.
    static constexpr Vec2 middle{375, 667};
};

TEST_F(Controls, AButtonShowsThePressAndMayDestroyItsPage) {
    // A Ref turns false once its node is destroyed, which is how the end of the test sees that the
    // page is gone.
    const Ref<Node> page =
        build(R"(<page><button name="ok"/><button name="off" y="200" interactable="false"/></page>)");
    int taps = 0;
    page->at<Button>("off").onClick.add([&] { ++taps; });
    // Destroys the page, and the button with it, while that button is still reporting its click.
    page->at<Button>("ok").onClick.add([&] { page->destroy(); });
    tap(page->at("off"));
    EXPECT_EQ(taps, 0);

    send({input::PointerPressed{middle}});
    EXPECT_NE(page->at<Image>("ok").tint(), Color::white());
    // Released 500 away from the button, the press ends without a click: the tint goes back and
    // the page is still there to be asked.
    send({input::PointerReleased{middle + Vec2(0, 500)}});
    EXPECT_EQ(page->at<Image>("ok").tint(), Color::white());
    tap(page->at("ok"));
    EXPECT_FALSE(page);
}

// A press shows as plainly on the night screens' dark buttons as on light ones: lit there, darkened here.
TEST_F(Controls, APressShowsOnDarkAndLightButtonsAlike) {
    // Each colour comes with whether a press should make it lighter.
    for (const auto& [colour, lighter] : {std::pair{"#383A41", true}, {"#FFFFFF", false}, {"#FF871B", false}}) {
        const Ref<Node> page = build(fmt::format(R"(<page><button name="b" color="{}"/></page>)", colour));
        const Image& image = page->at<Image>("b");
        send({input::PointerPressed{middle}});
        const Color own = image.color();
        const Color tint = image.tint();
        // Summed over the channels, as the shown colour is clamped to white.
        const float change = std::min(own.r * tint.r, 1.0f) + std::min(own.g * tint.g, 1.0f) +
                             std::min(own.b * tint.b, 1.0f) - own.r - own.g - own.b;
        EXPECT_GE(std::abs(change), 0.1f) << colour;
        EXPECT_EQ(change > 0, lighter) << colour;
        send({input::PointerReleased{middle}});
        // Clears the place under `middle`, so the next press meets the button of the next page.
        page->destroy();
    }
}

TEST_F(Controls, OnlyTheLeftButtonPressesAControl) {
    const Ref<Node> page = build(R"(<page><button name="ok"/></page>)");
    int taps = 0;
    page->at<Button>("ok").onClick.add([&] { ++taps; });
    for (const int button : {1, 2}) {
        // The fields are position, number of clicks, shift and button, and any button but 0 must
        // leave the control alone.
        send({input::PointerPressed{middle, 1, false, button}});
        EXPECT_EQ(page->at<Image>("ok").tint(), Color::white()) << button;
        EXPECT_EQ(Input::touchCount(), 0) << button;
        send({input::PointerReleased{middle, button}});
    }
    EXPECT_EQ(taps, 0);
    // The same button still takes an ordinary tap, so the zero above is not due to a button that
    // cannot be reached.
    tap(page->at("ok"));
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, PressingARowLeavesItsDisabledButtonFaded) {
    Node& row = build(R"(<tap size="700 200"><button name="off" right="0" size="80" interactable="false"/></tap>)");
    tap(row);
    // The fade of a disabled button is part of its tint, which the press and release of the row
    // around it must not reset.
    EXPECT_LT(row.at<Image>("off").tint().a, 0.5f);
}

TEST_F(Controls, AGroupTurnsTheOldToggleOffFirst) {
    Node& group =
        build(R"(<node with="ToggleGroup"><toggle name="a" checked="true"/><toggle name="b" x="200"/></node>)");
    std::vector<std::string> reports;
    // `name` is captured by value, because the loop variable is gone by the time a toggle reports.
    for (const std::string name : {"a", "b"})
        group.at<Toggle>(name).onValueChanged.add([&, name](bool on) { reports.push_back(name + (on ? "+" : "-")); });
    tap(group.at("b"));
    // This tap and the setIsOn(true) after it add a single "b+" between them and no "b-": the
    // toggle that is on in a group cannot be tapped off.
    tap(group.at("b"));
    group.at<Toggle>("b").setIsOn(true);
    EXPECT_THAT(reports, ElementsAre("a-", "b+", "b+"));
}

TEST_F(Controls, AFieldShowsCompositionButReportsOnlyFinishedText) {
    std::vector<std::string> changes;
    InputField& field = focusedField(changes);

    // Enter arrives while the text is still being composed, so it must not submit the field, and
    // no change is reported yet.
    send({input::TextComposed{"jita"}, input::KeyPressed{Key::Enter}});
    EXPECT_EQ(field.textComponent->text(), "jita");
    send({input::TextTyped{"吉他"}, input::KeyPressed{Key::Q}});
    // The focused field takes the key, so code that polls Input does not see it pressed.
    EXPECT_FALSE(Input::keyDown(Key::Q));

    const auto control = [](Key key) { return input::KeyPressed{.key = key, .control = true}; };
    // Selects, cuts, pastes twice and submits. The cut reports an empty text, the first paste "吉他"
    // and the second the doubled text; selecting and Enter report nothing.
    send({control(Key::A), control(Key::X), control(Key::V), control(Key::V), input::KeyPressed{Key::Enter}});
    EXPECT_THAT(changes, ElementsAre("吉他", "", "吉他", "吉他吉他"));
    EXPECT_TRUE(field.wasSubmitted());
    // Submitting also ends the editing, so Input has no caret left to show.
    EXPECT_FALSE(Input::textCaret());
}

TEST_F(Controls, AFieldShowsAnEditBeforeItReportsItSoThatAListenerMeasuresTheTextAsEdited) {
    auto& field = build(R"(<input multi-line="true"/>)").require<InputField>();
    std::vector<std::string> shown;
    std::vector<float> heights;
    field.onValueChanged.add([&](const std::string&) {
        // Read inside the listener: were the report sent before the display was updated, this
        // would give the text from before the edit.
        shown.push_back(field.textComponent->text());
        heights.push_back(field.textComponent->preferredHeight());
    });
    tap(field.node());
    send({input::TextTyped{"吉他"}, input::KeyPressed{Key::Enter}});
    EXPECT_THAT(shown, ElementsAre("吉他", "吉他\n"));
    ASSERT_EQ(heights.size(), 2u);
    // Enter adds a second, empty line, and the height measured within the report must already
    // count it.
    EXPECT_GT(heights[1], heights[0] * 1.5f);
}

TEST_F(Controls, TabGoesRoundTheFieldsInReadingOrderThatATapCouldReach) {
    // The fields are written out of reading order on purpose: by place, phone and country share
    // the upper line and code comes below. The box spans 480 to 600 from the top and so covers the
    // field `hidden`, while `off` takes no input.
    Node& page = build(R"(<page>
        <input name="code" top="300" left="0"/>
        <input name="phone" top="100" left="0"/>
        <input name="country" top="100" right="0" size="200 80"/>
        <input name="hidden" top="500" left="0"/>
        <box name="cover" top="480" left="0" right="0" height="120" color="white"/>
        <input name="off" top="700" left="0" interactable="false"/>
    </page>)");
    // Returns the names of all focused fields, so two fields focused at once would show up as
    // well.
    const auto focused = [&] {
        std::vector<std::string> names;
        for (const std::string name : {"phone", "country", "code", "hidden", "off"})
            if (page.at<InputField>(name).isFocused())
                names.push_back(name);
        return names;
    };
    std::vector<std::vector<std::string>> seen;
    tap(page.at("phone"));
    // Three steps forward go to country, to code and round to phone; the step back from there
    // wraps to code again.
    for (const bool back : {false, false, false, true}) {
        send({input::KeyPressed{.key = Key::Tab, .shift = back}});
        seen.push_back(focused());
    }
    EXPECT_THAT(seen,
                ElementsAre(ElementsAre("country"), ElementsAre("code"), ElementsAre("phone"), ElementsAre("code")));
}

TEST_F(Controls, ADoubleClickInAFieldSelectsAWordAndATripleClickAll) {
    auto& field = build(R"(<input size="600 80" text="hello 小星星"/>)").require<InputField>();
    tap(field.node());
    // On the first letters, as the mouse gives its presses.
    const Rect text = field.textComponent->node().worldRect();
    const Vec2 point{text.min.x + 10, text.center().y};
    const auto pressWith = [&](int clicks) {
        send({input::PointerPressed{point, clicks}, input::PointerReleased{point}});
        // Copies in a second send, after frames have run on the press, and thereby makes the
        // selection readable.
        send({input::KeyPressed{.key = Key::C, .control = true}});
        return Input::clipboard();
    };
    // Emptied first, so that text left from before cannot pass for a copied selection.
    Input::setClipboard("");
    EXPECT_EQ(pressWith(2), "hello");
    EXPECT_EQ(pressWith(3), "hello 小星星");
    // A single click leaves the caret among the letters, and typing replaces nothing.
    send({input::PointerPressed{point}, input::PointerReleased{point}});
    send({input::TextTyped{"x"}});
    // "hello 小星星" has nine characters, and the typed one makes ten; had any been selected, typing
    // would have replaced them.
    EXPECT_EQ(base::characterCount(field.text()), 10);
}

// A field may show its text in a rich text, for pictures drawn over it; what is typed there is still plain text.
TEST_F(Controls, WhatIsTypedIntoARichTextShowsAsItIsAndTheCaretLandsWhereItIsShown) {
    auto& field =
        build(R"(<box with="InputField" size="600 80" text-component="Text"><text name="Text" anchor="fill"/></box>)")
            .require<InputField>();
    tap(field.node());
    send({input::TextTyped{"a<b>c&amp;"}});
    // The tag and the entity must appear as typed; markup taken at its word would swallow "<b>"
    // and turn "&amp;" into "&".
    EXPECT_EQ(field.textComponent->plainText(), "a<b>c&amp;");
    const Rect text = field.textComponent->node().worldRect();
    // One unit inside the right end of the drawn text, so that the click should put the caret
    // after its last character.
    const Vec2 end{text.min.x + field.textComponent->layout().bounds().width() - 1, text.center().y};
    send({input::PointerPressed{end}, input::PointerReleased{end}, input::TextTyped{"!"}});
    EXPECT_EQ(field.text(), "a<b>c&amp;!");
}

// Before the first character, typed or the placeholder's, the caret keeps a gap from its glyph and stays in the clip.
TEST_F(Controls, TheCaretAtTheStartOfAFieldStandsClearOfTheFirstCharacter) {
    // With an empty text the placeholder is what shows, so both kinds of first character are
    // tried.
    for (const char* text : {"", "小星星"}) {
        auto& field = build(fmt::format(R"(<input placeholder="想学哪首歌" text="{}"/>)", text)).require<InputField>();
        tap(field.node());
        send({input::KeyPressed{Key::Home}});
        const Text& shown = *text ? *field.textComponent : *field.placeholder;
        // The character's rectangle is local to the text, so its left edge is converted before it
        // is compared with world rectangles.
        const float first = shown.node().toWorld({shown.layout().characterRect(0).min, 0}).x;
        // The caret is drawn by the first child of the text's node.
        const Node& mark = field.textComponent->node().child(0);
        ASSERT_TRUE(mark.activeSelf()) << text;
        // The gap is at least 1 wide, while the next check keeps the mark from being pushed out of
        // the viewport's left edge.
        EXPECT_LE(mark.worldRect().max.x, first - 1) << text;
        EXPECT_GE(mark.worldRect().min.x, field.node().at("Viewport").worldRect().min.x) << text;
    }
}

TEST_F(Controls, ThePointerShowsATextCursorOverAFieldThatTakesTextUntilTheFieldGoes) {
    Node& page = build(R"(<page>
        <input name="on" top="100" left="0"/>
        <input name="off" top="300" left="0" interactable="false"/>
    </page>)");
    const auto shapeOver = [&](const std::string& name) {
        send({input::PointerMoved{page.at(name).worldRect().center()}});
        return Input::pointerShape();
    };
    EXPECT_EQ(shapeOver("on"), PointerShape::Text);
    EXPECT_EQ(shapeOver("off"), PointerShape::Arrow);
    // Back over the live field, so that the arrow below can come just from the field's
    // disappearance; the pointer does not move again.
    EXPECT_EQ(shapeOver("on"), PointerShape::Text);
    page.at("on").destroy();
    runFrames();
    EXPECT_EQ(Input::pointerShape(), PointerShape::Arrow);
}

TEST_F(Controls, AShiftClickInAFieldSelectsFromTheCaret) {
    auto& field = build(R"(<input size="600 80" text="hello 小星星"/>)").require<InputField>();
    tap(field.node());
    // Puts the caret in front of the first character, which becomes the fixed end of the
    // selection.
    send({input::KeyPressed{Key::Home}});
    Input::setClipboard("");
    const Rect text = field.textComponent->node().worldRect();
    // Just inside the right edge of the text's rectangle, which has to count as the end of the
    // text.
    const Vec2 end{text.max.x - 1, text.center().y};
    send({input::PointerPressed{.position = end, .shift = true}, input::PointerReleased{end}});
    send({input::KeyPressed{.key = Key::C, .control = true}});
    EXPECT_EQ(Input::clipboard(), "hello 小星星");
}

TEST_F(Controls, ControlAndZUndoesAnEditAndReportsItAsTypingDoes) {
    std::vector<std::string> changes;
    focusedField(changes);
    send({input::TextTyped{"吉他"}, input::KeyPressed{Key::Backspace}});
    // The first key undoes the Backspace and the second, with shift, redoes it; both are reported
    // like typed edits.
    send({input::KeyPressed{.key = Key::Z, .control = true},
          input::KeyPressed{.key = Key::Z, .shift = true, .control = true}});
    EXPECT_THAT(changes, ElementsAre("吉他", "吉", "吉他", "吉"));
}

TEST_F(Controls, ControlMakesTheCaretAndErasingKeysGoByWords) {
    auto& field = build(R"(<input size="600 80" text="hello 小星星"/>)").require<InputField>();
    tap(field.node());
    // The three Chinese characters count as one word, and the space before them stays.
    send({input::KeyPressed{Key::End}, input::KeyPressed{.key = Key::Backspace, .control = true}});
    EXPECT_EQ(field.text(), "hello ");
    // Selects back over the word together with the space that follows it, so the copy is "hello "
    // with its space.
    send({input::KeyPressed{.key = Key::Left, .shift = true, .control = true},
          input::KeyPressed{.key = Key::C, .control = true}});
    EXPECT_EQ(Input::clipboard(), "hello ");
}

TEST_F(Controls, EscapeClosesAnOpenDropdownAndNothingElse) {
    Node& dropdown = build(R"(<dropdown options="a|b"/>)");
    tap(dropdown);
    ASSERT_TRUE(dropdown.at("Popup").activeSelf());
    send({input::KeyPressed{Key::Escape}});
    EXPECT_FALSE(dropdown.at("Popup").activeSelf());
    // The dropdown uses the key up, so the page behind it does not also react to Escape.
    EXPECT_FALSE(Input::keyDown(Key::Escape));
}

TEST_F(Controls, ADropdownListWiderThanItsBoxStaysOnTheScreen) {
    for (const char* side : {"left", "right"}) {
        // An overhang of 95 at a distance of 20 from the edge would reach 75 past the screen, so
        // the list has to shift inwards.
        Node& dropdown = build(fmt::format(R"(<dropdown options="a|b" {}="20" top="300" list-overhang="95"/>)", side));
        tap(dropdown);
        runFrames();
        const Rect box = dropdown.worldRect();
        const Rect list = dropdown.at("Popup/List").worldRect();
        // The list is wider than the box by the overhang on both sides; dividing by the local size
        // turns 95 into a share of the world width.
        EXPECT_NEAR(list.width(), box.width() * (1 + 2 * 95.0f / dropdown.size().x), 0.5f) << side;
        EXPECT_GT(list.min.x, 0) << side;
        EXPECT_LT(list.max.x, Screen::width()) << side;
        dropdown.require<Dropdown>().close();
    }
}

TEST_F(Controls, AFlungListCoastsAndATouchStopsItWithoutATap) {
    auto& scroll =
        build(R"(<scroll content-height="9000"><tap name="row" anchor="fill"/></scroll>)").require<ScrollRect>();
    int taps = 0;
    scroll.content->at<Button>("row").onClick.add([&] { ++taps; });
    runSeconds(0.1);
    // No value means that nothing is due, so a list at rest does not ask for updates.
    EXPECT_EQ(scroll.updateDueIn(), std::nullopt);
    fling(middle, {0, 40});
    runSeconds(0.2);
    // Coasting, it needs every frame; at rest, none.
    EXPECT_EQ(scroll.updateDueIn(), 0.0);
    // Press and release come together while the list is moving: they catch it, and the row
    // underneath must not take them for a tap.
    send({input::PointerPressed{middle}, input::PointerReleased{middle}});
    const float caughtAt = scroll.content->anchoredPosition().y;
    runSeconds(1);
    // The drag covered just 200, so a position past 500 proves that the list went on by itself.
    EXPECT_GT(caughtAt, 500);
    EXPECT_EQ(scroll.content->anchoredPosition().y, caughtAt);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(scroll.updateDueIn(), std::nullopt);

    // Drags 500 back and lets go with speed, so the list runs against its start; it must settle
    // there, where the normalised position is 1.
    fling(middle, {0, -100});
    runSeconds(2);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-5);
}

TEST_F(Controls, NestedViewsEachTakeTheirOwnAxisAndReportMovesByCodeOnce) {
    auto& pager = build(R"(<scroll-row><node size="750 1334"><scroll name="list" content-height="3000"/></node>
                                       <node width="750"/></scroll-row>)")
                      .require<ScrollRect>();
    auto& list = pager.content->child(0).at<ScrollRect>("list");
    runFrames();
    // Mostly vertical, so the inner list takes it; the 20 sideways must not move the pager.
    drag(middle, {20, 300});
    // Mostly horizontal, so the pager takes it, and the list has to stay at 300.
    drag(middle, {-200, 20});
    EXPECT_NEAR(list.content->anchoredPosition().y, 300, 0.1);
    EXPECT_NEAR(pager.content->anchoredPosition().x, -200, 0.1);

    std::vector<float> reports;
    list.onValueChanged.add([&](Vec2 position) { reports.push_back(position.y); });
    // Two moves by code before the next frame: just the final position, 0, is to be reported, and
    // the further frames must not repeat it.
    list.content->setAnchoredY(100);
    list.setVerticalNormalizedPosition(0);
    runFrames(3);
    EXPECT_THAT(reports, ElementsAre(testing::FloatNear(0, 1e-5)));
}

TEST_F(Controls, TheWheelSettlesOnARow) {
    auto& wheel = build(R"(<scroll-column with="PickerWheel" anchor="center" size="300">
                             <node height="100"/><node height="100"/><node height="100"/></scroll-column>)")
                      .require<PickerWheel>();
    runFrames();
    wheel.snapTo(0);
    // Rows are 100 high, so a drag of 70 ends nearer to row 1 than to row 0, and the wheel has to
    // finish the remaining 30 itself.
    drag(middle, {0, 70});
    runSeconds(1);
    EXPECT_EQ(wheel.index(), 1);
    // Coming to rest means that the centre of the chosen row lies on the centre of the wheel.
    EXPECT_NEAR(wheel.content->child(1).worldRect().center().y, middle.y, 0.01);
}

TEST_F(Controls, AColumnGrowsWithItsWrappedTextAndSkipsHiddenChildren) {
    // Padding leaves 300 of the 320 for content. Fifteen characters of 28 need 420, so the text
    // wraps to two lines.
    Node& column = build(R"(<column style="fit-height" width="320" padding="10" spacing="5" stretch="true">
                              <text name="text" style="paragraph fit-height">一二三四五六七八九十一二三四五</text>
                              <node active="false"/>
                              <row name="row" height="50" spacing="20"><node width="80"/><node name="rest" style="flex"/></row>
                            </column>)");
    // Lays the column out at once, so the sizes can be read without running a frame.
    forceRebuildLayout(column);
    const float textHeight = column.at("text").size().y;
    EXPECT_NEAR(textHeight, 2 * 28 * 1.4, 5);
    // A single spacing of 5 is counted: the inactive child adds neither height nor a second gap.
    EXPECT_EQ(column.size().y, 10 + textHeight + 5 + 50 + 10);
    // The flexible node gets what the row has left: 300 - 80 - 20 = 200.
    EXPECT_EQ(column.at("row/rest").size().x, 200);
}

} // namespace engine
