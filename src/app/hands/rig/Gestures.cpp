#include "app/hands/rig/Gestures.h"

#include "app/hands/rig/HandGeometry.h"

namespace app {

namespace {

// A pose of the hand over the strings: the wrist's place across the strings (-1 over string 1, +1 over the last), its
// height above them and its tilt; how far the fingertips reach below the strings' plane (negative: above it).
struct HandPose {
    float across;
    float height;
    float tilt; ///< About the neck's x, in degrees; kept between 0 and 40 so that blends never cross 360.
    float reach;
};

// Fingertips hang below the wrist, curled towards the palm: thumb, index, middle, ring, little.
constexpr std::array<Vec3, 5> tipOffsets{{
    {-0.026f, 0.012f, 0.004f},
    {-0.010f, 0, 0},
    {0.006f, 0.003f, 0.003f},
    {0.021f, 0.005f, 0.007f},
    {0.034f, 0.007f, 0.012f},
}};

// Down prepare, down play, up prepare, up play, for each kind of stroke.
const std::array<std::array<HandPose, 4>, signalTypeCount> poses{{
    // Single plucks: rest, then the starts for down strokes, up strokes and cuts or mutes.
    {{{0.2f, 0.05f, 20, -0.02f}, {1.1f, 0.04f, 24, -0.012f}, {-1.1f, 0.04f, 16, -0.012f}, {0.6f, 0.05f, 30, -0.02f}}},
    {{{1.0f, 0.035f, 22, -0.004f},
      {-0.9f, 0.03f, 18, 0.002f},
      {-1.0f, 0.035f, 18, -0.004f},
      {0.9f, 0.03f, 22, 0.002f}}},
    {{{1.3f, 0.04f, 26, -0.008f}, {-1.3f, 0.03f, 14, 0.004f}, {-1.3f, 0.04f, 14, -0.008f}, {1.3f, 0.03f, 26, 0.004f}}},
    {{{1.3f, 0.045f, 26, -0.02f},
      {-1.3f, 0.04f, 14, -0.012f},
      {-1.3f, 0.045f, 14, -0.02f},
      {1.3f, 0.04f, 26, -0.012f}}},
    {{{1.2f, 0.05f, 30, -0.012f}, {-0.2f, 0.022f, 6, 0.001f}, {-1.2f, 0.05f, 12, -0.012f}, {0.2f, 0.022f, 6, 0.001f}}},
    {{{1.2f, 0.05f, 30, -0.012f}, {0.1f, 0.018f, 2, 0.0f}, {-1.2f, 0.05f, 12, -0.012f}, {0.1f, 0.018f, 2, 0.0f}}},
    // The slap: phase 0 is the hand on the strings, phase 1 lifted before it.
    {{{0.0f, 0.02f, 4, 0.001f}, {0.0f, 0.07f, 24, -0.03f}, {0.0f, 0.02f, 4, 0.001f}, {0.0f, 0.07f, 24, -0.03f}}},
}};

Keyframe keyframeOf(const InstrumentMetrics& metrics, const HandPose& pose) {
    const Vec3 root = HandGeometry::rightHandRoot(metrics);
    const float across = pose.across * stringOffset(metrics, metrics.strings - 1, root.x);
    // The wrist stands a little towards the bridge, above its fingertips.
    const Vec3 wrist{root.x + 0.03f, across, metrics.action + pose.height + 0.068f};
    Keyframe frame{};
    frame[0] = {wrist - root, {pose.tilt, 0, 10}};
    for (int tip = 0; tip < 5; ++tip) {
        const Vec3 at{root.x + tipOffsets[tip].x, across + tipOffsets[tip].y,
                      metrics.action - pose.reach + tipOffsets[tip].z};
        frame[tip + 1] = {at - root, {pose.tilt + 30, 0, 10}};
    }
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

} // namespace app
