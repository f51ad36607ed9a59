#include "engine/input/Input.h"

#include "base/Text.h"
#include "engine/input/TextEditor.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Input, ATapWithinOneFrameIsSeenForThatFrameOnly) {
    Input::reset();
    Input::feed(input::PointerPressed{{10, 20}});
    Input::feed(input::PointerReleased{{12, 20}});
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
    const struct {
        TextEditor::Rules rules;
        const char* typed;
        const char* expected;
    } cases[] = {
        {{ContentType::Integer}, "-1-2.a3", "-123"},      {{ContentType::Decimal}, "1.2.3", "1.23"},
        {{ContentType::Digits, 4}, "+86 13800", "8613"},  {{ContentType::Alphanumeric}, "a弦1_", "a1"},
        {{ContentType::Standard, 3}, "吉他🎸谱", "吉他🎸"}, {{}, "a\r\nb", "a b"},
        {{.multiLine = true}, "a\r\nb", "a\nb"},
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
    editor.eraseForward();
    editor.moveLeft(true);
    editor.moveLeft(true);
    EXPECT_EQ(toUtf8(editor.selectedText()), "星星");

    editor.insert(U"幸运");
    editor.moveTo(1);
    editor.eraseBackward();
    editor.eraseBackward();
    EXPECT_EQ(toUtf8(editor.text()), "幸运");
    EXPECT_EQ(editor.caret(), 0u);
}

} // namespace engine
