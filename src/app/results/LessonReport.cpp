/*
 * Judges a run against its piece's rule, posts it, and records a pass locally at once, whatever
 * the server answers.
 */
#include "app/results/LessonReport.h"

#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "base/Numbers.h"

using namespace engine;

namespace app {

bool reportLessonRun(NodeInfo& piece, const RunSummary& run, float duration, RunKind kind) {
    // A lower level index is a better grade: with a limit of 1, levels 0 and 1 pass and 2 fails.
    const bool passed = run.levelIndex <= piece.rule.completed_level_index;
    StringMap fields{{"score_id", piece._id},
                     {"lesson_id", toText(piece.lesson_id)},
                     {"score", toText(run.points)},
                     {"level", run.level},
                     {"duration", toText(duration)},
                     {"is_passed", passed ? "1" : "0"},
                     {"uid", UserHelper::Instance().UID()}};
    if (kind == RunKind::Homework)
        fields.set("is_homework", "1");
    APIRequest::Create(kAPIPianoUrl)->Send(Post, "kp/ms_play", fields);
    // A failed run leaves an earlier pass in place, and passing again adds nothing to the set.
    if (passed) {
        piece.is_passed = 1;
        piecesPassedHere().insert({UserHelper::Instance().UID(), piece.lesson_id, piece._id});
    }
    return passed;
}

} // namespace app
