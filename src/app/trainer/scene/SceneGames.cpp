// The trainer scene's chord games: it shows the game's panel, hands it its chord and callback, and pauses, resumes
// and closes it with the lesson.
#include "app/score/practice/MultiScorePractice.h"
#include "app/score/rhythm/RhythmStavePlayer.h"
#include "app/trainer/engine/LessonDelays.h"
#include "app/trainer/games/AITChordPlayPractice.h"
#include "app/trainer/games/AITChordRecognizePractice.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "app/voice/AITTSPlayer.h"
#include "app/widgets/chord/ChordNodeItem.h"

using namespace engine;

namespace app {

namespace {

// Tells whether a game is on screen and enabled, not whether its round has begun: a game that was
// shown and reset but not started counts as running too. Null gives false.
bool isRunning(const Component* game) {
    return game && game->node().activeInHierarchy() && game->enabled();
}

} // namespace

// Finds the recognition practice and the chord play game once and keeps them. A missing one is
// logged and stays null, and the methods below check for that, so the rest of the scene still
// works.
void AITrainerScene::_initGames() {
    if (chordLearnPanel)
        if (const Ref<Node> found = chordLearnPanel->find("chords/chordRecognizeItem")) {
            chordRecognizePractice = found->component<AITChordRecognizePractice>();
            // The practice and its chord diagram sit on the same node, so the diagram is styled
            // here, where that node is at hand.
            if (const Ref<ChordNodeItem> diagram = found->component<ChordNodeItem>()) {
                diagram->setStyle(ChordNodeStyle::LearnChord);
                diagram->setScale(1.5f, 0.5f, 0.5f);
            }
        }
    // Connects the practice to the hand image: the string indices it reports end up as highlighted
    // lines through OnAITChordStringIndex.
    if (chordRecognizePractice)
        chordRecognizePractice->onAITChordStringIndex = bind(&AITrainerScene::OnAITChordStringIndex);
    else
        logError("the scene has no chord recognition practice");
    if (const Ref<Node> found = node().find("chordPlayPanel"))
        chordPlayPractice = found->component<AITChordPlayPractice>();
    if (!chordPlayPractice)
        logError("the scene has no chord play game");
}

// The hand takes the chord's shape first, with a time of 0, and is shown even if the practice
// turns out to be missing. The callback and data are set before startGame, so the game never
// starts with those of the previous chord.
void AITrainerScene::startChordRecognize(const ChordNodeInfor& chordNodeInfor, const HandModel& handModel,
                                         const List<uint8_t>& tuneArr, Action gameOver) {
    show3dImage(chordNodeInfor, 0);
    if (!chordRecognizePractice)
        return logError("no chord recognition practice to start");
    // _initGames finds the practice beneath chordLearnPanel, so a practice that exists implies the
    // panel does.
    chordLearnPanel->setActive(true);
    chordRecognizePractice->node().setActive(true);
    chordRecognizePractice->onAITRecognizePracticeGameOver = std::move(gameOver);
    chordRecognizePractice->setData(chordNodeInfor, handModel, tuneArr);
    chordRecognizePractice->startGame();
}

// Hides only the practice's own node; chordLearnPanel stays as it is, since the diagrams and the
// hand share it.
void AITrainerScene::hiddenChordRecognize() {
    if (!chordRecognizePractice)
        return;
    chordRecognizePractice->endGame();
    chordRecognizePractice->node().setActive(false);
}

// Ends whatever is being played as if it had finished, so that the lesson goes on through the
// usual callback. The checks run in a fixed order and only the first match is handled: an active
// rhythm stave panel ends the search even when it has no current player.
void AITrainerScene::skipPlaying() {
    if (_rhythmStavePanel && _rhythmStavePanel->activeInHierarchy()) {
        if (RhythmStavePlayer* stave = getCurRhythmStavePlayer())
            stave->skipRhythmPlay();
        return;
    }
    if (isRunning(_multiScorePractice.get())) {
        _multiScorePractice->Pause();
        // The delegate is copied before the call. Its handler may open the next game and so
        // replace the member, which must not destroy the function while it is still running.
        const auto gameOver = _multiScorePractice->onGameOverDelegate;
        return gameOver(GameScore{});
    }
    if (isRunning(chordRecognizePractice.get())) {
        // Speech is cancelled and the game ended before the callback runs, so anything the
        // callback speaks or starts is not cut off by this cleanup.
        AITTS::AITTSPlayer::Instance().cancelSpeak();
        chordRecognizePractice->endGame();
        const Action gameOver = chordRecognizePractice->onAITRecognizePracticeGameOver;
        return gameOver();
    }
    if (isRunning(chordMovePractice.get())) {
        AITTS::AITTSPlayer::Instance().cancelSpeak();
        chordMovePractice->stopGame();
        const ChordGameOverEvent gameOver = chordMovePractice->onChordGameOver;
        // The callback gets the game itself and fixed numbers in place of a played result.
        gameOver(chordMovePractice.get(), -1, 0, 0, 0, 0, 0);
    }
}

void AITrainerScene::OnAITChordStringIndex(const std::vector<int>& indexArr) {
    if (image3dHandCtrl)
        image3dHandCtrl->ShowHighlightLines(indexArr, true);
}

// Shows the game loaded and reset, but waiting: startChordPlayGame begins the round, typically
// once a prompt has ended. The chord learning panel is hidden first.
void AITrainerScene::showChordPlayGame(const List<ChordNodeInfor>& chords, const List<uint8_t>& tuneArr,
                                       ChordGameOverEvent gameOver) {
    hiddenChordLearnPanel();
    if (!chordPlayPractice)
        return logError("no chord play game to show");
    chordPlayPractice->node().setActive(true);
    chordPlayPractice->onChordGameOver = std::move(gameOver);
    chordPlayPractice->setData(chords, tuneArr);
    chordPlayPractice->resetGame();
}

void AITrainerScene::startChordPlayGame() {
    // A prompt that was to start the game may end after the game was closed; a closed game stays closed.
    if (chordPlayPractice && chordPlayPractice->node().activeSelf())
        chordPlayPractice->startGame();
}

void AITrainerScene::hiddenChordPlayGame() {
    if (!chordPlayPractice)
        return;
    chordPlayPractice->stopGame();
    chordPlayPractice->node().setActive(false);
}

// Reaches only games that are on screen. resumeChordGames tests again rather than remembering what
// was paused, so a game closed in between stays closed.
void AITrainerScene::pauseChordGames() {
    if (isRunning(chordRecognizePractice.get()))
        chordRecognizePractice->PauseGame();
    if (isRunning(chordPlayPractice.get()))
        chordPlayPractice->PauseGame();
}

void AITrainerScene::resumeChordGames() {
    if (isRunning(chordRecognizePractice.get()))
        chordRecognizePractice->ResumeGame();
    if (isRunning(chordPlayPractice.get()))
        chordPlayPractice->ResumeGame();
}

bool AITrainerScene::chordGameShown() const {
    return isRunning(chordRecognizePractice.get()) || isRunning(chordPlayPractice.get());
}

// With neither game shown, nothing happens and the lesson's delays keep running. Otherwise they
// are cleared before the games close, and both hide calls are made because each copes with a game
// that is missing or already hidden.
void AITrainerScene::stopChordGames() {
    if (!chordGameShown())
        return;
    LessonDelays::clear();
    hiddenChordRecognize();
    hiddenChordPlayGame();
}

} // namespace app
