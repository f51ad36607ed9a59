// The second older left hand: the same solver and motions as `LeftHandGestureMgr` on a simpler rig, whose fingers
// have tip targets only and whose instrument body it makes itself. It ignores the thumb's rows and draws a chord line
// through each single fretted point instead of lighting strings.
#pragma once

#include "app/handsolver/LeftHandGestureMgr.h"

namespace app {

/// Its fingers are `LeftHandGestureMgr::Finger` with no middle joint.
class HandTest : public LeftHandGestureMgr {
public:
    HandTest();

    engine::Ref<engine::Node> ukuleleObj;

    void SetGuitaType(GuitaType gt) override;
    bool SetHandPosition(const SharedTable& parameters, int specialSituation);
    void ShowHighlightLines(const std::vector<int>&, bool) = delete;

    const std::vector<engine::Ref<engine::Node>>& chordLines() const { return _chordLineCache; }

protected:
    void InitRig() override;
    HandParams paramsFor(GuitaType gt) const override { return handTestParams(gt); }
    void CreateChordLines(int chordNum, Vec3 iconPos, int finger) override;
    void HideTheChordLine() override;

private:
    engine::Ref<engine::Node> bodyOf(GuitaType gt) const { return gt == GuitaType::Ukulele ? ukuleleObj : guitaObj; }
};

} // namespace app
