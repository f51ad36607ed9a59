// The proportions of the generated hands, in metres, in the neck's space (see Instrument.h). The left hand waits
// below the treble edge of the neck with its thumb behind it; the right hand hovers over the strings by the sound
// hole.
#pragma once

#include "app/hands/rig/Instrument.h"

#include <array>

namespace app::HandGeometry {

struct FingerBones {
    Vec3 knuckle;               ///< From the wrist.
    std::array<float, 3> bones; ///< Proximal, middle and distal lengths; the thumb uses the first two.
    float radius;               ///< Of the proximal bone; the others taper from it.
};

/// The skin's radius where bone `bone` (0 from the knuckle) starts and where it ends, on a finger whose first bone is
/// `radius` thick: the covers taper along the finger and along each bone.
struct BoneSkin {
    float start, end;
};
BoneSkin boneSkin(float radius, int bone);

/// Thumb, index, middle, ring, little.
const std::array<FingerBones, 5>& leftFingers();
/// Where the wrist stands for a chord at fret 1, and how it is turned (Euler degrees) for a wrist pose.
Vec3 wristAtFirstFret(const InstrumentMetrics& metrics);
Vec3 wristPoseAngles(int pose);
Vec3 wristPoseShift(int pose);
/// A finger's tip at rest, from the wrist: curled above the strings.
Vec3 restTip(int finger);
/// The thumb's tip at rest behind the neck, from the wrist.
Vec3 thumbRestFromWrist(const InstrumentMetrics& metrics);
/// Any finger's tip at rest from the wrist: `restTip`, or the thumb's behind the neck.
Vec3 restFromWrist(const InstrumentMetrics& metrics, int finger);
/// How a finger's base joint is turned in the wrist's space: its +y runs along the bone towards the tip's rest and
/// its +z is the axis that curls the finger towards the palm, so that a turn about z bends it as a pose table says.
base::Quat knuckleRotation(const InstrumentMetrics& metrics, int finger);

/// Where a finger's chain of joints bends towards, from its knuckle in the wrist's space: the fingers' middle joints
/// rise over the strings, the thumb's bows out past the bass edge of the neck as it wraps round it.
Vec3 bendHint(int finger);

/// The right hand's root, over the strings by the sound hole.
Vec3 rightHandRoot(const InstrumentMetrics& metrics);
/// The right hand's fingers, thumb first: how many bones each has, how thick it is at the knuckle, and the skin's
/// radius round its tip.
int rightFingerBones(int finger);
float rightFingerRadius(int finger);
float rightTipRadius(int finger);

} // namespace app::HandGeometry
