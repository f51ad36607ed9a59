/*
 * Turns each signal into a plan through `planStroke`, then moves the wrist and fingertips through
 * the plan's keyframes. `blend` sets up one timed move, `update` steps it, and the callback stored
 * with it starts the next, so a stroke runs as start, prepare and play. During the play a
 * `StringSweep` names the strings passed, and each gets a shaking task of its own; plucks are
 * tasks too, beside the blends. A negative `TotalTime` means that no blend is running. `onStart`
 * must come first, since it loads the keyframes and records where the strings rest.
 */
#include "app/hands/RightHandGestureFix.h"

#include "app/hands/WorldPose.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Paths.h"

using namespace engine;

namespace app {

namespace {

constexpr int allFingers = 5;

// What a blend of each phase drives: how many fingertips every frame, and how many as it is applied at its start.
struct PhaseRule {
    const char* tag;
    // Used while the blend's share is below 1; the last frame sets `_refreshFinger` tips whatever
    // the phase.
    int fingers;
    int fingersAtStart;
};
// Indexed by the value of `Phase`, so the rows must keep the order of that enum.
constexpr PhaseRule phaseRules[] = {
    {"过度", RightHandGestureFix::setFingerIndexMax, 0},
    {"准备", RightHandGestureFix::_refreshFinger, 0},
    {"开始", RightHandGestureFix::_refreshFinger, RightHandGestureFix::setFingerIndexMax},
};

std::string shakeTaskName(int string) {
    return "string" + std::to_string(string);
}

Vec3 mixAngles(Vec3 from, Vec3 to, float t) {
    // Each angle is mixed as a plain number, not the shorter way round: half-way from 350 to 10 is
    // 180.
    return glm::mix(from, to, t);
}

} // namespace

void RightHandGestureFix::describe(Schema<RightHandGestureFix> schema) {
    schema.choice("guitaType", &RightHandGestureFix::guitaType, guitaTypeNames)
        .field("wristCtr", &RightHandGestureFix::wristCtr)
        .field("wristDefPosiObj", &RightHandGestureFix::wristDefPosiObj)
        .field("fingerTipCtrss", &RightHandGestureFix::fingerTipCtrss)
        .field("_pizzicatoPoint", &RightHandGestureFix::_pizzicatoPoint)
        .field("_gestureData", &RightHandGestureFix::_gestureData)
        .field("guitaObj", &RightHandGestureFix::guitaObj)
        .field("stringObjArr", &RightHandGestureFix::stringObjArr)
        .field("playSpeedScale", &RightHandGestureFix::playSpeedScale);
}

void RightHandGestureFix::onStart() {
    if (!_gestureData.empty()) {
        if (const auto text = base::readTextFile(base::packagedFile(_gestureData)))
            gestures = readGestureText(*text);
        else
            base::logError("The right hand's keyframes {} cannot be read", _gestureData);
    }
    if (gestures.ignoredLines > 0)
        base::logWarning("{} lines of the right hand's keyframes do not read", gestures.ignoredLines);
    if (_pizzicatoPoint)
        chordKeys = _pizzicatoPoint->childList();
    // Taken before any string shakes, because every shake is measured from here and returns here.
    // An empty string still gets an entry, which keeps the indexes equal to those of
    // `stringObjArr`.
    stringInitPosiArr.clear();
    for (const Ref<Node>& string : stringObjArr)
        stringInitPosiArr.push_back(string ? string->worldPosition() : Vec3(0));
    if (!fingerTipCtrss.empty() && fingerTipCtrss[0])
        fingerTipCtrParnet = fingerTipCtrss[0]->parent();
    // The hand waits at rest until its first stroke.
    const Keyframe& rest = keyframe(restKeyframe);
    SetGestureLerp(rest, rest, 1, setFingerIndexMax);
    // `SetGestureLerp` turns a tip only part of the way on each call, so the resting rotations are
    // set outright here.
    for (int k = 0; k < allFingers && k < std::ssize(fingerTipCtrss); ++k)
        if (fingerTipCtrss[k])
            fingerTipCtrss[k]->setWorldRotation(fromEulerAngles(rest[k + 1].angle));
}

// Positions are taken relative to the root, as `SetGestureLerp` adds the root's position back when
// it applies a pose. A missing wrist or tip leaves its entry at zero.
Keyframe RightHandGestureFix::snapshot() const {
    Keyframe pose{};
    const Vec3 origin = rootPosition();
    if (wristCtr)
        pose[0] = {wristCtr->worldPosition() - origin, wristCtr->worldEulerAngles()};
    for (int k = 0; k < allFingers && k < std::ssize(fingerTipCtrss); ++k)
        if (fingerTipCtrss[k])
            pose[k + 1] = {fingerTipCtrss[k]->worldPosition() - origin, fingerTipCtrss[k]->worldEulerAngles()};
    return pose;
}

float RightHandGestureFix::GetGotoTime(const Keyframe& start) const {
    if (!wristCtr)
        return 0;
    const Vec3 from = wristCtr->worldEulerAngles(), to = start[0].angle;
    const float a = base::angleBetween(from, to);
    const float d = glm::distance(wristCtr->worldPosition(), start[0].posi + rootPosition());
    // A turn of 50 degrees and a distance of 0.1 give 0.5 + 0.3 = 0.8 s. `playStroke` then
    // multiplies this by the speed scale, which makes 0.4 s at 0.5.
    const float time = a / 100 + d * 3;
    base::logInfo("跳转时间......{}......{}.......{}", a, d, time);
    return time;
}

// The fingers and the duration passed in play no part; the plan follows from the strings, the
// signal and the state kept in `stroke`.
void RightHandGestureFix::SetData(const std::vector<int>&, const std::vector<int>& stringArr, SignalType signalType,
                                  float) {
    const int strings = static_cast<int>(stringObjArr.size());
    const auto plan = planStroke(stringArr, signalType, stroke, guitaType, strings, playSpeedScale);
    if (!plan)
        return;
    // Keeps the two ends: {3} becomes {3, 3} and {1, 2, 4} becomes {1, 4}. The list cannot be
    // empty here, since `planStroke` gives no plan for an empty one.
    currStringArr =
        plan->strings.size() == 2 ? plan->strings : std::vector<int>{plan->strings.front(), plan->strings.back()};
    isUpElastic = plan->isUpElastic;
    stringIndexRange = plan->stringIndexRange;
    stringIsShock = plan->stringIsShock;
    // Stops the running blend and drops the steps queued behind it, so that an old stroke cannot
    // continue into the new one. `gestureData1` is kept, because the next stroke may blend on from
    // it.
    TotalTime = -1;
    d_callback = {};
    switch (plan->kind) {
    case StrokePlan::Kind::Nothing: break;
    case StrokePlan::Kind::Rest: play_AotuGesture(keyframe(restKeyframe), plan->restTime, {}); break;
    case StrokePlan::Kind::Pluck: {
        // Holds its own copy of the strings, as it may run from `update` long after the plan is
        // gone. The range is checked here because `pluck` indexes its positions by string
        // unchecked.
        const auto pluckAll = [this, strings = plan->strings] {
            for (int string : strings)
                if (string >= 0 && string < pluckStrings)
                    startTask(pluck(string, pluckFinger(string)));
        };
        if (plan->restTime > 0)
            play_AotuGesture(keyframe(restKeyframe), plan->restTime, pluckAll);
        else
            pluckAll();
        break;
    }
    case StrokePlan::Kind::Stroke: playStroke(*plan); break;
    }
}

void RightHandGestureFix::playStroke(const StrokePlan& plan) {
    const float s = playSpeedScale;
    // The steps below run after this call has returned, so they capture copies of the keyframes
    // and times, not the plan.
    const Keyframe prepare = keyframe(plan.prepare), play = keyframe(plan.play);
    const float prepareTime = plan.prepareTime, playTime = plan.playTime;
    const Step toPlay = [this, play, playTime] {
        // A new sweep starts with no string marked and replaces one left by an interrupted stroke.
        // The final frame sounds the remaining strings before the end step removes it.
        _stringShockIsFinishs.emplace(static_cast<int>(stringObjArr.size()));
        blend(*gestureData1, play, playTime, Phase::Play, [this] { _stringShockIsFinishs.reset(); });
    };
    const Step toPrepare = [this, prepare, prepareTime, toPlay] {
        // Until a first blend has run there is no earlier target, so the prepare keyframe serves
        // as both ends.
        blend(gestureData1 ? *gestureData1 : prepare, prepare, prepareTime, Phase::Prepare, toPlay);
    };
    if (!plan.start)
        return toPrepare();
    const Keyframe start = keyframe(*plan.start);
    blend(gestureData1 ? *gestureData1 : start, start, GetGotoTime(start) * s, Phase::ToKeyframe, toPrepare);
}

void RightHandGestureFix::blend(const Keyframe& from, const Keyframe& to, float time, Phase phase, Step onEnd) {
    const PhaseRule& rule = phaseRules[static_cast<int>(phase)];
    // Must come before the next assignment: `playStroke` passes `*gestureData1` itself as `from`,
    // and its value would be lost once the new target is stored.
    gestureData0 = from;
    gestureData1 = to;
    curTime = 0;
    // `update` reads a negative time as idle, so the time is held to 0 or more. A blend of 0 s
    // ends on the next `update`.
    TotalTime = std::max(time, 0.0f);
    isRefreshFinger = rule.fingers;
    animTag = rule.tag;
    d_callback = std::move(onEnd);
    SetGestureLerp(from, to, 0, rule.fingersAtStart);
}

// Starts from the pose the hand really has, where `playStroke` goes on from the last target.
void RightHandGestureFix::play_AotuGesture(const Keyframe& target, float time, Step callback) {
    blend(snapshot(), target, time, Phase::ToKeyframe, [this, target, callback] {
        if (callback)
            callback();
        // The last frame of a blend places just the first two tips, so this call puts the others
        // on the target as well.
        SetGestureLerp(target, target, 1, setFingerIndexMax);
    });
}

// `n` is the number of fingertips to place, held to five; with 0 only the wrist moves.
void RightHandGestureFix::SetGestureLerp(const Keyframe& from, const Keyframe& to, float lerp, int n) {
    Node* hand = root();
    const Vec3 origin = rootPosition();
    if (n != 0 && hand)
        for (int k = 0; k < _refreshFinger && k < std::ssize(fingerTipCtrss); ++k)
            if (fingerTipCtrss[k] && fingerTipCtrss[k]->parent() != hand)
                fingerTipCtrss[k]->setParent(*hand);
    if (wristCtr) {
        wristCtr->setWorldPosition(glm::mix(from[0].posi, to[0].posi, lerp) + origin);
        wristCtr->setWorldEulerAngles(mixAngles(from[0].angle, to[0].angle, lerp));
    }
    // Tips turn by a share of what is left, independent of `lerp`: a frame of 0.02 s covers 4% of
    // the remaining angle.
    const float turn = 2 * Time::delta();
    for (int k = 0; k < std::min(n, allFingers) && k < std::ssize(fingerTipCtrss); ++k) {
        if (!fingerTipCtrss[k])
            continue;
        Node& tip = *fingerTipCtrss[k];
        tip.setWorldPosition(glm::mix(from[k + 1].posi, to[k + 1].posi, lerp) + origin);
        tip.setWorldRotation(base::slerp(tip.worldRotation(), fromEulerAngles(to[k + 1].angle), turn));
    }
}

void RightHandGestureFix::update() {
    if (TotalTime < 0 || !gestureData0 || !gestureData1)
        return;
    curTime += Time::delta();
    // 0.05 s into a blend of 0.2 s gives 0.25. A blend without length counts as finished, which
    // avoids dividing by zero.
    const float lerp = TotalTime > 0 ? curTime / TotalTime : 1;
    if (lerp < 1) {
        SetGestureLerp(*gestureData0, *gestureData1, lerp, isRefreshFinger);
        Update_CheckStringShock(lerp, false);
        return;
    }
    // The share is exactly 1 even when the frame ran past the end, so the hand never overshoots
    // its target.
    SetGestureLerp(*gestureData0, *gestureData1, 1, _refreshFinger);
    Update_CheckStringShock(1, true);
    // The next step may start a blend of its own; without one the hand is idle.
    TotalTime = -1;
    // The field is emptied before the call, because the step may store the next blend's callback
    // in it.
    if (Step next = std::exchange(d_callback, {}))
        next();
}

void RightHandGestureFix::Update_CheckStringShock(float lerp, bool isEnd) {
    if (!_stringShockIsFinishs)
        return;
    for (int string : _stringShockIsFinishs->advance(lerp, isEnd, stringIndexRange, isUpElastic, stringIsShock))
        PlayStringAnim(string);
}

// The tip goes to the string's first point, sounds it on arrival, crosses to the second and
// returns to where it was. At a speed scale of 0.5 the three legs take 0.2, 0.05 and 0.15. The tip
// is checked again after the first two waits, before it is used.
Task RightHandGestureFix::pluck(int string, int finger) {
    if (finger >= std::ssize(fingerTipCtrss) || !fingerTipCtrss[finger])
        co_return;
    const Ref<Node> tip = fingerTipCtrss[finger];
    const float s = playSpeedScale;
    const Vec3 was = tip->worldPosition();
    co_await moveWorld(*tip, gestures.chordKeySubPosis[string][0] + rootPosition(), s * 0.4f);
    if (!tip)
        co_return;
    PlayStringAnim(string);
    co_await moveWorld(*tip, gestures.chordKeySubPosis[string][1] + rootPosition(), s * 0.1f);
    if (tip)
        co_await moveWorld(*tip, was, s * 0.3f);
}

void RightHandGestureFix::PlayStringAnim(int string) {
    if (string < 0 || string >= std::ssize(stringObjArr) || !stringObjArr[string])
        return;
    // One named task per string: a string struck again drops its old shake and starts from rest,
    // and `isShaking` looks for the same name.
    stopTask(shakeTaskName(string));
    stringObjArr[string]->setWorldPosition(stringInitPosiArr[string]);
    startTask(StringShock(string), shakeTaskName(string));
}

bool RightHandGestureFix::isShaking(int string) const {
    return isTaskRunning(shakeTaskName(string));
}

// The first cycle has legs of 0.04 s, so t = 0.02 gives 0.001, half the size, and t = 0.1 gives
// -0.001. The next cycle's legs last 0.028 s. After six cycles, about 0.47 s, the offset stays 0.
float RightHandGestureFix::shakeOffset(float t) {
    // Each cycle goes out to one side, back, out to the other and back, each leg as long as the cycle's time.
    float leg = stringShakeTime;
    for (int cycle = 0; cycle < stringShakeCycles; ++cycle, leg *= stringShakeFade) {
        if (t < 4 * leg) {
            const int step = static_cast<int>(t / leg);
            const float share = t / leg - static_cast<float>(step);
            const float out = step % 2 == 0 ? share : 1 - share;
            return (step < 2 ? 1.0f : -1.0f) * out * stringShakeSize;
        }
        t -= 4 * leg;
    }
    return 0;
}

Task RightHandGestureFix::StringShock(int string) {
    const Ref<Node> moved = stringObjArr[string];
    const Vec3 rest = stringInitPosiArr[string];
    // Stepped by the time that has passed, so that the short late cycles do not each wait for a frame.
    for (float t = 0;; t += Time::delta()) {
        const float offset = shakeOffset(t);
        if (!moved)
            co_return;
        moved->setWorldPosition(rest + Vec3(0, 0, offset));
        // The offset is 0 at the strike too, hence the test on t. The string has already been put
        // back at its rest when the task ends.
        if (offset == 0 && t > 0)
            co_return;
        co_await nextFrame();
    }
}

Keyframe RightHandGestureFix::LerpGestureData(const Keyframe& from, const Keyframe& to, float offect) const {
    // With six strings an `offect` of 2 gives 2 / 5 = 0.4. The divisor is held to at least 1.
    const float t = offect / static_cast<float>(std::max(stringCountOf(guitaType) - 1, 1));
    Keyframe blended{};
    for (int k = 0; k < gesturePoints; ++k)
        blended[k] = {glm::mix(from[k].posi, to[k].posi, t),
                      toEulerAngles(base::slerp(fromEulerAngles(from[k].angle), fromEulerAngles(to[k].angle), t))};
    return blended;
}

// Narrows a keyframe pair to the strings in use. With six strings, {1, 4} going up gives poses at
// 1/5 and 4/5 of the way, and so does {4, 1} going down, where positions count from the last
// string. A position at either edge leaves its keyframe as it is.
void RightHandGestureFix::LerpGestureDatas(Keyframe& from, Keyframe& to, const std::vector<int>& stringArr,
                                           bool up) const {
    if (stringArr.size() < 2)
        return;
    const int last = stringCountOf(guitaType) - 1;
    const auto position = [&](int entry) { return up ? entry : last - entry; };
    const int first = position(stringArr.front()), second = position(stringArr.back());
    // Both results are mixed from the original pair, so copies are needed before `from` is
    // overwritten.
    const Keyframe original0 = from, original1 = to;
    if (first != 0 && first != last)
        from = LerpGestureData(original0, original1, static_cast<float>(first));
    if (second != 0 && second != last)
        to = LerpGestureData(original0, original1, static_cast<float>(second));
}

REGISTER_COMPONENT(RightHandGestureFix);

} // namespace app
