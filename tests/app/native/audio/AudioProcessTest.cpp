/*
 * Checks the audio engine through its static interface: the choice of expected notes, the routing
 * of messages to listeners, the tuner, the tracks and the recorder. The engine is shared state, so
 * startEngine creates and then starts it, and the fixture frees it after each of its tests. Sound
 * and time are simulated, so results appear only as frames run.
 */
#include "app/native/audio/AudioProcess.h"
#include "app/native/audio/AndroidCallbackHelper.h"
#include "app/native/audio/AudioRecorder.h"
#include "base/Paths.h"
#include "engine/audio/SoundFile.h"
#include "engine/storage/Settings.h"
#include "tests/engine/audio/TestSounds.h"
#include "tests/support/EngineTest.h"

namespace app::com::brisolt::Audio {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;

class AudioProcessTest : public EngineTest {
protected:
    ~AudioProcessTest() override { AudioProcess::free(); }

    void startEngine() {
        AudioProcess::create(32000, 19, 0);
        AudioProcess::start();
    }
};

TEST(ExpectedSound, LeavesOutUnisonsAndOctavesButKeepsTheirLowestNote) {
    const List<uint8_t> guitar{64, 59, 55, 50, 45, 40};
    // The list holds pairs of string, counted from 1, and fret. 6/0 is note 40, 4/2 is 50 + 2 =
    // 52, an octave higher and so left out, and 9/0 names no string.
    EXPECT_THAT(AudioProcess::convertSoundArrToFreArr(guitar, {6, 0, 4, 2, 9, 0}, 0),
                ElementsAre(FloatNear(82.41, 0.01)));
    // All three pairs land on note 64: 64 + 0, 59 + 5 and 55 + 9.
    EXPECT_THAT(AudioProcess::convertSoundArrToFreArr(guitar, {1, 0, 2, 5, 3, 9}, 0),
                ElementsAre(FloatNear(329.6, 0.1)));
    EXPECT_FALSE(AudioProcess::convertSoundArrToFreArr(guitar, {}, 0));

    const List<int> chord{2, 1, 4, 2, 5, 3};
    EXPECT_THAT(AudioProcess::validFreArr(guitar, chord, 6, 0, {220.0f}, {146.8f}), ElementsAre(FloatNear(246.9, 0.1)));
    EXPECT_FALSE(AudioProcess::validFreArr(guitar, chord, 6, 0, {220.0f}, {}));
    // The -1 at position 0 is dropped, and the others become pairs of position and fret.
    EXPECT_THAT(AudioProcess::fretArrToDataArr({-1, 3, 0}, 0, -1), ElementsAre(1, 3, 2, 0));
    EXPECT_THAT(AudioProcess::ukuleleAlternatives({0, 0, 1, 0, 2, 0, 3, 4}), ElementsAre(3, 0, 3, 1));
}

TEST_F(AudioProcessTest, MessagesReachOnlyTheListenerOfTheMode) {
    std::vector<std::string> heard;
    AndroidCallbackHelper& receiver = AndroidCallbackHelper::instance();
    // Every mode gets the same messages, so whatever is heard shows which of them its listener
    // lets through.
    const auto sendAll = [&] {
        for (const char* payload : {"440.5-0.8", "", "-1-2"}) {
            receiver.tunerCallFromJava(payload);
        }
        receiver.staveCallFromJava("1*12*1*-2*0*x");
        receiver.chordCallFromJava("1-2-0-2,3,1-110,146.8,196");
        receiver.chordCallFromJava("1-4-0-2,3,1-110,146.8,196");
    };
    AudioProcess::audioCallBackWith([&](float fre, float amp) { heard.push_back(fmt::format("{} {}", fre, amp)); }, 2);
    sendAll();
    AudioProcess::audioCallBackWith([&](int, int index, int, int offset, int,
                                        int last) { heard.push_back(fmt::format("{} {} {}", index, offset, last)); },
                                    1);
    sendAll();
    AudioProcess::audioCallBackWith(
        [&](const List<int>& statuses, const List<float>& frequencies, int, int, int) {
            heard.push_back(fmt::format("{} {}", statuses.back(), frequencies.back()));
        },
        16);
    sendAll();
    AudioProcess::setAndroidCallbackNone();
    sendAll();
    // The four rounds leave three entries. The empty and the "-1-2" tuner payloads are dropped,
    // the stave's unreadable last field becomes 0, and only one of the two chord messages is
    // heard, without its final 196.
    EXPECT_THAT(heard, ElementsAre("440.5 0.8", "12 -2 0", "3 146.8"));

    receiver.audioDelayCallFromJava("1-120.5");
    EXPECT_EQ(settings().getString("AndroidDelayTime"), "120.5");
}

TEST_F(AudioProcessTest, TheTunerHearsTheMicrophoneAlsoAfterARefusedLatencyTest) {
    float frequency = 0;
    startEngine();
    AudioProcess::create(32000, 2, 0);
    AudioProcess::createDeviceAudioDelayTest("any.mp3");
    AudioProcess::destroyDeviceAudioDelayTest();
    AudioProcess::audioCallBackWith([&](float fre, float) { frequency = fre; }, 2);
    AudioProcess::enableTuneCal(1);
    audioSystem().room().play(tone(196, 1));
    runSeconds(0.5);
    EXPECT_NEAR(frequency, 196, 0.5);
}

TEST_F(AudioProcessTest, TheSixtyFifthTrackClearsTheOthers) {
    startEngine();
    std::vector<int> ends;
    for (int i = 0; i < 65; ++i) {
        AudioProcess::addAudioTrackFileName("missing.mp3", 1, [&](int index, float) { ends.push_back(index); });
    }
    AudioProcess::playAllTracks();
    runSeconds(0.2);
    // The 65th track drops the 64 before it and takes index 0. Only its callback runs, and it does
    // so although the file is missing.
    EXPECT_THAT(ends, ElementsAre(0));
}

TEST_F(AudioProcessTest, TheRecorderEndsWithItsEngine) {
    const Path take = dataFolder() / "take.wav";
    const auto record = [&] {
        AudioRecorder::startRecord(take);
        runSeconds(0.5);
        AudioRecorder::stopRecord();
    };
    startEngine();
    AudioRecorder::create();
    AudioProcess::free();
    startEngine();
    // This recorder was created for the engine that has since been freed, so recording with the
    // new one writes no file.
    record();
    EXPECT_FALSE(fileExists(take));

    int successes = 0;
    AudioRecorder::create();
    AudioRecorder::setSuccessCallback([&] { ++successes; });
    record();
    AudioRecorder::encodeToMp3(take, dataFolder() / "take.mp3");
    runSeconds(0.2);
    // Recording and encoding together report success once.
    EXPECT_EQ(successes, 1);
    EXPECT_NEAR(readSound(dataFolder() / "take.mp3").value().seconds(), 0.5, 0.03);
}

} // namespace
} // namespace app::com::brisolt::Audio
