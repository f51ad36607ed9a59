// The left hand's static data: the reference chord of each authored wrist pose, and the hand types the model knows.
#pragma once

#include "app/hands/ChordInfor.h"
#include "app/hands/HandTypes.h"
#include "base/Math.h"

#include <map>
#include <vector>

namespace app {

class LeftHandGestureFix;

struct HandData {
    base::Vec3 wristPosiOffect{0};
    base::Vec3 angleOffect{0};
};

class LeftHandData {
public:
    /// One a wrist pose: open and fingerless, but for the poses that have a shape of their own.
    static inline std::vector<ChordInfor> chordArr;
    /// The known hand types; the pose steps do not read it.
    static const std::map<int, HandData>& handDataDic();

    static void S_Init(const LeftHandGestureFix& controller);
    /// What `S_Init` fills `chordArr` with, for `poseCount` wrist poses.
    static std::vector<ChordInfor> referenceChords(GuitaType type, int poseCount);
};

} // namespace app
