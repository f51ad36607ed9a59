// Measures the listeners on a set of recordings.
#pragma once

#include <string>
#include <vector>

#include "devtools/takes/Sounds.h"
#include "platform/audio/analysis/BeatGrader.h"

namespace takes {

struct Recording {
    std::vector<int> pitches;
    Sound sound;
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

std::vector<Figure> tunerFigures(Recordings notes);
std::vector<Figure> chordFigures(Recordings chords);
std::vector<Figure> beatFigures(Recordings notes, Recordings chords);

/// Plays `take` to a grader that learns of each beat only when it is due, as during practice.
std::vector<platform::audio::BeatResult> gradeTake(Sound take, std::span<const platform::audio::ExpectedBeat> beats);

} // namespace takes
