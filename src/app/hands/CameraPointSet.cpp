/*
 * Moves a camera between preset viewpoints by timed glides and, in the free preset, orbits it
 * round the left hand's fulcrum. A preset number reaches ChangeCameraPoint, which clears both mode
 * flags and, for all but the free preset, has CameraMoveCtr start the moveTo task; at its end the
 * camera hangs on the target node. Each frame update reads the first touch, turns the orbit while
 * isFreedom is set and re-places topFollow while isFollow is set.
 */
#include "app/hands/CameraPointSet.h"

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/HandTypes.h"
#include "app/hands/LeftHandGestureFix.h"
#include "base/Numbers.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Toggle.h"

#include <string_view>

using namespace engine;

namespace app {

namespace {

constexpr float dragFollow = 20;    // The share a second by which a drag pulls the camera to its target.
constexpr float settleShare = 0.2f; // The share a frame by which the orbit settles when nobody drags.

Node* sceneRoot(Node& node) {
    Node* root = &node;
    while (root->parent())
        root = root->parent();
    return root;
}

} // namespace

void CameraPointSet::describe(Schema<CameraPointSet> schema) {
    schema.field("toggleGp", &CameraPointSet::toggleGp)
        .field("moveTime", &CameraPointSet::moveTime)
        .field("cameraTrans", &CameraPointSet::cameraTrans)
        .field("front", &CameraPointSet::front)
        .field("topFollow", &CameraPointSet::topFollow)
        .field("right", &CameraPointSet::right)
        .field("top", &CameraPointSet::top)
        .field("back", &CameraPointSet::back)
        .field("distance", &CameraPointSet::distance)
        .field("topPointDis", &CameraPointSet::topPointDis)
        .field("dragAreaVec2", &CameraPointSet::dragAreaVec2)
        .field("x", &CameraPointSet::x)
        .field("y", &CameraPointSet::y)
        .field("camHeight", &CameraPointSet::camHeight)
        .field("aroundDistance", &CameraPointSet::aroundDistance);
}

void CameraPointSet::onCreate() {
    isFollow = false;
    freedomStartRot = {0, 180, 0};
    ishide = false;
    RspeedX = 0.1f;
    localDragAreaVec2 = dragAreaVec2;
    Node& root = *sceneRoot(node());
    // The path is written as a folder's; a look-up takes it without the last slash.
    std::string_view fulcrum = fulcrumPath;
    fulcrum.remove_suffix(fulcrum.ends_with('/') ? 1 : 0);
    finger0TipTrans = root.find(fulcrum);
    if (toggleGp)
        SetToggleGroup(*toggleGp);
    lefthandMgr = root.componentInChildren<LeftHandGestureFix>();
    guitaBodyCtr = root.componentInChildren<GuitaBodyCtr>();
    // Comes last because preset 3 reads finger0TipTrans, found above; run earlier, it would not
    // place topFollow on the hand.
    ChangeCameraPoint(3);
}

void CameraPointSet::SetToggleGroup(Node& group) {
    toggleGp = group;
    toggleArr = group.componentsInChildren<Toggle>();
    for (const Ref<Toggle>& toggle : toggleArr) {
        const auto preset = base::parseInt(toggle->node().name());
        if (preset)
            toggle->onValueChanged.add(bind([this, number = *preset](bool) { ChangeCameraPoint(number); }));
    }
}

void CameraPointSet::ChangeCameraPoint(int cameraPoint) {
    isFreedom = false;
    isFollow = false;
    switch (cameraPoint) {
    case 0:
        if (lefthandMgr)
            lefthandMgr->HideHandOnly(false);
        return CameraMoveCtr(top, {});
    case 1:
        if (lefthandMgr)
            lefthandMgr->HideHandOnly(false);
        waitTime = 0;
        isFreedom = true;
        return;
    case 2: return CameraMoveCtr(front, {});
    case 3:
        if (topFollow && finger0TipTrans)
            topFollow->setWorldPosition(finger0TipTrans->worldPosition() + topPointDis);
        return CameraMoveCtr(topFollow, [this] { return follow(); });
    case 4:
        CameraMoveCtr(back, {});
        // HideTheBody passes its argument on as the active state, so false hides; ishide keeps
        // later visits from repeating it.
        if (!ishide && guitaBodyCtr) {
            guitaBodyCtr->HideTheBody(false);
            ishide = true;
        }
        return;
    case 5: return CameraMoveCtr(distance, {});
    case 6: return CameraMoveCtr(right, {});
    default: return;
    }
}

void CameraPointSet::CameraMoveCtr(const Ref<Node>& trans, StartOnMoveEnd onEnd) {
    // Ends a glide still under way and the follow loop, which never returns by itself, so that two
    // tasks do not pull at the camera together. A missing target still stops them.
    stopAllTasks();
    if (trans && cameraTrans)
        startTask(moveTo(trans, std::move(onEnd)));
}

void CameraPointSet::ChangeGuita(int entry) {
    if (lefthandMgr)
        lefthandMgr->SetGuitaType(entry == 0 ? GuitaType::Guita : GuitaType::Ukulele);
}

// The parameters are taken by value because the coroutine outlives the call, and a reference could
// dangle or change meanwhile.
Task CameraPointSet::moveTo(Ref<Node> target, StartOnMoveEnd onEnd) {
    Vec3 p = cameraTrans->worldPosition();
    Quat q = cameraTrans->worldRotation();
    for (float elapsed = 0;;) {
        if (!target || !cameraTrans)
            co_return;
        const float share = elapsed / moveTime;
        // Mixing starts from the last frame's place, so the steps compound. With moveTime 1 and
        // frames of 0.25 s the shares are 0, 0.25, 0.5, 0.75 and 1, and the distance left is 1,
        // 0.75, 0.375, 0.094 and 0 of the whole. The target is read anew each frame, so a moving
        // one is still met.
        p = glm::mix(p, target->worldPosition(), share);
        q = base::slerp(q, target->worldRotation(), share);
        cameraTrans->setWorldRotation(q);
        cameraTrans->setWorldPosition(p);
        if (p == target->worldPosition() || share >= 1)
            break;
        elapsed += Time::delta();
        co_await endOfFrame();
    }
    // Riding on the viewpoint, the camera follows it wherever it goes next.
    cameraTrans->setParent(target, true);
    if (onEnd)
        startTask(onEnd());
}

Task CameraPointSet::follow() {
    // Set only after the glide, so that update does not shift the viewpoint while the camera is on
    // its way.
    isFollow = true;
    while (true) {
        co_await endOfFrame();
        if (cameraTrans && topFollow)
            topFollow->setWorldPosition(
                glm::mix(cameraTrans->worldPosition(), topFollow->worldPosition(), Time::delta()));
    }
}

void CameraPointSet::update() {
    orbit();
    if (isFollow && finger0TipTrans && topFollow) {
        const Vec3 fulcrum = finger0TipTrans->worldPosition();
        // The stored place changes only on a jump, so small moves add up: a slide of 0.05 leaves
        // the view still, a second one the same way makes 0.10, above 0.08, and the view moves.
        if (glm::distance(fulcrum, fingerTransLastVec3) > followJump) {
            fingerTransLastVec3 = fulcrum;
            topFollow->setWorldPosition(fulcrum + topPointDis);
        }
    }
}

// Needs cameraTrans, which orbit checks first. The offset turns with the rotation, so the camera
// circles the fulcrum: with no turn and the fulcrum at the origin, the default target is (0, 0.1,
// -0.3).
void CameraPointSet::orbitTowards(Quat rotation, float share) {
    freedomTargerRot = rotation;
    aroundDirection = {0, camHeight, -aroundDistance};
    freedomTargetPos = (finger0TipTrans ? finger0TipTrans->worldPosition() : Vec3(0)) + rotation * aroundDirection;
    // A long frame would overshoot: 20 a second over 0.1 s gives 2, cut to 1, which lands on the
    // target.
    share = std::clamp(share, 0.0f, 1.0f);
    cameraTrans->setWorldRotation(base::slerp(cameraTrans->worldRotation(), freedomTargerRot, share));
    cameraTrans->setWorldPosition(glm::mix(cameraTrans->worldPosition(), freedomTargetPos, share));
}

void CameraPointSet::orbit() {
    // The first touch's phase this frame; a still touch, or none, keeps the last.
    bool released = false;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::touch(0);
        _lastPointer = touch.position;
        switch (touch.phase) {
        case TouchPhase::Began: touchMode = TouchMode::Down; break;
        case TouchPhase::Moved: touchMode = TouchMode::Move; break;
        case TouchPhase::Ended:
            touchMode = TouchMode::UP;
            released = true;
            break;
        case TouchPhase::Stationary: break;
        }
    }
    if (!cameraTrans)
        return;
    const Vec2 screen = Screen::size();
    if (touchMode == TouchMode::Down) {
        // The area is in shares of the screen: with (0.4, 0.45) on 1000 by 800, a press counts
        // from x 400 and y 360 up.
        if (_lastPointer.x / screen.x < localDragAreaVec2.x || _lastPointer.y / screen.y < localDragAreaVec2.y)
            return;
        oldPosX = _lastPointer.x;
        oldPosY = _lastPointer.y;
        freedomStartRot = cameraTrans->worldEulerAngles();
        isbegintouch = true;
        return;
    }
    if (!isFreedom)
        return;
    if (touchMode == TouchMode::Move && isbegintouch) {
        const float dx = _lastPointer.x - oldPosX, dy = _lastPointer.y - oldPosY;
        // The turn is measured from the press, not from the last frame: 100 along x at 0.1 gives
        // -10 degrees of yaw from freedomStartRot.
        orbitTowards(fromEulerAngles(freedomStartRot + Vec3(RspeedX * dy, -(RspeedX * dx), 0)),
                     dragFollow * Time::delta());
        return;
    }
    // The flag lasts one frame while touchMode stays UP, so the next frame falls through to the
    // idle orbit below.
    if (touchMode == TouchMode::UP && released) {
        isbegintouch = false;
        return;
    }
    freedomStartRot = cameraTrans->worldEulerAngles();
    // The target is rebuilt from the present angles each frame, so x = 1 turns the camera by about
    // 0.2 degrees a frame. With x and y zero only the position settles.
    orbitTowards(fromEulerAngles(freedomStartRot + Vec3(y, x, 0)), settleShare);
}

void ChordForwardToCamera::onStart() {
    if (Camera* camera = Camera::main())
        m_Camera = camera->node();
    direction = base::fromToRotation(Vec3(0, 1, 0), Normal);
}

void ChordForwardToCamera::update() {
    if (m_Camera)
        node().setWorldRotation(m_Camera->worldRotation() * direction);
}

void Rotate::onStart() {
    angle = node().worldEulerAngles();
}

void Rotate::update() {
    // Sums its own angle instead of reading the node back; a full turn takes 3.6 s.
    angle.y += 100 * Time::delta();
    node().setWorldEulerAngles(angle);
}

REGISTER_COMPONENT(CameraPointSet);
REGISTER_COMPONENT(ChordForwardToCamera);
REGISTER_COMPONENT(Rotate);

} // namespace app
