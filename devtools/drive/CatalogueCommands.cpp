// Walks a score of the catalogue through every mode of the score screen that its record offers.
#include "app/catalogue/ScoreRecord.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/score/practice/MultiScorePractice.h"
#include "base/Text.h"
#include "devtools/drive/Driver.h"

#include <vector>

namespace drive {

using namespace engine;

namespace {

using namespace app;

/// The steps of one mode, as in a journey; {0} is the score and {1} the mode. Each plays the score to its end and
/// leaves it at every moment that the mode has, and none leaves a sound behind.
struct Walk {
    int mode;
    bool (*isOffered)(const ScoreRecord& record);
    std::vector<const char*> steps;
};

// A sheet that scrolls by itself is left while it scrolls, and scrolled to its end. The bar's back button leaves at
// once, where Back would first end the scrolling.
constexpr const char* scrolling = R"(
     score {0} {1}
     tap "自动滚动"
     wait 2
     tap btnBack
     wait 1
     hear-silence 1

     score {0} {1}
     tap "自动滚动"
     finish-scroll
     tap btnBack
     wait 1
     hear-silence 1
     )";

bool isSet(const Json& flag) {
    return flag.asInt() == 1;
}

const Walk walks[] = {
    {AIGameEntrance::scoreMode, [](const ScoreRecord& record) { return isSet(record.json["is_seen_hear"]); }, {R"(
     score {0}
     tap "播放"
     finish-run
     back
     hear-silence 1

     score {0}
     tap "播放"
     wait 2
     back
     wait 1
     hear-silence 1
     )"}},
    // The chord sheet of a score without a file is its chord-score record, in the mode after this one.
    {AIGameEntrance::chordTabsMode,
     [](const ScoreRecord& record) { return record.hasChordSheet() && !record.isChordsOnly(); },
     {R"(
     score {0} 4
     tap chordsObj/titleText/playButton
     hear-sound 1
     tap "自动滚动"
     wait 2
     tap btnBack
     wait 1
     hear-silence 1
     )",
      scrolling}},
    {AIGameEntrance::chordSheetMode, [](const ScoreRecord& record) { return record.isChordsOnly(); }, {scrolling}},
    {AIGameEntrance::recordingMode, [](const ScoreRecord& record) { return isSet(record.json["is_practice"]); }, {R"(
     # Counting in.
     score {0} 6
     tap gamePlayButton
     wait 1
     back
     wait 4
     hear-silence 1

     # Playing and recording.
     score {0} 6
     tap gamePlayButton
     running
     wait 1
     has-file AudioRecord/
     back
     wait 1
     no-file AudioRecord/
     hear-silence 1

     # Played to the end by the synthesiser, which earns the best grade, and left while the take uploads.
     score {0} 6
     play-along
     tap gamePlayButton
     finish-run
     requested POST community/post level=A+
     server slow upload
     tap "发布作品"
     see "正在上传中..."
     back
     back
     back
     wait 2
     server ok
     wait 2
     not-see MultiScoreScene
     no-file .wav
     )"}},
};

// walk-score ID
void walkScore(Driver& driver, const Step& step) {
    driver.waitForHome();
    const ScoreRecord record{driver.request(HttpMethod::Get, "manage/score/" + step.text(0))};
    int walked = 0;
    for (const Walk& walk : walks) {
        if (!walk.isOffered(record))
            continue;
        ++walked;
        for (const char* steps : walk.steps) {
            for (const std::string& line : splitLines(fmt::format(fmt::runtime(steps), step.text(0), walk.mode))) {
                const Step inner = Step::parse(line, driver.variables);
                if (inner.command().empty())
                    continue;
                try {
                    driver.perform(inner);
                } catch (const StepFailure& failure) {
                    fail("mode {}, {}: {}", walk.mode, trim(line), failure.what());
                }
            }
        }
    }
    if (walked == 0)
        fail("the score offers no mode of the score screen");
}

MultiScore::MultiScoreLayer& scoreView() {
    if (!MultiScorePractice::msPractice)
        fail("no score is open");
    return MultiScorePractice::msPractice->msLayer();
}

// running: the cursor has started, after any count-in.
void running(Driver& driver, const Step&) {
    constexpr double longestCountIn = 10;
    if (!driver.waitUntil([] { return MultiScorePractice::msPractice && scoreView().IsRun(); }, longestCountIn))
        fail("the cursor did not start");
}

// finish-scroll: the score scrolls by itself until its end.
void finishScroll(Driver& driver, const Step&) {
    constexpr double longestScroll = 900;
    if (!scoreView().isAutoScrolling())
        fail("the score is not scrolling by itself");
    if (!driver.waitUntil([] { return !MultiScorePractice::msPractice || !scoreView().isAutoScrolling(); },
                          longestScroll))
        fail("the score did not scroll to its end");
}

const Commands commands{
    {"walk-score", walkScore},
    {"running", running},
    {"finish-scroll", finishScroll},
};

} // namespace
} // namespace drive
