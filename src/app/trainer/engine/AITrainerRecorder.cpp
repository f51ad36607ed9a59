/*
 * Opens a record with the score and the current time, then takes the pattern lists; Init replaces
 * the whole record, so the setters must follow it or their lists are lost.
 */
#include "app/trainer/engine/AITrainerRecorder.h"

#include <chrono>

namespace app {

void AITrainerRecorder::Init(const std::string& scoreId, int, const MusicScoreRender&, const TrackRender&) {
    _scoreId = scoreId;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Members not named here return to their defaults: empty lists, and -1 for the three current
    // indices.
    _recorderLog = {.scoreId = scoreId,
                    .timeStr = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count())};
    _lastLog = {};
}

void AITrainerRecorder::SetRSIndexList(const List<int>& strokeTypeIndexList, const List<int>& resolveTypeIndexList) {
    _recorderLog.strokeTypeIndexList = strokeTypeIndexList;
    _recorderLog.resolveTypeIndexList = resolveTypeIndexList;
}

} // namespace app
