// Moves the left view's camera between the hands' viewpoints: the fretting hand, followed along the neck (the start),
// front, right, top, behind with the body hidden, far away, and a free orbit turned by dragging. Beside it, two small
// components of the rig: one keeps a node turned to the main camera, one spins a node.
#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Toggle;
}

namespace app {

class GuitaBodyCtr;
class LeftHandGestureFix;

class CameraPointSet : public engine::Component {
public:
    static void describe(engine::Schema<CameraPointSet> schema);

    enum class TouchMode : int32_t { NULL_ = -1, Down = 0, Move = 1, UP = 2 };
    using StartOnMoveEnd = std::function<engine::Task()>;

    static constexpr const char* fulcrumPath = "hand_left/left_hand_position/fulcrum/";
    static constexpr float followJump = 0.08f;

    /// Toggles named by preset numbers; each change of one chooses its preset.
    engine::Ref<engine::Node> toggleGp;
    std::vector<engine::Ref<engine::Toggle>> toggleArr;
    float moveTime = 1;
    engine::Ref<engine::Node> cameraTrans;
    engine::Ref<engine::Node> front, topFollow, right, top, back, distance;
    base::Vec3 topPointDis{0};
    base::Vec2 dragAreaVec2{0.4f, 0.45f};
    float x = 0, y = 0; ///< The orbit's own turn a frame, when nobody drags.
    float camHeight = 0.1f, aroundDistance = 0.3f;

    // What the presets and the orbit keep.
    engine::Ref<engine::Node> finger0TipTrans;
    bool ishide = false;
    engine::Ref<GuitaBodyCtr> guitaBodyCtr;
    engine::Ref<LeftHandGestureFix> lefthandMgr;
    bool isFreedom = false, isFollow = false;
    base::Vec3 aroundDirection{0};
    base::Vec2 localDragAreaVec2{0};
    float RspeedX = 0.1f;
    base::Vec3 freedomStartRot{0, 180, 0};
    float waitTime = 0;
    base::Vec3 freedomTargetPos{0};
    base::Quat freedomTargerRot{1, 0, 0, 0};
    float oldPosX = 0, oldPosY = 0;
    TouchMode touchMode = TouchMode::NULL_;
    bool isbegintouch = false;
    base::Vec3 fingerTransLastVec3{0};

    void ChangeCameraPoint(int cameraPoint);
    /// Takes a group of toggles as `toggleGp`, for a screen that offers the presets.
    void SetToggleGroup(engine::Node& group);
    void CameraMoveCtr(const engine::Ref<engine::Node>& trans, StartOnMoveEnd onEnd);
    void SetFullScreenClick(bool b) { localDragAreaVec2 = b ? base::Vec2(0) : dragAreaVec2; }
    void SetDragArea(base::Vec2 area) { dragAreaVec2 = area; }
    /// 0 the guitar, any other entry the ukulele.
    void ChangeGuita(int entry);

    void onCreate() override;
    void onDisable() override { stopAllTasks(); }
    void update() override;

private:
    engine::Task moveTo(engine::Ref<engine::Node> target, StartOnMoveEnd onEnd);
    engine::Task follow();
    void orbit();
    void orbitTowards(base::Quat rotation, float share);

    base::Vec2 _lastPointer{0};
};

/// Keeps its node turned as the main camera is, then by the turn from +y to `Normal`.
class ChordForwardToCamera : public engine::Component {
public:
    static void describe(engine::Schema<ChordForwardToCamera> schema) {
        schema.field("Normal", &ChordForwardToCamera::Normal);
    }
    engine::Ref<engine::Node> m_Camera;
    base::Vec3 Normal{0, 1, 0};
    base::Quat direction{1, 0, 0, 0};

    void onStart() override;
    void update() override;
};

/// Spins its node at 100 degrees a second about the world's vertical.
class Rotate : public engine::Component {
public:
    base::Vec3 angle{0};
    void onStart() override;
    void update() override;
};

} // namespace app
