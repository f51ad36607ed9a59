// The commands that open the score screen, and play on it.
#include "app/core/ApplicationData.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/net/FileUtil.h"
#include "app/score/practice/MultiScorePractice.h"
#include "devtools/drive/Driver.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Timers.h"

namespace drive {

using namespace engine;

namespace {

using namespace app;

void waitForScoreScreen(Driver& driver, const Ref<Scene>& before) {
    if (!driver.waitForNewScene("MultiScoreScene", before))
        fail("the score screen did not open");
    driver.frame();
}

// score ID [MODE [VERSION]]
void score(Driver& driver, const Step& step) {
    driver.waitForHome();
    const Ref<Scene> before = Scenes::active();
    Json record = driver.request(Get, "manage/score/" + step.text(0));
    record.set("score_version", step.size() > 2 ? step.text(2) : "0");
    const int mode = step.size() > 1 ? static_cast<int>(step.number(1)) : AIGameEntrance::scoreMode;
    if (!ApplicationData::Instance().hasAudioDelay())
        ApplicationData::Instance().saveAudioDelayTime(0);

    if (mode == AIGameEntrance::chordSheetMode) {
        AIGameEntrance::enterMusicNotation({}, record, mode);
    } else {
        FileUtil::downloadBgt(record["bgt"].asText(), [=](const DownloadResult& file) {
            if (file.isSuccess)
                AIGameEntrance::enterMusicNotation(file.savePath, record, mode);
        });
    }
    waitForScoreScreen(driver, before);
}

Json findPiece(const Json& tree, const std::string& name) {
    if (tree.isObject())
        return tree["sub_name"].asText() == name ? tree : Json();
    for (const Json& branch : tree) {
        if (const Json piece = findPiece(branch, name); !piece.isMissing())
            return piece;
    }
    return {};
}

// lesson COURSE "PIECE"
void lesson(Driver& driver, const Step& step) {
    driver.waitForHome();
    const Json node = findPiece(driver.request(Get, "kp/ms_list?_id=" + step.text(0)), step.text(1));
    if (node.isMissing())
        fail("the course has no piece {}", step.text(1));
    const Ref<Scene> before = Scenes::active();
    AIGameEntrance::enterMSPracticeScene(
        std::make_shared<NodeInfo>(NodeInfo{.sub_name = step.text(1),
                                            .lesson_id = node["lesson_id"].asInt(),
                                            .ms = node["ms"].asText(),
                                            ._id = node["_id"].asText(),
                                            .rule = {node["rule"]["completed_level_index"].asInt()}}));
    waitForScoreScreen(driver, before);
}

MultiScorePractice& practice() {
    if (!MultiScorePractice::msPractice)
        fail("no score is being practised");
    return *MultiScorePractice::msPractice;
}

// Sounds the main track alone, leaving it be when it already sounds, so that no note of it is cut.
void soundMainTrackAlone(const MultiScorePractice& along) {
    const int main = along.msLayer().CurMainTrackIndex();
    for (int track = 0; track < along.msLayer().TrackNum(); ++track) {
        if (track != main)
            com::brisolt::Midi::MidiPlayer::turnOffTrack(track);
    }
    com::brisolt::Midi::MidiPlayer::turnOnTrack(main);
}

// The synthesiser stands in for a flawless player: it plays the main track, and the microphone hears the speaker.
// That holds for every run of the practice from now on: a lesson makes a new note player for each of its pieces, with
// the learner's track silent, and the main track is sounded again in the frame that follows. `loop-back off` stops
// the microphone hearing it.
void playAlong(Driver&, const Step&) {
    MultiScorePractice& along = practice();
    soundMainTrackAlone(along);
    Timers::every(0, along.bind([along = Ref<MultiScorePractice>(along)] { soundMainTrackAlone(*along); }), Clock::Real,
                  "drive-play-along");
    audioSystem().room().setLoopBack(0);
}

void finishRun(Driver& driver, const Step&) {
    constexpr double longestCountIn = 10, longestRun = 900;
    const auto isRunning = [] { return MultiScorePractice::msPractice && practice().msLayer().IsRun(); };
    if (!driver.waitUntil(isRunning, longestCountIn))
        fail("the cursor did not start");
    if (!driver.waitUntil(std::not_fn(isRunning), longestRun))
        fail("the cursor did not stop");
}

void cursorBetween(Driver&, const Step& step) {
    const float time = practice().msLayer().CurPlayTime();
    if (time < step.number(0) || time > step.number(1))
        fail("the cursor is at {} s", time);
}

// midi-in-step FRAMES: the MIDI player's time is within that many sixtieths of the cursor's.
void midiInStep(Driver&, const Step& step) {
    const float cursor = practice().msLayer().CurPlayTime();
    const float midi = com::brisolt::Midi::MidiPlayer::curTime();
    if (std::abs(midi - cursor) * 60 > step.number(0))
        fail("the MIDI player is at {} s, the cursor at {} s", midi, cursor);
}

const Commands commands{
    {"score", score},
    {"lesson", lesson},
    {"play-along", playAlong},
    {"finish-run", finishRun},
    {"cursor-between", cursorBetween},
    {"midi-in-step", midiInStep},
};

} // namespace
} // namespace drive
