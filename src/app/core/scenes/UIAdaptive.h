// Tells the canvas on its node whether to scale by the screen's width or by its height.
#pragma once

#include "engine/graphics/Canvas.h"

namespace app {

using namespace engine;

class UIAdaptive : public Component {
public:
    static void describe(Schema<UIAdaptive> schema);

    void onCreate() override;

    Vec2 GetRealScaleResolution() const { return realScaleResolution; }
    /// 0 matches the width, 1 the height.
    void SetCanvasMatchModel(float match) { canvasScalerTemp->setMatchWidthOrHeight(match); }

private:
    float standard_width = 1334;
    float standard_height = 750;
    Vec2 realScaleResolution{0};
    Ref<CanvasScaler> canvasScalerTemp;
};

} // namespace app
