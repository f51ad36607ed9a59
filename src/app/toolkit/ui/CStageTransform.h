// Loops a node through stages of tweened local position, rotation and scale, one stage after another for ever.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

#include <vector>

namespace app::ToolkitUtils {

using namespace engine;

struct C_Stage {
    float duration = 1;
    bool isUseLocalPosition = false;
    Vec3 localPosition{0};
    Ease localPositionEase = Ease::OutBack;
    bool isUseLocalEulerAngles = false;
    /// Reached as a rotation in the world, the shortest way.
    Vec3 localEulerAngles{0};
    Ease localEulerAnglesEase = Ease::OutBack;
    bool isUseLocalScale = false;
    Vec3 localScale{1};
    Ease localScaleEase = Ease::OutBack;
};

class CStageTransform : public Component {
public:
    static void describe(Schema<CStageTransform> schema);

    /// Starts the next stage once the current one's time is up; a stage's tweens run on when the next begins.
    void update() override;

    std::vector<C_Stage> stages{C_Stage{}};
    /// The engine time at which the current stage ends.
    float endTime = 0;
    /// The stage to start next.
    int index = 0;
};

} // namespace app::ToolkitUtils
