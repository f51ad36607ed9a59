// The one directional light of a scene, and its ambient colour. It shines along its node's +z axis.
#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Of several, the one enabled last lights every mesh; with none, a soft light from the top left does. No shadows.
class Light : public Component {
public:
    static void describe(Schema<Light> schema);
    static const Light* current();

    Color color = Color::white();
    float intensity = 1;
    Color ambient{0.35f, 0.35f, 0.38f, 1};

    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
