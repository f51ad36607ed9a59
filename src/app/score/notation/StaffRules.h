// The rules of the older staff view that need no nodes: clefs, which tracks show, what each wrapped line holds, where
// bar lines stand, when the playhead enters the next beat, the play time, and which beat a tap means.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "app/score/layout/model/StaffGeometry.h"

#include <functional>
#include <map>
#include <optional>
#include <span>

namespace app::com::brisolt::MusicalNotation {

using namespace BGT::structs;

// Clefs, by the codes that the measure drawer takes.
namespace clefs {
inline constexpr int treble = 1, bass = 2, alto = 3;
}

/// The clef of a General MIDI program (from 0) with that many strings.
int clefCode(int instrument, int stringNum);
/// The clef that the track's first measure gives, else the one of its instrument.
int clefOf(const TrackRender& track);

/// Which tracks the view shows: one, or the two hands of a piano as a grand staff.
struct TrackPick {
    enum class Change { None, OneTrack, GrandStaff };

    int curTrackIndex = 0;
    int combineTrackIndex = -1;
    /// What the view must rebuild: nothing when no track is a piano.
    Change change = Change::None;
};
/// The first piano track is the right hand, on the upper staff, and the second the left; later ones are left out.
TrackPick pickTracks(const MusicScoreRender& render);

/// One record a wrapped line of track `cur`, with the beats and spans of `combine` too unless that is -1. A span that
/// runs on past its line is drawn again on the next line only, shifted left by the line's width.
std::vector<MultipleLineRender> dealLineRender(const MusicScoreRender& render, int cur, int combine, float lineHeight,
                                               float multipleWidth);

using MultiScore::BarRoom;

/// From the measure's start, amid the room after the last note before it; the furthest right of both staves, so
/// that the bar lines of a grand staff meet. A null second staff is none.
float splitX(const TrackRender& upper, const TrackRender* lower, int measure, const BarRoom& room);
/// The same by the main voices alone; `firstMeasureX` on the first measure.
float timeSignatureX(const TrackRender& upper, const TrackRender* lower, int measure, float firstMeasureX,
                     const BarRoom& room);

/// The records that a frame's checks read: the upper staff, and the lower one in a grand staff.
struct Staves {
    const TrackRender* tracks[2]{};
    const TrackRender& current() const { return *tracks[0]; }
};

/// Where the playhead stands in the records. Each counter moves at most one step a frame, so none is skipped.
struct PlayheadIndices {
    std::array<int, 2> curBeat{}, nextBeat{}; ///< By staff.
    int curMeasure = 0, curTempo = 0, curMicroBeat = 0, nextMicroBeat = 1;
};

/// The beats that the staves entered in one frame, by staff; valid only while it is handed on.
using BeatBatch = std::map<int, BeatRender>;

/// What a frame's checks report. Each is called before the counter moves, so it still reads the old indices.
struct CollisionEvents {
    std::function<void(int staff, int beat)> beat;
    std::function<void(const BeatBatch&)> batch;
    std::function<void(int measure)> measure;
    std::function<void(int tempo)> tempo;
    /// Wrapped lines only: between the beats and the batch, for the judge line to change lines.
    std::function<void()> afterBeats;
};

/// The checks of a frame of the strip at reach `reach` (the playhead's distance from the start, less 0.01).
void collideStrip(const Staves& staves, PlayheadIndices& indices, float reach, const CollisionEvents& events);
/// The same on wrapped lines, where offsets count from the line's start. False once the last beat is passed: the
/// run is over, and nothing more is checked in that frame.
bool collideLines(const Staves& staves, PlayheadIndices& indices, float reach, float multipleWidth,
                  const CollisionEvents& events);

/// Width units a second at the beat (or micro-beat) `index`, the last one's past the end; 0 for no beats.
float speedAt(std::span<const float> speeds, int index);
/// One entry a beat: `beatWidth / beatTime`, 0 for a beat that takes no time.
std::vector<float> beatSpeeds(const TrackRender& track);
/// One entry a micro-beat.
std::vector<float> microBeatSpeeds(const TrackRender& track);

/// Seconds from the start at distance `reach` into beat `beat`.
float playTime(const TrackRender& track, std::span<const float> speeds, int beat, float reach);

/// The entry of `window` within which `reach` lies, and the entry after it (the same for the last); none before
/// the window. `offsets` are by element index.
std::optional<std::pair<int, int>> entryAt(std::span<const int> window, std::span<const float> offsets, float reach);

/// The element of `window` nearest to `x`, the earlier of two as near; -1 left of the window.
int nearestBeat(std::span<const int> window, std::span<const float> offsets, float x);
/// The beat of `first` to `last` under `x`, the last past them; -1 left of them or when they are none.
int beatUnderX(std::span<const float> offsets, int first, int last, float x);
/// Of elements starting at `starts` seconds, the last that starts at or before `seconds`; 0 before the first.
int elementAt(std::span<const float> starts, float seconds);
/// The line whose top lies at or above `y`, counted down from the top; -1 above the first.
int lineOfY(std::span<const float> tops, float y);

} // namespace app::com::brisolt::MusicalNotation
