// The trainer scene's score brief, chord grid, chord diagrams and hand image.
#include "app/common/ListPanel.h"
#include "app/core/nodes/TemplateAnimation.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/LessonWords.h"
#include "app/trainer/games/ChordPoses.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "app/trainer/scene/BriefWords.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "app/widgets/chord/ChordNodeItem.h"
#include "app/widgets/clicks/ClickListener.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace app {

using AITTS::AITTSPlayer;
using Direction = TemplateAnimation::AnimationDirectionType;

namespace {

/// Columns and spacing of the chord grid by the number of chords.
struct GridShape {
    // The largest number of chords this shape is used for.
    int upTo;
    int columns; ///< 0: as many as there are chords.
    // x is the gap between columns, y the gap between rows.
    Vec2 spacing;
};
// Rows must stay in rising order of upTo, because the first one that fits is taken. The last bound
// is far above any real chord count, so a search always finds a row.
constexpr GridShape gridShapes[] = {
    {4, 0, {100, 60}}, {6, 3, {100, 60}}, {8, 4, {60, 60}},      {10, 5, {20, 60}},
    {12, 6, {10, 60}}, {18, 6, {10, 30}}, {1 << 30, 7, {10, 8}},
};
// One more than the bound of the 18 chord row above, so the small cells and the seven columns
// begin at the same count. Change the two together.
constexpr int smallDiagramsFrom = 19;
constexpr Vec2 smallCell{160, 176};
/// The least room at the left of the brief's lines, under a title as wide as the card.
constexpr float briefLinesMargin = 60;

// Takes the first row whose bound is not below the count: 5 chords get three columns and 7 chords
// get four. The result is dereferenced unchecked, which relies on the table's catch-all last row.
const GridShape& gridShapeOf(int count) {
    return *std::ranges::find_if(gridShapes, [count](const GridShape& shape) { return count <= shape.upTo; });
}

/// The scale at which `count` diagrams in the grid's rows and columns stand inside `room`: two rows or more, or six
/// columns, would run under the caption and the bottom bar, or off the sides.
float fittingScale(const GridLayoutGroup& grid, int count, Vec2 room) {
    if (count <= 0)
        return 1;
    // Division rounded up, so a partly filled row counts as a whole one: 19 chords in 7 columns
    // give 25 / 7 = 3 rows. The grid's columns must be set and above zero by now.
    const int rows = (count + grid.columns - 1) / grid.columns;
    // There is one gap fewer than there are cells. With 19 small diagrams that is 7 * 160 + 6 * 10
    // = 1180 wide and 3 * 176 + 2 * 8 = 544 high.
    const Vec2 content{grid.columns * grid.cellSize.x + (grid.columns - 1) * grid.spacing.x,
                       rows * grid.cellSize.y + (rows - 1) * grid.spacing.y};
    // The tighter direction decides, and the 1 keeps a small grid from being enlarged.
    return std::min({1.0f, room.x / content.x, room.y / content.y});
}

/// What the score brief says of the score.
struct BriefFacts {
    std::string title;
    // 4/4 and no capo stand when the score lacks the track or its first measure.
    int numerator = 4, denominator = 4, tempo = 0, capo = 0;
    bool nonStandardTuning = false;
};

// Gathers the facts once, so the card and the voice say the same. The tempo comes from the score,
// the capo and tuning from the studied track, and the time signature from that track's first
// measure only, so later changes of metre are not mentioned.
BriefFacts briefFactsOf(const std::string& sceneTitle, const MusicScoreRender& msRender, int trackIndex) {
    const TrackRender* track = msRender.trackRenderArr.find(trackIndex);
    const MeasureRender* first = track ? track->measureRenderArr.find(0) : nullptr;
    BriefFacts facts{.title = BriefWords::title(sceneTitle, msRender.title), .tempo = msRender.tempo};
    if (first) {
        facts.numerator = first->numerator;
        facts.denominator = first->denominator;
    }
    if (track) {
        facts.capo = track->capo;
        facts.nonStandardTuning = BriefWords::isNonStandardTuning(track->tuneArr, RhythmUtil::Instance().StringNum());
    }
    return facts;
}

/// The title, scaled down to `widest` when it is wider, and the lines under its left edge.
void fillBrief(Node& panel, const BriefFacts& facts, float widest) {
    Text& titleLabel = panel.at<Text>("Text");
    titleLabel.setText(facts.title);
    // Sized to its text, so that a long title is set smaller rather than cut short.
    const float width = std::ceil(titleLabel.preferredWidth());
    // One unit more than the rounded width, so the label is never narrower than its text.
    titleLabel.node().setWidth(width + 1);
    // Only ever shrinks: a title 1000 wide with 800 allowed gets 0.8, and one that fits keeps 1.
    const float scale = width > widest ? widest / width : 1.0f;
    titleLabel.node().setLocalScale(Vec3(scale, scale, 1));
    // A last line break would leave an empty fourth line, which cuts the third short.
    std::string lines =
        BriefWords::lines(facts.numerator, facts.denominator, facts.tempo, facts.capo, facts.nonStandardTuning);
    // BriefWords::lines ends in a line break whenever the tuning is standard.
    while (!lines.empty() && lines.back() == '\n')
        lines.pop_back();
    Text& linesLabel = panel.at<Text>("SubText");
    linesLabel.setText(lines);
    // The lines start under the title's left edge; the card stands in the middle of the screen.
    Node& linesNode = linesLabel.node();
    // Half the panel less half the scaled title, which assumes a centred title: on a panel 1200
    // wide, a title 800 wide starts at 600 - 400 = 200. A wider title could bring this below
    // briefLinesMargin, which is then used instead.
    const float titleLeft = std::round(panel.size().x / 2 - width * scale / 2);
    // Only the left edge moves; the lower offset is kept.
    linesNode.setOffsetMin({std::max(titleLeft, briefLinesMargin), linesNode.offsetMin().y});
}

/// Reads the brief out: the title, the time signature, the tempo, the capo and the tuning; then `then`.
void speakBrief(const BriefFacts& facts, Action then) {
    // The prompts are requested in reading order and only the last one carries `then`, so a prompt
    // added after it would still be outstanding when `then` runs.
    AITTSPlayer& voice = AITTSPlayer::Instance();
    voice.speakGroup({"music_connect1"}, {}, false, AITLocalizationConfig::empty0);
    // The title is free text with no recorded prompt key, so it is sent as text to speech.
    voice.speak(facts.title, {}, false, AITTS::SpeakType::TTS);
    std::vector<std::string> signature{"music_connect2"};
    for (std::string& key : BriefWords::timeSignatureKeys(facts.numerator, facts.denominator))
        signature.push_back(std::move(key));
    signature.push_back(AITLocalizationConfig::empty200);
    voice.speakGroup(signature);
    std::vector<std::string> tempo{"rhythm_group_text5"};
    for (std::string& key : BriefWords::tempoKeys(facts.tempo))
        tempo.push_back(std::move(key));
    voice.speakGroup(tempo);
    // A score without a capo is not told so, just as the card leaves that line out.
    if (facts.capo > 0)
        voice.speakGroup({AITLocalizationConfig::empty200, "music_connect3",
                          AITLocalizationConfig::GetFretsKey(std::to_string(facts.capo) + "品上")});
    // Unlike on the card, the tuning is mentioned whether standard or not. That gives `then` a
    // prompt to follow in every case.
    voice.speak(facts.nonStandardTuning ? "rhythm_group_text6" : "rhythm_group_text7", std::move(then));
}

} // namespace

// Opens the brief and returns at once; the lesson continues later through completeAction. The
// reading ends by offering two buttons, one to tune and one to decline, and both routes lead to
// endBrief, which closes the card and runs the stored action.
void AITrainerScene::showStaveBrief(const BgtInfor&, const MusicScoreRender& msRender, Action completeAction) {
    if (!staveBirefPanel) {
        logError("the scene has no score brief");
        // Without a card there is nothing to wait for, so the lesson moves on immediately instead
        // of stalling.
        return completeAction();
    }
    // Kept in a member because the answer arrives through button clicks and the tuner, long after
    // this call has returned.
    _briefDone = std::move(completeAction);
    // Both buttons stay hidden while the brief is read and appear in the callback of speakBrief,
    // so the student cannot answer before hearing it.
    goTuneObj->setActive(false);
    cancelTuneObj->setActive(false);
    ClickListener::Get(goTuneObj, 2).onClickAction = bind(&AITrainerScene::tuneFromBrief);
    ClickListener::Get(cancelTuneObj, 2).onClickAction = bind([this] {
        TemplateAnimation::ani_fade(goTuneObj, 1, 0, 0.25f);
        TemplateAnimation::ani_fade(cancelTuneObj, 1, 0, 0.25f);
        endBrief({"tuner_wrong"});
    });

    const BriefFacts facts = briefFactsOf(scoreTitle, msRender, studyTrackIndex);
    staveBirefPanel->setActive(true);
    // No wider than the screen allows, nor than the card it stands on.
    fillBrief(*staveBirefPanel, facts,
              std::min(node().size().x - 200, staveBirefPanel->size().x - 2 * briefLinesMargin));
    speakBrief(facts, bind([this] {
                   for (const Ref<Node>& button : {goTuneObj, cancelTuneObj}) {
                       button->setActive(true);
                       TemplateAnimation::ani_fly_from(button, Direction::bottom, 30, 1, 0.25f);
                   }
               }));
}

// Opens the tuner with the lesson's own tuning. The brief stays open behind it until onTuneClosed
// reports back; without an engine the click does nothing.
void AITrainerScene::tuneFromBrief() {
    if (_aiTrainerEngine)
        AIGameEntrance::enterTuner(_aiTrainerEngine->tuneArr, bind(&AITrainerScene::onTuneClosed), false);
}

// The tuner's result changes only the first words spoken: the brief ends and the lesson goes on
// either way.
void AITrainerScene::onTuneClosed(bool isAllRight) {
    endBrief({isAllRight ? "tuner_all_right" : "tuner_wrong"});
}

// The common end of both answers. The buttons go at once, so a second click cannot end the brief
// twice, while the card stays up until the last prompt has been spoken.
void AITrainerScene::endBrief(const std::vector<std::string>& firstWords) {
    goTuneObj->setActive(false);
    cancelTuneObj->setActive(false);
    AITTSPlayer& voice = AITTSPlayer::Instance();
    voice.speakGroup(firstWords);
    voice.speakGroup({"tuner_rightOrWrong_sufix", AITLocalizationConfig::empty600});
    voice.speakGroup({"learn_chord0"}, bind([this] {
                         staveBirefPanel->setActive(false);
                         // The member is emptied before the action runs. If that action opens
                         // another brief, the new _briefDone is not wiped afterwards, and the old
                         // one cannot run a second time.
                         const Action done = std::exchange(_briefDone, {});
                         done();
                     }));
}

// Rebuilds the grid of diagrams from scratch. With goSpeek the diagrams start invisible, the count
// is announced and ShowChordAni reveals them one by one, running `done` after its closing words.
// Without goSpeek the grid is simply left visible and `done` is not called, which is why
// showChordList can pass an empty one.
void AITrainerScene::showChords(const List<ChordNodeInfor>& chordNodeInfors, const List<HandModel>& handModelArr,
                                Action done, bool goSpeek) {
    if (!chordListPanel)
        return done();
    chordListPanel->setActive(true);
    chordsCurrentIndex = 0;
    _chordNodeInforArr = chordNodeInfors;
    chordListPanel->destroyChildren();
    // The list refers to the diagrams just destroyed, so it is emptied along with them; it must
    // match the chords index by index.
    _chordNodeItemArr.clear();

    const int count = chordNodeInfors.size();
    const GridShape& shape = gridShapeOf(count);
    GridLayoutGroup& grid = chordListPanel->ensureComponent<GridLayoutGroup>();
    // A shape with 0 columns puts all its chords in one row. The lower bound of 1 keeps an empty
    // list from giving a grid without columns.
    grid.columns = shape.columns > 0 ? shape.columns : std::max(count, 1);
    grid.spacing = shape.spacing;
    if (count >= smallDiagramsFrom)
        grid.cellSize = smallCell;
    // Must come after the small cell is set, because it overrides that width as well: on four
    // strings, 19 chords get cells 145 by 176.
    if (RhythmUtil::Instance().StringNum() == 4)
        grid.cellSize.x = 145;
    // An earlier spoken run switches the layout off before its animation, so it has to be switched
    // on again for the new diagrams.
    grid.setEnabled(true);
    // Measured last, once columns, spacing and cell size are final. The scale goes on the whole
    // panel, so diagrams and gaps shrink together.
    const float scale = fittingScale(grid, count, chordListPanel->size());
    chordListPanel->setLocalScale(Vec3(scale, scale, 1));
    const ChordNodeStyle style = count >= smallDiagramsFrom ? ChordNodeStyle::ChordList08 : ChordNodeStyle::ChordList;
    for (const ChordNodeInfor& chord : chordNodeInfors) {
        ChordNodeItem& item = ChordNodeItem::create(style, chordListPanel);
        // A learnt chord's button wears the tick, which the diagram draws when it is laid out.
        item.configUI(
            [](ChordNodeItem& config) { config.EXTEND_BUTTON_TYPE = ChordNodeItem::ExtendButtonType::right; });
        // The tick is configured but hidden; showChordList turns it on for learnt chords.
        item.showExtendButton(false, ChordNodeItem::ExtendButtonType::right, false);
        item.setChordData(chord);
        // ShowChordAni fades each diagram in when its name is spoken, and showChordList makes them
        // opaque if that sequence was cut short.
        if (goSpeek)
            item.node().ensureComponent<CanvasGroup>().setAlpha(0);
        _chordNodeItemArr.emplace_back(item);
    }
    if (!goSpeek)
        return;

    showTitlePanel(fmt::format("{}个和弦", count));
    // The chords are copied into the callback, since the caller's lists may be gone by the time
    // the announcement ends.
    AITTSPlayer::Instance().speakGroup(
        {"learn_chord1", lessonWords::countKey(count), "chord", AITLocalizationConfig::empty200, "learn_chord2"},
        bind([this, chords = chordNodeInfors, handModelArr, done] {
            hiddenTitlePanel();
            // The diagrams have their cells by now. The layout is turned off so that it does not
            // pull them back while they fly in.
            if (const Ref<GridLayoutGroup> layout = chordListPanel->component<GridLayoutGroup>())
                layout->setEnabled(false);
            ShowChordAni(chordsCurrentIndex, chords, handModelArr, done);
        }));
}

// Handles one chord per call and calls itself for the next from the speech callback, so the pace
// follows the voice. Past the last chord it speaks a closing prompt and hands `done` to it.
void AITrainerScene::ShowChordAni(int index, const List<ChordNodeInfor>& chordNodeInfors,
                                  const List<HandModel>& handModelArr, Action done) {
    const int count = chordNodeInfors.size();
    // The diagrams are checked as well as the count because the grid may have been rebuilt while a
    // name was being spoken. A missing diagram ends the sequence with the closing words.
    if (index < count && index < static_cast<int>(_chordNodeItemArr.size()) && _chordNodeItemArr[index]) {
        Node& item = _chordNodeItemArr[index]->node();
        item.setActive(true);
        TemplateAnimation::ani_fly_from(item, Direction::right, 50, 1, 0.25f);
        TemplateAnimation::ani_fade(item, 0, 1, 0.25f);
        const std::string spoken = AITTS::ChordNameUtils::calChordSpeakName(chordNodeInfors[index].name);
        AITTSPlayer::Instance().speakGroup(AITTSPlayer::calChordNamePathArr(spoken),
                                           bind([this, index, chordNodeInfors, handModelArr, done] {
                                               // Moved on before the next call, so the member names
                                               // the chord about to be shown.
                                               chordsCurrentIndex = index + 1;
                                               ShowChordAni(index + 1, chordNodeInfors, handModelArr, done);
                                           }));
        return;
    }
    // The closing words follow the number of chords: 4 takes the first prompt, 5 and 10 the
    // second, 11 the third.
    const char* closing = count < 5     ? "opern_learn_start_connect1"
                          : count <= 10 ? "opern_learn_start_connect2"
                                        : "opern_learn_start_connect3";
    chordsCurrentIndex = 0;
    AITTSPlayer::Instance().speak(closing, done);
}

// Shows the grid silently as a progress list, where chords before `index` count as learnt: with
// index 2, the first two diagrams get the outline and the tick, and the others lose them.
void AITrainerScene::showChordList(int index, const List<ChordNodeInfor>& chordNodeInfors,
                                   const List<HandModel>& handModelArr) {
    if (!chordListPanel)
        return;
    chordListPanel->setActive(true);
    // The chords passed in matter only when the panel is empty; otherwise the existing diagrams
    // are reused and just marked anew.
    if (chordListPanel->childCount() == 0)
        showChords(chordNodeInfors, handModelArr, {}, false);
    for (int i = 0; i < static_cast<int>(_chordNodeItemArr.size()); ++i) {
        if (!_chordNodeItemArr[i])
            continue;
        ChordNodeItem& item = *_chordNodeItemArr[i];
        item.showOutLine(i < index);
        item.showExtendButton(i < index, ChordNodeItem::ExtendButtonType::right, false);
        // Diagrams built for the spoken introduction may still be transparent if it never reached
        // them.
        if (const Ref<CanvasGroup> group = item.node().component<CanvasGroup>())
            group->setAlpha(1);
    }
}

void AITrainerScene::hiddenChordList() {
    if (chordListPanel)
        chordListPanel->setActive(false);
}

// Shows the main diagram, with a fade of one second if asked. The unnamed int is ignored.
void AITrainerScene::showChord(const ChordNodeInfor& chordNodeInfor, bool showAnimation, int) {
    if (!chordLearnPanel || !chordNodeItem)
        return logError("the scene has no chord diagram");
    chordLearnPanel->setActive(true);
    chordNodeItem->node().setActive(true);
    chordNodeItem->setChordData(chordNodeInfor);
    // Called after the diagram is set, because the position depends on whether the second diagram
    // is active at this moment.
    placeDiagrams();
    if (showAnimation)
        TemplateAnimation::ani_fade(chordNodeItem->node(), 0, 1, 1);
}

// Adds the second diagram next to the first, which placeDiagrams then shifts left. A scene without
// one is accepted silently, unlike in showChord.
void AITrainerScene::showChord2(const ChordNodeInfor& chordNodeInfor) {
    if (!chordLearnPanel || !chordNodeItem2)
        return;
    chordLearnPanel->setActive(true);
    chordNodeItem2->node().setActive(true);
    chordNodeItem2->setChordData(chordNodeInfor);
    placeDiagrams();
}

void AITrainerScene::placeDiagrams() {
    // One diagram stands in the middle of its card; two share it.
    constexpr float half = 160;
    // Asks for the second diagram's own flag, so the result holds even while the panel around it
    // is hidden. Only the first diagram is ever moved; the second keeps its place.
    const bool both = chordNodeItem2 && chordNodeItem2->node().activeSelf();
    if (chordNodeItem)
        chordNodeItem->node().setAnchoredX(both ? -half : 0);
}

void AITrainerScene::highlightChordBarre(Color color, bool on) {
    if (chordNodeItem)
        chordNodeItem->highlight_chordCrossFinger(color, on);
}

void AITrainerScene::highlightChordFingers(const std::vector<int>& strings, Color color, bool on, bool clearOthers) {
    if (chordNodeItem)
        chordNodeItem->highlight_fingerPoint(strings, color, on, clearOthers);
}

// No new placement is needed here, since the first diagram's position depends only on the second.
void AITrainerScene::hiddenChord() {
    if (chordNodeItem)
        chordNodeItem->node().setActive(false);
}

void AITrainerScene::hiddenChord2() {
    if (chordNodeItem2)
        chordNodeItem2->node().setActive(false);
    // With the second diagram gone, the first returns to the middle.
    placeDiagrams();
}

void AITrainerScene::hiddenChordLearnPanel() {
    if (chordLearnPanel)
        chordLearnPanel->setActive(false);
}

// Shows the hand in the shape of the chord, passing `time` on with the new finger positions. The
// texture is assigned on each call, so the image need not be connected to the hand beforehand.
void AITrainerScene::show3dImage(const ChordNodeInfor& chordNodeInfor, float time) {
    if (!chordLearnPanel || !chord3dImage)
        return;
    chordLearnPanel->setActive(true);
    setHandCardShown(true);
    if (!image3dHandCtrl)
        return logError("the hands are not loaded");
    chord3dImage->setTexture(image3dHandCtrl->GetLeftHandTexture().texture());
    image3dHandCtrl->SetFinger(convert2ChordInfor(chordNodeInfor), time);
}

void AITrainerScene::hidden3dImage() {
    setHandCardShown(false);
}

// The hand's card comes and goes with the hand: an empty card beside the diagram reads as something that failed to
// load.
void AITrainerScene::setHandCardShown(bool shown) {
    if (!chord3dImage)
        return;
    chord3dImage->node().setActive(shown);
    // The card is the image's parent node, so the two are switched together.
    if (Node* card = chord3dImage->node().parent())
        card->setActive(shown);
}

ChordInfor AITrainerScene::convert2ChordInfor(const ChordNodeInfor& chord) {
    return toChordInfor(chord);
}

// Uses the form of SetFinger that takes no chord, so unlike show3dImage it names no new shape.
void AITrainerScene::fingerPressDown() {
    if (image3dHandCtrl)
        image3dHandCtrl->SetFinger(0.08f);
}

void AITrainerScene::fingerLiftUp() {
    if (image3dHandCtrl)
        image3dHandCtrl->RaiseFinger({0, 1, 2, 3, 4});
}

// An empty title hides the whole heading, parent node included, and the next text that is not
// empty brings it back.
void AITrainerScene::setHeadTitle(const std::string& text) {
    if (!headText)
        return;
    headText->setText(text);
    if (Node* parent = headText->node().parent())
        parent->setActive(!text.empty());
}

// ListPanel is a single shared instance, so this list replaces the one before it, and
// hidePickerList and setPickerIndex act on whichever list was set last.
void AITrainerScene::showPickerList(std::vector<std::string> items) {
    ListPanel::Instance().Show();
    ListPanel::Instance().InitList(std::move(items));
}

void AITrainerScene::hidePickerList() {
    ListPanel::Instance().Hidden();
}

void AITrainerScene::setPickerIndex(int index, Color color) {
    ListPanel::Instance().SetCurrentItemIndex(index, color);
}

} // namespace app
