// Lists what stands above and below the beats of a track: chord symbols, syllables and spans.
#pragma once

#include "platform/score/records/MeasureRecords.h"

#include <vector>

namespace platform::score {

/// Takes the track's beats as they are written, measure by measure, and then lists their marks. A span that crosses a
/// line break becomes one span on each line.
class MarkWriter {
public:
    MarkWriter(raw::TrackRender& record, const Sheet& sheet);
    ~MarkWriter();

    /// The next beats of the track, just written.
    void take(std::span<const raw::BeatRender> beats);
    /// Once the track has all its beats.
    void write();

private:
    struct Sample;
    struct Place {
        int beat;
        float x, width;
    };

    void writeChords();
    void writeLyrics();
    void writeSpans(size_t kind);
    const Grid::Line& lineOf(int beat) const;
    /// A lead-in at the start of the track, then the beats that are marked. Each reaches to the next, or to the end of
    /// its line.
    std::vector<Place> placesOf(bool Sample::*isMarked) const;

    raw::TrackRender& _record;
    const Grid& _grid;
    Arena& _arena;
    std::vector<Sample> _samples;
    std::span<raw::BeatRender> _beats;
};

} // namespace platform::score
