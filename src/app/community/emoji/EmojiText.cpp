#include "app/community/emoji/EmojiText.h"

#include "app/community/emoji/EmojiSheet.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(EmojiText);

namespace {

/// The picture is a little larger than the letters, as emoji are.
constexpr float sizeOfFont = 1.25f;

size_t charactersIn(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

} // namespace

std::string EmojiText::laidOutText() const {
    return emojiPlaceholders(text(), EmojiSheet::shared());
}

void EmojiText::drawOver(Painter& painter, const TextLayout& layout) const {
    if (!richText())
        return;
    const EmojiSheet& sheet = EmojiSheet::shared();
    // Layout indices count characters without tags, so the codes are looked for in the plain text.
    const std::string plain = plainText();
    const std::vector<FoundEmoji> found = findEmoji(plain, sheet);
    if (found.empty())
        return;
    const Sprite picture = Sprite::load("emoji");
    if (!picture)
        return;
    const Vec2 pictureSize = picture.size();
    const float side = fontSize() * sizeOfFont;
    const TextureRegion& region = picture.region(pictureSize);
    for (const FoundEmoji& emoji : found) {
        const size_t first = charactersIn(std::string_view(plain).substr(0, emoji.byte));
        const Rect start = layout.characterRect(first);
        const Rect end = layout.characterRect(first + EmojiSheet::codeLength - 1);
        // Truncated text may have cut the code off.
        if (start.empty() && end.empty())
            continue;
        // As wide as the room that the placeholders keep, when that is less.
        const float shown = end.max.x > start.min.x ? std::min(side, end.max.x - start.min.x) : side;
        const float middle = start.center().y;
        const Rect square{{start.min.x, middle - shown / 2}, {start.min.x + shown, middle + shown / 2}};
        const EmojiCell& cell = *emoji.cell;
        const Rect part{{cell.x / pictureSize.x, cell.y / pictureSize.y},
                        {(cell.x + cell.size) / pictureSize.x, (cell.y + cell.size) / pictureSize.y}};
        painter.picture({square, CornerRadii(0)}, region, part, Paint(Color::white().withAlpha(alpha())));
    }
}

} // namespace app
