/*
 * Turns a chord table into a hand pose and plays it out over the following frames.
 * `SetHandPosition` runs the solver, marks the pressed points and starts the arm move; `update`
 * then moves the arm and, once it has arrived, the fingers. A paddle or pizzicato runs as a
 * delayed task beside this, and the paddle ends by solving the shifted table again. The moves and
 * the pizzicato share `currentTime`, `startPos` and `endPos`, and starting an arm move stops all
 * tasks. Icons and chord lines come from pools in which an inactive node counts as free.
 */
#include "app/handsolver/LeftHandGestureMgr.h"

#include "base/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/world/LineRenderer3D.h"

#include <fmt/format.h>

using namespace engine;

namespace app {

namespace {

// The three flags make the skin start hidden, log each `HideHandOnly` call and show the skin again
// at the first solve.
const LeftHandGestureMgr::Rig leftHandRig{"hands/qinPoint", "hands(Clone)/qinPoint", leftHandPolicy, true, true, true};

// Replaces each '#' by the finger's number: for finger 2, "left_hand_finger_#_position" becomes
// "left_hand_finger_2_position". The loop ends because a number never brings in a new '#'.
std::string pathWithFinger(std::string_view pattern, int finger) {
    std::string path(pattern);
    for (size_t at = path.find('#'); at != std::string::npos; at = path.find('#'))
        path.replace(at, 1, std::to_string(finger));
    return path;
}

} // namespace

LeftHandGestureMgr::LeftHandGestureMgr() : _rig(leftHandRig) {}

Ref<Node> LeftHandGestureMgr::findRigNode(std::string_view path) const {
    Ref<Node> found = Scenes::find(path);
    if (!found)
        base::logWarning("left hand: the rig has no node {}", path);
    return found;
}

void LeftHandGestureMgr::findGuitaPoint() {
    if (!guitaPoint) {
        // The first look-up is silent, so a warning appears only when the clone's path fails too.
        guitaPoint = Scenes::find(_rig.guitaPointPath);
        if (!guitaPoint)
            guitaPoint = findRigNode(_rig.guitaPointClonePath);
    }
}

// Nodes that a scene has already set are kept, and `fingerList` is filled only when it is empty. A
// node that is not found stays null in its slot, so the finger numbers still match the indices;
// the later loops skip it.
void LeftHandGestureMgr::InitRig() {
    findGuitaPoint();
    if (const Ref<Node> qinPoint = findRigNode("qinPoint"); qinPoint && qinPoint->childCount() > 0) {
        guitaObj = curGuitaObj = qinPoint->child(0);
        guitaBodyCtr = guitaObj->componentInChildren<GuitaBodyCtr>();
    }
    constexpr std::string_view arm = "hands/hand_left/upperarm_l/lowerarm1_l/lowerarm2_l/lowerarm3_l/fulcrum/rotateCtr";
    if (!artificeTrans)
        artificeTrans = findRigNode("hands/hand_left/left_hand_position");
    if (!artificHandTrans)
        artificHandTrans = findRigNode(arm);
    if (fingerList.empty()) {
        for (int finger = 0; finger < 5; ++finger)
            fingerList.push_back(
                {findRigNode(pathWithFinger("hands/hand_left/left_hand_position/left_hand_finger_#_position", finger)),
                 findRigNode(fmt::format("{}/hand_l/{}_1/{}_2", arm, finger, finger))});
    }
}

void LeftHandGestureMgr::onCreate() {
    InitRig();
    cursorIconPath = "ChordFinger/cursor";
    chordLinePath = "ChordFinger/ChordLine";
    _cursorIconCache.clear();
    _chordLineCache.clear();
    _hasCursorTemplate = Templates::exists(cursorIconPath);
    _hasLineTemplate = Templates::exists(chordLinePath);
    // Assigned here whatever the fields held before, so timings set ahead of `onCreate` do not
    // last; change them afterwards.
    paddleTime = 0.6f;
    paddleWaitTime = 0.5f;
    pizzicatoTime = 0.6f;
    pizzicatoWaitTime = 0.3f;
    pizzicatoDis = {0, 0.005f, 0};
    SetGuitaType(guitaType);
    // Comes after `SetGuitaType`, which loads `_params`. `CreateTheIcon` indexes this list up to
    // `fingerTotalNum` without a check, so it must be at least that long.
    if (_fingerStateList.empty())
        _fingerStateList.resize(size_t(_params.fingerTotalNum));
    if (_rig.hideSkinOnCreate && handSkinObj)
        handSkinObj->setActive(false);
}

void LeftHandGestureMgr::SetGuitaType(GuitaType gt) {
    guitaType = gt;
    _params = paramsFor(gt);
    applyTipRotations();
    // May find nothing while no grid exists in the scene; `SetHandPosition` looks again before it
    // solves.
    pointCtr = Scenes::findComponent<PointCtr>();
}

void LeftHandGestureMgr::applyTipRotations() {
    for (int finger = 0; finger < _params.fingerTotalNum && finger < std::ssize(fingerList); ++finger)
        if (const Ref<Node>& tip = fingerList[size_t(finger)].fingerTip)
            tip->setLocalEulerAngles(_params.fingerTipRotates[size_t(finger)]);
}

void LeftHandGestureMgr::ShowCapo(int capo) {
    if (!_capoObj) {
        if (!Templates::exists("ChordFinger/capo") || !curGuitaObj) {
            base::logWarning("left hand: no capo template or instrument for the capo");
            return;
        }
        _capoObj = Templates::instantiate("ChordFinger/capo", curGuitaObj->parent());
    }
    _capoObj->setActive(true);
    // Grid frets count from 0 here: a capo at fret 2 takes its place from `GetPoint(1, 0)`.
    // Without such a point the capo is shown where it already stands.
    if (const Ref<Node> point = pointCtr ? pointCtr->GetPoint(capo - 1, 0) : Ref<Node>{})
        _capoObj->setWorldPosition(point->worldPosition());
    else
        base::logWarning("left hand: no grid point for a capo at fret {}", capo);
}

void LeftHandGestureMgr::HideCapo() {
    if (_capoObj)
        _capoObj->setActive(false);
}

void LeftHandGestureMgr::HideHandOnly(bool hide) {
    if (_rig.logHideHand)
        base::logError("{}", hide);
    // The skin needs a change just when its active state equals `hide`: active and to be hidden,
    // or inactive and to be shown.
    if (handSkinObj && handSkinObj->activeSelf() == hide)
        handSkinObj->setActive(!hide);
}

void LeftHandGestureMgr::hideHighlights() {
    if (guitaBodyCtr)
        for (int string = 0; string < currentChordTotalNum; ++string)
            guitaBodyCtr->HideHighlight(string);
}

void LeftHandGestureMgr::ShowHighlightLines(const std::vector<int>& chordNums, bool hideOther) {
    if (hideOther)
        hideHighlights();
    for (int string : chordNums)
        CreateChordLines(string, Vec3(0), -1);
}

void LeftHandGestureMgr::TestDebugLogErr(const std::string& text) const {
    if (showErrLog)
        base::logError("{}", text);
}

// Deactivating a node is what returns it to the pool, so the hide methods must run before a new
// chord takes its marks; otherwise the pool grows with each solve. A missing template matters only
// when no inactive node is left.
Ref<Node> LeftHandGestureMgr::takePooled(std::vector<Ref<Node>>& pool, bool hasTemplate, const std::string& path) {
    for (const Ref<Node>& pooled : pool)
        if (pooled && !pooled->activeSelf()) {
            pooled->setActive(true);
            return pooled;
        }
    if (!hasTemplate)
        return {};
    Node& made = Templates::instantiate(path, node());
    pool.emplace_back(made);
    return made;
}

Ref<Node> LeftHandGestureMgr::GetCursorIcon() {
    return takePooled(_cursorIconCache, _hasCursorTemplate, cursorIconPath);
}

void LeftHandGestureMgr::HideTheCursorIcon() {
    for (const Ref<Node>& icon : _cursorIconCache)
        if (icon)
            icon->setActive(false);
}

// Appends one decimal digit, with -1 standing for an empty number. String 2 and then string 0 give
// 2 and then 26; 0 is written as 6 because a leading 0 would vanish from the number.
void LeftHandGestureMgr::AddChordNum(int chordNum) {
    _chordHasHandNum = std::max(_chordHasHandNum, 0) * 10 + (chordNum == 0 ? 6 : chordNum);
}

Ref<engine::LineRenderer3D> LeftHandGestureMgr::GetChordLineRender() {
    const Ref<Node> line = takePooled(_chordLineCache, _hasLineTemplate, chordLinePath);
    return line ? line->findComponent<engine::LineRenderer3D>() : Ref<engine::LineRenderer3D>{};
}

void LeftHandGestureMgr::CreateChordLines(int chordNum, Vec3, int) {
    if (guitaBodyCtr)
        guitaBodyCtr->ShowHighlight(stringOfDigit(chordNum));
}

void LeftHandGestureMgr::HideTheChordLine() {
    _chordHasHandNum = -1;
    hideHighlights();
}

// Clears the old strings and the chord number first, then marks what the solver read for each
// finger, from the policy's first icon finger on. A finger whose reading is null gets no mark.
void LeftHandGestureMgr::CreateTheIcon() {
    HideTheChordLine();
    // Marks one point: an icon there and its string, for `finger` or -1 for one string of several.
    auto mark = [&](int fret, int string, int finger) -> Ref<Node> {
        const Ref<Node> point = pointCtr ? pointCtr->GetPoint(fret, stringOfDigit(string)) : Ref<Node>{};
        if (!point) {
            base::logWarning("left hand: no grid point at fret {} string {} for an icon", fret, string);
            return {};
        }
        const Ref<Node> icon = GetCursorIcon();
        if (icon)
            icon->setWorldPosition(point->worldPosition());
        CreateChordLines(string, point->worldPosition(), finger);
        return icon;
    };
    for (int k = _rig.policy.firstIconFinger; k < _params.fingerTotalNum; ++k) {
        const FingerPose& read = _solve.read[size_t(k)];
        if (read.isNull)
            continue;
        AddChordNum(read._chord);
        if (read.isPressureFinger) {
            // A barre holds its strings as decimal digits, taken from the last: 123 marks 3, 2 and
            // 1. Its icons are not stored with the finger, so a pizzicato of that finger moves the
            // tip without an icon.
            for (int digits = read._chord; digits > 0; digits /= 10)
                mark(read._fret, digits % 10, -1);
        } else {
            _fingerStateList[size_t(k)].fingerIconObj = mark(read._fret, read._chord, k);
        }
    }
}

HandGrid LeftHandGestureMgr::grid() const {
    HandGrid neck;
    // The function holds its own reference to the point grid and answers with no value where the
    // grid has no point, which leaves that case to the solver.
    neck.point = [points = pointCtr](int fret, int string) -> std::optional<Vec3> {
        const Ref<Node> point = points ? points->GetPoint(fret, string) : Ref<Node>{};
        if (!point)
            return std::nullopt;
        return point->worldPosition();
    };
    if (guitaObj) {
        neck.forward = guitaObj->forward();
        neck.up = guitaObj->up();
    }
    for (size_t k = 0; k < neck.midJointAngles.size() && k < fingerList.size(); ++k)
        if (const Ref<Node>& joint = fingerList[k].fingerMidJoint)
            neck.midJointAngles[k] = joint->localEulerAngles();
    return neck;
}

bool LeftHandGestureMgr::SetHandPosition(const SharedTable& parameters, std::vector<int> raiseNums,
                                         int specialSituation) {
    if (!parameters) {
        base::logWarning("left hand: no chord table to solve");
        return false;
    }
    if (_rig.showSkinOnSolve && handSkinObj && !handSkinObj->activeSelf())
        handSkinObj->setActive(true);
    HideTheCursorIcon();
    currentParameters = parameters;
    for (FingerKey& key : _fingerStateList) {
        key.fingerIconObj = {};
        key.fingerLineRender = {};
    }
    if (!pointCtr)
        pointCtr = Scenes::findComponent<PointCtr>();
    const HandGrid neck = grid();
    // Kept because the solver's result replaces the whole of `_solve`, while an open or failed
    // chord still needs the earlier arm targets below.
    const HandSolve previous = _solve;
    _solve = solveHand(_params, guitaType, _rig.policy, pointCtr ? &neck : nullptr, *parameters, raiseNums,
                       specialSituation, _memory);
    for (const std::string& text : _solve.diagnostics)
        TestDebugLogErr(text);
    CreateTheIcon();
    // Assigns only the `FingerPose` part, so the icon and line that `CreateTheIcon` has just
    // stored in each key survive.
    for (size_t k = 0; k < _fingerStateList.size() && k < _memory.fingers.size(); ++k)
        static_cast<FingerPose&>(_fingerStateList[k]) = _memory.fingers[k];

    using Outcome = HandSolve::Outcome;
    if (_solve.outcome == Outcome::OpenedUp || _solve.outcome == Outcome::StillOpen || !_solve.result) {
        // The arm's targets stay those of the last chord solved.
        const HandSolve open = _solve;
        _solve = previous;
        _solve.read = open.read;
        _solve.outcome = open.outcome;
        _solve.result = open.result;
        _solve.motion = open.motion;
        _solve.diagnostics = open.diagnostics;
    }
    // Without a motion, an arm or finger move already under way goes on, and so do waiting tasks.
    if (_solve.motion == HandMotion::None)
        return _solve.result;
    // Must come before `startTask`: starting the arm move stops all tasks and would end the new
    // technique at once.
    StartMoveArtifice();
    if (_solve.motion == HandMotion::Paddle)
        startTask(PaddleInit(specialSituation), "paddle");
    else if (_solve.motion == HandMotion::Pizzicato)
        startTask(PizzicatoInit(specialSituation), "pizzicato");
    return _solve.result;
}

// The position is taken from `artificeTrans` in world space, the turn from `artificHandTrans` in
// local space. Resetting the clock and `beginMoveHand` cuts off a finger move in progress, and
// stopping the tasks keeps a technique of the previous chord from acting on this one.
bool LeftHandGestureMgr::takeArmTargets() {
    if (!artificeTrans || !artificHandTrans) {
        base::logWarning("left hand: no arm nodes to move");
        return false;
    }
    startPos = artificeTrans->worldPosition();
    endPos = _solve.artificeTargetPosition;
    startRot = artificHandTrans->localRotation();
    endRot = _solve.artificeTargetRotation;
    currentTime = 0;
    beginMoveHand = false;
    stopAllTasks();
    return true;
}

void LeftHandGestureMgr::StartMoveArtifice() {
    if (takeArmTargets())
        beginMoveArtifice = true;
}

void LeftHandGestureMgr::StartPaddleArtifice() {
    if (!takeArmTargets())
        return;
    // `update` runs the paddle's move only while the ordinary arm move is off.
    beginMoveArtifice = false;
    isPaddle = true;
    HideTheCursorIcon();
}

// The arm goes first because the left hand's tip targets hang below `artificeTrans` and would be
// carried along by it. When the ordinary arm move ends, the finger move starts in the same frame,
// with the clock back at 0.
void LeftHandGestureMgr::update() {
    if (beginMoveArtifice)
        MoveArtifice(_params.moveAGestureTime);
    if (beginMoveHand)
        MoveHand(_params.moveAGestureTime);
    if (isPaddle && !beginMoveArtifice)
        MoveArtifice(paddleTime);
}

void LeftHandGestureMgr::MoveArtifice(float t) {
    Percentage = currentTime / t;
    const float fraction = std::clamp(Percentage, 0.f, 1.f);
    currentRot = base::nlerp(startRot, endRot, fraction);
    currentPos = glm::mix(startPos, endPos, fraction);
    if (artificeTrans) {
        // This turn blends from the node's present rotation, not from a stored start, so it closes
        // in faster than the position does; at fraction 1 both arrive exactly.
        artificeTrans->setLocalRotation(
            base::nlerp(artificeTrans->localRotation(), _solve.artificePressureRotation, fraction));
        artificeTrans->setWorldPosition(currentPos);
    }
    if (artificHandTrans)
        artificHandTrans->setLocalRotation(currentRot);
    currentTime += Time::delta();
    if (Percentage >= 1) {
        currentTime = 0;
        beginMoveArtifice = false;
        beginMoveHand = true;
        isPaddle = false;
    }
}

void LeftHandGestureMgr::MoveHand(float t) {
    Percentage = currentTime / t;
    const float fraction = std::clamp(Percentage, 0.f, 1.f);
    for (int k = 0; k < _params.fingerTotalNum && k < std::ssize(fingerList) && k < std::ssize(_fingerStateList); ++k) {
        const Finger& finger = fingerList[size_t(k)];
        const FingerKey& key = _fingerStateList[size_t(k)];
        // Each frame covers a share of the distance still left: fractions 0.25 and then 0.5 leave
        // 0.75 and then 0.375 of the way. The clamped last step at fraction 1 puts the tip exactly
        // on its target.
        if (finger.fingerTip)
            finger.fingerTip->setWorldPosition(glm::mix(finger.fingerTip->worldPosition(), key.fingerPos, fraction));
        // Finger 0 is left out, so its middle joint is never turned here.
        if (k >= 1 && _rig.policy.midJointBends && finger.fingerMidJoint)
            finger.fingerMidJoint->setLocalRotation(
                base::nlerp(finger.fingerMidJoint->localRotation(), key.fingerRot, fraction));
    }
    currentTime += Time::delta();
    if (Percentage >= 1)
        beginMoveHand = false;
}

Task LeftHandGestureMgr::PaddleInit(int amount) {
    co_await seconds(paddleWaitTime);
    // The tens give the shift: an amount of 25 moves by 2 frets, so a row at fret 3 goes to 5,
    // while rows at 0 or below stay.
    const int frets = amount / 10;
    const SharedTable table = currentParameters;
    if (!table)
        co_return;
    for (int row = 0; row < currentChordTotalNum && row < std::ssize(*table); ++row)
        if ((*table)[size_t(row)][0] > 0)
            (*table)[size_t(row)][0] += frets;
    // Comes last because a solve that starts an arm move stops all tasks, this one included. The 0
    // asks for no further technique amount.
    SetHandPosition(table, {}, 0);
}

Task LeftHandGestureMgr::PizzicatoInit(int amount) {
    co_await seconds(pizzicatoWaitTime);
    // One number gives both finger and direction: 20 moves finger 2 by twice `pizzicatoDis`, -20
    // moves the same finger the opposite way.
    const int steps = amount / 10;
    pizzicaFingerNum = std::abs(steps);
    if (pizzicaFingerNum >= std::min<int>(_params.fingerTotalNum, int(fingerList.size())) ||
        pizzicaFingerNum >= std::ssize(_fingerStateList)) {
        base::logWarning("left hand: a pizzicato of {} names no finger", amount);
        co_return;
    }
    const Ref<Node> tip = fingerList[size_t(pizzicaFingerNum)].fingerTip;
    const Ref<Node> icon = _fingerStateList[size_t(pizzicaFingerNum)].fingerIconObj;
    const Ref<engine::LineRenderer3D> line = _fingerStateList[size_t(pizzicaFingerNum)].fingerLineRender;
    if (!tip)
        co_return;
    startPos = tip->worldPosition();
    endPos = startPos + pizzicatoDis * float(steps);
    currentTime = 0;
    while (tip) {
        const float fraction = currentTime / pizzicatoTime;
        currentPos = glm::mix(startPos, endPos, std::clamp(fraction, 0.f, 1.f));
        tip->setWorldPosition(currentPos);
        if (icon)
            icon->setWorldPosition(currentPos);
        // Index 1 is the line's middle point, at the icon. Only a hand that stores a line for the
        // finger gets here; this class's own `CreateChordLines` lights a string instead.
        if (line && line->points.size() > 1)
            line->points[1] = currentPos;
        currentTime += Time::delta();
        if (fraction >= 1)
            co_return;
        co_await endOfFrame();
    }
}

REGISTER_COMPONENT(LeftHandGestureMgr);

} // namespace app
