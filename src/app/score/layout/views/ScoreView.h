// One way of showing a laid-out score on the stage.
#pragma once

#include "app/score/layout/model/Playhead.h"
#include "app/score/layout/model/ScoreLayout.h"
#include "app/score/layout/views/ScoreStage.h"

namespace app::MultiScore {

/// It lives from one set-up to the next, and never moves the playhead itself.
class ScoreView : public engine::Object {
public:
    /// Every frame.
    virtual void update() {}
    /// The content has moved, for whatever reason.
    virtual void onScrolled() {}

    /// Shows a playhead that has been put back.
    virtual void rewind(const Playhead& playhead) = 0;
    /// Shows a playhead that is about to run.
    virtual void start(const Playhead& playhead) { follow(playhead); }
    /// Shows a playhead that has run or jumped.
    virtual void follow(const Playhead&) {}
    virtual void setPlayheadVisible(bool) {}

    /// For the beats in sight.
    virtual void colorBeat(int /*track*/, int /*beat*/, base::Color, bool /*animate*/) {}
    virtual void clearBeatColors() {}

protected:
    ScoreView(ScoreStage& stage, const ScoreLayout& layout) : stage(stage), layout(layout) {}

    ScoreStage& stage;
    const ScoreLayout& layout;
};

} // namespace app::MultiScore
