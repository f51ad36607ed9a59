/*
 * Holds the numbers that tune the rule-based hand: one constant set for six strings, one for four,
 * and a function that derives the test rig's set from either. The constant sets are read by
 * reference through leftHandParams, while handTestParams returns a changed copy. That copy starts
 * from the chosen set, takes the override rows of its instrument and, for the guitar, a whole new
 * array of fingertip rotations.
 */
#include "app/handsolver/HandParams.h"

namespace app {

// The two numbers of an angle range are the ends of an interpolation in aimArm, not a minimum and
// a maximum, so a descending pair such as {12, -5} is valid and swapping it would reverse the
// turn. The null value is -2 because -1 already means an unset fret or string.
const HandParams guitaParams{
    .guitaChordTotalNum = 6,
    .fingerTotalNum = 5,
    .theNullFretChordInitNum = -2,
    .moveAGestureTime = 0.05f,
    .fingerOneRotDamping = 30,
    .miniFingerMul = 1.3f,
    .bilateralFingerHasNoFretMultiple = 2,
    .threeFingerInOneFretMultiple = 0.6f,
    .twoFingerInOneFretMultiple = 0.6f,
    .artificeAndGuitaDisDamping = {-0.0025f, -0.02f, -0.05f},
    .doubleFingerInSimPinDamping = {0.01f, -0.005f, -0.002f},
    .thumbAndGuitaDisDamping = {0.02f, 0.022f, 0.035f},
    .raisingHandDamping = {0, 0, 0.01f},
    .artificeXAngleRange = {10, 20},
    .artificeYAngleRange = {12, -5},
    .artificeZAngleRange = {-50, 15},
    .artificeStartRot = {16, 16, 2},
    .PressureFingerAngles = {0, 105, 85, 65, 65, 45},
    .PressureFingerAngleList = {Vec3{-30, -100, 65}, Vec3{-35, -115, 40}, Vec3{-30, -125, 40}, Vec3{-30, -130, 40},
                                Vec3{-30, -120, 45}, Vec3{-35, -115, 40}, Vec3{-30, -100, 65}},
    .PressureFingerDisDamping = {Vec3{-0.02f, -0.005f, 0.015f}, Vec3{0.02f, -0.01f, 0}, Vec3{0.02f, -0.01f, -0.005f},
                                 Vec3{0, -0.01f, 0.01f}, Vec3{0.01f, -0.016f, 0}, Vec3{0, -0.01f, 0.005f},
                                 Vec3{-0.02f, -0.02f, -0.02f}},
    .fingerTipRotates = {Vec3{351.8f, 291.3f, 250.7f}, Vec3{0}, Vec3{0}, Vec3{0}, Vec3{0}},
    .allFingerMidJointAngles = {{{90, 80, 70, 60, 55, 50},
                                 {110, 105, 95, 80, 70, 65},
                                 {115, 105, 95, 80, 70, 60},
                                 {110, 105, 90, 70, 60, 45},
                                 {105, 97, 85, 70, 55, 40}}},
};

// With four strings the per-string tables are read in columns 0 to 3, and their last two columns
// stay zero. The barre vectors are read at 0 to 4, since the solver clamps that index to
// guitaChordTotalNum.
const HandParams ukuleleParams{
    .guitaChordTotalNum = 4,
    .fingerTotalNum = 5,
    .theNullFretChordInitNum = -2,
    .moveAGestureTime = 0.1f,
    .fingerOneRotDamping = 30,
    .miniFingerMul = 1,
    .bilateralFingerHasNoFretMultiple = 2,
    .threeFingerInOneFretMultiple = 0.6f,
    .twoFingerInOneFretMultiple = 0.5f,
    .artificeAndGuitaDisDamping = {0.005f, -0.01f, -0.06f},
    .doubleFingerInSimPinDamping = {0.015f, -0.005f, 0},
    .thumbAndGuitaDisDamping = {0.02f, 0.045f, 0.06f},
    .raisingHandDamping = {0, 0, 0.01f},
    .artificeXAngleRange = {10, 30},
    .artificeYAngleRange = {25, 0},
    .artificeZAngleRange = {-50, 15},
    .artificeStartRot = {16, 16, 2},
    .PressureFingerAngles = {0, 80, 90, 70, 0, 0},
    // Only the first five entries exist on the ukulele; the last of them stands for several barring fingers.
    .PressureFingerAngleList = {Vec3{-20, -110, 65}, Vec3{-15, -120, 40}, Vec3{-35, -120, 45}, Vec3{-35, -115, 40},
                                Vec3{-20, -120, 53}, Vec3{0}, Vec3{0}},
    .PressureFingerDisDamping = {Vec3{-0.02f, -0.01f, 0.025f}, Vec3{-0.01f, -0.03f, 0.01f}, Vec3{0.01f, -0.01f, -0.01f},
                                 Vec3{0.005f, -0.01f, 0.005f}, Vec3{-0.02f, -0.02f, 0.015f}, Vec3{0}, Vec3{0}},
    .fingerTipRotates = {Vec3{351.8f, 291.3f, 230.7f}, Vec3{6, 11, 101.5f}, Vec3{0, 20, 40}, Vec3{13.8f, 22, 113},
                         Vec3{25, 30, 0}},
    .allFingerMidJointAngles = {{{100, 85, 70, 55, 0, 0},
                                 {110, 100, 80, 65, 0, 0},
                                 {110, 100, 75, 65, 0, 0},
                                 {110, 100, 75, 65, 0, 0},
                                 {105, 90, 60, 50, 0, 0}}},
};

namespace {

// The pointer to member lets a row name the field it replaces, so one loop can apply the table. It
// reaches Vec3 fields but not arrays of them.
struct VectorOverride {
    GuitaType type;
    Vec3 HandParams::*field;
    Vec3 value;
};

// What the hand test rig's lighter hand changes; everything else it shares with the left hand.
const VectorOverride handTestOverrides[] = {
    {GuitaType::Guita, &HandParams::doubleFingerInSimPinDamping, {0.015f, -0.005f, -0.002f}},
    {GuitaType::Guita, &HandParams::thumbAndGuitaDisDamping, {0.02f, 0.02f, 0.02f}},
    {GuitaType::Guita, &HandParams::raisingHandDamping, {0, 0, 0.02f}},
    {GuitaType::Ukulele, &HandParams::raisingHandDamping, {0, 0, 0.02f}},
};

// Differs from guitaParams in the last four entries, which are zero there.
const std::array<Vec3, 5> handTestGuitaTipRotates{Vec3{351.8f, 291.3f, 250.7f}, Vec3{6, 11, 101.5f}, Vec3{10, 10, 0},
                                                  Vec3{8.9f, 28, 0}, Vec3{25, 30, 0}};

} // namespace

HandParams handTestParams(GuitaType type) {
    HandParams params = leftHandParams(type);
    // Writes go to the copy, so the shared constants keep their values. For the guitar three rows
    // apply, the last raising raisingHandDamping.z from 0.01 to 0.02; for the ukulele one row
    // applies.
    for (const VectorOverride& row : handTestOverrides)
        if (row.type == type)
            params.*row.field = row.value;
    if (type == GuitaType::Guita)
        params.fingerTipRotates = handTestGuitaTipRotates;
    return params;
}

} // namespace app
