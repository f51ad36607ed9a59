/*
 * Decodes, encodes, cuts and cleans UTF-8 text. `takeCharacter` is the base of the decoding: it
 * shortens the caller's view by one character, and counting, cutting, trimming and the blank test
 * loop on it until the view is empty. Malformed input never fails: it decodes to
 * `replacementCharacter`, while functions that cut text copy the original bytes. `split` and
 * `join` work on bytes and carry line splitting, replacing and markup escaping.
 */
#include "base/Text.h"

#include <algorithm>
#include <bit>

namespace base {
namespace {

constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t lastCharacter = 0x10FFFF;
constexpr char32_t highSurrogates = 0xD800;
constexpr char32_t lowSurrogates = 0xDC00;
constexpr char32_t surrogateMask = 0x3FF;

// Surrogates, U+D800 to U+DFFF, are halves of UTF-16 pairs and no characters themselves.
bool isCharacter(char32_t value) {
    return value <= lastCharacter && (value < highSurrogates || value > lowSurrogates + surrogateMask);
}

size_t encodedSize(char32_t character) {
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < firstSupplementary ? 3 : 4;
}

/// Takes up to `count` characters off `text` and returns them.
std::string_view takeCharacters(std::string_view& text, int count) {
    // The result is a view into the same memory, so malformed bytes come through unchanged. A
    // `count` of zero or less takes nothing.
    const std::string_view whole = text;
    for (; count > 0 && !text.empty(); --count)
        takeCharacter(text);
    return whole.substr(0, whole.size() - text.size());
}

// Bytes of multi-byte characters lie outside the ASCII letters, so they stay as they are and the
// length does not change.
std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c <= from + ('z' - 'a'))
            c += to - from;
    return result;
}

} // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte give the sequence's length: 0 for ASCII, 3 for 0xE4.
    // A stray continuation byte gives 1, which the range check below rejects.
    const size_t size = std::countl_one(lead);
    bool wellFormed = size >= 2 && size <= 4 && size <= text.size();
    // Keeps the payload bits of the lead byte. For E4 B8 AD that is 4, and the loop appends six
    // bits from each further byte: 0x138, then 0x4E2D.
    char32_t character = lead & (0x7F >> size);
    for (size_t i = 1; wellFormed && i < size; ++i) {
        wellFormed = (text[i] & 0xC0) == 0x80;
        character = character << 6 | (text[i] & 0x3F);
    }
    // The size comparison rejects overlong forms: C0 80 decodes to 0, which needs one byte and not
    // two.
    if (wellFormed && isCharacter(character) && encodedSize(character) == size) {
        text.remove_prefix(size);
        return character;
    }
    // Only one byte is dropped, so that a good character right after a broken sequence is still
    // read.
    text.remove_prefix(1);
    return size == 0 ? lead : replacementCharacter;
}

std::u32string toUtf32(std::string_view text) {
    std::u32string result;
    while (!text.empty())
        result += takeCharacter(text);
    return result;
}

std::u16string toUtf16(std::string_view text) {
    std::u16string result;
    for (const char32_t character : toUtf32(text)) {
        if (character < firstSupplementary) {
            result += static_cast<char16_t>(character);
        } else {
            // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give D83D and the low ten,
            // 0x200, give DE00. The subtraction does not touch the low ten bits, so the next line
            // can do without it.
            result += static_cast<char16_t>(highSurrogates + ((character - firstSupplementary) >> 10));
            result += static_cast<char16_t>(lowSurrogates + (character & surrogateMask));
        }
    }
    return result;
}

std::string toUtf8(char32_t character) {
    if (!isCharacter(character))
        character = replacementCharacter;
    constexpr unsigned char leadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string bytes(encodedSize(character), 0);
    // Fills from the last byte back, six bits at a time, and leaves in `character` the bits for
    // the lead byte. U+4E2D gives AD, then B8, then 4, which becomes E4.
    for (size_t i = bytes.size() - 1; i > 0; --i, character >>= 6)
        bytes[i] = static_cast<char>(0x80 | (character & 0x3F));
    bytes[0] = static_cast<char>(leadMarks[bytes.size() - 1] | character);
    return bytes;
}

std::string toUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text)
        result += toUtf8(character);
    return result;
}

std::string toUtf8(std::u16string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        // Clearing the low ten bits tells which half a unit is. A half without its partner is
        // passed on alone, and `toUtf8` turns it into `replacementCharacter`.
        const bool isPair = (character & ~surrogateMask) == highSurrogates && i + 1 < text.size() &&
                            (text[i + 1] & ~surrogateMask) == lowSurrogates;
        if (isPair)
            character = firstSupplementary + ((character & surrogateMask) << 10 | (text[++i] & surrogateMask));
        result += toUtf8(character);
    }
    return result;
}

std::string validUtf8(std::string_view text) {
    const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
    return isAscii ? std::string(text) : toUtf8(toUtf32(text));
}

int characterCount(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count)
        takeCharacter(text);
    return count;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty())
        result.emplace_back(takeCharacters(text, 1));
    return result;
}

// A `start` past the end gives an empty text, and a negative one counts as 0.
std::string substring(std::string_view text, int start, int count) {
    takeCharacters(text, start);
    return std::string(count < 0 ? text : takeCharacters(text, count));
}

std::vector<std::string> split(std::string_view text, std::string_view separator, EmptyParts empty) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator gives the whole text as one part. `find` would report it at position
        // 0 each time, and the loop would never end.
        const size_t end = separator.empty() ? text.npos : text.find(separator);
        const std::string_view part = text.substr(0, end);
        if (!part.empty() || empty == EmptyParts::Keep)
            parts.emplace_back(part);
        if (end == text.npos)
            return parts;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> split(std::string_view text, char separator, EmptyParts empty) {
    return split(text, std::string_view(&separator, 1), empty);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines = split(text, '\n');
    // `split` keeps empty parts here and so returns at least one, which makes `back()` valid.
    // "a\r\nb\n" splits into "a\r", "b" and "", and ends as "a" and "b"; an empty text gives no
    // lines.
    if (lines.back().empty())
        lines.pop_back();
    for (std::string& line : lines)
        if (line.ends_with('\r'))
            line.pop_back();
    return lines;
}

std::string join(std::span<const std::string> parts, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i)
        result.append(i > 0 ? separator : "").append(parts[i]);
    return result;
}

bool isWide(char32_t character) {
    constexpr char32_t firstRadical = 0x2E80;
    return character >= firstRadical;
}

bool isSpace(char32_t character) {
    // The zero-width space is not among these, so trimming keeps it, while `isBlank` passes over
    // it through `drawsNothing`.
    constexpr std::u32string_view spaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return spaces.find(character) != spaces.npos || (character >= U'\u2000' && character <= U'\u200A');
}

namespace {

constexpr char32_t zeroWidthJoiner = U'\u200D';

bool isControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

/// Format characters and fillers, which take no room and draw nothing.
bool drawsNothing(char32_t character) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {
        {U'\u00AD', U'\u00AD'}, {U'\u034F', U'\u034F'}, {U'\u061C', U'\u061C'}, {U'\u115F', U'\u1160'},
        {U'\u17B4', U'\u17B5'}, {U'\u180E', U'\u180E'}, {U'\u200B', U'\u200F'}, {U'\u202A', U'\u202E'},
        {U'\u2060', U'\u206F'}, {U'\u3164', U'\u3164'}, {U'\uFE00', U'\uFE0F'}, {U'\uFEFF', U'\uFEFF'},
        {U'\uFFA0', U'\uFFA0'}};
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

bool isRegionalIndicator(char32_t character) {
    return character >= U'\U0001F1E6' && character <= U'\U0001F1FF';
}

/// A combining mark, a variation selector, a skin tone, a tag or a zero-width joiner.
bool extendsPrevious(char32_t character) {
    constexpr std::pair<char32_t, char32_t> ranges[] = {{U'\u0300', U'\u036F'},         {U'\u1AB0', U'\u1AFF'},
                                                        {U'\u1DC0', U'\u1DFF'},         {U'\u200D', U'\u200D'},
                                                        {U'\u20D0', U'\u20FF'},         {U'\uFE00', U'\uFE0F'},
                                                        {U'\uFE20', U'\uFE2F'},         {U'\U0001F3FB', U'\U0001F3FF'},
                                                        {U'\U000E0020', U'\U000E007F'}, {U'\U000E0100', U'\U000E01EF'}};
    return std::ranges::any_of(
        ranges, [&](const auto& range) { return character >= range.first && character <= range.second; });
}

} // namespace

// An empty text is blank. A malformed byte is not, since it reads as `replacementCharacter`.
bool isBlank(std::string_view text) {
    while (!text.empty())
        if (const char32_t character = takeCharacter(text);
            !isSpace(character) && !isControl(character) && !drawsNothing(character))
            return false;
    return true;
}

// The result is greater than `start` while `start` is inside the text, so a loop over clusters
// moves on. `start` should be a cluster's beginning: from the middle of a flag, its second letter
// would pair with the next flag's first.
size_t clusterEnd(std::u32string_view text, size_t start) {
    if (start >= text.size())
        return text.size();
    size_t end = start + 1;
    if (isRegionalIndicator(text[start]) && end < text.size() && isRegionalIndicator(text[end]))
        ++end;
    // A joiner extends the cluster and also pulls in whatever follows it: for woman, joiner,
    // laptop the end goes from 1 to 2 to 3.
    while (end < text.size() && (extendsPrevious(text[end]) || text[end - 1] == zeroWidthJoiner))
        ++end;
    return end;
}

std::string trim(std::string_view text) {
    return trimEnd(trimStart(text));
}

std::string trimStart(std::string_view text) {
    // `rest` runs one character ahead, and `text` follows only past a space, so the first other
    // character is kept.
    for (std::string_view rest = text; !rest.empty() && isSpace(takeCharacter(rest));)
        text = rest;
    return std::string(text);
}

std::string trimEnd(std::string_view text) {
    // Characters are decoded from the front, so this scans the whole text and remembers where the
    // last non-space ended. "a b  " sets `end` to 1, then 3.
    size_t end = 0;
    for (std::string_view rest = text; !rest.empty();)
        if (!isSpace(takeCharacter(rest)))
            end = text.size() - rest.size();
    return std::string(text.substr(0, end));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

// Inserted text is not searched again, and an empty `from` leaves the text unchanged.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && toLower(a) == toLower(b);
}

std::string escapeMarkup(std::string_view text) {
    // "&" goes first; otherwise the "&" of a fresh "&lt;" would be escaped again, to "&amp;lt;".
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string unescapeMarkup(std::string_view text) {
    // "&amp;" last, so that an escaped entity such as "&amp;lt;" comes back as "&lt;".
    return replaceAll(replaceAll(replaceAll(text, "&lt;", "<"), "&gt;", ">"), "&amp;", "&");
}

} // namespace base
