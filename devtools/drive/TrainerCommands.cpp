// The commands of the trainer: open it on a score as the score page does, jump in it as the slider does, strum a chord
// into the microphone for its chord games, and turn the app's test mode, which shows its developer buttons, on or off.
#include "app/core/ApplicationData.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/net/FileUtil.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "devtools/drive/Driver.h"
#include "devtools/takes/Sounds.h"
#include "engine/audio/AudioSystem.h"
#include "platform/audio/analysis/Signal.h"

#include <array>
#include <charconv>

namespace drive {

using namespace engine;

namespace {

using namespace app;

Ref<AITrainerScene> trainerScene() {
    const Ref<AITrainerScene> scene = Scenes::active().holder().componentInChildren<AITrainerScene>();
    if (!scene)
        fail("the trainer is not open");
    return scene;
}

// trainer SCORE_ID [VERSION]: the score page's 进入知识点 on a catalogue score, at that chord grade.
void trainer(Driver& driver, const Step& step) {
    driver.waitForHome();
    Json record = driver.request(Get, "manage/score/" + step.text(0));
    record.set("score_version", step.size() > 1 ? step.text(1) : "0");
    if (!ApplicationData::Instance().hasAudioDelay())
        ApplicationData::Instance().saveAudioDelayTime(0);
    record.set("isNeedARFace", "0");
    FileUtil::downloadBgt(record["bgt"].asText(), [=](const DownloadResult& file) {
        if (file.isSuccess)
            AIGameEntrance::enterAITrainer(file.savePath, record, nullptr, false);
    });
    constexpr double longestLoad = 30;
    if (!driver.waitUntil([] { return Scenes::active().name() == "AITrainerScene"; }, longestLoad))
        fail("the trainer did not open");
    driver.frame();
}

// trainer-frame INDEX: press the frame slider, set it to that frame and release it.
void trainerFrame(Driver& driver, const Step& step) {
    trainerScene()->goToFrame(step.integer(0));
    driver.frame();
}

// The open strings, string 1 first, of the instruments whose chords `strum` plays: six strings are a guitar's, four a
// ukulele's.
constexpr std::array guitarStrings{64, 59, 55, 50, 45, 40};
constexpr std::array ukuleleStrings{69, 64, 60, 67};

std::vector<int> pitchesOfFrets(const std::string& frets) {
    std::vector<int> fretList;
    for (size_t start = 0; start <= frets.size();) {
        const size_t end = std::min(frets.find(',', start), frets.size());
        int fret = 0;
        const auto [rest, error] = std::from_chars(frets.data() + start, frets.data() + end, fret);
        if (error != std::errc{} || rest != frets.data() + end || fret < -1 || fret > 24)
            fail("strum takes frets from -1 to 24 separated by commas, string 1 first, not {}", frets);
        fretList.push_back(fret);
        start = end + 1;
    }
    const std::span<const int> open = fretList.size() == guitarStrings.size()    ? std::span<const int>(guitarStrings)
                                      : fretList.size() == ukuleleStrings.size() ? std::span<const int>(ukuleleStrings)
                                                                                 : std::span<const int>();
    if (open.empty())
        fail("strum takes the frets of six guitar strings or four ukulele strings, not {}", frets);
    std::vector<int> pitches;
    for (size_t string = 0; string < fretList.size(); ++string)
        if (fretList[string] >= 0)
            pitches.push_back(open[string] + fretList[string]);
    if (pitches.empty())
        fail("strum has no string to play in {}", frets);
    return pitches;
}

// strum FRETS [TIMES] [GAP]: the chord strummed down from the thickest string into the microphone, TIMES times (1 by
// default), GAP seconds apart (2 by default), waiting until the last has rung for GAP seconds.
void strum(Driver& driver, const Step& step) {
    const std::vector<int> pitches = pitchesOfFrets(step.text(0));
    const int times = step.size() > 1 ? step.integer(1) : 1;
    const double gap = step.size() > 2 ? step.number(2) : 2;
    if (times < 1 || gap <= 0)
        fail("strum plays at least once, with a gap above 0 s");
    takes::Sound take;
    for (int time = 0; time < times; ++time)
        takes::mix(take, takes::strum(pitches, static_cast<unsigned>(time + 1)), gap * time);
    take.resize(std::max(take.size(), static_cast<size_t>(platform::audio::samplesIn(gap * times))));
    audioSystem().room().play(Sound{.rate = platform::audio::AnalysisRate, .samples = std::move(take)});
    driver.wait(gap * times);
}

// switch-practice [SECONDS]: the switch panel's practice run, which no lesson step starts, on the pair it shows: eight
// changes listened for, SECONDS per change for its fades (1 by default).
void switchPractice(Driver& driver, const Step& step) {
    // The pair's play game covers the panel and listens for chords; the run is the panel's alone.
    trainerScene()->hiddenChordPlayGame();
    trainerScene()->showChordSwitchPractice(step.size() > 0 ? static_cast<float>(step.number(0)) : 1);
    driver.frame();
}

// test-mode on|off
void testMode(Driver& driver, const Step& step) {
    if (step.text(0) != "on" && step.text(0) != "off")
        fail("test-mode takes on or off, not {}", step.text(0));
    ApplicationData::isTestMode = step.text(0) == "on";
    driver.frame();
}

const Commands commands{{"trainer", trainer},
                        {"trainer-frame", trainerFrame},
                        {"test-mode", testMode},
                        {"strum", strum},
                        {"switch-practice", switchPractice}};

} // namespace
} // namespace drive
