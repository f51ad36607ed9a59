// make-tuner-sounds FOLDER: plucks the reference notes, rings the chime of success and speaks the hints.
#include "engine/audio/SoundFile.h"
#include "platform/speech/Synthesis.h"

#include <algorithm>
#include <fmt/format.h>

#include <numbers>

namespace {

using namespace engine;

// Harmonics that fade the sooner the higher they are, added to `sound` from `start` on.
void pluck(Sound& sound, int pitch, double start, double decay) {
    // Pitch 69 is 440 Hz and twelve steps double it, so pitch 81 gives 880 Hz; `turn` is that
    // frequency in radians per second.
    const double turn = 2 * std::numbers::pi * 440 * std::pow(2, (pitch - 69) / 12.0);
    const size_t first = framesIn(start), length = framesIn(4 * decay);
    // The buffer only grows, so a note can be mixed into the tail of an earlier one without
    // cutting it.
    sound.samples.resize(std::max(sound.samples.size(), first + length));
    for (size_t frame = 0; frame < length; ++frame) {
        const double time = secondsOf(frame);
        // The level rises over the first 4 ms and falls straight to zero over the last `decay`
        // seconds, as a sudden start or end would click.
        const double edges = std::min({time / 0.004, (4 * decay - time) / decay, 1.0});
        for (int harmonic = 1; harmonic <= 8; ++harmonic)
            sound.samples[first + frame] +=
                static_cast<float>(0.25 / harmonic * edges * std::exp(-time * std::sqrt(harmonic) / decay) *
                                   std::sin(turn * harmonic * time));
    }
}

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        fmt::print(stderr, "usage: make-tuner-sounds FOLDER\n");
        return 2;
    }
    bool written = true;
    const auto write = [&](const std::string& name, const std::optional<Sound>& sound) {
        // The write stands to the right of `&=`, so it is tried even after an earlier failure; a
        // sound that is absent counts as a failure too.
        written &= sound && writeSound(base::Path(arguments[1]) / "Audios" / (name + ".flac"), *sound);
    };
    const auto note = [](int pitch) {
        Sound sound;
        pluck(sound, pitch, 0, 0.45);
        return sound;
    };

    const std::pair<const char*, int> guitar[] = {{"e1", 64}, {"b", 59}, {"g", 55}, {"d", 50}, {"a", 45}, {"e2", 40}};
    for (int string = 1; const auto& [name, pitch] : guitar) {
        write(fmt::format("Tuner/string_g{}", string++), note(pitch));
        write(fmt::format("string_{}", name), note(pitch));
    }
    for (int string = 1; const int pitch : {69, 64, 60, 67})
        write(fmt::format("Tuner/string_u{}", string++), note(pitch));

    // The first note lasts 4 * 0.08 = 0.32 s and the second starts at 0.1 s, so they overlap; the
    // chime ends at 0.1 + 0.56 = 0.66 s.
    Sound chime;
    pluck(chime, 84, 0, 0.08);
    pluck(chime, 91, 0.1, 0.14);
    write("ok", chime);

    const std::pair<std::string, const char*> hints[] = {{"hight", "音高了，放松一点"},
                                                         {"low", "音低了，拧紧一点"},
                                                         {"confirm", "很好，再弹一次"},
                                                         {"correct", "这根弦准了"}};
    for (const auto& [name, text] : hints)
        write("Tuner/" + name, platform::speech::synthesize(text));
    return written ? 0 : 1;
}
