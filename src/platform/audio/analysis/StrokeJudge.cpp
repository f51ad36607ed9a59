#include "platform/audio/analysis/StrokeJudge.h"

#include <set>

#include "platform/audio/analysis/ChordJudgement.h"
#include "platform/audio/analysis/OnsetDetector.h"

namespace platform::audio {
namespace {

constexpr SampleCount NoteLength = samplesIn(0.128);
constexpr SampleCount ChordLength = samplesIn(0.19);
/// The longer look at a chord is taken where it fits in this share of the beat.
constexpr double ChordLookShareOfBeat = 0.9;

constexpr float MinNoteExplained = 0.6f;
constexpr float MinNoteStrength = 0.1f;
constexpr float MaxNoteDriftCents = 8;

constexpr float MinStruck = 0.24f;
constexpr float MinTonality = 0.25f;
constexpr float MinOwnOctave = 0.08f;
constexpr float MinGrowth = 0.45f;

/// The notes began at the onset, and not after a click or a scrape, when this share of them is there at once.
constexpr float MinOpeningShare = 0.1f;

bool isRightNote(const NoteMatch& match) {
    return match.explained > MinNoteExplained && match.weakestClass > MinNoteStrength &&
           match.driftCents < MaxNoteDriftCents;
}

bool ringsLikeStrings(const NoteMatch& match) {
    return match.tonality > MinTonality && match.growth > MinGrowth;
}

/// A note's own sound is its fundamental and second harmonic, where it is loudest and the other strings of a chord add
/// least.
constexpr int OwnHarmonics = 2;
/// A string may be this far out of tune; low partials within half a resolution of a harmonic blur into it.
constexpr float OwnPartialCents = 45;
/// A note this far under the loudest of the chord (26 dB) is too faint to tell whether it was struck.
constexpr float SoundingShare = 0.05f;

/// Fills in which of the notes that sound were struck anew and which were left ringing.
void countStruckNotes(const Strike& strike, std::span<const int> pitches, Renewal& renewal) {
    const std::set<int> notes(pitches.begin(), pitches.end());
    std::vector<float> amplitudes;
    std::vector<float> renewed;
    for (const int pitch : notes) {
        float& amplitude = amplitudes.emplace_back();
        float& struck = renewed.emplace_back();
        for (int number = 1; number <= OwnHarmonics; ++number) {
            const float harmonic = static_cast<float>(number) * frequencyOfPitch(static_cast<float>(pitch));
            for (const Partial& partial : strike.partials) {
                if (std::abs(centsAbove(harmonic, partial.frequency)) < OwnPartialCents ||
                    std::abs(partial.frequency - harmonic) < strike.resolution / 2) {
                    amplitude += partial.amplitude;
                    struck += partial.struck;
                }
            }
        }
    }
    const float loudest = std::ranges::max(amplitudes);
    for (size_t note = 0; note < amplitudes.size(); ++note) {
        if (amplitudes[note] > SoundingShare * loudest) {
            const bool struck = renewed[note] >= MinRenewal * amplitudes[note];
            ++(struck ? renewal.notesStruck : renewal.notesLeftRinging);
        }
    }
}

} // namespace

SampleCount usualStrokeLength(std::span<const int> pitches, double beatSeconds) {
    if (!isChord(pitches)) {
        return NoteLength;
    }
    return samplesIn(ChordLookShareOfBeat * beatSeconds) >= ChordLookLength ? ChordLookLength : ChordLength;
}

Renewal renewalOf(const SampleHistory& history, SampleCount onset, std::span<const int> pitches) {
    const Strike strike = Strike::at(history, onset, Stroke::ShortestLength);
    Renewal renewal{.share = NoteMatch::of(strike, pitches).struck};
    countStruckNotes(strike, pitches, renewal);
    return renewal;
}

bool soundsNotes(const SampleHistory& history, Stroke stroke, std::span<const int> pitches, SampleCount usualLength) {
    const SampleCount length = std::min(stroke.end - stroke.onset, usualLength);
    const NoteMatch match =
        NoteMatch::of(Strike::at(history, stroke.onset, length, stroke.end - length - stroke.onset), pitches);
    const bool right = isChord(pitches) ? soundsChord(match) : isRightNote(match);
    if (!right || !ringsLikeStrings(match) || match.ownOctave < MinOwnOctave) {
        return false;
    }
    const NoteMatch opening = NoteMatch::of(Strike::at(history, stroke.onset, Stroke::ShortestLength), pitches);
    // A string struck again in step with itself shows only at first. A chord's opening is too short to tell.
    const float struck = isChord(pitches) ? match.struck : std::max(match.struck, opening.struck);
    if (struck <= MinStruck) {
        return false;
    }
    const auto opensWithNotes = [&](const NoteMatch& look) {
        return look.struckAmplitude > MinOpeningShare * match.struckAmplitude;
    };
    if (opensWithNotes(opening) || !isChord(pitches)) {
        return opensWithNotes(opening);
    }
    // The onset detector measures each rise over a frame that reaches half its length past the onset it names, so a
    // sweep's first strings may be struck up to that much after its timing, where over a chord that still rings the
    // look from the onset has hardly begun to hold them. A single string's attack is where its onset says.
    return opensWithNotes(NoteMatch::of(
        Strike::at(history, stroke.onset + OnsetDetector::FrameLength / 2, Stroke::ShortestLength), pitches));
}

} // namespace platform::audio
