// The developer scene of the older hands: builds one rig, chosen by the scene's "rig" parameter (left, test, right
// or joint), and places its component, so that `drive` and a developer can pose it. Each opening builds one rig,
// because the components find their nodes by scene-wide look-ups.
#pragma once

#include "app/handsolver/CC_Joint.h"
#include "app/handsolver/HandTest.h"
#include "app/handsolver/LeftHandGestureMgr.h"
#include "app/handsolver/RightHandCtr.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/DebugGui.h"
#include "engine/world/LineRenderer3D.h"

namespace app {

class HandSolverScene : public engine::Component {
public:
    enum class RigKind { Left, Test, Right, Joint };

    void onCreate() override;

    RigKind rig = RigKind::Left;
    GuitaType instrument = GuitaType::Guita;
    engine::Ref<LeftHandGestureMgr> leftHand; ///< also the hand test rig's hand
    engine::Ref<RightHandCtr> rightHand;
    engine::Ref<CC_Joint::C_HandHost> jointHost;
    /// The joint rig's arm target, which the scene's drag moves.
    engine::Ref<engine::Node> jointTarget;

    static engine::Ref<HandSolverScene> current();

    /// A drag on the view that starts below the buttons moves the joint rig's arm target in the camera's picture
    /// plane, so that the arm reaches for where the pointer takes it.
    void update() override;

    /// What the rig's camera draws, shown by the scene's view.
    engine::RenderTexture view;

private:
    std::optional<Vec2> _dragFrom;
    /// Places the hand component of a left hand's rig under `holder`, for the scene's instrument.
    template <class Hand>
    Hand& placeLeftHand(engine::Node& holder, std::string name) const;
    void buildJointRig(engine::Node& parent);
    void dressJointRig(engine::Node& root, engine::Node& shoulder);
    void showView(engine::Node& rig);
};

/// Shows the one-frame debug lines of the joint rig in its 3D view: a pooled line for each line of the frame, after
/// the rig has drawn them.
class DebugLinesView : public engine::Component {
public:
    void lateUpdate() override;

private:
    std::vector<engine::Ref<engine::LineRenderer3D>> _lines;
};

/// The scene's buttons: the instrument, a chord of the chord book, the technique the next chord starts with, the
/// right hand's seven signals and nudges of the joint rig's arm target.
class HandSolverPanel : public engine::DebugGui {
public:
    void onGui() override;

private:
    int _technique = 0;
};

} // namespace app
