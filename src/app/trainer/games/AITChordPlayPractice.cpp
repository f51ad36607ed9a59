/*
 * Runs a listen-and-accept loop over one or two chord diagrams. The game is filled by setData and
 * begun by startGame, which installs the recognition callback and asks for a chord;
 * dealChordToneData then judges each result. An accepted chord turns listening off, raises the
 * count and, after a pause, leads to the next chord or to onChordGameOver. The _hearing flag gates
 * the loop, so results that arrive while it is false are dropped. Without chords from setData,
 * startGame asks for nothing.
 */
#include "app/trainer/games/AITChordPlayPractice.h"

#include "app/core/ApplicationData.h"
#include "app/native/audio/AudioProcess.h"
#include "app/trainer/engine/LessonDelays.h"
#include "app/trainer/games/Listening.h"
#include "app/voice/AudioManager.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "base/Log.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

using namespace engine;

namespace app {

using com::brisolt::Audio::AudioProcess;
using ExtendButtonType = ChordNodeItem::ExtendButtonType;

namespace {

constexpr float diagramScale = 1.4f;
// The pause after an accepted chord, shorter when two chords alternate than when one is repeated.
constexpr float pairPause = 1, singlePause = 2;

} // namespace

REGISTER_COMPONENT(AITChordPlayPractice);

void AITChordPlayPractice::describe(Schema<AITChordPlayPractice> schema) {
    schema.field("chords", &Self::chords).field("countText", &Self::countText);
}

void AITChordPlayPractice::onCreate() {
    if (chords)
        for (auto [field, name] : {std::pair(&item0, "item0"), std::pair(&item1, "item1")})
            if (const Ref<Node> found = chords->find(name))
                *field = found->component<ChordNodeItem>();
    // Going through item() logs a missing diagram; the game then carries on without it.
    for (ChordNodeItem* diagram : {item(0), item(1)})
        if (diagram) {
            // The style draws the button that marks an accepted chord.
            diagram->EXTEND_BUTTON_TYPE = ExtendButtonType::right;
            diagram->setStyle(ChordNodeStyle::LearnChord);
            diagram->setScale(diagramScale, 0.5f, 0.5f);
        }
    if (item1)
        item1->node().setActive(false);
    // The gap depends on the diagram's scale, so this has to follow setScale. A margin of 10 at
    // scale 1.4 gives 10 * 1.4 * 2 + 10 = 38.
    if (chords && item0)
        if (const Ref<LineLayoutGroup> row = chords->component<LineLayoutGroup>())
            row->spacing = item0->BORDER_MARGIN_LEFT * item0->getScale() * 2 + item0->BORDER_MARGIN_LEFT;
}

ChordNodeItem* AITChordPlayPractice::item(int index) const {
    const Ref<ChordNodeItem>& found = index == 1 ? item1 : item0;
    if (!found)
        base::logError("the chord play game has no diagram {}", index);
    return found.get();
}

// The key's result has status 1 and validStatus 0, the pair that counts as accepted. It passes the
// same _hearing gate as a real strum, so the key does nothing during the pause between chords.
void AITChordPlayPractice::update() {
    // The desktop's test key stands in for a guitar; a learner's keyboard must not pass the game.
    if (ApplicationData::isTestMode && Input::keyUp(Key::Q))
        dealChordToneData({1, 1, 1}, {0, 0, 0}, 1, 3, 0);
}

void AITChordPlayPractice::setData(const List<ChordNodeInfor>& chordNodeInforArr, const List<uint8_t>& tuneArr) {
    // A null list becomes an empty one, so the size and empty checks that follow hold for it too.
    chordInforArr = chordNodeInforArr ? chordNodeInforArr.clone() : List<ChordNodeInfor>::ofSize(0);
    _tuneArr = tuneArr ? tuneArr.clone() : List<uint8_t>::ofSize(0);
    chordLength = chordInforArr.size();
    // The target counts single chords, not pairs: 5 for one chord, 10 for two.
    MAX_PLAY_COUNT = chordLength * timesEach;
    _playedCount = 0;
    if (chordInforArr.empty())
        base::logError("the chord play game was given no chord");
    else if (item0)
        item0->setChordData(chordInforArr[0]);
    if (item1) {
        item1->node().setActive(chordLength > 1);
        if (chordLength > 1)
            item1->setChordData(chordInforArr[1]);
    }
    refreshCounter();
    AudioProcess::setChordInfor(_tuneArr, 0, 0);
}

// Clears the count and the diagrams' marks but leaves recognition and _hearing as they are;
// turning those off is stopGame's part.
void AITChordPlayPractice::resetGame() {
    _playedCount = 0;
    _pausedHearing = false;
    refreshCounter();
    for (const Ref<ChordNodeItem>& diagram : {item0, item1})
        if (diagram) {
            diagram->showOutLine(false);
            diagram->showExtendButton(false, ExtendButtonType::right, false);
            diagram->changeToChordStatusMode(false);
        }
}

void AITChordPlayPractice::startGame() {
    installChord();
    playNextChord();
}

void AITChordPlayPractice::stopGame() {
    AudioProcess::enableChordCal(false);
    _hearing = false;
    _pausedHearing = false;
}

// The flags are read before stopGame, which clears both. Including _pausedHearing lets a second
// pause in a row remember that the first one interrupted listening.
void AITChordPlayPractice::PauseGame() {
    const bool hearing = _hearing || _pausedHearing;
    stopGame();
    _pausedHearing = hearing;
}

// The callback is installed even when there was no listening to resume, because a delayed
// afterAccepted may still ask for the next chord, and that path only turns listening on.
void AITChordPlayPractice::ResumeGame() {
    installChord();
    if (std::exchange(_pausedHearing, false))
        chordOn();
}

void AITChordPlayPractice::installChord() {
    listening::installChord(com::brisolt::Audio::ChordCallBackDelegateLocal(bind(&Self::dealChordToneData)));
}

void AITChordPlayPractice::chordOn() {
    listening::chordOn();
    _hearing = true;
}

std::string AITChordPlayPractice::counterText() const {
    // Before setData chordLength is 0, which must not become the divisor. Integer division moves
    // the left number only when a pair is complete: 3 accepted chords of 10 read "1 / 5".
    const int chordCount = std::max(chordLength, 1);
    return fmt::format("{} / {}", _playedCount / chordCount, MAX_PLAY_COUNT / chordCount);
}

void AITChordPlayPractice::refreshCounter() {
    if (countText)
        countText->setText(counterText());
}

// A pair alternates with the parity of the accepted count: 0 asks for the first chord, 1 for the
// second, 2 for the first again. A wrong strum leaves the count alone, so the same chord stays
// expected.
int AITChordPlayPractice::currentChord() const {
    return chordLength == 2 ? _playedCount % 2 : 0;
}

void AITChordPlayPractice::playNextChord() {
    if (chordInforArr.empty())
        return;
    const int index = currentChord();
    _curChordNodeItem = index == 1 ? item1 : item0;
    for (const Ref<ChordNodeItem>& diagram : {item0, item1})
        if (diagram) {
            diagram->showOutLine(diagram == _curChordNodeItem);
            diagram->changeToChordStatusMode(false);
            diagram->showExtendButton(false, ExtendButtonType::right, false);
        }
    refreshCounter();
    if (_curChordNodeItem)
        _curChordNodeItem->changeToChordStatusMode(true);
    // The recognition gets this chord's frequencies before chordOn, or the first results would be
    // judged against the previous chord. The returned list is kept for the log and the diagram.
    _curChordFreArr =
        AudioProcess::setChordFreArr(AudioProcess::fretArrToDataArr(chordInforArr[index].fretArr, 0, 0), false);
    chordOn();
}

void AITChordPlayPractice::dealChordToneData(const List<int>& statusArr, const List<float>& freArr, int status, int,
                                             int validStatus) {
    if (!_hearing)
        return;
    if (_curChordFreArr)
        base::logInfo("chord play game heard status {} valid {} strings [{}] against [{}]", status, validStatus,
                      fmt::join(statusArr, ","), fmt::join(_curChordFreArr, ","));
    // The diagram is updated before the verdict, so a rejected strum also shows which strings were
    // heard.
    if (_curChordNodeItem)
        _curChordNodeItem->updateChordStatus(status, statusArr, freArr,
                                             _curChordFreArr ? _curChordFreArr : List<float>(), validStatus, false);
    // One rejected result breaks the run of right ones; with needRightTimes at 1, a single
    // accepted result is enough.
    if (status != 1 || validStatus != 0) {
        rightTimes = 0;
        return;
    }
    if (++rightTimes < needRightTimes)
        return;
    rightTimes = 0;
    // Listening ends before the pause, so further results from the same strum cannot count twice.
    stopGame();
    AudioManager::Instance().PlaySoundEffect(AudioManager::SoundEffect::Right);
    if (_curChordNodeItem)
        _curChordNodeItem->showExtendButton(true, ExtendButtonType::right, true);
    ++_playedCount;
    refreshCounter();
    LessonDelays::after(chordLength == 2 ? pairPause : singlePause, bind(&Self::afterAccepted));
}

// For one chord the fifth acceptance ends the game, for a pair the tenth.
void AITChordPlayPractice::afterAccepted() {
    if (_playedCount < MAX_PLAY_COUNT)
        return playNextChord();
    // The call goes through a local copy, so a handler that replaces onChordGameOver does not
    // change the callback being run.
    const ChordGameOverEvent gameOver = onChordGameOver;
    gameOver(nullptr, 0, 10, 10, 0, 0, 0);
}

} // namespace app
