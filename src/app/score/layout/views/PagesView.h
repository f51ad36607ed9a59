// A score as pages side by side, with a dot for each.
#pragma once

#include "app/score/layout/model/WrappedLines.h"
#include "app/score/layout/views/NodeWindow.h"
#include "app/score/layout/views/ScoreView.h"

namespace app::MultiScore {

class PagesView : public ScoreView {
public:
    PagesView(ScoreStage& stage, const ScoreLayout& layout);

    /// A line a frame, so that a long score does not stall the set-up.
    void update() override { _window.drawNext(); }
    void rewind(const Playhead& playhead) override;
    /// Turns to the playhead's page.
    void follow(const Playhead& playhead) override;

private:
    void createDots();
    void turn(int step) { moveToPage(_page + step); }
    void moveToPage(int page);
    void onArrived();

    WrappedLines _lines;
    NodeWindow _window;
    std::vector<engine::Ref<engine::Node>> _dots;
    int _page = 0;
};

} // namespace app::MultiScore
