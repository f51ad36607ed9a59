#include "base/Math.h"

#include <glm/gtx/euler_angles.hpp>

#include <charconv>
#include <utility>

namespace base {

std::optional<Color> Color::parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> names[] = {
        {"white", white()},       {"black", black()},      {"clear", clear()},        {"red", rgb(0xFF0000)},
        {"green", rgb(0x008000)}, {"blue", rgb(0x0000FF)}, {"yellow", rgb(0xFFFF00)}, {"grey", rgb(0x808080)}};
    for (const auto& [name, color] : names)
        if (name == text)
            return color;

    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
    if (error != std::errc() || end != text.end())
        return std::nullopt;

    switch (text.size()) {
    case 3: return Color{(value >> 8) / 15.0f, (value >> 4 & 0xF) / 15.0f, (value & 0xF) / 15.0f};
    case 6: return rgb(value);
    case 8: return rgb(value >> 8, (value & 0xFF) / 255.0f);
    default: return std::nullopt;
    }
}

Quat fromEulerAngles(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 toEulerAngles(Quat rotation) {
    Vec3 angle;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), angle.y, angle.x, angle.z);
    // Rounded first, so that a hair below zero reads 0 and not 360.
    return glm::mod(glm::round(glm::degrees(angle) * 1e4f) / 1e4f, 360.0f);
}

} // namespace base
