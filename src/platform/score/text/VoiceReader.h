// Reads one voice of a track, bar by bar: its durations, and the beats that they belong to.
#pragma once

#include "platform/score/model/Score.h"
#include "platform/score/text/Techniques.h"

#include <span>

namespace platform::score {

class VoiceReader {
public:
    /// Starts at the opening backquote and stops at the end of the beats, whose lists take `memory`.
    Voice read(Scanner& scanner, const Track& track, std::pmr::memory_resource* memory);

private:
    Beat readBeat(Scanner token, const Track& track, std::pmr::memory_resource* memory);
    void readTechniques(Scanner& token, Beat& beat, std::span<Gesture> gestures);

    // What goes on from beat to beat.
    Dynamic _dynamic = Dynamic::Mf;
    std::vector<Technique> _running;
};

} // namespace platform::score
