/*
 * Builds the lists that belong to no single track: the moments at which beats of the requested
 * tracks start, and the x of each unit of each bar. One cursor for each requested track walks
 * through its first voice, and all of them move through a bar together so that beats starting at
 * the same tick are merged. The results are then spread into parallel arrays in the sheet's arena,
 * which outlive the local vectors.
 */
#include "platform/score/records/PulseRecords.h"

namespace platform::score {
namespace {

/// A moment at which a beat of a shown track starts, up to the next such moment.
struct MicroBeat {
    float x, width, startSeconds, seconds;
    int32_t* triples; ///< For each beat: its track, its index in its measure, and its index in its track.
    // The number of values, not of triples: two beats that start together make 6.
    int32_t tripleValues;
};

/// Walks through the first voice of a shown track.
struct Cursor {
    int track;
    int beatInTrack = 0;
    int beatInMeasure = 0;
    Ticks start = 0;
};

std::vector<MicroBeat> microBeatsOf(const Sheet& sheet) {
    std::vector<Cursor> cursors;
    for (const int track : sheet.request.tracks)
        cursors.push_back({track});

    std::vector<MicroBeat> microBeats;
    std::vector<int> triples;
    for (int bar = 0; bar < sheet.timeline.size(); ++bar) {
        const Timeline::Entry& entry = sheet.timeline[bar];
        // A new bar sets the tick and the index in the measure back to 0, while the index in the
        // track runs on.
        for (Cursor& cursor : cursors)
            cursor = {cursor.track, cursor.beatInTrack};
        for (Ticks start = 0; start < entry.bar->time.ticks();) {
            triples.clear();
            for (Cursor& cursor : cursors) {
                if (cursor.start != start)
                    continue;
                triples.insert(triples.end(), {cursor.track, cursor.beatInMeasure, cursor.beatInTrack++});
                cursor.start += sheet.timeline.measure(cursor.track, bar).beats()[cursor.beatInMeasure++].ticks;
            }
            // The moment lasts until the nearest next start, which takes at least one cursor. With
            // beats of 480 ticks in one track and 240 in another, both start at 0 and the length
            // is 240; at 240 only the second is listed, again for 240.
            const Ticks length = std::ranges::min(cursors, {}, &Cursor::start).start - start;
            const auto [x, width] = sheet.grid.extent(bar, start, length);
            microBeats.push_back({x, width, static_cast<float>(entry.startSeconds + entry.seconds(start)),
                                  static_cast<float>(entry.seconds(length)), sheet.arena.copy<int32_t>(triples),
                                  static_cast<int32_t>(triples.size())});
            start += length;
        }
    }
    return microBeats;
}

std::vector<float> tickOffsetsOf(const Sheet& sheet) {
    std::vector<float> offsets;
    for (int bar = 0; bar < sheet.timeline.size(); ++bar) {
        const TimeSignature time = sheet.timeline[bar].bar->time;
        // Gives one entry for each unit, downbeat included: a 3/4 bar and a 4/4 bar make 7.
        for (int unit = 0; unit < time.numerator; ++unit)
            offsets.push_back(sheet.grid.extent(bar, unit * time.unit(), 0).x);
    }
    return offsets;
}

} // namespace

raw::TrackRender pulseRecord(const Sheet& sheet) {
    Arena& arena = sheet.arena;
    const std::vector<MicroBeat> microBeats = microBeatsOf(sheet);
    const std::vector<float> tickOffsets = tickOffsetsOf(sheet);
    // Fields not named here keep their defaults, from which the later counting in each track
    // starts.
    return {
        .totalWidth = sheet.grid.totalWidth(),
        .multipleLength = static_cast<int32_t>(sheet.grid.lines().size()),
        .multipleIndexArr = arena.copy<int32_t>(sheet.grid.lines(), &Grid::Line::firstBar),
        .microBeatRenderLength = static_cast<int32_t>(microBeats.size()),
        .microBeatWidthArr = arena.copy<float>(microBeats, &MicroBeat::width),
        .microBeatWidthOffsetArr = arena.copy<float>(microBeats, &MicroBeat::x),
        .microBeatTimeArr = arena.copy<float>(microBeats, &MicroBeat::seconds),
        .microBeatTimeOffsetArr = arena.copy<float>(microBeats, &MicroBeat::startSeconds),
        .microBeatIndexArrArr = arena.copy<int32_t*>(microBeats, &MicroBeat::triples),
        .microBeatIndexLenArr = arena.copy<int32_t>(microBeats, &MicroBeat::tripleValues),
        .tempoRenderLength = static_cast<int32_t>(tickOffsets.size()),
        .tempoWidthOffsetArr = arena.copy<float>(tickOffsets),
        .standardBeatLength = static_cast<int32_t>(tickOffsets.size()),
    };
}

} // namespace platform::score
