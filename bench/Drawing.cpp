// Our own time for one frame, without the graphics driver's: a long list while it scrolls, and a dense score.
#include "bench/Table.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mask.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

// The caller names T. The component comes back, so setters can be chained on it and its node can
// hold further parts.
template <class T>
T& add(Node& parent, Vec2 position, Vec2 size) {
    Node& node = Node::create("part", parent);
    node.setAnchoredPosition(position);
    node.setSize(size);
    return node.addComponent<T>();
}

// The mask keeps the screen's size and place; the node returned is its child, the one to fill and
// to move.
Node& makeScrolledContent() {
    Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
    return Node::create("content", add<Mask>(canvas, {0, 0}, Screen::size()).node());
}

// Expects content that is already filled, so that only the frames are timed. Each frame ends in a
// draw list, which goes to no device.
void scroll(benchmark::State& state, Node& content, float distance) {
    constexpr float stepPerFrame = 37;
    DrawList list;
    size_t drawCalls = 0;
    for (auto _ : state) {
        // Wrapping at the distance keeps a run of any length over the content: with a distance of
        // 100, 74 is followed by 111, which becomes 11.
        content.setAnchoredY(std::fmod(content.anchoredPosition().y + stepPerFrame, distance));
        Frame::begin(1.0 / 60);
        Frame::update();
        Frame::lateUpdate();
        paintScreen(list, Screen::size());
        Frame::end();
        // Keeps the worst frame's count, not an average.
        drawCalls = std::max(drawCalls, list.batches().size());
    }
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    Frame::shutDown();
}

void scrollThousandRows(benchmark::State& state) {
    constexpr int rows = 1000;
    constexpr float rowHeight = 120;
    Node& content = makeScrolledContent();
    for (int i = 0; i < rows; ++i) {
        // Cards 108 high at a pitch of 120 leave gaps of 12. Row 3 lies at -360, so it reaches row
        // 0's first place once the content has moved by 360.
        Image& card = add<Image>(content, {0, -i * rowHeight}, {690, 108});
        card.setRadius(16);
        add<Image>(card.node(), {-290, 0}, {48, 48}).setSprite(Sprite::load("icon:music_note"));
        add<Text>(card.node(), {0, 20}, {480, 40}).setText(fmt::format("第 {} 首：月亮代表我的心", i + 1));
        add<Text>(card.node(), {0, -24}, {480, 36}).setText(fmt::format("民谣弹唱 · {} 人练过", i * 7));
        add<Image>(card.node(), {300, 0}, {36, 36}).setSprite(Sprite::load("icon:chevron_right"));
    }
    scroll(state, content, rows * rowHeight);
}
BENCHMARK(scrollThousandRows)->Unit(benchmark::kMillisecond);

void scrollFourThousandGlyphs(benchmark::State& state) {
    const Sprite head = Sprite::fromGlyph(Font::music(), "noteheads.s2", 40);
    Node& content = makeScrolledContent();
    // Fifty columns by eighty rows, 14 apart, around the origin: glyph 1234 is in column 34 of row
    // 24, so it lies at (9, -16) * 14 = (126, -224).
    for (int i = 0; i < 4000; ++i)
        add<Image>(content, Vec2(i % 50 - 25, i / 50 - 40) * 14.0f, head.size()).setSprite(head);
    scroll(state, content, 100);
}
BENCHMARK(scrollFourThousandGlyphs)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{
    {"scrollThousandRows",
     "",
     "1,000 rows scrolling, ms a frame without the driver",
     {{.goal = Goal::AtMost, .limit = 2}}},
    {"scrollThousandRows", "draw calls", "1,000 rows scrolling, draw calls", {{.goal = Goal::AtMost, .limit = 10}}},
    {"scrollFourThousandGlyphs", "", "4,000 glyphs scrolling, ms a frame without the driver", {}},
    {"scrollFourThousandGlyphs", "draw calls", "4,000 glyphs scrolling, draw calls", {}},
};

} // namespace
} // namespace engine
