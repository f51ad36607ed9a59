// A frame of the trainer's chord panel while the hand on it lifts and presses its fingers, in the press-and-lift
// drill of the lesson's first chord: the panel's diagrams, the 3D hand's pass into its texture and the screen, under
// software OpenGL.
#include "base/Numbers.h"
#include "base/Text.h"
#include "bench/Process.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

namespace bench {
namespace {

constexpr const char* pressAndLift = R"(login
trainer huanlesong-guitar
trainer-frame 4
see-in HeadPanel "按和弦" 5
spoken chord_up_finger 20
frame-time trainer-chord 120
)";

void TrainerFrame(benchmark::State& state) {
    try {
        for (auto _ : state) {
            const base::TemporaryFolder data;
            for (const std::string& line : runDrive(data.path(), pressAndLift)) {
                const std::vector<std::string> words = base::split(line, ' ');
                if (words.size() == 5 && words[0] == "frame-time")
                    report({"TrainerFrame, frame on the chord panel while the hand moves, software GL, median, ms",
                            base::parseDouble(words[2]).value_or(0), Figure{.goal = Goal::AtMost, .limit = 8}});
            }
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(TrainerFrame)->Iterations(1)->Unit(benchmark::kSecond);

const RowNames names{{{"TrainerFrame/iterations:1", "", "", {}}}};

} // namespace
} // namespace bench
