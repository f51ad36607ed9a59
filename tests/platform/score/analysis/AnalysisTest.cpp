/*
 * Runs the pattern, section, role and chord analyses over one short performance and compares them
 * with results worked out by hand. The tests share `song` and name its measures by position from
 * 0, so changing or inserting a measure alters the numbers expected in several of them.
 */
#include "platform/score/analysis/ChordUsage.h"
#include "platform/score/analysis/Patterns.h"
#include "platform/score/arrangement/ChordDocuments.h"

#include <gtest/gtest.h>

namespace platform::score::analysis {
namespace {

// Frets start with string 1, the highest, and -1 is a string that is not played.
const Chord c{"C", {0, 1, 0, 2, 3, -1}};
const Chord g{"G", {3, 0, 0, 0, 2, 3}};
const Chord f{"F", {1, 1, 2, 3, 3, 1}};

/// A quarter note a letter: a string number, "U" or "D" for a strum, "o" for a rest.
PlayedMeasure measure(std::string_view beats, const std::map<int, Chord>& chords = {}) {
    PlayedMeasure result;
    for (const char letter : beats) {
        PlayedBeat beat{.seconds = 0.5f};
        if (letter == 'U' || letter == 'D') {
            beat.strings = {1, 2, 3};
            beat.strum = letter == 'U' ? Strum::Up : Strum::Down;
        } else if (letter != 'o') {
            beat.strings = {letter - '0'};
        }
        result.beats.push_back(beat);
    }
    // Chords are set by beat position once the beats exist; a key past the last beat would write
    // outside the vector.
    for (const auto& [beat, chord] : chords)
        result.beats[beat].chord = chord;
    return result;
}

// Measures 0 to 2 are picked, 3 is silent and 4 to 6 are strummed, the last one after a single
// bass note.
const Performance song{
    measure("5323", {{0, c}}), measure("6323", {{0, g}}),         measure("5321", {{0, c}}), measure("oooo"),
    measure("UDUD"),           measure("UDUD", {{0, f}, {2, g}}), measure("6UUD"),
};

TEST(Patterns, GroupsMeasuresWhateverTheirBassString) {
    const Patterns picked = brokenChordPatterns(song);
    // 5323 and 6323 differ in their first string alone and count as one type; 5321 ends on another
    // string and is a type of its own.
    EXPECT_EQ(picked.types, (std::vector<MeasureGroup>{{0, 1}, {2}}));
    EXPECT_EQ(picked.rhythms, (std::vector<MeasureGroup>{{0, 2}}));
    const Patterns strummed = strumPatterns(song);
    EXPECT_EQ(strummed.types, (std::vector<MeasureGroup>{{4, 5}, {6}}));
    // A stretch names its first and its last measure, both included.
    EXPECT_EQ(strummed.stretches, (std::vector<Stretch>{{4, 6}}));
}

TEST(Patterns, FoundMeasureByMeasureAsInTheWholeTrack) {
    TrackPatterns found;
    // Feeds the measures in playing order; the result must equal that of the functions which see
    // the whole track at once.
    for (const PlayedMeasure& played : song)
        found.add(played);
    EXPECT_EQ(found.textures(), texturesOf(song));
    for (const auto& [byMeasure, whole] :
         {std::pair{found.strums(), strumPatterns(song)}, std::pair{found.brokenChords(), brokenChordPatterns(song)}}) {
        EXPECT_EQ(byMeasure.stretches, whole.stretches);
        EXPECT_EQ(byMeasure.types, whole.types);
        EXPECT_EQ(byMeasure.rhythms, whole.rhythms);
        EXPECT_EQ(byMeasure.shortestBeats, whole.shortestBeats);
    }
}

TEST(Patterns, CutsSectionsAndFindsRoles) {
    // 99 lies past the seven measures and yields nothing. The section from 4 ends at 5 here, while
    // the larger numbers below let it run to the last measure.
    EXPECT_EQ(practiceSections(song, std::array{0, 1, 4, 99}, 2, 2), (std::vector<Stretch>{{0, 1}, {4, 5}}));
    EXPECT_EQ(practiceSections(song, std::array{1, 4}, 16, 8), (std::vector<Stretch>{{4, 6}}));
    // Measure 3 is all rests, so no section can start there.
    EXPECT_TRUE(practiceSections(song, std::array{3}, 16, 8).empty());
    const TrackRoles roles = sniffRoles(std::vector<Performance>{{}, {measure("1232")}, song});
    EXPECT_EQ(roles.melody, 1);
    EXPECT_EQ(roles.chords, 2);
}

TEST(ChordUsage, CountsAChangeAndItsReverseOnce) {
    const ChordUsage whole = chordUsageOf(song);
    // The chords run C G C F G. That is four changes but three pairs, because C to G and G to C
    // count together.
    ASSERT_EQ(whole.changes.size(), 3u);
    EXPECT_EQ(whole.changes[0].count, 2);
    EXPECT_EQ(whole.chords[1].beats, (std::set{0, 2}));
    EXPECT_EQ(whole.chords[1].shortestStay, 1);

    // Neither measure marks a chord of its own. C still holds from measure 2, and passing over the
    // chords of measure 5 counts as no change.
    const ChordUsage held = chordUsageOf(song, std::array{4, 6});
    EXPECT_EQ(held.chords.at(0).chord, c);
    EXPECT_TRUE(held.changes.empty());
}

TEST(ChordDocuments, ListTheChordsWithStringOneFirst) {
    const ChordTrack track{song, {64, 59, 55, 50, 45, 40}};
    // Third in the list is F, the third chord to appear, given in an easier form as Fmaj7.
    EXPECT_EQ(chordGradeData(track)["chords_list"][1][2].asText(),
              R"({"name":"Fmaj7","fretArr":[0,1,2,3,-1,-1],"fingerArr":[-1,1,2,3,-1,-1]})");
    EXPECT_EQ(chordScoreData(track)["rhy_chords"]["4"].dump(), R"({"all_chords":[0,2,1],"rhy_chords":[0,2,2,1]})");
}

} // namespace
} // namespace platform::score::analysis
