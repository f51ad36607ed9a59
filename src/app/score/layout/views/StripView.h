// A score as one endless line that moves under a fixed cursor with a bouncing ball.
#pragma once

#include "app/score/layout/model/BallPath.h"
#include "app/score/layout/views/NodeWindow.h"
#include "app/score/layout/views/ScoreView.h"

namespace app::MultiScore {

class StripView : public ScoreView {
public:
    StripView(ScoreStage& stage, const ScoreLayout& layout);

    void onScrolled() override;
    void rewind(const Playhead& playhead) override;
    void follow(const Playhead& playhead) override;

    /// The x of the music under the cursor, if the user has moved it since the last call or the last `follow`.
    std::optional<float> takeDraggedX();

    /// An empty range removes the mark.
    void markLoop(IndexRange measures);
    void colorBeat(int track, int beat, base::Color color, bool animate) override;
    void clearBeatColors() override;

private:
    struct Window {
        NodeWindow nodes;
        List<float> offsets;
        std::optional<int> gradedTrack; ///< Set for beats that can show a grade.
    };

    float xUnderCursor() const { return -stage.content.anchoredPosition().x; }

    BallPath _ballPath;
    std::vector<Window> _windows;
    engine::Ref<engine::Node> _loopBar;
    float _knownX = 0;
};

} // namespace app::MultiScore
