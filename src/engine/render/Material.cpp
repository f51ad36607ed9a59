/*
 * Holds a surface's named colours in a list searched from the front, and works out from kind,
 * blend mode, shown colour and texture whether the surface needs blending.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

Material::Material(MaterialKind kind, Color color, BlendMode blend) : kind(kind), blend(blend) {
    setColor(color);
}

bool Material::isBlended() const {
    return kind == MaterialKind::Transparent || blend != BlendMode::Alpha || shownColor().a < 1 ||
           (texture && !texture.isOpaque());
}

Color Material::color(std::string_view name) const {
    const auto found = std::ranges::find(_colors, name, &std::pair<std::string, Color>::first);
    return found != _colors.end() ? found->second : Color::white();
}

// Replaces a colour already there, so each name stands once. The defaulted comparison sees the
// list's order too: the same colours added in another order make an unequal material.
void Material::setColor(std::string_view name, Color color) {
    const auto found = std::ranges::find(_colors, name, &std::pair<std::string, Color>::first);
    if (found != _colors.end())
        found->second = color;
    else
        _colors.emplace_back(std::string(name), color);
}

bool Material::hasColor(std::string_view name) const {
    return std::ranges::find(_colors, name, &std::pair<std::string, Color>::first) != _colors.end();
}

} // namespace engine
