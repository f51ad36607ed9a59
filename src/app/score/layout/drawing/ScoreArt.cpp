/*
 * Builds sprites from font glyphs by measuring their ink in ems and scaling it to the wanted size,
 * and loads the drawn art by name. The helpers differ in the box they put round a glyph: its bare
 * ink, a box centred on its baseline, or one centred on the ink of "0". A missing glyph or picture
 * is logged, not thrown.
 */
#include "app/score/layout/drawing/ScoreArt.h"

#include "base/Log.h"
#include "base/Text.h"

using namespace engine;

namespace app::scoreArt {

namespace {

/// In ems.
Rect inkOf(const Font& font, std::string_view name) {
    const auto glyph = font.findGlyph(name);
    if (!glyph)
        logError("cant find letter {}", name);
    return glyph ? font.bounds(*glyph) : Rect{};
}

Sprite inBox(const Font& font, std::string_view character, float fontSize, float height) {
    const float width = font.advance(toUtf32(character).front(), fontSize);
    // Every character is placed by the middle of "0", not by its own, so that all of them share
    // one baseline.
    const float baseline = height / 2 - inkOf(font, "0").center().y * fontSize;
    return Sprite::fromGlyph(font, character, {width, height}, fontSize, {0, baseline});
}

} // namespace

Sprite music(std::string_view name, float fontSize) {
    return Sprite::fromGlyph(Font::music(), name, inkOf(Font::music(), name).size() * fontSize, GlyphFit::Stretch);
}

Sprite musicOnLine(std::string_view name, float fontSize) {
    const Rect ink = inkOf(Font::music(), name);
    // Ink from 0.5 em below the baseline to 1.5 above gives a reach of 1.5 and a box 3 em high,
    // with the baseline in its middle.
    const float reach = std::max(ink.max.y, -ink.min.y);
    return Sprite::fromGlyph(Font::music(), name, Vec2(ink.width(), 2 * reach) * fontSize, fontSize,
                             Vec2(-ink.min.x, reach) * fontSize);
}

Sprite letter(const Font& font, std::string_view character, float fontSize) {
    constexpr float roomForDescenders = 1.25f;
    return inBox(font, character, fontSize, fontSize * roomForDescenders);
}

SpriteMap digits(const Font& font, float height) {
    // If the ink of "0" is 0.7 em high, a height of 14 asks for a font size of 20.
    const float fontSize = height / inkOf(font, "0").height();
    SpriteMap sprites;
    for (const std::string& digit : characters("0123456789"))
        sprites[digit] = inBox(font, digit, fontSize, height);
    return sprites;
}

Sprite drawn(std::string_view name) {
    const Sprite sprite = Sprite::load(fmt::format("score/{}", name));
    if (!sprite)
        logError("There is no score art \"{}\"", name);
    return sprite;
}

} // namespace app::scoreArt
