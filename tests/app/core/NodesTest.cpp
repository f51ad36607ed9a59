/*
 * Checks the node helpers on bare nodes: placement and scale, the pool that takes removed children
 * back, and the flight and fade animations. The animation test starts a tween, lets wait() run
 * past its end or stop half-way, and then reads the node's state.
 */
#include "tests/app/core/CoreTest.h"

#include "app/core/nodes/ObjectPool.h"
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/core/nodes/TemplateAnimation.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/SpriteRenderer.h"

using namespace engine;

namespace app {
namespace {

using NodesTest = CoreTest;

TEST_F(NodesTest, PlacementRoundsHalvesToEvenAndSkipsAMissingNode) {
    Node& node = Node::create("node");
    setPosition(node, Vec3(10.25f, 3.75f, 5));
    // Both inputs lie exactly between two tenths, and each goes to the even one: 10.25 down to
    // 10.2, 3.75 up to 3.8.
    EXPECT_EQ(getPosition(node), Vec2(10.2f, 3.8f));
    setPositionY(node, 7);
    EXPECT_EQ(node.z(), 5);
    setPositionX(node, 7);
    // setPositionX() puts the depth back to 0, while setPositionY() above left it at 5.
    EXPECT_EQ(node.z(), 0);

    node.addComponent<SpriteRenderer>();
    setScale(node, 0.5f);
    // On a node with a SpriteRenderer the scale counts a hundredfold in x and y: 0.5 becomes 50,
    // and z stays 1.
    EXPECT_EQ(node.localScale(), Vec3(50, 50, 1));
    EXPECT_NO_THROW(setColorAll(getChildByName(node, "no/such"), Color::white()));
}

TEST_F(NodesTest, TheRemovalHookTakesNodesBackIntoTheirPool) {
    ObjectPool& pool = ObjectPool::getInstance();
    pool.createPool("note", 1, Node::create("prototype"));
    onRevemoFromParentHandle = pool.bind([&](Node& node) {
        pool.recycle(node);
        return false;
    });
    Node& bar = Node::create("bar");
    // The pool holds one node, so this call takes it and the next has to make a new one.
    const Ref<Node> parked = clone({}, true, "note");
    const Ref<Node> made = clone({}, true, "note");
    const Ref<Node> stranger = Node::create("stranger");
    for (const Ref<Node>& child : {parked, stranger, made})
        addChild(bar, child);

    removeAllChildren(bar);
    EXPECT_EQ(bar.childCount(), 0);
    // The hook runs for every removed child, but only nodes of a pool outlive the removal: the
    // stranger is destroyed, the made one is merely inactive.
    EXPECT_TRUE(!stranger && !made->activeSelf());
    made->destroy();
    // Both nodes went back, but one has been destroyed since, so the pool must hand out the one
    // still alive.
    EXPECT_EQ(pool.getItem("note"), parked);
    pool.clear();
    EXPECT_FALSE(pool.hasPool("note") || pool.getItem("note"));
}

TEST_F(NodesTest, AFlightEndsInPlaceAndOnlyAFinishedFadeOutHides) {
    Node& node = Node::create("node");
    TemplateAnimation::ani_fly_from(node, TemplateAnimation::AnimationDirectionType::left, 100, 2, 0.3f);
    EXPECT_EQ(node.localPosition().x, -100);
    wait(0.4f);
    EXPECT_EQ(node.localPosition(), Vec3(0));
    EXPECT_EQ(node.localScale(), Vec3(2));

    // Started again half-way, it flies from beside its place, not from beside where it had got to.
    TemplateAnimation::ani_fly_from(node, TemplateAnimation::AnimationDirectionType::bottom, 50, 1, 0.3f);
    wait(0.15f);
    TemplateAnimation::ani_fly_from(node, TemplateAnimation::AnimationDirectionType::bottom, 50, 1, 0.3f);
    EXPECT_EQ(node.localPosition().y, -50);
    wait(0.4f);
    EXPECT_EQ(node.localPosition(), Vec3(0));

    TemplateAnimation::ani_fade(node, 1, 0, 0.2f);
    TemplateAnimation::ani_fade(node, 0, 1, 0.3f, true);
    wait(0.4f);
    // The second fade replaces the first. Had the fade-out run on to its end, it would have hidden
    // the node.
    EXPECT_TRUE(node.activeSelf() && node.require<CanvasGroup>().alpha() == 1);
    TemplateAnimation::ani_fade(node, 1, 0, 0.2f);
    wait(0.3f);
    EXPECT_FALSE(node.activeSelf());
}

} // namespace
} // namespace app
