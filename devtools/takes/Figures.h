// Measures the listeners on a set of recordings.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "devtools/takes/Sounds.h"
#include "platform/audio/analysis/BeatGrader.h"

namespace takes {

struct Recording {
    std::vector<int> pitches;
    Sound sound;
    /// The file's name without its extension, such as `Am-guitar1-quiet-2`.
    std::string take;
};

struct Figure {
    enum class Goal { AtLeast, AtMost };

    std::string name;
    double value = 0;
    Goal goal = Goal::AtLeast;
    double limit = 0;

    bool reached() const { return goal == Goal::AtLeast ? value >= limit : value <= limit; }
};

using Recordings = std::span<const Recording>;

/// The share of the cases counted that were hits.
class Share {
public:
    void count(bool hit) {
        _hits += hit;
        ++_total;
    }
    double percent() const { return _total > 0 ? 100.0 * _hits / _total : 0; }

private:
    int _hits = 0;
    int _total = 0;
};

/// The distinct pitches that `recordings` sound: their chords, or their notes.
std::set<std::vector<int>> shapesOf(Recordings recordings);

std::vector<Figure> tunerFigures(Recordings notes);
std::vector<Figure> beatFigures(Recordings notes, Recordings chords);

/// Plays `take` to a grader that learns of each beat only when it is due, as during practice.
std::vector<platform::audio::BeatResult> gradeTake(Sound take, std::span<const platform::audio::ExpectedBeat> beats);

} // namespace takes
