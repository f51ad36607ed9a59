// Puts the left hand on the neck for a chord: picks an authored wrist pose, slides it to the chord's core fret,
// sends each pressing tip to its fret point, bends the fingers, marks the pressed points and lights their strings.
// It also runs the timed placement, in which the fingers go down one after another, and places the capo.
#pragma once

#include "app/hands/C_Finger.h"
#include "app/hands/ChordInfor.h"
#include "app/hands/HandTypes.h"
#include "app/hands/PointCtr.h"

#include <optional>

namespace app {

class LeftHandGestureFix : public engine::Component {
public:
    static void describe(engine::Schema<LeftHandGestureFix> schema);

    static constexpr Vec3 thumbRest{0.07859008f, -0.02160691f, 0.04469607f};

    // Authored in the hands template.
    GuitaType guitaType = GuitaType::Guita;
    engine::Ref<engine::Node> wristObj;
    engine::Ref<engine::Node> thumbDefPoint;
    engine::Ref<engine::Node> cameraRootObj;
    engine::Ref<engine::Node> handSkinObj;
    std::vector<engine::Ref<C_Finger>> fingerList;
    engine::Ref<engine::Node> guitaObj;
    std::vector<engine::Ref<engine::Node>> chordObjs;
    engine::Ref<PointCtr> pointCtr;
    std::vector<engine::Ref<engine::Node>> handTypePointObjs;

    // The state of the poses, open to the rig's checks.
    ChordInfor _infor_delay; ///< The whole chord of a timed placement while it runs.
    ChordInfor infor;
    int test_chardIndex = 100;
    int test_handType = 0;
    float test_offectfret = 0;
    float animTime = 0.3f;
    Vec3 o_handCoreOffect{0};
    float coreFret = 0;
    Vec3 wrist_posi{0}, wrist_angle{0};
    int cursorCount = 0;
    double refreshTime = -1;
    GuitaType typr = GuitaType::Guita;

    /// The pose step; always false.
    bool SetHandPosition(const ChordInfor& chord, float animTime);
    /// The timed placement: a finger more every `time` seconds, then `callback`.
    engine::Task SetHandPosition(ChordInfor chord, float time, engine::Callback<void()> callback);
    /// Lifts every finger at once, whatever the list holds.
    bool SetHandPosition(const List<int>& fingerArr);

    void ShowHighlightLines(const std::vector<int>& chordNums, bool hideOther);
    void ShowHighlightLine(int chordIndex, bool isShow);
    void ShowCapo(int capo);
    void HideCapo();
    void HideHandOnly(bool) {}
    void SetGuitaType(GuitaType type) { typr = type; }

    /// The point where a fingertip presses string `index` at `fret0`, moved along the neck and across by steps.
    std::optional<Vec3> GetFingerOffect(int index, int fret0, float fretOffect, float fingerOffectY) const;
    const std::vector<engine::Ref<engine::Node>>& cursors() const { return cursorList; }
    engine::Ref<engine::Node> capo() const { return capoObj; }

    void onCreate() override;
    void onStart() override;
    void update() override;

private:
    void SetWristPosi(const ChordInfor& chord, float wristTime);
    void SetCursorPosi(const ChordInfor& chord);
    void SetCursorShow(Vec3 posi);
    /// Moves each resting finger's rest, as little as it must, to where its skin keeps clear of the other fingers:
    /// as their chains will stand when the pose begins, and once they have settled, as they stand, sending the resting
    /// fingers that this moves to their new rests.
    void ClearRests(bool settled);
    /// Fans the pressing fingers' chains out of each other's way, so that their skins keep off each other and, where
    /// they can, off the strings that `chord` leaves open to ring.
    void FanFingers(const ChordInfor& chord);
    void buildGrid();
    int authoredPose(int pose) const;
    Vec3 localFretStep(int row) const;
    Vec3 coreShift(float fret) const;

    engine::Ref<engine::Node> cursors_parent;
    Vec3 cameraRootDefPosi{0};
    std::vector<std::vector<engine::Ref<engine::Node>>> guitaPoints;
    Vec3 _stringStep{0};
    std::vector<engine::Ref<engine::Node>> cursorList;
    engine::Ref<engine::Node> capoObj;
    engine::Tween _wristMove, _wristTurn, _cameraMove;
};

} // namespace app
