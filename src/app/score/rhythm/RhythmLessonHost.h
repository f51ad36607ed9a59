// What the rhythm lesson needs of the screen that holds its staves: the score view for graded passes, the lesson's
// frames and the picker list. The trainer scene is one; the chord sheet and the knowledge page give none.
#pragma once

#include "app/native/score/BGTParse.h"
#include "app/native/score/GameScoreClass.h"
#include "engine/core/Callback.h"

#include <string>
#include <vector>

namespace app {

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

    // The picker list at the screen's edge.
    virtual void showPickerList(const std::vector<std::string>& items) = 0;
    virtual void selectPickerItem(int index) = 0;
    virtual void hidePickerList() = 0;

protected:
    ~RhythmLessonHost() = default;
};

} // namespace app
