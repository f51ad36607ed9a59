// Finds how a track is played: which measures are strummed or picked, and which of them share a pattern or a rhythm.
#pragma once

#include "platform/score/analysis/Performance.h"

#include <span>

namespace platform::score::analysis {

enum class Texture {
    Empty,
    Melody,
    Stroke,
    StrokeMix,  ///< Mostly strums, with picked notes between.
    Resolve,    ///< A broken chord.
    ResolveMix, ///< Mostly picked, with a strum.
};

/// One for each measure. Picked notes are a broken chord only once a chord has been stated.
std::vector<Texture> texturesOf(const Performance& track);

/// The first and last measure of a run.
struct Stretch {
    int first, last;

    bool operator==(const Stretch&) const = default;
};

/// Measures in ascending order; the first stands for the group.
using MeasureGroup = std::vector<int>;

struct Patterns {
    std::vector<Stretch> stretches;
    std::vector<MeasureGroup> types;   ///< Measures that the right hand plays alike, whatever their chords.
    std::vector<MeasureGroup> rhythms; ///< The representatives of types with the same note lengths.
    std::vector<float> shortestBeats;  ///< Seconds, for each rhythm.
};

Patterns strumPatterns(const Performance& track);
Patterns brokenChordPatterns(const Performance& track);

/// Runs to practise: each starts at one of `starts` (or anywhere, when there are none), ends before a silent measure
/// and overlaps no other. A limit below 1 is no limit; a track too short for `minLength` offers its longest run.
std::vector<Stretch> practiceSections(const Performance& track, std::span<const int> starts, int maxLength,
                                      int minLength);

/// -1 where no track qualifies.
struct TrackRoles {
    int melody = -1;
    int chords = -1;
};

/// The tracks with the most measures of each kind. Pass an empty performance for a drum track.
TrackRoles sniffRoles(std::span<const Performance> tracks);

} // namespace platform::score::analysis
