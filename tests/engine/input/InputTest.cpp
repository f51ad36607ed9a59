/*
 * Feeds made-up events to `Input` and edits to `TextEditor`, and checks what an app would then
 * see. `Input` is static state, so its tests begin with `reset()`; `feed()` queues events and
 * `beginFrame()` turns them into the state of one frame. An editor stands alone and applies its
 * rules as text goes in, so they are set first. Its positions count UTF-32 code points, not bytes
 * or visible characters.
 */
#include "engine/input/Input.h"

#include "base/Text.h"
#include "engine/input/TextEditor.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Input, ATapWithinOneFrameIsSeenForThatFrameOnly) {
    Input::reset();
    Input::feed(input::PointerPressed{{10, 20}});
    Input::feed(input::PointerReleased{{12, 20}});
    // Feeding alone changes nothing that can be read; the events wait for the next frame.
    EXPECT_TRUE(Input::events().empty());

    Input::beginFrame();
    ASSERT_EQ(Input::events().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<input::PointerPressed>(Input::events()[0]));
    EXPECT_EQ(std::get<input::PointerReleased>(Input::events()[1]).position, Vec2(12, 20));

    Input::beginFrame();
    EXPECT_TRUE(Input::events().empty());
}

TEST(Input, TheKeyThatEndsAnEditIsNoShortcut) {
    Input::reset();
    // A caret's rectangle tells `Input` that a text field is being edited. It is cleared only
    // after the frame has begun, as when Escape closes the field, so whose key it was must be
    // settled by then.
    Input::setTextCaret(Rect{});
    Input::feed(input::KeyPressed{Key::Escape});
    Input::beginFrame();
    Input::setTextCaret(std::nullopt);
    EXPECT_FALSE(Input::keyDown(Key::Escape));

    Input::feed(input::KeyPressed{Key::Escape});
    Input::beginFrame();
    EXPECT_TRUE(Input::keyDown(Key::Escape));
}

TEST(TextEditor, TypingKeepsToTheRules) {
    // A minus counts only at the start and a point only once: "-1-2.a3" gives "-123" and "1.2.3"
    // gives "1.23". The limit counts what is kept, so "+86 13800" with a limit of 4 gives "8613".
    // Full-width digits and signs become plain ones in number fields but stay as typed in free
    // text.
    const struct {
        TextEditor::Rules rules;
        const char* typed;
        const char* expected;
    } cases[] = {
        {{ContentType::Integer}, "-1-2.a3", "-123"},
        {{ContentType::Decimal}, "1.2.3", "1.23"},
        {{ContentType::Digits, 4}, "+86 13800", "8613"},
        {{ContentType::Alphanumeric}, "a弦1_", "a1"},
        {{ContentType::Standard, 3}, "吉他🎸谱", "吉他🎸"},
        {{}, "a\r\nb", "a b"},
        {{.multiLine = true}, "a\r\nb", "a\nb"},
        {{},
         "a\x1B\x7F"
         "b\u0085c",
         "abc"},
        {{ContentType::Digits}, "１３８ ００", "13800"},
        {{ContentType::Decimal}, "－１．５", "-1.5"},
        {{}, "１，２", "１，２"},
    };
    for (const auto& each : cases) {
        TextEditor editor;
        editor.rules = each.rules;
        editor.insert(toUtf32(each.typed));
        EXPECT_EQ(toUtf8(editor.text()), each.expected);
    }
}

TEST(TextEditor, EditsAtTheCaretAndOverTheSelection) {
    TextEditor editor;
    editor.setText(U"小星星");
    // Erases nothing, because `setText` leaves the caret at the end.
    editor.eraseForward();
    editor.moveLeft(true);
    editor.moveLeft(true);
    EXPECT_EQ(toUtf8(editor.selectedText()), "星星");

    // Replaces the two selected characters, giving "小幸运". The first backward erase from position 1
    // then removes "小", and the second finds nothing before the caret.
    editor.insert(U"幸运");
    editor.moveTo(1);
    editor.eraseBackward();
    editor.eraseBackward();
    EXPECT_EQ(toUtf8(editor.text()), "幸运");
    EXPECT_EQ(editor.caret(), 0u);
}

// A paste goes in whole, where the caret stands, which ends after it. What it costs is measured in the bench.
TEST(TextEditor, ALongPasteGoesInWholeAtTheCaret) {
    TextEditor editor;
    editor.rules.multiLine = true;
    editor.setText(U"[]");
    editor.moveTo(1);
    editor.insert(std::u32string(100'000, U'字'));
    EXPECT_EQ(editor.text().size(), 100'002u);
    EXPECT_EQ(editor.text().back(), U']');
    // One bracket and 100,000 characters stand before the caret, and the other bracket after it.
    EXPECT_EQ(editor.caret(), 100'001u);
}

TEST(TextEditor, ADoubleClickSelectsTheWordAtTheCaret) {
    const struct {
        size_t position;
        std::string_view selected;
    } cases[] = {
        // From its start to its end; Chinese as a run, blanks as one; punctuation and emoji alone; past the end.
        {0, "Am7"}, {2, "Am7"},      {3, "Am7"},       {4, "和弦"},    {6, "和弦"},    {7, "  "},
        {8, "!"},   {9, "👍🏽"}, {10, "👍🏽"}, {12, "guitar"}, {99, "guitar"},
    };
    for (const auto& [position, selected] : cases) {
        TextEditor editor;
        // Positions: "Am7" 0 to 2, a blank 3, "和弦" 4 and 5, blanks 6 and 7, "!" 8, the thumb 9 and
        // 10, a blank 11, "guitar" 12 to 17. At 3 and 6 the caret touches the end of a word, which
        // wins over the blank after it.
        editor.setText(U"Am7 和弦  !👍🏽 guitar");
        editor.selectWordAt(position);
        EXPECT_EQ(toUtf8(editor.selectedText()), selected) << position;
    }
    TextEditor empty;
    empty.selectWordAt(0);
    EXPECT_FALSE(empty.hasSelection());
}

TEST(TextEditor, AWordStepGoesOverTheBlanksAndTheWordBeside) {
    using Step = TextEditor::Step;
    TextEditor editor;
    editor.setText(U"Am7 和弦  !👍🏽 guitar");
    editor.moveTo(0);
    std::vector<size_t> stops;
    for (int step = 0; step < 6; ++step) {
        editor.moveRight(false, Step::Word);
        stops.push_back(editor.caret());
    }
    // A step right ends at the end of a word: from 3 it passes the blank and "和弦" to 6.
    // Punctuation and the emoji are words of their own. At the end, 18, the caret stays.
    EXPECT_EQ(stops, (std::vector<size_t>{3, 6, 9, 11, 18, 18}));
    stops.clear();
    for (int step = 0; step < 6; ++step) {
        editor.moveLeft(false, Step::Word);
        stops.push_back(editor.caret());
    }
    // A step left ends at the start of a word: from 12 it passes the blank and the thumb to 9.
    EXPECT_EQ(stops, (std::vector<size_t>{12, 9, 8, 4, 0, 0}));

    editor.moveRight(true, Step::Word);
    EXPECT_EQ(toUtf8(editor.selectedText()), "Am7");
    // A position past the end becomes the end, so "guitar" goes first. Erasing forward from 4 then
    // takes "和弦" and leaves the three blanks that stood around it.
    editor.moveTo(99);
    editor.eraseBackward(Step::Word);
    editor.moveTo(4);
    editor.eraseForward(Step::Word);
    EXPECT_EQ(toUtf8(editor.text()), "Am7   !👍🏽 ");

    // A password shows no words.
    editor.rules.contentType = ContentType::Password;
    editor.moveTo(5);
    editor.moveLeft(false, Step::Word);
    EXPECT_EQ(editor.caret(), 0u);
}

TEST(TextEditor, UndoTakesBackOneEditAtATimeAndLettersTypedInARowAreOne) {
    TextEditor editor;
    editor.setText(U"小");
    editor.moveTo(1);
    editor.insert(U"星");
    editor.insert(U"星");
    editor.eraseBackward();
    editor.selectAll();
    editor.insert(U"吉他");
    std::vector<std::string> seen;
    const auto step = [&](void (TextEditor::*change)()) {
        (editor.*change)();
        seen.push_back(toUtf8(editor.text()));
    };
    // There are three steps to undo: the two letters as one, the erasure, and the replacement of
    // the selection. The fourth undo and the fourth redo find nothing and leave the text as it is.
    for (int undo = 0; undo < 4; ++undo)
        step(&TextEditor::undo);
    for (int redo = 0; redo < 4; ++redo)
        step(&TextEditor::redo);
    // Nothing before the text that was set; the selection comes back with its text.
    EXPECT_EQ(seen, (std::vector<std::string>{"小星", "小星星", "小", "小", "小星星", "小星", "吉他", "吉他"}));
    editor.undo();
    EXPECT_EQ(toUtf8(editor.selectedText()), "小星");

    // A new edit drops what was undone; a caret moved between letters parts the typing.
    editor.insert(U"a");
    // "a" has replaced the selected "小星". Moving the caret ends that run of typing, so the later
    // undo takes back "b" alone.
    editor.moveTo(0);
    editor.insert(U"b");
    editor.redo();
    EXPECT_EQ(toUtf8(editor.text()), "ba");
    editor.undo();
    EXPECT_EQ(toUtf8(editor.text()), "a");

    // So does a caret moved away and back.
    editor.moveTo(1);
    editor.insert(U"c");
    editor.moveLeft(false);
    editor.moveRight(false);
    editor.insert(U"d");
    editor.undo();
    EXPECT_EQ(toUtf8(editor.text()), "ac");
}

TEST(TextEditor, TheCaretStepsOverWhatShowsAsOneCharacter) {
    // Each stands between two letters: a thumb with its skin tone, a family joined into one, a flag, an accented e,
    // a keycap, and a heart in colour.
    for (const std::u32string one :
         {U"👍🏽", U"👨‍👩‍👧", U"🇨🇳", U"e\u0301", U"1\uFE0F\u20E3", U"❤\uFE0F"}) {
        TextEditor editor;
        editor.setText(U"a" + one + U"b");
        // The character under test fills positions 1 to `one.size()`. The family is five code
        // points, three people and two joiners, so one step goes from 1 to 6.
        editor.moveTo(1);
        editor.moveRight(false);
        EXPECT_EQ(editor.caret(), 1 + one.size()) << toUtf8(one);
        editor.moveLeft(false);
        EXPECT_EQ(editor.caret(), 1u) << toUtf8(one);
        // A tap within it puts the caret after it, where its characters of no width lie.
        editor.moveTo(one.size());
        EXPECT_EQ(editor.caret(), 1 + one.size()) << toUtf8(one);
        editor.moveTo(1 + one.size());
        // One erasure removes all the code points, not just the last.
        editor.eraseBackward();
        EXPECT_EQ(toUtf8(editor.text()), "ab") << toUtf8(one);
    }
    // Two flags side by side are two.
    TextEditor flags;
    // A flag is a pair of code points, and pairs are counted from the start of the run: 0 and 1,
    // then 2 and 3. One step left from 4 therefore stops at 2.
    flags.setText(U"🇨🇳🇯🇵");
    flags.moveLeft(false);
    EXPECT_EQ(flags.caret(), 2u);
    flags.eraseForward();
    EXPECT_EQ(toUtf8(flags.text()), "🇨🇳");
}

TEST(TextEditor, ALimitKeepsWholeWhatShowsAsOneCharacter) {
    // Four characters at most: what would be cut in half is left out, whether typed or set.
    const struct {
        std::u32string_view given;
        std::u32string_view kept;
    } cases[] = {
        {U"ab👨‍👩‍👧", U"ab"},
        {U"ab🇨🇳🇯🇵", U"ab🇨🇳"},
        {U"abc👍🏽", U"abc"},
        {U"a👍🏽bc", U"a👍🏽b"},
        {U"e\u0301e\u0301e", U"e\u0301e\u0301"},
    };
    for (const auto& [given, kept] : cases) {
        TextEditor typed, set;
        // The limit counts code points: "ab" and the family make 7, so the family is left out
        // whole, while "ab" and one flag make just 4. Typing and setting take different ways in
        // and must agree.
        typed.rules.characterLimit = set.rules.characterLimit = 4;
        typed.insert(given);
        set.setText(std::u32string(given));
        EXPECT_EQ(typed.text(), kept) << toUtf8(given);
        EXPECT_EQ(set.text(), kept) << toUtf8(given);
    }
}

TEST(Input, TheMouseIsATouchThatCanBePolled) {
    Input::reset();
    struct Frame {
        std::vector<input::Event> events;
        int count;
        TouchPhase phase;
        Vec2 position, delta;
    };
    // Each row holds the events fed, then the count, phase, position and movement expected.
    // Movement is counted from the pointer's last place even if nothing was pressed there: a press
    // at {10, 20} after hovering at {5, 5} has moved {5, 15}. A move and a release in one frame
    // add up: {13, 24} to {15, 25} is {2, 1}.
    const Frame frames[] = {
        {{input::PointerMoved{{5, 5}}}, 0, {}, {}, {}},
        {{input::PointerPressed{{10, 20}}}, 1, TouchPhase::Began, {10, 20}, {5, 15}},
        {{}, 1, TouchPhase::Stationary, {10, 20}, {0, 0}},
        {{input::PointerMoved{{13, 24}}}, 1, TouchPhase::Moved, {13, 24}, {3, 4}},
        {{input::PointerMoved{{14, 24}}, input::PointerReleased{{15, 25}}}, 1, TouchPhase::Ended, {15, 25}, {2, 1}},
        {{}, 0, {}, {}, {}},
        // A click within one frame begins in it and ends in the next.
        {{input::PointerPressed{{1, 2}}, input::PointerReleased{{1, 2}}}, 1, TouchPhase::Began, {1, 2}, {-14, -23}},
        {{}, 1, TouchPhase::Ended, {1, 2}, {0, 0}},
        {{}, 0, {}, {}, {}},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        for (const input::Event& event : frame.events)
            Input::feed(event);
        Input::beginFrame();
        ASSERT_EQ(Input::touchCount(), frame.count) << index;
        if (frame.count > 0) {
            const Touch touch = Input::touch(0);
            EXPECT_EQ(touch.phase, frame.phase) << index;
            EXPECT_EQ(touch.position, frame.position) << index;
            EXPECT_EQ(touch.deltaPosition, frame.delta) << index;
        }
        ++index;
    }
    EXPECT_EQ(Input::pointerPosition(), Vec2(1, 2));
    // An index past the last touch gives a touch that has ended.
    EXPECT_EQ(Input::touch(3).phase, TouchPhase::Ended);
}

TEST(Input, KeysAreHeldUntilTheyComeUp) {
    Input::reset();
    Input::feed(input::KeyPressed{Key::Q});
    Input::beginFrame();
    EXPECT_TRUE(Input::keyDown(Key::Q));
    EXPECT_TRUE(Input::keyHeld(Key::Q));
    EXPECT_FALSE(Input::keyUp(Key::Q));

    Input::feed(input::KeyPressed{.key = Key::Q, .repeat = true});
    Input::beginFrame();
    // A repeat keeps the key held but is no new press.
    EXPECT_FALSE(Input::keyDown(Key::Q));
    EXPECT_TRUE(Input::keyHeld(Key::Q));

    Input::feed(input::KeyReleased{Key::Q});
    Input::beginFrame();
    EXPECT_FALSE(Input::keyHeld(Key::Q));
    EXPECT_TRUE(Input::keyUp(Key::Q));
    Input::beginFrame();
    // The release shows for one frame. A key that was never down, such as W, shows none.
    EXPECT_FALSE(Input::keyUp(Key::Q));
    EXPECT_FALSE(Input::keyUp(Key::W));

    // Typed into a field, a letter is no key of the app's.
    Input::setTextCaret(Rect{});
    Input::feed(input::KeyPressed{Key::W});
    Input::beginFrame();
    EXPECT_FALSE(Input::keyHeld(Key::W));
    Input::feed(input::KeyReleased{Key::W});
    Input::beginFrame();
    // The press went to the field, so its release isn't reported to the app either.
    EXPECT_FALSE(Input::keyUp(Key::W));
    Input::setTextCaret(std::nullopt);
}

} // namespace engine
