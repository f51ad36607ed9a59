/*
 * Runs the shared left-hand solver on a rig that makes its own instrument body. On waking, the
 * base class's `onCreate` calls `InitRig`, which makes one body for the current `guitaType` and
 * looks up the arm and finger nodes, then `SetGuitaType`, which needs that body. During a solve
 * the base calls back into the two chord line overrides: the old lines are hidden, which frees
 * them for the pool, and new ones are taken from it.
 */
#include "app/handsolver/HandTest.h"

#include "base/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/world/LineRenderer3D.h"

#include <fmt/format.h>

using namespace engine;

namespace app {

namespace {

const LeftHandGestureMgr::Rig handTestRig{"hand/qinPoint", "hand(Clone)/qinPoint", handTestPolicy, false, false, false};

} // namespace

HandTest::HandTest() : LeftHandGestureMgr(handTestRig) {}

void HandTest::InitRig() {
    findGuitaPoint();
    const char* bodyPath = guitaType == GuitaType::Ukulele ? "ChordFinger/Ukulele 1" : "ChordFinger/Guita 1";
    if (guitaPoint && Templates::exists(bodyPath)) {
        Node& body = Templates::instantiate(bodyPath, guitaPoint);
        body.setLocalPosition(Vec3(0));
        body.setLocalScale(Vec3(1));
        body.setLocalRotation(Quat(1, 0, 0, 0));
        (guitaType == GuitaType::Ukulele ? ukuleleObj : guitaObj) = body;
        curGuitaObj = body;
    } else {
        base::logWarning("hand test: no place or template for the instrument body {}", bodyPath);
    }
    if (!artificeTrans)
        artificeTrans = findRigNode("hand/hand_left/ctr/art");
    if (!artificHandTrans)
        artificHandTrans = findRigNode("nullJoint/hand_l");
    if (fingerList.empty())
        for (int finger = 0; finger < 5; ++finger)
            fingerList.push_back({findRigNode(fmt::format("ctr/finger{}", finger)), {}});
}

// Returns before the base call when the body is missing, so `guitaType` and the parameters stay as
// they were.
void HandTest::SetGuitaType(GuitaType gt) {
    const Ref<Node> body = bodyOf(gt);
    if (!body) {
        // Only the body made when the hand woke exists; the rig stays set up for it.
        base::logWarning("hand test: there is no body for that instrument; the hand keeps its own");
        return;
    }
    body->setActive(true);
    guitaBodyCtr = body->findComponent<GuitaBodyCtr>();
    LeftHandGestureMgr::SetGuitaType(gt);
}

bool HandTest::SetHandPosition(const SharedTable& parameters, int specialSituation) {
    return LeftHandGestureMgr::SetHandPosition(parameters, {}, specialSituation);
}

void HandTest::CreateChordLines(int chordNum, Vec3 iconPos, int finger) {
    if (!pointCtr)
        return;
    const std::optional<PointCtr::LinePoints> ends = pointCtr->GetLinePointPoss(chordNum);
    if (!ends)
        return;
    const Ref<engine::LineRenderer3D> line = GetChordLineRender();
    if (!line) {
        base::logWarning("hand test: no chord line template");
        return;
    }
    // The icon's point must stay at index 1, because the pizzicato task drags `points[1]` along
    // with the fingertip.
    line->points = {(*ends)[0], iconPos, (*ends)[1]};
    // A string of a barre comes with finger -1: its line is drawn, but no finger keeps it.
    if (finger >= 0 && finger < std::ssize(_fingerStateList))
        _fingerStateList[size_t(finger)].fingerLineRender = line;
    line->node().setActive(true);
}

void HandTest::HideTheChordLine() {
    _chordHasHandNum = -1;
    for (const Ref<Node>& line : _chordLineCache)
        if (line)
            line->setActive(false);
}

REGISTER_COMPONENT(HandTest);

} // namespace app
