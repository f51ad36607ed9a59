// What a frame costs while a recycling list scrolls, and while a page of laid-out rows stands still.
#include "app/widgets/lists/PagedList.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Layout.h"

#include <benchmark/benchmark.h>

namespace app {
namespace {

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
    list.node().findComponent<PagedList>()->clear();
    list.onInitializeItem = [](Node& cell, int index) {
        cell.at<Text>("Slide/Title").setText(fmt::format("第 {} 首", index));
    };
    list.Init(state.range(0));

    // Over the last ninety rows, which both lengths have.
    const float end = list.scrollRect->range(1).max;
    DrawList drawn;
    int frame = 0;
    for (auto _ : state) {
        list.content->setAnchoredY(end - 40 * (frame++ % 360));
        Application::step(1.0 / 60);
        paintScreen(drawn, {750, 1334});
    }
    state.counters["cells"] = list.content->childCount();
    Application::shutDown();
}
BENCHMARK(recyclingListFrame)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void idleLayout(benchmark::State& state) {
    gallerySection("基础");
    for (auto _ : state)
        updateLayouts();
    Application::shutDown();
}
BENCHMARK(idleLayout)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace app
