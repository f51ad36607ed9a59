// A frame on each screen that the tour of the app in UsingTheApp does not reach: the knowledge page, a course lesson,
// the ball game's practice, the 3D hands' and the hand solver's scenes, the staff-notation scene, the developer scenes
// and the other pages. Each runs in drive on its own, on one signed-in data folder, so that a screen that fails loses
// only its own row.
#include "bench/FrameTimes.h"
#include "bench/Process.h"
#include "bench/Table.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace bench {
namespace {

// The label names the screen only in the row of a failure. The name of a measured frame comes from
// the script, which passes one to frame-time, so the two are kept alike by hand.
struct Screen {
    std::string label;
    std::string script;
};

// Each settled for a second after it opened, then moving where it moves by itself or set moving as its journeys do.
const Screen scenes[] = {
    {"knowledge", R"script(scene AIKnowledgeScene orientation=landscape
see rhytmStave-7
wait 1
frame-time knowledge 120
)script"},
    {"knowledge-chords", R"script(scene AIKnowledgeScene orientation=landscape
tap chordTab
see "Am"
wait 1
frame-time knowledge-chords 120
)script"},
    {"course-lesson-playing", R"script(whole-lesson "换弦"
see "1/2"
spoken lesson_start
play-along
running
frame-time course-lesson-playing 120
)script"},
    {"game-practice", R"script(game xiaoxingxing-guitar practice
wait 1
tap PlayStop
frame-time game-practice 120
)script"},
    {"hand-test", R"script(scene HandTestScene orientation=landscape
wait 1
tap-at 150 50
type 3,3,0,0,2,3
tap-at 450 50
type 3,2,-1,-1,1,4
tap "OK"
frame-time hand-test 120
)script"},
    {"hand-solver-left", R"script(scene HandSolverScene rig=left orientation=landscape
wait 1
hand-chord 1,1,2,3,3,1 1,1,2,4,3,1
frame-time hand-solver-left 120
)script"},
    {"hand-solver-right", R"script(scene HandSolverScene rig=right
wait 1.2
hand-signal e2_Sweep - 0,0 0.6
frame-time hand-solver-right 120
)script"},
    {"hand-solver-test", R"script(scene HandSolverScene rig=test
wait 1
hand-chord 0,0,2,0,0,0 -1,-1,1,-1,-1,-1
frame-time hand-solver-test 120
)script"},
    {"hand-solver-joint", R"script(scene HandSolverScene rig=joint orientation=landscape
wait 1
drag View 60 140
frame-time hand-solver-joint 120
)script"},
    {"staff-notation-playing", R"script(scene MusicalNotationScene
tap "initData"
tap "initRender横版"
wait 1
tap "PlayOrPause()"
frame-time staff-notation-playing 120
)script"},
    {"toolkit", R"script(scene ToolkitScene
wait 1
frame-time toolkit 120
)script"},
    {"toolkit-views", R"script(scene ToolkitViews
wait 1
tap "原地打开"
frame-time toolkit-views 120
)script"},
};

// The developer scenes and the pages that the tour passes by, as they open.
const char* const stillScenes[] = {"AITrainerTestScene", "World3DTest",    "Gallery",   "MusicLibraryScene",
                                   "TunerTestScene",     "MidiPlayerDemo", "AudioDemo", "DebugScene",
                                   "DebugGuiTest",       "TestScene"};
// Each entry is the text that follows the script's page command: the page's name and, after a
// space, its arguments where it has them. Quotes and backslashes have to reach the script as they
// stand, hence the raw string of the last entry, whose argument is a quoted piece of JSON.
const char* const pages[] = {"SettingPanel",
                             "AboutPanel",
                             "ToolPanel",
                             "CollectionsWeekPanel",
                             "CollectionsDetailPanel \"set-first-songs-guitar\"",
                             "HomeSearchListPanel \"星\"",
                             "MyCoursesPanel {} 1",
                             "CourseSearchPanel 0",
                             "BaseCourseDetailPanel",
                             "MusicLibrarySearchPanel",
                             "MusicLibraryListPanel",
                             "CustomOpernPanel",
                             "OpernSettingsPanel",
                             "SeekMusicPanel",
                             "RankingListsPanel",
                             "CommentPanel",
                             "AttentionCommunityPanel",
                             "MessageCenterPanel",
                             "MyStudayInfoPanel",
                             "MineLearningDetailPanel",
                             "CollectPanel",
                             "UserHomePage",
                             "UserInfoPanel",
                             "EditPanel",
                             "SelectSexPanel",
                             "PhoneNumberPanel",
                             "FeedbackPanel",
                             "CancelAccountPanel",
                             "InstrumentPanel \"settings\"",
                             "SigninPanel",
                             "MobileAgreementPanel",
                             "UpdatePanel",
                             "AudioDelayTestPanel",
                             "PlayVideoPanel",
                             "AnswerCommentPanel",
                             R"(SingleListPanel "{\"searchText\":\"歌\",\"instrument\":1,\"rank\":1}")"};

// Brings the three lists into one form, a label with a script. Rows come out in this order: the
// scripted scenes, the still ones, then the pages.
std::vector<Screen> everyScreen() {
    std::vector<Screen> all(std::begin(scenes), std::end(scenes));
    // The scene's name serves as both label and frame name: Gallery becomes the lines "scene
    // Gallery", "wait 1" and "frame-time Gallery".
    for (const char* scene : stillScenes)
        all.push_back({scene, fmt::format("scene {}\nwait 1\nframe-time {}\n", scene, scene)});
    for (std::string_view page : pages) {
        // Cuts the arguments off, so that "CourseSearchPanel 0" is labelled CourseSearchPanel
        // while the page command still gets the whole entry. Without a space, find gives npos and
        // substr keeps all of the text.
        const std::string name(page.substr(0, page.find(' ')));
        all.push_back({name, fmt::format("page {}\nwait 1\nframe-time {}\n", page, name)});
    }
    return all;
}

// The time of this benchmark itself means nothing; its yield is the rows that it reports on the
// way.
void ScreenFrames(benchmark::State& state) {
    for (auto _ : state) {
        // The folder has to outlive every run below, because the login is kept in it and each
        // screen's script starts from there without signing in again.
        const base::TemporaryFolder data;
        try {
            runDrive(data.path(), "login\n");
        } catch (const std::exception& error) {
            // Without the login no later script has the state it counts on, so this failure ends
            // the benchmark, unlike that of a single screen.
            state.SkipWithError(error.what());
            return;
        }
        for (const Screen& screen : everyScreen()) {
            try {
                // A failing script throws out of runDrive before reportFrameTimes is called, so
                // the screen leaves its failure row and no figures.
                reportFrameTimes(runDrive(data.path(), screen.script));
            } catch (const std::exception& error) {
                // A row without a value: the table prints the message and leaves the column of
                // figures blank. The loop then goes on to the next screen.
                report({fmt::format("frame on {}: {}", screen.label, error.what())});
            }
        }
    }
}
// One fixed iteration, as Google Benchmark would otherwise choose the count itself and could run
// the whole list of screens again. A fixed count also becomes part of the run's name.
BENCHMARK(ScreenFrames)->Iterations(1)->Unit(benchmark::kSecond);

// The empty name keeps the total time out of the table. The key has to include "/iterations:1" to
// match the run. An error of the run still gets its row, since the reporter handles errors before
// it looks names up.
const RowNames names{{{"ScreenFrames/iterations:1", "", "", {}}}};

} // namespace
} // namespace bench
