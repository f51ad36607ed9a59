// The community's own cost: laying out a long comment whose emoji show as pictures.
#include "app/community/emoji/EmojiText.h"
#include "base/Text.h"
#include "bench/Table.h"
#include "engine/graphics/Canvas.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace app {
namespace {

/// 500 characters, 20 of them codes, which a laid-out text shows over placeholders.
std::string longComment() {
    std::string text;
    for (int code = 1; code <= 20; ++code)
        text += fmt::format("[e{:03}]弹得真好听节奏很稳换和弦也顺了", code);
    while (base::characterCount(text) < 500)
        text += "好";
    return text;
}

void emojiTextLayout(benchmark::State& state) {
    Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
    Node& node = Node::create("comment", canvas);
    node.setSize({608, 40});
    EmojiText& text = node.addComponent<EmojiText>();
    const std::string comment = longComment();
    const std::string other = comment + " ";
    int round = 0;
    for (auto _ : state) {
        // A fresh text each time, so that nothing of the last layout is kept.
        text.setText(round++ % 2 ? comment : other);
        benchmark::DoNotOptimize(text.preferredHeight());
        benchmark::DoNotOptimize(text.layout().bounds());
    }
    canvas.destroy();
}
BENCHMARK(emojiTextLayout)->Unit(benchmark::kMicrosecond);

using bench::Goal;
const bench::RowNames names{
    {"emojiTextLayout",
     "",
     "EmojiTextLayout, a 500-character comment with 20 emoji, us",
     {{.goal = Goal::AtMost, .limit = 1000}}},
};

} // namespace
} // namespace app
