// Where a left finger's joints stand once its chain of joints has brought the tip to its handle, worked out without
// the rig: the chain lies in the plane of its knuckle, its tip and its hint, bulging towards the hint, and bends as the
// finger's controller and the chain bend it. A pressing finger's middle joint takes the bend table's angle and the
// joint below it makes up the reach; a resting one curls both evenly from straight, as it does from its rest pose.
#pragma once

#include "app/hands/rig/HandGeometry.h"

#include <functional>
#include <vector>

namespace app::FingerJoints {

/// From the knuckle to the tip, one place per joint: three for the thumb, four for a finger. All in one space.
using Joints = std::vector<Vec3>;

Joints pressing(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 target, Vec3 hint, int pressCount);
Joints resting(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 rest, Vec3 hint);
/// The thumb's two bones, pressing or resting alike.
Joints thumb(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 tip, Vec3 hint);

/// The least gap between the skins of two chains, negative where they run into each other. Beside the knuckles, up to
/// halfway along the first bones, fingers may touch.
float clearance(const HandGeometry::FingerBones& a, const Joints& aJoints, const HandGeometry::FingerBones& b,
                const Joints& bJoints);

/// A finger's chain with its bones.
struct Placed {
    HandGeometry::FingerBones bones;
    Joints joints;
};

/// The rest nearest `rest` from which a resting finger's chain keeps `margin` of skin from each of `others`, moved no
/// further than it must, rather up the neck (`towardsBridge`) than towards the nut or the board's edges, and down
/// towards the board (`up` is its normal) only where no place at its height or above keeps its skin off theirs:
/// `rest` itself when it is clear there, and where no place in reach is clear, the one at its height or above where
/// the chain runs least into the others. `outside` says how far a rest is out of the room that a resting tip may
/// take, 0 inside; the rest keeps in it.
Vec3 clearedRest(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 rest, Vec3 hint, Vec3 towardsBridge,
                 Vec3 up, const std::vector<Placed>& others, float margin, const std::function<float(Vec3)>& outside);

} // namespace app::FingerJoints
