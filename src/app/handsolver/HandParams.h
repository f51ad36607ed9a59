// The tuning of the rule-based left hand: one constant parameter set per instrument, the hand test rig's differences
// from them, and the switches by which the two rigs read a chord differently.
#pragma once

#include "app/hands/HandTypes.h"
#include "base/Math.h"

#include <array>

namespace app {

using base::Quat;
using base::Vec2;
using base::Vec3;

/// Vectors are in the rig's world units (metres in effect), angles in degrees.
struct HandParams {
    int guitaChordTotalNum;
    int fingerTotalNum;
    int theNullFretChordInitNum;
    float moveAGestureTime;
    float fingerOneRotDamping;
    float miniFingerMul;
    float bilateralFingerHasNoFretMultiple;
    float threeFingerInOneFretMultiple;
    float twoFingerInOneFretMultiple;
    Vec3 artificeAndGuitaDisDamping;
    Vec3 doubleFingerInSimPinDamping;
    Vec3 thumbAndGuitaDisDamping;
    Vec3 raisingHandDamping;
    Vec2 artificeXAngleRange;
    Vec2 artificeYAngleRange;
    Vec2 artificeZAngleRange;
    Vec3 artificeStartRot;
    /// The index finger's bend by barre string; the first `guitaChordTotalNum` entries count.
    std::array<float, 6> PressureFingerAngles;
    /// By barre string, and one past the strings for several fingers on several strings.
    std::array<Vec3, 7> PressureFingerAngleList;
    std::array<Vec3, 7> PressureFingerDisDamping;
    std::array<Vec3, 5> fingerTipRotates;
    /// The middle-joint bend by finger and string.
    std::array<std::array<float, 6>, 5> allFingerMidJointAngles;
};

extern const HandParams guitaParams;
extern const HandParams ukuleleParams;

inline const HandParams& leftHandParams(GuitaType type) {
    return type == GuitaType::Ukulele ? ukuleleParams : guitaParams;
}

/// The hand test rig's set: the left hand's, changed by its difference table.
HandParams handTestParams(GuitaType type);

/// How a rig reads a chord and which parts of the pose it has joints for.
struct RigPolicy {
    bool thumbRowsIgnored;  ///< rows that name the thumb are skipped, so the thumb never presses
    bool string0InRange;    ///< string 0 counts towards the pressed string range like the others
    bool thumbAtReference;  ///< the thumb hovers at its reference point on both instruments
    bool midJointBends;     ///< the fingers have middle joints to bend
    bool liftList;          ///< the lift list is read
    bool pressedThumbNudge; ///< a pressed thumb moves the arm target along the body's forward axis
    int firstIconFinger;    ///< the first finger that gets a cursor icon
};

inline constexpr RigPolicy leftHandPolicy{false, false, false, true, true, true, 0};
inline constexpr RigPolicy handTestPolicy{true, true, true, false, false, false, 1};

} // namespace app
