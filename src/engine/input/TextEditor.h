// The text of an input field with its caret and selection, and the edits that typing makes to them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Which characters can be typed. A password takes any, and is shown as dots.
enum class ContentType { Standard, Integer, Decimal, Digits, Alphanumeric, Password };

/// Positions count characters (code points). The caret steps over what shows as one: a letter with its marks, an emoji
/// with its skin tone or the others joined to it, a flag.
class TextEditor {
public:
    struct Rules {
        ContentType contentType = ContentType::Standard;
        int characterLimit = 0; ///< 0 is no limit.
        bool multiLine = false;
    };

    /// How far the caret keys and the erasing keys go: with Control, a word at a time.
    enum class Step { Character, Word };

    Rules rules;

    const std::u32string& text() const { return _text; }
    /// Takes any characters, up to the limit. A caret at the end stays at the end. What could be undone is forgotten.
    void setText(std::u32string text);

    size_t caret() const { return _caret; }
    /// The end of the selection that stays while the caret moves.
    size_t anchor() const { return _anchor; }
    size_t selectionStart() const { return std::min(_caret, _anchor); }
    size_t selectionEnd() const { return std::max(_caret, _anchor); }
    bool hasSelection() const { return _caret != _anchor; }
    std::u32string selectedText() const;

    void moveTo(size_t position, bool selecting = false);
    /// A word step goes over the blanks and then the word next to the caret; in a password, to the end.
    void moveLeft(bool selecting, Step step = Step::Character);
    void moveRight(bool selecting, Step step = Step::Character);
    void selectAll();
    /// The run of letters and digits, of Chinese characters or of blanks at the position; any other character alone.
    void selectWordAt(size_t position);

    /// Replaces the selection by those of the characters that the rules allow, as many as the limit leaves room for.
    void insert(std::u32string_view typed);
    void eraseSelection();
    void eraseBackward(Step step = Step::Character);
    void eraseForward(Step step = Step::Character);

    /// Takes back the last edit, with the caret and selection from before it. Letters typed one after another are one
    /// edit.
    void undo();
    void redo();

private:
    struct Snapshot {
        std::u32string text;
        size_t caret = 0;
        size_t anchor = 0;
    };

    Snapshot snapshot() const { return {_text, _caret, _anchor}; }
    /// What an edit changed, so that it can be undone.
    void keep(Snapshot before);
    void restore(std::vector<Snapshot>& from, std::vector<Snapshot>& to);
    void removeSelection();

    /// Whether the rules let `character` follow `added`, which is going in at the caret; the limit is not asked.
    bool accepts(char32_t character, std::u32string_view added) const;
    size_t wordStartBefore(size_t position) const;
    size_t wordEndAfter(size_t position) const;

    std::u32string _text;
    size_t _caret = 0;
    size_t _anchor = 0;
    std::vector<Snapshot> _undoable, _redoable;
    /// Where the last letter typed went, while typing more joins that edit.
    size_t _typedUntil = std::u32string::npos;
};

} // namespace engine
