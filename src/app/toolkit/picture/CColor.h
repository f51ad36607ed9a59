// Colours from a phase, from hue, saturation and value, at random, and from hexadecimal texts.
#pragma once

#include "base/Math.h"

#include <string_view>

namespace app::ToolkitUtils {

struct CColor {
    static base::Color S_GetColor(float value);
    /// `h` in degrees, `s` and `v` from 0 to 1.
    static base::Color HSVToRGB(float h, float s, float v);
    /// A whole hue in any range, with `s` and `v` in percent.
    static base::Color HSVToRGB(int h, uint8_t s, uint8_t v);
    /// At full saturation and value; each hue is worked out once.
    static base::Color HSVToRGB(int h);
    /// Of a hue from 0 to 255.
    static base::Color S_GetRandomColor();
    /// "RRGGBB" or "RRGGBBAA", each pair over 256. `color` does not count; a text that is no such colour gives white.
    static base::Color S_SetColor(base::Color color, std::string_view colorText);

    /// Into [0, 360).
    static int S_NormaliseHue(int h);
};

} // namespace app::ToolkitUtils
