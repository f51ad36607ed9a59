/*
 * Builds small node rigs by hand and checks the joint code against results worked out on paper: a
 * two-link chain that aims at a target, wrist nodes that share a twist, and the map that wraps
 * nodes as joints. Positions are set in world space, and the rigs hang under one root node, so
 * destroying that node takes a whole rig down.
 */
#include "app/handsolver/CC_Joint.h"
#include "tests/support/EngineTest.h"

namespace CC_Joint {
namespace {

class CC_JointTest : public engine::EngineTest {
protected:
    // Without a parent the node goes under the root. The position is given in world space after
    // parenting, so nested joints can be written in absolute coordinates.
    Node& at(const std::string& name, Node* parent, Vec3 position) {
        Node& node = Node::create(name, parent ? Ref<Node>(*parent) : Ref<Node>(*root), engine::NodeKind::Plain);
        node.setWorldPosition(position);
        return node;
    }
    /// Three joints along +x, links 1 and 1, bending towards +y.
    C_JointIkFK chain(Vec3 target) {
        Node& j0 = at("j0", nullptr, {0, 0, 0});
        Node& j1 = at("j1", &j0, {1, 0, 0});
        Node& j2 = at("j2", &j1, {2, 0, 0});
        C_JointIkFK ik;
        ik.jointObjs = {j0, j1, j2};
        ik.jointTargetObj = at("target", nullptr, target);
        // The orientation node sits high above the first link, which fixes the side the knee bends
        // to.
        ik.orientation = at("orientation", nullptr, {1, 5, 0});
        EXPECT_TRUE(ik.S_Init());
        return ik;
    }

    Ref<Node> root = Node::create("rig", {}, engine::NodeKind::Plain);
};

void expectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The target is 3 away but the links add up to 2, so the points stop at 1 and 2, while the debug
// line runs on to the target.
TEST_F(CC_JointTest, AChainOutOfReachLiesStraightTowardsItsTarget) {
    C_JointIkFK ik = chain({3, 0, 0});
    EXPECT_FLOAT_EQ(ik.totalLength, 2);
    debugLines().clear();
    ik.S_Update();
    expectNear(ik.o_KeyPoints[0], {1, 0, 0});
    expectNear(ik.o_KeyPoints[1], {2, 0, 0});
    ASSERT_EQ(debugLines().size(), 1u);
    expectNear(debugLines()[0].to, {3, 0, 0});
    // The controllers carry the joints: the tip lies on the line.
    expectNear(ik.jointObjs[2]->worldPosition(), {2, 0, 0});
}

TEST_F(CC_JointTest, AChainInReachBendsTowardsTheOrientationNode) {
    // Sides 1 and 1 over a base of 1.5 put the knee at x 0.75 and y sqrt(1 - 0.5625), about 0.66.
    C_JointIkFK ik = chain({1.5f, 0, 0});
    ik.S_Update();
    const Vec3 knee = ik.o_KeyPoints[0];
    EXPECT_NEAR(glm::length(knee), 1, 1e-4f);
    EXPECT_NEAR(glm::distance(knee, Vec3(1.5f, 0, 0)), 1, 1e-4f);
    EXPECT_GT(knee.y, 0.5f);
    expectNear(ik.o_KeyPoints[1], {1.5f, 0, 0});
    expectNear(ik.jointObjs[1]->worldPosition(), knee);
    expectNear(ik.jointObjs[2]->worldPosition(), {1.5f, 0, 0});
}

TEST_F(CC_JointTest, SidesThatCannotMeetAndATargetAtTheRootLeaveNoNaN) {
    // Sides 5 and 1 cannot close over a base of 0.1; the fallback must still be one unit away.
    const Vec3 far = C_JointIkFK::S_CalculLocalKeyPoint({0, 0, 0}, {0.1f, 0, 0}, {0, 0, 1}, 5, 1);
    EXPECT_TRUE(base::isFinite(far));
    EXPECT_NEAR(glm::length(far), 1, 1e-4f);

    C_JointIkFK ik = chain({1.5f, 0, 0});
    ik.S_Update();
    const std::vector<Vec3> before = ik.o_KeyPoints;
    // With the target on the root there is no direction to aim in, so the earlier points must
    // stay.
    ik.jointTargetObj->setWorldPosition({0, 0, 0});
    ik.S_Update();
    for (size_t i = 0; i < before.size(); ++i)
        expectNear(ik.o_KeyPoints[i], before[i]);
}

TEST_F(CC_JointTest, TheMiddleWristNodesShareTheTwist) {
    C_Hand hand;
    std::vector<Ref<Node>> wrists;
    for (int i = 0; i < 4; ++i)
        wrists.emplace_back(at("w" + std::to_string(i), nullptr, {0, 0, 0.1f * float(i)}));
    hand.wristObjs = wrists;
    Node& goal = at("goal", nullptr, {0, 0, 1.3f});
    goal.setWorldEulerAngles({0, 0, 30});
    hand.o_arm.jointTargetObj = goal;
    hand.S_Update();
    // The goal's right axis is 30 degrees from the last wrist node's, turned away from its up: a twist of -30.
    EXPECT_NEAR(wrists[1]->worldEulerAngles().z, -30 * (1 - 1 / 3.7f) + 30, 1e-3f);
    EXPECT_NEAR(wrists[2]->worldEulerAngles().z, -30 * (1 - 2 / 3.7f) + 30, 1e-3f);
    EXPECT_NEAR(wrists[0]->worldEulerAngles().z, 30, 1e-3f);
}

TEST_F(CC_JointTest, MarkedNodesAreNotWrappedAndDestroyedOnesLeaveTheMap) {
    Node& j0 = at("j0", nullptr, {0, 0, 0});
    at("skip￥", &j0, {0, 1, 0});
    Node& j1 = at("j1", &j0, {1, 0, 0});
    const size_t before = C_Joint::liveEntries();
    const std::shared_ptr<C_Joint> joint = C_Joint::S_Set(j0, {});
    ASSERT_TRUE(joint);
    ASSERT_EQ(joint->o_childs.size(), 1u);
    EXPECT_EQ(joint->o_childs[0]->joint.get(), &j1);
    // The index counts the skipped sibling too, hence 1 and not 0.
    EXPECT_EQ(joint->o_childs[0]->index, 1);
    EXPECT_EQ(C_Joint::S_Set(j0, {}), joint);
    EXPECT_EQ(C_Joint::liveEntries(), before + 4); // two joints and their controllers
    // The joint is still held here, so its entries must go because the nodes die, not because the
    // last owner lets go.
    root->destroy();
    runFrames(1);
    EXPECT_EQ(C_Joint::liveEntries(), before);
}

} // namespace
} // namespace CC_Joint
