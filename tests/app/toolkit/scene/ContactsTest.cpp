/*
 * Drives colliders through frames and compares what CCollisionCheck's callbacks hear with an exact
 * list, then checks the scattering of CMeshRandom and the bounds and layers of CMesh. In the
 * contact tests one node carries a collider and the check, callbacks append to a local list, and
 * runFrames lets contacts be found after the other node moves or goes. The callbacks hold those
 * locals by reference, so the frames run while the locals are in scope. The last two tests call
 * the toolkit directly and read the result without stepping a frame.
 */
#include "app/toolkit/scene/CCollisionCheck.h"
#include "app/toolkit/scene/CMesh.h"
#include "app/toolkit/scene/CMeshRandom.h"
#include "engine/world/LineRenderer3D.h"
#include "engine/world/MeshBuilder.h"
#include "engine/world/MeshRenderer.h"
#include "tests/app/toolkit/PlainNode.h"
#include "tests/support/EngineTest.h"

#include <functional>

namespace app::ToolkitUtils {
namespace {

using namespace testing;
using base::Vec3;
using engine::Node;
using engine::NodeKind;

using ContactsTest = engine::EngineTest;

TEST_F(ContactsTest, ABoxMovedThroughATriggerEntersStaysAndExitsInOrder) {
    Node& gate = plain("gate");
    gate.addComponent<engine::BoxCollider>().isTrigger = true;
    auto& check = gate.addComponent<CCollisionCheck>();
    std::vector<std::string> events;
    check.d_OnTriggerEnter = [&](engine::Collider& other) { events.push_back("enter " + other.node().name()); };
    check.d_OnTriggerStay = [&](engine::Collider&) {
        // Folds the stays of successive frames into one entry, so the expected list does not
        // depend on how many frames the overlap lasts. back() needs a list that is not empty,
        // which holds because the enter is told first.
        if (events.back() != "stay")
            events.push_back("stay");
    };
    check.d_OnTriggerExit = [&](engine::Collider& other) { events.push_back("exit " + other.node().name()); };
    // Should the trigger also be reported as a solid contact, the extra entry would break the
    // exact match below.
    check.d_OnCollisionEnter = [&](const engine::Collision&) { events.push_back("collision"); };
    Node& box = plain("box", {-3, 0, 0});
    box.addComponent<engine::BoxCollider>();
    for (int frame = 0; frame < 60; ++frame) {
        // Worked out from the frame number rather than added up, so rounding does not build up: x
        // runs from -3 at frame 0 to -3 + 5.9 = 2.9 at frame 59.
        box.setLocalPosition({-3 + 0.1f * frame, 0, 0});
        runFrames();
    }
    EXPECT_THAT(events, ElementsAre("enter box", "stay", "exit box"));
}

// A trigger that hears a box inside it hears it leave however the contact goes, at once, while the box is still there
// to be named; and a gate whose own trigger goes hears the box leave too.
TEST_F(ContactsTest, AContactEndsWithAnExitWhenEitherColliderGoes) {
    // One way of ending a contact; `what` names the row in a failure message, since all rows share
    // the same expectations.
    struct Row {
        const char* what;
        std::function<void(Node& gate, Node& box)> end;
    };
    const Row rows[] = {
        {"box destroyed", [](Node&, Node& box) { box.destroy(); }},
        {"box hidden", [](Node&, Node& box) { box.setActive(false); }},
        {"box's collider removed", [](Node&, Node& box) { box.require<engine::BoxCollider>().destroy(); }},
        {"gate's trigger removed", [](Node& gate, Node&) { gate.require<engine::BoxCollider>().destroy(); }},
    };
    for (const Row& row : rows) {
        Node& gate = plain("gate");
        gate.addComponent<engine::BoxCollider>().isTrigger = true;
        auto& check = gate.addComponent<CCollisionCheck>();
        std::vector<std::string> events;
        check.d_OnTriggerEnter = [&](engine::Collider& other) { events.push_back("enter " + other.node().name()); };
        check.d_OnTriggerExit = [&](engine::Collider& other) { events.push_back("exit " + other.node().name()); };
        Node& box = plain("box");
        box.addComponent<engine::BoxCollider>();
        // The row may destroy the box, which is gone after the next frame.
        const engine::Ref<Node> gateLeft = gate, boxLeft = box;
        // The box is made on top of the gate, so no movement is needed; these frames let the enter
        // be told before the row ends the contact.
        runFrames(2);
        row.end(gate, box);
        // Checked before another frame runs: the exit has to come from within the row's own call.
        EXPECT_THAT(events, ElementsAre("enter box", "exit box")) << row.what;
        // Further frames must not tell the same exit a second time.
        runFrames(2);
        EXPECT_THAT(events, ElementsAre("enter box", "exit box")) << row.what;
        // Whatever the row left standing is removed so the next row's nodes meet no old ones. A
        // Ref to a node that is already gone tests false and is skipped.
        for (const engine::Ref<Node>& left : {gateLeft, boxLeft})
            if (left)
                left->destroy();
        // Lets the destruction finish while this row's `events` still exists, as the callbacks
        // refer to it.
        runFrames();
    }
}

TEST_F(ContactsTest, SolidsCollideWithTheirSpeed) {
    Node& wall = plain("wall");
    wall.addComponent<engine::BoxCollider>().size = {1, 4, 4};
    auto& check = wall.addComponent<CCollisionCheck>();
    std::vector<engine::Collision> hits;
    int exits = 0;
    check.d_OnCollisionEnter = [&](const engine::Collision& collision) { hits.push_back(collision); };
    check.d_OnCollisionExit = [&](const engine::Collision&) { ++exits; };
    Node& ball = plain("ball", {-2, 0, 0});
    ball.addComponent<engine::SphereCollider>();
    for (int frame = 0; frame < 20; ++frame) {
        // A step of 0.1 a frame at 60 frames a second is the speed of 6 expected below. The ball
        // stops at -2 + 1.9 = -0.1, still touching the wall, so no exit comes before it is
        // destroyed.
        ball.setLocalPosition({-2 + 0.1f * frame, 0, 0});
        runFrames();
    }
    // An assertion rather than an expectation, because hits[0] on an empty list would be
    // undefined.
    ASSERT_THAT(hits, SizeIs(1));
    EXPECT_EQ(hits[0].collider->node().name(), "ball");
    EXPECT_NEAR(hits[0].relativeVelocity.x, 6, 0.5f);
    ASSERT_THAT(hits[0].contacts, SizeIs(1));
    // The wall is 1 thick, so its near face is at x = -0.5; the tolerance leaves room for the 0.1
    // the ball moves in the frame it first touches.
    EXPECT_NEAR(hits[0].contacts[0].x, -0.5f, 0.15f);
    ball.destroy();
    runFrames();
    EXPECT_EQ(exits, 1);
}

// A wall that breaks on its first hit goes while the frame's contacts are still being told: the others of that frame
// are told all the same, the other wall's first among them.
TEST_F(ContactsTest, AWallThatBreaksOnItsFirstHitLeavesTheOtherContactsOfTheFrameTold) {
    Node& brittle = plain("brittle");
    brittle.addComponent<engine::BoxCollider>().size = {1, 4, 4};
    auto& breaks = brittle.addComponent<CCollisionCheck>();
    // Destroys the node from inside its own callback, so the telling has to go on without one of
    // its colliders.
    breaks.d_OnCollisionEnter = [&](const engine::Collision&) { brittle.destroy(); };
    Node& wall = plain("wall");
    wall.addComponent<engine::BoxCollider>().size = {1, 4, 4};
    auto& check = wall.addComponent<CCollisionCheck>();
    std::vector<std::string> events;
    check.d_OnCollisionEnter = [&](const engine::Collision& hit) {
        events.push_back("enter " + hit.collider->node().name());
    };
    check.d_OnCollisionStay = [&](const engine::Collision&) {
        if (events.back() != "stay")
            events.push_back("stay");
    };
    // Both spheres sit inside both walls from the start, so their contacts all begin in the same
    // frame.
    for (const char* name : {"first", "second"})
        plain(name).addComponent<engine::SphereCollider>();
    runFrames(3);
    EXPECT_THAT(events, ElementsAre("enter first", "enter second", "stay"));
}

TEST_F(ContactsTest, RandomQuadsLieOnTheGroundBelowTheBox) {
    Node& ground = plain("ground", {0, 1, 0});
    ground.addComponent<engine::PlaneCollider>().size = {10, 10};
    CMeshRandom::C_Parameter parameter;
    // Centre and size: the box covers x and z from -3 to 3, within the 10 by 10 ground, and y from
    // 0 to 4, so the ground at 1 lies inside it.
    parameter.bounds = {{0, 2, 0}, {6, 4, 6}};
    parameter.number = 50;
    Node& scattered = CMeshRandom::Update2(parameter);
    EXPECT_EQ(scattered.worldPosition(), Vec3(0, 2, 0));
    const engine::Mesh& mesh = *scattered.require<engine::MeshRenderer>().mesh();
    // Four vertices and six indices (two triangles) a quad: 50 * 4 = 200 and 50 * 6 = 300.
    ASSERT_EQ(mesh.positions.size(), 200u);
    ASSERT_EQ(mesh.indices.size(), 300u);
    for (const Vec3 vertex : mesh.positions)
        // Relative to the node at height 2: the ground at 1, lifted by 0.05.
        ASSERT_NEAR(vertex.y, -0.95f, 1e-4f);
    EXPECT_EQ(mesh.normals.size(), mesh.positions.size());

    // Nothing below: every quad stays a point.
    parameter.bounds = {{20, 2, 20}, {2, 2, 2}};
    // This box covers 19 to 21 in x and z, while the ground ends at 5.
    const engine::Mesh& empty = *CMeshRandom::Update2(parameter).require<engine::MeshRenderer>().mesh();
    EXPECT_THAT(empty.positions, Each(Vec3(0)));
}

TEST_F(ContactsTest, BoundsEncloseTheMeshRenderersAndLayersFollowThem) {
    Node& parent = plain("parent");
    // Unit boxes centred at -2 and 3 reach from -2 - 0.5 = -2.5 to 3 + 0.5 = 3.5, the ends
    // expected of the parent's bounds.
    for (const auto& [name, x] : {std::pair{"a", -2.0f}, std::pair{"b", 3.0f}}) {
        Node& child = Node::create(name, &parent, NodeKind::Plain);
        child.setLocalPosition({x, 0, 0});
        child.addComponent<engine::MeshRenderer>().setMesh(engine::MeshBuilder::box(Vec3(1)));
    }
    Node& line = Node::create("line", &parent, NodeKind::Plain);
    line.addComponent<engine::LineRenderer3D>();
    const Bounds bounds = CMesh::S_GetBoundsSise(parent);
    EXPECT_NEAR(bounds.min().x, -2.5f, 1e-4f);
    EXPECT_NEAR(bounds.max().x, 3.5f, 1e-4f);
    EXPECT_NEAR(bounds.size.y, 1, 1e-4f);
    // A line renderer is not counted as a mesh renderer, so a node with nothing else yields the
    // default bounds.
    EXPECT_EQ(CMesh::S_GetBoundsSise(line), Bounds{});

    // Both the node's layer and the renderer's own layer have to change, while nodes without a
    // mesh renderer, such as the parent, keep theirs.
    CMesh::S_SetLayer(parent, 9);
    EXPECT_EQ(parent.find("a")->layer(), 9);
    EXPECT_EQ(parent.find("a")->require<engine::MeshRenderer>().layer.index, 9);
    EXPECT_EQ(parent.layer(), 0) << "no renderer of its own";
}

} // namespace
} // namespace app::ToolkitUtils
