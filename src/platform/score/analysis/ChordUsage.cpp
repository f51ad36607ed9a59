/*
 * Walks the measures in played order and cuts each into stays, a stay running from one chord
 * statement to the next or to the bar line. A stay in a wanted measure goes to recordStay, whose
 * index recordChange pairs with that of the stay before. The held chord outlives the bar line and
 * is followed through unwanted measures too, so a wanted measure can open under a chord stated
 * earlier.
 */
#include "platform/score/analysis/ChordUsage.h"

#include <algorithm>

namespace platform::score::analysis {
namespace {

constexpr int none = -1;

int recordStay(ChordUsage& usage, const Chord& chord, int beat, float seconds) {
    auto used = std::ranges::find(usage.chords, chord, &UsedChord::chord);
    // A new entry starts from this stay's seconds, since the field's default of 0 would win the
    // minimum below.
    if (used == usage.chords.end())
        used = usage.chords.insert(used, {.chord = chord, .shortestStay = seconds});
    ++used->count;
    used->beats.insert(beat);
    used->shortestStay = std::min(used->shortestStay, seconds);
    return used - usage.chords.begin();
}

void recordChange(ChordUsage& usage, int from, int to) {
    if (from == none || from == to)
        return;
    const auto known = std::ranges::find_if(usage.changes, [&](const ChordChange& change) {
        return std::minmax(change.from, change.to) == std::minmax(from, to);
    });
    if (known == usage.changes.end())
        usage.changes.push_back({from, to, 1});
    else
        ++known->count;
}

} // namespace

ChordUsage chordUsageOf(const Performance& track, std::span<const int> measures) {
    const std::set<int> wanted(measures.begin(), measures.end());
    ChordUsage usage;
    const Chord* held = nullptr;
    int previous = none;
    for (int measure = 0; measure < std::ssize(track); ++measure) {
        const std::vector<PlayedBeat>& beats = track[measure].beats;
        const bool counts = wanted.empty() || wanted.contains(measure);
        // Breaks the chain: with measures 0 and 2 wanted, the last chord of 0 and the first of 2
        // make no change.
        if (!counts)
            previous = none;
        for (int next = 0; next < std::ssize(beats);) {
            const int start = next;
            if (beats[start].chord)
                held = &*beats[start].chord;
            float seconds = 0;
            bool isHeard = beats[start].chord.has_value();
            for (; next < std::ssize(beats) && (next == start || !beats[next].chord); ++next) {
                seconds += beats[next].seconds;
                isHeard |= !beats[next].strings.empty();
            }
            // Bars of rest under a chord carried over from an earlier one are no stay.
            if (counts && held && isHeard) {
                const int current = recordStay(usage, *held, start, seconds);
                recordChange(usage, previous, current);
                previous = current;
            }
        }
    }
    return usage;
}

} // namespace platform::score::analysis
