#include "app/hands/rig/WristPoseFit.h"

#include "app/hands/LeftHandPose.h"
#include "app/hands/rig/CompassSearch.h"
#include "app/hands/rig/FingerJoints.h"
#include "app/hands/rig/HandGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace app::WristPoseFit {

namespace {

// A comfortable press: the finger neither stretched straight nor curled up tight.
constexpr float mostReach = 0.88f, leastReach = 0.48f;
// A finger that presses nothing hovers over the fretboard, its tip this high above the strings, this far inside the
// board's edges, its skin this far past the nut, and its tip this far from the ways of the fingers that press.
constexpr float hoverLow = 0.005f, hoverHigh = 0.02f, hoverInside = 0.004f, restClearance = 0.02f;
// Its skin keeps this far from the skin of the fingers that press, the thumb among them; that weighs this share of
// the rest of its strain, for the pressing fingers' reach comes first.
constexpr float skinClearance = 0.004f, skinWeight = 0.6f;
// In the thumb's poses the hand turns far round the neck, and a resting finger's own rest can lie across a pressing
// finger; the hand then moves that rest within the room over the board, and how far the skins still meet from there
// weighs this much.
constexpr float clearedWeight = 5;
// A resting finger gives way to the pressing ones: its strain weighs this share of theirs. A fingertip over the nut
// or the headstock is the plainest fault of all, and weighs five times as much as the rest of a resting finger's.
constexpr float restWeight = 0.5f, nutWeight = 5;
// How much a centimetre of strain weighs against a centimetre and against ten degrees away from the start.
constexpr float strainWeight = 1e4f, placeWeight = 10, turnWeight = 1e-4f;

float square(float value) {
    return value * value;
}

// The joint between two bones of lengths `a` and `b` from `root` to `tip`, bent towards `hint`, as a chain of two
// settles; the bones lie straight towards the tip when it is out of their reach.
Vec3 middleJoint(Vec3 root, Vec3 tip, float a, float b, Vec3 hint) {
    const Vec3 way = tip - root;
    const float d = glm::length(way);
    if (d < 1e-6f)
        return root;
    const Vec3 along = way / d;
    const Vec3 aside = base::projectOnPlane(hint - root, along);
    const Vec3 side = glm::length(aside) > 1e-6f ? glm::normalize(aside) : Vec3(0);
    const float cosine = std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f);
    return root + a * (cosine * along + std::sqrt(1 - cosine * cosine) * side);
}

// One fret's step along the neck, the mean of the first five.
Vec3 fretStep(const InstrumentMetrics& metrics) {
    return (fretPoint(metrics, 0, 6) - fretPoint(metrics, 0, 1)) / 5.0f;
}

struct Reach {
    Vec3 target;
    int finger;
    int pressCount;
};

// Where each pressing finger's handle goes, as the pose step puts it: its first string from the last down, moved
// along the neck by the spread.
std::vector<Reach> reachesOf(const InstrumentMetrics& metrics, const ChordInfor& chord, float coreFret) {
    const Vec3 step = fretStep(metrics);
    const std::vector<float> spread = LeftHandPose::spreadOffsets(chord, coreFret);
    std::vector<Reach> reaches;
    for (const auto& press : LeftHandPose::pressesOf(chord))
        if (press && press->string < metrics.strings)
            reaches.push_back({fretPoint(metrics, press->string, press->fret) + step * spread[press->string],
                               press->finger, press->pressCount});
    return reaches;
}

// The square of how far a resting fingertip, its skin `skin` thick, is from hovering over the fretboard; 0 when it
// does. The nut is measured from the skin rather than from the tip's centre, or a tip that clears it by a hair would
// still lie half over it.
float offHover(const InstrumentMetrics& metrics, Vec3 tip, float skin) {
    const float height = tip.z - metrics.action;
    const float aside = std::max(std::abs(tip.y) + hoverInside - boardHalfWidth(metrics, tip.x), 0.0f);
    const float beforeNut = std::max(skin + hoverInside - tip.x, 0.0f);
    return square(std::max({hoverLow - height, height - hoverHigh, 0.0f})) + square(aside) +
           nutWeight * square(beforeNut);
}

// How far a resting fingertip, its skin `skin` thick, is out of the room over the fretboard where it hovers; 0 inside.
float outOfHover(const InstrumentMetrics& metrics, Vec3 tip, float skin) {
    const float height = tip.z - metrics.action;
    return std::max({hoverLow - height, height - hoverHigh, 0.0f}) +
           std::max(std::abs(tip.y) + hoverInside - boardHalfWidth(metrics, tip.x), 0.0f) +
           std::max(skin + hoverInside - tip.x, 0.0f);
}

// How far `point` is from the segment from `from` to `to`.
float fromSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 way = to - from;
    const float along = std::clamp(glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-12f), 0.0f, 1.0f);
    return glm::distance(point, from + way * along);
}

// How far finger `finger`'s rest, with the wrist at `at` turned by `turn`, is from hovering over the fretboard, its
// tip clear of the fingers that press (their arches taken as two bones, from the knuckle to the middle joint and on
// to the tip) and its skin clear of theirs, squared; with `cleared`, its skin clear of theirs also from the rest to
// which the hand would move it.
float restStrain(const InstrumentMetrics& metrics, Vec3 at, base::Quat turn, int finger, std::span<const Reach> reaches,
                 bool cleared) {
    const auto& fingers = HandGeometry::leftFingers();
    const Vec3 rest = at + turn * HandGeometry::restTip(finger);
    float total = offHover(metrics, rest, HandGeometry::boneSkin(fingers[size_t(finger)].radius, 2).end);
    for (const Reach& reach : reaches) {
        if (reach.finger == 0)
            continue;
        const HandGeometry::FingerBones& bones = fingers[size_t(reach.finger)];
        const Vec3 knuckle = at + turn * bones.knuckle;
        const Vec3 joint = middleJoint(knuckle, reach.target, bones.bones[0], bones.bones[1] + bones.bones[2],
                                       at + turn * (bones.knuckle + HandGeometry::bendHint(reach.finger)));
        const float clear = std::min(fromSegment(rest, knuckle, joint), fromSegment(rest, joint, reach.target));
        total += square(std::max(restClearance - clear, 0.0f));
    }
    // Its skin, along its whole chain, clear of the skin of the fingers that press, the thumb among them, each chain
    // bent as it will be.
    const auto chainOf = [&](int of, Vec3 tip, int pressCount) {
        const HandGeometry::FingerBones& bones = fingers[size_t(of)];
        const Vec3 knuckle = at + turn * bones.knuckle;
        const Vec3 hint = at + turn * (bones.knuckle + HandGeometry::bendHint(of));
        return of == 0           ? FingerJoints::thumb(bones, knuckle, tip, hint)
               : pressCount == 0 ? FingerJoints::resting(bones, knuckle, tip, hint)
                                 : FingerJoints::pressing(bones, knuckle, tip, hint, pressCount);
    };
    const HandGeometry::FingerBones& bones = fingers[size_t(finger)];
    std::vector<FingerJoints::Placed> pressing;
    for (const Reach& reach : reaches)
        pressing.push_back({fingers[size_t(reach.finger)], chainOf(reach.finger, reach.target, reach.pressCount)});
    const auto overlap = [&](const FingerJoints::Joints& own) {
        float sum = 0;
        for (const FingerJoints::Placed& other : pressing)
            sum +=
                square(std::max(skinClearance - FingerJoints::clearance(bones, own, other.bones, other.joints), 0.0f));
        return sum;
    };
    total += skinWeight * overlap(chainOf(finger, rest, 0));
    if (cleared) {
        const Vec3 knuckle = at + turn * bones.knuckle;
        const Vec3 hint = at + turn * (bones.knuckle + HandGeometry::bendHint(finger));
        const float skin = HandGeometry::boneSkin(bones.radius, 2).end;
        const Vec3 moved =
            FingerJoints::clearedRest(bones, knuckle, rest, hint, {1, 0, 0}, {0, 0, 1}, pressing, skinClearance,
                                      [&](Vec3 tip) { return outOfHover(metrics, tip, skin); });
        total += clearedWeight * overlap(chainOf(finger, moved, 0));
    }
    return total;
}

} // namespace

float strain(const InstrumentMetrics& metrics, const ChordInfor& chord, const WristPose& pose) {
    const auto wrist = LeftHandPose::wristOf(chord);
    if (!wrist)
        return 0;
    const Vec3 at = pose.position + fretStep(metrics) * (wrist->coreFret - 1);
    const base::Quat turn = base::fromEulerAngles(pose.eulerAngles);
    const auto& fingers = HandGeometry::leftFingers();
    float total = 0;
    const std::vector<Reach> reaches = reachesOf(metrics, chord, wrist->coreFret);
    const bool thumbPose = wrist->pose == LeftHandPose::thumbPoseHigh || wrist->pose == LeftHandPose::thumbPoseLow;
    for (const Reach& reach : reaches) {
        const HandGeometry::FingerBones& bones = fingers[size_t(reach.finger)];
        const float length = bones.bones[0] + bones.bones[1] + (reach.finger == 0 ? 0 : bones.bones[2]);
        const Vec3 knuckle = at + turn * bones.knuckle;
        const float distance = glm::distance(knuckle, reach.target);
        total += square(std::max(distance - mostReach * length, 0.0f)) +
                 square(std::max(leastReach * length - distance, 0.0f));
        // The finger's way from its knuckle to its point. The thumb's two bones bend as its chain bends them,
        // towards its hint; the fingers' joints bow out from the neck over the strings, and the straight way stands
        // for theirs.
        if (reach.finger == 0) {
            // It wraps round the neck from behind, its knuckle under the bass half, as a thumb does.
            total += square(std::max(knuckle.z + 0.015f, 0.0f)) + square(std::max(-knuckle.y, 0.0f));
            const Vec3 joint = middleJoint(knuckle, reach.target, bones.bones[0], bones.bones[1],
                                           at + turn * (bones.knuckle + HandGeometry::bendHint(0)));
            for (const float share : {0.3f, 0.6f, 1.0f})
                total += square(intoNeck(metrics, glm::mix(knuckle, joint, share), bones.radius * 0.5f));
            for (const float share : {0.3f, 0.6f})
                total += square(intoNeck(metrics, glm::mix(joint, reach.target, share), bones.radius * 0.5f));
        } else {
            for (const float share : {0.0f, 0.35f, 0.65f})
                total += square(intoNeck(metrics, glm::mix(knuckle, reach.target, share), bones.radius * 0.5f));
        }
    }
    // The knuckles, the thumb when it does not press, the fingers that do not press, and the palm.
    const auto presses = LeftHandPose::pressesOf(chord);
    for (int finger = 0; finger < LeftHandPose::fingerCount; ++finger) {
        const HandGeometry::FingerBones& bones = fingers[size_t(finger)];
        const Vec3 knuckle = at + turn * bones.knuckle;
        // A knuckle is a bone's end, whose skin is thickest: it weighs more than a finger's way.
        total += 4 * square(intoNeck(metrics, knuckle, bones.radius));
        // A finger's rest rides with the wrist: however the wrist turns, it must still hover over the strings.
        if (finger != 0 && !presses[size_t(finger)])
            total += restWeight * restStrain(metrics, at, turn, finger, reaches, thumbPose);
        if (finger == 0 && !presses[0]) {
            // The thumb rests behind the neck at a point of its own, which follows the hand along the neck but does
            // not turn with the wrist; its two bones bend towards its hint on the way there.
            const Vec3 rest = HandGeometry::wristAtFirstFret(metrics) + HandGeometry::thumbRestFromWrist(metrics) +
                              (at - pose.position);
            const Vec3 joint = middleJoint(knuckle, rest, bones.bones[0], bones.bones[1],
                                           at + turn * (bones.knuckle + HandGeometry::bendHint(0)));
            for (const float share : {0.5f, 1.0f})
                total += square(intoNeck(metrics, glm::mix(knuckle, joint, share), bones.radius * 0.5f));
            for (const float share : {0.5f, 1.0f})
                total += square(intoNeck(metrics, glm::mix(joint, rest, share), bones.radius * 0.5f));
        }
    }
    total += square(intoNeck(metrics, at + turn * Vec3(0.004f, 0.019f, 0.004f), 0.013f));
    return strainWeight * total;
}

WristPose fit(const InstrumentMetrics& metrics, std::span<const ChordInfor> chords, const WristPose& start,
              Vec3 firstTurn) {
    const base::Quat startTurn = base::fromEulerAngles(start.eulerAngles);
    // The place, and a turn about the neck's own axes (a rotation vector in degrees) on top of the start's.
    using Values = std::array<float, 6>;
    const auto poseOf = [&](const Values& v) {
        const Vec3 turn(v[3], v[4], v[5]);
        const float degrees = glm::length(turn);
        const base::Quat extra =
            degrees < 1e-6f ? base::Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), turn / degrees);
        return WristPose{{v[0], v[1], v[2]}, base::toEulerAngles(extra * startTurn)};
    };
    const auto cost = [&](const Values& v) {
        const WristPose pose = poseOf(v);
        float total = 0;
        for (const ChordInfor& chord : chords)
            total += strain(metrics, chord, pose);
        return total / float(std::max<size_t>(chords.size(), 1)) +
               placeWeight * square(glm::distance(Vec3(v[0], v[1], v[2]), start.position)) +
               turnWeight * square(glm::distance(Vec3(v[3], v[4], v[5]), firstTurn));
    };
    const Values first{start.position.x, start.position.y, start.position.z, firstTurn.x, firstTurn.y, firstTurn.z};
    // A step a dimension, 8 mm or 6 degrees at first, one way or the other; all halved whenever none helps.
    const Values steps{0.008f, 0.008f, 0.008f, 6, 6, 6};
    const auto moved = [&](Values at, size_t move, float scale) {
        at[move / 2] += (move % 2 == 0 ? 1.0f : -1.0f) * (steps[move / 2] * scale);
        return at;
    };
    const Values best = compassSearch(first, cost, 2 * steps.size(), moved, 0.0125f, 800);
    WristPose found = poseOf(best);
    // Read back near 0 rather than near 360, so that the wrist's turns between poses take the short way.
    for (int axis = 0; axis < 3; ++axis)
        if (found.eulerAngles[axis] > 180)
            found.eulerAngles[axis] -= 360;
    return found;
}

} // namespace app::WristPoseFit
