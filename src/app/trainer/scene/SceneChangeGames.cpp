// The trainer scene's chord switch panel and chord move game: shown with their data, started, paused with the lesson
// and closed before a jump.
#include "app/trainer/engine/LessonDelays.h"
#include "app/trainer/games/AITChordMovePractice.h"
#include "app/trainer/games/ChordSwitchPanel.h"
#include "app/trainer/scene/AITrainerScene.h"

using namespace engine;

namespace app {

namespace {

// Number of changes passed to StartPractice, shared by both ways into the practice so that they
// run equally long.
constexpr int practiceChanges = 8;

// Accepts a null reference, and counts a node under a hidden parent as not shown.
bool isOn(const Ref<Node>& node) {
    return node && node->activeInHierarchy();
}

} // namespace

// Finds the two games on first use and keeps the references. What was not found is looked up again
// on the next call, so the methods that open, start or close a game call this first and then still
// check for null.
void AITrainerScene::findChangeGames() {
    if (!chordSwitchPanel) {
        chordSwitchPanel = node().find("chordSwitchPanel");
        if (chordSwitchPanel)
            _chordSwitch = chordSwitchPanel->component<ChordSwitchPanel>();
    }
    if (!chordMovePractice)
        if (const Ref<Node> game = node().find("AITrainerGamePanel"))
            chordMovePractice = game->component<AITChordMovePractice>();
}

// Shared setup for showing and practising. It uses chordSwitchPanel and _chordSwitch unchecked, so
// callers must have run findChangeGames and tested _chordSwitch. The template is reset before the
// new data goes in, and the callback is moved on to the panel.
void AITrainerScene::prepareChordSwitch(const List<ChordNodeInfor>& infos, int curStringNum,
                                        const List<uint8_t>& tuneArr, const MusicScoreRender& msRender,
                                        float timePerSwitch, Callback<void(float persent)> callback) {
    hiddenChordLearnPanel();
    chordSwitchPanel->setActive(true);
    _chordSwitch->ResetTemplate();
    _chordSwitch->SetData(infos, curStringNum, tuneArr, msRender, image3dHandCtrl, timePerSwitch, std::move(callback));
}

// Prepares the panel and ends in Begain; startChordSwitchPractice does the same setup but goes
// straight into the counted practice.
void AITrainerScene::showChordSwitch(const List<ChordNodeInfor>& infos, int curStringNum, const List<uint8_t>& tuneArr,
                                     const MusicScoreRender& msRender, float timePerSwitch,
                                     Callback<void(float persent)> callback) {
    findChangeGames();
    if (!_chordSwitch)
        return logError("the scene has no chord switch panel");
    prepareChordSwitch(infos, curStringNum, tuneArr, msRender, timePerSwitch, std::move(callback));
    _chordSwitch->Begain();
}

void AITrainerScene::startChordSwitchPractice(const List<ChordNodeInfor>& infos, int curStringNum,
                                              const List<uint8_t>& tuneArr, const MusicScoreRender& msRender,
                                              float timePerSwitch, Callback<void(float persent)> callback) {
    findChangeGames();
    if (!_chordSwitch)
        return logError("the scene has no chord switch panel");
    prepareChordSwitch(infos, curStringNum, tuneArr, msRender, timePerSwitch, std::move(callback));
    _chordSwitch->StartPractice(practiceChanges, timePerSwitch);
}

// Starts the practice on a panel that is already set up: it neither activates the panel nor gives
// it chords, so showChordSwitch has to come first.
void AITrainerScene::showChordSwitchPractice(float timePerSwitch) {
    findChangeGames();
    if (!_chordSwitch)
        return logError("the scene has no chord switch panel");
    _chordSwitch->StartPractice(practiceChanges, timePerSwitch);
}

// Stops the practice before hiding its panel. Either part may be missing, which makes this
// harmless to call when nothing was opened.
void AITrainerScene::hiddenChordSwitch() {
    findChangeGames();
    if (_chordSwitch)
        _chordSwitch->StopPractice();
    if (chordSwitchPanel)
        chordSwitchPanel->setActive(false);
}

// Leaves the game shown, loaded and reset but not running; startChordMoveGame starts it with a
// tempo. The end callback is stored before the game is touched further, replacing that of the
// previous round. The unnamed int is ignored.
void AITrainerScene::showChordMoveGame(const List<ChordNodeInfor>& chords, const List<uint8_t>& tuneArr, int,
                                       AITChordMovePractice::ChordGameOverEvent gameOver) {
    findChangeGames();
    if (!chordMovePractice)
        return logError("the scene has no chord move game");
    hiddenChordLearnPanel();
    chordMovePractice->node().setActive(true);
    chordMovePractice->onChordGameOver = std::move(gameOver);
    chordMovePractice->setData(chords, tuneArr);
    chordMovePractice->resetGame();
}

void AITrainerScene::startChordMoveGame(int tempo) {
    findChangeGames();
    if (chordMovePractice)
        chordMovePractice->startGame(tempo);
}

// The game is stopped while its node is still active, and only then hidden.
void AITrainerScene::hiddenChordMoveGame() {
    findChangeGames();
    if (!chordMovePractice)
        return;
    chordMovePractice->stopGame();
    chordMovePractice->node().setActive(false);
}

// Being const, this cannot look the games up, so a game not found yet counts as not shown.
// stopChangeGames therefore calls findChangeGames before asking.
bool AITrainerScene::changeGameShown() const {
    return isOn(chordSwitchPanel) || (chordMovePractice && chordMovePractice->isActiveAndEnabled());
}

// Does nothing when the game is missing, hidden or disabled; resumeChangeGames applies the same
// test, so a game closed during the pause is not resumed.
void AITrainerScene::pauseChangeGames() {
    if (chordMovePractice && chordMovePractice->isActiveAndEnabled())
        chordMovePractice->PauseGame();
}

void AITrainerScene::resumeChangeGames() {
    if (chordMovePractice && chordMovePractice->isActiveAndEnabled())
        chordMovePractice->ResumeGame();
}

void AITrainerScene::stopChangeGames() {
    findChangeGames();
    if (!changeGameShown())
        return;
    // Waiting lesson delays go first, so that none is left to act on a game being closed. The
    // early return above leaves the delays alone when neither game is shown.
    LessonDelays::clear();
    hiddenChordMoveGame();
    hiddenChordSwitch();
}

} // namespace app
