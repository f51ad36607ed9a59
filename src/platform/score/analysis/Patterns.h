// Finds how a track is played: which measures are strummed or picked, and which of them share a pattern or a rhythm.
#pragma once

#include "platform/score/analysis/Performance.h"

#include <map>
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

/// Groups the measures of one texture and its mix as they come, in played order.
class PatternFinder {
public:
    PatternFinder(Texture pure, Texture mixed) : _pure(pure), _mixed(mixed) {}

    /// Measure `index`, of `texture`, follows those added before.
    void add(const PlayedMeasure& measure, int index, Texture texture);
    const Patterns& patterns() const { return _patterns; }

private:
    using Signature = std::vector<int>;

    Texture _pure, _mixed;
    Patterns _patterns;
    std::map<Signature, size_t> _typeOf, _rhythmOf;
};

/// Finds what `texturesOf`, `strumPatterns` and `brokenChordPatterns` find, from the measures of a track handed to it
/// one by one in played order, so that nobody has to keep them all: a long score's would not stay in the cache.
class TrackPatterns {
public:
    void add(const PlayedMeasure& measure);

    int size() const { return std::ssize(_textures); }
    const std::vector<Texture>& textures() const { return _textures; }
    const Patterns& strums() const { return _strums.patterns(); }
    const Patterns& brokenChords() const { return _brokenChords.patterns(); }

private:
    std::vector<Texture> _textures;
    bool _underChord = false;
    PatternFinder _strums{Texture::Stroke, Texture::StrokeMix};
    PatternFinder _brokenChords{Texture::Resolve, Texture::ResolveMix};
};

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
