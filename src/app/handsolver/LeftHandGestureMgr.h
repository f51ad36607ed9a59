// The older left hand: poses a rigged hand on the neck of a guitar or ukulele by the rule-based solver, then moves
// the arm and the fingers there over a few frames, and plays the paddle and pizzicato techniques. It marks the
// pressed points with cursor icons and lights their strings. Nothing in the app creates it; a scene places it.
#pragma once

#include "app/hands/GuitaBodyCtr.h"
#include "app/hands/PointCtr.h"
#include "app/handsolver/HandSolver.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class LineRenderer3D;
}

namespace app {

class LeftHandGestureMgr : public engine::Component {
public:
    /// The nodes of one finger of the rig.
    struct Finger {
        engine::Ref<engine::Node> fingerTip;      ///< the fingertip target, placed in world space
        engine::Ref<engine::Node> fingerMidJoint; ///< the middle joint, bent by its local rotation
    };

    /// What the hand knows of one finger: the solver's pose and the marks made for it.
    struct FingerKey : FingerPose {
        engine::Ref<engine::Node> fingerIconObj;
        engine::Ref<engine::LineRenderer3D> fingerLineRender;
    };

    /// Shared with the caller, because the paddle shifts the caller's own table.
    using SharedTable = std::shared_ptr<ChordTable>;

    GuitaType guitaType = GuitaType::Guita;
    bool showErrLog = false;
    engine::Ref<engine::Node> handSkinObj;
    engine::Ref<engine::Node> guitaPoint;
    engine::Ref<engine::Node> artificeTrans;
    engine::Ref<engine::Node> artificHandTrans;
    std::vector<Finger> fingerList;
    /// The strings cleared with the highlights and shifted by the paddle; a scene must set it to 6 or 4.
    int currentChordTotalNum = 0;

    void onCreate() override;
    void update() override;

    virtual void SetGuitaType(GuitaType gt);
    void ShowCapo(int capo);
    void HideCapo();
    void HideHandOnly(bool hide);
    void ShowHighlightLines(const std::vector<int>& chordNums, bool hideOther);
    bool SetHandPosition(const SharedTable& parameters, std::vector<int> raiseNums, int specialSituation);

    const HandParams& params() const { return _params; }
    const HandSolve& lastSolve() const { return _solve; }
    const std::vector<FingerKey>& fingerStateList() const { return _fingerStateList; }
    int chordHasHandNum() const { return _chordHasHandNum; }
    const std::vector<engine::Ref<engine::Node>>& cursorIcons() const { return _cursorIconCache; }
    const engine::Ref<engine::Node>& capoObj() const { return _capoObj; }
    Vec3 artificeTargetPosition() const { return _solve.artificeTargetPosition; }
    bool moving() const { return beginMoveArtifice || beginMoveHand; }

    // Motion fields, public for the developer scene's read-outs.
    bool beginMoveArtifice = false;
    bool beginMoveHand = false;
    bool isPaddle = false;
    float currentTime = 0;
    float Percentage = 0;

    float paddleTime = 0.6f;
    float paddleWaitTime = 0.5f;
    float pizzicatoTime = 0.6f;
    float pizzicatoWaitTime = 0.3f;
    Vec3 pizzicatoDis{0, 0.005f, 0};

    /// Where the rig's nodes come from and how its chord is read differ between the hands that share this solver.
    struct Rig {
        const char* guitaPointPath;
        const char* guitaPointClonePath;
        RigPolicy policy;
        bool hideSkinOnCreate;
        bool logHideHand;
        bool showSkinOnSolve;
    };
    LeftHandGestureMgr();

protected:
    explicit LeftHandGestureMgr(const Rig& rig) : _rig(rig) {}

    virtual void InitRig();
    virtual HandParams paramsFor(GuitaType gt) const { return leftHandParams(gt); }
    void CreateTheIcon();
    virtual void HideTheChordLine();
    /// An inactive node of `pool` made active again, or a new one from the template at `path` when it exists.
    engine::Ref<engine::Node> takePooled(std::vector<engine::Ref<engine::Node>>& pool, bool hasTemplate,
                                         const std::string& path);
    engine::Ref<engine::Node> GetCursorIcon();
    void HideTheCursorIcon();
    /// Marks string `chordNum` of an icon at `iconPos`, for `finger` or -1 for one string of several.
    virtual void CreateChordLines(int chordNum, Vec3 iconPos, int finger);
    engine::Ref<engine::LineRenderer3D> GetChordLineRender();
    void AddChordNum(int chordNum);
    /// Unlights the strings up to `currentChordTotalNum`.
    void hideHighlights();
    void TestDebugLogErr(const std::string& text) const;
    engine::Ref<engine::Node> findRigNode(std::string_view path) const;
    /// Takes the rig's instrument place, by its path or its clone's, unless a scene has set it.
    void findGuitaPoint();
    HandGrid grid() const;
    void applyTipRotations();
    /// The start and end of an arm move from the last solve; stops the technique tasks. False without arm nodes.
    bool takeArmTargets();
    void StartMoveArtifice();
    /// The paddle's own arm move: the same targets at the paddle's pace, with the icons hidden. Kept for the paddle
    /// that moves the arm itself; the paddle task solves again instead.
    void StartPaddleArtifice();
    void MoveArtifice(float t);
    void MoveHand(float t);
    engine::Task PaddleInit(int amount);
    engine::Task PizzicatoInit(int amount);

    Rig _rig;
    HandParams _params = guitaParams;
    engine::Ref<engine::Node> guitaObj;
    engine::Ref<engine::Node> curGuitaObj;
    engine::Ref<GuitaBodyCtr> guitaBodyCtr;
    engine::Ref<PointCtr> pointCtr;
    engine::Ref<engine::Node> _capoObj;
    std::string cursorIconPath;
    std::string chordLinePath;
    bool _hasCursorTemplate = false;
    bool _hasLineTemplate = false;
    std::vector<engine::Ref<engine::Node>> _cursorIconCache;
    std::vector<engine::Ref<engine::Node>> _chordLineCache;
    int _chordHasHandNum = -1;
    std::vector<FingerKey> _fingerStateList;
    HandMemory _memory;
    HandSolve _solve;
    SharedTable currentParameters;

    Vec3 startPos{0}, endPos{0}, currentPos{0};
    Quat startRot{1, 0, 0, 0}, endRot{1, 0, 0, 0}, currentRot{1, 0, 0, 0};
    int pizzicaFingerNum = 0;
};

} // namespace app
