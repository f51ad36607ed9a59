#include "app/toolkit/picture/CColor.h"

#include "app/toolkit/CoreTools.h"
#include "base/Log.h"

#include <charconv>
#include <cmath>
#include <map>

namespace app::ToolkitUtils {

using base::Color;

Color CColor::S_GetColor(float value) {
    return {(std::sin(value) + 1) / 2, (std::sin(value + 2) + 1) / 2, (std::sin(value + 4) + 1) / 2, 1};
}

Color CColor::HSVToRGB(float h, float s, float v) {
    const float c = v * s;
    const float sector = h / 60;
    const float x = c * (1 - std::abs(std::fmod(sector, 2.0f) - 1));
    // The sectors of the hue circle, each with the channels that C and X fill.
    struct Sector {
        float r, g, b;
    };
    const Sector sectors[] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    // Past the last sector, or not a number, it is black.
    Sector chosen{0, 0, 0};
    for (int index = 0; index < 6; ++index)
        if (sector < static_cast<float>(index + 1)) {
            chosen = sectors[index];
            break;
        }
    const float m = v - c;
    return {chosen.r + m, chosen.g + m, chosen.b + m, 1};
}

int CColor::S_NormaliseHue(int h) {
    // Into [0, 360): a turn of −360 is red again, where a hue of 360 would fall in no sector.
    const int hue = h % 360;
    return hue < 0 ? hue + 360 : hue;
}

Color CColor::HSVToRGB(int h, uint8_t s, uint8_t v) {
    return HSVToRGB(static_cast<float>(S_NormaliseHue(h)), s / 100.0f, v / 100.0f);
}

Color CColor::HSVToRGB(int h) {
    static std::map<int, Color> colorDic;
    const int hue = S_NormaliseHue(h);
    const auto found = colorDic.find(hue);
    return found != colorDic.end() ? found->second : colorDic[hue] = HSVToRGB(static_cast<float>(hue), 1.0f, 1.0f);
}

Color CColor::S_GetRandomColor() {
    return HSVToRGB(CoreUtils::CoreTools::Random(0, 256));
}

Color CColor::S_SetColor(Color /*color*/, std::string_view colorText) {
    float channels[4] = {1, 1, 1, 1};
    const size_t pairs = colorText.size() >= 8 ? 4 : 3;
    if (colorText.size() < 6) {
        base::logError("CColor: \"{}\" is no colour", colorText);
        return Color::white();
    }
    for (size_t index = 0; index < pairs; ++index) {
        // Unsigned, so that a minus sign is refused as the other non-digits are.
        unsigned value = 0;
        const char* start = colorText.data() + index * 2;
        if (const auto [end, error] = std::from_chars(start, start + 2, value, 16);
            error != std::errc() || end != start + 2) {
            base::logError("CColor: \"{}\" is no colour", colorText);
            return Color::white();
        }
        channels[index] = static_cast<float>(value) / 256;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

} // namespace app::ToolkitUtils
