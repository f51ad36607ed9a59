// The app as its user meets it: a second launch, the idle home scene, a tap on a downloaded song and the memory of
// its score screen, each in the real frame loop and window on a display of our own, and a frame on each screen; all
// under software OpenGL.
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "bench/FrameTimes.h"
#include "bench/LiveApp.h"
#include "bench/Process.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace bench {
namespace {

// An odd number, so that the median is a launch that really happened when all of them give the
// figure.
constexpr int launches = 3;

// The first launch: the user signs in and downloads the song that the live app then opens.
constexpr const char* firstLaunch = R"(login
page SingleDetailPanel "xiaoxingxing-guitar"
tap Defult
see MultiScoreLayer 10
)";

// Every screen for a second, moving where it moves by itself.
constexpr const char* everyScreen = R"(see CourseContainer/CoursesPanel
frame-time courses
tap CourseContainer/Segments/1
see BaseCoursePanel
frame-time base-course
tap BottomPanel/1
see "精选合集"
frame-time library
tap "搜索曲谱、歌手"
see "热门搜索"
frame-time search
tap "取消"
tap BottomPanel/2
see CommunityPanel
frame-time community
fling CommunityPanel/Feed/CommunityScrollView 0 2500
frame-time community-scrolling 60
feed 最新
tap NewCommunityPanel/Feed/CommunityScrollView/Viewport/Content/0/VideoIcon/Center/Image
shows-picture Content/0
frame-time community-video
tap BottomPanel/3
see MinePanel
frame-time mine
page SingleDetailPanel "xiaoxingxing-guitar"
see Defult
frame-time score-detail
tap Defult
see MultiScoreLayer 10
frame-time score
tap "播放"
frame-time score-playing
tap "简谱"
tap "播放"
frame-time numbered-playing
tap "旋律谱"
tap "播放"
frame-time staff-playing
tap "和弦谱"
tap "自动滚动"
frame-time chord-sheet-scrolling
back
scene TunerScene alone=1
frame-time tuner
back
scene Metronome
tap PlayBtnP
frame-time metronome
back
game xiaoxingxing-guitar
tap PlayStop
frame-time game-playing
)";

// What one launch printed. Each figure is optional, because the app may end without having reached
// it, and a missing one must not count as zero in the median.
struct Run {
    std::optional<double> home, idle, idleRasteriser, idleFrames, homeResident, score, resident;
};

// Takes a copy, as it sorts. The list must not be empty. For an even number of values it gives the
// upper of the middle two: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// An X server of our own with a full-HD screen, for the app's real window.
class VirtualDisplay {
public:
    // With -displayfd, Xvfb picks a free display number itself and writes it to the given
    // descriptor once it is ready. Descriptor 1 is its standard output, which Process reads, so
    // the line both names the display and tells that clients may connect.
    VirtualDisplay() : _server("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}) {
        constexpr double longestStart = 10;
        const std::optional<std::string> number = _server.readLine(longestStart);
        // None means that the server closed its output or stayed silent for ten seconds. The
        // member is already built at this point, so the throw still runs its destructor, which
        // ends the server.
        if (!number)
            throw std::runtime_error("Xvfb did not start");
        // A printed 99 becomes ":99", the form that DISPLAY takes.
        name = ":" + *number;
    }

    std::string name;

private:
    // The server runs for as long as this object lives, so an app that uses the display has to end
    // first.
    Process _server;
};

// Makes one launch and collects its figures from the lines that it prints, until it closes its
// output.
Run useTheApp(const base::Path& data, const VirtualDisplay& display) {
    // A copy, so that the additions below do not touch the map that the other benchmarks share.
    auto environment = softwareGl;
    environment["SDL_VIDEODRIVER"] = "x11";
    environment["DISPLAY"] = display.name;
    environment["STRUMBOOK_DATA"] = data.string();
    // Starts the program that is running now once more; the argument tells it to be the live app
    // instead of the benchmarks.
    Process app(base::executablePath(), {liveAppArgument}, environment);
    Run run;
    constexpr double longest = 60;
    // The limit holds for each line, not for the launch as a whole.
    while (const std::optional<std::string> line = app.readLine(longest)) {
        const std::vector<std::string> words = base::split(*line, ' ');
        // A figure is a line of exactly two words, a key and a number. Whatever else the app
        // prints is passed over.
        if (words.size() != 2)
            continue;
        const double value = base::parseDouble(words[1]).value_or(0);
        // The app prints the moment as a point on the steady clock, so the start has to be
        // subtracted: 1000.42 less 1000.00 is 0.42 s. The idle loads come as fractions of a core,
        // and 0.015 becomes 1.5 %.
        if (words[0] == "home")
            run.home = value - app.startTime();
        else if (words[0] == "idle")
            run.idle = value * 100;
        else if (words[0] == "idle-rasteriser")
            run.idleRasteriser = value * 100;
        else if (words[0] == "idle-frames")
            run.idleFrames = value;
        else if (words[0] == "home-resident")
            run.homeResident = value;
        else if (words[0] == "score")
            run.score = value;
        else if (words[0] == "resident")
            run.resident = value;
    }
    // A non-zero status, or the -1 of a signal, discards the launch even if it printed its figures
    // first.
    if (app.wait() != 0)
        throw std::runtime_error("the app did not end well");
    return run;
}

// The member pointer picks the figure to gather from every launch. Launches without it are left
// out, and the row says so only if none reached it.
void reportMedian(std::span<const Run> runs, std::optional<double> Run::*figure, std::string name,
                  std::optional<Figure> aim = {}) {
    std::vector<double> values;
    for (const Run& run : runs)
        if (run.*figure)
            values.push_back(*(run.*figure));
    if (values.empty())
        report({name + ": not reached"});
    else
        report({std::move(name), median(values), aim});
}

// Sets only the goal and the limit, as the row brings its own name and value.
constexpr Figure atMost(double limit) {
    return {.goal = Goal::AtMost, .limit = limit};
}

void usingTheApp(benchmark::State& state) {
    try {
        for (auto _ : state) {
            // The first launch signs in and downloads into this folder, and the measured ones
            // reuse it, which is what makes them later launches.
            const base::TemporaryFolder data;
            runDrive(data.path(), firstLaunch);
            // Declared after the folder, so the server is ended before the folder goes.
            const VirtualDisplay display;
            std::vector<Run> runs;
            for (int launch = 0; launch < launches; ++launch)
                runs.push_back(useTheApp(data.path(), display));
            reportMedian(runs, &Run::home, "later launch to the home scene shown, s", atMost(0.5));
            reportMedian(runs, &Run::idle, "idle home scene, the app's own threads, % of a core", atMost(2));
            reportMedian(runs, &Run::idleRasteriser, "idle home scene, the software rasteriser's threads, % of a core");
            reportMedian(runs, &Run::idleFrames, "idle home scene, frames a second");
            reportMedian(runs, &Run::homeResident, "resident on the home scene, MB");
            reportMedian(runs, &Run::score, "tap on a downloaded song to its score shown, s", atMost(0.5));
            reportMedian(runs, &Run::resident, "resident on the score screen, MB", atMost(300));

            // Runs last, so the tour of the screens cannot change the folder under the launches
            // measured above.
            reportFrameTimes(runDrive(data.path(), everyScreen));
        }
    } catch (const std::exception& error) {
        // Rows reported before the failure stay in the table; only what would have followed is
        // lost.
        state.SkipWithError(error.what());
    }
}
BENCHMARK(usingTheApp)->Iterations(1)->Unit(benchmark::kSecond);

// Hides the total time, which says nothing about the app.
const RowNames names{{{"usingTheApp/iterations:1", "", "", {}}}};

} // namespace
} // namespace bench
