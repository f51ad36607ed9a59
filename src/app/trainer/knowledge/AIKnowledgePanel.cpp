/*
 * Shows a score's stroke patterns and chords on two tabs, and lets the learner play one chord
 * against the open strings. InitData has to come before onStart, which draws the staves from the
 * engine made there; the chord list is built each time its tab is opened. A clicked chord is found
 * again by its node's name, then a count-in leads to the game. The click, the closing and the
 * pause handling all act on the same count-in and game, so they have to treat the two together.
 */
#include "app/trainer/knowledge/AIKnowledgePanel.h"

#include "app/score/rhythm/RhythmStaveManager.h"
#include "app/score/rhythm/RhythmStavePlayer.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/games/AITChordMovePractice.h"
#include "app/voice/AICountDownUtil.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "app/widgets/clicks/ClickListener.h"
#include "base/Numbers.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

using namespace engine;

namespace app {

namespace {

constexpr int gameTempo = 60, countNumerator = 4, countDenominator = 2;
constexpr float roomBelowLast = 220 + 20;
/// The staves stand in rows; their strokes reach below them.
constexpr float staveGap = 80, staveRowPitch = AITrainerEngine::RHYTHM_HEIGHT + 80;

} // namespace

REGISTER_COMPONENT(AIKnowledgePanel);

void AIKnowledgePanel::describe(Schema<AIKnowledgePanel> schema) {
    using Self = AIKnowledgePanel;
    schema.field("chordListContentPanel", &Self::chordListContentPanel)
        .field("rsTypePanel", &Self::rsTypePanel)
        .field("chordPage", &Self::chordPage)
        .field("rhythmPage", &Self::rhythmPage)
        .field("rhythmTab", &Self::rhythmTab)
        .field("chordTab", &Self::chordTab)
        .field("gameCard", &Self::gameCard)
        .handler("onRhythmTab", &Self::onRhythmTab)
        .handler("onChordTab", &Self::onChordTab)
        .handler("onCloseGame", &Self::onCloseGame);
}

// Defined here because destroying the owned engine needs AITrainerEngine as a complete type.
AIKnowledgePanel::AIKnowledgePanel() = default;
AIKnowledgePanel::~AIKnowledgePanel() = default;

void AIKnowledgePanel::InitData(const std::string&, const std::string& bgtPath, int trackIndex) {
    _trackIndex = trackIndex;
    _aiTrainerEngine = std::make_unique<AITrainerEngine>();
    _aiTrainerEngine->Init("0", "0", bgtPath, 0, 0, true);
}

void AIKnowledgePanel::onStart() {
    AICountDownUtil::Instance().Cancel();
    if (gameCard)
        chordMovePractice = gameCard->componentInChildren<AITChordMovePractice>();
    if (rsTypePanel)
        _rhythmStaveManager = rsTypePanel->ensureComponent<RhythmStaveManager>();
    selectTab(false);
    showRhythmList();
}

void AIKnowledgePanel::onDestroy() {
    // The engine brought the audio engine up; it goes with the page.
    if (_aiTrainerEngine)
        _aiTrainerEngine->Dispose();
    _aiTrainerEngine.reset();
}

// Away from the app the learner can neither play nor hear: the count-in and the game wait, so that no chord is
// judged missed behind their back, and go on from there when the page comes back.
void AIKnowledgePanel::onApplicationPause(bool paused) {
    const Ref<AICountDownUtil> countDown = AICountDownUtil::existing();
    if (paused) {
        // Only what is really running is noted, so a game that was stopped before the pause isn't
        // started by the return.
        _countInHeld = countDown && countDown->node().activeInHierarchy() && countDown->IsCounting();
        if (_countInHeld)
            countDown->Pause();
        _gameHeld = chordMovePractice && chordMovePractice->isRunning();
        if (_gameHeld)
            chordMovePractice->PauseGame();
        return;
    }
    // The exchange clears the note as it reads it, so a second return without a pause between
    // resumes nothing.
    if (std::exchange(_countInHeld, false) && countDown)
        countDown->Resume();
    if (std::exchange(_gameHeld, false) && chordMovePractice)
        chordMovePractice->ResumeGame();
}

// The staves.

void AIKnowledgePanel::showRhythmList() {
    if (!_aiTrainerEngine || !rsTypePanel)
        return;
    const List<int> patterns = _aiTrainerEngine->StrokeTypeIndexList();
    RhythmUtil& rhythms = RhythmUtil::Instance();
    // The widths are read after this slicing, and widths[i] is taken as the width of patterns[i].
    rhythms.sliceMusicScores(patterns);
    const std::vector<float>& widths = rhythms.RhyrhmWidthArr();
    Vec2 next{0, 0};
    for (int i = 0; i < patterns.size(); ++i) {
        if (i >= static_cast<int>(widths.size())) {
            logError("pattern {} of the knowledge page has no stave width", patterns[i]);
            break;
        }
        const Ref<Node> stave =
            createRhythmStavePlayer(static_cast<int>(RhythmStavePlayer::RSType::Stroke), 0, patterns[i], widths[i]);
        if (!stave)
            continue;
        // With a panel 1000 wide, a gap of 80 and staves of 400, the second starts at 480 and ends
        // at 880; the third would start at 960 and pass the edge, so it opens a new row at x 0,
        // one pitch lower. The test on next.x keeps a stave wider than the panel from leaving an
        // empty row before it.
        if (next.x > 0 && next.x + widths[i] > rsTypePanel->size().x)
            next = {0, next.y - staveRowPitch};
        stave->setAnchoredPosition(next);
        next.x += widths[i] + staveGap;
    }
    showEmpty(rhythmPage, patterns.empty());
}

void AIKnowledgePanel::showEmpty(const Ref<Node>& page, bool isEmpty) {
    if (const Ref<Node> empty = page ? page->find("Empty") : Ref<Node>())
        empty->setActive(isEmpty);
}

Ref<Node> AIKnowledgePanel::createRhythmStavePlayer(int rhythmType, int rsIndex, int measureIndex, float width) {
    if (!rsTypePanel || !_rhythmStaveManager)
        return {};
    Node& stave = Node::create(fmt::format("rhytmStave-{}", measureIndex), rsTypePanel);
    // Anchored and pivoted at the top left, so the positions given by showRhythmList run right
    // from 0 and down through negative y.
    stave.setAnchors({0, 1}, {0, 1});
    stave.setPivot({0, 1});
    stave.setSizeDelta({width, AITrainerEngine::RHYTHM_HEIGHT});
    stave.addComponent<RhythmStavePlayer>().SetData(rhythmType, rsIndex, *_rhythmStaveManager, measureIndex,
                                                    _trackIndex);
    return stave;
}

// The chords.

void AIKnowledgePanel::ShowChordList() {
    const List<ChordNodeInfor>& chords = RhythmUtil::Instance().chordInfoArr;
    std::vector<std::string> names;
    for (const ChordNodeInfor& chord : chords)
        names.push_back(chord.name);
    logInfo(" ShowChordList = [{}]", fmt::join(names, ","));
    if (!chordListContentPanel)
        return;
    // Shown again, the list is built again rather than doubled.
    chordListContentPanel->destroyChildren();
    Ref<Node> last;
    for (int i = 0; i < chords.size(); ++i) {
        ChordNodeItem& item = ChordNodeItem::create(ChordNodeStyle::ChordList, chordListContentPanel);
        item.setChordData(chords[i]);
        // The name carries the index that onChordItemClick reads back, so it must stay a plain
        // number.
        item.node().setName(std::to_string(i));
        ClickListener::Get(item.node()).onClick = bind(&AIKnowledgePanel::onChordItemClick);
        last = item.node();
    }
    showEmpty(chordPage, chords.empty());
    if (last)
        startTask(resetHeight(last), "resetHeight");
}

// Sizes the scrolled content to reach below the last item. With that item at -700 the height is
// 700 + 240 = 940; in a view 1000 high it stays 1000.
Task AIKnowledgePanel::resetHeight(Ref<Node> obj) {
    // The list scrolls inside its view, which it always fills.
    const Node* view = chordListContentPanel->parent();
    const float least = view ? view->size().y : chordListContentPanel->size().y;
    chordListContentPanel->setHeight(least);
    // The position is read a frame later, to give the layout time to place the items; by then a
    // rebuilt list may have destroyed this one, hence the second check.
    co_await nextFrame();
    if (obj && chordListContentPanel)
        chordListContentPanel->setHeight(std::max(std::abs(obj->anchoredPosition().y) + roomBelowLast, least));
}

// Fret 0 leaves a string open, and finger -1 means that none presses it.
ChordNodeInfor AIKnowledgePanel::openStrings(int stringNum) {
    return {.name = "空弦",
            .baseFret = 1,
            .fretArr = List<int>::filled(stringNum, 0),
            .fingerArr = List<int>::filled(stringNum, -1),
            .handType = 0};
}

void AIKnowledgePanel::onChordItemClick(Node& chordItemObj) {
    logInfo("knowledge chord {}", chordItemObj.name());
    const std::optional<int> index = base::parseInt(chordItemObj.name());
    const List<ChordNodeInfor>& chords = RhythmUtil::Instance().chordInfoArr;
    if (!index || !chords.hasIndex(*index) || !chordMovePractice || !_aiTrainerEngine) {
        logError("the knowledge page has no chord {} to play", chordItemObj.name());
        return;
    }
    const List<ChordNodeInfor> pair{chords[*index], openStrings(RhythmUtil::Instance().StringNum())};
    if (gameCard)
        gameCard->setActive(true);
    // The old game is stopped before it gets a new tempo and new chords, and the new one starts
    // only when the count-in ends.
    chordMovePractice->node().setActive(true);
    chordMovePractice->stopGame();
    // The tempo of the game is known now, and the beats it listens for are timed by it.
    chordMovePractice->changeTempo(gameTempo);
    chordMovePractice->setData(pair, _aiTrainerEngine->tuneArr);
    chordMovePractice->resetGame();
    AICountDownUtil::Instance().Begin(gameTempo, countNumerator, countDenominator, bind([this] {
                                          // The count-in outlasts this call, so the game is
                                          // checked again.
                                          if (chordMovePractice)
                                              chordMovePractice->startGame(gameTempo);
                                      }));
}

// The page's controls.

void AIKnowledgePanel::selectTab(bool chords) {
    if (rhythmPage)
        rhythmPage->setActive(!chords);
    if (chordPage)
        chordPage->setActive(chords);
    // The two tabs take opposite flags, so only one is drawn as selected.
    for (const auto& [tab, selected] : {std::pair(rhythmTab, !chords), std::pair(chordTab, chords)}) {
        if (!tab)
            continue;
        if (const Ref<Image> fill = tab->component<Image>())
            fill->setColor(selected ? Templates::color("accent") : Color::white());
        if (const Ref<Text> label = tab->componentInChildren<Text>())
            label->setColor(selected ? Color::white() : Templates::color("ink-soft"));
    }
}

void AIKnowledgePanel::onRhythmTab() {
    // The game belongs to the chords, so leaving for the staves also ends the count-in and the
    // game.
    onCloseGame();
    selectTab(false);
}

void AIKnowledgePanel::onChordTab() {
    selectTab(true);
    ShowChordList();
}

void AIKnowledgePanel::onCloseGame() {
    // The count-in has to go too: left running, its end would start the game just stopped. Each
    // part is checked first, so onRhythmTab can call this with no game open.
    if (const Ref<AICountDownUtil> countDown = AICountDownUtil::existing())
        countDown->Cancel();
    if (chordMovePractice)
        chordMovePractice->stopGame();
    if (gameCard)
        gameCard->setActive(false);
}

} // namespace app
