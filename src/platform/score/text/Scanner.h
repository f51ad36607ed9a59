// Walks through score text, or through one of its tokens, and reports what it cannot read.
#pragma once

#include "platform/score/model/Beat.h"

#include <string_view>

namespace platform::score {

struct SyntaxError {
    const char* where; ///< In the text being read.
    std::string reason;
};

/// A word of the format and what it stands for.
template <class T>
struct Named {
    std::string_view name;
    T value;
};

struct NamedPitch {
    int pitch;
    Spelling spelling;
};

/// Every failure throws a `SyntaxError`.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    std::string_view rest() const { return _rest; }
    bool atEnd() const { return _rest.empty(); }
    /// 0 at the end.
    char peek() const { return atEnd() ? '\0' : _rest.front(); }
    bool atDigit() const { return peek() >= '0' && peek() <= '9'; }
    bool atOneOf(std::string_view characters) const { return characters.find(peek()) != characters.npos; }

    /// Passes white space and comments.
    Scanner& skipSpace();
    char take();
    bool accept(char character);
    bool accept(std::string_view word);
    void expect(char character);
    void expectEnd() const;

    /// Everything before the first of `stops`.
    std::string_view until(std::string_view stops);
    /// After any space, the text up to the next space or separator outside round brackets. Empty at a separator.
    Scanner token();
    std::string_view quoted();
    int number(int least, int most);
    /// A letter with its accidentals: "F#".
    Spelling noteName();
    /// A note name with its octave: "F#4".
    NamedPitch pitch();

    /// Reads up to one of `stops`, and looks that word up.
    template <class T, size_t Size>
    const T& oneOf(const Named<T> (&table)[Size], std::string_view what, std::string_view stops = {}) {
        const Scanner start = *this;
        const std::string_view word = until(stops);
        for (const Named<T>& entry : table) {
            if (entry.name == word)
                return entry.value;
        }
        start.fail("\"" + std::string(word) + "\" is no " + std::string(what));
    }

    [[noreturn]] void fail(std::string reason) const;

private:
    std::string_view cut(size_t length);

    std::string_view _rest;
};

} // namespace platform::score
