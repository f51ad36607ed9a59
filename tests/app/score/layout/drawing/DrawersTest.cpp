/*
 * Checks the pieces that score drawing is made of: the nodes built for beats, measures, chords and
 * spans in tablature, staff and numbered notation, the rules behind them, and the pools that lend
 * out their nodes. Most tests lay out a short text of bars with layOut, hand the resulting track
 * to a drawer as its context, and then compare child names, counts or bounds. Others fill in the
 * records by hand, to reach values that a text would not give. The pool tests rely on the pools
 * that the fixture sets up.
 */
#include "tests/app/score/layout/drawing/SheetTest.h"

#include "app/core/nodes/ObjectPool.h"
#include "app/core/nodes/SceneNodeExtend.h"
#include "app/score/layout/drawing/UISkewImage.h"
#include "app/score/layout/drawing/numbered/NSBeatNode.h"
#include "app/score/layout/drawing/staff/MNEffectNode.h"
#include "app/score/layout/drawing/staff/MNMeasureNode.h"
#include "app/score/layout/drawing/staff/MeasureHead.h"
#include "app/score/layout/drawing/tab/BeatReading.h"
#include "app/score/layout/drawing/tab/CCBeatNode.h"
#include "app/score/layout/drawing/tab/CCCalculationManager.h"
#include "app/score/layout/drawing/tab/CCChordNode.h"
#include "app/score/layout/drawing/tab/CCMeasureNode.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {
namespace {

using namespace com::brisolt::MusicalNotation;
using testing::ElementsAre;
using Names = std::vector<std::string>;
using DrawersTest = SheetTest;

// Lists the direct children whose names end in the suffix, in child order and with the suffix cut
// off: for "-doColor", a child "deadNode-doColor" is listed as "deadNode" and one without that
// ending is left out. The default empty suffix lists each child by its full name.
Names childrenOf(const Node& node, std::string_view suffix = {}) {
    Names names;
    for (const Node* child : node.children()) {
        if (child->name().ends_with(suffix))
            names.push_back(child->name().substr(0, child->name().size() - suffix.size()));
    }
    return names;
}

TEST_F(DrawersTest, TablatureShowsDigitsChordTonesOrOneStrum) {
    const Names strum{"imageNode", "unitBarNode"};
    const struct {
        const char* bars;
        int beat;
        Names colorable;
    } cases[] = {
        {"`1`, 1:12;", 0, {"noteNumNode-1", "noteNumNode-2"}},
        {"`2`, T 12, C;", 1, {"deadNode", "deadNode"}},
        {"`2`, T 2:1, C;", 1, {"noteNumNode-1"}},
        {"`2`, 2(hammer) 2:3, C;", 0, {"noteNumNode-1"}},
        {"`1`, d, C;", 0, strum},
        {"`1`, 12345, C;", 0, strum},
        {"`2`, d -, C F;", 1, strum},
        {"`1`, d11, C;", 0, {"deadNode"}},
        {"`1`, o;", 0, {}},
    };
    // The whole list is compared, so an extra colorable child, a missing one or another order
    // fails too. The beat index picks the beat under test: in "d -, C F" it is 1, the beat after
    // the strum.
    for (const auto& [bars, beat, colorable] : cases) {
        const TrackRender track = layOut(bars);
        EXPECT_EQ(childrenOf(CCBeatNode({track}, track.beatRenderArr[beat]).drawBeatNode(), "-doColor"), colorable)
            << bars;
    }
}

TEST_F(DrawersTest, OnlyASlideOrLegatoOntoAnotherFretLeadsToTheNextNote) {
    // A slide in or out has no destination: arcing it to the next note on its string would say that it slid there.
    const std::pair<const char*, bool> cases[] = {
        {"`2`, 1:5(slide) 1:7;", true},       {"`2`, 1:5(shift) 1:7;", true},       {"`2`, 1:5(hammer) 1:7;", true},
        {"`2`, 1:5(slide) 1:5;", false},      {"`2`, 1:5(out-down) 1:7;", false},   {"`2`, 1:5(out-up) 1:7;", false},
        {"`2`, 1:5(from-below) 1:7;", false}, {"`2`, 1:5(from-above) 1:7;", false},
    };
    for (const auto& [bars, leads] : cases) {
        const TrackRender track = layOut(bars);
        const BeatRender& first = track.beatRenderArr[0];
        // The same rule is read in two ways, for one note with the beat after it and for a whole
        // beat that looks itself up in the track's list. Both have to give the same answer, or an
        // arc and the room or marks that depend on it would disagree.
        EXPECT_EQ(legatoTarget(first.noteRenderArr[0], &track.beatRenderArr[1]) != nullptr, leads) << bars;
        EXPECT_EQ(BeatReading(first, track.beatRenderArr).hasHPS, leads) << bars;
    }
}

TEST_F(DrawersTest, TheFirstBeatStandsClearOfItsTimeSignature) {
    // A rest through the first measure, a note on its first beat, and a measure after either without a signature.
    for (const std::string_view text : {"`1`, o; `1`, o;", "`4`, 1:0 1:0 1:0 1:0; `4`, 1:0 1:0 1:0 1:0;"}) {
        SCOPED_TRACE(text);
        const TrackRender track = layOut(std::string(text));
        // A common parent, so that bounds taken from separately drawn nodes can be compared.
        Node& staff = Node::create("staff");
        const auto draw = [&](Node& element) -> Node& {
            element.setParent(staff);
            return element;
        };
        float metreEnd = 0;
        // Glyphs with an alpha below one half are taken to be the time signature; the right edge
        // of the furthest one is kept. If none is that faint, the value stays 0 and the assertion
        // below stops the test before it compares against nothing.
        for (const Node* glyph :
             draw(CCMeasureNode({track}, track.measureRenderArr[0]).drawMeasureNode(false, true)).children()) {
            if (glyph->findComponent<Graphic>()->color().a < 0.5f)
                metreEnd = std::max(metreEnd, glyph->rectIn(staff).max.x);
        }
        ASSERT_GT(metreEnd, 0) << "The first measure shows its time signature";

        // Counted from the start of the beat's measure, as the time signature is.
        const auto beatLeft = [&](int beat) {
            const BeatRender& record = track.beatRenderArr[beat];
            float left = std::numeric_limits<float>::max();
            for (const Node* glyph : draw(CCBeatNode({track}, record).drawBeatNode()).children())
                left = std::min(left, glyph->rectIn(staff).min.x);
            // Beats are placed from the start of the line, so the measure's own offset is taken
            // off: a glyph at 300 in a measure that starts at 250 counts as 50.
            return left - track.measureRenderArr[record.measureRenderIndex].measureOffsetWidth;
        };
        EXPECT_GT(beatLeft(0), metreEnd);
        // The index of the second measure's first beat: 1 for the whole rests, 4 for the quarter
        // notes.
        const int firstOfSecond = track.measureRenderArr[1].beatOffsetLength;
        EXPECT_LT(beatLeft(firstOfSecond), metreEnd)
            << "A measure without a time signature keeps its beat at its start";
    }
}

// A window is its first fret and its number of frets: 10 to 12 gives {10, 3}, and 2 to 5 gives {2,
// 4}. Open and unplayed strings do not pull the start down, and a chord of open strings alone gets
// frets 1 to 3.
TEST_F(DrawersTest, ChordDiagramsMoveUpTheNeckAndGiveWayToTheName) {
    const auto windowOf = [](std::vector<int8_t> frets, int baseFret) { return ChordWindow::of(frets, baseFret); };
    EXPECT_EQ(windowOf({0, 1, 0, 2, 3, -1}, 0), (ChordWindow{1, 3}));
    EXPECT_EQ(windowOf({10, 10, 11, 12, 12, 10}, 0), (ChordWindow{10, 3}));
    EXPECT_EQ(windowOf({2, 3, 4, 5, -1, -1}, 2), (ChordWindow{2, 4}));
    EXPECT_EQ(windowOf({0, 0, 0, 0}, 0), (ChordWindow{1, 3}));

    for (const int strings : {6, 7}) {
        const TrackRender track{.stringNum = strings};
        // Each round has a different reason to leave only the name. On six strings the frets reach
        // from 1 to 8, too far for a diagram; on seven the 8 becomes a 1, so the frets lie close
        // together and the number of strings decides.
        const ChordRender wide{.markName = "C", .fretArr = {1, 0, 0, 0, 0, int8_t(strings == 6 ? 8 : 1), 0}};
        EXPECT_THAT(childrenOf(CCChordNode({track}, wide).drawChordNode()), ElementsAre("chordNameNode"));
    }
}

TEST(Rhythm, SecondaryBeamsJoinNeighboursOrPointAtWhatTheyComplete) {
    using Stub = BeamPiece::Stub;
    // Lengths of the notes under one beam, then the expected pieces as level, first note, last
    // note and stub. In {16, 32, 8}, level 1 joins notes 0 and 1, while level 2 has note 1 alone
    // and so becomes a stub to the left, towards the 16. Two eighths give nothing, because the
    // beam that they share is not part of this list.
    const std::pair<std::vector<int>, std::vector<BeamPiece>> cases[] = {
        {{8, 8}, {}},
        {{8, 16, 16}, {{1, 1, 2}}},
        {{16, 8, 16}, {{1, 0, 0, Stub::Right}, {1, 2, 2, Stub::Left}}},
        {{16, 32, 8}, {{1, 0, 1}, {2, 1, 1, Stub::Left}}},
    };
    for (const auto& [lengths, pieces] : cases)
        EXPECT_EQ(secondaryBeams(lengths), pieces) << testing::PrintToString(lengths);
}

TEST_F(DrawersTest, ANewKeyCancelsOnlyTheSignsThatItDrops) {
    // Keeps only the positions, in the order in which the signs come, so a cancelling sign and a
    // sign of the new key look alike here. Clef 2 puts the same three signs two positions lower
    // than clef 1.
    const auto positionsOf = [](int key, int keyBefore, int clef) {
        std::vector<int> positions;
        for (const StaffSign& sign : keySigns(key, keyBefore, clef))
            positions.push_back(sign.position);
        return positions;
    };
    EXPECT_THAT(positionsOf(-21, 22, 1), ElementsAre(8, 5, 4));
    EXPECT_THAT(positionsOf(-21, 22, 2), ElementsAre(6, 3, 2));
    EXPECT_THAT(positionsOf(21, 22, 1), ElementsAre(5, 8));
}

TEST_F(DrawersTest, NumberedChordsLeaveTheSharedNotesInTheirOrder) {
    TrackRender track = layOut("`1`, 1:0+5:3;");
    // A reference into the track, so any reordering by the drawer would show up here. The notes
    // are sorted by index first, which gives the last check a known order.
    List<NoteRender>& notes = track.beatRenderArr[0].noteRenderArr;
    std::ranges::sort(notes, {}, &NoteRender::index);
    EXPECT_EQ(childrenOf(NSBeatNode({track}, track.beatRenderArr[0]).drawBeatNode(), "jpNumNode-3").size(), 1);
    EXPECT_EQ(notes.front().index, 0);
}

TEST_F(DrawersTest, NumberedRestsLastAsLongAsTheirBeats) {
    // Counts the dashes of beat 0. With a lead-in of 1 that beat is the rest of the count-in bar;
    // with 0 it is the first beat of the bars themselves. Sign and dashes together make up the
    // length in quarters: 3/4 gives 2 dashes, 6/8 also 2 because six eighths last three quarters,
    // 4/4 gives 3, and a half rest 1.
    const auto dashesOf = [](const std::string& bars, int leadIn) {
        BGTParse::parseStr("@Tab @M " + bars, BgtConfig(leadIn));
        const TrackRender track =
            BGTParse::render({.spaceHeight = 30, .baseNoteWidth = 44, .type = 1}).trackRenderArr[0];
        return childrenOf(NSBeatNode({track}, track.beatRenderArr[0]).drawBeatNode(), "unitBarNode").size();
    };
    // A whole rest fills its bar, as the count-in bar does, in the song's time.
    EXPECT_EQ(dashesOf("{\\time 3/4}, `4`, 1:0 1:0 1:0;", 1), 2);
    EXPECT_EQ(dashesOf("{\\time 3/4}, `1`, o; `4`, 1:0 1:0 1:0;", 0), 2);
    EXPECT_EQ(dashesOf("{\\time 6/8}, `8`, 1:0 1:0 1:0 1:0 1:0 1:0;", 1), 2);
    EXPECT_EQ(dashesOf("`4`, 1:0 1:0 1:0 1:0;", 1), 3);
    EXPECT_EQ(dashesOf("`1`, 1:0;", 0), 3);
    EXPECT_EQ(dashesOf("`2`, o 1:0;", 0), 1);
}

TEST_F(DrawersTest, NumberedChordsNeedRoomForAllButTheLowestNotesHangingDots) {
    // Each note takes 30 and each counted dot 7. For octaves 2, -1 and -2 that is 90 for the notes
    // plus 21 for three dots, two of the first note and one of the second; the two under the
    // lowest note are left out, which is why a lone -2 stays at 30. A beat without notes is as
    // high as one with a single note.
    const auto heightOf = [](std::vector<int> octaves) {
        std::vector<NoteRender> notes(octaves.size());
        for (size_t note = 0; note < notes.size(); ++note)
            notes[note].octave = octaves[note];
        BeatRender beat;
        beat.noteRenderArr = notes;
        return NSBeatNode::heightOf({&beat, 1});
    };
    EXPECT_EQ(heightOf({}), 30);
    EXPECT_EQ(heightOf({-2}), 30);
    EXPECT_EQ(heightOf({2, -1, -2}), 3 * 30 + 3 * 7);
}

TEST_F(DrawersTest, GroupsAndSpansBeyondTheBeatsAreCutOff) {
    TrackRender track = layOut("`8`, o o 1:0 1:1 1:0 1:1 1:0 1:1, `2`, 5:3 5:3;");
    MeasureRender& measure = track.measureRenderArr[0];
    // The measure and its first voice each hold groups of their own, and the drawers below may
    // read either, so both get the bad values. The measure has ten beats: a group of 40 and a
    // tuplet of 30 run past them, and the lengths of 5 exceed the three groups and the single
    // tuplet listed.
    for (MeasureBody* body : {static_cast<MeasureBody*>(&measure), static_cast<MeasureBody*>(&measure.voiceArr[0])}) {
        body->lineGroupArr = {2, 40, 3};
        body->lineGroupLength = body->tupletLength = 5;
        body->tupletArr = body->tupletIndexArr = body->tupletCountArr = {30};
    }
    const DrawContext context{.track = track, .voiceShowArr = {0, 0, 0}};
    EXPECT_THAT(childrenOf(MNMeasureNode(context, measure).drawMeasureNode(0)),
                testing::IsSupersetOf({"ccNode-0", "ccNode-1"}));
    EXPECT_GT(CCMeasureNode(context, measure).drawMeasureNode().childCount(), 0);

    // Neither end of this span is a beat of the track. The node is still made, named after its
    // kind and the index 3, but stays empty.
    const Node& slur =
        MNEffectNode(context, SpanKind::Torus, {.value = 1, .beatRenderStartIndex = 50, .beatRenderEndIndex = 60}, 3)
            .drawEffectNode();
    EXPECT_EQ(slur.name(), "ccNode-TorusRender3");
    EXPECT_EQ(slur.childCount(), 0);
}

TEST_F(DrawersTest, WideSyllablesAlternateRowsAndSlightlyWideOnesNudgeTheNext) {
    TrackRender track{.beatRenderArr = List<BeatRender>::ofSize(1)};
    track.beatRenderArr[0].beatWidth = 10;
    track.lyricsRenderArr = {{"30"}, {"30"}, {"18"}, {"5"}, {"5"}};
    // The callback reads each text as its own width, so "30" is 30 wide over a beat of 10. The
    // second 30 drops to a lower row; the 18 stays in place and pushes the next syllable 12 to the
    // right, and the one after that is back at 0.
    EXPECT_THAT(CCCalculationManager::CalLyricsSpan([](const std::string& text) { return std::stof(text); }, track),
                ElementsAre(Vec2(0), Vec2(0, -30), Vec2(0), Vec2(12, 0), Vec2(0)));
}

TEST_F(DrawersTest, MeshesHaveAQuadForEachLineAndNote) {
    const TrackRender track = layOut("`8. 16 4 2`, 1:0+2:1 1:0 o 1:0;");
    // Two bar lines, three stems, a beam and a stub.
    EXPECT_EQ(CCCalculationManager::CalMeasureNodeUVI({track})[0].indexArr.size(), 7 * 6);
    const std::vector<NoteBackMesh> discs = CCCalculationManager::CalNoteBackNodeUVI({track});
    // Two notes in the first beat make two quads. Each has four vertices, so the second repeats
    // the first one's indices plus 4. The third beat is a rest and has no mesh.
    EXPECT_THAT(discs[0].indexArr, ElementsAre(0, 3, 1, 3, 2, 1, 4, 7, 5, 7, 6, 5));
    EXPECT_TRUE(discs[2].vertexArr.empty());
}

TEST_F(DrawersTest, ARemovedGlyphComesBackCleanAndStopsItsTween) {
    Node& element = ScorePools::take(pools::element);
    // The new name must not keep the element from finding its way back to its pool.
    element.setName("CCNODE-7");
    const Ref<Node> used = Glyph::slant(element, {0, 0}, {50, 20}, 4).colorable().node();
    // Left unfinished on purpose: it lasts 0.3 seconds and only five frames run before the
    // removal. Were it still alive after that, the next five frames would tint the reused glyph,
    // and the check for black would fail.
    tween(used->require<Graphic>()).color(Color::white(), 0.3f);
    runFrames(5);

    removeFromParent(element);
    EXPECT_EQ(&ScorePools::take(pools::element), &element);
    // The checks below mean something only if the pool hands out the very glyph that was used
    // before.
    ASSERT_EQ(&Glyph::bar(element).node(), used.get());
    runFrames(5);
    EXPECT_EQ(used->name(), pools::bar);
    EXPECT_EQ(used->require<Graphic>().color(), Color::black());
    EXPECT_EQ(used->require<UISkewImage>().GetOffsetVector(2), Vec2(0));
}

TEST_F(DrawersTest, ANodeWithoutAPoolIsDestroyedButGivesBackWhatItHolds) {
    const Ref<Node> line = Node::create("lineNode-4");
    const Ref<Node> element = ScorePools::take(pools::element);
    // The pooled element sits two levels below the line, so the removal has to search the whole
    // subtree before it destroys anything.
    element->setParent(Node::create("beatContentNode", line));

    removeFromParent(line);
    // A Ref tests false once its node is destroyed.
    EXPECT_FALSE(line);
    EXPECT_EQ(&ScorePools::take(pools::element), element.get());
}

TEST_F(DrawersTest, AParkedLineKeepsItsStavesAndGivesBackWhatWasDrawnOnThem) {
    Node& prototype = Node::create("lineNode");
    // Nested from the inside out, since the second argument is the parent: the path from the line
    // is contentNode, part1ContentNode, beatContentNode.
    Node::create("beatContentNode", Node::create("part1ContentNode", Node::create("contentNode", prototype)));
    // This pool is what separates the test from the one before: with it the line is parked rather
    // than destroyed. It must exist before the line is taken.
    ObjectPool::getInstance().createPool("lineNode", 1, prototype);
    const Ref<Node> line = ScorePools::take(pools::line);
    line->setName("lineNode-4");
    const Ref<Node> beats = line->find("contentNode/part1ContentNode/beatContentNode");
    const Ref<Node> element = ScorePools::take(pools::element);
    element->setParent(beats);

    removeFromParent(line);
    EXPECT_TRUE(line);
    EXPECT_TRUE(beats);
    // The stave node outlives the removal but has to be empty, or the next user of the line would
    // find old beats on it.
    EXPECT_EQ(beats->childCount(), 0);
    EXPECT_EQ(&ScorePools::take(pools::line), line.get());
    EXPECT_EQ(&ScorePools::take(pools::element), element.get());
}

TEST_F(DrawersTest, ThePoolsAndTheHookGoWithTheirLastUser) {
    // A second user comes and goes while the fixture's own component still lives, so the hook and
    // the pools have to stay.
    Node::create("second").addComponent<ScorePools>().node().destroy();
    EXPECT_TRUE(onRevemoFromParentHandle);
    EXPECT_TRUE(ObjectPool::getInstance().hasPool(pools::image));

    // Now the fixture's component, the last user, goes too.
    scorePools.node().destroy();
    EXPECT_FALSE(onRevemoFromParentHandle);
    EXPECT_FALSE(ObjectPool::getInstance().hasPool(pools::image));
}

} // namespace
} // namespace app
