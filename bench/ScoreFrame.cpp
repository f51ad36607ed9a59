// One frame of a score that plays in horizontal tablature: the update and the batching, without the device.
#include "app/score/layout/MultiScoreLayer.h"
#include "bench/ScoreText.h"
#include "bench/Table.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

using namespace app;
using namespace app::MultiScore;

// The range argument is the number of bars. Creating the view and handing it its text happen
// before the loop, so the timing covers the frames alone, plus a start of playing where one is
// needed.
void ScoreFrame(benchmark::State& state) {
    Screen::setResolution(1920, 1080);
    Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
    auto& view = Templates::instantiate("Prefabs/MultiScoreLayer", canvas).require<MultiScoreLayer>();
    view.initScoreStr(scoreText(state.range(0)));
    view.initUI(ShowMode::Horizontal, ScoreType::GuitarTabs, 0, false, false, false);

    DrawList list;
    size_t drawCalls = 0;
    for (auto _ : state) {
        // Starts the playing in the first iteration, and again whenever the view has stopped, so
        // that the loop goes on timing a moving score rather than a still one.
        if (!view.IsRun())
            view.Play();
        // Passes a fixed sixtieth of a second, however long the frame really took, so that a slow
        // machine steps through the score as a fast one does.
        Frame::begin(1.0 / 60);
        Frame::update();
        Frame::lateUpdate();
        paintScreen(list, {Screen::width(), Screen::height()});
        Frame::end();
        // Keeps the busiest frame, while the vertices below are those of the last one.
        drawCalls = std::max(drawCalls, list.batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    state.counters["vertices"] = static_cast<double>(list.triangles().vertices.size());
    // Frame and Screen are reached through static calls, so their state outlives this function,
    // which runs again for each argument and repetition.
    Frame::shutDown();
    Screen::reset();
}

BENCHMARK(ScoreFrame)->Arg(20)->Arg(2000)->Apply(bench::repeated)->Unit(benchmark::kMillisecond);

using bench::Goal;
// The limit of 1.3 asks that the cost hardly follows the length: 0.5 ms at 20 bars allows 0.65 ms
// at 2,000.
const bench::RowNames names{{{"ScoreFrame/20",
                              "",
                              "a playing score of 20 bars, ms a frame without the driver",
                              {{.goal = Goal::AtMost, .limit = 1}}},
                             {"ScoreFrame/2000",
                              "",
                              "a playing score of 2,000 bars, ms a frame without the driver",
                              {{.goal = Goal::AtMost, .limit = 1}}},
                             {"ScoreFrame/2000",
                              "drawCalls",
                              "a playing score of 2,000 bars, draw calls",
                              {{.goal = Goal::AtMost, .limit = 1}}},
                             {"ScoreFrame/20", "drawCalls", "", {}},
                             {"ScoreFrame/20", "vertices", "", {}},
                             {"ScoreFrame/2000", "vertices", "", {}}},
                            {{"ScoreFrame/2000",
                              "ScoreFrame/20",
                              "a playing score, 2,000 bars over 20, times",
                              {.goal = Goal::AtMost, .limit = 1.3}}}};

} // namespace
