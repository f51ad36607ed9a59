/*
 * Reads score text from the front, by shortening a view of it. Every step forward goes through
 * `cut`, and every failure through `fail`, which reports the place where the view now starts. A
 * token is a scanner over part of the same text, so its errors can still be located in the whole;
 * that text must outlive them all.
 */
#include "platform/score/text/Scanner.h"

#include "platform/score/model/Spelling.h"

#include <fmt/format.h>

#include <charconv>

namespace platform::score {
namespace {

constexpr std::string_view spaces = " \t\r\n";
constexpr std::string_view separators = " \t\r\n,;{}`\"\\";

} // namespace

Scanner& Scanner::skipSpace() {
    for (;;) {
        cut(_rest.find_first_not_of(spaces));
        if (!accept("//"))
            return *this;
        // Stops before the newline, which the next turn passes as white space.
        until("\n");
    }
}

char Scanner::take() {
    const char character = peek();
    cut(1);
    return character;
}

bool Scanner::accept(char character) {
    return accept(std::string_view(&character, 1));
}

bool Scanner::accept(std::string_view word) {
    if (!_rest.starts_with(word))
        return false;
    cut(word.size());
    return true;
}

void Scanner::expect(char character) {
    if (!accept(character))
        fail(fmt::format("expected '{}'", character));
}

void Scanner::expectEnd() const {
    if (!atEnd())
        fail(fmt::format("unexpected \"{}\"", _rest));
}

std::string_view Scanner::until(std::string_view stops) {
    return cut(_rest.find_first_of(stops));
}

Scanner Scanner::token() {
    const std::string_view start = skipSpace()._rest;
    while (!atEnd() && !atOneOf(separators)) {
        if (take() == '(') {
            // Separators within brackets belong to the token, as in "C(1 2)". Stopping at ";" and
            // at a newline makes an unclosed bracket fail there instead of swallowing what
            // follows.
            until(");\n");
            expect(')');
        }
    }
    return Scanner(start.substr(0, start.size() - _rest.size()));
}

std::string_view Scanner::quoted() {
    expect('"');
    const std::string_view text = until("\"\n");
    expect('"');
    return text;
}

int Scanner::number(int least, int most) {
    int value = 0;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
    if (error != std::errc() || value < least || value > most)
        fail(fmt::format("expected a number from {} to {}", least, most));
    // Nothing is passed until the number has proved good, so a failure points at its first
    // character.
    cut(end - _rest.data());
    return value;
}

Spelling Scanner::noteName() {
    constexpr std::string_view fifthsFromF = "FCGDAEB";
    if (!atOneOf(fifthsFromF))
        fail("expected a note name");
    // Counts in fifths from C: F is -1, C is 0 and B is 5. A sharp adds seven, so F# is 6.
    const Spelling natural = static_cast<int>(fifthsFromF.find(take())) - 1;
    const int alteration = accept("##") ? 2 : accept('#') ? 1 : accept("bb") ? -2 : accept('b') ? -1 : 0;
    return natural + alteration * stepsPerOctave;
}

NamedPitch Scanner::pitch() {
    const Spelling spelling = noteName();
    const int alteration = alterationOf(spelling);
    const int natural = pitchClassOf(spelling - alteration * stepsPerOctave);
    // The octave belongs to the letter, before its accidentals: C4 is 60, Cb4 is 59 and B#3 is 60.
    return {(number(0, 8) + 1) * semitonesPerOctave + natural + alteration, spelling};
}

void Scanner::fail(std::string reason) const {
    throw SyntaxError{_rest.data(), std::move(reason)};
}

std::string_view Scanner::cut(size_t length) {
    // `substr` clamps the length, so a search that found nothing takes all that is left.
    const std::string_view front = _rest.substr(0, length);
    _rest.remove_prefix(front.size());
    return front;
}

} // namespace platform::score
