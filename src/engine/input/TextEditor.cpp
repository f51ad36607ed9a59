#include "engine/input/TextEditor.h"

#include "base/Text.h"

namespace engine {
namespace {

using base::clusterEnd;

/// A Chinese keyboard in its full-width mode types digits, letters and signs as wide forms of their own: a field for
/// numbers or codes takes them as the plain ones they stand for, rather than dropping them.
char32_t narrowed(char32_t character) {
    constexpr char32_t wideFirst = U'\uFF01', wideLast = U'\uFF5E', plainFirst = U'!';
    return character >= wideFirst && character <= wideLast ? character - wideFirst + plainFirst : character;
}

bool isDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool isLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z');
}

/// What a double click selects, and a word step goes over: a run of one of the first three kinds, or one other.
enum class Kind { Word, Chinese, Blank, Other };

Kind kindOf(char32_t character) {
    if (base::isSpace(character))
        return Kind::Blank;
    if (isDigit(character) || isLetter(character) || character == U'_' ||
        (character >= U'\u00C0' && character < U'\u2000'))
        return Kind::Word;
    return (character >= U'\u3400' && character <= U'\u9FFF') || (character >= U'\uF900' && character <= U'\uFAFF')
               ? Kind::Chinese
               : Kind::Other;
}

/// The start of the last cluster before `end`.
size_t clusterStart(std::u32string_view text, size_t end) {
    size_t start = 0;
    for (size_t next = 0; next < end; next = clusterEnd(text, next))
        start = next;
    return start;
}

/// A place within a cluster moves to its end, where the layout puts the characters that have no width of their own.
size_t boundaryFrom(std::u32string_view text, size_t position) {
    size_t boundary = 0;
    while (boundary < position)
        boundary = clusterEnd(text, boundary);
    return boundary;
}

/// Keeps at most `room` characters, and of what shows as one character all or nothing: a flag cut in half would show
/// a letter, and a family cut after a joiner would join whatever is typed next.
void keepWithin(std::u32string& text, size_t room) {
    if (text.size() <= room)
        return;
    size_t end = 0;
    for (size_t next = clusterEnd(text, 0); next <= room; next = clusterEnd(text, next))
        end = next;
    text.resize(end);
}

} // namespace

void TextEditor::setText(std::u32string text) {
    if (rules.characterLimit > 0)
        keepWithin(text, rules.characterLimit);
    const bool atEnd = _caret == _text.size();
    _text = std::move(text);
    moveTo(atEnd ? _text.size() : _caret);
    _undoable.clear();
    _redoable.clear();
    _typedUntil = std::u32string::npos;
}

std::u32string TextEditor::selectedText() const {
    return _text.substr(selectionStart(), selectionEnd() - selectionStart());
}

void TextEditor::moveTo(size_t position, bool selecting) {
    _caret = boundaryFrom(_text, std::min(position, _text.size()));
    if (!selecting)
        _anchor = _caret;
    // Letters typed after the caret went elsewhere, even if it came back, are an edit of their own.
    _typedUntil = std::u32string::npos;
}

void TextEditor::moveLeft(bool selecting, Step step) {
    if (step == Step::Word)
        moveTo(wordStartBefore(_caret), selecting);
    else if (hasSelection() && !selecting)
        moveTo(selectionStart());
    else
        moveTo(clusterStart(_text, _caret), selecting);
}

void TextEditor::moveRight(bool selecting, Step step) {
    if (step == Step::Word)
        moveTo(wordEndAfter(_caret), selecting);
    else
        moveTo(hasSelection() && !selecting ? selectionEnd() : clusterEnd(_text, _caret), selecting);
}

size_t TextEditor::wordStartBefore(size_t position) const {
    if (rules.contentType == ContentType::Password)
        return 0;
    const auto kindBefore = [&](size_t end) { return kindOf(_text[clusterStart(_text, end)]); };
    while (position > 0 && kindBefore(position) == Kind::Blank)
        position = clusterStart(_text, position);
    if (position == 0)
        return 0;
    const Kind kind = kindBefore(position);
    do
        position = clusterStart(_text, position);
    while (kind != Kind::Other && position > 0 && kindBefore(position) == kind);
    return position;
}

size_t TextEditor::wordEndAfter(size_t position) const {
    if (rules.contentType == ContentType::Password)
        return _text.size();
    while (position < _text.size() && kindOf(_text[position]) == Kind::Blank)
        position = clusterEnd(_text, position);
    if (position == _text.size())
        return position;
    const Kind kind = kindOf(_text[position]);
    do
        position = clusterEnd(_text, position);
    while (kind != Kind::Other && position < _text.size() && kindOf(_text[position]) == kind);
    return position;
}

void TextEditor::selectAll() {
    _anchor = 0;
    _caret = _text.size();
}

void TextEditor::selectWordAt(size_t position) {
    if (_text.empty())
        return;
    const auto kindAt = [this](size_t index) { return kindOf(_text[index]); };
    // The cluster that holds the position, or at the end the last one. A caret at the end of a word stands for the word
    // rather than for what follows it.
    const size_t at = std::min(position, _text.size());
    size_t start = clusterStart(_text, boundaryFrom(_text, std::min(at + 1, _text.size())));
    const auto isText = [&](size_t index) { return kindAt(index) == Kind::Word || kindAt(index) == Kind::Chinese; };
    if (at == start && start > 0 && !isText(start) && isText(clusterStart(_text, start)))
        start = clusterStart(_text, start);
    const Kind kind = kindAt(start);
    size_t end = clusterEnd(_text, start);
    if (kind != Kind::Other) {
        while (start > 0 && kindAt(clusterStart(_text, start)) == kind)
            start = clusterStart(_text, start);
        while (end < _text.size() && kindAt(end) == kind)
            end = clusterEnd(_text, end);
    }
    _anchor = start;
    _caret = end;
}

void TextEditor::insert(std::u32string_view typed) {
    Snapshot before = snapshot();
    const bool continuesTyping = !hasSelection() && _caret == _typedUntil;
    removeSelection();
    // Put in at once: a long paste, character by character, would take seconds.
    std::u32string added;
    for (char32_t character : typed) {
        if (character == U'\t' || (character == U'\n' && !rules.multiLine))
            character = U' ';
        if (rules.contentType != ContentType::Standard && rules.contentType != ContentType::Password)
            character = narrowed(character);
        if (accepts(character, added))
            added += character;
    }
    if (rules.characterLimit > 0)
        keepWithin(added, rules.characterLimit - std::min<size_t>(_text.size(), rules.characterLimit));
    _text.insert(_caret, added);
    moveTo(_caret + added.size());
    if (_text == before.text)
        return;
    if (!continuesTyping)
        keep(std::move(before));
    _typedUntil = _caret;
}

void TextEditor::eraseSelection() {
    if (!hasSelection())
        return;
    keep(snapshot());
    removeSelection();
    _typedUntil = std::u32string::npos;
}

void TextEditor::removeSelection() {
    _text.erase(selectionStart(), selectionEnd() - selectionStart());
    moveTo(selectionStart());
}

void TextEditor::eraseBackward(Step step) {
    if (!hasSelection())
        moveLeft(true, step);
    eraseSelection();
}

void TextEditor::eraseForward(Step step) {
    if (!hasSelection())
        moveRight(true, step);
    eraseSelection();
}

void TextEditor::undo() {
    restore(_undoable, _redoable);
}

void TextEditor::redo() {
    restore(_redoable, _undoable);
}

void TextEditor::keep(Snapshot before) {
    constexpr size_t mostEdits = 100;
    _redoable.clear();
    _undoable.push_back(std::move(before));
    if (_undoable.size() > mostEdits)
        _undoable.erase(_undoable.begin());
}

void TextEditor::restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to) {
    if (from.empty())
        return;
    to.push_back(snapshot());
    Snapshot& last = from.back();
    _text = std::move(last.text);
    _caret = last.caret;
    _anchor = last.anchor;
    from.pop_back();
    _typedUntil = std::u32string::npos;
}

bool TextEditor::accepts(char32_t character, std::u32string_view added) const {
    const bool atStart = _caret == 0 && added.empty();
    const bool beforeSign = atStart && _text.starts_with(U'-');
    const bool fitsInteger = !beforeSign && (isDigit(character) || (character == U'-' && atStart));
    const auto hasPoint = [](std::u32string_view text) { return text.find(U'.') != std::u32string_view::npos; };
    switch (rules.contentType) {
    case ContentType::Integer: return fitsInteger;
    case ContentType::Decimal:
        return fitsInteger || (character == U'.' && !beforeSign && !hasPoint(_text) && !hasPoint(added));
    case ContentType::Digits: return isDigit(character);
    case ContentType::Alphanumeric: return isDigit(character) || isLetter(character);
    // Control characters draw nothing, delete and the C1 ones included.
    default: return (character >= U' ' && (character < U'\x7F' || character > U'\x9F')) || character == U'\n';
    }
}

} // namespace engine
