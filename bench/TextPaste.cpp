// What a paste into a text field costs: a long text put in the middle of a short one, under a field's rules.
#include "bench/Table.h"
#include "engine/input/TextEditor.h"

#include <benchmark/benchmark.h>

namespace engine {
namespace {

void TextPaste(benchmark::State& state) {
    const std::u32string pasted(state.range(0), U'字');
    for (auto _ : state) {
        TextEditor editor;
        editor.rules.multiLine = true;
        editor.setText(U"[]");
        editor.moveTo(1);
        editor.insert(pasted);
        benchmark::DoNotOptimize(editor.text().size());
    }
}
BENCHMARK(TextPaste)->Arg(100'000)->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{{{"TextPaste/100000",
                              "",
                              "pasting 100,000 characters into a text field, ms",
                              {{.goal = Goal::AtMost, .limit = 16}}}}};

} // namespace
} // namespace engine
