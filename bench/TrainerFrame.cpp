// A frame of the trainer's chord panel while the hand on it lifts and presses its fingers, in the press-and-lift
// drill of the lesson's first chord: the panel's diagrams, the 3D hand's pass into its texture and the screen, under
// software OpenGL. Then the trainer's other steps: the switch panel of a chord change, and a rhythm pattern's staves.
#include "bench/FrameTimes.h"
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
trainer-frame 10
see-in HeadPanel "和弦切换" 5
spoken chord_start_practise_now 10
frame-time trainer-change 120
)";

// A strummed pattern, told beat by beat over its staves.
constexpr const char* rhythmStaves = R"(login
trainer lundunqiao-guitar
trainer-frame 14
spoken play_rhythm_stroke_connection8 30
spoken rhythm_group_text2 10
frame-time trainer-rhythm 120
)";

void TrainerFrame(benchmark::State& state) {
    try {
        for (auto _ : state) {
            const base::TemporaryFolder data;
            const std::vector<std::string> lines = runDrive(data.path(), pressAndLift);
            for (const FrameTime& time : frameTimes(lines))
                if (time.label == "trainer-chord")
                    report({"TrainerFrame, frame on the chord panel while the hand moves, software GL, median, ms",
                            time.median, Figure{.goal = Goal::AtMost, .limit = 8}});
            reportFrameTimes(lines);
            const base::TemporaryFolder rhythmData;
            reportFrameTimes(runDrive(rhythmData.path(), rhythmStaves));
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(TrainerFrame)->Iterations(1)->Unit(benchmark::kSecond);

const RowNames names{{{"TrainerFrame/iterations:1", "", "", {}}}};

} // namespace
} // namespace bench
