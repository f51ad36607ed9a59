/*
 * Cuts a script line into a command and its arguments, working left to right on one string_view
 * that each helper shortens by what it has used. Step::parse skips blanks and takes a word at a
 * time through takeWord, which calls takeVariable after a "$". The accessors convert the stored
 * words on demand, so an argument of the wrong kind fails when a command asks for it, not while
 * the line is parsed.
 */
#include "devtools/drive/script/Script.h"

#include "base/Numbers.h"

#include <fmt/format.h>

namespace drive {

using namespace base;

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Outside quotes, takeWord calls this only with text left, so running out here means that a quote
// is still open, as it is after a final backslash in quotes.
char take(std::string_view& rest) {
    if (rest.empty())
        throw StepFailure("a closing quote is missing");
    const char first = rest.front();
    rest.remove_prefix(1);
    return first;
}

/// What the "$" just taken, and the name after it, stand for.
std::string takeVariable(std::string_view& rest, const StringMap& variables) {
    const std::string name(rest.substr(0, rest.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_")));
    // "$5" has no name after the sign, so the dollar is kept and the 5 is read as plain text.
    if (name.empty())
        return "$";
    if (!variables.contains(name))
        throw UnknownVariable(name);
    rest.remove_prefix(name.size());
    return variables.get(name);
}

// Quotes can open and close within a word: ab"c d"e gives "abc de", with `isQuoted` false because
// the quote is not its first character. A variable's value is appended unread, so blanks or quotes
// in it do not split the word.
Word takeWord(std::string_view& rest, const StringMap& variables) {
    Word word{.isQuoted = rest.starts_with('"')};
    bool isInQuotes = false;
    while (isInQuotes || !(rest.empty() || isBlank(rest.front()))) {
        const char c = take(rest);
        if (c == '"') {
            isInQuotes = !isInQuotes;
        } else if (c == '$') {
            word.text += takeVariable(rest, variables);
        } else if (c == '\\' && isInQuotes) {
            const char escaped = take(rest);
            word.text += escaped == 'n' ? '\n' : escaped;
        } else {
            word.text += c;
        }
    }
    return word;
}

template <class T>
T required(const std::optional<T>& value, std::string_view text, std::string_view expected) {
    if (!value)
        throw StepFailure(fmt::format("\"{}\" is not {}", text, expected));
    return *value;
}

} // namespace

Step Step::parse(std::string_view line, const StringMap& variables) {
    Step step;
    while (!line.empty() && !line.starts_with('#')) {
        if (isBlank(line.front()))
            line.remove_prefix(1);
        else if (step._command.empty())
            step._command = takeWord(line, variables).text;
        else
            step._arguments.push_back(takeWord(line, variables));
    }
    return step;
}

const Word& Step::word(int index) const {
    if (index >= size())
        throw StepFailure("an argument is missing");
    return _arguments[index];
}

float Step::number(int index) const {
    return required(parseFloat(text(index)), text(index), "a number");
}

int Step::integer(int index) const {
    return required(parseInt(text(index)), text(index), "a whole number");
}

bool Step::isOn(int index) const {
    if (text(index) != "on" && text(index) != "off")
        throw StepFailure(fmt::format("\"{}\" is neither on nor off", text(index)));
    return text(index) == "on";
}

} // namespace drive
