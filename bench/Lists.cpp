// What a frame costs while a recycling list scrolls, and while a page of laid-out rows stands still.
#include "app/widgets/lists/PagedList.h"
#include "bench/Table.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace app {
namespace {

// Shows one section of the gallery and switches the others off, so that they add nothing to a
// frame. The step between loading and finding lets the scene open, as the canvas is used without a
// check.
Node& gallerySection(std::string_view name) {
    Scenes::load("Gallery");
    Application::step(1.0 / 60);
    Node& page = Scenes::find("Canvas")->at("page");
    for (const Ref<Node>& section : page.childList())
        section->setActive(section->name() == name);
    return page.at(name);
}

void recyclingListFrame(benchmark::State& state) {
    auto& list = gallerySection("列表").require<UIWarpContent>();
    // The page's own list is emptied first, and the callback and count below take its place.
    list.node().findComponent<PagedList>()->clear();
    // Numbers of one width, so that both lengths of list draw as many glyphs.
    list.onInitializeItem = [](Node& cell, int index) {
        cell.at<Text>("Slide/Title").setText(fmt::format("第 {:06} 首", index));
    };
    list.Init(state.range(0));

    // Over the last ninety rows, which both lengths have.
    const float end = list.scrollRect->range(1).max;
    // Filled anew each frame from the cells that the step has just placed.
    DrawList drawn;
    int frame = 0;
    for (auto _ : state) {
        // Starts at the far end and goes back 40 a frame; after 360 frames, 14,360 from the end,
        // it jumps to the end again. Both lengths thus scroll the same distances.
        list.content->setAnchoredY(end - 40 * (frame++ % 360));
        Application::step(1.0 / 60);
        paintScreen(drawn, {750, 1334});
    }
    // Counts the nodes the content holds, which recycling keeps apart from the number of rows.
    // Read before the shutdown takes the scene away.
    state.counters["cells"] = list.content->childCount();
    Application::shutDown();
}
BENCHMARK(recyclingListFrame)->Arg(100)->Arg(100'000)->Apply(bench::repeated)->Unit(benchmark::kMicrosecond);

void idleLayout(benchmark::State& state) {
    // Called for its effect; the node it returns is not needed. No frame is stepped in the loop,
    // so the layout pass is timed alone.
    gallerySection("基础");
    for (auto _ : state)
        updateLayouts();
    Application::shutDown();
}
BENCHMARK(idleLayout)->Unit(benchmark::kMicrosecond);

using bench::Goal;
// The ratio guards the recycling: if 100 rows take 100 us a frame, 100,000 may take 120.
const bench::RowNames names{{{"recyclingListFrame/100", "", "recycling list of 100 rows, us a frame", {}},
                             {"recyclingListFrame/100000", "", "recycling list of 100,000 rows, us a frame", {}},
                             {"recyclingListFrame/100", "cells", "", {}},
                             {"recyclingListFrame/100000", "cells", "", {}},
                             {"idleLayout", "", "layout of a standing page, us", {}}},
                            {{"recyclingListFrame/100000",
                              "recyclingListFrame/100",
                              "recycling list, 100,000 rows over 100, times",
                              {.goal = Goal::AtMost, .limit = 1.2}}}};

} // namespace
} // namespace app
