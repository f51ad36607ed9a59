// One frame of a score that plays in horizontal tablature: the update and the batching, without the device.
#include "app/score/layout/MultiScoreLayer.h"
#include "bench/ScoreText.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/templates/Templates.h"

#include <benchmark/benchmark.h>

namespace {

using namespace app;
using namespace app::MultiScore;

void ScoreFrame(benchmark::State& state) {
    Screen::setResolution(1920, 1080);
    Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
    auto& view = Templates::instantiate("Prefabs/MultiScoreLayer", canvas).require<MultiScoreLayer>();
    view.initScoreStr(scoreText(state.range(0)));
    view.initUI(ShowMode::Horizontal, ScoreType::GuitarTabs, 0, false, false, false);

    DrawList list;
    size_t drawCalls = 0;
    for (auto _ : state) {
        if (!view.IsRun())
            view.Play();
        Frame::begin(1.0 / 60);
        Frame::update();
        Frame::lateUpdate();
        paintScreen(list, {Screen::width(), Screen::height()});
        Frame::end();
        drawCalls = std::max(drawCalls, list.batches().size());
    }
    state.counters["drawCalls"] = static_cast<double>(drawCalls);
    state.counters["vertices"] = static_cast<double>(list.triangles().vertices.size());
    Frame::shutDown();
    Screen::reset();
}

BENCHMARK(ScoreFrame)->Arg(20)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
