/*
 * Checks what the practice listener is told to expect for each beat, and which of its results are
 * then accepted. One group parses a short score and asks for the events of given beats; the other
 * drives the bookkeeping of sent, withdrawn and answered beats by index alone. Events depend on
 * the ones asked for before them in a run, so the order of calls matters in both.
 */
#include "app/score/practice/ExpectedNotes.h"

#include "app/native/score/BGTParse.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// The parser's state is global, so the score parsed by a test is freed in its tear-down.
class ExpectedNotesTest : public testing::Test {
protected:
    /// One guitar track after a bar's rest.
    const TrackRender& load(std::string_view bars, int capo = 0) {
        BGTParse::parseStr(fmt::format(R"(@Tab {{\string 6 \capo {}}} @M {{\time 4/4 \tempo 120}}, {})", capo, bars),
                           BgtConfig(1));
        _render = BGTParse::render({.spaceHeight = 20, .baseNoteWidth = 20});
        // The run begins afresh with each score, so the first note asked for is marked as first.
        notes.beginRun();
        return _render.trackRenderArr[0];
    }
    std::optional<ExpectedNotes::AudioEvent> at(std::vector<int> beats, bool isTablature = true) {
        // The list must not be empty, as its front names the beat that leads the event.
        return notes.next(_render.trackRenderArr[0], isTablature, beats.front(), beats);
    }
    void TearDown() override { BGTParse::bgt_free(); }

    ExpectedNotes notes;

private:
    MusicScoreRender _render;
};

TEST_F(ExpectedNotesTest, RestsAndTiedBeatsAreNotListenedForAndDoNotBeginTheRun) {
    TrackRender track = load("`4`, 1:0 1:0 2:1 2:1;");
    track.beatRenderArr[1].noteRenderArr[0].isTied = 1;

    EXPECT_FALSE(at({0}));
    EXPECT_FALSE(at({1}));
    // The rest and the tied beat gave no event and did not use up the first mark, so it falls to
    // beat 2.
    EXPECT_EQ(at({2})->sfft_isFirst, 1);
    EXPECT_EQ(at({3})->sfft_isBeforeSame, 0);
    const auto repeated = at({4});
    EXPECT_EQ(repeated->sfft_isFirst, 0);
    // Beat 4 plays 2:1 just as beat 3 did, whereas beat 3 followed another note.
    EXPECT_EQ(repeated->sfft_isBeforeSame, 1);
}

TEST(ExpectedResults, OnlyTheEventsSentAwaitAResultEachTillTheRunOrLoopPassEnds) {
    ExpectedNotes notes;
    EXPECT_FALSE(notes.takeResult(1)) << "nothing asked for yet";
    for (const int index : {1, 2, 4})
        notes.sent(index);
    EXPECT_TRUE(notes.takeResult(2));
    EXPECT_FALSE(notes.takeResult(2)) << "a second result for one beat";
    EXPECT_FALSE(notes.takeResult(3));
    // Taking the unanswered beats also clears them, so the late result for 4 is refused.
    EXPECT_THAT(notes.takeUnanswered(), ElementsAre(1, 4));
    EXPECT_FALSE(notes.takeResult(4)) << "a result that comes once the run is over";

    // The last pass of a loop, or the run before, leaves nothing to await.
    notes.sent(5);
    notes.beginPass();
    EXPECT_FALSE(notes.takeResult(5));
    notes.sent(6);
    notes.beginRun();
    EXPECT_FALSE(notes.takeResult(6));
    EXPECT_THAT(notes.takeUnanswered(), ElementsAre());
}

// A pause withdraws what is still owed; the engine tells each withdrawn result all the same, and before the result of
// that beat asked for again, which alone counts.
TEST(ExpectedResults, AWithdrawnBeatIsGradedOnlyOnItsSecondAsking) {
    ExpectedNotes notes;
    EXPECT_EQ(notes.withdraw(), std::nullopt);
    for (const int index : {1, 2, 3})
        notes.sent(index);
    EXPECT_TRUE(notes.takeResult(1));
    // The earliest beat still awaited is returned, the place to resume from; 1 was answered
    // already.
    EXPECT_EQ(notes.withdraw(), 2);
    EXPECT_THAT(notes.takeUnanswered(), ElementsAre()) << "a run that ends in the pause owes nothing";

    notes.sent(2);
    // Beat 2 now has two results coming, and the first to arrive belongs to the withdrawn asking,
    // so it is used up without counting.
    EXPECT_FALSE(notes.takeResult(2)) << "the withdrawn asking";
    EXPECT_TRUE(notes.takeResult(2));
    EXPECT_FALSE(notes.takeResult(3)) << "withdrawn and not asked for again";
    notes.sent(3);
    EXPECT_TRUE(notes.takeResult(3));

    // A new engine owes nothing that the old one was asked.
    notes.sent(4);
    notes.withdraw();
    // Without this call the next result for beat 4 would be taken for the withdrawn one.
    notes.forgetOwed();
    notes.sent(4);
    EXPECT_TRUE(notes.takeResult(4));
}

TEST_F(ExpectedNotesTest, BeatsThatStartTogetherAreOneEventOfTheShortestLength) {
    load("`2 4 4`, 1:0 2:1 3:2;");
    const auto event = at({1, 2, 3});
    // The sounds are pairs of string and fret, one after another.
    EXPECT_THAT(event->soundArr, ElementsAre(1, 0, 2, 1, 3, 2));
    EXPECT_EQ(event->sfft_referFreArr.size(), 3);
    // At tempo 120 the half note lasts 1 second and the quarters 0.5, so the event takes 0.5.
    EXPECT_FLOAT_EQ(event->duration, 0.5f);
}

TEST_F(ExpectedNotesTest, HarmonicsAreHeardAtTheirOvertoneAndDeadStringsByTheirAttack) {
    load("`4`, 4:7(harmonic) 4:12(harmonic) 4:x+3:x+2:x(down) 4:2+3:x;", 2);
    const auto seventh = at({1});
    // The harmonic at fret 7 sounds an octave and a fifth above the open string, 12 + 7 = 19
    // frets; the capo is left out here but counts in the frequency.
    EXPECT_THAT(seventh->soundArr, ElementsAre(4, 19));
    EXPECT_THAT(seventh->sfft_referFreArr, ElementsAre(FloatNear(493.9f, 0.5f)));
    EXPECT_THAT(at({2})->soundArr, ElementsAre(4, 12));

    const auto dead = at({3});
    // A dead string has fret -1 and adds no frequency. Strings come in rising order, though the
    // score names 4 first.
    EXPECT_THAT(dead->soundArr, ElementsAre(2, -1, 3, -1, 4, -1));
    EXPECT_TRUE(dead->sfft_referFreArr.empty());
    const auto half = at({4});
    EXPECT_THAT(half->soundArr, ElementsAre(3, -1, 4, 2));
    EXPECT_THAT(half->sfft_referFreArr, ElementsAre(FloatNear(185, 0.5f)));
}

TEST_F(ExpectedNotesTest, RecentStringsRingOnAtTheirCapoPitch) {
    load("`4`, 6:0 5:0 1:3 1:3;", 2);
    const auto event = at({3});
    EXPECT_THAT(event->sfft_referFreArr, ElementsAre(FloatNear(440, 0.5f)));
    // The one ringing string listed is the fifth, played just before: open A raised by the capo's
    // two frets is B, about 123.5 Hz. The sixth, a beat earlier, is not among them.
    EXPECT_THAT(event->sfft_tieFreArr, ElementsAre(FloatNear(123.5f, 0.5f)));
    // Outside tablature the list is unset, not merely empty.
    EXPECT_FALSE(at({3}, false)->sfft_tieFreArr);
}

TEST_F(ExpectedNotesTest, OnlyEverySecondQuickStrumNeedsItsOwnAttack) {
    load("`16 16 16 16 2.`, d u d u d, C;");
    std::vector<int> detects;
    for (int beat = 1; beat <= 5; ++beat)
        detects.push_back(at({beat})->sfft_enableDetectEndPoint);
    // The quick strums alternate, starting with one that needs its attack.
    EXPECT_THAT(detects, ElementsAre(1, 0, 1, 0, 1));
}

} // namespace
} // namespace app
