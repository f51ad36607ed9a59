// The rules of a course lesson: how its practices become one score, and what follows from each run.
#pragma once

#include "app/records/LessonRecords.h"

#include <map>

namespace app {

/// The practices of a lesson as one score text.
struct JoinedScore {
    static JoinedScore of(const NodeItemInfo& lesson);

    std::string text;
    /// For each practice, the measures that are its own.
    std::vector<std::vector<int>> measures;
};

enum class PracticeStatus { Failed, Passed, Current, NotDone };

/// One of a course's voice clips.
using LessonClip = std::string LessonsInfo::*;

struct RunVerdict {
    enum class Next { Repeat, NextPractice, EndLesson };

    LessonClip clip;
    Next next;

    bool operator==(const RunVerdict&) const = default;
};

/// Counts the runs of the current practice, and remembers how each practice ended.
class LessonProgress {
public:
    explicit LessonProgress(int practiceCount = 0) : _practiceCount(practiceCount) {}

    int current() const { return _curPracticeIndex; }
    bool hasNextPractice() const { return _curPracticeIndex < _practiceCount - 1; }
    /// Its runs are counted afresh; how it ended before stands until it ends again.
    void begin(int practiceIndex);
    RunVerdict addRun(bool passed, const NodeInfoRule& rule);

    /// Never `Current`.
    PracticeStatus statusOf(int practiceIndex) const;
    LessonClip closingClip() const;

private:
    int _practiceCount;
    int _curPracticeIndex = 0;
    int _curPlayTimes = 0;
    int _curPassTimes = 0;
    std::map<int, PracticeStatus> _practiveStautsDict;
};

} // namespace app
