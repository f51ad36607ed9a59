// What the score view asks of the page that it shows in place of notation for `ScoreType::ChordTabs`.
#pragma once

#include "app/native/score/MusicScoreRender.h"
#include "app/records/ChordNodeInfor.h"
#include "engine/scene/Node.h"

namespace app {
struct OrvescoScoreData;
}

namespace app::MultiScore {

struct ChordSheetData {
    /// The sizes of the sheet's rhythm staves.
    static constexpr float spaceHeight = 16, baseNoteWidth = 26;

    BgtInfor bgtInfor;
    MusicScoreRender msRender;
    int trackIndex = 0;
    TrackRender excavateTrackRender;
    List<ChordNodeInfor> chordNodeInforArr;
    std::vector<List<BeatRender>> beatRenderLineList; ///< The lines of lyrics, with the chords as `markName`.
    std::vector<int> resolveTypeIndexList, strokeTypeIndexList;
    std::shared_ptr<OrvescoScoreData> orvescoScoreData; ///< Null for a score file.

    const TrackRender& trackRender() const { return msRender.trackRenderArr[trackIndex]; }
};

/// A component on the root of the template `templatePath`, which hangs from the top of the scrolled content.
class ChordSheet {
public:
    static constexpr std::string_view templatePath = "chordPreviewNode";

    /// Called once, with the lesson sounds ready. The root must have its height one frame later.
    virtual void setData(const ChordSheetData& data) = 0;
    virtual void reloadChords(const List<ChordNodeInfor>& chordNodeInforArr) = 0;
    /// At every scroll, and with 0 before the sheet is hidden. The content's parent is the viewport.
    virtual void setScrollPoint(float point, engine::Node& contentNode) = 0;
    virtual void Pause() = 0;

protected:
    ~ChordSheet() = default;
};

} // namespace app::MultiScore
