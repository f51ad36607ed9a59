#include "app/toolkit/ui/CStageTransform.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app::ToolkitUtils {

REGISTER_COMPONENT(CStageTransform);

void CStageTransform::describe(Schema<CStageTransform> schema) {
    schema.field("index", &CStageTransform::index);
}

void CStageTransform::update() {
    if (stages.empty())
        return;
    const float now = static_cast<float>(Time::now());
    // The first frame starts stage 0, as the end of no stage lies behind it.
    if (now < endTime && !(endTime == 0 && index == 0))
        return;
    const C_Stage& stage = stages[size_t(index) % stages.size()];
    endTime = now + stage.duration;
    if (stage.isUseLocalPosition)
        tween(node()).localPosition(stage.localPosition, stage.duration).ease(stage.localPositionEase);
    // The stage's angles set the world rotation, not the local one that the field is named after.
    if (stage.isUseLocalEulerAngles)
        tween(node())
            .worldRotation(base::fromEulerAngles(stage.localEulerAngles), stage.duration)
            .ease(stage.localEulerAnglesEase);
    if (stage.isUseLocalScale)
        tween(node()).scale(stage.localScale, stage.duration).ease(stage.localScaleEase);
    index = (index + 1) % static_cast<int>(stages.size());
}

} // namespace app::ToolkitUtils
