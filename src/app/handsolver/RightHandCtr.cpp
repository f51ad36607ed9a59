/*
 * Plays a strumming or plucking hand on the guitar under "qinPoint". A signal enters through
 * SetData, which picks finger poses, a hand turn and the striking finger from tables, then starts
 * one movement: a pluck, a sweep or a beat. Plucks and sweeps are coroutine tasks that move the
 * hand controller and the five fingertip controls a little each step and start the strings on the
 * way; a beat is a tween of the controller. They share the target poses, the list of strings per
 * finger and the sweep's start, end and direction, so SetData must fill these before a movement
 * starts.
 */
#include "app/handsolver/RightHandCtr.h"

#include "app/hands/RightHandGestureFix.h"
#include "app/toolkit/tasks/CDelay.h"
#include "base/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"

#include <cmath>

using namespace engine;

namespace app {

namespace {

using Fingers = RightHandCtr::Fingers;
using SignalType = RightHandCtr::SignalType;

// A fingertip pose as the tables write it: a local position and Euler angles in degrees, which
// fingersOf turns into a quaternion. Row 0 is the thumb, row 1 the index finger.
struct PoseRow {
    Vec3 position;
    Vec3 degrees;
};

Fingers fingersOf(const std::array<PoseRow, 5>& rows) {
    Fingers fingers;
    for (size_t i = 0; i < rows.size(); ++i)
        fingers[i] = {rows[i].position, base::fromEulerAngles(rows[i].degrees)};
    return fingers;
}

// Only the angles are read from this row; the tables that share them give their own thumb
// positions.
const PoseRow thumbRest{{}, {-74.02901f, -103.165f, 65.839f}};

// Poses for fingers that pluck a string in a single signal; a finger without a string takes its
// row from hideStatusArr instead, so one hand can mix both tables.
const Fingers showStatusArr = fingersOf({{
    {{-0.0291f, -0.095f, -0.0842f}, thumbRest.degrees},
    {{-0.0787f, -0.084f, -0.0288f}, {-4.043f, -3.9f, -59.779f}},
    {{-0.0739f, -0.089f, 0.0149f}, {2.533f, 8.9f, -49}},
    {{-0.0604f, -0.0895f, 0.0433f}, {6.233f, 10.54f, -35}},
    {{-0.0337f, -0.0937f, 0.0649f}, {0, 16, -32}},
}});
const Fingers hideStatusArr = fingersOf({{
    {{-0.0483f, -0.038f, -0.0884f}, thumbRest.degrees},
    {{-0.0108f, -0.0588f, -0.0281f}, {-4.043f, -3.9f, -59.779f}},
    {{-0.005f, -0.06f, -0.004f}, {2.533f, 8.9f, -49}},
    {{0.0101f, -0.0574f, 0.0325f}, {6.233f, 10.54f, -35}},
    {{-0.002f, -0.062f, 0.0595f}, {0, 16, -32}},
}});
// The arpeggio and sweep tables pose the thumb and index finger only; the others take their hidden poses.
const Fingers arpStatusArr = [] {
    // Copies a table built further up. These are run-time initialisers, which run in the order of
    // definition within the file, so hideStatusArr must stay above this and above sweepStatusArr.
    Fingers fingers = hideStatusArr;
    fingers[0] = {{-0.037f, -0.1096f, -0.0748f}, base::fromEulerAngles(thumbRest.degrees)};
    fingers[1] = {{-0.0778f, -0.0987f, -0.0257f}, base::fromEulerAngles({-4.043f, -3.9f, -59.779f})};
    return fingers;
}();
const Fingers sweepStatusArr = [] {
    Fingers fingers = hideStatusArr;
    fingers[0] = {{-0.0447f, -0.0788f, -0.0511f}, base::fromEulerAngles({-74.02901f, -103.16f, 65.839f})};
    fingers[1] = {{-0.04f, -0.078f, -0.0378f}, base::fromEulerAngles({-11.098f, 12.718f, -67.898f})};
    return fingers;
}();
// Unlike the arpeggio and sweep tables, this one and the two after it pose all five fingers
// themselves and take nothing from hideStatusArr.
const Fingers cuttingStatusArr = fingersOf({{
    {{-0.042f, -0.0549f, -0.0712f}, {-109.22f, -63.28f, -72.682f}},
    {{-0.0298f, -0.0552f, -0.0405f}, {17.353f, 8.983f, -46.886f}},
    {{-0.0353f, -0.0466f, -0.0137f}, {4.795f, 10.874f, -48.874f}},
    {{-0.0282f, -0.0447f, 0.0205f}, {-3.773f, 1.887f, -39.941f}},
    {{-0.0279f, -0.0575f, 0.0449f}, {-2.689f, 8.156f, -19.52f}},
}});
const Fingers mutingStatusArr = fingersOf({{
    {{-0.0404f, -0.0847f, -0.0737f}, {-56.286f, -11.018f, -153.1f}},
    {{-0.0301f, -0.0939f, -0.056f}, {18.493f, -8.521f, -97.211f}},
    {{-0.1055f, -0.0939f, -0.0369f}, {2.533f, 8.9f, -49}},
    {{-0.0878f, -0.0904f, -0.0029f}, {6.233f, 10.54f, -35}},
    {{-0.0627f, -0.073f, 0.0421f}, {0, 16, -32}},
}});
const Fingers beatStatusArr = fingersOf({{
    {{-0.0463f, -0.0617f, -0.0723f}, thumbRest.degrees},
    {{-0.0214f, -0.0653f, -0.0405f}, {2.91f, 4.602f, -47.797f}},
    {{-0.0265f, -0.062f, -0.0122f}, {2.533f, 8.9f, -48.721f}},
    {{-0.0294f, -0.0637f, 0.0148f}, {-1.325f, 8.164f, -35.755f}},
    {{-0.0193f, -0.0655f, 0.0413f}, {-4.906f, 13.521f, -33.889f}},
}});

// Builds the strings-per-finger list with one finger in use: fingerList(1, 4) gives {-1, 4, -1,
// -1, -1}, the same layout that a single signal passes in.
std::vector<int> fingerList(int finger, int string) {
    std::vector<int> list(5, -1);
    list[size_t(finger)] = string;
    return list;
}

// The far end of the beat's swing in Euler degrees, a full local rotation of the hand and not an
// offset from its resting turn.
constexpr Vec3 beatToneSwing{-1.292f, -43.8f, -271.4f};

} // namespace

// Finds where the endless line through bp and sp cuts the sphere of radius par_r about par. It
// writes two coordinates as linear functions of the third and solves the quadratic. With par at
// the origin, par_r 5, bp (3,0,0) and sp (3,1,0), the y branch gets A = 1, B = 0, C = -16 and a
// root of 8, hence (3,4,0) and (3,-4,0). A line that only touches the sphere gives the same point
// twice.
std::array<Vec3, 2> RightHandCtr::cal_q(Vec3 par, float par_r, Vec3 bp, Vec3 sp) {
    using D3 = glm::dvec3;
    // Works in double because the rig stands near y = -1000: c.y * c.y is then about a million,
    // where floats are 0.0625 apart, and the small r * r would be lost in the subtraction.
    const D3 c = par, b = bp, s = sp;
    const double r = par_r;
    D3 first(0), second(0);
    // The slopes divide by the difference along the chosen axis, so each branch takes an axis on
    // which the points differ: x first, then y, then z. Two identical points match no branch and
    // leave both results at zero.
    if (b.x != s.x) {
        const double a = (s.y - b.y) / (s.x - b.x), h = b.y - a * b.x;
        const double m = (s.z - b.z) / (s.x - b.x), u = b.z - m * b.x;
        const double A = 1 + a * a + m * m;
        const double B = 2 * a * (h - c.y) + 2 * m * (u - c.z) - 2 * c.x;
        const double C = c.x * c.x + (h - c.y) * (h - c.y) + (u - c.z) * (u - c.z) - r * r;
        const double root = std::sqrt(B * B - 4 * A * C);
        const double x0 = (-B + root) / (2 * A), x1 = (-B - root) / (2 * A);
        first = {x0, h + a * x0, u + m * x0};
        second = {x1, h + a * x1, u + m * x1};
    } else if (b.y != s.y) {
        const double m = (s.z - b.z) / (s.y - b.y), l = s.z - m * s.y;
        const double A = 1 + m * m;
        const double B = 2 * m * (l - c.z) - 2 * c.y;
        const double C = (b.x - c.x) * (b.x - c.x) + c.y * c.y + (l - c.z) * (l - c.z) - r * r;
        const double root = std::sqrt(B * B - 4 * A * C);
        const double y0 = (-B + root) / (2 * A), y1 = (-B - root) / (2 * A);
        first = {b.x, y0, l + m * y0};
        second = {b.x, y1, l + m * y1};
    } else if (b.z != s.z) {
        const double root = std::sqrt(r * r - (b.x - c.x) * (b.x - c.x) - (b.y - c.y) * (b.y - c.y));
        first = {b.x, b.y, c.z + root};
        second = {b.x, b.y, c.z - root};
    }
    const std::array<Vec3, 2> points{Vec3(first), Vec3(second)};
    // A line that misses the sphere leaves a root of a negative number somewhere: any coordinate may show it.
    if (!base::isFinite(points[0]) || !base::isFinite(points[1]))
        return cal_qFallback;
    return points;
}

// Does its work on the first update only. The flag is set before Init, and a guitar that is not in
// the scene by then is not looked for again from here.
void RightHandCtr::update() {
    if (_started)
        return;
    _started = true;
    Init();
    // String 2 goes to the index finger, the other four hide. Starting this pluck stops whatever
    // is left of the null sweep that Init has started.
    SetData({-1, 2, -1, -1, -1}, {1}, SignalType::e0_Single, 0.01f);
    // The wait of 0.1 s outlasts the 0.01 s pluck, so these placements are not overwritten by it.
    // The nodes are tested again because the callback runs later.
    ToolkitUtils::CDelay::Wait(0.1f)->onDelayEnd = bind([this] {
        if (artificeCtrTrans && wristDefPosiObj)
            artificeCtrTrans_position(wristDefPosiObj->worldPosition());
        if (fingerTipCtrsTrans[1] && fingerTipCtrsTrans[2])
            fingerTipCtrsTrans[1]->setWorldPosition(fingerTipCtrsTrans[2]->worldPosition());
    });
}

void RightHandCtr::Init() {
    targetFingersStatus = {};
    guitarObj = {};
    // Takes the first child of "qinPoint" as the guitar, so the order of that node's children
    // matters. Without one, the references below stay empty and the code that uses them falls back
    // or skips the strings.
    if (const Ref<Node> qinPoint = Scenes::find("qinPoint"); qinPoint && qinPoint->childCount() > 0)
        guitarObj = qinPoint->child(0);
    if (!guitarObj)
        base::logWarning("right hand: no guitar under the node qinPoint");
    pointCtr = guitarObj ? guitarObj->componentInChildren<PointCtr>() : Ref<PointCtr>{};
    guitarBodyCtr = guitarObj ? guitarObj->componentInChildren<GuitaBodyCtr>() : Ref<GuitaBodyCtr>{};
    needShowStrIndexArr.clear();
    // The guitar's axes are read from the node that carries the PointCtr, not from the guitar's
    // root.
    guitarTrans = pointCtr ? Ref<Node>(pointCtr->node()) : Ref<Node>{};
    // Must be set before the SetData call below: SetData calls Init while this is false, and the
    // two would call each other without end.
    initOk = true;
    SetData({2}, {1, 2}, SignalType::e3_NullSweep, 0);
}

// Reads different arguments by signal. A single signal uses fingerIndexArr, whose entry i is the
// string for finger i or -1, and ignores stringArr. The other signals use only the first two
// entries of stringArr, as the first and last string. A duration of 0 skips the tasks' loops and
// goes straight to the end poses.
void RightHandCtr::SetData(const std::vector<int>& fingerIndexArr, const std::vector<int>& stringArr,
                           SignalType signalType, float duration) {
    if (!initOk) {
        base::logError("错误。。。。。不能初始化了.....");
        Init();
    }
    if (!node().activeSelf())
        node().setActive(true);
    // Comes after the possible Init above, whose own null sweep fills this list and _currentType
    // with its values.
    needShowStrIndexArr.clear();
    _currentType = signalType;
    const int type = int(signalType);
    if (type < 0 || type >= signalTypeCount)
        return;
    // The movements use the controller and all five tips without testing them again, so nothing
    // may start unless each one is set.
    if (!artificeCtrTrans || std::ranges::any_of(fingerTipCtrsTrans, [](const Ref<Node>& tip) { return !tip; })) {
        base::logWarning("right hand: the hand controller or a fingertip control is missing");
        return;
    }

    if (signalType == SignalType::e0_Single) {
        for (size_t i = 0; i < 5; ++i) {
            // A list shorter than five counts as -1 for the fingers it leaves out, so
            // needShowStrIndexArr ends up with five entries.
            const int string = i < fingerIndexArr.size() ? fingerIndexArr[i] : -1;
            targetFingersStatus[i] = string != -1 ? showStatusArr[i] : hideStatusArr[i];
            needShowStrIndexArr.push_back(string);
        }
    } else {
        if (stringArr.size() < 2) {
            base::logWarning("right hand: a {} needs a first and a last string", _SignalType[type]);
            return;
        }
        int start = stringArr[0], end = stringArr[1];
        const bool sweep = signalType == SignalType::e2_Sweep || signalType == SignalType::e3_NullSweep;
        // For the two sweeps, 0 to 0 means the whole instrument: with six strings, end becomes 5.
        // Other signals keep 0 to 0 as the one string 0.
        if (sweep && start == 0 && end == 0 && guitarBodyCtr)
            end = int(guitarBodyCtr->qinxian.size()) - 1;
        sweepStart = start;
        sweepEnd = end;
        // The striking finger and direction: the thumb strikes down from the start, the index finger up to the end.
        auto strike = [&](int finger, int direction, int string) {
            // The sign of sweepDir fixes the order of strings, since the stroke plays sweepStart -
            // sweepDir * step: -1 climbs from string 0 to 5, +1 runs from 5 to 0.
            sweepFingerIndex = finger;
            sweepDir = direction;
            needShowStrIndexArr = fingerList(finger, string);
        };
        switch (signalType) {
        case SignalType::e1_Arp:
            targetFingersStatus = hideStatusArr;
            if (start > end) {
                targetFingersStatus[0] = arpStatusArr[0];
                strike(0, +1, end);
            } else {
                targetFingersStatus[1] = arpStatusArr[1];
                strike(1, -1, end);
            }
            break;
        case SignalType::e2_Sweep:
        case SignalType::e3_NullSweep:
            targetFingersStatus = sweepStatusArr;
            strike(1, start < end ? -1 : +1, end);
            break;
        default:
            targetFingersStatus = signalType == SignalType::e4_Cutting  ? cuttingStatusArr
                                  : signalType == SignalType::e5_Muting ? mutingStatusArr
                                                                        : beatStatusArr;
            if (start < end)
                strike(0, -1, start);
            else
                strike(1, +1, end);
        }
    }
    targetArtificeRot = base::fromEulerAngles(artificeRotArr[size_t(type)]);

    switch (signalType) {
    case SignalType::e0_Single:
        // Cleared first, so a signal with no plucking finger cannot pull the hand to the target of
        // an earlier one.
        targetTipPos.reset();
        if (const std::optional<Vec3> average = S00_GetStrAveragePos())
            targetTipPos = *average + raiseDis * guitarForward();
        S00_StartMoveSingle(duration);
        break;
    case SignalType::e4_Cutting: StartMoveSweep(duration, true); break;
    case SignalType::e6_BeatTone: S06_StartMoveBeatTone(duration, false); break;
    default: StartMoveSweep(duration, false);
    }
}

Vec3 RightHandCtr::guitarForward() const {
    return guitarTrans ? glm::normalize(guitarTrans->forward()) : Vec3(0, 0, 1);
}

Vec3 RightHandCtr::guitarUp() const {
    return guitarTrans ? glm::normalize(guitarTrans->up()) : Vec3(0, 1, 0);
}

Vec3 RightHandCtr::GetFingerIndexPos(int stringIndex, int fingerIndex, int pointIndex, SignalType type) const {
    const Ref<Node> point = pointCtr && pointIndex >= 0 && pointIndex < 2
                                ? pointCtr->GetPizzicatoPoint(stringIndex)[size_t(pointIndex)]
                                : Ref<Node>{};
    if (!point) {
        base::logWarning("right hand: no pluck point {} on string {}", pointIndex, stringIndex);
        return artificeCtrTrans ? artificeCtrTrans->worldPosition() : Vec3(0);
    }
    const Vec3 P = point->worldPosition();
    const Vec3 U = point->up();
    static constexpr float byString[] = {2.4f, 1.6f, 1};
    static constexpr float byFinger[] = {0.5f, 0, 1, 2.3f, 3.6f};
    float k = 0;
    if (type == SignalType::e2_Sweep || type == SignalType::e3_NullSweep)
        k = stringIndex >= 0 && stringIndex < 3 ? byString[stringIndex] : 0;
    else
        k = fingerIndex >= 0 && fingerIndex < 5 ? byFinger[fingerIndex] : 0;
    return P - U * fgDis * k;
}

// Averages the points where the plucking fingers will first touch: point 0 for the thumb, point 1
// for the others, the same choice as pluckTips(0, ...). Returns nothing when no finger has a
// string, which also avoids dividing by zero.
std::optional<Vec3> RightHandCtr::S00_GetStrAveragePos() const {
    Vec3 sum(0);
    int count = 0;
    for (int i = 0; i < 5; ++i)
        if (hasString(i)) {
            sum += GetFingerIndexPos(needShowStrIndexArr[size_t(i)], i, i == 0 ? 0 : 1, SignalType::e0_Single);
            ++count;
        }
    return count ? std::optional(sum / float(count)) : std::nullopt;
}

// The counterpart of S00_GetStrAveragePos for where the tips are now; the gap between the two
// averages is how far the hand has to move.
std::optional<Vec3> RightHandCtr::GetFingerAveragePos() const {
    Vec3 sum(0);
    int count = 0;
    for (int i = 0; i < 5; ++i)
        if (hasString(i) && fingerTipCtrsTrans[size_t(i)]) {
            sum += fingerTipCtrsTrans[size_t(i)]->worldPosition();
            ++count;
        }
    return count ? std::optional(sum / float(count)) : std::nullopt;
}

void RightHandCtr::S00_StartMoveSingle(float time) {
    // Two tasks writing to the same hand and tips would fight over them, so the running one ends
    // first.
    stopAllTasks();
    startTask(DopMoveSingleCorou(time), "single");
}

void RightHandCtr::StartMoveSweep(float time, bool isStopStringShak) {
    stopAllTasks();
    startTask(DopMoveSweepCorou(time, isStopStringShak), "sweep");
}

// Sets the tips and the hand at once, then swings the hand out and back. Each of the two loops
// takes half the duration, so 0.4 s gives 0.2 s out and 0.2 s back.
void RightHandCtr::S06_StartMoveBeatTone(float duration, bool) {
    stopAllTasks();
    poseTips(Vec3(0));
    artificeCtrTrans->setLocalPosition(beatToneHandPosition);
    artificeCtrTrans_localRotation(targetArtificeRot);
    // A tween of the hand node, not a task: a later signal does not end it, and it goes with the node.
    tween(*artificeCtrTrans)
        .localRotation(base::fromEulerAngles(beatToneSwing), 0.5f * duration)
        .loops(2, Loop::Yoyo)
        .onComplete(bind([this] {
            if (guitarBodyCtr)
                guitarBodyCtr->StopShakeStr(-1);
            if (artificeCtrTrans)
                artificeCtrTrans_localRotation(targetArtificeRot);
        }));
}

// The flags must come from hasString, because a flagged finger's entry in needShowStrIndexArr is
// used without a check.
void RightHandCtr::startStrings(const std::array<bool, 5>& fingers) {
    if (!guitarBodyCtr)
        return;
    for (int i = 0; i < 5; ++i)
        if (fingers[size_t(i)])
            guitarBodyCtr->StartShakeStr(needShowStrIndexArr[size_t(i)]);
}

void RightHandCtr::handCheck(Vec3 start) {
    const Vec3 F = guitarForward();
    if (glm::distance(artificeCtrTrans_position(), start - F * raiseDis2) > 0.03f)
        artificeCtrTrans_position(start + F * raiseDis2);
}

// Splits the time into turning the hand, bringing the tips to the strings, and the pluck itself.
// For 1 s these take 0.2, 0.1 and 0.7 s, and the strings sound about 0.475 s in.
Task RightHandCtr::DopMoveSingleCorou(float t) {
    co_await DoFingerTipCorou(0.2f * t);
    co_await DoFgSingleAni1Corou(0.1f * t);
    co_await DoFgSingleAni2Corou(0.7f * t);
}

// Turns the hand to its target over the time, then sets all tips to their pose in one step and
// shifts the whole hand towards the strings.
Task RightHandCtr::DoFingerTipCorou(float t) {
    float clock = 0;
    const Quat R0 = artificeCtrTrans_localRotation();
    while (clock < t) {
        artificeCtrTrans_localRotation(base::slerp(R0, targetArtificeRot, clock / t));
        clock += Time::delta();
        co_await fixedTick();
    }
    // The pose and the final turn must be in place before the average is taken, since both change
    // where the tips are in the world. Gaps of up to 0.05 are left to the tips' own movement.
    poseTips(Vec3(0, -0.01f, 0));
    artificeCtrTrans_localRotation(targetArtificeRot);
    // A pluck with no finger on a string has no target: the hand stays.
    const std::optional<Vec3> average = GetFingerAveragePos();
    if (average && targetTipPos && glm::distance(*average, *targetTipPos) > 0.05f)
        artificeCtrTrans_position(artificeCtrTrans_position() + (*targetTipPos - *average));
}

// Records start and goal for the plucking fingers. The thumb aims at thumbPoint and the others at
// the opposite point, so the thumb crosses the string from point 0 to 1 and the others from 1 to
// 0.
RightHandCtr::PluckTips RightHandCtr::pluckTips(int thumbPoint, Vec3 shift) const {
    PluckTips tips;
    for (int i = 0; i < 5; ++i)
        if ((tips.plucking[size_t(i)] = hasString(i))) {
            tips.from[size_t(i)] = fingerTipCtrsTrans[size_t(i)]->worldPosition();
            tips.to[size_t(i)] = GetFingerIndexPos(needShowStrIndexArr[size_t(i)], i,
                                                   i == 0 ? thumbPoint : 1 - thumbPoint, SignalType::e0_Single) +
                                 shift;
        }
    return tips;
}

void RightHandCtr::placePluckingTips(const PluckTips& tips, const std::array<Vec3, 5>& a, const std::array<Vec3, 5>& b,
                                     float share) {
    // Blends world positions with slerp, hence along an arc about the world origin, which is why
    // the rig's stand matters. At a share of 1 or more the exact goal is used, so no rounding is
    // left over. Fingers without a string are left alone.
    for (size_t i = 0; i < 5; ++i)
        if (tips.plucking[i])
            fingerTipCtrsTrans[i]->setWorldPosition(share >= 1 ? b[i] : base::slerp(a[i], b[i], share));
}

void RightHandCtr::poseTips(Vec3 shift) {
    for (size_t i = 0; i < 5; ++i) {
        fingerTipCtrsTrans[i]->setLocalRotation(targetFingersStatus[i].tipLocalRot);
        fingerTipCtrsTrans[i]->setLocalPosition(targetFingersStatus[i].tipLocalPos + shift);
    }
}

Task RightHandCtr::DoFgSingleAni1Corou(float t) {
    float clock = 0;
    const Vec3 S = artificeCtrTrans_position();
    // Start and goal are fixed before the loop; an instrument that moves during the approach is
    // not followed.
    const PluckTips tips = pluckTips(0, Vec3(0));
    while (clock < t) {
        placePluckingTips(tips, tips.from, tips.to, clock / t);
        clock += Time::delta();
        co_await fixedTick();
    }
    placePluckingTips(tips, tips.from, tips.to, 1);
    handCheck(S);
}

Task RightHandCtr::DoFgSingleAni2Corou(float t) {
    // Each half of the pluck, through the string and back, gets h seconds.
    const float h = t / 2, raise = 0.015f;
    float clock = 0;
    const Vec3 S = artificeCtrTrans_position();
    const Vec3 U = guitarUp(), F = guitarForward();
    // Down past the string and on, then back to where each tip stood, a little further out.
    const PluckTips tips = pluckTips(1, -U * raise + F * raise);
    std::array<Vec3, 5> back{};
    for (size_t i = 0; i < 5; ++i)
        back[i] = tips.from[i] + F * raise;
    bool struck = false;
    while (clock < h) {
        placePluckingTips(tips, tips.from, tips.to, clock / h);
        clock += Time::delta();
        // Tested after the clock has advanced, so even one long step that jumps past h still
        // starts the strings; struck keeps it to once per pluck.
        if (!struck && clock >= h / 2) {
            struck = true;
            startStrings(tips.plucking);
        }
        co_await fixedTick();
    }
    handCheck(S);
    clock = 0;
    while (clock < h) {
        placePluckingTips(tips, tips.to, back, clock / h);
        clock += Time::delta();
        co_await fixedTick();
    }
    placePluckingTips(tips, tips.to, back, 1);
}

Task RightHandCtr::DopMoveSweepCorou(float t, bool isStopStringShak) {
    co_await DoSweepAni1Corou(0.5f * t);
    co_await DoSweepAni2Corou(0.5f * t);
    // Runs only after the whole stroke, so a cutting signal lets the strings sound during the
    // sweep and then stops them.
    if (isStopStringShak && guitarBodyCtr)
        guitarBodyCtr->StopShakeStr(-1);
}

// Winds the hand up for the stroke: the tips blend to their poses in local space while the hand
// turns away from the direction it will strike in.
Task RightHandCtr::DoSweepAni1Corou(float t) {
    float clock = 0;
    const Quat L0 = artificeCtrTrans_localRotation();
    if (sweepArtificePosi)
        artificeCtrTrans_position(sweepArtificePosi->worldPosition());
    // Puts the hand in its target turn just long enough to read the matching world rotation, then
    // restores it. No step is awaited in between, so the pose lasts for no frame. R0 below must be
    // read after the restore.
    artificeCtrTrans_localRotation(targetArtificeRot);
    const Quat W = artificeCtrTrans_rotation();
    artificeCtrTrans_localRotation(L0);
    Fingers from;
    for (size_t i = 0; i < 5; ++i)
        from[i] = {fingerTipCtrsTrans[i]->localPosition(), fingerTipCtrsTrans[i]->localRotation()};
    const Quat R0 = artificeCtrTrans_rotation();
    // Turns 5 for each string covered, against the stroke: from string 0 to 5, sweepDir is -1 and
    // the count 6, which gives 30.
    const float turn = -5.f * float(sweepDir) * float(std::abs(sweepStart - sweepEnd) + 1);
    const Quat Re = W * base::angleAxis(turn, {0, 1, 0});
    while (clock < t) {
        const float f = clock / t;
        for (size_t i = 0; i < 5; ++i) {
            fingerTipCtrsTrans[i]->setLocalPosition(
                base::slerp(from[i].tipLocalPos, targetFingersStatus[i].tipLocalPos, f));
            fingerTipCtrsTrans[i]->setLocalRotation(
                base::slerp(from[i].tipLocalRot, targetFingersStatus[i].tipLocalRot, f));
        }
        artificeCtrTrans_rotation(base::slerp(R0, Re, f));
        clock += Time::delta();
        co_await endOfFrame();
    }
    poseTips(Vec3(0));
    artificeCtrTrans_rotation(Re);
}

// Turns the hand from its wound-up pose so that the striking finger travels from the first string
// to the last, starting the strings in turn.
Task RightHandCtr::DoSweepAni2Corou(float t) {
    float clock = 0;
    const Quat R0 = artificeCtrTrans_rotation();
    const Vec3 H = artificeCtrTrans_position();
    const Vec3 U = guitarUp(), F = guitarForward();
    const Vec3 pEnd = GetFingerIndexPos(sweepEnd, sweepFingerIndex, sweepDir == 1 ? 1 : 0, _currentType);
    const Vec3 pStart = GetFingerIndexPos(sweepStart, sweepFingerIndex, sweepDir == 1 ? 0 : 1, _currentType);
    // C is the hand's position slid along the guitar's forward axis until level with pStart, and r
    // is the finger's reach from there. The stroke angle runs from pStart to the point at that
    // reach on the line through pEnd along the guitar's up axis; of the two such points, the one
    // further up is taken.
    const Vec3 C = H - base::project(H - pStart, F);
    const float r = glm::length(pStart - C);
    const std::array<Vec3, 2> q = cal_q(C, r, pEnd, pEnd + U);
    const Vec3 chosen = glm::dot(q[0] - C, U) > glm::dot(q[1] - C, U) ? q[0] : q[1];
    const float angle = base::angleBetween(pStart - C, chosen - C);
    const int n = std::abs(sweepStart - sweepEnd) + 1;
    const float per = t / float(n);
    int k = 1;
    const Quat Re = R0 * base::fromEulerAngles({5, angle * float(sweepDir), 0});
    while (clock < t) {
        // String number k starts in the middle of its share of the time. With t = 0.6 and strings
        // 0 to 5, per is 0.1, so string 0 starts at 0.05 s and string 5 at 0.55 s. At most one
        // starts on each pass, and a null sweep makes the same movement in silence.
        if (clock >= per * (float(k) - 0.5f) && k <= n && _currentType != SignalType::e3_NullSweep) {
            if (guitarBodyCtr)
                guitarBodyCtr->StartShakeStr(sweepStart - sweepDir * (k - 1));
            ++k;
        }
        const float f = clock / t;
        // The turn grows evenly, while the tilt of 5 degrees follows the fifth power of f and
        // comes almost wholly at the end: halfway through it is about 0.16.
        artificeCtrTrans_rotation(R0 * base::fromEulerAngles({5 * std::pow(f, 5.f), angle * float(sweepDir) * f, 0}));
        clock += Time::delta();
        co_await fixedTick();
    }
    artificeCtrTrans_rotation(Re);
}

// Sends the hand through a silent sweep over all strings once more than 2.2 s have passed since
// lastSignalTime. Setting that to -1 makes it happen once, until a new positive time is stored.
void RightHandGestureFix_TestUtil::update() {
    if (lastSignalTime > 0 && Time::now() - lastSignalTime > 2.2) {
        lastSignalTime = -1;
        if (obj)
            obj->SetData({}, {0, 0}, app::SignalType::e3_NullSweep, 0);
    }
}

// Keeps two readings of tt's local rotation side by side: the angles the node reports and those
// worked out from its quaternion.
void test02::update() {
    if (!tt)
        return;
    vv1 = tt->localEulerAngles();
    vv2 = base::toEulerAngles(tt->localRotation());
}

REGISTER_COMPONENT(RightHandCtr);
REGISTER_COMPONENT(RightHandGestureFix_TestUtil);
REGISTER_COMPONENT(test02);

} // namespace app
