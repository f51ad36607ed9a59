/*
 * Answers questions about chord shapes, their places in a bar and the sung track, and makes the
 * memory for a score's lists when it is first asked for.
 */
#include "platform/score/model/Score.h"

#include "platform/score/chords/Fingering.h"

#include <algorithm>
#include <ranges>

namespace platform::score {

ChordShape ChordShape::fingered(std::string name, std::vector<int> frets) {
    // The fingering is worked out from the last string to the first, so the row is turned round
    // going in and coming out.
    std::vector<int> fingers = chords::fingersFor({frets.rbegin(), frets.rend()});
    std::ranges::reverse(fingers);
    return {std::move(name), std::move(frets), std::move(fingers)};
}

int ChordShape::baseFret() const {
    constexpr int fretsFromNut = 4;
    const int highest = std::ranges::max(frets);
    if (highest <= fretsFromNut)
        return 1;
    // Frets up to 4 start at the nut; a shape on 7, 8 and 9 starts at 7. Open strings are left
    // out, and the highest fret ensures that one remains.
    return std::ranges::min(frets | std::views::filter([](int fret) { return fret > 0; }));
}

const ChordShape* Measure::chordAt(int beat) const {
    const auto found = std::ranges::find(chords, beat, &PlacedChord::beat);
    return found == chords.end() ? nullptr : &found->shape;
}

std::pmr::memory_resource* ScoreMemory::resource() {
    // A short score's lists fill the first block; a long one's take a few more, each half as large again.
    constexpr size_t firstBlock = 16 * 1024;
    if (!_memory)
        _memory = std::make_unique<std::pmr::monotonic_buffer_resource>(firstBlock);
    return _memory.get();
}

int Score::lyricsTrack() const {
    const auto sung = std::ranges::find(tracks, true, &Track::isSung);
    return sung == tracks.end() ? noTrack : static_cast<int>(sung - tracks.begin());
}

} // namespace platform::score
