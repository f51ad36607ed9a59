// The commands that look into the older staff view of its developer scene.
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffPlayhead.h"
#include "devtools/drive/Driver.h"
#include "engine/scene/Scenes.h"

namespace drive {
namespace {

using app::com::brisolt::MusicalNotation::MusicalNotationLayer;

MusicalNotationLayer& layer() {
    for (Node* root : Scenes::active().roots())
        for (const Ref<MusicalNotationLayer>& found : root->componentsInChildren<MusicalNotationLayer>())
            if (found->isActiveAndEnabled())
                return *found;
    fail("no staff view is shown");
}

// staff-windows: each container of the staff view holds just the nodes of its stored windows, and each window is the
// one that the content's position gives.
void staffWindows(Driver& driver, const Step&) {
    driver.frame();
    const std::vector<std::string> faults = layer().checkWindows();
    if (!faults.empty())
        fail("{}", fmt::join(faults, "; "));
}

// staff-state [run=0|1] [time=FROM..TO] [marked=STAFF:BEAT]: prints the staff view's run state, indices, play time
// and the beat that its marker stands on (-1:-1 for none), and fails when they are not as given.
void staffState(Driver& driver, const Step& step) {
    driver.frame();
    const MusicalNotationLayer& shown = layer();
    const auto& run = shown.playhead();
    const auto& at = run.indices;
    const std::string marked = fmt::format("{}:{}", shown.markedBeat().first, shown.markedBeat().second);
    fmt::print(
        "staff-state run={} end={} beat={},{} next={},{} measure={} tempo={} microbeat={} time={:.3f} marked={}\n",
        run.isRun, run.isGameEnd, at.curBeat[0], at.curBeat[1], at.nextBeat[0], at.nextBeat[1], at.curMeasure,
        at.curTempo, at.curMicroBeat, run.curPlayTime, marked);
    std::fflush(stdout);
    const StringMap expected = pairsOf(step, 0);
    if (expected.contains("run") && std::to_string(run.isRun) != expected.get("run"))
        fail("the staff view's run is {}", run.isRun);
    if (expected.contains("marked") && expected.get("marked") != marked)
        fail("the staff view's marker stands on {}", marked);
    if (const std::string range = expected.get("time"); !range.empty()) {
        const std::size_t dots = range.find("..");
        const float from = std::stof(range.substr(0, dots)), to = std::stof(range.substr(dots + 2));
        if (run.curPlayTime < from || run.curPlayTime > to)
            fail("the staff view's play time is {}", run.curPlayTime);
    }
}

const Commands commands{{"staff-windows", staffWindows}, {"staff-state", staffState}};

} // namespace
} // namespace drive
