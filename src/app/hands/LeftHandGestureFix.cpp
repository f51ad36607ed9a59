/*
 * Turns a chord into targets and rests for the fingers. A pose places the wrist first, which fixes
 * the core fret and the rest points, then the cursors, the pressing tips and their fan, and last
 * the fingers that press nothing. `update` bends the pressing fingers until a deadline set by the
 * pose, then clears the rests once more against the chains as they stand. The timed placement runs
 * the same pose step for one growing chord after another, while `_infor_delay` holds the wrist to
 * the whole chord. The fret points for the tips come from the grid built in `onCreate`.
 */
#include "app/hands/LeftHandGestureFix.h"

#include "app/core/nodes/SceneNodeExtend.h"
#include "app/hands/LeftHandData.h"
#include "app/hands/LeftHandPose.h"
#include "app/hands/StringColor.h"
#include "app/hands/WorldPose.h"
#include "app/hands/rig/FretGrid.h"
#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/Instrument.h"
#include "base/Log.h"
#include "engine/templates/Templates.h"
#include "engine/world/MeshRenderer.h"

using namespace engine;

namespace app {

namespace {

constexpr const char* cursorTemplate = "ChordFinger/cursor";
constexpr const char* capoTemplate = "ChordFinger/capo";
// How long after a pose the fingers keep bending as their tips arrive.
constexpr float refreshTail = 0.1f;
// A resting finger's skin keeps this far from the other fingers', as its tip hovers between these heights above the
// strings, no further than this outside the board's edges, with its skin this far past the nut.
constexpr float restClearance = 0.003f, restLow = 0.004f, restHigh = 0.038f, restInside = 0.004f, restPastNut = 0.002f;
// A settled resting finger moves again for no less than this.
constexpr float restMoved = 0.0005f;
// Fingertips press a tenth of a string step towards the bass side, off the string's centre line.
constexpr float tipAcross = 0.1f;

// A missing template is logged and replaced by a plain node, so that callers still get something
// to name, place and hide.
Node& makeFrom(const char* path, Node& parent) {
    if (Templates::exists(path))
        return Templates::instantiate(path, parent);
    base::logError("The hands have no template {}", path);
    return Node::create(path, parent, NodeKind::Plain);
}

} // namespace

void LeftHandGestureFix::describe(Schema<LeftHandGestureFix> schema) {
    schema.choice("guitaType", &LeftHandGestureFix::guitaType, guitaTypeNames)
        .field("wristObj", &LeftHandGestureFix::wristObj)
        .field("thumbDefPoint", &LeftHandGestureFix::thumbDefPoint)
        .field("cameraRootObj", &LeftHandGestureFix::cameraRootObj)
        .field("handSkinObj", &LeftHandGestureFix::handSkinObj)
        .field("fingerList", &LeftHandGestureFix::fingerList)
        .field("guitaObj", &LeftHandGestureFix::guitaObj)
        .field("chordObjs", &LeftHandGestureFix::chordObjs)
        .field("pointCtr", &LeftHandGestureFix::pointCtr)
        .field("handTypePointObjs", &LeftHandGestureFix::handTypePointObjs);
}

void LeftHandGestureFix::onCreate() {
    cursors_parent = Node::create("cursors_parent", node(), NodeKind::Plain);
    cursors_parent->setLocalPosition(Vec3(0));
    if (!fingerList.empty() && fingerList[0] && fingerList[0]->fingerTip)
        fingerList[0]->fingerTip->setLocalPosition(thumbRest);
    // The camera's home is read before any pose moves it. Each pose adds its shift to this home
    // and not to the current position, so shifts do not pile up.
    if (cameraRootObj)
        cameraRootDefPosi = cameraRootObj->worldPosition();
    buildGrid();
    for (int index = 0; index < std::ssize(fingerList); ++index)
        if (fingerList[index])
            fingerList[index]->Init(index, *this);
}

// Fills `guitaPoints` so that `[fret - 1][string]` is a point on the neck, with string 1 at index
// 0 whatever the column order in the scene. Children with another number of points are passed
// over, and the order of the remaining rows is taken as the order of the frets.
void LeftHandGestureFix::buildGrid() {
    guitaPoints.clear();
    if (!pointCtr) {
        base::logError("The left hand of {} has no point container", node().path());
        return;
    }
    for (Node* row : pointCtr->node().children()) {
        if (row->childCount() != FretGridLayout::columns || std::ssize(guitaPoints) == FretGridLayout::rows)
            continue;
        auto& cells = guitaPoints.emplace_back(FretGridLayout::columns);
        for (int string = 0; string < FretGridLayout::columns; ++string)
            cells[string] = row->child(FretGridLayout::columnOfString(string));
    }
    if (guitaPoints.size() < FretGridLayout::rows) {
        base::logError("The point container of {} has {} fret rows of {}", node().path(), guitaPoints.size(),
                       FretGridLayout::rows);
        return;
    }
    const auto at = [&](int row, int column) { return guitaPoints[row][column]->worldPosition(); };
    // Six strings have five gaps between them, so this is the mean step from one string to the
    // next, measured at fret 1.
    _stringStep = (at(0, 5) - at(0, 0)) / 5.0f;
}

void LeftHandGestureFix::onStart() {
    LeftHandData::S_Init(*this);
    // The hands' loader hands them over before their first frame; a chord given then is not to be overridden.
    if (!LeftHandData::chordArr.empty() && !infor.fretArr)
        SetHandPosition(LeftHandData::chordArr[0], 0.001f);
}

// A `refreshTime` below 0 means that no pose is under way. The resting fingers are handled before
// that check, so they follow their rests on idle frames too. The loops start at 1 because the
// thumb is not part of this.
void LeftHandGestureFix::update() {
    for (int index = 1; index < std::ssize(fingerList); ++index)
        if (fingerList[index] && !fingerList[index]->hasTarget())
            fingerList[index]->followRest();
    if (refreshTime < 0)
        return;
    if (Time::now() < refreshTime) {
        for (int index = 1; index < std::ssize(fingerList); ++index)
            if (fingerList[index] && fingerList[index]->hasTarget())
                fingerList[index]->SetAngle();
    } else {
        // The pressing fingers' chains have settled, and may stand a little otherwise than foreseen.
        ClearRests(true);
        refreshTime = -1;
    }
}

// `index` counts strings from 0 and `fret0` counts frets from 1, so string index 2 at fret 3 reads
// `guitaPoints[2][2]`. An open string has no point: fret 0 is logged and gives nothing.
std::optional<Vec3> LeftHandGestureFix::GetFingerOffect(int index, int fret0, float fretOffect,
                                                        float fingerOffectY) const {
    if (index < 0 || index >= FretGridLayout::columns || fret0 < 1 || fret0 > std::ssize(guitaPoints)) {
        base::logError("错误......index={}......fret={}.", index, fret0);
        return std::nullopt;
    }
    // A step along the neck is this fret's own width: the frets narrow towards the body, and one even step from the
    // first frets would put a spread tip past the wire higher up.
    return guitaPoints[fret0 - 1][index]->worldPosition() + localFretStep(fret0 - 1) * fretOffect +
           _stringStep * fingerOffectY;
}

// Inside the grid this is half the distance between the two neighbouring rows: row 4 takes row 5
// minus row 3, divided by 2. At either end only one neighbour exists and the divisor is 1. The
// grid must have at least two rows.
Vec3 LeftHandGestureFix::localFretStep(int row) const {
    const int last = static_cast<int>(guitaPoints.size()) - 1;
    const int before = std::max(row - 1, 0), after = std::min(row + 1, last);
    return (guitaPoints[after][0]->worldPosition() - guitaPoints[before][0]->worldPosition()) /
           static_cast<float>(after - before);
}

// A core fret of 2.5 gives row 1.5, the point midway between frets 2 and 3, less the point of fret
// 1. Values below 1, such as the 0.5 of a single finger at fret 1, are clamped and give no shift.
// The grid must not be empty, which the caller checks.
Vec3 LeftHandGestureFix::coreShift(float fret) const {
    // From fret 1 to the core fret along the grid itself, so that the wrist keeps up with the fingers up the neck.
    const float row = std::clamp(fret - 1, 0.0f, static_cast<float>(guitaPoints.size() - 1));
    const int below = static_cast<int>(row);
    const int above = std::min(below + 1, static_cast<int>(guitaPoints.size()) - 1);
    const Vec3 at = glm::mix(guitaPoints[below][0]->worldPosition(), guitaPoints[above][0]->worldPosition(),
                             row - static_cast<float>(below));
    return at - guitaPoints[0][0]->worldPosition();
}

// The fallback 0 is returned for an empty list as well, so the caller has to test the list before
// it uses the index.
int LeftHandGestureFix::authoredPose(int pose) const {
    if (pose >= 0 && pose < std::ssize(handTypePointObjs) && handTypePointObjs[pose])
        return pose;
    base::logWarning("The left hand has no wrist pose {}; it takes pose 0", pose);
    return 0;
}

bool LeftHandGestureFix::SetHandPosition(const ChordInfor& chord, float time) {
    if (handSkinObj && !handSkinObj->activeSelf())
        handSkinObj->setActive(true);
    if (++test_chardIndex >= static_cast<int>(LeftHandData::chordArr.size()))
        test_chardIndex = 22;
    const LeftHandPose::Times times = LeftHandPose::animTimes(time);
    // Set before the wrist step, which already moves the thumb with it. A requested 0.2 s gives
    // the fingers 0.4 s and the wrist 0.3 s.
    animTime = times.fingers;
    infor = chord;
    // The last pose's targets are cleared first, or a finger that this chord does not press would
    // still carry one.
    for (const Ref<C_Finger>& finger : fingerList)
        if (finger)
            finger->targetPosi = Vec3(0);

    // This has to come before the spread and the presses: it sets `coreFret`, which the spread
    // reads, and resets each finger's `pressChordNumber`, which the loop below then fills in.
    SetWristPosi(chord, times.wrist);
    SetCursorPosi(chord);
    const std::vector<float> offsets = LeftHandPose::spreadOffsets(chord, coreFret);

    for (const auto& press : LeftHandPose::pressesOf(chord)) {
        if (!press || press->finger >= std::ssize(fingerList) || !fingerList[press->finger])
            continue;
        C_Finger& finger = *fingerList[press->finger];
        finger.pressChordNumber = press->pressCount;
        const auto target = GetFingerOffect(press->string, press->fret, offsets[press->string], tipAcross);
        if (!target)
            continue;
        finger.targetPosi = *target;
        finger.FingerMove(*target, animTime);
    }
    // The fan and the rests are worked out from the targets just set. `ClearRests(false)` only
    // stores the new rests, so the fingers are sent to them afterwards, by the loop that follows.
    FanFingers(chord);
    ClearRests(false);
    for (int index = 1; index < std::ssize(fingerList); ++index)
        if (fingerList[index] && !fingerList[index]->hasTarget())
            fingerList[index]->S_SetDefPosi();
    refreshTime = Time::now() + animTime + refreshTail;
    return false;
}

// `pressing` and `presses` grow together, so the fan at an index belongs to the finger at the same
// index. Resting fingers get an empty fan, which removes the one left from an earlier chord.
void LeftHandGestureFix::FanFingers(const ChordInfor& chord) {
    std::vector<C_Finger*> pressing;
    std::vector<FingerJoints::Press> presses;
    for (int index = 1; index < std::ssize(fingerList); ++index)
        if (C_Finger* finger = fingerList[index].get(); finger && finger->hasTarget()) {
            pressing.push_back(finger);
            presses.push_back(finger->press(finger->targetPosi, finger->pressChordNumber));
        } else if (finger) {
            finger->setFan({});
        }
    if (!guitaObj)
        return;
    const InstrumentMetrics& metrics = instrumentMetrics(guitaType);
    std::vector<int> ringing;
    // The smaller count is the limit, because a blank reference chord lists six strings whatever
    // the instrument, and `gauges` is indexed by string below.
    for (int string = 0; string < std::min(chord.stringCount(), metrics.strings); ++string)
        if (chord.fretAt(string) == 0)
            ringing.push_back(string);
    // Tells how deep a ball of skin reaches into the nearest open string, measured across the
    // neck. With a radius of 0.008, a gauge of 0.001 and 0.006 between the centres, the depth is
    // 0.0025. It is 0 when nothing touches, and beyond either end of the strings.
    const auto intoRinging = [&](Vec3 point, float radius) {
        const Vec3 onNeck = guitaObj->toLocal(point);
        float deepest = 0;
        if (onNeck.x < 0 || onNeck.x > metrics.scale)
            return deepest;
        for (const int string : ringing) {
            const Vec3 line = onString(metrics, string, onNeck.x);
            const float apart = glm::length(glm::vec2(onNeck.y - line.y, onNeck.z - line.z));
            deepest = std::max(deepest, radius + metrics.gauges[size_t(string)] / 2 - apart);
        }
        return deepest;
    };
    const std::vector<FingerJoints::Fan> fans = FingerJoints::fanned(
        presses, guitaObj->forward(),
        [&](Vec3 point, float radius) { return intoNeck(metrics, guitaObj->toLocal(point), radius); }, intoRinging);
    for (size_t press = 0; press < pressing.size(); ++press)
        pressing[press]->setFan(fans[press]);
}

// Earlier fingers have priority: the thumb and the pressing fingers stay where they are, and each
// resting finger gives way to them and to the resting fingers handled before it. Resting fingers
// are therefore gathered first and solved only when `placed` holds all the others.
void LeftHandGestureFix::ClearRests(bool settled) {
    if (!guitaObj || fingerList.empty())
        return;
    // The thumb and the pressing fingers, then each resting finger in turn, clear of those before.
    std::vector<FingerJoints::Placed> placed;
    std::vector<C_Finger*> resting;
    for (const Ref<C_Finger>& finger : fingerList) {
        if (!finger || !finger->tip)
            continue;
        if (settled && (finger->fingerIndex == 0 || finger->hasTarget())) {
            placed.push_back({finger->bones(), finger->jointsNow()});
        } else if (finger->fingerIndex == 0) {
            // While the pose is still to come, the thumb is taken at its goal: its string if it
            // presses one, else the shifted default point to which `SetWristPosi` sends it. Its
            // present tip serves only when there is neither.
            const Vec3 tip = finger->hasTarget() ? finger->targetPosi
                             : thumbDefPoint     ? thumbDefPoint->worldPosition() + o_handCoreOffect
                                                 : finger->fingerTip->worldPosition();
            placed.push_back({finger->bones(), finger->jointsAt(tip, 1)});
        } else if (finger->hasTarget()) {
            placed.push_back({finger->bones(), finger->jointsAt(finger->targetPosi, finger->pressChordNumber)});
        } else {
            resting.push_back(finger.get());
        }
    }
    const InstrumentMetrics& metrics = instrumentMetrics(guitaType);
    for (C_Finger* finger : resting) {
        // Its tip hovers over the board: above the strings but not far, inside the edges, its skin past the nut.
        const float skin = HandGeometry::boneSkin(finger->skinRadius, 2).end;
        // Adds up how far a point lies outside the allowed space, with 0 for a point within it. A
        // tip 0.002 above the strings counts 0.002 for being too low, and one at 0.05 counts 0.012
        // for being too high.
        const auto outside = [&](Vec3 at) {
            const Vec3 onNeck = guitaObj->toLocal(at);
            const float height = onNeck.z - metrics.action;
            return std::max({restLow - height, height - restHigh, 0.0f}) +
                   std::max(std::abs(onNeck.y) - boardHalfWidth(metrics, onNeck.x) - restInside, 0.0f) +
                   std::max(skin + restPastNut - onNeck.x, 0.0f);
        };
        // The neck runs along its x from the nut, and its z stands out of the board.
        const Vec3 rest = finger->clearedRest(guitaObj->right(), guitaObj->forward(), placed, restClearance, outside);
        // Compared before the old rest is overwritten. The threshold keeps a settled finger from
        // starting a new move over a tiny difference.
        const bool moved = glm::distance(rest, finger->fingerDefPoint0) > restMoved;
        finger->fingerDefPoint0 = rest;
        if (settled && moved)
            finger->S_SetDefPosi();
        placed.push_back({finger->bones(), finger->jointsAt(rest, 0)});
    }
}

void LeftHandGestureFix::SetWristPosi(const ChordInfor& given, float wristTime) {
    // During a timed placement the wrist is taken from the whole chord, so it goes to its final
    // place with the first step and does not shift as each finger is added.
    const ChordInfor& chord = _infor_delay.fingerArr.empty() ? given : _infor_delay;
    const auto wrist = LeftHandPose::wristOf(chord);
    // With nothing pressed the wrist, the core fret and the recorded rests all stay as the last
    // pose left them.
    if (!wrist)
        return;
    coreFret = wrist->coreFret;
    test_offectfret = coreFret;
    o_handCoreOffect = guitaPoints.empty() ? Vec3(0) : coreShift(coreFret);
    test_handType = authoredPose(wrist->pose);
    if (handTypePointObjs.empty() || !wristObj)
        return;
    const Node& pose = *handTypePointObjs[test_handType];
    wrist_posi = pose.worldPosition() + o_handCoreOffect;
    wrist_angle = pose.worldEulerAngles();
    base::logInfo("The left hand takes pose {} at core fret {}", test_handType, coreFret);

    // The rest points ride on the hand: take them with the wrist where it is going, then put it back.
    _wristMove.pause();
    // The old tweens are stopped before the wrist is displaced, and the new ones start from where
    // it stood at that moment, so a pose that interrupts another does not jump.
    _wristTurn.pause();
    const Vec3 wasAt = wristObj->worldPosition();
    const Quat wasTurned = wristObj->worldRotation();
    wristObj->setWorldPosition(wrist_posi);
    wristObj->setWorldEulerAngles(wrist_angle);
    for (const Ref<C_Finger>& finger : fingerList)
        if (finger) {
            // The rest has to be recorded while the wrist stands at its goal; after the wrist is
            // put back, the points would belong to the old pose.
            finger->recordRest();
            finger->pressChordNumber = 0;
        }
    wristObj->setWorldRotation(wasTurned);
    wristObj->setWorldPosition(wasAt);

    _wristMove = moveWorld(*wristObj, wrist_posi, wristTime);
    _wristTurn = turnWorld(*wristObj, wrist_angle, wristTime);
    if (cameraRootObj) {
        _cameraMove.pause();
        _cameraMove = moveWorld(*cameraRootObj, cameraRootDefPosi + o_handCoreOffect, wristTime);
    }
    // The thumb takes the fingers' time, not the shorter wrist time. If the chord presses a string
    // with the thumb, the press loop in `SetHandPosition` sends it there afterwards.
    if (thumbDefPoint && !fingerList.empty() && fingerList[0])
        fingerList[0]->FingerMove(thumbDefPoint->worldPosition() + o_handCoreOffect, animTime);
}

// `cursorCount` is the number of cursors in use for this pose. The nodes of earlier poses are
// hidden and taken again in order, so the list grows only when a chord needs more than any before
// it.
void LeftHandGestureFix::SetCursorPosi(const ChordInfor& chord) {
    cursorCount = 0;
    for (const Ref<Node>& cursor : cursorList)
        if (cursor)
            cursor->setActive(false);
    ShowHighlightLines({}, true);
    for (int string : LeftHandPose::cursorStrings(chord)) {
        if (const auto point = GetFingerOffect(string, chord.fretAt(string), 0, 0))
            SetCursorShow(*point);
        ShowHighlightLine(string, true);
    }
}

void LeftHandGestureFix::SetCursorShow(Vec3 posi) {
    if (cursorCount == std::ssize(cursorList)) {
        Node& made = makeFrom(cursorTemplate, *cursors_parent);
        made.setName("cursors_" + std::to_string(cursorCount));
        setParent(made, cursors_parent);
        cursorList.emplace_back(made);
    }
    Node& cursor = *cursorList[cursorCount++];
    cursor.setActive(true);
    cursor.setWorldPosition(posi);
}

// The chord is taken by value because the coroutine outlives the call. The whole run lasts `time`
// for each step, and a chord without fingers has no steps, so its callback comes at once and no
// pose is made.
Task LeftHandGestureFix::SetHandPosition(ChordInfor chord, float time, Callback<void()> callback) {
    _infor_delay = chord;
    // A placement stopped from outside lets go of its chord too, so that later poses take the wrist from the one shown.
    struct Release {
        Ref<LeftHandGestureFix> owner;
        ~Release() {
            if (owner)
                owner->_infor_delay = {};
        }
    } release{*this};
    for (const ChordInfor& step : LeftHandPose::placementSteps(chord)) {
        SetHandPosition(step, time);
        co_await seconds(time);
    }
    _infor_delay = {};
    // The guard is disarmed before the callback, because the callback may start another placement,
    // whose `_infor_delay` the destructor would otherwise wipe when this frame ends.
    release.owner = {};
    callback();
}

// The chord has every string open and no finger assigned, so the fingers go to their rests while
// the wrist stays where it is, unless a running placement supplies a chord for it.
bool LeftHandGestureFix::SetHandPosition(const List<int>&) {
    ChordInfor lifted;
    lifted.fretArr = List<int8_t>::filled(static_cast<int>(chordObjs.size()), 0);
    lifted.fingerArr = List<int8_t>::filled(static_cast<int>(chordObjs.size()), -1);
    return SetHandPosition(lifted, 0.001f);
}

// `chordNums` are string indices from 0. With `hideOther` all strings are made plain before the
// given ones are lit, so an empty list turns every highlight off.
void LeftHandGestureFix::ShowHighlightLines(const std::vector<int>& chordNums, bool hideOther) {
    if (hideOther)
        for (const Ref<Node>& string : chordObjs)
            if (string)
                setLineColor(*string, plainString);
    for (int string : chordNums)
        ShowHighlightLine(string, true);
}

void LeftHandGestureFix::ShowHighlightLine(int chordIndex, bool isShow) {
    if (chordIndex < 0 || chordIndex >= std::ssize(chordObjs) || !chordObjs[chordIndex]) {
        base::logWarning("The left hand has no string {}", chordIndex);
        return;
    }
    setLineColor(*chordObjs[chordIndex], isShow ? litString : plainString);
}

// The capo is made at the first call and kept; `HideCapo` only deactivates it. Its scale is
// therefore set once, from the `guitaType` of that moment. `capo` counts frets from 1, while the
// point's row counts from 0.
void LeftHandGestureFix::ShowCapo(int capo) {
    if (!capoObj) {
        if (!guitaObj) {
            base::logError("The left hand has no guitar to put a capo on");
            return;
        }
        Node* holder = guitaObj->parent() ? guitaObj->parent() : guitaObj.get();
        capoObj = makeFrom(capoTemplate, *holder);
        // The capo's generator takes the instrument by its scale.
        if (auto* renderer = capoObj->findComponent<MeshRenderer>())
            renderer->recipe.height = instrumentMetrics(guitaType).scale;
    }
    capoObj->setActive(true);
    const Ref<Node> point = pointCtr ? pointCtr->GetPoint(capo - 1, 0) : Ref<Node>();
    if (!point) {
        base::logWarning("There is no fret point for a capo at fret {}", capo);
        return;
    }
    capoObj->setWorldPosition(point->worldPosition());
}

void LeftHandGestureFix::HideCapo() {
    if (capoObj)
        capoObj->setActive(false);
}

REGISTER_COMPONENT(LeftHandGestureFix);

} // namespace app
