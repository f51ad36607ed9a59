// The practice of one chord after its explanation: the recognition game, the press-and-lift drill and the chord play
// game, then its changes with the chords before it or the next chord. Each step makes its own frame current when it
// starts, so that the frame it completes is the one that ran.
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/engine/LessonFlows.h"
#include "app/trainer/engine/LessonWords.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Json.h"
#include "base/Log.h"

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;
using enum AITrainerFrameType;
using Config = AITLocalizationConfig;
using namespace lessonWords;

namespace {

// Takes one chord through its games, each step starting the next from a callback. The engine's
// _curLearnChordIndex says which chord is practised, and _preseeStringTimes counts the rounds of
// the drill, three as set here. The play game is shared with the chord changes: chordMoveMode is
// stored when it starts and decides at its end whether the single-chord path or the change path
// goes on. Two separate helpers read a chord from JSON and collect chord name pairs without
// repeats.
constexpr int pressPasses = 3;

} // namespace

// Gives null, after logging, when the current index names no chord, so callers have to test the
// result.
const ChordNodeInfor* LessonFlows::practisedChord() const {
    const ChordNodeInfor* chord = _engine._chordInfoArr.find(_engine._curLearnChordIndex);
    if (!chord)
        base::logError("the lesson has no chord {} to practise", _engine._curLearnChordIndex);
    return chord;
}

// Without a chord or a scene the step stops after entering its frame, as there is no game whose
// end could lead on.
void LessonFlows::startChordRecognizePractice() {
    enterFrame(ChordPlay, _engine._curLearnChordIndex);
    _engine.setTitle("和弦识别");
    const ChordNodeInfor* chord = practisedChord();
    TrainerView* view = _engine.aiTrainerScene;
    if (!chord || !view)
        return;
    const int i = _engine._curLearnChordIndex;
    view->hiddenChord();
    view->startChordRecognize(*chord, _engine._handModelArr.hasIndex(i) ? _engine._handModelArr[i] : HandModel{},
                              _engine.soundingTuneArr(), bind(&LessonFlows::onChordPracticeGameOver));
}

void LessonFlows::onChordPracticeGameOver() {
    if (TrainerView* view = _engine.aiTrainerScene) {
        view->hiddenChordRecognize();
        if (const ChordNodeInfor* chord = practisedChord())
            view->showChord(*chord, false, -1);
    }
    // Must come before the next call, which makes the press drill's frame current.
    completeFrame();
    startChordPressPractice();
}

void LessonFlows::startChordPressPractice() {
    enterFrame(ChordPress, _engine._curLearnChordIndex);
    _engine.setTitle("按和弦");
    // showChordMove counts with the same field, so a value left from there would shorten the
    // drill.
    _engine._preseeStringTimes = 0;
    voice().speak(_engine._curLearnChordIndex == 0 ? "chord_module_connect3" : "chord_module_connect4");
    voice().speakGroup({Config::empty1000}, bind(&LessonFlows::releaseString), false, Config::empty0);
}

// Lifting and pressing call each other through the voice callbacks until pressString has counted
// enough rounds.
void LessonFlows::releaseString() {
    voice().speak("chord_up_finger");
    if (TrainerView* view = _engine.aiTrainerScene)
        view->fingerLiftUp();
    voice().speakGroup({Config::empty1000}, bind(&LessonFlows::pressString), false, Config::empty0);
}

void LessonFlows::pressString() {
    voice().speak("chord_down_finger");
    if (TrainerView* view = _engine.aiTrainerScene)
        view->fingerPressDown();
    // Only presses are counted. After the first and second the count is 1 and 2 and the hand lifts
    // again; the third makes it 3 and ends the drill, so there are three lifts and three presses.
    if (++_engine._preseeStringTimes < pressPasses) {
        voice().speakGroup({Config::empty1000}, bind(&LessonFlows::releaseString), false, Config::empty0);
        return;
    }
    voice().speakGroup({Config::empty1000, Config::empty1000}, bind([this] {
                           completeFrame();
                           startChordNullPractice();
                       }),
                       false, Config::empty0);
}

// Also entered straight from showChordMove, when the chord's shape is only a moved form of the
// previous one.
void LessonFlows::startChordNullPractice() {
    enterFrame(ChordPractice, _engine._curLearnChordIndex);
    _engine.setTitle("和弦练习");
    if (const ChordNodeInfor* chord = practisedChord())
        startChordMoveGame(List<ChordNodeInfor>{*chord}, 0);
}

void LessonFlows::startChordMoveGame(const List<ChordNodeInfor>& chords, int gameMode) {
    // Stored before the game is shown, because stopChordMoveGame reads it to choose the next step.
    _engine.chordMoveMode = gameMode;
    _engine.chordMoveWrongTimes.clear();
    if (_engine.aiTrainerScene)
        _engine.aiTrainerScene->showChordPlayGame(chords, _engine.soundingTuneArr(),
                                                  bind(&LessonFlows::onChordMoveGameOver));
    if (gameMode == 0)
        voice().speak("chord_module_connect5");
    // The panel is already up while this is spoken; the game itself starts in the callback.
    voice().speak("chord_ready", bind([this] {
                      if (_engine.aiTrainerScene)
                          _engine.aiTrainerScene->startChordPlayGame();
                  }));
}

void LessonFlows::onChordMoveGameOver(engine::Component*, int, int, int, int, int, int) {
    // The game ends only once every chord has been heard, so it always passes.
    stopChordMoveGame(true);
}

// The game panel stays up until the closing words have been spoken. Then the practised chord's
// diagram is put back and the stored mode picks the next step: 0 leads to onChordNullPracticeDone,
// other values to the next chord change.
void LessonFlows::stopChordMoveGame(bool success) {
    voice().speak(success ? "learn_chord_connect15" : "learn_chord_connect14", bind([this, success] {
                      if (TrainerView* view = _engine.aiTrainerScene) {
                          view->hiddenChordPlayGame();
                          if (const ChordNodeInfor* chord = practisedChord())
                              view->showChord(*chord, false, -1);
                          view->hidden3dImage();
                      }
                      if (_engine.chordMoveMode == 0)
                          return onChordNullPracticeDone(success);
                      if (success)
                          voice().speak("chord_end_congratulation_group", bind(&LessonFlows::onChordChangeGameDone));
                      else
                          onChordChangeGameDone();
                  }));
}

void LessonFlows::onChordNullPracticeDone(bool isSuccess) {
    const int i = _engine._curLearnChordIndex;
    // The order matters: chord 0 has no earlier chords, so the calculation is skipped for it. For
    // later chords the call also fills the list that the panel and startChordChangePractice read.
    if (i != 0 && _engine._calChordChangeWithChordIndex(i) >= 1) {
        _engine.showChordChangeListPanel();
        const auto toChanges = [this] {
            completeFrame();
            startChordChangePractice(0, false);
        };
        if (isSuccess)
            voice().speak("chord_module_connect6", bind(toChanges));
        else
            toChanges();
        return;
    }
    // No completeFrame on this path, because learnOneChordDone completes the current frame before
    // it moves to the next chord.
    if (isSuccess)
        voice().speak("chord_congratulation_single", bind([this] { _engine.learnOneChordDone(); }));
    else
        _engine.learnOneChordDone();
}

// Returns the chord's name and fills both arrays. A record that is not an object gives an empty
// name and two empty arrays, so no values from an earlier call remain in them.
std::string LessonFlows::dealChordString(const std::string& chordJson, List<int>& fretArr, List<int>& fingerArr) {
    const Json chord = Json::parse(chordJson);
    if (!chord.isObject()) {
        base::logError("a chord record is not a JSON object: {}", chordJson);
        fretArr = List<int>::ofSize(0);
        fingerArr = List<int>::ofSize(0);
        return {};
    }
    const auto integers = [](const Json& values) {
        std::vector<int> result;
        for (const Json& value : values)
            result.push_back(value.asInt());
        return List<int>(result);
    };
    fretArr = integers(chord["fretArr"]);
    fingerArr = integers(chord["fingerArr"]);
    return chord["name"].asText();
}

// The list is flat, with two neighbouring names for each pair, and the order within a pair is
// ignored. After {"C", "G"}, adding "G" and "C" changes nothing, while "G" and "Am" makes four
// entries.
void LessonFlows::addMatchChord(const std::string& a, const std::string& b) {
    std::vector<std::string>& pairs = _engine.chordNameChangeList;
    for (size_t k = 0; k + 1 < pairs.size(); k += 2)
        if ((pairs[k] == a && pairs[k + 1] == b) || (pairs[k] == b && pairs[k + 1] == a))
            return;
    pairs.push_back(a);
    pairs.push_back(b);
}

} // namespace app
