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

using namespace engine;

class GuitaBodyCtr;
class LeftHandGestureFix;

class CameraPointSet : public Component {
public:
    static void describe(Schema<CameraPointSet> schema);

    enum class TouchMode : int32_t { NULL_ = -1, Down = 0, Move = 1, UP = 2 };
    using StartOnMoveEnd = std::function<Task()>;

    static constexpr const char* fulcrumPath = "hand_left/left_hand_position/fulcrum/";
    static constexpr float followJump = 0.08f;

    /// Toggles named by preset numbers; each change of one chooses its preset.
    Ref<Node> toggleGp;
    std::vector<Ref<Toggle>> toggleArr;
    float moveTime = 1;
    Ref<Node> cameraTrans;
    Ref<Node> front, topFollow, right, top, back, distance;
    Vec3 topPointDis{0};
    Vec2 dragAreaVec2{0.4f, 0.45f};
    float x = 0, y = 0; ///< The orbit's own turn a frame, when nobody drags.
    float camHeight = 0.1f, aroundDistance = 0.3f;

    // What the presets and the orbit keep.
    Ref<Node> finger0TipTrans;
    bool ishide = false;
    Ref<GuitaBodyCtr> guitaBodyCtr;
    Ref<LeftHandGestureFix> lefthandMgr;
    bool isFreedom = false, isFollow = false;
    Vec3 aroundDirection{0};
    Vec2 localDragAreaVec2{0};
    float RspeedX = 0.1f;
    Vec3 freedomStartRot{0, 180, 0};
    float waitTime = 0;
    Vec3 freedomTargetPos{0};
    Quat freedomTargerRot{1, 0, 0, 0};
    float oldPosX = 0, oldPosY = 0;
    TouchMode touchMode = TouchMode::NULL_;
    bool isbegintouch = false;
    Vec3 fingerTransLastVec3{0};

    void ChangeCameraPoint(int cameraPoint);
    /// Takes a group of toggles as `toggleGp`, for a screen that offers the presets.
    void SetToggleGroup(Node& group);
    void CameraMoveCtr(const Ref<Node>& trans, StartOnMoveEnd onEnd);
    void SetFullScreenClick(bool b) { localDragAreaVec2 = b ? Vec2(0) : dragAreaVec2; }
    void SetDragArea(Vec2 area) { dragAreaVec2 = area; }
    /// 0 the guitar, any other entry the ukulele.
    void ChangeGuita(int entry);

    void onCreate() override;
    void onDisable() override { stopAllTasks(); }
    void update() override;

private:
    Task moveTo(Ref<Node> target, StartOnMoveEnd onEnd);
    Task follow();
    void orbit();
    void orbitTowards(Quat rotation, float share);

    Vec2 _lastPointer{0};
};

/// Keeps its node turned as the main camera is, then by the turn from +y to `Normal`.
class ChordForwardToCamera : public Component {
public:
    static void describe(Schema<ChordForwardToCamera> schema) { schema.field("Normal", &ChordForwardToCamera::Normal); }
    Ref<Node> m_Camera;
    Vec3 Normal{0, 1, 0};
    Quat direction{1, 0, 0, 0};

    void onStart() override;
    void update() override;
};

/// Spins its node at 100 degrees a second about the world's vertical.
class Rotate : public Component {
public:
    Vec3 angle{0};
    void onStart() override;
    void update() override;
};

} // namespace app
