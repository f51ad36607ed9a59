/*
 * Checks the rules that decide how a note is drawn: its text and colour, the technique and strum
 * signs beside it, the depth of chord digits, the corners of its block and whether its beat is in
 * view. The tests build small beats by hand, set the few fields that a rule reads and compare the
 * answer of a free function from NoteLook. Most answers depend on the arguments alone, but
 * noteColour also writes a drawn finger back into the beat, so the calls in its test depend on
 * their order.
 */
#include "app/game/NoteLook.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using namespace NoteLook;

// Each pair is a string index, counted from 0, and a fret. The order of the pairs becomes the
// order of the notes, which matters to the tests that ask for a note by its index.
BeatRender beatOf(std::vector<std::pair<int, int>> stringsAndFrets) {
    BeatRender beat;
    beat.noteRenderArr = List<NoteRender>::ofSize(stringsAndFrets.size());
    for (int i = 0; i < beat.noteRenderArr.size(); ++i) {
        beat.noteRenderArr[i].index = stringsAndFrets[i].first;
        beat.noteRenderArr[i].fret = stringsAndFrets[i].second;
    }
    return beat;
}

TEST(NoteLookTest, FretsShowTheirDigitsTheMarkerOrNothing) {
    EXPECT_EQ(fretText(3, false), "3");
    EXPECT_EQ(fretText(12, false), "12");
    EXPECT_EQ(fretText(12, true), chordToneMarker);
    EXPECT_EQ(fretText(-1, false), "");
}

TEST(NoteLookTest, NotesAreColouredByFingerAndAMissingFingerIsDrawnOnce) {
    std::mt19937 random(7);
    BeatRender beat = beatOf({{0, 0}, {1, 3}, {2, -1}});
    EXPECT_EQ(noteColour(beat, 0, false, random), fingerColorArr[openString]);
    EXPECT_EQ(noteColour(beat, 2, false, random), fingerColorArr[openString]);
    // Note 1 is fretted but has no finger yet. This call draws one and stores it in fingerArr,
    // which grows to one entry for each of the three notes; the loop below then gets the same
    // colour because the stored finger is read again.
    const Color drawn = noteColour(beat, 1, false, random);
    ASSERT_EQ(beat.fingerArr.size(), 3);
    EXPECT_GE(beat.fingerArr[1], 0);
    EXPECT_LT(beat.fingerArr[1], 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(noteColour(beat, 1, false, random), drawn);
    EXPECT_EQ(noteColour(beat, 1, true, random), chordColorArr[1]);

    // A stored finger outside 0 to 4 is not drawn anew: it falls back to the open string's colour.
    beat.fingerArr[1] = 9;
    EXPECT_EQ(noteColour(beat, 1, false, random), fingerColorArr[openString]);
    EXPECT_EQ(fingerColorArr[openString], rgba(94, 159, 149, 219));
}

TEST(NoteLookTest, TheChordShapeInForceComesFromTheBeatOrEarlierInItsMeasure) {
    List<BeatRender> beats = List<BeatRender>::ofSize(4);
    for (int i = 0; i < 4; ++i) {
        beats[i] = beatOf({{1, 1}});
        // i / 2 puts beats 0 and 1 in measure 0 and beats 2 and 3 in measure 1, so the shape set
        // on beat 0 reaches beat 1 but stops at the bar line.
        beats[i].measureRenderIndex = beats[i].measureInforIndex = i / 2;
        beats[i].beatInMeasureIndex = i % 2;
    }
    beats[0].fretArr = {0, 1, 0, 2, 3, -1};
    EXPECT_TRUE(findPreChord(beats, 1));
    EXPECT_FALSE(findPreChord(beats, 2));
    EXPECT_FALSE(findPreChord(beats, 3));

    // The shape holds fret 1 at index 1, so string 1 at fret 1 matches and fret 2 does not. String
    // 9 lies past the six entries and must give false.
    EXPECT_TRUE(isChordTone(beats, 1, 1, 1, {0}));
    EXPECT_FALSE(isChordTone(beats, 1, 1, 2, {0}));
    EXPECT_FALSE(isChordTone(beats, 1, 1, 1, {}));
    EXPECT_FALSE(isChordTone(beats, 1, 9, 1, {0}));
}

TEST(NoteLookTest, TechniqueLabelsNeedTheNoteThatTheyMoveInto) {
    BeatRender hammer = beatOf({{2, 5}, {3, 5}});
    hammer.noteRenderArr[0].isHammerOnOrPullOff = 1;
    hammer.noteRenderArr[1].isHammerOnOrPullOff = 1;
    // Fret 5 to 7 on the same string rises and gives a hammer-on; 5 to 3 below falls and gives a
    // pull-off.
    const BeatRender higher = beatOf({{2, 7}});
    const auto labels = techniqueLabels(hammer, 0, &higher);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].technique, TechniqueLabel::hammerOn);
    const BeatRender lower = beatOf({{2, 3}});
    ASSERT_EQ(techniqueLabels(hammer, 0, &lower).size(), 1u);
    EXPECT_EQ(techniqueLabels(hammer, 0, &lower)[0].technique, TechniqueLabel::pullOff);
    // Note 1 has no partner in a beat of one note, and a different string or the same fret asks for no label.
    EXPECT_TRUE(techniqueLabels(hammer, 1, &higher).empty());
    EXPECT_TRUE(techniqueLabels(hammer, 0, nullptr).empty());
    EXPECT_TRUE(techniqueLabels(hammer, 0, &hammer).empty());

    BeatRender slide = beatOf({{4, 5}, {2, 5}});
    slide.noteRenderArr[1].slide = 1;
    // String 2 comes second in the sliding beat but first here, and the slide from fret 5 to 7 is
    // still labelled.
    const BeatRender held = beatOf({{2, 7}, {4, 5}});
    const auto slides = techniqueLabels(slide, 1, &held);
    ASSERT_EQ(slides.size(), 1u);
    EXPECT_EQ(slides[0].technique, TechniqueLabel::slide);
    EXPECT_TRUE(slides[0].reachesOver);
}

TEST(NoteLookTest, StrumsShowAnArrowOrAnArpeggioSign) {
    BeatRender one = beatOf({{2, 0}});
    one.upStroke = 16;
    EXPECT_FALSE(strumSign(one, 1, 6, 0.6f).arpeggio);
    EXPECT_FLOAT_EQ(strumSign(one, 1.5f, 6, 0.6f).length, 0.5f * 1.5f + 0.6f);

    BeatRender three = beatOf({{0, 0}, {1, 1}, {2, 0}});
    three.upStroke = 16;
    // The same stroke value that gives one note an arrow gives three notes an arpeggio sign, of
    // length (1 + 0.6) * 0.5 = 0.8.
    const StrumSign rolled = strumSign(three, 1, 6, 0.6f);
    EXPECT_TRUE(rolled.arpeggio);
    EXPECT_FLOAT_EQ(rolled.length, (1 + 0.6f) * 0.5f);
    EXPECT_EQ(rolled.euler, glm::vec3(180, 180, 180));
    EXPECT_FLOAT_EQ(rolled.position.y, 3 - 2 + 1.2f - 0.4f);
    EXPECT_FLOAT_EQ(rolled.position.z, -0.65f);
    three.upStroke = 32;
    EXPECT_FALSE(strumSign(three, 1, 6, 0.6f).arpeggio);
    EXPECT_FALSE(isRolled(three));
    three.upStroke = 0;
    three.downStroke = 1;
    EXPECT_TRUE(isRolled(three));
}

TEST(NoteLookTest, ChordDigitsStandOnTheirStringsDepth) {
    const BeatRender strum = beatOf({{0, 0}, {1, 1}, {2, 0}});
    EXPECT_EQ(chordDigitDepth(strum, 0, 6), 3);
    EXPECT_EQ(chordDigitDepth(strum, 2, 6), 5);
    // Index 3 is past the strum's last note, and a count of 5 has no depth either, so callers must
    // handle an empty answer.
    EXPECT_FALSE(chordDigitDepth(strum, 3, 6));
    EXPECT_FALSE(chordDigitDepth(strum, 0, 5));
    EXPECT_EQ(chordDigitDepth(beatOf({{0, 0}, {3, 2}}), 1, 4), 3);
}

TEST(NoteLookTest, BlocksSpanTheirSizeLessAHairAndBeatsShowInsideTheWindow) {
    const auto corners = SaveNodeScaleInfo({1, 0, 2}, {0.5f, 0.6f, 1});
    EXPECT_EQ(corners[3], glm::vec3(1, 0, 2));
    // The block starts at corner 3 and loses 0.01 in x and z only: 1 + 0.5 - 0.01 = 1.49, while
    // the height stays 0.6.
    EXPECT_FLOAT_EQ(corners[5].x, 1.49f);
    EXPECT_FLOAT_EQ(corners[5].y, 0.6f);
    EXPECT_FLOAT_EQ(corners[5].z, 2.99f);

    EXPECT_TRUE(beatShown(19.9f, 0, 3));
    EXPECT_FALSE(beatShown(20, 0, 3));
    EXPECT_FALSE(beatShown(5, -11.1f, 3));
}

} // namespace
} // namespace app
