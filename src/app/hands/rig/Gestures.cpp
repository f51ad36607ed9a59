#include "app/hands/rig/Gestures.h"

#include "app/hands/rig/HandGeometry.h"
#include "app/hands/rig/InstrumentModel.h"

#include <algorithm>

namespace app {

namespace {

// A pose of the hand over the strings: where its index fingertip, which leads a stroke, stands across the strings (-1
// over string 1, +1 over the last); how far the hand has turned at the wrist, about the neck's axis, from hanging
// straight (positive: the fingers towards the last string); how deep the tip's skin reaches below the strings' line
// (negative: above it). A stroke turns the hand at the wrist, which itself moves only a little.
struct HandPose {
    float across;
    float swing; ///< Degrees.
    float reach;
};

// The hand's turn about the neck's x when it hangs straight, and its roll. Every turn a stroke adds stays between 0
// and 40 degrees in all, so that blends of the angles as numbers never cross 360.
constexpr float hangingTilt = 20, roll = 10;

// The fingertips from the wrist while the hand hangs straight, curled under the palm: thumb, index, middle, ring,
// little. The index reaches lowest; the thumb holds against it, and the others curl higher, clear of the strings.
constexpr std::array<Vec3, 5> tipsFromWrist{{
    {-0.056f, 0.012f, -0.096f},
    {-0.040f, 0, -0.100f},
    {-0.024f, 0.003f, -0.097f},
    {-0.009f, 0.005f, -0.093f},
    {0.004f, 0.007f, -0.088f},
}};
constexpr int leadingTip = 1;

// Down prepare, down play, up prepare, up play, for each kind of stroke. A stroke starts with its tip's skin on the
// strings' line beside the first string and ends a little deeper beside the last, so that it brushes every string on
// the way and none on the way back; an empty strum passes over them.
const std::array<std::array<HandPose, 4>, signalTypeCount> poses{{
    // Single plucks: rest, then the starts for down strokes, up strokes and cuts or mutes.
    {{{0.2f, 0, -0.014f}, {1.1f, 4, -0.006f}, {-1.1f, -4, -0.006f}, {0.6f, 10, -0.014f}}},
    {{{1.15f, 8, 0}, {-1.15f, -8, 0.003f}, {-1.15f, -8, 0}, {1.15f, 8, 0.003f}}},
    {{{1.3f, 12, 0}, {-1.3f, -12, 0.004f}, {-1.3f, -12, 0}, {1.3f, 12, 0.004f}}},
    {{{1.3f, 12, -0.012f}, {-1.3f, -12, -0.008f}, {-1.3f, -12, -0.012f}, {1.3f, 12, -0.008f}}},
    // Cuts and mutes come down on the strings and stay there.
    {{{1.2f, 10, -0.008f}, {-0.2f, -14, 0.004f}, {-1.2f, -8, -0.008f}, {0.2f, -14, 0.004f}}},
    {{{1.2f, 10, -0.008f}, {0.1f, -18, 0.002f}, {-1.2f, -8, -0.008f}, {0.1f, -18, 0.002f}}},
    // The slap: phase 0 is the hand on the strings, phase 1 lifted before it.
    {{{0, -16, 0.002f}, {0, 4, -0.03f}, {0, -16, 0.002f}, {0, 4, -0.03f}}},
}};

Keyframe keyframeOf(const InstrumentMetrics& metrics, const HandPose& pose) {
    const Vec3 root = HandGeometry::rightHandRoot(metrics);
    const base::Quat turn = base::angleAxis(pose.swing, {1, 0, 0});
    const Vec3 lead{root.x + tipsFromWrist[leadingTip].x + 0.03f,
                    pose.across * stringOffset(metrics, metrics.strings - 1, root.x),
                    metrics.action + HandGeometry::rightTipRadius(leadingTip) - pose.reach};
    // The wrist stands a little towards the bridge, where the hand turned so puts its leading tip there.
    const Vec3 wrist = lead - turn * tipsFromWrist[leadingTip];
    const float tilt = hangingTilt + pose.swing;
    Keyframe frame{};
    frame[0] = {wrist - root, {tilt, 0, roll}};
    for (int tip = 0; tip < 5; ++tip)
        frame[tip + 1] = {wrist + turn * tipsFromWrist[size_t(tip)] - root, {tilt + 30, 0, roll}};
    return frame;
}

} // namespace

GestureData gestureKeyframes(const InstrumentMetrics& metrics) {
    GestureData data;
    for (int signal = 0; signal < signalTypeCount; ++signal)
        for (int phase = 0; phase < gesturePhases; ++phase)
            data.gestureDataArr[signal][phase] = keyframeOf(metrics, poses[signal][phase]);
    const Vec3 root = HandGeometry::rightHandRoot(metrics);
    for (int string = 0; string < metrics.strings; ++string)
        for (int sub = 0; sub < 2; ++sub)
            data.chordKeySubPosis[string][sub] = pluckPoint(metrics, string, sub) - root;
    return data;
}

Forearm rightForearm(const InstrumentMetrics& metrics) {
    Forearm arm{Vec3(0), keyframeOf(metrics, poses[0][0])[0].posi + HandGeometry::rightHandRoot(metrics), 0, 0.028f,
                0.023f};
    // It crosses the lower bout's edge on the tail's side of its widest point, as a player's arm does behind the
    // bridge.
    std::vector<base::Vec2> edge = InstrumentModel::bodyOutline(metrics);
    std::erase_if(edge, [](base::Vec2 point) { return point.y < 0; });
    const base::Vec2 widest = *std::ranges::max_element(edge, {}, &base::Vec2::y);
    const float along = widest.x + widest.y * 0.55f;
    const auto after = std::ranges::find_if(edge, [&](base::Vec2 point) { return point.x >= along; });
    const base::Vec2 before = *(after - 1);
    const float across = glm::mix(before.y, after->y, (along - before.x) / (after->x - before.x));
    // Resting its weight there, the arm's skin touches the edge from above.
    arm.onEdge = {along, across, InstrumentModel::bodyTop + arm.elbowRadius + 0.0005f};
    // A grown-up's forearm, the same over either instrument, from the resting wrist; past the edge by a little at
    // least, so that it comes from beyond the body.
    arm.overhang = std::max(0.27f - glm::distance(arm.wrist, arm.onEdge), arm.elbowRadius);
    return arm;
}

} // namespace app
