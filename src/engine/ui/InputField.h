// A text that the user edits, with the keyboard or an input method.
#pragma once

#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/input/TextEditor.h"
#include "engine/ui/Control.h"

namespace engine {

class InputField : public Control, public SelectHandler, public DragHandler, public HoverHandler {
public:
    static void describe(Schema<InputField> schema);

    InputField() : Control(false) {}

    std::string text() const;
    /// Reports a change, as typing does.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    TextEditor::Rules& rules() { return _editor.rules; }
    /// In characters.
    int caretPosition() const { return static_cast<int>(_editor.caret()); }
    void setCaretPosition(int position) { _editor.moveTo(std::max(position, 0)); }

    bool isFocused() const { return _focused; }
    void focus();
    void blur();
    /// Whether the last edit ended with Enter.
    bool wasSubmitted() const { return _submitted; }

    void onPointerDown(const PointerEvent& event) override;
    bool acceptsDrag(const PointerEvent& event) const override { return _focused && event.movedSideways(); }
    void onDrag(const PointerEvent& event) override;
    PointerShape pointerShape() const override { return isInteractable() ? PointerShape::Text : PointerShape::Arrow; }
    void onFocusGained() override;
    void onFocusLost() override { endEdit(false); }
    void whileFocused() override;

    Ref<Text> textComponent;
    Ref<Text> placeholder;
    Signal<std::string> onValueChanged;
    /// On Enter, and when the focus goes.
    Signal<std::string> onEndEdit;
    /// On Enter only, after `onEndEdit`: where a form is sent from its last field.
    Signal<std::string> onSubmit;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void handleKey(const input::KeyPressed& press);
    void handleShortcut(const input::KeyPressed& press);
    /// Tab moves on to the next field that the user could tap, Shift and Tab back; both go round.
    void focusNeighbour(int step);
    void endEdit(bool submitted);
    void leave();
    void moveCaretTo(Vec2 pointInText, bool selecting);
    void show();
    void showCaret();
    void scrollTo(const Rect& caret);

    TextEditor _editor;
    std::u32string _composition;
    Color _caretColor = Color::black();
    Vec2 _scroll{0}; ///< How far the text is moved to keep the caret in view.
    double _blinkStart = 0;
    bool _focused = false;
    bool _submitted = false;
};

} // namespace engine
