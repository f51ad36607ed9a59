// What the rhythm lesson does while a pass plays: the ball's jump, the right hand's move for a beat, the notes the
// audio engine is to expect, and the grading of practice passes with its tempo drops and its pass and fail limits.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "app/native/score/GameScoreClass.h"
#include "app/native/score/MusicScoreRender.h"
#include "base/Json.h"

#include <string>
#include <vector>

namespace app {

/// A call of `HandCtr::SetRightHandData`.
struct RightHandMove {
    std::vector<int> fingers, strings;
    int signal = 0;
    bool operator==(const RightHandMove&) const = default;
};

/// The server's rules for a graded step; the defaults hold where the rules are missing.
struct GameRules {
    int completedLevelIndex = 3; ///< The worst level that passes: "B".
    int completedCount = 2;      ///< Passed passes that end the step.
    int degradeCount = 2;        ///< Failed passes that end it.

    static GameRules from(const base::Json& gameRuleDict);
};

/// The passes of one graded step, in any order.
struct PassCounters {
    int passTimes = 0, noPassTimes = 0;
};

/// After a graded pass: another pass at `tempo`, or the end of the step.
struct PassVerdict {
    bool stepDone = false;
    bool passed = false; ///< This pass; for a finished step, the step.
    int tempo = 0;
    bool operator==(const PassVerdict&) const = default;
};

/// The grade of a finished pass in the score view.
struct PassGrade {
    std::string level;
    int levelIndex = 8; ///< Into "A+", "A", "B+", "B", "C+", "C", "D", "E", "F".
    int right = 0, wrong = 0;
};

namespace StavePlayback {

constexpr float ballLineY = 130, ballSize = 20;
constexpr float hitEffectSeconds = 0.3f, hitEffectScale = 5;
constexpr float handMoveSeconds = 0.25f;

/// The ball jumps from the line at the beat's left edge to the line at its right, a quarter of the beat's width high
/// at its middle.
float ballY(float x, float beatOffset, float beatWidth);

/// The hand's move for a beat of a demonstration: a stroke from its first to its last string, or plucks with the
/// fingers the strings call for.
RightHandMove rightHandMove(const BeatRender& beat);
/// Rests and tied beats are neither heard for nor played by the hand.
bool isPlayedBeat(const BeatRender& beat);

/// What the audio engine is to hear at `beat`, a beat of `track`.
void fillAudioEvent(com::brisolt::Audio::AudioEvent& event, const BeatRender& beat, const TrackRender& track,
                    bool isFirst);

PassGrade grade(const GameScore& gameScore);
/// Counts the pass; a failed one drops the tempo by 10, to no lower than `minTempo`.
PassVerdict judgePass(int levelIndex, const GameRules& rules, PassCounters& counters, int curTempo, int minTempo);
/// The lowest tempo to which failed passes of a pattern at `staveTempo` may fall.
int minTempoFor(int staveTempo);

} // namespace StavePlayback

} // namespace app
