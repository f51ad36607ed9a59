/*
 * Parses short texts in the score notation and checks what comes out: notes, playing order,
 * syllables, techniques, and the message when a text cannot be read. scoreOf supplies the header
 * that most texts leave out, and notesOf flattens the last bar into a string, so that a table row
 * can hold a text beside its meaning. Rejected texts go to parseScore directly, and their reasons
 * are picked up from the log.
 */
#include "base/Log.h"
#include "base/Text.h"
#include "platform/score/text/ScoreParser.h"
#include "tests/platform/score/OpenScore.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace platform::score {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A text that starts with '@' brings its own header and is taken as it is. A text that cannot be
// read has no value to give, so use this only for readable ones.
Score scoreOf(const std::string& bars, const ParseOptions& options = {}) {
    return parseScore(bars.starts_with('@') ? bars : "@Tab @M " + bars, options).value();
}

/// The last bar's beats as "string:fret" lists, a tied note with "~".
std::string notesOf(const std::string& bars) {
    // Bars before the last one serve as context, such as a chord shape or a note to tie from.
    const Score score = scoreOf(bars);
    return base::join(each(score.tracks[0].measures.back().beats(),
                           [](const Beat& beat) {
                               const auto text = [](const Note& note) {
                                   return fmt::format("{}{}:{}", note.effects.isTied ? "~" : "", note.string,
                                                      note.fret);
                               };
                               return beat.isRest() ? "o" : base::join(each(beat.notes, text), "+");
                           }),
                      " ");
}

TEST(ScoreParser, FindsTheNotesThatEachKindOfBeatMeans) {
    // In the first row T plays the bass of C, string 5 at fret 3. String 6 is silent in that
    // shape, so asking for it gives 5:3 as well. In the row with C:8-8-9-10-x-8 the bare C of the
    // second bar keeps the shape given before; string 5 is muted there, so 45 leaves 4:10.
    const std::pair<std::string, std::string> cases[] = {
        {"`4`, T 3 12 6, C;", "5:3 3:0 1:0+2:1 5:3"},
        {"`2`, d64 u33, D;", "4:0 3:2"},
        {"`2`, d56 33, D;", "4:0 3:2"},
        {"`2`, T T, C; G Am;", "6:3 5:0"},
        {"`4`, T T T T, C G.3;", "5:3 5:3 5:3 6:3"},
        {"`4`, T T T T, G.1 C.2;", "5:3 6:3 5:3 5:3"},
        {"`1`, 12, C; `2`, - 12, D;", "~1:0+~2:1 1:2+2:3"},
        {"`2`, - 3;", "o 3:0"},
        {"`2`, C4+E4 ~C4+G4;", "1:0+2:1 1:3+~2:1"},
        {"`2`, E4+G4 T+1:12, Am;", "1:3+2:5 1:12+5:0"},
        {"`1`, 16, C:88910108;", "1:8+6:8"},
        {"`1`, 45, C:8-8-9-10-x-8; C;", "4:10"},
        {"@Tab {\\capo 2} @M `2`, F#4 T, C;", "1:0 5:3"},
        {"@Tab {\\string 4} @M `2`, d A4, G7:2120xx;", "1:2+2:1+3:2+4:0 1:0"},
        {"@Tab @M {\\string 4}, `1`, o; {\\string 4}, `1`, 1, C;", "1:3"},
    };
    for (const auto& [text, notes] : cases)
        EXPECT_EQ(notesOf(text), notes) << text;
}

TEST(ScoreParser, ReadsWhatTheAppWrites) {
    const Score empty =
        scoreOf("@Tab {\\name \"test\" \\string 6 \\capo 0 }@M{ \\time 4/4 \\key C \\tempo 80 },`1`,o;");
    EXPECT_TRUE(empty.tracks[0].measures[0].beats()[0].isRest());

    const Score practice = scoreOf("@Tab {\\name \"test\" \\string 4 \\capo 1 } @M {\\time 3/4},`4 4 4 `,o o o ;"
                                   "{\\time 3/4},`4 8 8 4`,d41 33 - >xu12 ,C(3):3000.0 F:0102.2;C(3):3000;");
    const Track& track = practice.tracks[0];
    // Tuning starts with string 1 and leaves the capo out: with \capo 1 the open strings keep
    // their own pitches.
    EXPECT_THAT(track.tuning, ElementsAre(69, 64, 60, 67));
    EXPECT_EQ(track.instrument, instruments::ukulele);
    // The number after a chord's dot is the beat it falls on, here 0 and 2.
    EXPECT_THAT(each(track.measures[1].chords, &PlacedChord::beat), ElementsAre(0, 2));
    // The last bar states a chord alone and takes over rhythm, strokes, hold and dead note from
    // the bar before.
    const Voice& repeated = track.measures[2].beats();
    EXPECT_THAT(each(repeated, &Beat::isHeld), ElementsAre(false, false, true, false));
    EXPECT_EQ(repeated[0].effects.stroke, Stroke::Down);
    EXPECT_TRUE(repeated[3].isDead());
}

TEST(ScoreParser, UnfoldsRepeatsEndingsAndJumps) {
    // Bars count from 0. A repeat without a start mark goes back to the beginning or to just after
    // the previous repeat: in the second row bar 0 plays twice, then 1 2 1 2. A jump is taken
    // once, and the pass after it goes straight to the last ending: 0 1 0 2 3, then 0 2 3. to-coda
    // is ignored until ds-coda has sent the player back.
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"; {\\times 3};;", {0, 1, 0, 1, 0, 1, 2}},
        {"{\\times 2};; {\\times 2};", {0, 0, 1, 2, 1, 2}},
        {"; {\\repeat}; {\\ending 1 2}; {\\ending 1 2 \\times 3}; {\\ending 3};;", {0, 1, 2, 3, 1, 2, 3, 1, 4, 5}},
        {"{\\mark fine}; {\\jump dc-fine};", {0, 1, 0}},
        {"{\\jump dc};;", {0, 0, 1}},
        {"; {\\ending 1 \\times 2}; {\\ending 2}; {\\jump dc};", {0, 1, 0, 2, 3, 0, 2, 3}},
        {"; {\\mark segno \\jump to-coda}; {\\jump ds-coda}; {\\mark coda \\times 2};", {0, 1, 2, 1, 3, 3}},
    };
    for (const auto& [text, order] : cases)
        EXPECT_EQ(each(scoreOf(text).order, &PlayedBar::bar), order) << text;
}

TEST(ScoreParser, HandsSyllablesToTheBeatsThatAreSung) {
    const auto syllablesOf = [](const std::string& lyrics, bool tiesTakeSyllables = false) {
        const Score score =
            scoreOf("`8 8 8 8 4 4`, 1 - o 2 3 4, " + lyrics + ";", {.tiesTakeSyllables = tiesTakeSyllables});
        return each(score.tracks[0].measures[0].beats(), [](const Beat& beat) { return beat.syllables[0]; });
    };
    // The tie and the rest are passed over, "_" leaves the fourth beat without a syllable, and "+"
    // joins two characters on the fifth. Punctuation stays with the syllable before it.
    EXPECT_THAT(syllablesOf("\"我，_的+啊oh\""), ElementsAre("我，", "", "", "", "的+啊", "oh"));
    // With the option on, the tied second beat takes "di,", but the rest still takes nothing. The
    // ';' inside the quotes does not end the bar.
    EXPECT_THAT(syllablesOf("\"la; di, da\"", true), ElementsAre("la;", "di,", "", "da", "", ""));
}

TEST(ScoreParser, RunsATechniqueFromItsStartToItsEnd) {
    const Score score = scoreOf("`4`, 1 1(+ring +slur f) 1 1(-ring -slur); `2`, 1 1(p);");
    Voice beats = score.tracks[0].measures[0].beats();
    // Adds the first beat of the next bar, to show what carries over the bar line.
    beats.push_back(score.tracks[0].measures[1].beats()[0]);
    // Ringing includes the beat that ends it. The slur does not, since its last note leads to no
    // further one.
    EXPECT_THAT(each(beats, [](const Beat& beat) { return beat.notes[0].effects.isLetRing; }),
                ElementsAre(0, 1, 1, 1, 0));
    EXPECT_THAT(each(beats, [](const Beat& beat) { return beat.effects.isSlurredToNext; }), ElementsAre(0, 1, 1, 0, 0));
    // The f raises the velocity from its own beat onwards and into the next bar; the p comes one
    // beat after those looked at.
    EXPECT_THAT(each(beats, [](const Beat& beat) { return beat.velocityOf(beat.notes[0]); }),
                ElementsAre(79, 95, 95, 95, 95));
}

TEST(ScoreParser, KeepsTheBeatsOfACopyOrAMoveWhenTheParsedScoreGoes) {
    std::optional<Score> parsed = scoreOf("`4`, 1:3+2:5 d 3:0 o, C;");
    const Score copy = *parsed;
    Score moved = std::move(*parsed);
    // Destroys the source, so a copy or a moved score whose beats still pointed into it would now
    // read freed memory.
    parsed.reset();
    const auto notes = [](const Score& score) { return std::ssize(score.tracks[0].measures[0].beats()[1].notes); };
    EXPECT_EQ(notes(copy), 5);
    EXPECT_EQ(notes(moved), 5);
    moved = copy;
    // After the assignment the two scores must share no beats: the added note makes 3 in one and
    // leaves 2 in the other.
    moved.tracks[0].measures[0].voices[0][0].notes.push_back({.string = 6, .fret = 3});
    EXPECT_EQ(std::ssize(moved.tracks[0].measures[0].beats()[0].notes), 3);
    EXPECT_EQ(std::ssize(copy.tracks[0].measures[0].beats()[0].notes), 2);
}

TEST(ScoreParser, SaysWhereAndWhyItCannotRead) {
    // Columns count characters, not bytes: the two Chinese characters before "kapo" take one
    // column each, which puts it at 19. The long rows reach their limits by multiplication: 701
    // bars played 32 times are 22432, and 64 strums in each of 2000 bars are 128000.
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1, column 1: expected \"@Tab\""},
        {"@Tab @M", "no bar to play"},
        {"@Tab {\\name \"吉他\" \\kapo 2}", "line 1, column 19: \"kapo\" is no setting"},
        {"@Tab @M\n;\n  `4`, 1 2 3;", "line 3, column 3: the beats last 3/4 in a bar of 4/4"},
        {"@Tab @M `1`, 1", "expected ';'"},
        {"@Tab @M `1`, 1; {\\time 3/4}, C;", "in a bar of 3/4"},
        {"@Tab @M `3`, 1;", "no such duration"},
        {"@Tab @M `1`, 7:0;", "from 1 to 6"},
        {"@Tab @M `1`, E2+F2;", "no strings for these notes"},
        {"@Tab @M `1`, 2:1+2:3;", "no strings for these notes"},
        {"@Tab @M `1`, 6:1+E2;", "no strings for these notes"},
        {"@Tab @M `1`, 1(wobble);", "is no technique"},
        {"@Tab @M `1`, 1, H7;", "no shape is known"},
        {"@Tab @M `1`, 1, C:0102;", "each of 6 strings"},
        {"@Tab @M `1`, 1, \"一二\";", "more syllables"},
        {"@Tab @M {\\jump ds};", "mark that the score lacks"},
        {"@Tab @M ; {\\capo 2};", "cannot change"},
        {"@Tab @M ; @Tab @M {\\tempo 99};", "differs from the first track's"},
        {"@Tab @M " + std::string(700, ';') + "{\\times 32};", "too many bars"},
        {"@Tab @M `64`, " + base::replaceAll(std::string(64, 'd'), "d", "d ") + std::string(2000, ';'),
         "too many notes"},
    };
    for (const auto& [text, reason] : cases) {
        std::string logged;
        // Subscribed before parsing and dropped at the end of each round, so `logged` holds the
        // messages of this text alone. It is declared first because the callback writes to it.
        const base::LogSubscription log([&](const base::LogLine& line) { logged += line.text; });
        EXPECT_FALSE(parseScore(text)) << reason;
        EXPECT_THAT(logged, HasSubstr(reason));
    }
}

} // namespace
} // namespace platform::score
