// Makes the sprites of both sprite sets from the music font, the text font and the art in `content/art/score`.
#pragma once

#include "app/score/layout/drawing/Glyph.h"

namespace app::scoreArt {

/// The size of the music font at which a staff space is 30 units.
inline constexpr float musicSize = 120;

/// A music glyph in the box of its ink.
engine::Sprite music(std::string_view name, float fontSize = musicSize);
/// A music glyph whose middle is the line or space that it belongs to, as clefs and flats need.
engine::Sprite musicOnLine(std::string_view name, float fontSize = musicSize);

/// Letters line up when their middles do, and are as wide as they advance.
engine::Sprite letter(const engine::Font& font, std::string_view character, float fontSize);
/// "0" to "9", as high as their ink.
SpriteMap digits(const engine::Font& font, float height);

engine::Sprite drawn(std::string_view name);

} // namespace app::scoreArt
