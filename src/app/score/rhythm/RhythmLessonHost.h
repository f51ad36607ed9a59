// What the rhythm lesson needs of the screen that holds its staves: the score view for graded passes, the lesson's
// frames and the picker list. The trainer scene is one; the chord sheet and the knowledge page give none.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/native/score/GameScoreClass.h"
#include "engine/core/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

/// The steps of a pattern's lesson that are frames of the trainer's lesson, in their order; the trainer starts a
/// pattern's lesson at one by its number (`RhythmStavePlayer::Play`).
enum class RhythmLessonFrame { Explain, Listen, Try, ChordListen, ChordPractice, ChordChangePractice };

class RhythmLessonHost {
public:
    using GameOverDelegate = engine::Callback<void(const GameScore&)>;

    /// Plays the practice score shown last, graded, at `tempo`.
    virtual void playMusicScore(int tempo, GameOverDelegate gameOver) = 0;
    /// Pauses and hides the practice score.
    virtual void hiddenMusicScore() = 0;
    /// Hides the score view and shows the staves again.
    virtual void shoRhythmStaveManager() = 0;
    /// Shows a practice score: `bgtRenderPtr` is the native score of an app-written text (`isGrammerPtr`), else null.
    virtual void showScoreSplit(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr, BgtRenderHandle bgtRenderPtr,
                                bool isGrammerPtr) = 0;
    /// Records the lesson's current frame and moves on to the next.
    virtual void completeCurrentFrame(bool isPass) = 0;
    /// A step that starts makes its own frame current, so that the frame it completes is the one that ran. `item`
    /// names the chord or the chord change among the pattern's.
    virtual void enterLessonFrame(RhythmLessonFrame frame, std::optional<int> item) = 0;

    // The picker list at the screen's edge.
    virtual void showPickerList(std::vector<std::string> items) = 0;
    virtual void selectPickerItem(int index) = 0;
    virtual void hidePickerList() = 0;

protected:
    ~RhythmLessonHost() = default;
};

} // namespace app
