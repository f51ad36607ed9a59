// The entry points of a lesson's step chains, which the frame dispatch starts: learning a chord, its practices, its
// changes, the rhythm patterns and the score sections.
#pragma once

#include "base/List.h"

namespace app {

using base::List;

class LessonSteps {
public:
    virtual ~LessonSteps() = default;

    virtual void showChordList() = 0;
    /// `chordIndex` past the last chord runs the all-chords-learned branch.
    virtual void startLearnChord(int chordIndex, bool skipEncourage) = 0;
    virtual void startChordRecognizePractice() = 0;
    virtual void startChordPressPractice() = 0;
    virtual void startChordNullPractice() = 0;
    virtual void startChordChangePractice(int changeIndex, bool goPractice) = 0;
    virtual void startRhythmSpeek(int rhythmType, bool goSpeek) = 0;
    virtual void startRhythmPractice(const List<int>& patterns, int index) = 0;
    /// Continues with the rhythm-type changes of the pattern that has just been taught.
    virtual void startRSTypeChange() = 0;
    virtual void startRSTypeChangeStep(bool isPractice) = 0;
    virtual void startScoreSection(int sectionIndex) = 0;
};

} // namespace app
