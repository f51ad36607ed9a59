// Loops a node through stages of tweened local position, rotation and scale, one stage after another for ever.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace app::ToolkitUtils {

struct C_Stage {
    float duration = 1;
    bool isUseLocalPosition = false;
    base::Vec3 localPosition{0};
    engine::Ease localPositionEase = engine::Ease::OutBack;
    bool isUseLocalEulerAngles = false;
    /// Reached as a rotation in the world, the shortest way.
    base::Vec3 localEulerAngles{0};
    engine::Ease localEulerAnglesEase = engine::Ease::OutBack;
    bool isUseLocalScale = false;
    base::Vec3 localScale{1};
    engine::Ease localScaleEase = engine::Ease::OutBack;
};

class CStageTransform : public engine::Component {
public:
    static void describe(engine::Schema<CStageTransform> schema);

    /// Starts the next stage once the current one's time is up; a stage's tweens run on when the next begins.
    void update() override;

    std::vector<C_Stage> stages{C_Stage{}};
    /// The engine time at which the current stage ends.
    float endTime = 0;
    /// The stage to start next.
    int index = 0;
};

} // namespace app::ToolkitUtils
