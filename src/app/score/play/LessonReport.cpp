/*
 * Sends the result of one lesson run to the server and then updates the piece in memory.
 */
#include "app/score/play/LessonReport.h"

#include "app/net/APIRequest.h"
#include "app/net/UserHelper.h"
#include "base/Numbers.h"

namespace app {

void reportLessonRun(NodeInfo& piece, const RunSummary& run, float duration) {
    // A lower level index is the better one: with a completed index of 2, runs at 1 and 2 pass and
    // 3 does not.
    const bool passed = run.levelIndex <= piece.rule.completed_level_index;
    APIRequest::Create(kAPIPianoUrl)
        ->Send(Post, "kp/ms_play",
               {{"score_id", piece._id},
                {"lesson_id", toText(piece.lesson_id)},
                {"score", toText(run.points)},
                {"level", run.level},
                {"duration", toText(duration)},
                {"is_passed", passed ? "1" : "0"},
                {"uid", UserHelper::Instance().UID()},
                {"is_homework", "1"}});
    // A failed run leaves the mark alone, so an earlier pass is kept.
    if (passed)
        piece.is_passed = 1;
}

} // namespace app
