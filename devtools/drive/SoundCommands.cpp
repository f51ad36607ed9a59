// The commands that play into the microphone and listen to the speaker.
#include "devtools/drive/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Fade.h"
#include "engine/audio/SoundFile.h"

#include <numbers>

namespace drive {

using namespace engine;

namespace {

// Returns as soon as the sound has started, without waiting for its end as tone does, so later
// steps run while it plays.
void mic(Driver&, const Step& step) {
    std::optional<Sound> sound = readSound(step.text(0));
    if (!sound)
        fail("{} holds no sound", step.text(0));
    audioSystem().room().play(std::move(*sound));
}

// A steady note with a few harmonics.
void tone(Driver& driver, const Step& step) {
    Sound sound{.samples = std::vector<float>(framesIn(step.number(1)))};
    // The phase gained per frame, in radians, for the frequency in the first word.
    const double turn = 2 * std::numbers::pi * step.number(0) / sound.rate;
    // Harmonic n has the strength 0.2 / n, so the four add up to at most about 0.42 and the sum
    // stays well within 1.
    for (size_t frame = 0; frame < sound.samples.size(); ++frame)
        for (int harmonic = 1; harmonic <= 4; ++harmonic)
            sound.samples[frame] += static_cast<float>(0.2 / harmonic * std::sin(turn * harmonic * frame));
    audioSystem().room().play(std::move(sound));
    driver.wait(step.number(1));
}

// Collects what the speaker plays while the driver waits. The callback appends to the local sound,
// and the connection has to stay in scope for the whole wait.
Sound outputOf(Driver& driver, double seconds) {
    Sound sound{.channels = MixChannels};
    const AudioConnection tap = audioSystem().tapOutput([&](std::span<const float> block, double) {
        sound.samples.insert(sound.samples.end(), block.begin(), block.end());
    });
    driver.wait(seconds);
    return sound;
}

void listen(Driver& driver, const Step& step) {
    if (!writeSound(step.text(0), outputOf(driver, step.number(1))))
        fail("cannot write {}", step.text(0));
}

void expectLoudness(Driver& driver, const Step& step) {
    constexpr float audible = 0.005f;
    const Sound output = outputOf(driver, step.number(0));
    // A sound stopped by the step before still fades out over the first few milliseconds.
    const size_t fading = step.command() == "hear-silence" ? FadeOut::Frames * MixChannels : 0;
    // One sample over the threshold is enough to count as sound. Samples of all channels lie in
    // one row, hence the skip of frames times channels; std::min keeps it within a recording
    // shorter than the fade, which then counts as silent.
    const bool sounds = std::ranges::any_of(std::span(output.samples).subspan(std::min(fading, output.samples.size())),
                                            [](float sample) { return std::abs(sample) > audible; });
    // Fails when what was heard and what the command's name asks for differ, so one test serves
    // both commands.
    if (sounds != (step.command() == "hear-sound"))
        fail("the speaker {}", sounds ? "sounds" : "is silent");
}

void loopBack(Driver&, const Step& step) {
    // The word is read as a number only when it is not "off".
    audioSystem().room().setLoopBack(step.text(0) == "off" ? std::nullopt : std::optional<double>(step.number(0)));
}

const Commands commands{
    {"mic", mic},
    {"tone", tone},
    {"listen", listen},
    {"hear-sound", expectLoudness},
    {"hear-silence", expectLoudness},
    {"loop-back", loopBack},
    {"microphone", [](Driver&, const Step& step) { audioSystem().room().setHasMicrophone(step.isOn(0)); }},
    {"speaker", [](Driver&, const Step& step) { audioSystem().room().setHasSpeaker(step.isOn(0)); }},
};

} // namespace
} // namespace drive
