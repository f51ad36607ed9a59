/*
 * Compares the launch screen's aspect with the standard one and fits the canvas along the tighter
 * axis.
 */
#include "app/core/scenes/UIAdaptive.h"

#include "app/core/scenes/ScreenResolution.h"

using namespace engine;

namespace app {

void UIAdaptive::describe(Schema<UIAdaptive> schema) {
    schema.field("standard_width", &UIAdaptive::standard_width).field("standard_height", &UIAdaptive::standard_height);
}
REGISTER_COMPONENT(UIAdaptive);

void UIAdaptive::onCreate() {
    canvasScalerTemp = node().require<CanvasScaler>();
    const float aspect = static_cast<float>(ScreenResolution::originalWidth) / ScreenResolution::originalHeight;
    const bool matchesWidth = aspect < standard_width / standard_height;
    SetCanvasMatchModel(matchesWidth ? 0 : 1);
    // A launch size of 750 x 1334 has aspect 0.562, below 1334 / 750 = 1.779, so the result is
    // 1334 x about 2373.
    realScaleResolution =
        matchesWidth ? Vec2(standard_width, standard_width / aspect) : Vec2(aspect * standard_height, standard_height);
}

} // namespace app
