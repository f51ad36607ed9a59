/*
 * Converts string and fret pairs to MIDI pitches by adding the open string's pitch, the fret and
 * the capo. Beats go through `pitchesOf`, which brings the event's own tuning and falls back to
 * its reference frequencies when no pair sounds.
 */
#include "platform/audio/Expectations.h"

#include "platform/audio/analysis/Signal.h"

namespace platform::audio {

std::vector<std::optional<int>> pitchesOfPairs(std::span<const int32_t> pairs, int firstString,
                                               std::span<const int> tuning, int capo) {
    std::vector<std::optional<int>> pitches;
    // A leftover single value at the end is ignored. Writing `i + 1` on the left keeps an empty
    // span from wrapping below zero.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const int string = pairs[i] - firstString;
        const int fret = pairs[i + 1];
        // Checked before `tuning` is indexed. With strings from 1, pair (1, 3), an open pitch of
        // 64 and capo 2 give 64 + 3 + 2 = 69.
        const bool sounds = string >= 0 && string < std::ssize(tuning) && fret >= 0;
        pitches.push_back(sounds ? std::optional(tuning[string] + fret + capo) : std::nullopt);
    }
    return pitches;
}

std::vector<int> pitchesOf(const AudioEvent& event) {
    const auto strings = itemsOf(event._tuneArr, event._stringNum);
    const auto pairs = itemsOf(event.soundArr, event.soundLength);
    std::vector<int> pitches;
    for (const auto pitch : pitchesOfPairs(pairs, 1, std::vector<int>(strings.begin(), strings.end()), event._adKey)) {
        if (pitch) {
            pitches.push_back(*pitch);
        }
    }
    if (pitches.empty()) {
        for (const float frequency : itemsOf(event.sfft_referFreArr, event.sfft_referLength)) {
            if (frequency > 0) {
                // A semitone is 100 cents, so 6904 cents above pitch 0 rounds to pitch 69.
                pitches.push_back(static_cast<int>(std::lround(centsAbove(frequencyOfPitch(0), frequency) / 100)));
            }
        }
    }
    return pitches;
}

} // namespace platform::audio
