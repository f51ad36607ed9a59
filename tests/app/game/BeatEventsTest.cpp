/*
 * Checks what BeatEvents tells the audio side about a beat, and two stateless rules: the points
 * for a status and the parsing of host messages. The fixture tests turn score text into a laid-out
 * track with test::gameTrack, skip the lead-in with firstNoted, and ask for events by beat index.
 * The BeatEvents object remembers whether an event was already asked for in the current run, so
 * the order of calls within a test matters.
 */
#include "app/game/BeatEvents.h"
#include "tests/app/game/GameTrack.h"

#include <gmock/gmock.h>

namespace app {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class BeatEventsTest : public testing::Test {
protected:
    // value() throws when there is no event, so a wrong beat index fails the test instead of
    // yielding a default event.
    BeatEvents::AudioEvent at(const TrackRender& track, int beat, float speed = 1) {
        return events.next(track, beat, speed, true, 0).value();
    }
    /// The first beat after the lead-in.
    static int firstNoted(const TrackRender& track) {
        int beat = 0;
        // The loop has no bound, so the track must hold at least one beat with notes.
        while (track.beatRenderArr[beat].noteRenderArr.empty())
            ++beat;
        return beat;
    }
    // The parser keeps the score between parseStr and render without a handle, so each test ends
    // by clearing it.
    void TearDown() override { BGTParse::bgt_free(); }

    BeatEvents events;
};

// At tempo 120 a quarter lasts 0.5 s. The first beat takes in the tied beat right after it but not
// the second tie, giving 0.5 + 0.5 = 1, and half speed doubles that to 2. The last beat has
// nothing tied after it, so it stays 0.5 before the division.
TEST_F(BeatEventsTest, ATiedNextBeatLengthensTheBeatAndTheSpeedDividesIt) {
    const TrackRender track = test::gameTrack("`4`, 1:0 - - 2:1;");
    const int first = firstNoted(track);
    EXPECT_FLOAT_EQ(at(track, first).duration, 1);
    EXPECT_FLOAT_EQ(at(track, first, 0.5f).duration, 2);
    EXPECT_FLOAT_EQ(at(track, first + 3, 1.5f).duration, 0.5f / 1.5f);
    EXPECT_FALSE(events.next(track, 99, 1, true, 0));
}

TEST_F(BeatEventsTest, OnlyTheFirstEventOfARunIsFirstAndBeatZeroHasNoneBeforeIt) {
    const TrackRender track = test::gameTrack("`4`, 1:0 1:0 1:0 1:0;");
    const auto lead = at(track, 0);
    EXPECT_EQ(lead.sfft_isFirst, 1);
    EXPECT_EQ(lead.sfft_isBeforeSame, 0);
    EXPECT_TRUE(lead.sfft_tieFreArr.empty());
    const int noted = firstNoted(track);
    const auto first = at(track, noted);
    // Beat 0 has already used up the run's first event, although it was a rest.
    EXPECT_EQ(first.sfft_isFirst, 0);
    EXPECT_EQ(first.sfft_isBeforeSame, 0);
    EXPECT_EQ(at(track, noted + 1).sfft_isBeforeSame, 1);
    // A new run may begin in the middle of the track: the flag follows the calls, not the beat
    // index.
    events.beginRun();
    EXPECT_EQ(at(track, noted + 2).sfft_isFirst, 1);

    // With the fourth argument false the event carries no reference pitches; the last argument
    // comes back as the time stamp.
    const auto plain = events.next(track, noted + 1, 1, false, 42).value();
    EXPECT_EQ(plain.sfftFlag, 0);
    EXPECT_EQ(plain.timeStamp, 42u);
    EXPECT_TRUE(plain.sfft_referFreArr.empty());
}

TEST_F(BeatEventsTest, QuickRepeatedStrumsTakeTurnsToNeedAnAttack) {
    std::string strums = "`16`,";
    for (int i = 0; i < 16; ++i)
        strums += " 2:1+1:0(down)";
    const TrackRender track = test::gameTrack(strums + ";");
    std::vector<int> detects;
    // The beats are asked for in playing order, one after another, and the flag alternates
    // starting from 1.
    for (int beat = firstNoted(track); beat < firstNoted(track) + 5; ++beat)
        detects.push_back(at(track, beat).sfft_enableDetectEndPoint);
    EXPECT_THAT(detects, ElementsAre(1, 0, 1, 0, 1));
}

// String 3 is played twice and its later fret counts: 55 + 4 + 2 = MIDI 61, or 277.2 Hz. String 2
// gives 59 + 3 + 2 = 64, or 329.6 Hz, and the open first string 64 + 2 = 66, or 370.0 Hz.
TEST_F(BeatEventsTest, RingingStringsLeaveOutTheBeatsOwnAndPitchesCountTheCapo) {
    const TrackRender track = test::gameTrack("`8`, 3:2 2:3 3:4 1:0 o o o o;", 6, 2);
    const auto event = at(track, firstNoted(track) + 3);
    EXPECT_THAT(event.soundArr, ElementsAre(1, 0));
    // Strings 2 and 3 still ring; string 1 is this beat's own. Each frequency counts the capo's two frets.
    EXPECT_THAT(event.sfft_tieFreArr, ElementsAre(FloatNear(277.2f, 1), FloatNear(329.6f, 1)));
    EXPECT_THAT(event.sfft_referFreArr, ElementsAre(FloatNear(370.0f, 1)));
}

TEST_F(BeatEventsTest, NotesWhosePitchThePlayerMovesAreKnownByTheirAttack) {
    const TrackRender track = test::gameTrack("`4`, 3:7(bend) 3:7(bend-release) 3:7(prebend) 1:7(from-below);"
                                              "`4`, 1:7(from-above) 3:5(whammy=1) 2:5(vibrato) 2:5(wide-vibrato);"
                                              "`4`, 3:5(trill) 4:0+1:7(from-below) 1:7(slide) 1:9;");
    const int first = firstNoted(track);
    for (int beat = first; beat < first + 9; ++beat) {
        const auto event = at(track, beat);
        // soundArr holds string and fret in pairs, so index 1 is the first note's fret; -1 there
        // means no fixed pitch to expect.
        EXPECT_EQ(event.soundArr[1], -1) << beat;
        EXPECT_TRUE(event.sfft_referFreArr.empty()) << beat;
    }
    // The held note beside it is still listened for, and a slide from a note into the next moves neither's attack.
    const auto withHeld = at(track, first + 9);
    EXPECT_THAT(withHeld.soundArr, ElementsAre(1, -1, 4, 0));
    EXPECT_THAT(withHeld.sfft_referFreArr, ElementsAre(FloatNear(146.8f, 0.5f)));
    EXPECT_THAT(at(track, first + 10).soundArr, ElementsAre(1, 7));
}

TEST(BeatEventsRulesTest, StatusesEarnTheirPoints) {
    // Statuses outside 1 to 5 earn nothing, negative ones included.
    const std::vector<std::pair<int, int>> cases = {{0, 0},  {1, 40}, {2, 60}, {3, 60},
                                                    {4, 50}, {5, 60}, {6, 0},  {-1, 0}};
    for (const auto& [status, points] : cases)
        EXPECT_EQ(BeatEvents::pointsFor(status), points) << status;
}

TEST(BeatEventsRulesTest, HostMessagesNeedADashAndReadBadFieldsAsZero) {
    // Without a dash there is no verdict at all, while an unreadable or empty field still gives
    // one with a zero. A third field is ignored: "1-2-3" reads as status 1, beat 1's index field
    // 2.
    const std::vector<std::tuple<std::string, bool, int, int>> cases = {{"5-12", true, 5, 12}, {"x-3", true, 0, 3},
                                                                        {"4-", true, 4, 0},    {"1-2-3", true, 1, 2},
                                                                        {"512", false, 0, 0},  {"", false, 0, 0}};
    for (const auto& [text, parsed, status, index] : cases) {
        const auto verdict = BeatEvents::parseHostMessage(text);
        ASSERT_EQ(verdict.has_value(), parsed) << text;
        if (verdict) {
            EXPECT_EQ(verdict->status, status) << text;
            EXPECT_EQ(verdict->beatIndex, index) << text;
        }
    }
}

} // namespace
} // namespace app
