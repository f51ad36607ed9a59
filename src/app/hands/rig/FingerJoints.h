// Where a left finger's joints stand once its chain of joints has brought the tip to its handle, worked out without
// the rig: the chain lies in the plane of its knuckle, its tip and its hint, bulging towards the hint, and bends as the
// finger's controller and the chain bend it. The fingers that press fan out of each other's way: a finger's plane may
// lean over about the line from its knuckle to its tip, and its arch rise. A pressing finger's middle joint takes the
// bend table's angle and the joint below it makes up the reach; a resting one curls both evenly from straight, as it
// does from its rest pose.
#pragma once

#include "app/hands/rig/HandGeometry.h"

#include <functional>
#include <vector>

namespace app::FingerJoints {

/// From the knuckle to the tip, one place per joint: three for the thumb, four for a finger. All in one space.
using Joints = std::vector<Vec3>;

/// How far a resting finger's chain may curl each of its middle joints: as far as the chain goes, or only as far as a
/// hand's fingers fold of themselves. The packaged wrist poses were fitted with the chain's own limit.
constexpr float chainCurl = 150, fingerCurl = 100;

/// `lift` curls the middle joint further than the bend table says, in degrees, and so raises the arch.
Joints pressing(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 target, Vec3 hint, int pressCount,
                float lift = 0);
Joints resting(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 rest, Vec3 hint, float most = chainCurl);
/// How near its knuckle a resting finger's tip comes, its chain curled to `most`.
float nearestRest(const HandGeometry::FingerBones& bones, float most);
/// The thumb's two bones, pressing or resting alike.
Joints thumb(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 tip, Vec3 hint);

/// The least gap between the skins of two chains, negative where they run into each other. Beside the knuckles, up to
/// halfway along the first bones, fingers may touch.
float clearance(const HandGeometry::FingerBones& a, const Joints& aJoints, const HandGeometry::FingerBones& b,
                const Joints& bJoints);

/// `hint` turned by `degrees` about the line from `knuckle` to `tip`: the plane that the chain lies in, leaned over.
Vec3 leaned(Vec3 knuckle, Vec3 tip, Vec3 hint, float degrees);

/// A finger that presses a string: its bones, its knuckle, its tip's point, its hint and how many strings it presses.
struct Press {
    HandGeometry::FingerBones bones;
    Vec3 knuckle, target, hint;
    int pressCount;
};

/// How a pressing finger's chain stands aside for its fellows: its plane leaned over, in degrees about the line from
/// its knuckle to its tip, and its arch raised by a further curl of its middle joint.
struct Fan {
    float lean = 0, lift = 0;
    bool operator==(const Fan&) const = default;
};

/// How each pressing finger stands aside, so that the fingers fan as a hand's do and their skins keep off each other:
/// the least that does, each finger's middle joints kept as high over the board (`up` is its normal) as they stand
/// upright or at least a finger's width, so that none lies down on a string that rings, and its bones out of the neck
/// (`intoNeck` says how far a ball about a point runs into it), and their skins off the strings that ring as far as
/// they can (`intoRinging` says the same of those strings). Nothing for each where nothing runs into anything.
using IntoBall = std::function<float(Vec3 point, float radius)>;
std::vector<Fan> fanned(const std::vector<Press>& presses, Vec3 up, const IntoBall& intoNeck,
                        const IntoBall& intoRinging);
/// The joints of a pressing finger that stands aside so.
Joints pressing(const Press& press, Fan fan);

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
/// take, 0 inside; the rest keeps in it. The chain curls no further than `most`.
Vec3 clearedRest(const HandGeometry::FingerBones& bones, Vec3 knuckle, Vec3 rest, Vec3 hint, Vec3 towardsBridge,
                 Vec3 up, const std::vector<Placed>& others, float margin, const std::function<float(Vec3)>& outside,
                 float most = chainCurl);

} // namespace app::FingerJoints
