// Makes and edits the sounds that the listeners are tested and measured with.
#pragma once

#include <span>
#include <vector>

namespace takes {

/// Mono, at the analysis rate.
using Sound = std::vector<float>;

Sound silence(double seconds);
Sound noise(double seconds, float amplitude, unsigned seed = 1);

/// Eight harmonics, each as strong as the reciprocal of its number.
Sound steadyTone(float frequency, double seconds);

/// A plucked stiff string: a burst of noise, and slightly stretched harmonics of which the high ones die first.
Sound pluck(float midiPitch, unsigned seed = 1);

/// The strings plucked 8 ms apart, from the last pitch to the first.
Sound strum(std::span<const int> pitches, unsigned seed = 1);

/// The strings plucked evenly one after another over `seconds`, from the last pitch to the first, as by a slow hand.
Sound sweep(std::span<const int> pitches, double seconds, unsigned seed = 1);

/// A wood block's knock.
Sound click(float frequency);

/// Adds `sound` to `take`, which grows as needed.
void mix(Sound& take, std::span<const float> sound, double atSeconds, float gain = 1);

/// `sound` stopped by the hand after `seconds`.
Sound damped(Sound sound, double seconds);

/// `sound` with nothing left under `frequency`, as from a very small microphone.
Sound withoutBass(const Sound& sound, float frequency);

/// `sound` with nothing left over `frequency`, as from strings struck softly with the flesh of a finger.
Sound withoutTreble(const Sound& sound, float frequency);

float peakOf(const Sound& sound);

/// The moment at which `sound` first reaches a fifth of its peak.
double attackOf(const Sound& sound);

/// One time the strings were struck in a recording: from where its level starts to rise until where the next one does.
struct RecordedStrike {
    double start = 0;
    double end = 0;
    /// The loudest 30 ms of it.
    float peakDecibels = 0;
};

/// Where the broadband level of `sound`, having fallen 3 dB, rises again by 6 dB or more. A plucked string only decays
/// once struck, so each such rise is a new strike.
std::vector<RecordedStrike> strikesOf(const Sound& sound);

/// The loudest strike of `sound` alone, faded in at its start and out at the next strike: the strum that a recording of
/// one strum was made of, without a touch of the strings before it or a second strike after it.
Sound strumOf(const Sound& sound);

} // namespace takes
