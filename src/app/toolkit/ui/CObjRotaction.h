// Spins a set of parts of a UI node at their own angular speeds, the other way round at random, with a radius
// setter that scales the node.
#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace app::ToolkitUtils {

struct C_kkkObj {
    engine::Ref<engine::Node> root;
    /// Degrees a second about the part's own axes.
    base::Vec3 rotactionAngle{0};
};

class CObjRotaction : public engine::Component {
public:
    static void describe(engine::Schema<CObjRotaction> schema);

    /// One speed shared by every instance.
    static inline float gamePalySpeedPercentage = 1;

    void onCreate() override;
    void update() override;

    /// Part `imageIndex` stands turned to `angle` about z in the world.
    void S_SetRotation(int imageIndex, float angle);
    /// Scales the node so that its radius at creation becomes `redius`.
    void SetRedius(int redius);
    void S_SetPartShowOrHide(bool isShow);

    std::vector<C_kkkObj> rotactionArray;
    engine::Ref<engine::Node> root0;
    /// Whether creation may pick the other direction, three times in ten.
    bool isCanReverse = true;
    /// 1 or −1.
    int ii = 1;
    float originRadius = 0;
    bool isCanRotation = true;
    float rotationSpeedRatio = 1;
};

} // namespace app::ToolkitUtils
