/*
 * Reads the emoji sheet into a lookup from code to picture cell, finds known codes in a text, and
 * swaps them for spaces that hold the pictures' room. The app's text and sheet are read once and
 * kept in statics, so later changes to the file go unnoticed. Each `FoundEmoji` points into the
 * sheet it was found with, which must outlive it.
 */
#include "app/community/emoji/EmojiSheet.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"

namespace app {

namespace {

/// Six spaces are about as wide as the picture. A line never breaks inside them, for all but the last are no-break
/// spaces; it may break after the last, between two emoji, as between two Chinese characters.
constexpr std::string_view placeholder = "\u00a0\u00a0\u00a0\u00a0\u00a0 ";

} // namespace

std::string_view EmojiSheet::text() {
    // A file that cannot be read gives an empty text, hence a sheet without codes, and comments
    // then keep their codes as written.
    static const std::string text = base::readFile(base::generatedFolder() / "emoji.txt").value_or("");
    return text;
}

const EmojiSheet& EmojiSheet::shared() {
    static const EmojiSheet sheet = parse(text());
    return sheet;
}

EmojiSheet EmojiSheet::parse(std::string_view text) {
    EmojiSheet sheet;
    const std::vector<std::string> lines = base::split(text, '\n');
    for (size_t index = 1; index < lines.size(); ++index) {
        const std::vector<std::string> fields = base::split(base::trimEnd(lines[index]), '\t');
        // Codes of another length are refused because `findEmoji` looks up slices of exactly
        // `codeLength` bytes.
        if (fields.size() < 6 || fields[1].size() != codeLength)
            continue;
        const auto x = base::parseDouble(fields[3]);
        const auto y = base::parseDouble(fields[4]);
        const auto size = base::parseDouble(fields[5]);
        // The first line for a code wins, which keeps `_codes` free of duplicates and in step with
        // `_cells`.
        if (!x || !y || !size || sheet._cells.contains(fields[1]))
            continue;
        sheet._cells.emplace(fields[1], EmojiCell{float(*x), float(*y), float(*size)});
        sheet._codes.push_back(fields[1]);
    }
    return sheet;
}

const EmojiCell* EmojiSheet::find(std::string_view code) const {
    const auto found = _cells.find(code);
    return found == _cells.end() ? nullptr : &found->second;
}

std::vector<FoundEmoji> findEmoji(std::string_view text, const EmojiSheet& sheet) {
    std::vector<FoundEmoji> found;
    for (size_t at = text.find("[e"); at != std::string_view::npos; at = text.find("[e", at + 1)) {
        if (const EmojiCell* cell = sheet.find(text.substr(at, EmojiSheet::codeLength))) {
            found.push_back({at, cell});
            // Together with the loop's step of one, this resumes right after the code: a hit at 0
            // searches on from 6.
            at += EmojiSheet::codeLength - 1;
        }
    }
    return found;
}

std::string emojiPlaceholders(std::string_view text, const EmojiSheet& sheet) {
    std::string laidOut;
    size_t copied = 0;
    for (const FoundEmoji& emoji : findEmoji(text, sheet)) {
        laidOut += text.substr(copied, emoji.byte - copied);
        laidOut += placeholder;
        // `copied` is the end of the last code replaced. For "a[e001]b" it becomes 7, and the "b"
        // is added after the loop.
        copied = emoji.byte + EmojiSheet::codeLength;
    }
    laidOut += text.substr(copied);
    return laidOut;
}

} // namespace app
