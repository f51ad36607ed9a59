// The learning recorder: the outline of a visit (the score, when it began, its chords and patterns), set up with the
// engine and released with it. Nothing reads it back; the study log (`StudyLogs`) is what is saved.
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

private:
    std::string _scoreId;
    RecorderLog _recorderLog;
};

} // namespace app
