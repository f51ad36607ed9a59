// A fixture with a score view that fills the screen, and a record of what it reports.
#pragma once

#include "app/score/layout/MultiScoreLayer.h"
#include "tests/support/EngineTest.h"

namespace app::MultiScore {

class ViewTest : public engine::EngineTest {
protected:
    ~ViewTest() override;

    /// One canvas unit is one screen unit.
    void openView(int width = 750, int height = 1334);
    void loadSample(const std::string& name, int chordTrack = -1);
    /// Bars of uneven notes that last three seconds each, after one of lead-in.
    void loadBars(int count);
    void show(ShowMode mode, ScoreType type = ScoreType::GuitarTabs);

    engine::Node& find(std::string_view name) const;
    engine::Node& content() const { return find("contentNode"); }
    int countNodes(std::string_view prefix = {}) const;
    const TrackRender& track() const { return view->getTrackRender(view->CurMainTrackIndex()); }

    engine::Ref<MultiScoreLayer> view;
    std::vector<int> reached;
    std::vector<std::string> events;
};

} // namespace app::MultiScore
