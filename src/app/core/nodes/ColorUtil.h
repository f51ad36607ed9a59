// Makes colours from hexadecimal texts and from bytes.
#pragma once

#include "base/Math.h"

namespace app {

struct ColorUtil {
    /// Reads "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". A malformed text is logged and gives white.
    static base::Color hexToColor(std::string_view hex);
    static std::optional<base::Color> parseHex(std::string_view hex);
    /// Only the lowest byte of each argument counts.
    static base::Color rgb(int r, int g, int b, int a = 255);
};

} // namespace app
