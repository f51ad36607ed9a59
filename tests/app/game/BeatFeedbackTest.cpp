/*
 * Checks how a judged beat is shown on its blocks, and how GameScoring grades hits and forgets a
 * run. The fixture fills a pool from hand-built templates; a block is taken, made fresh and
 * coloured, then handed to succeed or error as part of a beat. The outcome is read back from the
 * block's colour and from which child nodes are active. The colour doubles as the record of the
 * verdict, so a block must be made fresh and given an unjudged colour before it can be judged
 * again.
 */
#include "app/game/BeatFeedback.h"
#include "app/game/GameScoring.h"
#include "app/game/NoteLook.h"
#include "engine/graphics/TextMesh.h"
#include "engine/world/MeshRenderer.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::NodeKind;

class BeatFeedbackTest : public engine::EngineTest {
protected:
    /// A pool of notes laid out as the scene's template: digit holder, number, the three labels, the block.
    void SetUp() override {
        engine::EngineTest::SetUp();
        Node& note = Node::create("noteTemplate", {}, NodeKind::Plain);
        Node::create("numParent", &note, NodeKind::Plain);
        Node::create("num", &note, NodeKind::Plain);
        for (const char* label : {"perfect", "early", "later"})
            Node::create(label, &note, NodeKind::Plain).addComponent<engine::TextMesh>();
        Node::create("Block", &note, NodeKind::Plain).addComponent<engine::MeshRenderer>();
        _root = &Node::create("pool", {}, NodeKind::Plain);
        // Four blocks are enough because the hit test gives its three back after each case.
        pool.createPool("nodeRenderPrefab", 4, note, _root);
        Node& tag = Node::create("tagTemplate", {}, NodeKind::Plain);
        Node::create("Tag", &tag, NodeKind::Plain);
        Node::create("Label", &tag, NodeKind::Plain);
        // The tag has no Block child, so a beat that includes it also tests nodes without a mesh.
        pool.createPool("HpsPrefab", 1, tag, _root);
    }

    // The finger colour is set after fresh, so the block starts out unjudged whatever it showed
    // before. The off-centre mesh position would show up in the label's position if the label were
    // placed relative to the mesh.
    Ref<Node> block(base::Color colour) {
        Ref<Node> note = pool.take("nodeRenderPrefab");
        feedback.fresh(*note);
        pool.parts(*note)->mesh->material().setColor(colour);
        // A block's mesh is centred on its middle, as the board places it.
        pool.parts(*note)->mesh->node().setLocalPosition({0.4f, 0.3f, 0.5f});
        return note;
    }
    // Looks the block up by name rather than through the pool's parts, so the check doesn't depend
    // on the lookup the pool offers.
    static base::Color colourOf(const Ref<Node>& note) {
        return note->find("Block")->component<engine::MeshRenderer>()->material().color();
    }

    NodeObjectPool pool;
    // Members are built in the order they are declared, so the pool has to stay above the feedback
    // made from it.
    BeatFeedback feedback{pool};
    Ref<Node> _root;
};

TEST_F(BeatFeedbackTest, AHitTurnsTheBlocksGreenRaisesItsLabelOverTheFirstTwoAndAMissTurnsThemRed) {
    // Statuses 5 and 2 share a label, while 1 and 4 tell an early hit from a late one.
    const struct {
        int status;
        const char* label;
    } cases[] = {{5, "perfect"}, {2, "perfect"}, {1, "early"}, {4, "later"}};
    for (const auto& [status, label] : cases) {
        const std::vector<Ref<Node>> beat = {block(NoteLook::fingerColorArr[0]), block(NoteLook::fingerColorArr[1]),
                                             block(NoteLook::fingerColorArr[2])};
        feedback.succeed(beat, status);
        for (const Ref<Node>& note : beat) {
            // Alpha is forced to 1 before comparing, so this checks the hue of a hit and leaves
            // its transparency open. The miss below is compared exactly.
            EXPECT_EQ(colourOf(note).withAlpha(1), NoteLook::rightColour) << label;
            EXPECT_FALSE(note->find("num")->activeSelf());
        }
        EXPECT_TRUE(beat[0]->find(label)->activeSelf()) << label;
        // The label starts its rise from the same place over every block, wherever the block's mesh stands.
        EXPECT_EQ(glm::vec3(beat[0]->find(label)->localPosition()), glm::vec3(0, 2, 1)) << label;
        EXPECT_TRUE(beat[1]->find(label)->activeSelf()) << label;
        // Three blocks are used so that one lies beyond the two that get a label.
        EXPECT_FALSE(beat[2]->find(label)->activeSelf()) << label;
        for (const Ref<Node>& note : beat)
            pool.give("nodeRenderPrefab", *note);
    }

    const std::vector<Ref<Node>> missed = {block(NoteLook::fingerColorArr[3])};
    feedback.error(missed);
    EXPECT_EQ(colourOf(missed[0]), NoteLook::wrongColour);
}

TEST_F(BeatFeedbackTest, AJudgedBlockKeepsItsFirstVerdictAndATakenBlockStartsAfresh) {
    const std::vector<Ref<Node>> beat = {block(NoteLook::fingerColorArr[0])};
    feedback.error(beat);
    // The red block is already judged, so the late hit may neither recolour it nor show its label.
    feedback.succeed(beat, 5);
    EXPECT_EQ(colourOf(beat[0]), NoteLook::wrongColour);
    EXPECT_FALSE(beat[0]->find("perfect")->activeSelf());

    // A second block is needed for the opposite order, as the first already carries its verdict.
    const std::vector<Ref<Node>> hit = {block(NoteLook::fingerColorArr[0])};
    feedback.succeed(hit, 1);
    feedback.error(hit);
    EXPECT_EQ(colourOf(hit[0]).withAlpha(1), NoteLook::rightColour);

    pool.give("nodeRenderPrefab", *hit[0]);
    const Ref<Node> again = pool.take("nodeRenderPrefab");
    // Whichever block the pool hands out, fresh has to bring the number back and hide the labels
    // before it is used.
    feedback.fresh(*again);
    EXPECT_TRUE(again->find("num")->activeSelf());
    EXPECT_FALSE(again->find("early")->activeSelf());
    // judged takes nothing but a colour, so a finger colour equal to a verdict colour would make
    // an untouched block count as judged.
    EXPECT_TRUE(BeatFeedback::judged(NoteLook::wrongColour));
    EXPECT_FALSE(BeatFeedback::judged(NoteLook::fingerColorArr[4]));
}

TEST_F(BeatFeedbackTest, AHitTakesTheBeatsTechniqueLabelAwayWithItsBlocksAndAMissLeavesIt) {
    // The tag counts as shown when the node itself and both of its children are active.
    const auto labelShown = [](const Ref<Node>& tag) {
        return tag->activeSelf() && tag->find("Tag")->activeSelf() && tag->find("Label")->activeSelf();
    };
    Ref<Node> tag = pool.take("HpsPrefab");
    feedback.fresh(*tag);
    const std::vector<Ref<Node>> beat = {block(NoteLook::fingerColorArr[0]), tag};
    feedback.error(beat);
    EXPECT_TRUE(labelShown(tag));

    // The block is new because the earlier one was already judged by the miss. The tag is the same
    // one: a miss leaves no verdict on it, so a later hit can still hide it.
    const std::vector<Ref<Node>> heard = {block(NoteLook::fingerColorArr[0]), tag};
    feedback.succeed(heard, 5);
    EXPECT_FALSE(tag->find("Tag")->activeSelf());
    EXPECT_FALSE(tag->find("Label")->activeSelf());

    pool.give("HpsPrefab", *tag);
    tag = pool.take("HpsPrefab");
    // succeed switched off the two children, so fresh must switch them on again for the next beat
    // that borrows the tag.
    feedback.fresh(*tag);
    EXPECT_TRUE(labelShown(tag));
}

TEST(GameScoringTest, TheEngineOffsetGradesAHitInFrequencyModeOnly) {
    // In frequency mode a status of 2 becomes 5 for offsets from -3 to 3, 4 (late) at 4 and 1
    // (early) at -4. A status of 0 stays 0 even with a perfect offset, and outside frequency mode
    // the offset of 9 changes nothing.
    const struct {
        int status, offset;
        bool frequency;
        int graded;
    } cases[] = {{2, 3, true, 5}, {2, -3, true, 5}, {2, 4, true, 4}, {2, -4, true, 1},
                 {0, 0, true, 0}, {3, 9, false, 3}, {0, 9, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(GameScoring::gradedStatus(c.status, c.offset, c.frequency), c.graded) << c.status << " " << c.offset;
}

TEST(GameScoringTest, AResetForgetsTheLastRunsSnapshotSoANewRunWithoutVerdictsHasNoGrade) {
    GameScoring scoring;
    GameScore snapshot;
    snapshot.involveCount = 12;
    snapshot.curTotalScore = 719.8f;
    scoring.onUpdate(snapshot);
    // The fraction is cut off, not rounded: 719.8 gives 719.
    EXPECT_EQ(scoring.totalScore(), 719);
    EXPECT_TRUE(scoring.hasVerdicts());

    scoring.reset();
    EXPECT_EQ(scoring.totalScore(), 0);
    EXPECT_FALSE(scoring.hasVerdicts());
    EXPECT_EQ(scoring.gameScore().curTotalScore, 0);
}

} // namespace
} // namespace app
