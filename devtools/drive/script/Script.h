// The text of a journey, read into steps.
#pragma once

#include "base/OrderedMap.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// A step that cannot be read, or did not go as it says.
struct StepFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct Word {
    std::string text;
    bool isQuoted = false;
};

/// One line of a script: a command and its arguments. The accessors throw `StepFailure` for an unfit argument.
class Step {
public:
    /// Words are parted by blanks, or held together by double quotes, in which \", \\, \$ and \n are understood. A word
    /// that starts with "#" starts a comment. $NAME stands for that entry of `variables`.
    static Step parse(std::string_view line, const base::StringMap& variables);

    /// Empty for a blank line or a comment.
    const std::string& command() const { return _command; }
    int size() const { return static_cast<int>(_arguments.size()); }
    const std::vector<Word>& arguments() const { return _arguments; }

    const Word& word(int index) const;
    const std::string& text(int index) const { return word(index).text; }
    float number(int index) const;
    int integer(int index) const;
    /// "on" or "off".
    bool isOn(int index) const;

private:
    std::string _command;
    std::vector<Word> _arguments;
};

/// Thrown for $NAME when there is no such variable.
struct UnknownVariable : StepFailure {
    explicit UnknownVariable(const std::string& name) : StepFailure("there is no variable $" + name), name(name) {}
    std::string name;
};

} // namespace drive
