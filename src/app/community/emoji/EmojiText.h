// A text whose emoji codes show as their pictures. `text()` keeps the codes as they were typed or picked, so that a
// page can send and delete them whole; only what is laid out and drawn differs.
#pragma once

#include "engine/graphics/Text.h"

namespace app {

class EmojiText : public engine::Text {
public:
    static void describe(engine::Schema<EmojiText> schema) { engine::Text::describe(schema); }

    /// What is laid out in place of the text.
    std::string emojiText() const { return laidOutText(); }

protected:
    std::string laidOutText() const override;
    void drawOver(engine::Painter& painter, const engine::TextLayout& layout) const override;
};

} // namespace app
