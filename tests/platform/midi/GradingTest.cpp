// The score player is the musician, and the audio engine grades what it hears of it.
#include "base/Text.h"
#include "platform/audio/AudioEntries.h"
#include "platform/midi/MidiEntries.h"
#include "tests/platform/midi/LaidOutScore.h"
#include "tests/platform/midi/Listening.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace platform::midi {
namespace {

// The audio advances by this step, and messages are collected after each one.
constexpr double Frame = 1 / 60.0;
// Given both to the room, in seconds, and to the engine, in milliseconds, so that the delay of the
// loop back is not graded as late playing.
constexpr float LatencyMilliseconds = 80;

// The capo stands before the tempo in the text, so the arguments are passed in the reverse of the
// parameter order.
std::string song(int tempo, int capo) {
    return fmt::format("@Tab {{\\capo {}}} @M {{\\tempo {}}}, `1`, o;"
                       "`4 8 8 4 8 8`, d d u d d u, C; G; Am; F;"
                       "`8`, T 3 2 3 1 3 2 3, C; G; Em; D;"
                       "`4`, 3:0 3:2 2:0 2:1; `4 4 2`, 1:0 1:3 1:5; `2`, T123 w, Am E;",
                       capo, tempo);
}

/// The share of the beats of `expected` that were right and on time while `played` sounded.
double perfectShare(const std::string& expected, const std::optional<std::string>& played) {
    engine::audioSystem().room().setLoopBack(LatencyMilliseconds / 1000);
    void* engine = audio::audioProcess_new(32000);
    audio::setFilterDB(-48);
    audio::audioProcess_setAudioEventDelay(engine, LatencyMilliseconds);
    audio::audioProcess_start(engine);
    audio::audioProcess_enableRecognize(engine, 1);
    // Without a played score nothing is started, and the engine listens to silence.
    if (played) {
        setMuiscScoreRender(&*LaidOutScore(*played), soundFont().c_str());
        start();
    }

    // Kept in a variable for the whole loop, because the track and the dispatched events point
    // into its layout.
    const LaidOutScore score(expected);
    const score::raw::TrackRender& track = (*score).trackRenderArr[0];
    int next = 0;
    int sent = 0;
    int perfect = 0;
    // The extra half second leaves time for the last beats to be heard and graded.
    for (double time = 0; time < (*score).totalTime + 0.5; time += Frame) {
        // Catches up with every beat that has come due, even several within one frame.
        for (; next < track.beatRenderLength && track.beatRenderArr[next].beatOffsetTime <= time; ++next) {
            const score::raw::BeatRender& beat = track.beatRenderArr[next];
            const audio::AudioEvent event{
                audio::getTimeStamp(), beat.beatTime, beat.soundArr, 2 * beat.length, next, track.tuneArr, 6,
                track._adKey};
            // Empty beats are passed over and not counted. The expected score needs at least one
            // other beat, or the share would be zero divided by zero.
            if (!beat.isEmpty) {
                audio::audioProcess_audioDispatch(engine, &event);
                ++sent;
            }
        }
        engine::audioSystem().advance(Frame);
        audio::deliverMessages([&](const std::string&, const std::string& payload) {
            const std::vector<std::string> fields = base::split(payload, '*');
            // The fourth field is read only if the first is not "0"; an offset of -3 still counts,
            // 4 does not.
            perfect += fields.at(0) != "0" && std::abs(std::stoi(fields.at(3))) <= 3;
        });
    }
    release();
    audio::audioProcess_free(engine);
    return static_cast<double>(perfect) / sent;
}

TEST(Grading, TheScorePlayersOwnPlayingIsPerfect) {
    for (const int tempo : {60, 160}) {
        for (const int capo : {0, 3}) {
            EXPECT_GE(perfectShare(song(tempo, capo), song(tempo, capo)), 0.95) << tempo << " capo " << capo;
        }
    }
}

TEST(Grading, SilenceAndATransposedTakeFail) {
    EXPECT_EQ(perfectShare(song(160, 0), std::nullopt), 0);
    // A capo one fret higher raises the whole take by a semitone.
    EXPECT_LT(perfectShare(song(160, 0), song(160, 1)), 0.1);
    EXPECT_LT(perfectShare(song(160, 0), song(160, 2)), 0.1);
}

} // namespace
} // namespace platform::midi
