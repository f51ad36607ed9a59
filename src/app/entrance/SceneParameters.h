// The parameters with which the feature scenes open. A value that the record lacks is left out.
#pragma once

#include "app/records/LessonRecords.h"
#include "base/Json.h"
#include "base/List.h"
#include "base/OrderedMap.h"

namespace app::SceneParameters {

using base::Json;
using base::StringMap;

/// `score` is a score record of the server. One without its "sniffinfo" is logged, and gets no track keys.
StringMap forScore(const std::string& bgtPath, const Json& score, int mode);
StringMap forCustomCourse(const std::string& bgtPath, const Json& score);
StringMap forGame(const std::string& bgtPath, const Json& score);
StringMap forARFace(const std::string& bgtPath, const Json& score);
StringMap forTrainer(const std::string& bgtPath, const Json& score);
bool hasSniffInfo(const Json& score);

StringMap forLesson(const NodeInfo& piece);
/// Without notes, the tuner is for the chosen instrument.
StringMap forTuner(const base::List<uint8_t>& notes, bool isTool);

} // namespace app::SceneParameters
