// The emoji that comments may carry: each is written as a six-character code such as "[e001]" and drawn from one
// picture. The sheet "emoji" lists the codes and where each lies in that picture.
#pragma once

#include "base/Math.h"

#include <map>
#include <string>
#include <vector>

namespace app {

struct EmojiCell {
    float x = 0;    ///< The left edge in the picture, in pixels.
    float y = 0;    ///< The bottom edge, counted from the picture's bottom.
    float size = 0; ///< The side of the square.
};

class EmojiSheet {
public:
    static constexpr size_t codeLength = 6;

    /// The sheet of the app, read on first use.
    static const EmojiSheet& shared();
    /// The text of the app's sheet.
    static std::string_view text();
    /// Reads the sheet's text: a header line, then tab-separated fields, the code in field 1 and x, y and size in
    /// fields 3 to 5. Empty lines and lines that do not read are skipped.
    static EmojiSheet parse(std::string_view text);

    const EmojiCell* find(std::string_view code) const;
    /// In the order of the sheet.
    const std::vector<std::string>& codes() const { return _codes; }

private:
    std::map<std::string, EmojiCell, std::less<>> _cells;
    std::vector<std::string> _codes;
};

/// The code that starts at each byte of `text` where one does, of those in `sheet`.
struct FoundEmoji {
    size_t byte = 0;
    const EmojiCell* cell = nullptr;
};
std::vector<FoundEmoji> findEmoji(std::string_view text, const EmojiSheet& sheet);

/// `text` with each known code in place of as many spaces, which keep its room on one line: a line may end after an
/// emoji, never inside one.
std::string emojiPlaceholders(std::string_view text, const EmojiSheet& sheet);

} // namespace app
