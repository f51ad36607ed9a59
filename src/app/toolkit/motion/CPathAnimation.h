// Three ways of moving a node along points, a frame at a time, facing where it goes: a bird that loops over arcs
// through marker nodes, and two steering paths through target points that report their end.
#pragma once

#include "app/toolkit/tasks/HiddenHost.h"

#include <memory>
#include <vector>

namespace app::ToolkitUtils {

/// Flies `o_飞行的小鸟` for ever along arcs through the markers; it needs three markers and a speed above 0.
class CPathAnimation : public engine::Component {
public:
    static constexpr const char* tag = "C_PathAnimation";

    static void describe(engine::Schema<CPathAnimation> schema);

    void onStart() override;

    /// Ten points an arc: the first round the third marker from the first to the second, each later one round the
    /// end of the one before, to the next marker.
    static std::vector<base::Vec3> S_生成路径点(std::span<const engine::Ref<engine::Node>> z目标点数组);
    /// From point `ii` on, for ever: `o_飞行速度` × 0.1 units a frame, and at least a frame for each leg.
    engine::Task I_飞行动画(std::vector<base::Vec3> z路径点组, int ii, engine::Ref<engine::Node> z飞行的小鸟);

    engine::Ref<engine::Node> o_飞行的小鸟;
    std::vector<engine::Ref<engine::Node>> o_目标点数组;
    /// Kept within [0, 10].
    float o_飞行速度 = 1;
};

using Points = std::shared_ptr<std::vector<base::Vec3>>;
using Numbers = std::shared_ptr<std::vector<float>>;

/// Steers `root` through points, turning smoothly and slowing down in sharp turns. The arrays are shared with the
/// caller, who sees the points as they were reached. Own it by a `std::shared_ptr`, which a running path keeps alive.
class CPathAnimction : public std::enable_shared_from_this<CPathAnimction> {
public:
    static constexpr const char* tag = "C_PathAnimction";

    /// With `offsetObj`, the points move as that node has moved since the start.
    CPathAnimction(engine::Ref<engine::Node> root, engine::Ref<engine::Component> host,
                   engine::Ref<engine::Node> offsetObj = {});

    void S_Play(const Points& targetPointArr, float speed, float lerp);
    void S_Play(const Points& targetPointArr, const Numbers& speedArr, const Numbers& lerpArr);
    /// Ends the run at its next step, with no end event.
    void S_Stop() { ++o_PathId; }

    /// Below 1 when the leg is shorter than 0.15 × the speed.
    static float S_ModifySpeedScale(float currentStateDistance, float currentSpeed);
    float S_ModifySpeed(base::Vec3 targetPoint, float speed, float deltaTime) const;

    const engine::Ref<engine::Node>& Root() const { return root; }

    engine::Ref<engine::Node> root;
    engine::Ref<engine::Component> host;
    engine::Ref<engine::Node> offsetObj;
    base::Vec3 offsetObjOriginPosi{0};
    engine::Action d_AnimEndEvent;
    float currentStateDistance = 0;
    base::Vec3 currentStateStartPosi{0};
    int o_PathId = 0;

private:
    engine::Task I_PathAnimction(int pathId, int frameNumber, Points points, int index, Numbers speeds, Numbers lerps,
                                 float speedScale);
};

/// Aims at a blend of the leg before and the present one, and lands on each point.
class CPathAnimction2 : public std::enable_shared_from_this<CPathAnimction2> {
public:
    static constexpr const char* tag = "C_PathAnimction2";

    void S_Init(engine::Ref<engine::Node> root) { this->root = std::move(root); }
    /// The nodes' places now, at lerp 0.5.
    void S_Play(const std::vector<engine::Ref<engine::Node>>& targets, float speed);
    void Play(std::vector<engine::Ref<engine::Node>> targets, const Points& targetPoints, float speed, float lerp);
    /// The speeds of the points are adjusted as they are reached, in the caller's array.
    void Play(std::vector<engine::Ref<engine::Node>> targets, const Points& targetPoints, const Numbers& speeds,
              const Numbers& lerps);
    float S_ModifySpeed(base::Vec3 targetPoint, float speed, float deltaTime) const;
    void S_Stop() { ++o_PathId; }

    engine::Ref<engine::Node> root;
    engine::Callback<void(CPathAnimction2&)> onEndEvent;
    base::Vec3 frontStateVect{0};
    base::Vec3 currentStateStartPosi{0};
    base::Vec3 currentStateVect{0};
    float currentStateDistance = 0;
    int o_PathId = 0;

private:
    engine::Task I_PathAnimction(int pathId, int frameNumber, std::vector<engine::Ref<engine::Node>> targets,
                                 Points targetPoints, int index, Numbers speeds, Numbers lerps);
};

struct CExtend_路径动画3 {
    /// Runs on the toolkit's host.
    static std::shared_ptr<CPathAnimction> S_PathAnimction(engine::Ref<engine::Node> root, const Points& targetArr,
                                                           int speed, float lerp,
                                                           engine::Ref<engine::Node> offsetObj = {});
};

} // namespace app::ToolkitUtils
