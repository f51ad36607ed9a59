// What the comment page does to the text of comments: it shows mention codes as labels and keeps emoji and mention
// codes whole while the writer edits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// A comment as its cell shows it: rich text in which each mention reads "@name" in purple.
struct ShownComment {
    struct Label {
        size_t first = 0; ///< In characters of the shown text, without tags.
        size_t count = 0;
        int64_t uid = 0;
        /// Where the label's colour stands in the rich text, in bytes, for a label that shows when it is pressed;
        /// else none.
        size_t colourAt = std::string::npos;
    };
    std::string richText;
    std::vector<Label> labels;
};

/// The words of a label, escaped, in the colour of a mention.
std::string colouredMention(std::string_view label);

/// The writer's text is escaped, codes aside; the "@" that was typed before a mention code is left out.
ShownComment showComment(std::string_view content, std::string_view callUsers);

/// The older way, on the thread reached from a notice: the first mentioned user as one label, "@ name", before the
/// text, which leaves out its own "@name" (the bare name that was picked, or a code written on the post's page). The
/// label opens the first user of `callUsers`. Without a mention the text is shown as `showComment` shows it.
ShownComment showLeadingMention(std::string_view content, std::string_view callUsersName, std::string_view callUsers);

/// The comment's rich text with that label in the colour of a pressed label, or unchanged for a label that shows
/// no press.
std::string pressedText(const ShownComment& shown, size_t label);

/// Whether a change of the comment bar's text asks for the users to mention: the text grew and ends in "@". Where
/// `twoAtsRefused`, a text that ends in "@@" asks for none, and neither does the next lone "@".
struct MentionAsk {
    bool twoAtsRefused = false;
    bool afterTwoAts = false;

    bool asks(std::string_view text, bool grew);
};

/// Emoji codes, "[e" letters or digits "]", and mention codes, "{@" name "}", in order, as byte ranges.
struct Code {
    size_t start = 0;
    size_t end = 0;
};
std::vector<Code> findCodes(std::string_view text);

/// The text after an edit from `before` to `after`, such that any code that the edit cut into is gone whole; and the
/// caret after it, in characters.
struct Mended {
    std::string text;
    int caret = 0;
};
Mended mendCodes(std::string_view before, std::string_view after);

/// Where a caret, in characters, goes so that it stands at neither end of a code but never inside it: to the start of
/// the code when it is in its first half, or else just after it.
int caretOutOfCodes(std::string_view text, int caret);

/// `text` with every space a no-break space, so that a mention stays with the word after it.
std::string withNoBreakSpaces(std::string_view text);

/// The mentions that `text` still holds: their ids, joined by ",", and their codes, run together. `pickedIds` and
/// `pickedCodes` are those that were picked, in order.
struct MentionLists {
    std::string callUsers;
    std::string callUsersName;
};
MentionLists mentionsLeft(std::string_view text, const std::vector<int64_t>& pickedIds,
                          const std::vector<std::string>& pickedCodes);
/// The same for the older way, where the text holds the bare names that were picked and "call_users_name" has each
/// as "{" name "}".
MentionLists namesLeft(std::string_view text, const std::vector<int64_t>& pickedIds,
                       const std::vector<std::string>& pickedNames);

} // namespace app
