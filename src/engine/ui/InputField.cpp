/*
 * Joins a `TextEditor`, which holds the text, caret and selection, to the focus, the frame's input
 * and the text component on screen. While the field is focused, `whileFocused` feeds it the
 * frame's events, and presses and drags move the caret or select. `_composition` is what an input
 * method has not yet committed: it is drawn at the caret but is no part of `text()`. `show`
 * derives the text, marks and scroll from this state, so a change is seen only after it runs. The
 * ways of losing the focus meet in `leave`, which acts once for each time the field had it.
 */
#include "engine/ui/InputField.h"

#include "base/Text.h"
#include "engine/graphics/HitTest.h"
#include "engine/graphics/Image.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Shows these rectangles, which are in the text's space, as the children of `text`.
void showMarks(Node& text, std::span<const Rect> rects, Color color) {
    // Marks are made as needed and then kept, with the spare ones hidden. They take no raycasts,
    // so a tap finds what is behind them. All children of `text` count as marks, so nothing else
    // may be put below it.
    while (text.childCount() < std::ssize(rects))
        Node::create("Mark", text).addComponent<Image>().setRaycastTarget(false);
    for (size_t index = 0; Node * mark : text.children()) {
        mark->setActive(index < rects.size());
        if (index < rects.size()) {
            mark->setSizeDelta(rects[index].size());
            mark->setLocalPosition({rects[index].center(), 0});
            mark->require<Image>().setColor(color);
        }
        ++index;
    }
}

/// The fields below `root` that a tap could reach now, in reading order: by rows from the top, each from the left.
std::vector<InputField*> reachableFields(Node& root) {
    std::vector<InputField*> fields;
    for (const Ref<InputField>& field : root.componentsInChildren<InputField>()) {
        // Tested at the centre: a field covered there by something else, such as a dialog, is
        // passed over.
        const Graphic* top =
            field->node().activeInHierarchy() ? graphicAt(field->node().worldRect().center()) : nullptr;
        if (field->isInteractable() && top && top->node().isWithin(field->node()))
            fields.push_back(field.get());
    }
    std::ranges::sort(fields, {}, [](const InputField* field) {
        const Rect rect = field->node().worldRect();
        // Negated because y grows upwards. Rounded so that tops at 99.8 and 100.1 count as one row
        // and the left edge decides.
        return std::pair(-std::round(rect.max.y), rect.min.x);
    });
    return fields;
}

// The rules are members of the editor and not of the field, so the schema reaches them through
// this getter and setter.
template <class Value>
auto ruleAccess(Value TextEditor::Rules::*rule) {
    return std::pair([rule](InputField& field) { return field.rules().*rule; },
                     [rule](InputField& field, Value value) { field.rules().*rule = value; });
}

} // namespace

REGISTER_COMPONENT(InputField);

void InputField::describe(Schema<InputField> schema) {
    using enum ContentType;
    const auto [limit, setLimit] = ruleAccess(&TextEditor::Rules::characterLimit);
    const auto [multiLine, setMultiLine] = ruleAccess(&TextEditor::Rules::multiLine);
    const auto [content, setContent] = ruleAccess(&TextEditor::Rules::contentType);
    Control::describe(schema);
    schema.field("text-component", &InputField::textComponent)
        .field("placeholder-component", &InputField::placeholder)
        .field("caret-color", &InputField::_caretColor)
        .property("limit", limit, setLimit)
        .property("multi-line", multiLine, setMultiLine)
        .choice("content-type", content, setContent,
                {{"standard", Standard},
                 {"integer", Integer},
                 {"decimal", Decimal},
                 {"digits", Digits},
                 {"alphanumeric", Alphanumeric},
                 {"password", Password}})
        .property("text", &InputField::text, &InputField::setTextWithoutNotify)
        .event("change", &InputField::onValueChanged)
        .event("end-edit", &InputField::onEndEdit)
        .event("submit", &InputField::onSubmit);
}

std::string InputField::text() const {
    return toUtf8(_editor.text());
}

void InputField::setText(std::string_view value) {
    // What the editor holds before and after is compared, not `value` itself, so only a real
    // change is reported.
    const std::string before = text();
    setTextWithoutNotify(value);
    if (text() != before)
        onValueChanged.emit(text());
}

void InputField::setTextWithoutNotify(std::string_view value) {
    _editor.setText(toUtf32(value));
    show();
}

void InputField::onEnable() {
    Control::onEnable();
    // A single line runs on and is scrolled sideways; several lines wrap and are scrolled up and
    // down, as `scrollTo` expects.
    textComponent->setHorizontalOverflow(rules().multiLine ? HorizontalOverflow::Wrap : HorizontalOverflow::Overflow);
    show();
}

void InputField::onDisable() {
    leave();
}

void InputField::focus() {
    // Only asks for the selection; the field's own state follows in `onFocusGained`.
    EventSystem::setSelected(node());
}

void InputField::blur() {
    endEdit(false);
}

void InputField::onFocusGained() {
    // Gives the selection straight back. The `onFocusLost` that follows does nothing, as
    // `_focused` was not set.
    if (!isInteractable())
        return EventSystem::setSelected({});
    _focused = true;
    _blinkStart = Time::now(Clock::Real);
    _editor.moveTo(_editor.text().size());
    show();
}

void InputField::leave() {
    // Lowered first: clearing the selection below calls `onFocusLost` on this same field, and
    // `endEdit` then returns at once.
    if (!std::exchange(_focused, false))
        return;
    _composition.clear();
    Input::setTextCaret(std::nullopt);
    // When the focus has already gone to another node, the selection is that node's and stays.
    if (EventSystem::selected().get() == &node())
        EventSystem::setSelected({});
}

void InputField::endEdit(bool submitted) {
    if (!_focused)
        return;
    // Set and shown before the signals, so that listeners find `wasSubmitted` and the field in
    // their final state. Disabling goes through `leave` alone and sends neither signal.
    _submitted = submitted;
    leave();
    show();
    onEndEdit.emit(text());
    if (submitted)
        onSubmit.emit(text());
}

void InputField::moveCaretTo(Vec2 pointInText, bool selecting) {
    // During a composition the layout holds characters that the editor does not, so an index from
    // it would not fit the editor's text.
    if (_focused && _composition.empty())
        _editor.moveTo(textComponent->layout().indexAt(pointInText), selecting);
}

void InputField::onPointerDown(const PointerEvent& event) {
    // With Shift, the selection runs from where the caret was.
    moveCaretTo(event.positionIn(textComponent->node()), event.shift);
    // Clicks on a password only place the caret, so a double click does not show where its words
    // end.
    if (!_focused || !_composition.empty() || rules().contentType == ContentType::Password)
        return;
    if (event.clicks == 2)
        _editor.selectWordAt(_editor.caret());
    else if (event.clicks >= 3)
        _editor.selectAll();
}

void InputField::onDrag(const PointerEvent& event) {
    // The selection runs from where the press put the caret.
    moveCaretTo(event.positionIn(textComponent->node()), true);
}

void InputField::whileFocused() {
    for (const input::Event& event : Input::events()) {
        // Asked before each event, since an earlier key of the same frame, such as Tab, may have
        // ended the edit.
        if (!_focused)
            return;
        const std::string before = text();
        if (const auto* typed = std::get_if<input::TextTyped>(&event)) {
            // Committed text takes the place of what was being composed.
            _composition.clear();
            _editor.insert(toUtf32(typed->text));
        } else if (const auto* composed = std::get_if<input::TextComposed>(&event)) {
            _composition = toUtf32(composed->text);
        } else if (const auto* press = std::get_if<input::KeyPressed>(&event); press && _composition.empty()) {
            // While a composition is open, the keys are the input method's: Backspace shortens the
            // composition and must not erase committed text as well.
            handleKey(*press);
        } else {
            continue;
        }
        // Starts the blink again, so that the caret is visible while the user types or moves it.
        _blinkStart = Time::now(Clock::Real);
        if (text() == before)
            continue;
        // Shown first: a listener that measures the text, as a field that grows with it does, measures this edit.
        show();
        onValueChanged.emit(text());
    }
    // A listener may have destroyed the field. Otherwise this runs in frames without input too,
    // which is what makes the caret blink.
    if (alive())
        show();
}

void InputField::handleKey(const input::KeyPressed& press) {
    const auto step = press.control ? TextEditor::Step::Word : TextEditor::Step::Character;
    switch (press.key) {
    case Key::Backspace: return _editor.eraseBackward(step);
    case Key::Delete: return _editor.eraseForward(step);
    case Key::Left: return _editor.moveLeft(press.shift, step);
    case Key::Right: return _editor.moveRight(press.shift, step);
    default: break;
    }
    // The keys above read Control as a step by words, so they have to come before the shortcuts.
    if (press.control)
        return handleShortcut(press);
    switch (press.key) {
    case Key::Escape: return endEdit(false);
    case Key::Tab: return focusNeighbour(press.shift ? -1 : 1);
    case Key::Enter: return rules().multiLine ? _editor.insert(U"\n") : endEdit(true);
    case Key::Home: return _editor.moveTo(0, press.shift);
    case Key::End: return _editor.moveTo(_editor.text().size(), press.shift);
    case Key::Up:
    case Key::Down: {
        // Aims one caret height above or below the caret's middle and takes the index there: a
        // caret 20 tall with its middle at 50 aims at 70 for Up.
        const Rect caret = textComponent->layout().caretRect(_editor.caret());
        return moveCaretTo(caret.center() + Vec2(0, press.key == Key::Up ? caret.height() : -caret.height()),
                           press.shift);
    }
    default: return;
    }
}

void InputField::focusNeighbour(int step) {
    Node* root = &node();
    while (root->parent())
        root = root->parent();
    const std::vector<InputField*> fields = reachableFields(*root);
    const auto self = std::ranges::find(fields, this);
    // The field itself is not in the list when something covers its centre; the focus then stays.
    if (fields.size() < 2 || self == fields.end())
        return;
    const auto count = std::ssize(fields);
    // The added `count` serves the step back from the first field: of three, (0 - 1) % 3 is -1,
    // which becomes 2.
    fields[((self - fields.begin() + step) % count + count) % count]->focus();
}

void InputField::handleShortcut(const input::KeyPressed& press) {
    const Key key = press.key;
    // Tested before plain Z, which would take the shifted key too.
    if ((key == Key::Z && press.shift) || key == Key::Y)
        _editor.redo();
    else if (key == Key::Z)
        _editor.undo();
    if (key == Key::A)
        _editor.selectAll();
    if (key == Key::V)
        _editor.insert(toUtf32(Input::clipboard()));
    // X copies here and erases below, so the order matters.
    if ((key == Key::C || key == Key::X) && _editor.hasSelection() && rules().contentType != ContentType::Password)
        Input::setClipboard(toUtf8(_editor.selectedText()));
    if (key == Key::X)
        _editor.eraseSelection();
}

void InputField::show() {
    // The text can be set before there is a component to show it; `onEnable` calls this again.
    if (!textComponent)
        return;
    std::u32string shown = _editor.text();
    // One bullet stands for each character, so the editor's indices fit the masked text as well.
    if (rules().contentType == ContentType::Password)
        shown.assign(shown.size(), U'•');
    shown.insert(_editor.caret(), _composition);
    // Typed text is plain even where the text component reads tags: unread, "<b>" would vanish and every caret after
    // it would stand a few characters off.
    const std::string plain = toUtf8(shown);
    textComponent->setText(textComponent->richText() ? escapeMarkup(plain) : plain);
    // Asks the shown text, so the placeholder goes as soon as a composition begins.
    if (placeholder)
        placeholder->setEnabled(shown.empty());
    showCaret();
}

void InputField::showCaret() {
    Node& text = textComponent->node();
    const TextLayout& layout = textComponent->layout();
    if (!_focused) {
        // Without the focus `scrollTo` ignores the caret and moves the text back to its start.
        scrollTo(layout.caretRect(0));
        return showMarks(text, {}, _caretColor);
    }

    // The caret blinks once a second, shown for the first part of each, and is drawn wider than the layout's line.
    constexpr double blinkSeconds = 1, shownSeconds = 0.6;
    const Vec2 caretHalfWidth(1.5f, 0);
    // The caret stands behind the composed text, where the next character will appear.
    const size_t index = _editor.caret() + _composition.size();
    const Rect caret = layout.caretRect(index);
    std::vector<Rect> marks;
    for (size_t selected = _editor.selectionStart(); selected < _editor.selectionEnd(); ++selected)
        marks.push_back(layout.characterRect(selected));
    // A selection is drawn instead of the caret. 2.3 seconds after the blink began the remainder
    // is 0.3 and the caret shows; at 2.7 it is hidden.
    if (marks.empty() && std::fmod(Time::now(Clock::Real) - _blinkStart, blinkSeconds) < shownSeconds) {
        // Between two characters the caret stands on the gap; before a line's first one, and before the placeholder
        // of an empty field, it stands wholly to the left with a point to spare, as it would touch the glyph.
        const bool lineStart = layout.lines()[layout.lineOf(index)].first == index;
        const Vec2 shift = lineStart ? -caretHalfWidth - Vec2(1, 0) : Vec2(0);
        marks.push_back({caret.min - caretHalfWidth + shift, caret.max + caretHalfWidth + shift});
    }
    showMarks(text, marks, _caretColor.withAlpha(_editor.hasSelection() ? 0.3f : 1));
    scrollTo(caret);
    // Reported in world space, and also while the blink hides the caret.
    Input::setTextCaret(Rect{text.toWorld({caret.min, 0}), text.toWorld({caret.max, 0})});
}

void InputField::scrollTo(const Rect& caret) {
    Node& text = textComponent->node();
    // 0 is x, for a single line; 1 is y, for several.
    const int axis = rules().multiLine;
    Vec2 scroll(0);
    if (_focused) {
        const Rect box = text.rect();
        const Rect whole = textComponent->layout().bounds();
        // No further than the text reaches, and then as far as the caret needs.
        scroll[axis] = std::clamp(_scroll[axis], std::min((box.max - whole.max)[axis], 0.0f),
                                  std::max((box.min - whole.min)[axis], 0.0f));
        // In a box from 0 to 100 with text up to 250, a caret at 180 to 181 and no scroll so far
        // gives 100 - 181, so the text moves by -81.
        scroll[axis] = std::min(std::max(scroll[axis], (box.min - caret.min)[axis]), (box.max - caret.max)[axis]);
    }
    // Only the difference is added, which keeps the position that the text had of its own: from
    // -81 to -100 it moves by -19.
    text.setAnchoredPosition(text.anchoredPosition() + scroll - std::exchange(_scroll, scroll));
}

} // namespace engine
