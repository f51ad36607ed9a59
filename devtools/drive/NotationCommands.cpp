// The commands that look into the older staff view of its developer scene.
#include "app/native/midi/MidiPlayer.h"
#include "app/score/notation/MusicalNotationLayer.h"
#include "app/score/notation/StaffPlayhead.h"
#include "base/Random.h"
#include "devtools/drive/Driver.h"
#include "devtools/drive/Targets.h"
#include "engine/graphics/Text.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"

namespace drive {

using namespace engine;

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
// one that the content's position gives; in lines, each line and the judge line are laid out for the staves shown.
void staffWindows(Driver& driver, const Step&) {
    driver.frame();
    const std::vector<std::string> faults = layer().checkWindows();
    if (!faults.empty())
        fail("{}", fmt::join(faults, "; "));
}

// staff-state [run=0|1] [time=FROM..TO] [marked=STAFF:BEAT] [judge=LINE] [midi=FRAMES]: prints the staff view's run
// state, indices, play time, the beat that its marker stands on (-1:-1 for none) and the judge line's line and x, and
// fails when they are not as given; `midi` asks the play time to be within that many frames of the MIDI player's.
void staffState(Driver& driver, const Step& step) {
    driver.frame();
    const MusicalNotationLayer& shown = layer();
    const auto& run = shown.playhead();
    const auto& at = run.indices;
    const std::string marked = fmt::format("{}:{}", shown.markedBeat().first, shown.markedBeat().second);
    const auto judge = shown.judgeLine();
    const std::string judgeText = judge ? fmt::format("{}@{:.1f}", judge->first, judge->second) : "none";
    const float midi = app::com::brisolt::Midi::MidiPlayer::curTime();
    fmt::print("staff-state run={} end={} beat={},{} next={},{} measure={} tempo={} microbeat={} time={:.3f} "
               "midi={:.3f} marked={} judge={}\n",
               run.isRun, run.isGameEnd, at.curBeat[0], at.curBeat[1], at.nextBeat[0], at.nextBeat[1], at.curMeasure,
               at.curTempo, at.curMicroBeat, run.curPlayTime, midi, marked, judgeText);
    std::fflush(stdout);
    const StringMap expected = pairsOf(step, 0);
    if (expected.contains("run") && std::to_string(run.isRun) != expected.get("run"))
        fail("the staff view's run is {}", run.isRun);
    if (expected.contains("marked") && expected.get("marked") != marked)
        fail("the staff view's marker stands on {}", marked);
    if (expected.contains("judge") && (!judge || std::to_string(judge->first) != expected.get("judge")))
        fail("the staff view's judge line stands at {}", judgeText);
    if (const std::string frames = expected.get("midi"); !frames.empty())
        if (std::abs(run.curPlayTime - midi) > std::stof(frames) * Driver::frameSeconds)
            fail("the staff view's play time {} is {} s from the MIDI player's", run.curPlayTime,
                 run.curPlayTime - midi);
    const auto within = [&](std::string_view key, float value) {
        const std::string range = expected.get(std::string(key));
        if (range.empty())
            return;
        const std::size_t dots = range.find("..");
        const float from = std::stof(range.substr(0, dots)), to = std::stof(range.substr(dots + 2));
        if (value < from || value > to)
            fail("the staff view's {} is {}", key, value);
    };
    within("time", run.curPlayTime);
    // The score that the scene shows.
    if (expected.contains("score")) {
        const std::vector<Target> found = visibleTargets({"scoreText"});
        const Ref<Text> text = found.empty() ? Ref<Text>() : found.front().node->component<Text>();
        within("score", text ? std::stof(text->text()) : -1);
    }
}

// staff-uneven SECONDS: runs that long in frames of uneven length, from a thirtieth to a ninetieth of a second, as a
// loaded phone does.
void staffUneven(Driver& driver, const Step& step) {
    static constexpr double frames[] = {1.0 / 30, 1.0 / 90, 1.0 / 45, 1.0 / 75, 1.0 / 60, 1.0 / 36};
    const double seconds = step.number(0);
    std::size_t next = 0;
    for (double passed = 0; passed < seconds; ++next) {
        const double delta = frames[next % std::size(frames)];
        driver.settle();
        Application::step(delta);
        passed += delta;
    }
    driver.frame();
}

/// The beats that the staff view's playhead entered since `staff-record`, by track, in order.
std::map<int, std::vector<int>> recordedBeats;

// staff-record: from now on, note each beat that the staff view's playhead enters.
void staffRecord(Driver& driver, const Step&) {
    recordedBeats.clear();
    MusicalNotationLayer& shown = layer();
    shown.onBeatCollisionEvent = shown.bind([](float, int track, int beat) { recordedBeats[track].push_back(beat); });
    driver.frame();
}

// staff-recorded FIRST: on each shown track, the beats entered since `staff-record` run one by one from FIRST to the
// current beat, none left out and none twice.
void staffRecorded(Driver& driver, const Step& step) {
    driver.frame();
    const MusicalNotationLayer& shown = layer();
    const int first = step.integer(0);
    for (const int track : {shown.CurTrackIndex(), shown.CombineTrackIndex()}) {
        if (track < 0)
            continue;
        const std::vector<int>& beats = recordedBeats[track];
        fmt::print("staff-recorded track {}: {} beats, {}..{}\n", track, beats.size(),
                   beats.empty() ? -1 : beats.front(), beats.empty() ? -1 : beats.back());
        for (std::size_t i = 0; i < beats.size(); ++i)
            if (beats[i] != first + static_cast<int>(i))
                fail("track {} entered beat {} where beat {} was due", track, beats[i], first + static_cast<int>(i));
        const int last = beats.empty() ? first - 1 : beats.back();
        if (last != shown.GetCurBeatIndex(track))
            fail("track {} stands at beat {}, but the last entered was {}", track, shown.GetCurBeatIndex(track), last);
    }
}

// staff-monkey SEED STEPS: drags and flings the staff view, seeks it and switches its hands at random, and checks its
// windows after each step as `staff-windows` does.
void staffMonkey(Driver& driver, const Step& step) {
    base::Random random(static_cast<uint64_t>(step.integer(0)));
    const int steps = step.integer(1);
    for (int done = 0; done < steps; ++done) {
        MusicalNotationLayer& shown = layer();
        const std::vector<Target> found = visibleTargets({"MusicalNotationLayer"});
        if (found.empty())
            fail("the staff view is not in sight");
        const Vec2 centre = found.front().point;
        std::string what;
        switch (random.range(0, 4)) {
        case 0:
        case 1: {
            const Vec2 by{random.range(-900.0f, 900.0f), random.range(-500.0f, 500.0f)};
            const bool flings = random.chance(0.3f);
            drag(driver, centre, by, 0.2, flings);
            what = fmt::format("{} by {:.0f},{:.0f}", flings ? "fling" : "drag", by.x, by.y);
            break;
        }
        case 2: {
            const float progress = random.value();
            shown.setPlayProgress(progress);
            what = fmt::format("seek to {:.3f}", progress);
            break;
        }
        default: {
            const int mode = random.range(0, 3);
            shown.setHandMode(mode);
            what = fmt::format("hand mode {}", mode);
            break;
        }
        }
        fmt::print("staff-monkey {}: {}\n", done + 1, what);
        for (int frames = random.range(1, 30); frames > 0; --frames)
            driver.frame();
        if (const std::vector<std::string> faults = layer().checkWindows(); !faults.empty())
            fail("after step {} ({}): {}", done + 1, what, fmt::join(faults, "; "));
    }
}

const Commands commands{{"staff-monkey", staffMonkey}, {"staff-windows", staffWindows},
                        {"staff-state", staffState},   {"staff-uneven", staffUneven},
                        {"staff-record", staffRecord}, {"staff-recorded", staffRecorded}};

} // namespace
} // namespace drive
