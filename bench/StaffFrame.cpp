// One frame of the older staff view while it plays a grand staff of so many bars on its strip: the playhead, its
// checks, the windows of nodes in sight and the screen's draw list, without the device.
#include "app/score/notation/MusicalNotationLayer.h"
#include "base/Files.h"
#include "bench/Table.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

using namespace app;
using app::com::brisolt::MusicalNotation::MusicalNotationLayer;

/// Two piano tracks: quarter notes with lyrics and chords over half notes, with a crescendo every fourth bar.
std::string grandStaff(int bars) {
    // Each track opens with its own header, and the loop then adds a bar to both at once, so that
    // they stay equally long.
    std::string right = "@Tab {\\name \"右手\" \\piano} @M\n{\\time 4/4 \\key C \\tempo 88}, ";
    std::string left = "@Tab {\\name \"左手\" \\piano} @M\n{\\clef bass}, ";
    for (int bar = 0; bar < bars; ++bar) {
        const bool swells = bar % 4 == 0;
        // Bars 0, 4, 8 and so on open the crescendo on their first note and close it on their
        // last, so no swell crosses a bar line. Bar 0 starts with E4(+cresc) and ends its notes
        // with G4(-cresc); bar 1 has the same notes without marks. The four syllables match the
        // four notes.
        right += fmt::format("`4`, E4{} G4 C5 G4{}, C G, \"晨 风 吹 过\";\n", swells ? "(+cresc)" : "",
                             swells ? "(-cresc)" : "");
        left += "`2`, C3 G2;\n";
    }
    return "@Score {\\title \"bench\"}\n" + right + "\n" + left;
}

void StaffFrame(benchmark::State& state) {
    Screen::setResolution(750, 1334);
    const base::TemporaryFolder folder;
    const base::Path score = folder.path() / "staff.bgt";
    // The layer is given a path rather than text, so the score goes into a file first, in a folder
    // that lasts until the function returns.
    base::writeFile(score, grandStaff(static_cast<int>(state.range(0))));

    Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
    Node& holder = Node::create("MusicalNotationLayer", canvas);
    holder.setSize({750, 600});
    MusicalNotationLayer& layer = holder.addComponent<MusicalNotationLayer>();
    layer.initUI(48, 20, 250, 0, false, 200);
    layer.initData(score.string());

    // Tracks that were not combined would be a different drawing with a different cost, so the run
    // reports an error instead of a misleading time.
    if (!layer.CombineFlag()) {
        state.SkipWithError("the score did not lay out as a grand staff");
        return;
    }
    DrawList list;
    std::size_t vertices = 0;
    for (auto _ : state) {
        // Playing starts inside the loop and starts again if the layer stops, so that the playhead
        // keeps moving in the timed frames.
        if (!layer.IsRun())
            layer.Play();
        Frame::begin(1.0 / 60);
        Frame::update();
        Frame::lateUpdate();
        paintScreen(list, {Screen::width(), Screen::height()});
        Frame::end();
        // What is in sight changes as the strip moves, so the largest frame is kept rather than
        // the last.
        vertices = std::max(vertices, list.triangles().vertices.size());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    Frame::shutDown();
    Screen::reset();
}

BENCHMARK(StaffFrame)->Arg(20)->Arg(2000)->Apply(bench::repeated)->Unit(benchmark::kMillisecond);

using bench::Goal;
// The ratio guards the windows of nodes: a score a hundred times as long may cost only 1.3 times
// as much a frame, so 0.6 ms at 20 bars allows 0.78 ms at 2,000.
const bench::RowNames names{{{"StaffFrame/20",
                              "",
                              "a playing grand staff of 20 bars, ms a frame without the driver",
                              {{.goal = Goal::AtMost, .limit = 1}}},
                             {"StaffFrame/2000",
                              "",
                              "a playing grand staff of 2,000 bars, ms a frame without the driver",
                              {{.goal = Goal::AtMost, .limit = 1}}},
                             {"StaffFrame/20", "vertices", "", {}},
                             {"StaffFrame/2000", "vertices", "", {}}},
                            {{"StaffFrame/2000",
                              "StaffFrame/20",
                              "a playing grand staff, 2,000 bars over 20, times",
                              {.goal = Goal::AtMost, .limit = 1.3}}}};

} // namespace
