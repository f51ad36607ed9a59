/*
 * Plays, records and writes sounds, then measures the samples that come out: their level, pitch,
 * largest step or exact position. The players, the recorder and the room share the one
 * `audioSystem()`, so a test that changes its gain, room or devices puts them back before it ends.
 * Until devices are opened, time moves by `advance`, directly or through `outputOf`, which makes
 * sample positions exact. The tests with open devices run on real time instead and poll with a
 * limit.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipPlayer.h"
#include "engine/audio/MicrophoneRecorder.h"
#include "tests/engine/audio/TestSounds.h"

#include <gmock/gmock.h>

#include <thread>

namespace engine {
namespace {

// Takes the sound through a WAV file, so players are given clips that were really read and
// decoded.
AudioClipPtr clipOf(const Sound& sound) {
    const base::TemporaryFolder folder;
    writeSound(folder.path() / "clip.wav", sound);
    return AudioClip::fromFile(folder.path() / "clip.wav");
}

// A constant level lets a single output sample tell which clips are sounding and at what gain.
Sound steady(float level, double seconds) {
    return {MixRate, 1, std::vector(framesIn(seconds), level)};
}

TEST(SoundFile, KeepsLengthAndPitchInEveryFormat) {
    const base::TemporaryFolder folder;
    // The folder `new` does not exist yet, so the third name also checks that writing creates it.
    for (const char* name : {"a.wav", "a.flac", "new/a.mp3"}) {
        ASSERT_TRUE(writeSound(folder.path() / name, tone(440, 1, 44100))) << name;
        // Asks for another rate than the 44100 written, so a reader that skipped the conversion
        // would miss both the length and the pitch.
        const auto sound = readSound(folder.path() / name, 32000, 1);
        ASSERT_TRUE(sound) << name;
        EXPECT_NEAR(sound->seconds(), 1, 0.001) << name;
        EXPECT_NEAR(frequencyOf(sound->samples, 32000), 440, 3) << name;
    }
    // Counts every file below the folder: a temporary file left beside a finished sound would make
    // it more than three.
    EXPECT_EQ(base::listFiles(folder.path(), base::Depth::Recursive).size(), 3u);
}

TEST(SoundFile, WhatAKillLeavesOfAFileBeingWrittenIsClearedAsAnUnfinishedWrite) {
    const base::TemporaryFolder folder;
    // The writer is still open when the folder is listed, which is the state a killed process
    // leaves behind.
    SoundWriter writer(folder.path() / "take.wav", MixRate, 1);
    writer.write(tone(440, 0.1).samples);
    ASSERT_THAT(base::listFiles(folder.path()), testing::SizeIs(1));
    EXPECT_EQ(base::removeUnfinishedWrites(folder.path(), std::chrono::seconds(0)), 1);
}

TEST(SoundFile, RefusesWhatIsNoSound) {
    EXPECT_FALSE(readSound("/no/such.wav"));
    EXPECT_FALSE(AudioClip::fromBytes({}));
    EXPECT_FALSE(AudioClip::fromBytes(base::Bytes(4000, 'x')));
}

TEST(ClipPlayer, PausesResumesEndsAndRestarts) {
    ClipPlayer player;
    player.setClip(clipOf(tone(500, 1, 22050)));
    player.play();
    EXPECT_NEAR(frequencyOf(outputOf(0.4)), 500, 5);
    player.pause();
    const std::vector<float> paused = outputOf(1);
    // The pause lets a short fade through first, so silence is expected only after
    // `FadeOut::Frames` samples.
    EXPECT_EQ(levelOf(std::span(paused).subspan(FadeOut::Frames)), 0);
    EXPECT_FALSE(player.isPlaying());
    player.play();
    outputOf(0.5);
    // 0.4 s before the pause and 0.5 s after it make 0.9: the paused second does not count, and
    // `play` goes on from where it stopped. Another 0.2 s then passes the clip's end at 1 s.
    EXPECT_NEAR(player.time(), 0.9, 0.001);
    outputOf(0.2);
    EXPECT_FALSE(player.isPlaying());

    player.setLoop(true);
    player.setTime(0.75f);
    player.play();
    outputOf(0.5);
    // From 0.75 s, half a second leads to 1.25 s, which wraps round the 1 s clip to 0.25 s.
    EXPECT_NEAR(player.time(), 0.25, 0.001);
}

// A tone of 500 Hz at 0.4 moves by 0.026 at most from one sample to the next.
TEST(ClipPlayer, FadesOutWhatItCutsOff) {
    const AudioClipPtr clip = clipOf(tone(500, 1));
    const std::pair<const char*, std::function<void(ClipPlayer&)>> cuts[] = {
        {"stop", [](ClipPlayer& player) { player.stop(); }},
        {"pause", [](ClipPlayer& player) { player.pause(); }},
        {"restart", [](ClipPlayer& player) { player.play(); }},
        {"jump", [](ClipPlayer& player) { player.setTime(0.5013f); }},
        {"another clip", [&](ClipPlayer& player) { player.setClip(clipOf(tone(500, 1))); }},
        {"a one-shot stopped",
         [&](ClipPlayer& player) {
             // Drops the clip so that the one-shot sounds alone. The output thrown away here is as
             // long as that taken before the cut, so both end at the same point of the tone and
             // joining them below adds no step of its own.
             player.setClip(nullptr);
             player.playOneShot(clip);
             outputOf(0.2013);
             player.stop();
         }},
    };
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        ClipPlayer player;
        player.setClip(clip);
        player.play();
        // 0.2013 s is 100.65 periods of 500 Hz, so the cut comes where the tone stands near -0.32.
        // Falling from there straight to 0 would be a step about ten times the limit.
        std::vector<float> output = outputOf(0.2013);
        cut(player);
        const std::vector<float> after = outputOf(0.1);
        output.insert(output.end(), after.begin(), after.end());
        EXPECT_LT(largestStep(output), 0.035);
        // Guards the other side: a player that fell silent at once, or nearly so, would leave too
        // little level in the first half of the fade.
        EXPECT_GT(levelOf(std::span(after).first(FadeOut::Frames / 2)), 0.05);
    }
}

TEST(ClipPlayer, ScheduledClipsStartOnTheirSampleAndCutEachOther) {
    ClipPlayer player;
    player.playScheduled(clipOf(steady(0.25f, 1)), audioSystem().now() + secondsOf(1500));
    player.playScheduled(clipOf(steady(0.5f, 1)), audioSystem().now() + secondsOf(4001));
    const auto output = outputOf(0.2);
    EXPECT_EQ(output[1499], 0);
    EXPECT_NEAR(output[1500], 0.25, 0.001);
    // The first clip lasts a second, so it would still sound at sample 4001. Reading 0.5 there
    // rather than 0.75 shows that the second replaces it instead of adding to it.
    EXPECT_NEAR(output[4000], 0.25, 0.001);
    EXPECT_NEAR(output[4001], 0.5, 0.001);
}

TEST(AudioSystem, LoopsTheMixBackAtTheAppsGain) {
    std::vector<float> heard;
    const auto listener = audioSystem().listen(
        [&](std::span<const float> block, double) { heard.insert(heard.end(), block.begin(), block.end()); });
    audioSystem().room().setLoopBack(0.1);
    audioSystem().setGain(0.5f);
    ClipPlayer player;
    player.playOneShot(clipOf(steady(0.2f, 1)));
    player.playOneShot(clipOf(steady(0.4f, 1)));
    audioSystem().advance(0.2);
    // A loop-back of 0.1 s is 4800 samples at the mix rate, so the microphone hears nothing up to
    // sample 4799. Then both one-shots arrive together at the app's gain: (0.2 + 0.4) * 0.5 = 0.3.
    EXPECT_EQ(heard.at(4799), 0);
    EXPECT_NEAR(heard.at(4800), 0.3, 0.001);
    audioSystem().room() = {};
    audioSystem().setGain(1);
}

TEST(MicrophoneRecorder, LoopsOverItsBufferAtItsOwnRate) {
    MicrophoneRecorder recorder;
    EXPECT_EQ(MicrophoneRecorder::deviceCount(), 1);
    // Records into a buffer of one second, 14100 samples. After 1.25 s the position has wrapped to
    // about 0.25 * 14100 = 3525.
    recorder.start(1, 14100);
    EXPECT_TRUE(recorder.isRecording());
    audioSystem().room().play(tone(300, 1.25));
    audioSystem().advance(1.25);
    // A few samples stay in the converter.
    EXPECT_NEAR(static_cast<double>(recorder.position()), 0.25 * 14100, 40);
    const Sound heard = recorder.sound();
    EXPECT_EQ(heard.rate, 14100);
    EXPECT_THAT(heard.samples, testing::SizeIs(14100));
    // The buffer now holds the newest quarter second ahead of older sound. 300 Hz fits a whole
    // number of periods into the second, so the tone runs on across that seam and its pitch can
    // still be counted.
    EXPECT_NEAR(frequencyOf(heard.samples, 14100), 300, 3);
    recorder.end();
    EXPECT_FALSE(recorder.isRecording());
    const size_t stopped = recorder.position();
    audioSystem().room().play(tone(300, 0.5));
    audioSystem().advance(0.5);
    EXPECT_EQ(recorder.position(), stopped);
    audioSystem().room() = {};
}

/// Plays a clip on real time, with the given driver, and returns the devices said to be missing.
std::vector<DeviceKind> missingWhilePlaying(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::vector<DeviceKind> missing;
    audioSystem().onMissingDevice([&](DeviceKind kind) { missing.push_back(kind); });
    audioSystem().openDevices();
    // Atomic because, with devices open, blocks may arrive on another thread.
    std::atomic<bool> heard = false;
    const auto listener = audioSystem().listen([&](std::span<const float>, double) { heard = true; });
    ClipPlayer player;
    player.setClip(clipOf(tone(440, 0.1)));
    player.play();
    // The loop waits for both the clip's end and a first microphone block, and the limit of 30 s
    // keeps a stuck clip from hanging the test.
    const double giveUp = audioSystem().now() + 30;
    do {
        audioSystem().advance(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while ((player.isPlaying() || !heard) && audioSystem().now() < giveUp);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(heard);
    audioSystem().closeDevices();
    // The handler refers to the local `missing`, so it has to be taken off before this function
    // returns.
    audioSystem().onMissingDevice({});
    return missing;
}

TEST(AudioSystem, PlaysWithDevicesAndWithoutAndSaysWhatIsMissingOnce) {
    EXPECT_THAT(missingWhilePlaying("dummy"), testing::IsEmpty());
    // With a driver SDL does not have, the clip still ends and the listener still gets blocks.
    // Each kind is reported exactly once, the speaker first.
    EXPECT_THAT(missingWhilePlaying("absent"), testing::ElementsAre(DeviceKind::Speaker, DeviceKind::Microphone));
}

bool waitFor(const std::function<bool()>& condition, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Polls every 5 ms. The condition is asked once more after the loop, so one that comes true
    // during the last sleep still counts.
    while (!condition() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return condition();
}

TEST(AudioSystem, RestsTheSpeakerWhileNothingSoundsAndWakesItForTheNextSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audioSystem().openDevices();
    ClipPlayer player;
    player.setClip(clipOf(steady(0.5f, 0.2)));
    // Nobody calls `advance` in this test: the open devices alone drive the mix, and the speaker
    // has to come to rest while the player holds a clip that is not playing.
    ASSERT_TRUE(waitFor([] { return audioSystem().speakerRests(); }, 10));

    const auto started = std::chrono::steady_clock::now();
    player.play();
    ASSERT_TRUE(waitFor([&] { return !player.isPlaying(); }, 5));
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Mixed in step with the device, which runs a few buffers ahead, rather than all at once: a speaker opened again
    // plays the clip out at its own pace.
    EXPECT_GT(took, 0.15);
    // Rest does not come the moment a clip ends; the wait below gives it time to.
    EXPECT_FALSE(audioSystem().speakerRests());

    // A tap wants the mix, silence too.
    ASSERT_TRUE(waitFor([] { return audioSystem().speakerRests(); }, 10));
    std::atomic<int> blocks = 0;
    // `blocks` is declared before `tap`, so it outlives the handle whose callback counts into it.
    const auto tap = audioSystem().tapOutput([&](std::span<const float>, double) { ++blocks; });
    EXPECT_TRUE(waitFor([&] { return blocks > 10; }, 2));
    audioSystem().closeDevices();
}

// SDL's disk driver plays into a file and records from one, whose names it reads as it opens a device. Writing to
// /dev/full fails as an unplugged speaker does; a file that is missing is a microphone not yet plugged in. The names
// stay as they are while the devices' threads run, and the files behind them change.
TEST(AudioDevice, TakesUpADeviceThatIsPluggedInWhileItIsNeeded) {
    const base::TemporaryFolder folder;
    const base::Path played = folder.path() / "played.raw";
    const base::Path recorded = folder.path() / "recorded.raw";
    std::filesystem::create_symlink("/dev/full", played);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", played.c_str(), 1);
    setenv("SDL_DISKAUDIOFILEIN", recorded.c_str(), 1);
    for (const auto& [kind, file] :
         {std::pair{DeviceKind::Speaker, played}, std::pair{DeviceKind::Microphone, recorded}}) {
        SCOPED_TRACE(file.filename().string());
        std::atomic<int> blocks = 0;
        const AudioDevice device(
            kind,
            [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
            [&](std::span<float>, double) {
                ++blocks;
                return true;
            });
        // More than 10 blocks while the device is absent show that the callback goes on being
        // asked without one.
        ASSERT_TRUE(waitFor([&] { return !device.isPresent() && blocks > 10; }, 5));

        // The speaker's file takes the place of the link to /dev/full; the microphone's has something to record.
        base::writeFile(file, kind == DeviceKind::Microphone ? std::string(1 << 20, '\0') : "");
        EXPECT_TRUE(waitFor([&] { return device.isPresent(); }, 5));
    }
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("SDL_DISKAUDIOFILEIN");
    // The file was made empty when it replaced the link, so whatever it holds now was played into
    // it by the speaker after it was taken up.
    EXPECT_GT(base::fileSize(played), 0u);
}

} // namespace
} // namespace engine
