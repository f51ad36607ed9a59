// Tells the canvas on its node whether to scale by the screen's width or by its height.
#pragma once

#include "engine/graphics/Canvas.h"

namespace app {

class UIAdaptive : public engine::Component {
public:
    static void describe(engine::Schema<UIAdaptive> schema);

    void onCreate() override;

    base::Vec2 GetRealScaleResolution() const { return realScaleResolution; }
    /// 0 matches the width, 1 the height.
    void SetCanvasMatchModel(float match) { canvasScalerTemp->setMatchWidthOrHeight(match); }

private:
    float standard_width = 1334;
    float standard_height = 750;
    base::Vec2 realScaleResolution{0};
    engine::Ref<engine::CanvasScaler> canvasScalerTemp;
};

} // namespace app
