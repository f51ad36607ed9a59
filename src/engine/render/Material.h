// How the 3D pass shades a mesh: lit or not, blended or not, and its colours by name.
#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class MaterialKind { Lit, Unlit, Transparent };
/// How a transparent surface joins what lies behind it.
enum class BlendMode { Alpha, Additive, Multiply };

/// A value: each renderer has its own, so that colouring one leaves the others as they are. A transparent material is
/// lit and blended; an unlit one is blended only if its blend mode is not alpha or its colour is not opaque.
class Material {
public:
    static constexpr std::string_view mainColor = "_Color";

    Material() = default;
    Material(MaterialKind kind, Color color, BlendMode blend = BlendMode::Alpha);

    MaterialKind kind = MaterialKind::Lit;
    BlendMode blend = BlendMode::Alpha;
    /// Multiplies the colour; sampled with the mesh's texture coordinates.
    Texture texture;
    /// Both sides drawn, as for a flat sprite or a particle.
    bool doubleSided = false;
    /// The colour property that the surface shows: "_Color" unless the material names another, as a highlighted
    /// line does.
    std::string shownColorName{mainColor};

    bool isLit() const { return kind != MaterialKind::Unlit; }
    bool isBlended() const;

    /// White for a name that was never set.
    Color color(std::string_view name = mainColor) const;
    void setColor(std::string_view name, Color color);
    void setColor(Color color) { setColor(mainColor, color); }
    bool hasColor(std::string_view name) const;
    Color shownColor() const { return color(shownColorName); }

    bool operator==(const Material&) const = default;

private:
    std::vector<std::pair<std::string, Color>> _colors;
};

} // namespace engine
