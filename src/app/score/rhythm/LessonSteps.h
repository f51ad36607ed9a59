// The settings of each play step of the rhythm lesson: how many passes, what sounds at each beat, the tempo, the
// opening speech and whether the right hand is shown.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

enum class MSPlayMode {
    Demo,
    HandByHand,
    Practice,
    BeatRange,
    RSTypeChangeDemo,
    RSTypeChangePractice,
    ChordChangePractice
};

/// Bits: what sounds at each beat.
enum MSReadMode : int { Unknown = 0, TTS = 1, MIDI = 2, Metronome = 4, Rhythm = 16 };

bool isGradedMode(MSPlayMode mode);

/// What starts a play step.
struct PlayStepRequest {
    MSPlayMode mode = MSPlayMode::Demo;
    int tempo = 60;
    bool playAgain = false;
    bool isStroke = true;        ///< A strummed pattern, else a broken chord.
    bool isChordRoaming = false; ///< Each pass of the pattern's own tempo on the next of its chords.
    int chordCount = 0;          ///< Of the pattern.
    int staveTempo = 60;         ///< The pattern's own.
};

struct PlayStepSettings {
    int maxTimes = 3;
    std::optional<int> readMode; ///< None leaves it as it was.
    int tempo = 60;
    /// One prompt, or a group when there are several; none starts the pass at once.
    std::vector<std::string> speech;
    bool handShown = false;
};

PlayStepSettings playStepSettings(const PlayStepRequest& request);

} // namespace app
