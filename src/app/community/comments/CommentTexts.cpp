/*
 * Turns the stored text of comments into rich text with label positions, and keeps emoji and
 * mention codes whole while a text is edited. Editing rests on `findCodes`, while display and
 * sending go through `findMentions`. Inside the functions positions are bytes of UTF-8, but carets
 * and label ranges come out in characters, so a caller must not mix the two. Only `MentionAsk`
 * remembers anything between calls; the other functions depend on their arguments alone.
 */
#include "app/community/comments/CommentTexts.h"

#include "app/community/posts/PostTexts.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <algorithm>
#include <map>

namespace app {

namespace {

constexpr std::string_view noBreakSpace = "\u00a0";
constexpr std::string_view mentionColour = "#521FB0";
constexpr std::string_view pressedColour = "#DE5959";

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

size_t charactersIn(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return !isContinuation(byte); }));
}

// Only bytes that start a character advance `seen`: in "aéb", character 2 is at byte 3. A number
// past the end, or a negative one, gives the text's size.
size_t byteOfCharacter(std::string_view text, int character) {
    size_t at = 0;
    for (int seen = 0; at < text.size(); ++at) {
        if (!isContinuation(text[at]) && seen++ == character)
            return at;
    }
    return text.size();
}

bool isCodeCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::vector<Code> findCodes(std::string_view text) {
    std::vector<Code> codes;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "[e") {
            size_t end = at + 2;
            while (end < text.size() && isCodeCharacter(text[end]))
                ++end;
            // At least one letter or digit and the closing bracket are required. After a failed
            // try the scan resumes at the next byte, so "[e[e001]" still yields the code at 2 to
            // 8.
            if (end > at + 2 && end < text.size() && text[end] == ']') {
                codes.push_back({at, end + 1});
                // Stays on the code's last byte, because the loop's own step moves past it.
                at = end;
            }
        } else if (text.substr(at, 2) == "{@") {
            const size_t end = text.find('}', at + 2);
            if (end == std::string_view::npos)
                break;
            codes.push_back({at, end + 1});
            at = end;
        }
    }
    return codes;
}

std::string colouredMention(std::string_view label) {
    return "<color=" + std::string(mentionColour) + ">" + base::escapeMarkup(label) + "</color>";
}

// Walks the mentions in order, copying the plain text between them. For "hi @{@Al}" the plain part
// is "hi ", the typed "@" is dropped, and the label "@Al" gets first 3 and count 3.
ShownComment showComment(std::string_view content, std::string_view callUsers) {
    ShownComment shown;
    size_t plainCharacters = 0;
    const auto addPlain = [&](std::string_view part) {
        shown.richText += base::escapeMarkup(part);
        // Counts the part before escaping, since label positions leave out whatever markup adds to
        // the rich text.
        plainCharacters += charactersIn(part);
    };
    size_t at = 0;
    for (const Mention& mention : findMentions(content, callUsers)) {
        size_t before = mention.start;
        // The test against `at` keeps the step back within text not yet copied, and avoids reading
        // before the start when a mention opens the comment.
        if (before > at && content[before - 1] == '@')
            --before;
        addPlain(content.substr(at, before - at));
        const std::string label = "@" + mention.name;
        shown.richText += colouredMention(label);
        shown.labels.push_back({plainCharacters, charactersIn(label), mention.uid});
        plainCharacters += charactersIn(label);
        at = mention.start + mention.length;
    }
    addPlain(content.substr(at));
    return shown;
}

ShownComment showLeadingMention(std::string_view content, std::string_view callUsersName, std::string_view callUsers) {
    // Takes the first name from either form: "{Al}{Bo}" and "{@Al}{@Bo}" both give "Al".
    const size_t close = callUsersName.find('}');
    std::string_view name = callUsersName.substr(0, close == std::string_view::npos ? callUsersName.size() : close);
    while (!name.empty() && (name.front() == '{' || name.front() == '@'))
        name.remove_prefix(1);
    if (name.empty())
        return showComment(content, callUsers);

    std::string_view rest = content;
    if (rest.starts_with('@'))
        rest.remove_prefix(1);
    // With the name "Al", the text "@Al hello" loses its "@", then "Al", then the spaces, and
    // shows as "@ Al : hello".
    if (const std::string code = mentionCode(name); rest.starts_with(code))
        rest.remove_prefix(code.size());
    else if (rest.starts_with(name))
        rest.remove_prefix(name.size());
    while (rest.starts_with(' ') || rest.starts_with(noBreakSpace))
        rest.remove_prefix(rest.starts_with(' ') ? 1 : noBreakSpace.size());

    const std::string label = "@ " + std::string(name);
    const int64_t uid = base::parseInt64(callUsers.substr(0, callUsers.find(','))).value_or(0);
    ShownComment shown;
    // Only the rich text of the rest is used, so further mentions are coloured but get no label to
    // tap.
    shown.richText = colouredMention(label) + " : " + showComment(rest, {}).richText;
    // The label opens the rich text, so its colour value starts right after "<color=". Putting
    // anything before the label would require moving this offset.
    shown.labels.push_back({0, charactersIn(label), uid, std::string_view("<color=").size()});
    return shown;
}

std::string pressedText(const ShownComment& shown, size_t label) {
    std::string text = shown.richText;
    // The default `colourAt` is npos, which fails this test; that is how labels made by
    // `showComment` stay unchanged.
    if (label < shown.labels.size() && shown.labels[label].colourAt < text.size())
        text.replace(shown.labels[label].colourAt, mentionColour.size(), pressedColour);
    return text;
}

// Must hear each change of the text, since it keeps state. A text ending in "@@" sets the flag and
// the next lone "@" spends it, even when the text shrank: after "@", "@@" and back to "@", a newly
// typed "@" asks again.
bool MentionAsk::asks(std::string_view text, bool grew) {
    if (text.empty() || !text.ends_with('@'))
        return false;
    if (text == "@") {
        const bool wasAfterTwoAts = afterTwoAts;
        afterTwoAts = false;
        return grew && !wasAfterTwoAts;
    }
    if (twoAtsRefused && text.ends_with("@@")) {
        afterTwoAts = true;
        return false;
    }
    return grew;
}

// Finds the edit as what lies between the common start and the common end of both texts, then
// widens it over each code it cuts. Deleting the "]" of "a[e001]b" makes the edit bytes 6 to 7,
// which widens to 1 to 7, leaving "ab" with the caret at 1.
Mended mendCodes(std::string_view before, std::string_view after) {
    size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    size_t suffix = 0;
    // The bounds keep the common end from overlapping the common start: from "aa" to "a" the start
    // takes one byte, and the end must take none.
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // The match is by bytes and can stop inside a character, as from "é" to "è", which share their
    // first byte. Stepping back keeps that character in one piece.
    while (prefix > 0 && prefix < before.size() && isContinuation(before[prefix]))
        --prefix;
    size_t cutStart = prefix;
    size_t cutEnd = before.size() - suffix;
    const std::string inserted(after.substr(prefix, after.size() - suffix - prefix));
    bool touched = false;
    for (const Code& code : findCodes(before)) {
        // Only an edit that reaches inside a code counts: one just before or after it leaves it whole.
        const bool cuts = cutStart < cutEnd ? cutStart < code.end && cutEnd > code.start
                                            : cutStart > code.start && cutStart < code.end;
        if (!cuts)
            continue;
        touched = true;
        cutStart = std::min(cutStart, code.start);
        cutEnd = std::max(cutEnd, code.end);
    }
    if (!touched)
        return {std::string(after), static_cast<int>(charactersIn(after.substr(0, after.size() - suffix)))};
    // What was typed survives: an "x" typed inside "[e001]" takes the place of the whole code.
    std::string text = std::string(before.substr(0, cutStart)) + inserted;
    const int caret = static_cast<int>(charactersIn(text));
    text += before.substr(cutEnd);
    return {text, caret};
}

int caretOutOfCodes(std::string_view text, int caret) {
    const size_t at = byteOfCharacter(text, caret);
    for (const Code& code : findCodes(text)) {
        if (at <= code.start || at >= code.end)
            continue;
        // Halves are measured in bytes. In "[e001]" a caret at 2 goes to 0, and one at 3 goes to
        // 6.
        const bool firstHalf = at - code.start < (code.end - code.start) / 2;
        return static_cast<int>(charactersIn(text.substr(0, firstHalf ? code.start : code.end)));
    }
    return caret;
}

std::string withNoBreakSpaces(std::string_view text) {
    std::string result;
    for (const char c : text) {
        if (c == ' ')
            result += noBreakSpace;
        else
            result += c;
    }
    return result;
}

MentionLists mentionsLeft(std::string_view text, const std::vector<int64_t>& pickedIds,
                          const std::vector<std::string>& pickedCodes) {
    // Each code in the text takes the next picked user of that code.
    std::map<std::string, std::vector<int64_t>> waiting;
    for (size_t index = 0; index < pickedIds.size() && index < pickedCodes.size(); ++index)
        waiting[pickedCodes[index]].push_back(pickedIds[index]);
    std::vector<int64_t> ids;
    MentionLists lists;
    for (const Mention& mention : findMentions(text)) {
        const std::string code = mentionCode(mention.name);
        auto found = waiting.find(code);
        // A code written by hand, or repeated more often than it was picked, adds no user. If two
        // users picked share a code and one such code is left, the first picked is sent.
        if (found == waiting.end() || found->second.empty())
            continue;
        ids.push_back(found->second.front());
        found->second.erase(found->second.begin());
        lists.callUsersName += code;
    }
    lists.callUsers = joinIds(ids);
    return lists;
}

MentionLists namesLeft(std::string_view text, const std::vector<int64_t>& pickedIds,
                       const std::vector<std::string>& pickedNames) {
    std::vector<int64_t> ids;
    MentionLists lists;
    // Goes through the picks, so the lists follow the order of picking, where `mentionsLeft`
    // follows the text.
    for (size_t index = 0; index < pickedIds.size() && index < pickedNames.size(); ++index) {
        if (pickedNames[index].empty() || text.find(pickedNames[index]) == std::string_view::npos)
            continue;
        ids.push_back(pickedIds[index]);
        lists.callUsersName += "{" + pickedNames[index] + "}";
    }
    lists.callUsers = joinIds(ids);
    return lists;
}

} // namespace app
