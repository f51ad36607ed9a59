// The learning recorder: the engine gives it the visit's outline as it sets up (the score, its chords and patterns).
// It keeps that only, and nothing reads it back; the study log (`StudyLogs`) is what is saved.
#pragma once

#include "app/core/Singleton.h"
#include "app/native/score/BGTParse.h"
#include "app/records/ChordNodeInfor.h"

namespace app {

struct RecorderLog {
    std::string scoreId;
    std::string timeStr; ///< Unix seconds, as text.
    List<ChordNodeInfor> chordInfoArr;
    List<int> strokeTypeIndexList, resolveTypeIndexList;
    int curChordIndex = -1, curStrokeIndex = -1, curResolveIndex = -1;
};

class AITrainerRecorder : public Singleton<AITrainerRecorder> {
public:
    using Singleton::Init;
    void Init(const std::string& scoreId, int trackIndex, const MusicScoreRender& msRender,
              const TrackRender& excavateTrackRender);
    void SetChordInforArr(const List<ChordNodeInfor>& chordInfoArr) { _recorderLog.chordInfoArr = chordInfoArr; }
    void SetRSIndexList(const List<int>& strokeTypeIndexList, const List<int>& resolveTypeIndexList);

    int CurChordIndex() const { return _recorderLog.curChordIndex; }
    int CurStrokeIndex() const { return _recorderLog.curStrokeIndex; }
    int CurResolveIndex() const { return _recorderLog.curResolveIndex; }
    const RecorderLog& log() const { return _recorderLog; }

    // Entries for each chord, change and pattern learnt. They record nothing, and no flow calls them.
    void LogChordIndex(int) {}
    void LogChordScore(int, int, float) {}
    void LogChordChange(int, int) {}
    void LogChordChangeScore(int, int, int, float) {}
    void LogRSTypeIndex(int, int) {}
    void LogRSTypeChordIndex(int, int, int) {}
    void LogRSTypeChordScore(int, int, int, int, float) {}
    bool checkLocalLog(const std::string&) const { return false; }

private:
    std::string _scoreId;
    RecorderLog _recorderLog, _lastLog;
};

} // namespace app
