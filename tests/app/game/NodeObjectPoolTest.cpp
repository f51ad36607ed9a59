/*
 * Checks the pool that lends copies of template nodes by name: growth when it runs dry, returns,
 * replacement of a pool, and the lookup of a node's parts. A Ref turns false once its node is
 * destroyed, which is how the tests tell a returned node that was kept from one that was thrown
 * away. Pooled copies hang under a root node that the fixture makes on demand.
 */
#include "app/game/NodeObjectPool.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/world/MeshRenderer.h"
#include "tests/support/EngineTest.h"

#include <fmt/format.h>
#include <set>

namespace app {
namespace {

class NodeObjectPoolTest : public engine::EngineTest {
protected:
    Node& plain(const std::string& name, Node& parent) { return Node::create(name, &parent, engine::NodeKind::Plain); }

    /// A note as its template lays it out: the digits, the labels and the block.
    Node& noteTemplate() {
        // The children end up as digit 0, num 1, perfect 2, early 3, later 4 and Block 5, with the
        // second digit nested in the first. The parts test relies on these positions.
        Node& note = Node::create("noteTemplate", {}, engine::NodeKind::Plain);
        Node& digit = plain("digit", note);
        digit.addComponent<engine::SpriteRenderer>();
        plain("second", digit).addComponent<engine::SpriteRenderer>();
        for (const char* label : {"num", "perfect", "early", "later"})
            plain(label, note);
        plain("Block", note).addComponent<engine::MeshRenderer>();
        return note;
    }

    Node& root() {
        // Fixture members are constructed before SetUp runs, so the node is made on first use
        // instead of in an initialiser.
        if (!_root)
            _root = Node::create("pool", {}, engine::NodeKind::Plain);
        return *_root;
    }

    NodeObjectPool pool;

private:
    Ref<Node> _root;
};

TEST_F(NodeObjectPoolTest, AnEmptyPoolGrowsByACopyRatherThanLendingItsTemplate) {
    Node& original = noteTemplate();
    pool.createPool("nodeRenderPrefab", 2, original, &root());
    // The template has no parent, so the two children are the pool's copies.
    EXPECT_EQ(root().childCount(), 2);

    // A set drops repeats, so a size of 5 proves that no node was lent twice while still out.
    std::set<Node*> taken;
    for (int i = 0; i < 5; ++i) {
        Ref<Node> note = pool.take("nodeRenderPrefab");
        ASSERT_TRUE(note);
        EXPECT_TRUE(note->activeSelf());
        EXPECT_EQ(note->name(), "nodeRenderPrefab");
        taken.insert(note.get());
    }
    EXPECT_EQ(taken.size(), 5u);
    EXPECT_FALSE(taken.contains(&original));
    EXPECT_EQ(pool.capacity("nodeRenderPrefab"), 5);

    // What grew is kept: all five go back, and a sixth is one too many.
    for (Node* note : taken)
        pool.give("nodeRenderPrefab", *note);
    EXPECT_EQ(pool.freeCount("nodeRenderPrefab"), 5);
    // The pool's capacity is 5 and all five are back, so this clone finds no room and is
    // destroyed.
    Ref<Node> extra = &original.clone(&root());
    pool.give("nodeRenderPrefab", *extra);
    EXPECT_FALSE(extra);
}

TEST_F(NodeObjectPoolTest, NamesWithoutAPoolGiveNothingAndDestroyWhatIsReturned) {
    Node& original = plain("ccNode", root());
    pool.createPool("ccNode", 1, original, &root());
    EXPECT_FALSE(pool.take("linePrefab"));

    Ref<Node> stray = &plain("stray", root());
    pool.give("linePrefab", *stray);
    EXPECT_FALSE(stray);

    Ref<Node> line = pool.take("ccNode");
    // No pool was created as "ccNode12", but the node came from "ccNode" and goes back there,
    // switched off, instead of being destroyed like the stray.
    pool.give("ccNode12", *line);
    EXPECT_TRUE(line);
    EXPECT_FALSE(line->activeSelf());
    EXPECT_EQ(pool.freeCount("ccNode"), 1);

    // Creating a pool again under the same name replaces it: the count is 3, not 1 + 3.
    pool.createPool("ccNode", 3, original, &root());
    EXPECT_EQ(pool.freeCount("ccNode"), 3);
    EXPECT_EQ(pool.capacity("ccNode"), 3);
}

TEST_F(NodeObjectPoolTest, PartsAreFoundOnceAndTweensStopOnReturn) {
    pool.createPool("nodeRenderPrefab", 1, noteTemplate(), &root());
    Ref<Node> note = pool.take("nodeRenderPrefab");
    const NodeObjectPool::Parts* parts = pool.parts(*note);
    ASSERT_TRUE(parts);
    EXPECT_TRUE(parts->mesh);
    EXPECT_EQ(&parts->digit->node(), &note->child(0));
    EXPECT_EQ(&parts->secondDigit->node(), &note->child(0).child(0));
    EXPECT_EQ(parts->perfect.get(), &note->child(2));
    EXPECT_EQ(parts->later.get(), &note->child(4));
    // The root was never lent by the pool, so it has no parts.
    EXPECT_FALSE(pool.parts(root()));

    engine::tween(*note).localPosition({5, 0, 0}, 1);
    // A few frames let the tween get under way, so the node is returned in mid-move.
    runFrames(3);
    pool.give("nodeRenderPrefab", *note);
    // Read after the return, so a position change made by give itself doesn't count. One more
    // second would finish the tween if it were still running.
    const float x = note->localPosition().x;
    runSeconds(1);
    EXPECT_EQ(note->localPosition().x, x);
}

// The children are the background at 0, six marks at 1 to 6, leftText at 7, six circles at 8 to 13
// and markName at 14.
TEST_F(NodeObjectPoolTest, AChordFindsItsDiagramPartsByTheirPlace) {
    Node& chord = plain("chordTemplate", root());
    plain("BackGround", chord).addComponent<engine::SpriteRenderer>();
    for (int j = 0; j < 6; ++j)
        plain(fmt::format("upText_{}", j), chord);
    plain("leftText", chord).addComponent<engine::TextMesh>();
    for (int j = 0; j < 6; ++j)
        plain(fmt::format("circle_{}", j), chord).addComponent<engine::SpriteRenderer>();
    plain("markName", chord).addComponent<engine::TextMesh>();

    pool.createPool("chordRenderPrefab", 1, chord, &root());
    Ref<Node> copy = pool.take("chordRenderPrefab");
    const NodeObjectPool::Parts* parts = pool.parts(*copy);
    ASSERT_TRUE(parts);
    // chord[0] is the background and chord[1] to chord[6] are the circles, so chord[1] is child 8
    // and chord[6] child 13.
    for (int j = 0; j < 7; ++j)
        EXPECT_EQ(&parts->chord[j]->node(), &copy->child(j == 0 ? 0 : 7 + j)) << j;
    EXPECT_EQ(&parts->markName->node(), &copy->child(14));
    EXPECT_EQ(&parts->leftText->node(), &copy->child(7));
}

} // namespace
} // namespace app
