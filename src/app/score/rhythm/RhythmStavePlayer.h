// One rhythm pattern of the open score, shown as a stave of one measure.
#pragma once

#include "app/records/RSTypeChords.h"
#include "app/score/rhythm/RhythmStaveManager.h"

namespace app {

/// Its node's rectangle is the stave.
class RhythmStavePlayer : public Component {
public:
    enum class RSType { Stroke, Resolve };

    /// Draws a measure that `RhythmUtil` has cut, without its chords. `rsIndex` is the pattern's place among those of
    /// its type.
    void SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, int measureIndex, int trackIndex);

    RSType rsType() const { return _rsType; }
    int rsIndex() const { return _rsIndex; }
    int measureIndex() const { return _measureIndex; }
    int trackIndex() const { return _trackIndex; }
    const RSTypeChords& rsTypeChords() const { return _rsTypeChords; }
    const MusicScoreRender& msRender() const { return _msRender; }

private:
    Ref<RhythmStaveManager> _staveManager;
    Ref<Node> _contentObj;
    RSType _rsType = RSType::Stroke;
    int _rsIndex = 0, _measureIndex = 0, _trackIndex = 0;
    RSTypeChords _rsTypeChords;
    MusicScoreRender _msRender;
};

} // namespace app
