// A score as wrapped lines that scroll upwards, with a judge line that moves along them.
#pragma once

#include "app/score/layout/model/WrappedLines.h"
#include "app/score/layout/views/NodeWindow.h"
#include "app/score/layout/views/ScoreView.h"
#include "engine/tween/Tween.h"

#include <set>

namespace app::MultiScore {

class LinesView : public ScoreView {
public:
    LinesView(ScoreStage& stage, const ScoreLayout& layout);

    /// The first lines come one a frame, so that the set-up does not stall.
    void update() override { _window.drawNext(); }
    void onScrolled() override;
    void rewind(const Playhead& playhead) override;
    void start(const Playhead& playhead) override;
    void follow(const Playhead& playhead) override;
    void setPlayheadVisible(bool visible) override { stage.judgeLine.setActive(visible); }
    void colorBeat(int track, int beat, base::Color color, bool animate) override;
    void clearBeatColors() override;

    /// Moves the judge line without scrolling.
    void placeJudgeLine(const Playhead& playhead);
    /// `point` is in the content's space.
    int microBeatAt(base::Vec2 point) const { return _lines.microBeatAt(point.x, -point.y); }

private:
    float scrollY() const { return stage.content.anchoredPosition().y; }
    IndexRange linesInSight() const { return itemsInSight(_lines.tops(), scrollY(), layout.viewSize.y); }
    bool isNearTop(int line) const;
    void moveLineToTop(int line);

    WrappedLines _lines;
    NodeWindow _window;
    int _currentLine = 0;
    engine::Tween _scrolling;
    std::set<int> _coloredBeats; ///< Of the main row.
};

} // namespace app::MultiScore
