/*
 * Places nodes in small trees, by local or world values, and compares what they report with
 * results worked out beforehand. Most tests use plain nodes, and rectangles appear where anchors
 * take part in the place. The fixture collects the log, so a test can demand silence where a zero
 * scale is handled quietly, or a number of lines where broken input is refused. Tolerances are
 * wider far from the origin, where floats are coarser.
 */
#include "engine/scene/Frame.h"
#include "engine/scene/Scenes.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

std::string show(Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

// Takes the largest distance between matching columns, so one wrong column is not averaged away by
// three good ones.
float matrixGap(const Mat4& a, const Mat4& b) {
    float gap = 0;
    for (int column = 0; column < 4; ++column)
        gap = std::max(gap, glm::length(a[column] - b[column]));
    return gap;
}

class Marker : public Component {};
REGISTER_COMPONENT(Marker);

class TransformTest : public testing::Test {
protected:
    void TearDown() override { Frame::shutDown(); }

    static Node& plain(std::string name, const Ref<Node>& parent = {}) {
        return Node::create(std::move(name), parent, NodeKind::Plain);
    }

    // Stands before `_log` because members are destroyed in reverse order: the list must outlive
    // the subscription that writes into it.
    std::vector<LogLine> _lines;
    LogSubscription _log{[this](const LogLine& line) { _lines.push_back(line); }};
};

TEST_F(TransformTest, ComposesTheWorldRotationOfItsParents) {
    Node& parent = plain("parent");
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 1, 3});
    Node& child = plain("child", parent);
    child.setLocalEulerAngles({0, 0, 90});
    // The parent's rotation stands on the left of the child's. The other order would give a
    // different turn.
    EXPECT_LT(angleBetween(child.worldRotation(), fromEulerAngles({0, 90, 0}) * fromEulerAngles({0, 0, 90})), 1e-3f);
    EXPECT_LT(glm::distance(child.worldEulerAngles(), Vec3(0, 90, 90)), 1e-3f);
    // The scales are multiplied axis by axis, whatever the child's own turn. Measured along its
    // turned axes, the lengths would be (1, 2, 3) instead.
    EXPECT_LT(glm::distance(child.worldScale(), Vec3(2, 1, 3)), 1e-6f);

    child.setWorldEulerAngles({10, 20, 30});
    EXPECT_LT(glm::distance(child.worldEulerAngles(), Vec3(10, 20, 30)), 1e-3f);
    // The parent's turn about y comes off the child's: 20 - 90 = -70, which is reported as 290.
    EXPECT_LT(glm::distance(child.localEulerAngles(), Vec3(10, 290, 30)), 1e-3f);
    child.setWorldRotation(Quat(1, 0, 0, 0));
    EXPECT_LT(angleBetween(child.worldRotation(), Quat(1, 0, 0, 0)), 1e-3f);
    // A quaternion of length zero cannot be normalized. It is logged once and the node stays
    // unturned.
    child.setWorldRotation(Quat(0, 0, 0, 0));
    EXPECT_EQ(_lines.size(), 1u);
    EXPECT_LT(angleBetween(child.worldRotation(), Quat(1, 0, 0, 0)), 1e-3f);
}

TEST_F(TransformTest, KnowsWhichWayItFaces) {
    struct Row {
        Vec3 euler, forward, up, right;
    };
    // An unturned node faces +z with +x to its right. Turning by 90 about x makes it look down,
    // about y makes it face +x, and about z raises its right side.
    const Row rows[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},     {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}, {1, 0, 0}},   {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}, {-1, 0, 0}},
    };
    for (const Row& row : rows) {
        Node& node = plain("node");
        node.setLocalEulerAngles(row.euler);
        EXPECT_LT(glm::distance(node.forward(), row.forward), 1e-5f) << show(row.euler);
        EXPECT_LT(glm::distance(node.up(), row.up), 1e-5f) << show(row.euler);
        EXPECT_LT(glm::distance(node.right(), row.right), 1e-5f) << show(row.euler);
        node.destroy();
    }
}

TEST_F(TransformTest, LooksAtAPoint) {
    Node& parent = plain("parent");
    parent.setLocalEulerAngles({20, 30, 40});
    parent.setLocalPosition({0, -1000, 0});
    Node& eye = plain("eye", parent);
    eye.setLocalPosition({1, 2, 3});
    Node& target = plain("target");
    target.setLocalPosition({5, -990, 7});

    eye.lookAt(target);
    EXPECT_LT(glm::distance(eye.forward(), glm::normalize(target.worldPosition() - eye.worldPosition())), 1e-5f);
    // The right axis is square to the up hint, so its y is 0 in the world however the parent is
    // turned. The up axis itself only leans towards the hint.
    EXPECT_NEAR(eye.right().y, 0, 1e-5f);
    EXPECT_GT(eye.up().y, 0);

    eye.lookAt(target.worldPosition(), {1, 0, 0});
    EXPECT_NEAR(eye.right().x, 0, 1e-5f);
    EXPECT_GT(eye.up().x, 0);

    const Quat before = eye.worldRotation();
    // A target at the node's own place gives no direction, so the rotation must stay exactly as it
    // was, without a log line.
    eye.lookAt(eye.worldPosition());
    EXPECT_EQ(eye.worldRotation(), before);
    EXPECT_TRUE(_lines.empty());
}

TEST_F(TransformTest, KeepsItsPlaceInTheWorldWhenItChangesParents) {
    struct Row {
        const char* what;
        Vec3 position, euler, scale; ///< Of the new parent.
        bool exactMatrix;            ///< Whether the whole world matrix can be kept: unless a shear would be needed.
    };
    const Row rows[] = {
        {"plain", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, true},
        {"moved", {3, -1000, 2}, {0, 0, 0}, {1, 1, 1}, true},
        {"turned", {1, 2, 3}, {30, 40, 50}, {1, 1, 1}, true},
        {"scaled evenly", {1, 2, 3}, {30, 40, 50}, {2, 2, 2}, true},
        {"scaled unevenly", {1, 2, 3}, {0, 0, 0}, {2, 0.5f, 3}, true},
        {"turned by right angles and scaled unevenly", {1, 2, 3}, {0, 90, 0}, {2, 0.5f, 3}, true},
        {"turned and scaled unevenly", {1, 2, 3}, {30, 40, 50}, {2, 0.5f, 3}, false},
        {"mirrored", {1, 2, 3}, {0, 0, 0}, {-1, 1, 1}, true},
        {"flattened", {1, 2, 3}, {0, 0, 0}, {1, 1, 0}, false},
        {"flattened and turned", {1, 2, 3}, {0, 30, 0}, {0, 1, 1}, false},
        {"a point", {1, 2, 3}, {0, 0, 0}, {0, 0, 0}, false},
    };
    for (const Row& row : rows) {
        Node& oldParent = plain("old");
        oldParent.setLocalPosition({-4, 5, 6});
        oldParent.setLocalEulerAngles({0, 0, 90});
        oldParent.setLocalScale({1.5f, 1.5f, 1.5f});
        Node& node = plain("node", oldParent);
        node.setLocalPosition({1, 1, 1});
        // Turned by a right angle in the world, so that an unevenly scaled parent that is not turned against it can
        // still hold it without a shear.
        node.setLocalScale({1, 2, 1});
        // Nothing is set on this node during the moves, so it shows whether nodes further down
        // follow a change of parent.
        Node& grandchild = plain("grandchild", node);
        grandchild.setLocalPosition({0.5f, 0.25f, 0});

        Node& newParent = plain("new");
        newParent.setLocalPosition(row.position);
        newParent.setLocalEulerAngles(row.euler);
        newParent.setLocalScale(row.scale);
        const bool flat = row.scale.x == 0 || row.scale.y == 0 || row.scale.z == 0;
        // A point can hold just its own position. The other flat rows lose z or x but keep y, so
        // an offset of 0.5 along y is still within reach.
        if (flat) // Only a place on the flattened parent can be kept.
            node.setWorldPosition(newParent.worldPosition() + (row.scale == Vec3(0) ? Vec3(0) : Vec3(0, 0.5f, 0)));

        // Read before the move, because setParent() rewrites the local values these come from.
        const Mat4 world = node.worldMatrix();
        const Vec3 position = node.worldPosition();
        const Quat rotation = node.worldRotation();
        node.setParent(newParent, true);

        // Stops the test if the parent did not change, since the checks below would then pass
        // without a move.
        ASSERT_EQ(node.parent(), &newParent);
        // Dividing by a parent's scale of 0 would leave infinities or NaN in these values.
        EXPECT_TRUE(isFinite(node.localPosition())) << row.what;
        EXPECT_TRUE(isFinite(node.localScale())) << row.what;
        EXPECT_TRUE(isFinite(node.localRotation())) << row.what;
        // Floats grow coarser with distance. For "moved" the reach is about 1000, so the position
        // may be off by 0.002 rather than 0.000002.
        const float reach = std::max(1.0f, glm::length(row.position));
        EXPECT_LT(glm::distance(node.worldPosition(), position), 2e-6f * reach) << row.what;
        EXPECT_LT(angleBetween(node.worldRotation(), rotation), 1e-3f) << row.what;
        if (row.exactMatrix) {
            EXPECT_LT(matrixGap(node.worldMatrix(), world), 1e-5f * reach) << row.what;
            // Sends the grandchild's local position through the node's old world matrix, which
            // gives the place it must still have.
            EXPECT_LT(glm::distance(grandchild.worldPosition(), Vec3(world * Vec4(0.5f, 0.25f, 0, 1))), 1e-5f * reach)
                << row.what;
        }
        if (flat && row.euler == Vec3(0)) { // What the parent flattens keeps the node's own scale.
            // The node's world scale was (1, 2, 1) * 1.5 = (1.5, 3, 1.5). The parent's axes here
            // have scale 1, which changes nothing, or 0, by which nothing is divided.
            EXPECT_LT(glm::distance(node.localScale(), Vec3(1, 2, 1) * 1.5f), 1e-5f) << show(node.localScale());
        }

        // And back to the root.
        node.setParent(nullptr, true);
        EXPECT_EQ(node.parent(), nullptr);
        EXPECT_LT(glm::distance(node.worldPosition(), position), 2e-6f * reach) << row.what;
        EXPECT_LT(angleBetween(node.worldRotation(), rotation), 1e-3f) << row.what;
        // Where a shear would have been needed, part of the matrix was lost on the way in, so the
        // way back cannot restore it.
        if (row.exactMatrix) {
            EXPECT_LT(matrixGap(node.worldMatrix(), world), 1e-5f * reach) << row.what;
        }
        oldParent.destroy();
        newParent.destroy();
        // The node is at the root again, so destroying the two parents did not take it along.
        node.destroy();
    }
    EXPECT_TRUE(_lines.empty());
}

TEST_F(TransformTest, KeepsThePlaceOfARectangleUnderAnotherRectangle) {
    Node& canvas = Node::create("canvas");
    canvas.setSize({750, 1334});
    Node& from = Node::create("from", canvas);
    from.setAnchors({0, 0}, {0, 0});
    from.setSize({200, 100});
    from.setAnchoredPosition({150, 80});
    Node& to = Node::create("to", canvas);
    to.setAnchors({1, 1}, {1, 1});
    to.setSize({300, 40});
    to.setAnchoredPosition({-200, -50});
    to.setLocalScale({2, 2, 1});
    Node& node = Node::create("node", from);
    node.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.setAnchoredPosition({10, 20});

    // The node is at (-215, -567): the canvas corner (-375, -667), plus (150, 80) for `from`, plus
    // its own (10, 20).
    const Vec3 position = node.worldPosition();
    node.setParent(to, true);
    EXPECT_LT(glm::distance(node.worldPosition(), position), 1e-3f);
    // The new parent doubles x and y, so half the scale keeps the node's size in the world.
    EXPECT_EQ(node.localScale(), Vec3(0.5f, 0.5f, 1));
    // The node is already below `to`, so nothing moves even though its world place is not asked to
    // be kept.
    node.setParent(to, false);
    EXPECT_LT(glm::distance(node.worldPosition(), position), 1e-3f);
}

TEST_F(TransformTest, DividesByNoZeroScale) {
    Node& flat = plain("flat");
    flat.setLocalScale({1, 1, 0});
    flat.setLocalPosition({0, 0, 5});
    Node& child = plain("child", flat);
    child.setLocalPosition({1, 2, 3});
    // The parent multiplies the child's z of 3 by 0 and adds its own 5.
    EXPECT_EQ(child.worldPosition(), Vec3(1, 2, 5));
    const Vec3 local = child.toLocal({1, 2, 9});
    EXPECT_TRUE(isFinite(local));
    // Taking off the parent's position gives (1, 2, 4), and its flattened z turns the 4 into 0.
    // Taking off the child's (1, 2, 3) leaves (0, 0, -3).
    EXPECT_EQ(local, Vec3(0, 0, -3));
    child.setWorldPosition({4, 5, 6});
    // The wanted z of 6 is out of reach, since the parent puts all its children at z = 5. The
    // local z becomes 0, and x and y are still met.
    EXPECT_EQ(child.localPosition(), Vec3(4, 5, 0));
    EXPECT_EQ(child.worldPosition(), Vec3(4, 5, 5));
    EXPECT_TRUE(_lines.empty());
}

TEST_F(TransformTest, WorldPlacesAreCurrentRightAfterASet) {
    Node& arm = plain("arm");
    Node& joint = plain("joint", arm);
    Node& tip = plain("tip", joint);
    joint.setLocalPosition({0, 1, 0});
    tip.setLocalPosition({0, 1, 0});
    EXPECT_EQ(tip.worldPosition(), Vec3(0, 2, 0));

    // An arm moved for a moment, read at once, and put back.
    const Vec3 rest = arm.localPosition();
    arm.setLocalPosition({0, -1000, 0});
    arm.setLocalEulerAngles({0, 0, 90});
    // The turn by 90 about z takes the tip from (0, 2, 0) to (-2, 0, 0), and the arm's position
    // then adds -1000 to y. The tip was read before, so an old value kept from that read would
    // show here.
    EXPECT_LT(glm::distance(tip.worldPosition(), Vec3(-2, -1000, 0)), 1e-4f);
    EXPECT_LT(glm::distance(Vec3(tip.worldMatrix()[3]), Vec3(-2, -1000, 0)), 1e-4f);
    arm.setLocalPosition(rest);
    arm.setLocalRotation(Quat(1, 0, 0, 0));
    EXPECT_EQ(tip.worldPosition(), Vec3(0, 2, 0));

    tip.setWorldPosition({3, 3, 3});
    // The joint sits at (0, 1, 0), so 1 comes off the wanted y of 3.
    EXPECT_EQ(tip.localPosition(), Vec3(3, 2, 3));
}

TEST_F(TransformTest, ComposesFarFromTheOriginInDoublePrecision) {
    Node& rig = plain("rig");
    rig.setLocalPosition({0, -1000, 0});
    Node& wire = plain("wire", rig);
    wire.setLocalPosition({0.001f, 0.3f, 0});
    // Neighbouring floats near 1000 lie about 0.00006 apart, so adding up the parents in float
    // would round the wire's small offset. Doubles keep what the local values hold.
    const DMat4 world = wire.preciseWorldMatrix();
    EXPECT_NEAR(world[3].x, 0.001, 1e-9);
    EXPECT_NEAR(world[3].y, -999.7, 1e-4);
    EXPECT_LT(matrixGap(Mat4(world), wire.worldMatrix()), 1e-4f);
}

TEST_F(TransformTest, TurnsAboutItsOwnAxesOrTheWorlds) {
    Node& parent = plain("parent");
    parent.setLocalEulerAngles({0, 90, 0});
    Node& node = plain("node", parent);
    node.rotate(fromEulerAngles({0, 0, 30}));
    // Without the second argument the turn is about the node's own axes, so it shows up unchanged
    // in the local angles although the parent is turned.
    EXPECT_LT(glm::distance(node.localEulerAngles(), Vec3(0, 0, 30)), 1e-3f);
    node.setLocalRotation(Quat(1, 0, 0, 0));
    node.rotate(fromEulerAngles({0, 0, 30}), true);
    // About the world's axes the new turn goes on the left of the whole world rotation, parent
    // included.
    EXPECT_LT(angleBetween(node.worldRotation(), fromEulerAngles({0, 0, 30}) * fromEulerAngles({0, 90, 0})), 1e-3f);
    EXPECT_LT(glm::distance(node.toLocalDirection(node.toWorldDirection({1, 2, 3})), Vec3(1, 2, 3)), 1e-5f);
}

TEST_F(TransformTest, FindsByPathAndByComponentAmongHiddenNodes) {
    Node& root = plain("root");
    Node& arm = plain("arm", root);
    Node& elbow = plain("elbow", arm);
    Node& tip = plain("tip", elbow);
    tip.addComponent<Marker>();
    arm.setActive(false);
    elbow.setActive(false);

    EXPECT_EQ(root.find("arm/elbow/tip"), &tip);
    // The path goes up from the elbow to the arm, down to the elbow again, stays there for the
    // dot, and then reaches the tip.
    EXPECT_EQ(elbow.find("../elbow/./tip"), &tip);
    EXPECT_EQ(root.find("arm/none"), nullptr);
    EXPECT_EQ(root.find("arm/elbow/tip/deeper"), nullptr);
    // The search goes through two hidden nodes on its way down, so being hidden must not end it.
    EXPECT_EQ(root.componentInChildren<Marker>(), tip.findComponent<Marker>());
    EXPECT_EQ(root.componentsInChildren<Marker>().size(), 1u);
    // Looking through the parents begins with the node itself.
    EXPECT_EQ(tip.componentInParents<Marker>(), tip.findComponent<Marker>());
    EXPECT_EQ(arm.componentInChildren<Marker>()->node().path(), "root/arm/elbow/tip");
}

TEST_F(TransformTest, TakesBrokenPlacesAsNothing) {
    Node& node = plain("node");
    node.setWorldPosition({1, 2, 3});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    node.setWorldPosition({nan, 0, 0});
    node.setWorldRotation(Quat(nan, 0, 0, 0));
    node.lookAt(Vec3(nan));
    EXPECT_EQ(node.worldPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(node.worldRotation(), Quat(1, 0, 0, 0));
    // Each of the three calls with a NaN writes one line and leaves the node as it was.
    EXPECT_EQ(_lines.size(), 3u);
}

} // namespace
} // namespace engine
