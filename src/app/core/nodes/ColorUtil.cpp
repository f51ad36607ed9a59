#include "app/core/nodes/ColorUtil.h"

#include "base/Log.h"
#include "base/Text.h"

namespace app {

using namespace base;

Color ColorUtil::hexToColor(std::string_view hex) {
    const std::optional<Color> color = parseHex(hex);
    if (!color)
        logError("\"{}\" is not a colour", hex);
    return color.value_or(Color::white());
}

std::optional<Color> ColorUtil::parseHex(std::string_view hex) {
    const std::string digits = replaceAll(replaceAll(hex, "0x", ""), "#", "");
    if (digits.size() < 6)
        return {};
    return Color::parse("#" + (digits.size() == 8 ? digits : digits.substr(0, 6)));
}

Color ColorUtil::rgb(int r, int g, int b, int a) {
    const auto channel = [](int value) { return static_cast<uint8_t>(value) / 255.0f; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

} // namespace app
