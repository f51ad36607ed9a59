#include "app/score/rhythm/RhythmStavePlayer.h"

#include "app/score/services/RhythmUtil.h"
#include "base/Log.h"

namespace app {

REGISTER_COMPONENT(RhythmStavePlayer);

void RhythmStavePlayer::SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, int measureIndex,
                                int trackIndex) {
    base::logInfo("RhythmStavePlayer SetData measureIndex={}", measureIndex);
    _rsType = static_cast<RSType>(rhythmType);
    _rsIndex = rsIndex;
    _staveManager = manager;
    _measureIndex = measureIndex;
    _trackIndex = trackIndex;
    _rsTypeChords = RhythmUtil::Instance().getRSTypeChords(rhythmType, measureIndex);
    _msRender = RhythmUtil::Instance().getMusicScoreRender(measureIndex);

    // Made here and not at creation, which waits for as long as the stave is hidden.
    if (!_contentObj)
        _contentObj = Node::create("contentObj", node(), NodeKind::Plain);
    _staveManager->ShowRhytmStave(node(), _msRender, trackIndex, true);
}

} // namespace app
