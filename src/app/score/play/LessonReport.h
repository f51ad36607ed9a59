// The report of a lesson run to the server.
#pragma once

#include "app/records/LessonRecords.h"
#include "app/score/results/RunSummary.h"

namespace app {

/// Posts the run without waiting for an answer, and marks the piece when it has passed.
void reportLessonRun(NodeInfo& piece, const RunSummary& run, float duration);

} // namespace app
