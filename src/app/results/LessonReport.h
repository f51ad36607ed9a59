// The report of a lesson run to the server.
#pragma once

#include "app/records/LessonRecords.h"
#include "app/results/RunSummary.h"

namespace app {

/// A run within a lesson, or the test of one piece afterwards.
enum class RunKind { Practice, Homework };

/// Posts the run without waiting for an answer. When it has passed, marks the piece and answers true.
bool reportLessonRun(NodeInfo& piece, const RunSummary& run, float duration, RunKind kind);

} // namespace app
