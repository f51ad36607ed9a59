/*
 * Plays generated files through a Track and measures the mixed output, to show that changes of
 * speed and start keep the place in the file and that cuts make no click. Each test writes its
 * file to a temporary folder, sets up the track and pulls blocks from mix(), which moves playback
 * on.
 */
#include "platform/audio/Track.h"

#include "base/Files.h"
#include "tests/engine/audio/TestSounds.h"

#include <gtest/gtest.h>

namespace platform::audio {
namespace {

using namespace engine;

// A short burst at every whole second of a file, so that when a burst is heard tells where in the file the track is.
Sound bursts(double seconds) {
    Sound sound{MixRate, 1, std::vector<float>(framesIn(seconds))};
    const Sound burst = tone(1000, 0.05);
    // The copy is cut short where the file ends within a burst: at 2.02 s, the third burst keeps
    // 0.02 s.
    for (size_t start = 0; start < sound.samples.size(); start += framesIn(1))
        std::copy_n(burst.samples.begin(), std::min(burst.samples.size(), sound.samples.size() - start),
                    sound.samples.begin() + static_cast<std::ptrdiff_t>(start));
    return sound;
}

// Where in the file, by the speed, each burst is heard, less the whole second it began at. The run before fades out
// over the first few milliseconds.
std::vector<double> burstOffsets(Track& track, double start, double speed, double seconds) {
    constexpr size_t BlockFrames = 800;
    std::vector<double> offsets;
    double lastLoud = -1;
    for (size_t played = 0; secondsOf(played) < seconds; played += BlockFrames) {
        std::vector<float> block(BlockFrames * MixChannels);
        track.mix(block);
        // Starts after the fade of the run before, even if that spans several blocks, and reads
        // the first channel.
        for (size_t frame = played < FadeOut::Frames ? FadeOut::Frames - played : 0; frame < BlockFrames; ++frame) {
            if (std::abs(block[frame * MixChannels]) < 0.02f)
                continue;
            const double heard = secondsOf(played + frame);
            // A tone crosses zero many times within a burst, so a new burst needs 0.3 s of quiet
            // before it. At speed 1.5 bursts still start 0.67 s apart; at 0.5 one lasts only 0.1
            // s.
            if (lastLoud < 0 || heard - lastLoud > 0.3) {
                // From 0.4 s at speed 0.5, the burst at 1 s is heard after 1.2 s: 0.4 + 1.2 * 0.5
                // = 1, so its offset is 0. A negative offset means too early.
                const double inFile = start + heard * speed;
                offsets.push_back(inFile - std::round(inFile));
            }
            lastLoud = heard;
        }
    }
    return offsets;
}

TEST(Track, KeepsItsBeatsInPlaceAtEverySpeed) {
    const base::TemporaryFolder folder;
    const base::Path file = folder.path() / "bursts.wav";
    ASSERT_TRUE(writeSound(file, bursts(30)));
    Track track(std::span(&file, 1));
    for (const double speed : {0.5, 0.75, 1.0, 1.25, 1.5}) {
        for (const double start : {0.0, 0.4, 3.7}) {
            SCOPED_TRACE(testing::Message() << "speed " << speed << ", from " << start << " s");
            track.setSpeed(static_cast<float>(speed));
            track.setStart(static_cast<float>(start));
            track.play();
            const std::vector<double> offsets = burstOffsets(track, start, speed, 8 / speed);
            // Eight seconds of the file hold eight bursts; from 3.7 s, those at 4 to 11 s. The
            // minimum also keeps the loop below from passing with nothing to check.
            ASSERT_GE(offsets.size(), 6u);
            for (const double offset : offsets)
                EXPECT_NEAR(offset, 0, 0.012);
        }
    }
}

TEST(Track, FadesWhatItCutsOffAndWhereItJumpsIn) {
    const base::TemporaryFolder folder;
    const base::Path file = folder.path() / "tone.wav";
    ASSERT_TRUE(writeSound(file, tone(500, 2)));
    Track track(std::span(&file, 1));
    const auto played = [&](double seconds) {
        std::vector<float> block(framesIn(seconds) * MixChannels);
        track.mix(block);
        return block;
    };
    track.play();
    // 0.2013 s is 100.65 periods of 500 Hz, so the cut falls within a wave, where a missing fade
    // would show as a step.
    std::vector<float> output = played(0.2013);
    for (const auto& [name, cut] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"jump", [&] { track.setStart(1.3f); }}, {"stop", [&] { track.stop(); }}}) {
        SCOPED_TRACE(name);
        cut();
        const std::vector<float> after = played(0.1);
        // The last samples before the cut are put in front, so that the seam itself is measured.
        std::vector<float> joined(output.end() - 200, output.end());
        joined.insert(joined.end(), after.begin(), after.end());
        EXPECT_LT(largestStep(joined), 0.035);
        // The stop is joined to what sounded after the jump. It must come last, as the final check
        // expects silence once its fade is over.
        output = after;
    }
    EXPECT_EQ(levelOf(std::span(output).subspan(FadeOut::Frames * MixChannels)), 0);
}

} // namespace
} // namespace platform::audio
