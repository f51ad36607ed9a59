/*
 * Scrolls a row of chord diagrams leftwards past a fixed line and grades how the player plays each
 * one as it arrives. The first update builds the cells and lays them out; after that each frame of
 * a running game moves the content, hands a cell that reaches the line to the audio engine, and
 * moves the ball. The engine answers through a static callback, which finds the current game in
 * gameInstanse and stores the grade by cell index. When the content runs out, the stored grades
 * are counted and reported to onChordGameOver.
 */
#include "app/trainer/games/AITChordMovePractice.h"

#include "app/core/ApplicationData.h"
#include "app/native/audio/AudioProcess.h"
#include "app/trainer/games/ChordBeats.h"
#include "app/trainer/games/Listening.h"
#include "app/voice/AITTSPlayer.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "app/widgets/lists/UIWarpContent.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LineSet.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"

#include <cmath>

using namespace engine;

namespace app {

using com::brisolt::Audio::AudioProcess;
using enum AITChordMovePractice::PlayResult;

namespace {

constexpr int viewCells = 6;
constexpr float tickHeight = 15, lineWidth = 2, flashScale = 4, flashSeconds = 0.3f;
const Color lineColor = Color::rgb(0xD9D9D9);

/// The tempo keys of the desktop's test mode, 1 to 7.
constexpr std::array digitTempos{60, 70, 80, 90, 100, 110, 120};

// The names are indexed by enum value, so their order has to follow PlayResult.
const char* nameOf(AITChordMovePractice::PlayResult result) {
    constexpr std::array names{"Error", "Early", "Perfect", "Later"};
    return names[static_cast<size_t>(result)];
}

} // namespace

REGISTER_COMPONENT(AITChordMovePractice);

Ref<AITChordMovePractice> AITChordMovePractice::gameInstanse;

void AITChordMovePractice::describe(Schema<AITChordMovePractice> schema) {
    using Self = AITChordMovePractice;
    schema.field("scrollWrap", &Self::scrollWrap)
        .field("chordContentNode", &Self::chordContentNode)
        .field("progressNode", &Self::progressNode)
        .field("gameBall", &Self::gameBall)
        .field("playCountText", &Self::playCountText)
        .field("collisionLineObj", &Self::collisionLineObj)
        .field("chordItemPositionY", &Self::chordItemPositionY);
}

void AITChordMovePractice::onCreate() {
    gameInstanse = *this;
    logInfo("chord move game {} x {}", node().size().x, node().size().y);
}

void AITChordMovePractice::onDestroy() {
    // If a second game was created before this one goes, gameInstanse already points to the second
    // and must stay.
    if (gameInstanse.get() == this)
        gameInstanse = nullptr;
}

void AITChordMovePractice::initAudioCallback() {
    listening::installStave(com::brisolt::Audio::CallBackDelegate(&AITChordMovePractice::audioCallBack));
}

// Set-up.

void AITChordMovePractice::setData(const List<ChordNodeInfor>& chordArr, const List<uint8_t>& tuneArr1) {
    // An empty list leaves the former chords in place. A new list is only computed here; the
    // screen follows with resetGame or, before the first frame, with the first update.
    if (chordArr.empty()) {
        logWarning("the chord move game was given no chords");
        return;
    }
    _chordInfors = chordArr;
    tuneArr = tuneArr1;
    stringNum = tuneArr1.size();
    buildGameData();
}

void AITChordMovePractice::resetGame() {
    // Before the first update nothing is laid out, and that update builds everything itself. The
    // running flag is left alone, so a running game carries on from the first cell.
    if (!isStarted)
        return;
    buildGameData();
    layOutGame();
}

// Computes the cells, their offsets and the speed without drawing. The order matters:
// resetRowSizes reads the style data and the line's offset, and the cell offsets start from the
// padding it sets.
void AITChordMovePractice::buildGameData() {
    chordNodeStyleData = ChordNodeStyleData::GenerateStyleData(ChordNodeStyle::LearnChord);
    _curChordIndex = 0;
    curBallJumpIndex = 0;
    COLLISION_LINE_OFFSET = panelWidth() / 3;
    if (!_chordInfors.empty()) {
        _chordCount = _chordInfors.size() * GAME_REPEAT_TIMES;
        // The chords repeat in order: 2 chords repeated 4 times make 8 cells, and cell 5 holds
        // chord 5 % 2 = 1.
        gameChordsArr = List<ChordNodeInfor>::made(
            _chordCount, [&](ChordNodeInfor& chord, int i) { chord = _chordInfors[i % _chordInfors.size()]; });
        // A cell the engine never answers for keeps this Error and is counted as one at the end.
        gameStatusArr.assign(_chordCount, Error);
        if (scrollWrap) {
            scrollWrap->viewCount = viewCells;
            scrollWrap->clearUnUseItem();
        }
        measureWidth = panelWidth() / 2.5f;
        resetRowSizes();
        // A cell lasts two beats; its time is that of the speed in force before the tempo below is applied.
        const float width = measureWidth * static_cast<float>(beat_numerator) / static_cast<float>(beat_denominator);
        float x = scrollWrap ? scrollWrap->paddingLeft : 0;
        beatOffsetArr.assign(_chordCount, 0);
        beatTimeArr.assign(_chordCount, 0);
        for (int i = 0; i < _chordCount; ++i) {
            beatOffsetArr[i] = x;
            beatTimeArr[i] = width / GAME_MOVE_SPEED;
            x += width;
        }
        // Replaces the diagram width set by resetRowSizes. The cells must be as wide as the step
        // between offsets, or the diagrams drift away from the points where they are sent for
        // grading.
        if (scrollWrap)
            scrollWrap->cellWidth = width;
    }
    measureWidth = panelWidth() / 2.5f;
    // Units per second. A panel 1000 wide has a measure of 400; at tempo 120 a beat lasts 0.5 s,
    // so with a GAME_NUMERATOR of 4 the speed is 400 / 0.5 / 4 = 200.
    GAME_MOVE_SPEED = measureWidth / (60.0f / static_cast<float>(GAME_TEMPO)) / static_cast<float>(GAME_NUMERATOR);
}

void AITChordMovePractice::resetRowSizes() {
    if (!scrollWrap || !chordNodeStyleData)
        return;
    scrollWrap->arrangement = CellGrid::Arrangement::Horizontal;
    scrollWrap->cellWidth = chordNodeStyleData->CHORD_SIZE.x;
    scrollWrap->cellHeight = chordNodeStyleData->CHORD_SIZE.y;
    // The right padding is the distance from the line to the panel's right edge, room for the last
    // cell to scroll up to the line. The left padding starts the first cell one diagram's width
    // beyond the line.
    scrollWrap->paddingRight = panelWidth() - COLLISION_LINE_OFFSET;
    scrollWrap->paddingLeft = COLLISION_LINE_OFFSET + chordNodeStyleData->CHORD_SIZE.x;
    scrollWrap->cellWidthSpace = scrollWrap->cellHeightSpace = 0;
}

void AITChordMovePractice::setUpRow() {
    if (!scrollWrap || _rowSetUp)
        return;
    _rowSetUp = true;
    scrollWrap->onItemInit = bind([this](Node& cell) {
        cell.setAnchors({0, 0.5f}, {0, 0.5f});
        cell.setPivot({0, 0.5f});
        if (const Ref<ChordNodeItem> diagram = cell.component<ChordNodeItem>()) {
            if (chordNodeStyleData)
                diagram->setStyleData(*chordNodeStyleData);
            diagram->setScale(1, 0, 0.5f);
        }
    });
    scrollWrap->onInitializeItem = bind([this](Node& cell, int index) {
        cell.setAnchoredY(chordItemPositionY);
        const Ref<ChordNodeItem> diagram = cell.component<ChordNodeItem>();
        if (!diagram || !gameChordsArr.hasIndex(index))
            return;
        diagram->setChordData(gameChordsArr[index]);
        // A cell bound again keeps the colour of its grade.
        if (const Ref<Node> name = cell.find("Name"); name && name->component<Text>()) {
            // Cells below _curChordIndex have reached the line. One bound again while its answer
            // is still due shows the Error colour until DoResult changes it.
            const bool graded = index < _curChordIndex;
            name->component<Text>()->setColor(graded ? progressColorsArr[static_cast<size_t>(gameStatusArr[index])]
                                                     : diagram->TEXT_COLOR);
        }
    });
}

float AITChordMovePractice::contentX() const {
    return chordContentNode ? chordContentNode->anchoredPosition().x : 0;
}

void AITChordMovePractice::layOutGame() {
    if (playCountText)
        playCountText->setText(std::to_string(GAME_TEMPO));
    if (scrollWrap)
        scrollWrap->node().setActive(true);
    if (progressNode)
        progressNode->setActive(false);
    // This sets the cell width back to the diagram's, so the beat width has to be applied again
    // before Init.
    resetRowSizes();
    if (scrollWrap && !beatOffsetArr.empty())
        scrollWrap->cellWidth =
            measureWidth * static_cast<float>(beat_numerator) / static_cast<float>(beat_denominator);
    if (scrollWrap) {
        scrollWrap->Init(_chordCount);
        // The row's content is what scrolls, unless the template names another.
        if (!chordContentNode)
            chordContentNode = scrollWrap->content;
    }
    if (chordContentNode)
        chordContentNode->setAnchoredX(0);
    if (scrollWrap)
        scrollWrap->refreshCurrentItem();
    // Comes after Init, because the line takes its length from the content, and before the ball is
    // placed, because it sets measureLinePositionY.
    drawMeasureLine();
    if (collisionLineObj)
        collisionLineObj->setAnchoredX(COLLISION_LINE_OFFSET);
    if (gameBall) {
        killTweens(*gameBall);
        gameBall->setAnchoredPosition({COLLISION_LINE_OFFSET, measureLinePositionY});
    }
}

void AITChordMovePractice::drawMeasureLine() {
    if (measureLineObj)
        measureLineObj->destroy();
    if (!chordContentNode || !scrollWrap)
        return;
    measureLinePositionY = -200;
    Node& line = Node::create("MeasureLine", chordContentNode);
    line.setAnchors({0, 0.5f}, {0, 0.5f});
    line.setPivot({0, 0});
    line.setSizeDelta({0, 0});
    line.setAnchoredPosition({0, 0});
    // Under the diagrams.
    line.setAsFirstSibling();
    LineSet& lines = line.addComponent<LineSet>();
    const float y = measureLinePositionY;
    const auto segment = [&](Vec2 from, Vec2 to) {
        lines.segments.push_back({.from = from, .to = to, .width = lineWidth, .color = lineColor});
    };
    segment({0, y}, {chordContentNode->size().x, y});
    segment({COLLISION_LINE_OFFSET, y}, {COLLISION_LINE_OFFSET, y + tickHeight});
    const float step = panelWidth() / 2.5f * static_cast<float>(beat_numerator) / static_cast<float>(beat_denominator);
    // Each tick stands at a cell's offset plus the left margin, the same point stepGame compares
    // with the line, so tick and cell arrive together.
    float h = scrollWrap->paddingLeft + (chordNodeStyleData ? chordNodeStyleData->BORDER_MARGIN_LEFT : 0);
    for (int i = 0; i < _chordCount; ++i, h += step)
        segment({h, y}, {h, y + tickHeight});
    measureLineObj = line;
}

// Play.

void AITChordMovePractice::startGame(int tempo) {
    initAudioCallback();
    logInfo("startGame");
    // -1 keeps the tempo in force. Any other value below 1 is refused by changeTempo, and the game
    // starts at the old tempo. Nothing is rewound, so a start after stopGame goes on from where
    // the row stands.
    if (tempo != -1)
        changeTempo(tempo);
    _isRunning = 1;
    _isPause = 0;
}

void AITChordMovePractice::stopGame() {
    _isRunning = 0;
    // With the pause cleared too, a later ResumeGame does nothing; it takes startGame to go on.
    _isPause = 0;
    logInfo("stopGame");
}

void AITChordMovePractice::PauseGame() {
    if (_isRunning != 1)
        return;
    _isRunning = 0;
    _isPause = 1;
}

void AITChordMovePractice::ResumeGame() {
    if (_isPause != 1)
        return;
    initAudioCallback();
    _isRunning = 1;
    _isPause = 0;
}

void AITChordMovePractice::changeTempo(int tempo) {
    // A tempo of 0 would divide by zero in the beat length 60 / tempo, and a negative one would
    // turn the speed's sign. A refused tempo leaves the old one in force.
    if (tempo <= 0) {
        logWarning("the chord move game cannot run at tempo {}", tempo);
        return;
    }
    GAME_TEMPO = tempo;
    measureWidth = panelWidth() / 2.5f;
    GAME_MOVE_SPEED = measureWidth / (60.0f / static_cast<float>(tempo)) / static_cast<float>(GAME_NUMERATOR);
    if (playCountText)
        playCountText->setText(std::to_string(tempo));
}

void AITChordMovePractice::update() {
    // The order counts: buildGameData makes the style data and offsets, setUpRow installs the
    // callbacks that use them, and layOutGame then fills the row.
    if (!isStarted) {
        isStarted = true;
        buildGameData();
        setUpRow();
        layOutGame();
        initAudioCallback();
    }
    if (_isRunning == 1)
        stepGame(static_cast<float>(Time::delta()));
    if (ApplicationData::isTestMode)
        readTestKeys();
}

void AITChordMovePractice::stepGame(float seconds) {
    if (!chordContentNode || !chordNodeStyleData)
        return;
    chordContentNode->setAnchoredX(contentX() - GAME_USER_SPEED * seconds * GAME_MOVE_SPEED);
    // The content starts at 0 and moves to negative x, so this is the line's position within the
    // content. With the line at 300, a first cell at offset 420 and a margin of 10, the cell
    // arrives when this reaches 430, at contentX -130.
    const float scrolled = std::abs(contentX() - COLLISION_LINE_OFFSET);
    const float margin = chordNodeStyleData->BORDER_MARGIN_LEFT;
    // Sends at most one cell a frame. The index test comes first, as there is no offset to read
    // after the last cell.
    if (_curChordIndex < _chordCount && beatOffsetArr[_curChordIndex] - scrolled + margin <= 0) {
        logInfo("chord move game reaches cell {}", _curChordIndex);
        AITTS::AITTSPlayer::Instance().speak(_curChordIndex % 2 == 0 ? "number1" : "number2", {}, true);
        recognizeChordIndex(_curChordIndex);
        ++_curChordIndex;
    }
    moveBall(scrolled);
    if (scrollWrap)
        scrollWrap->refreshCurrentItem();
    // True once the content's right edge has come to the panel's right edge.
    if (chordContentNode->size().x <= std::abs(contentX()) + panelWidth()) {
        logInfo("move end");
        endGame();
    }
}

void AITChordMovePractice::moveBall(float scrolled) {
    if (!gameBall || !scrollWrap || curBallJumpIndex >= _chordCount)
        return;
    const float margin = chordNodeStyleData ? chordNodeStyleData->BORDER_MARGIN_LEFT : 0;
    int& j = curBallJumpIndex;
    if (beatOffsetArr[j] - scrolled + margin <= 0)
        ++j;
    float width = scrollWrap->paddingLeft, target = scrollWrap->paddingLeft;
    // The first hop has no cell before it and is taken to be as long as the left padding. When the
    // index has just passed the last cell, the hop ends one cell width beyond it.
    if (j > 0) {
        width = scrollWrap->cellWidth;
        target = j < _chordCount ? beatOffsetArr[j] : beatOffsetArr[j - 1] + width;
    }
    const float toGo = target - scrolled + margin;
    // A parabola that is 0 at both ends of the hop and highest halfway: with a width of 160 and 80
    // to go it gives 80 * 80 / 320 = 20. The max below keeps the ball from dipping under the line
    // when toGo lies outside the hop.
    const float arch = width > 0 ? toGo * (width - toGo) / (2 * width) : 0;
    gameBall->setAnchoredY(measureLinePositionY + std::max(arch, 0.0f));
}

void AITChordMovePractice::recognizeChordIndex(int index) {
    // The empty test guards the address of the first chord taken below. The index travels with the
    // beat and names the cell when the grade comes back.
    if (!gameChordsArr.hasIndex(index) || _chordInfors.empty())
        return;
    AudioProcess::audioDispatch(ChordBeats::beatOf(gameChordsArr[index], tuneArr, stringNum, beatTimeArr[index], index,
                                                   _isFirst, &_chordInfors[0]));
}

void AITChordMovePractice::endGame() {
    _isRunning = 0;
    logInfo("游戏结束");
    const auto counted = [&](PlayResult result) { return static_cast<int>(std::ranges::count(gameStatusArr, result)); };
    // Called through a copy, so the callable outlives a handler that replaces onChordGameOver
    // while it runs.
    const ChordGameOverEvent over = onChordGameOver;
    over(this, GAME_TEMPO, _chordCount, counted(Perfect), counted(Early), counted(Later), counted(Error));
}

void AITChordMovePractice::testForPass() {
    _isRunning = 0;
    const ChordGameOverEvent over = onChordGameOver;
    over(this, GAME_TEMPO, 10, 10, 0, 0, 0);
}

void AITChordMovePractice::freeAudioProcess() {
    AudioProcess::enableCal(0);
    AudioProcess::pause();
    AudioProcess::free();
}

void AITChordMovePractice::readTestKeys() {
    if (Input::keyDown(Key::Q))
        testForPass();
    if (Input::keyDown(Key::S))
        startGame(-1);
    if (Input::keyDown(Key::T))
        stopGame();
    if (Input::keyDown(Key::R))
        resetGame();
    for (const input::Event& event : Input::events())
        if (const auto* typed = std::get_if<input::TextTyped>(&event); typed && typed->text.size() == 1) {
            // Typing 3 gives index 2, tempo 80; 0 and 8 fall outside the table and do nothing.
            const int digit = typed->text[0] - '1';
            if (digit >= 0 && digit < static_cast<int>(digitTempos.size()))
                changeTempo(digitTempos[digit]);
        }
    if (Input::keyDown(Key::Left))
        changeTempo(1);
    if (Input::keyDown(Key::Down))
        changeTempo(GAME_TEMPO - 5);
    if (Input::keyDown(Key::Up))
        changeTempo(GAME_TEMPO + 5);
}

// Grading.

AITChordMovePractice::PlayResult AITChordMovePractice::resultOf(int status) {
    // Any status outside 0 to 4, negative ones too, counts as Perfect.
    switch (status) {
    case 0: return Error;
    case 1:
    case 2: return Early;
    case 3:
    case 4: return Later;
    default: return Perfect;
    }
}

void AITChordMovePractice::audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int, int) {
    logInfo("audioCallBack status={0} index={1} isExistEndPoint={2} offsetTime={3}", status, index, isExistEndPoint,
            offsetTime);
    if (ApplicationData::Instance().sfftFlag)
        status = AudioProcess::getNewStatus(status, offsetTime);
    if (gameInstanse)
        gameInstanse->DoResult(index, resultOf(status));
}

void AITChordMovePractice::DoResult(int index, PlayResult result) {
    // The engine names the beat it graded; one that is no cell of this game is someone else's.
    if (index < 0 || index >= static_cast<int>(gameStatusArr.size())) {
        logWarning("the chord move game has no cell {} to grade", index);
        return;
    }
    logInfo("DoResult {0} = {1}", index, nameOf(result));
    // Stored before the cell is looked up, because the row may no longer hold that cell. The grade
    // then still counts, and colours the name if the cell is bound again.
    gameStatusArr[index] = result;
    const Color color = progressColorsArr[static_cast<size_t>(result)];
    if (scrollWrap)
        if (const Ref<Node> cell = scrollWrap->getNodeWithIndex(index))
            if (const Ref<Node> name = cell->find("Name"); name && name->component<Text>())
                name->component<Text>()->setColor(color);
    flashBall(result);
}

void AITChordMovePractice::flashBall(PlayResult result) {
    if (!gameBall)
        return;
    // The pattern is copied from the ball once, before any flash hangs on it. Copying the ball
    // each time would also copy flashes still running as its children.
    if (!gameBallCloned) {
        Node& kept = gameBall->clone(node());
        kept.setName("BallFlash");
        kept.setActive(false);
        gameBallCloned = kept;
    }
    Node& flash = gameBallCloned->clone(gameBall);
    flash.setActive(true);
    flash.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    flash.setPivot({0.5f, 0.5f});
    flash.setAnchoredPosition({0, 0});
    tween(flash).scale(Vec3(flashScale), flashSeconds).ease(Ease::OutCirc);
    if (const Ref<Image> image = flash.component<Image>()) {
        Color faded = progressColorsArr[static_cast<size_t>(result)];
        faded.a = 0;
        tween(*image).color(faded, flashSeconds).ease(Ease::OutCirc).onComplete(bind([flash = Ref<Node>(flash)] {
            if (flash)
                flash->destroy();
        }));
    } else {
        flash.destroyAtFrameEnd();
    }
}

// The progress row.

void AITChordMovePractice::initProgressContentNode() {
    if (!progressNode || _chordCount <= 0)
        return;
    const std::vector<Ref<Node>> children = progressNode->childList();
    if (children.empty())
        return;
    // Keeps the first child as the pattern, so the row can be rebuilt for another count. Segments
    // are named by cell index, which is how setNodeStatus and moveChordItemEffect find them. A row
    // 600 wide with 12 cells has segments of 50, and segment 3 starts at 150.
    for (size_t i = 1; i < children.size(); ++i)
        children[i]->destroy();
    Node& first = *children[0];
    const float width = progressNode->size().x / static_cast<float>(_chordCount);
    first.setName("0");
    first.setWidth(width);
    if (const Ref<Image> image = first.component<Image>())
        image->setColor(Color::clear());
    for (int i = 1; i < _chordCount; ++i) {
        Node& segment = first.clone(progressNode);
        segment.setName(std::to_string(i));
        segment.setAnchoredX(width * static_cast<float>(i));
    }
}

void AITChordMovePractice::setNodeStatus(int index, PlayResult status) {
    if (!progressNode)
        return;
    if (const Ref<Node> segment = progressNode->find(std::to_string(index)))
        if (const Ref<Image> image = segment->component<Image>())
            tween(*image).color(progressColorsArr[static_cast<size_t>(status)], 0.4f);
}

void AITChordMovePractice::moveChordItemEffect(int index) {
    if (!scrollWrap || !progressNode)
        return;
    const Ref<Node> cell = scrollWrap->getNodeWithIndex(index);
    const Ref<Node> segment = progressNode->find(std::to_string(index));
    if (!cell || !segment)
        return;
    // The copy hangs on the row's own node and not on the scrolling content, so the scroll does
    // not carry it along.
    Node& copy = cell->clone(scrollWrap->node());
    if (const Ref<Node> name = copy.find("Name"))
        name->destroy();
    copy.setAnchoredPosition({COLLISION_LINE_OFFSET, 50});
    // Taking off half the panel's width turns an x counted from the left into one counted from the
    // centre: 150 in a panel 900 wide becomes -300.
    const Vec3 target(segment->anchoredPosition().x - panelWidth() / 2, -node().size().y / 2, 0);
    tween(copy).scale(Vec3(0.04f), 0.8f);
    // The move lasts 1 s and the shrinking 0.8 s, so the copy is destroyed by the tween that ends
    // last.
    tween(copy).localPosition(target, 1).ease(Ease::Linear).onComplete(bind([copy = Ref<Node>(copy)] {
        if (copy)
            copy->destroy();
    }));
}

} // namespace app
