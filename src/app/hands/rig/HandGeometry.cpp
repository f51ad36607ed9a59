#include "app/hands/rig/HandGeometry.h"

#include "app/hands/LeftHandData.h"
#include "app/hands/LeftHandPose.h"

namespace app::HandGeometry {

const std::array<FingerBones, 5>& leftFingers() {
    static const std::array<FingerBones, 5> fingers{{
        {{-0.012f, 0.022f, -0.012f}, {0.040f, 0.032f, 0}, 0.0105f},
        {{-0.024f, 0.032f, 0.024f}, {0.046f, 0.027f, 0.021f}, 0.0088f},
        {{-0.005f, 0.034f, 0.025f}, {0.046f, 0.028f, 0.021f}, 0.0090f},
        {{0.014f, 0.032f, 0.024f}, {0.043f, 0.026f, 0.020f}, 0.0086f},
        {{0.031f, 0.028f, 0.021f}, {0.034f, 0.020f, 0.018f}, 0.0076f},
    }};
    return fingers;
}

BoneSkin boneSkin(float radius, int bone) {
    const float start = radius * (1 - 0.12f * static_cast<float>(bone));
    return {start, start * 0.88f};
}

Vec3 wristAtFirstFret(const InstrumentMetrics& metrics) {
    return {fretDistance(metrics, 1.5f) - 0.005f, -0.07f, -0.03f};
}

Vec3 wristPoseAngles(int pose) {
    using namespace LeftHandPose;
    if (pose == thumbPoseHigh || pose == thumbPoseLow)
        return {345, 0, pose == thumbPoseHigh ? 4.0f : 356.0f}; // the thumb wraps over the bass edge
    if (pose == barrePoseLow || pose == barrePoseHigh)
        return {10, 0, pose == barrePoseLow ? 3.0f : 357.0f}; // the index lies flat across the strings
    const auto& table = LeftHandData::handDataDic();
    const auto found = table.find(pose);
    if (found == table.end())
        return Vec3(0);
    // The table's angles are small turns; keep them on the near side of 0 so that blends never cross 360.
    const Vec3 turn = found->second.angleOffect;
    return {turn.x < 0 ? 360 + turn.x : turn.x, turn.y, turn.z};
}

Vec3 wristPoseShift(int pose) {
    if (pose == LeftHandPose::barrePoseLow || pose == LeftHandPose::barrePoseHigh)
        return {0, -0.006f, -0.004f};
    const auto& table = LeftHandData::handDataDic();
    const auto found = table.find(pose);
    return found == table.end() ? Vec3(0) : found->second.wristPosiOffect;
}

Vec3 restTip(int finger) {
    // Curled in over the strings: the tip reaches across the neck and rises only a little above its knuckle, so that
    // with the wrist below the treble edge it hovers just over the strings. The fingers fan out along the neck as they
    // stand over their frets, and the little finger, the shortest, curls in nearer the edge, out of the ring
    // finger's way.
    const FingerBones& bones = leftFingers()[size_t(finger)];
    const float across = finger == 4 ? 0.034f : 0.04f;
    return bones.knuckle + Vec3(0.006f + 0.002f * static_cast<float>(finger - 2), across, 0.02f);
}

Vec3 thumbRestFromWrist(const InstrumentMetrics&) {
    return {0.004f, 0.072f, -0.022f};
}

Vec3 restFromWrist(const InstrumentMetrics& metrics, int finger) {
    return finger == 0 ? thumbRestFromWrist(metrics) : restTip(finger);
}

base::Quat knuckleRotation(const InstrumentMetrics& metrics, int finger) {
    const Vec3 along = glm::normalize(restFromWrist(metrics, finger) - leftFingers()[size_t(finger)].knuckle);
    const Vec3 curl = glm::normalize(base::projectOnPlane({0, 0, -1}, along));
    return glm::quat_cast(glm::mat3(-curl, along, glm::cross(along, curl)));
}

Vec3 bendHint(int finger) {
    return finger == 0 ? Vec3(0.01f, 0.06f, -0.02f) : Vec3(0, 0.02f, 0.09f);
}

Vec3 rightHandRoot(const InstrumentMetrics& metrics) {
    return {metrics.scale * 0.8f, 0, 0.06f};
}

int rightFingerBones(int finger) {
    return finger == 0 ? 2 : 3;
}

float rightFingerRadius(int finger) {
    return finger == 0 ? 0.0105f : 0.0088f;
}

float rightTipRadius(int finger) {
    return boneSkin(rightFingerRadius(finger), rightFingerBones(finger) - 1).end;
}

} // namespace app::HandGeometry
