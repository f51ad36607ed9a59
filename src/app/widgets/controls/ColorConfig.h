// Gives the image or text of its node the light colour of the score trainer.
#pragma once

#include "engine/scene/Component.h"

namespace app {

/// An image keeps its transparency, unless its node is named "Arrow".
class ColorConfig : public engine::Component {
public:
    static constexpr base::Color scoreTrainerColor = base::Color::rgb(0xF8F8F8);

    static base::Color GetColor(uint8_t alpha) { return scoreTrainerColor.withAlpha(alpha / 255.0f); }

    void onStart() override;
};

} // namespace app
