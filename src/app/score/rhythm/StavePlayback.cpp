/*
 * Stateless helpers that turn beat and score data into what a lesson pass needs: a ball height, a
 * hand move, an audio event, a grade and a verdict. After a pass, the level index that `grade`
 * finds is what `judgePass` compares with the `GameRules`. The running totals live in the caller's
 * `PassCounters`, so the same object must be handed in for every pass of a step.
 */
#include "app/score/rhythm/StavePlayback.h"

#include "app/native/audio/AudioProcess.h"
#include "app/sounds/BeatMarks.h"
#include "base/Log.h"

#include <algorithm>

namespace app {

namespace StavePlayback {

using com::brisolt::Audio::AudioProcess;

namespace {

// The finger that plucks each of the first three strings; the thumb takes the rest.
constexpr int fingerOfString[] = {3, 2, 1};
constexpr int thumb = 0, fingerCount = 5;

// A value that is not a number gives the fallback; a number is taken as it is, even 0.
int ruleOr(const base::Json& rules, std::string_view key, int fallback) {
    const base::Json value = rules[key];
    return value.isNumber() ? value.asInt() : fallback;
}

} // namespace

// With a beat 80 wide, 20 past its left edge gives 20 * 60 / 80 = 15 above the line, and the
// middle gives 20. The early return keeps a zero width out of the division and a negative one out
// of `clamp`, which needs ordered bounds.
float ballY(float x, float beatOffset, float beatWidth) {
    if (beatWidth <= 0)
        return ballLineY;
    const float d = std::clamp(x - beatOffset, 0.f, beatWidth);
    return ballLineY + d * (beatWidth - d) / beatWidth;
}

bool isPlayedBeat(const BeatRender& beat) {
    return beat.isEmpty != 1 && !BeatMarks::isTieBeat(beat);
}

RightHandMove rightHandMove(const BeatRender& beat) {
    const List<NoteRender>& notes = beat.noteRenderArr;
    // `minmax` needs at least one note, so a stroke without notes falls through to the pluck, with
    // every finger at -1 and no strings.
    if (BeatMarks::isStrokeOrArpeggio(beat) && !notes.empty()) {
        const auto [lo, hi] = std::ranges::minmax(notes, {}, &NoteRender::index);
        const bool downward = beat.downArpeggio != 0 || beat.downStroke != 0;
        int signal = 2;
        // Later marks speak over earlier ones.
        const std::pair<bool, int> marks[] = {{BeatMarks::isTieBeat(beat), 3},
                                              {BeatMarks::isStaccatoBeat(beat), 4},
                                              {BeatMarks::isDeadBeat(beat), 5},
                                              {BeatMarks::isSlapping(beat), 6}};
        // No break here: the last mark that holds wins, so a beat both staccato and slapped gives
        // 6.
        for (const auto& [holds, value] : marks)
            if (holds)
                signal = value;
        return downward ? RightHandMove{{2}, {lo.index, hi.index}, signal}
                        : RightHandMove{{2}, {hi.index, lo.index}, signal};
    }
    // `fingers` is indexed by finger and holds a string index, -1 for an idle finger. Notes on
    // strings 0 and 4 give {4, -1, -1, 0, -1}.
    RightHandMove pluck{std::vector<int>(fingerCount, -1), {}, 0};
    for (const NoteRender& note : notes) {
        const int finger = note.index < std::size(fingerOfString) ? fingerOfString[note.index] : thumb;
        pluck.fingers[finger] = note.index;
        pluck.strings.push_back(note.index);
    }
    return pluck;
}

void fillAudioEvent(com::brisolt::Audio::AudioEvent& event, const BeatRender& beat, const TrackRender& track,
                    bool isFirst) {
    event.timeStamp = AudioProcess::getTimeStamp();
    event.duration = beat.beatTime;
    event.soundArr = beat.soundArr;
    event.beatIndex = beat.beatRenderIndex;
    event._tuneArr = track.tuneArr;
    event._adKey = track._adKey;
    event.sfftFlag = 1;
    event.sfft_isFirst = isFirst ? 1 : 0;
    // Reads the tuning and sounds set above, and the valid frequencies below are built from its
    // result, so this order must stay.
    event.sfft_referFreArr = AudioProcess::convertSoundArrToFreArr(event._tuneArr, event.soundArr, 0);
    event.sfft_tieFreArr = {};
    event.sfft_validFreArr =
        AudioProcess::validFreArr(event._tuneArr, event.soundArr, track.stringNum, 0, event.sfft_referFreArr, {});
    // The first beat has no predecessor; `find` then gives null and the flag stays 0.
    const BeatRender* before = track.beatRenderArr.find(beat.beatRenderIndex - 1);
    event.sfft_isBeforeSame = before && AudioProcess::isSameBeatSound(before->soundArr, beat.soundArr) ? 1 : 0;
    event.sfft_enableDetectEndPoint = 1;
}

PassGrade grade(const GameScore& gameScore) {
    PassGrade result;
    const int n = gameScore.involveCount;
    const auto count = [&](int status) {
        const int* value = gameScore.statusExclusiveCountArr.find(status);
        return value ? *value : 0;
    };
    const int c0 = count(0), c1 = count(1), c2 = count(2);
    // Dividing by 1 when no beat was involved avoids a division by zero.
    const float whole = n > 0 ? static_cast<float>(n) : 1;
    // Status 2 enters twice, in the overall share and alone. Of 8 beats with counts 1, 2 and 4 for
    // statuses 0, 1 and 2, the shares are 0.875 and 0.5, with 7 right and 1 wrong.
    result.level = GameScoreClass::CalGameLevel(c2 / whole + c1 / whole + c0 / whole, c2 / whole, result.levelIndex);
    result.right = c0 + c1 + c2;
    result.wrong = n - result.right;
    base::logInfo("GameOver gameScore={} level={} levelIndex={}", gameScore.curTotalScore, result.level,
                  result.levelIndex);
    return result;
}

PassVerdict judgePass(int levelIndex, const GameRules& rules, PassCounters& counters, int curTempo, int minTempo) {
    // A higher index is a worse level: with the default limit 3, index 3 passes and 4 fails.
    if (levelIndex > rules.completedLevelIndex) {
        ++counters.noPassTimes;
        const int tempo = std::max(curTempo - 10, minTempo);
        return {.stepDone = counters.noPassTimes >= rules.degradeCount, .passed = false, .tempo = tempo};
    }
    ++counters.passTimes;
    // Passes need not be consecutive, as a failure leaves `passTimes` alone: pass, fail, pass
    // completes a step under the default counts.
    return {.stepDone = counters.passTimes >= rules.completedCount, .passed = true, .tempo = curTempo};
}

int minTempoFor(int staveTempo) {
    // Integer division: 120 gives 50, while 95 gives 47 - 10 = 37, raised to 40.
    return std::max(staveTempo / 2 - 10, 40);
}

} // namespace StavePlayback

GameRules GameRules::from(const base::Json& gameRuleDict) {
    const GameRules defaults;
    return {.completedLevelIndex =
                StavePlayback::ruleOr(gameRuleDict, "completed_level_index", defaults.completedLevelIndex),
            .completedCount = StavePlayback::ruleOr(gameRuleDict, "completed_count", defaults.completedCount),
            .degradeCount = StavePlayback::ruleOr(gameRuleDict, "degrade_count", defaults.degradeCount)};
}

} // namespace app
