/*
 * Builds a hands object from a template, finds its parts and passes the callers' requests on to
 * them. Load defers the building, then runs Init before the callback, so the caller receives hands
 * with their parts looked up. Requests for a hand that was not found do nothing beyond, for a
 * chord, a logged error. Left and right views share one texture, so each getter switches the other
 * side's cameras off.
 */
#include "app/hands/HandCtr.h"

#include "app/hands/CameraPointSet.h"
#include "app/hands/LeftHandGestureFix.h"
#include "app/hands/RightHandGestureFix.h"
#include "base/Log.h"
#include "engine/core/Timers.h"
#include "engine/graphics/Camera.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {

namespace {

// A camera on draws into the texture; off, it goes back to the screen's target.
void aim(const Ref<Node>& camera, const RenderTexture& texture) {
    if (camera)
        if (Camera* view = camera->findComponent<Camera>()) {
            view->targetTexture = texture;
            // The texture doubles as the switch: an empty one clears the target and disables the
            // camera, which would otherwise draw to the screen.
            view->setEnabled(static_cast<bool>(texture));
        }
}

} // namespace

std::optional<std::string> HandCtr::templateOf(InsType type) {
    switch (type) {
    case InsType::Ukulele: return "Prefabs/hands_ukulele2";
    case InsType::Guita: return "Prefabs/hands_guitar3";
    case InsType::None: break;
    }
    return std::nullopt;
}

void HandCtr::Load(InsType type, Callback<void(HandCtr&)> callback) {
    const auto path = templateOf(type);
    if (!path) {
        base::logError("There are no hands for instrument {}", static_cast<int>(type));
        return;
    }
    // The path is copied into the lambda because the local one is gone when the timer fires. On a
    // failure below, the callback is not run and the log is the only sign.
    Timers::after(0, [path = *path, callback] {
        // The screen that asked may have closed in between; then it gets no hands, and none are made.
        if (!callback)
            return;
        if (!Templates::exists(path)) {
            base::logError("The hands' template {} is missing", path);
            return;
        }
        // Placed before it comes to life, so that what its parts record of the world is where they stay.
        std::unique_ptr<Node> made = Templates::build(path);
        made->setLocalPosition(placeInWorld);
        made->setLocalScale(Vec3(1));
        Node& hands = Node::adopt(std::move(made));
        HandCtr* front = hands.findComponent<HandCtr>();
        if (!front) {
            base::logError("The hands' template {} has no HandCtr on its root", path);
            // Destroyed so that hands nobody can reach do not stay in the scene.
            hands.destroy();
            return;
        }
        front->Init();
        callback(*front);
    });
}

void HandCtr::Init() {
    // Both onCreate and Load call this. A second run would switch off cameras that a getter had
    // already turned on.
    if (init)
        return;
    leftHandMgr = node().componentInChildren<LeftHandGestureFix>();
    rightHandMgr = node().componentInChildren<RightHandGestureFix>();
    cameraCtr = node().componentInChildren<CameraPointSet>();
    leftHandCamera1 = node().find(leftCamera1Path);
    leftHandCamera2 = node().find(leftCamera2Path);
    rightHandCamera = node().find(rightCameraPath);
    for (const Ref<Node>& camera : {leftHandCamera1, leftHandCamera2, rightHandCamera})
        aim(camera, {});
    init = true;
}

RenderTexture HandCtr::GetLeftHandTexture() {
    if (!showTexture)
        showTexture = RenderTexture(leftTextureSize);
    // Goes first, so that the right camera no longer draws into the texture that the left ones are
    // about to use.
    HideRightHandTexture();
    aim(leftHandCamera1, showTexture);
    aim(leftHandCamera2, showTexture);
    return showTexture;
}

RenderTexture HandCtr::GetRightHandTexture() {
    // After a left view the texture already exists, so the right view is drawn at 1200 by 650, not
    // 1200 by 700.
    if (!showTexture)
        showTexture = RenderTexture(rightTextureSize);
    HideLeftHandTexture();
    aim(rightHandCamera, showTexture);
    return showTexture;
}

void HandCtr::HideLeftHandTexture() {
    aim(leftHandCamera1, {});
    aim(leftHandCamera2, {});
}

void HandCtr::HideRightHandTexture() {
    aim(rightHandCamera, {});
}

void HandCtr::onDestroy() {
    HideLeftHandTexture();
    HideRightHandTexture();
    showTexture = {};
}

void HandCtr::SetFinger(const ChordInfor& chord, float time, Callback<void()> callback) {
    stopTask(raiseAniCorou);
    // Kept even when there is no left hand, and read by the overload that takes only a time.
    currentChord = chord;
    if (!leftHandMgr) {
        base::logError("The hands have no left hand to take a chord");
        return;
    }
    // Only the timed branch is a named task that isPlacing can see and a later call can stop. At 0
    // or below, the callback is dropped without running.
    if (time > 0)
        startTask(leftHandMgr->SetHandPosition(chord, time, std::move(callback)), raiseAniCorou);
    else
        leftHandMgr->SetHandPosition(chord, 0.001f);
}

void HandCtr::SetFinger(float time, Callback<void()> callback) {
    SetFinger(currentChord, time, std::move(callback));
}

// The second argument is ignored and currentChord stays, so SetFinger with only a time puts the
// same chord down again.
void HandCtr::RaiseFinger(const List<int>& fingerArr, std::optional<ChordInfor>) {
    if (leftHandMgr)
        leftHandMgr->SetHandPosition(fingerArr);
}

void HandCtr::ShowHighlightLines(const std::vector<int>& chordNums, bool hideOther) {
    if (leftHandMgr)
        leftHandMgr->ShowHighlightLines(chordNums, hideOther);
}

void HandCtr::ShowCapo(int capo) {
    if (leftHandMgr)
        leftHandMgr->ShowCapo(capo);
}

void HandCtr::HideCapo() {
    if (leftHandMgr)
        leftHandMgr->HideCapo();
}

void HandCtr::SetRightHandData(const std::vector<int>& fingerIndexArr, const std::vector<int>& stringArr,
                               int signalTypesIndex, float duration) {
    // The index is cast as it comes, so it must already be a value of SignalType.
    if (rightHandMgr)
        rightHandMgr->SetData(fingerIndexArr, stringArr, static_cast<SignalType>(signalTypesIndex), duration);
}

REGISTER_COMPONENT(HandCtr);

} // namespace app
