// A score as a chord sheet, which draws itself and only has to be hosted.
#pragma once

#include "app/score/layout/model/ChordExcavation.h"
#include "app/score/layout/views/ScoreView.h"

namespace app::MultiScore {

class SheetView : public ScoreView {
public:
    /// A sheet that the stage has from an earlier set-up is shown again as it is.
    SheetView(ScoreStage& stage, const ScoreLayout& layout, const BgtInfor& summary, const ChordExcavation& chords);

    void update() override;
    void onScrolled() override;
    void rewind(const Playhead& playhead) override;

private:
    void createSheet(const BgtInfor& summary, const ChordExcavation& chords);
};

} // namespace app::MultiScore
