/*
 * Tests a chord shape in two phases that share one _hearing flag and one diagram. In the string
 * phase the strings that qualify are asked for from the highest index down, and dealTuneData
 * compares each pitch with the target. In the chord phase dealChordToneData judges whole strums,
 * and repeated failure leads back to the strings. Spoken prompts drive the sequence: listening is
 * turned off before an answer is spoken and on again by a prompt's callback. Call setData before
 * startGame, as the tuning's length decides where the string phase begins.
 */
#include "app/trainer/games/AITChordRecognizePractice.h"

#include "app/core/ApplicationData.h"
#include "app/native/audio/AudioProcess.h"
#include "app/sounds/BeatMarks.h"
#include "app/trainer/engine/LessonDelays.h"
#include "app/trainer/engine/LessonWords.h"
#include "app/trainer/games/Listening.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "base/Log.h"
#include "engine/input/Input.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;
using com::brisolt::Audio::AudioProcess;
using Config = AITLocalizationConfig;
using Keys = std::vector<std::string>;
using namespace lessonWords;

namespace {

constexpr float blinkSeconds = 0.2f;
// The third wrong pitch in a run brings the spoken help.
constexpr int wrongPitchesBeforeHelp = 3;
// Four wrong strums make a failed round, and the third failed round returns to the single strings.
constexpr int wrongStrumsARound = 4;
constexpr int roundsBeforeStringsAgain = 3;

} // namespace

REGISTER_COMPONENT(AITChordRecognizePractice);

void AITChordRecognizePractice::describe(Schema<AITChordRecognizePractice>) {}

void AITChordRecognizePractice::onCreate() {
    _chordNodeItem = node().component<ChordNodeItem>();
    if (!_chordNodeItem)
        base::logError("the chord recognition practice has no chord diagram on its node");
}

void AITChordRecognizePractice::update() {
    // The desktop's test keys stand in for a guitar; a learner's keyboard must not pass a practice.
    if (!ApplicationData::isTestMode)
        return;
    // Q is a right strum and W a wrong one, both with every string heard; E the string asked for, in tune.
    const List<int> heard{2, 2, 2, 2};
    const List<float> frequencies{1, 1, 1, 1};
    if (Input::keyUp(Key::Q))
        dealChordToneData(heard, frequencies, 1, 4, 0);
    // All four strings have status 2, above the 1 that separates a heard string from a silent one,
    // so each press counts as a wrong strum and not as noise.
    if (Input::keyUp(Key::W))
        dealChordToneData(heard, frequencies, 0, 4, 1);
    if (Input::keyUp(Key::E))
        dealTuneData(_curStringFre, 0);
}

// A null tuning leaves stringNum at 0; startGame then begins at index -1 and goes straight to the
// chord phase.
void AITChordRecognizePractice::setData(const ChordNodeInfor& chordInfor, const HandModel& handModel,
                                        const List<uint8_t>& tuneArr1) {
    _chordInfor = chordInfor;
    _handModel = handModel;
    tuneArr = tuneArr1 ? tuneArr1.clone() : List<uint8_t>::ofSize(0);
    stringNum = tuneArr.size();
    AudioProcess::setChordInfor(tuneArr, 0, 0);
}

void AITChordRecognizePractice::startGame() {
    if (_chordNodeItem)
        _chordNodeItem->setChordData(_chordInfor);
    startStringPractice(stringNum - 1);
}

// Either phase may be listening, so both recognitions are turned off.
void AITChordRecognizePractice::endGame() {
    chordOff();
    tunerOff();
    _pausedHearing = false;
    // The blink runs hidden or not; a closed game stops it.
    stopBlink();
}

// The flags are read before tunerOff or chordOff clears _hearing, and a repeated pause keeps what
// the first one remembered.
void AITChordRecognizePractice::PauseGame() {
    const bool hearing = _hearing || _pausedHearing;
    if (_curPlayMode == StringMode)
        tunerOff();
    else
        chordOff();
    _pausedHearing = hearing;
}

// The current phase's callback is installed even if nothing was being heard, since a prompt that
// ends later only turns listening on.
void AITChordRecognizePractice::ResumeGame() {
    const bool hearing = std::exchange(_pausedHearing, false);
    if (_curPlayMode == StringMode) {
        installTuner();
        if (hearing)
            tunerOn();
    } else {
        installChord();
        if (hearing)
            chordOn();
    }
}

// Recognition switching: one kind of result at a time reaches this game.

void AITChordRecognizePractice::tunerOn() {
    listening::tunerOn();
    _hearing = true;
}

void AITChordRecognizePractice::chordOn() {
    listening::chordOn();
    _hearing = true;
}

void AITChordRecognizePractice::tunerOff() {
    AudioProcess::enableTuneCal(false);
    _hearing = false;
}

void AITChordRecognizePractice::chordOff() {
    AudioProcess::enableChordCal(false);
    _hearing = false;
}

void AITChordRecognizePractice::installTuner() {
    listening::installTuner(com::brisolt::Audio::TuneCallBackDelegate(bind(&Self::dealTuneData)));
}

void AITChordRecognizePractice::installChord() {
    listening::installChord(com::brisolt::Audio::ChordCallBackDelegateLocal(bind(&Self::dealChordToneData)));
}

// The string phase.

void AITChordRecognizePractice::startStringPractice(int stringIndex) {
    _curPlayMode = StringMode;
    installTuner();
    if (_chordNodeItem) {
        _chordNodeItem->showOutLine(false);
        _chordNodeItem->changeToChordStatusMode(false);
    }
    showAndRecognizeStringIndex(stringIndex);
}

// Decides whether a string is worth testing alone; a missing entry counts as unplayed. For frets
// {3, 0, 0, 0, 2, 3}, indices 5, 4 and 0 qualify as fretted and index 3 as an open string beside
// fret 2, while 2 and 1 are skipped because their neighbours are open.
bool AITChordRecognizePractice::qualifies(int i) const {
    const List<int>& frets = _chordInfor.fretArr;
    const int fret = frets.hasIndex(i) ? frets[i] : -1;
    if (fret > 0)
        return true;
    // An open string is tested only where the thicker string beside it is fretted, which a slipping finger mutes.
    return fret == 0 && i != stringNum - 1 && frets.hasIndex(i + 1) && frets[i + 1] > 0;
}

void AITChordRecognizePractice::showAndRecognizeStringIndex(int i) {
    while (i >= 0 && !qualifies(i))
        --i;
    // No string left to test, as in a chord of open strings only, means the chord phase comes
    // next.
    if (i < 0)
        return startChordStrokePractice();
    currentStringIndex = i;
    _curStringFre = AudioProcess::convertSoundToFre(tuneArr, i, _chordInfor.fretArr[i], 0);
    // The tuner is turned on by the prompt's callback, so that the spoken words are not taken for
    // a plucked string.
    voice().speakGroup({"chord_practice11", atStringKey(i + 1)}, bind(&Self::tunerOn));
    // Cancels the previous string's blink calls first; otherwise two chains of calls would flash
    // the diagram at once.
    stopBlink();
    showStringBlink();
    raiseStrings({i});
}

// The allowance in Hz grows with the pitch, and each limit belongs to the lower step: 110 Hz
// allows 3, 196 allows 4, 330 and 440 allow 5, and anything above 440 allows 8.
float AITChordRecognizePractice::toleranceOf(float target) {
    return target > 440 ? 8 : target > 260 ? 5 : target > 123 ? 4 : 3;
}

void AITChordRecognizePractice::dealTuneData(float fre, float) {
    base::logInfo("chord practice heard {} Hz for string {} at {} Hz", fre, currentStringIndex + 1, _curStringFre);
    if (_curPlayMode != StringMode || !_hearing)
        return;
    // For a target of 110 Hz, 112.5 passes and 114 counts as wrong.
    if (std::abs(fre - _curStringFre) <= toleranceOf(_curStringFre)) {
        tuneErrorTimes = 0;
        voice().speak("chord_right", {}, true);
        // Listening stops before the delay, so the same ringing string cannot be counted again.
        tunerOff();
        ++stringRightTimes;
        LessonDelays::after(1, bind(&Self::onStringRight));
    } else if (fre > 0) {
        if (++tuneErrorTimes < wrongPitchesBeforeHelp)
            return;
        tuneErrorTimes = 0;
        tunerOff();
        voice().speak("chord_practice2", bind(&Self::tunerOn), true);
    } else if (fre == 0) {
        // A reading of 0 ends the run of wrong pitches, so the three that bring help must come
        // without a 0 among them.
        tuneErrorTimes = 0;
    }
}

// Asks for the same string until it has been right STRING_NEED_TIMES times, then moves to the next
// lower index, or to the chord after index 0.
void AITChordRecognizePractice::onStringRight() {
    if (stringRightTimes < STRING_NEED_TIMES) {
        voice().speak("chord_practice1");
        return showAndRecognizeStringIndex(currentStringIndex);
    }
    stringRightTimes = 0;
    if (currentStringIndex >= 1)
        showAndRecognizeStringIndex(currentStringIndex - 1);
    else
        startChordStrokePractice();
}

// The chord phase.

void AITChordRecognizePractice::startChordStrokePractice() {
    _curPlayMode = ChordMode;
    currentStringIndex = stringNum - 1;
    installChord();
    if (_chordNodeItem)
        _chordNodeItem->changeToChordStatusMode(true);
    // The expected frequencies are set while listening is still off, so every strum that is judged
    // meets this chord.
    _curChordFreArr = AudioProcess::setChordFreArr(AudioProcess::fretArrToDataArr(_chordInfor.fretArr, 0, 0), false);
    chordWrongTimes = 0;
    rightTimes = 0;
    wrongTimes = 0;

    std::vector<int> played;
    for (int i = 0; i < _chordInfor.fretArr.size(); ++i)
        if (_chordInfor.fretArr[i] != -1)
            played.push_back(i);
    raiseStrings(played);

    Keys keys;
    // A chord that can be stroked is asked for by name; for any other, each played string is named
    // in turn with a short key between them.
    if (BeatMarks::canStroke(_chordInfor.fretArr)) {
        keys = {"chord_practice9"};
        for (std::string& key :
             AITTSPlayer::calChordNamePathArr(AITTS::ChordNameUtils::calChordSpeakName(_chordInfor.name)))
            keys.push_back(std::move(key));
    } else {
        keys = {"chord_practice10"};
        for (const int i : played) {
            keys.push_back(atStringKey(i + 1));
            keys.push_back(Config::empty200);
        }
    }
    voice().speakGroup(keys, bind(&Self::chordOn));
    // The last tested string would otherwise go on blinking through the chord phase.
    stopBlink();
    if (_chordNodeItem)
        _chordNodeItem->showOutLine(true);
}

// Sorts a result into right, noise or wrong. Only wrong strums lead towards a failed round, and
// both other kinds clear their count.
void AITChordRecognizePractice::dealChordToneData(const List<int>& statusArr, const List<float>& freArr, int status,
                                                  int length, int validStatus) {
    base::logInfo("chord practice heard status {} valid {} strings [{}] against [{}]", status, validStatus,
                  fmt::join(statusArr, ","), fmt::join(_curChordFreArr, ","));
    if (_curPlayMode != ChordMode || !_hearing)
        return;
    if (_chordNodeItem)
        _chordNodeItem->updateChordStatus(status, statusArr, freArr, _curChordFreArr, validStatus, false);
    if (status == 1 && validStatus == 0) {
        wrongTimes = 0;
        if (++rightTimes < needRightTimes)
            return;
        chordOff();
        voice().speak("chord_right", bind([this] {
                          // The game is ended before the event is raised, because a handler may
                          // start it again and a later endGame would stop that new run.
                          endGame();
                          const AITRecognizePracticeEvent gameOver = onAITRecognizePracticeGameOver;
                          gameOver();
                      }),
                      true);
        return;
    }
    rightTimes = 0;
    int heard = 0;
    // The scan stops at the shorter of length and the list, so a length larger than the list reads
    // nothing beyond it.
    for (int i = 0; i < std::min(length, statusArr.size()); ++i)
        heard += statusArr[i] > 1 ? 1 : 0;
    // A result in which at most one string rang is noise, not a strum.
    if (length < 1 || heard <= 1) {
        wrongTimes = 0;
        return;
    }
    if (++wrongTimes < wrongStrumsARound)
        return;
    wrongTimes = 0;
    onChordWrongRound();
}

// The first failed round gets the general prompt, the second a hint about the hand if the hand
// model has one, and the third goes back to the strings. The count starts again at 0 when the
// chord phase is next entered.
void AITChordRecognizePractice::onChordWrongRound() {
    ++chordWrongTimes;
    chordOff();
    if (chordWrongTimes >= roundsBeforeStringsAgain) {
        voice().speak("chord_practice3", bind([this] { startStringPractice(stringNum - 1); }), true);
        return;
    }
    Keys keys{"chord_practice7"};
    // A jam takes precedence when both flags are set. The hand model's index runs opposite to the
    // string numbers: with six strings, index 0 names string 6 and index 2 names string 4.
    if (chordWrongTimes == 2 && _handModel.isJam)
        keys = {"chord_practice4", stringKey(stringNum - _handModel.jamIndex), "chord_practice5"};
    else if (chordWrongTimes == 2 && _handModel.isUnstable)
        keys = {"chord_practice4", stringKey(stringNum - _handModel.unStableIndex), "chord_practice6"};
    voice().speakGroup(keys, bind(&Self::chordOn), true);
}

// The diagram and the hand.

void AITChordRecognizePractice::showStringBlink() {
    if (!_chordNodeItem)
        return;
    _chordNodeItem->highlightLines({stringNum - 1 - currentStringIndex});
    callAfter(blinkSeconds, &Self::hiddenStringBlink);
}

void AITChordRecognizePractice::hiddenStringBlink() {
    if (!_chordNodeItem)
        return;
    _chordNodeItem->clearHighlightLine();
    callAfter(blinkSeconds, &Self::showStringBlink);
}

// Either call may be the pending one, so both are cancelled before the highlight is cleared.
void AITChordRecognizePractice::stopBlink() {
    cancelCall(&Self::showStringBlink);
    cancelCall(&Self::hiddenStringBlink);
    if (_chordNodeItem)
        _chordNodeItem->clearHighlightLine();
}

void AITChordRecognizePractice::raiseStrings(const std::vector<int>& strings) {
    const AITRecognizePracticeIndexEvent event = onAITChordStringIndex;
    event(strings);
}

} // namespace app
