/*
 * Runs the audioProcess and audioRecord entry points against a simulated audio system whose clock
 * the tests move by hand. A test puts sound or a loop-back into the room, advances time, and
 * compares the text payloads that come out of deliverMessages. Because the audio system is reached
 * through audioSystem() and not owned by the fixture, each test gets a new handle and leaves an
 * emptied room behind.
 */
#include "platform/audio/AudioEntries.h"

#include "platform/audio/EchoSuppressor.h"
#include "platform/audio/LatencyTest.h"
#include "tests/engine/audio/TestSounds.h"

#include <gmock/gmock.h>
#include <random>

namespace platform::audio {
namespace {

using namespace engine;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;

Sound pluck(std::vector<double> frequencies, double silence = 0) {
    Sound sound{MixRate, 1, std::vector<float>(framesIn(silence + 1))};
    for (const double frequency : frequencies) {
        for (int harmonic = 1; harmonic <= 6; ++harmonic) {
            const auto partial = tone(frequency * harmonic, 1).samples;
            for (size_t i = 0; i < partial.size(); ++i) {
                sound.samples[framesIn(silence) + i] += partial[i] * std::exp(-4 * secondsOf(i)) / (3 * harmonic);
            }
        }
    }
    return sound;
}

class AudioEntries : public testing::Test {
protected:
    AudioEntries() { audioProcess_start(handle); }
    ~AudioEntries() override {
        audioProcess_free(handle);
        // Takes back what a test changed, such as a loop-back or a missing microphone, before the
        // next test runs.
        audioSystem().room() = {};
    }

    std::vector<std::string> payloadsAfter(double seconds) {
        audioSystem().advance(seconds);
        std::vector<std::string> payloads;
        deliverMessages([&](const std::string&, const std::string& payload) { payloads.push_back(payload); });
        return payloads;
    }

    // Returns a string by value. In saved(...).c_str() it lives until the end of the full
    // expression; a pointer used later needs the string kept in a variable.
    std::string saved(const char* name, const Sound& sound) {
        writeSound(folder.path() / name, sound);
        return folder.path() / name;
    }

    base::TemporaryFolder folder;
    // Initialised before the constructor's body, which starts it. The destructor's body frees it
    // while the folder declared above still exists.
    void* handle = audioProcess_new(32000);
};

TEST_F(AudioEntries, ReadsAPitchAndChecksAChord) {
    audioProcess_enableTuneCal(handle, 1);
    audioSystem().room().play(pluck({110}));
    EXPECT_NEAR(std::stod(payloadsAfter(0.5).at(10)), 110, 0.2);
    // The chord check below expects exactly one payload, so pitch readings must have stopped by
    // then.
    audioProcess_enableTuneCal(handle, 0);

    // Pairs of string, counted from 0 at the highest, and fret. The pair 1, 1 is B3 raised a
    // semitone: 246.94 Hz becomes 261.63 Hz.
    const int32_t pairs[] = {0, 0, 1, 1, 2, 0};
    EXPECT_NEAR(audioProcess_setChordFreArr(handle, pairs, 6, nullptr, 0)[1], 261.63, 0.01);
    audioProcess_enableChordCal(handle, 1);
    audioSystem().room().play(pluck({329.63, 261.63, 196}, 1));
    EXPECT_THAT(payloadsAfter(2), ElementsAre(testing::MatchesRegex("1-3-0-.,.,.-329.63,261.63,196.00")));
}

TEST_F(AudioEntries, GradesBeatsWithTheCapoAndTheLatency) {
    const uint8_t tuning[] = {64, 59, 55, 50, 45, 40};
    // String 3, open. Strings count from 1 here, so this is the G string, 55 in the tuning; _adKey
    // adds 2, giving 57, which is 220 Hz. The 196 Hz of the second pass is the same string without
    // the capo, and must be graded wrong.
    const int32_t note[] = {3, 0};
    AudioEvent event{};
    event.duration = 1;
    event.soundArr = note;
    event.soundLength = 2;
    event._tuneArr = tuning;
    event._stringNum = 6;
    event._adKey = 2;
    audioProcess_setAudioEventDelay(handle, 200);
    audioSystem().advance(0.7);
    audioProcess_enableRecognize(handle, 1);
    audioSystem().advance(0.5);
    for (const auto& [frequency, result] : {std::pair{220, R"(^1\*0\*1\*-?[01]\*)"}, {196, R"(^0\*1\*)"}}) {
        event.timeStamp = getTimeStamp();
        audioProcess_audioDispatch(handle, &event);
        // The pluck comes 0.2 s after the time stamp, which the delay of 200 ms makes up for, so
        // the offset may be at most one step.
        audioSystem().room().play(pluck({1.0 * frequency}, 0.2));
        EXPECT_THAT(payloadsAfter(1.5), ElementsAre(ContainsRegex(result)));
        ++event.beatIndex;
    }
}

TEST_F(AudioEntries, PlaysAListPastBadClipsAndReportsItsEndOnce) {
    const std::string clip = saved("a.mp3", tone(440, 0.5, 44100));
    // The missing and the null entry add no length: the two clips of 0.5 s make the 1.000 reported
    // below.
    const char* paths[] = {clip.c_str(), "/missing.mp3", nullptr, clip.c_str()};
    audioProcess_addAudioTrackAppendFileNameArr(handle, paths, 4, nullptr);
    audioProcess_enableAPTrackPlay(handle, 0);
    audioProcess_playTrack(handle, 0);
    EXPECT_THAT(payloadsAfter(2), IsEmpty());
    // Playback begins here without another playTrack, and from the start: the end falls between
    // 0.95 and 1.05 s from now, so the 2 s before did not count.
    audioProcess_enableAPTrackPlay(handle, 1);
    EXPECT_THAT(payloadsAfter(0.95), IsEmpty());
    EXPECT_THAT(payloadsAfter(0.1), ElementsAre("0-1.000"));
    EXPECT_THAT(payloadsAfter(1), IsEmpty());

    // The last 0.4 s at half speed take 0.8 s, so the end falls after the first 0.7 s and before
    // 0.9 s. The pitch stays at 440 Hz, and the report still gives the whole length.
    audioProcess_setTrackStartTime(handle, 0, 0.6f);
    audioProcess_setTrackSpeed(handle, 0, 0.5f);
    audioProcess_playTrack(handle, 0);
    EXPECT_NEAR(frequencyOf(outputOf(0.6)), 440, 8);
    EXPECT_THAT(payloadsAfter(0.1), IsEmpty());
    EXPECT_THAT(payloadsAfter(0.2), ElementsAre("0-1.000"));

    audioProcess_playTrack(handle, 0);
    // Advancing without delivering leaves an end report waiting. After the stop, the list expected
    // below has no room for one from track 0.
    audioSystem().advance(2);
    audioProcess_stopTrack(handle, 0);
    // This becomes track 1, the second one added, whatever the 0 says. With no readable file its
    // length is 0.000 and it ends at once.
    audioProcess_addAudioTrackFileName(handle, 0, "/missing.mp3", nullptr);
    audioProcess_playTrack(handle, 1);
    EXPECT_THAT(payloadsAfter(0.1), ElementsAre("1-0.000"));
}

TEST_F(AudioEntries, EncodesAPausedAndResumedRecording) {
    // The handler captures nothing, so the count has to be static, and is reset in case the test
    // runs again in one process.
    static int successes;
    successes = 0;
    const base::Path wav = folder.path() / "take.wav";
    const base::Path mp3 = folder.path() / "take.mp3";
    audioRecord_setSuccessHandler(handle, [] { ++successes; });
    audioRecord_startRecord(handle, wav.c_str());
    // Each step follows a second of its own: one recorded, one paused, one recorded. That makes
    // the 2 s expected of the MP3.
    for (const auto step : {audioRecord_pauseRecord, audioRecord_resumeRecord, audioRecord_stopRecord}) {
        audioSystem().advance(1);
        step(handle);
    }
    audioRecord_encodeToMp3(handle, "/missing.wav", mp3.c_str());
    audioRecord_encodeToMp3(handle, wav.c_str(), mp3.c_str());
    payloadsAfter(0.1);
    EXPECT_EQ(successes, 1);
    EXPECT_NEAR(readSound(mp3).value().seconds(), 2, 0.01);
}

TEST_F(AudioEntries, MeasuresALoopBackAndAnswersDespiteHeadphones) {
    void* test = audioProcess_createAudioDelayTest(saved("test.mp3", makeLatencyTestSound()).c_str());
    audioProcess_startAudioDelayTest(test);
    EXPECT_THAT(payloadsAfter(3), ElementsAre("1-1.0"));

    audioSystem().room().setLoopBack(0.137, 0.2f);
    audioProcess_startAudioDelayTest(test);
    // Skips the two characters before the number, which is the delay in milliseconds.
    EXPECT_NEAR(std::stod(payloadsAfter(3).at(0).substr(2)), 137, 1);

    audioSystem().room().setHasMicrophone(false);
    audioProcess_startAudioDelayTest(test);
    EXPECT_THAT(payloadsAfter(5), IsEmpty());
    audioProcess_destroyAudioDelayTest(test);
}

TEST_F(AudioEntries, SuppressesTheEchoOfATrack) {
    Sound noise{MixRate, 1, std::vector<float>(framesIn(5))};
    std::minstd_rand random;
    std::ranges::generate(noise.samples, [&] { return std::uniform_real_distribution(-0.3f, 0.3f)(random); });
    audioProcess_addAudioTrackFileName(handle, 5, saved("noise.wav", noise).c_str(), nullptr);
    audioProcess_playTrack(handle, 0);
    audioSystem().room().setLoopBack(0.2, 0.5f);
    // Given the same delay as the loop-back. The callback refers to this and to latest, so both
    // are declared before listener and outlive it.
    EchoSuppressor suppressor(0.2);
    std::vector<float> latest;
    const auto listener =
        audioSystem().listen([&](std::span<const float> block, double time) { latest = suppressor.feed(block, time); });
    audioSystem().advance(4);
    // The echo is half as loud as the noise, and a tenth of that may remain in the last block. The
    // noise lasts 5 s, so it is still playing at 4 s.
    EXPECT_LT(levelOf(latest), levelOf(noise.samples) * 0.5 / 10);
}

} // namespace
} // namespace platform::audio
