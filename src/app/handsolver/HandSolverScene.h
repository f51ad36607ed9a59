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

namespace app {

class HandSolverScene : public Component {
public:
    enum class RigKind { Left, Test, Right, Joint };

    void onCreate() override;

    RigKind rig = RigKind::Left;
    GuitaType instrument = GuitaType::Guita;
    Ref<LeftHandGestureMgr> leftHand; ///< also the hand test rig's hand
    Ref<RightHandCtr> rightHand;
    Ref<CC_Joint::C_HandHost> jointHost;
    /// The joint rig's arm target, which the scene's drag moves.
    Ref<Node> jointTarget;

    static Ref<HandSolverScene> current();

    /// What the rig's camera draws, shown by the scene's view.
    engine::RenderTexture view;

private:
    void buildJointRig(Node& parent);
    void showView(Node& rig);
};

} // namespace app

namespace app {

/// The scene's buttons: the instrument, a chord of the chord book, the technique the next chord starts with, the
/// right hand's seven signals and nudges of the joint rig's arm target.
class HandSolverPanel : public engine::DebugGui {
public:
    void onGui() override;

private:
    int _technique = 0;
};

} // namespace app
