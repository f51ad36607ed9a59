// One solve of the older left hand: a barre chord turned into fingertip targets, bends and an arm target, with its
// cursor icons and lit strings, on the generated rig.
#include "app/handsolver/LeftHandGestureMgr.h"
#include "app/handsolver/OldHandRigs.h"
#include "bench/Table.h"
#include "engine/scene/Frame.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

using namespace app;

void HandSolve(benchmark::State& state) {
    Node& scene = Node::create("HandSolve", {}, engine::NodeKind::Plain);
    buildLeftHandRig(scene, GuitaType::Guita).setActive(true);
    LeftHandGestureMgr& hand =
        Node::create("LeftHand", scene, engine::NodeKind::Plain).addComponent<LeftHandGestureMgr>();
    hand.currentChordTotalNum = 6;
    // F: the index finger across the first fret, the others on the second and third.
    const auto chord = std::make_shared<ChordTable>(ChordTable{{1, 1}, {1, 1}, {2, 2}, {3, 4}, {3, 3}, {1, 1}});
    for (auto _ : state)
        benchmark::DoNotOptimize(hand.SetHandPosition(chord, {}, 0));
    scene.destroy();
    Frame::shutDown();
}
BENCHMARK(HandSolve)->Unit(benchmark::kMicrosecond);

const bench::RowNames names{
    {"HandSolve", "", "HandSolve, us for one solve of a barre chord", {{.goal = bench::Goal::AtMost, .limit = 50}}},
};

} // namespace
