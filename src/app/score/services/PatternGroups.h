// The groups into which the analysis of a track has sorted its strummed and its broken-chord measures.
#pragma once

#include "app/native/score/MusicScoreRender.h"

#include <optional>

namespace app {

class PatternGroups {
public:
    /// Measures that play the same pattern. `rsType` is 0 for strums, anything else for broken chords.
    static PatternGroups types(const TrackRender& excavated, int rsType);
    /// Representatives of types that have the same rhythm.
    static PatternGroups rhythms(const TrackRender& excavated, int rsType);

    /// These two go by the first group that holds the measure; with none, the list is empty.
    std::optional<int> representativeOf(int measure) const;
    List<int> membersWith(int measure) const;
    List<int> lastMembers() const;

private:
    PatternGroups(List<int> representatives, List<List<int>> members, int count);

    std::optional<int> groupOf(int measure) const;

    List<int> _representatives;
    List<List<int>> _members;
    int _count;
};

} // namespace app
