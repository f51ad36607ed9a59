// The ball game's four colour themes; the scoring run wears the second and practice the third.
#pragma once

#include "app/game/NoteLook.h"

#include <cmath>

namespace app {

struct GameTheme {
    base::Color background, ball, accent, lyrics;
};

namespace GameThemes {

constexpr int scoring = 1, practice = 2;
using NoteLook::rgba;
constexpr std::array<GameTheme, 4> all = {{
    {rgba(235, 179, 138), rgba(255, 192, 124), rgba(233, 156, 103), rgba(195, 123, 73)},
    {rgba(208, 136, 193), rgba(208, 136, 193), rgba(208, 136, 193), rgba(208, 136, 193)},
    {rgba(82, 203, 119), rgba(142, 255, 157), rgba(66, 176, 100), rgba(81, 255, 133)},
    {rgba(189, 125, 97), rgba(232, 149, 96), rgba(156, 94, 66), rgba(133, 68, 39)},
}};

/// A theme by index; an index outside the four takes the scoring one.
inline const GameTheme& at(int index) {
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : all[scoring];
}

/// Whether a colour reads better on a dark ground than on a light one: its relative luminance lies above the point
/// at which its contrast with black and with white is the same.
inline bool readsOnDark(base::Color colour) {
    const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    const float luminance = 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
    return luminance > std::sqrt(1.05f * 0.05f) - 0.05f;
}

} // namespace GameThemes

} // namespace app
