// The trainer scene's rhythm staves and score view: the overview of a rhythm type's patterns as small staves in lines,
// the stave that teaches one pattern, and the score view in which sections and graded passes are played.
#include "app/score/layout/MultiScoreLayer.h"
#include "app/score/practice/MultiScorePractice.h"
#include "app/score/rhythm/RhythmStaveManager.h"
#include "app/score/rhythm/RhythmStavePlayer.h"
#include "app/score/services/MusicScorePlayer.h"
#include "app/score/services/RhythmUtil.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/scene/AITrainerScene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace app {

namespace {

constexpr float staveHeight = AITrainerEngine::RHYTHM_HEIGHT;
constexpr float stavePadding = AITrainerEngine::RHYTHM_PADDING;
constexpr Vec2 rightHandImageSize{AITrainerEngine::RHYTHM_WIDTH, 300};
/// A stave taught alone keeps clear of the picker list at the left. The right hand stands beside it, clear of the frame
/// menu's button at the right edge, as wide as the room allows up to its widest; where the room is narrower than a
/// hand that can be made out, as beside a change between two patterns, it is not drawn.
constexpr float staveAloneLeft = 200, menuButtonWidth = 72, handGap = 30, handWidestShown = 480,
                handNarrowestShown = 240;
/// The right hand's picture has the corners of the cards that show the left hand.
constexpr float handCornerRadius = 16;

/// The frame of each step of a pattern's lesson.
constexpr std::pair<RhythmLessonFrame, AITrainerFrameType> lessonFrameTypes[] = {
    {RhythmLessonFrame::Explain, AITrainerFrameType::RhythmExplain},
    {RhythmLessonFrame::Listen, AITrainerFrameType::RhythmListen},
    {RhythmLessonFrame::Try, AITrainerFrameType::RhythmTry},
    {RhythmLessonFrame::ChordListen, AITrainerFrameType::RhythmChordListen},
    {RhythmLessonFrame::ChordPractice, AITrainerFrameType::RhythmChordPractice},
    {RhythmLessonFrame::ChordChangePractice, AITrainerFrameType::RhythmChordChangePractice},
};

/// The score view lays out the stored render of the shared score whose place it holds, whatever render it is handed:
/// it is given the place of the one handed, so that a slice is shown and played as itself and not as the whole score.
void layOutStoredRender(MultiScore::MultiScoreLayer& view, MSRenderPtr render) {
    for (int index = 0; index < BGTParse::getMusicScoreRenderCount(); ++index)
        if (BGTParse::getMusicScoreRenderPtr(index) == render)
            return view.setLastRenderIndex(index);
    logError("the score view was handed a render that the score does not hold");
}

} // namespace

void AITrainerScene::_initStaves() {
    _rhythmStavePanel = node().find("RhythmStavePanel");
    if (_rhythmStavePanel)
        _rhythmStaveManager = _rhythmStavePanel->ensureComponent<RhythmStaveManager>();
    if (const Ref<Node> layer = node().find("ScoreCard/MultiScoreLayer"))
        _multiScorePractice = layer->component<MultiScorePractice>();
    if (const Ref<Node> templates = node().find("staveTemplates")) {
        staveUparrow = templates->find("staveUparrow");
        staveUpDown = templates->find("staveUpDown");
        staveStrings = templates->find("staveStrings");
        simpleProgressNode = templates->find("simpleProgressNode");
    }
    completeIcon = Sprite::load("icon:check_circle");
}

void AITrainerScene::pauseStaves() {
    if (_rhythmStavePanel && _rhythmStavePanel->activeInHierarchy() && getCurRhythmStavePlayer())
        if (const Ref<MusicScorePlayer> playhead = MusicScorePlayer::existing();
            playhead && playhead->isActiveAndEnabled() && playhead->IsRun()) {
            playhead->Pause();
            _stavePlayheadPaused = true;
        }
    if (_multiScorePractice && _multiScorePractice->node().activeInHierarchy())
        _multiScorePractice->setPause();
}

void AITrainerScene::resumeStaves() {
    // Only a run that the pause held goes on: one stopped before it belonged to a step that has ended.
    const bool playheadHeld = std::exchange(_stavePlayheadPaused, false);
    if (_rhythmStavePanel && _rhythmStavePanel->activeInHierarchy())
        if (RhythmStavePlayer* stave = getCurRhythmStavePlayer()) {
            // The stave listens again: a game played during the pause may have taken the audio results.
            stave->initAudioCallback();
            if (const Ref<MusicScorePlayer> playhead = MusicScorePlayer::existing();
                playheadHeld && playhead && playhead->isActiveAndEnabled())
                playhead->Resume();
        }
    if (_multiScorePractice && _multiScorePractice->node().activeInHierarchy()) {
        // So does a graded pass in the score view: the tuner takes the microphone's results for itself.
        _multiScorePractice->startAudioProcess();
        _multiScorePractice->Resume();
    }
}

void AITrainerScene::cleanRhythmStaves() {
    if (_rhythmStavePanel)
        _rhythmStavePanel->destroyChildren();
    _rhythm3dImage = nullptr;
    _staveAlone = nullptr;
    _rhythmIndexArr.clear();
    _rhythmStavePlayerArr.clear();
    _rhythmStavePlayerDict.clear();
    _lineObjArr.clear();
}

void AITrainerScene::showRhythmStaves(int rhythmType, const List<int>& measureIndexArr) {
    cleanRhythmStaves();
    if (!_rhythmStavePanel) {
        logError("the trainer scene has no RhythmStavePanel");
        return;
    }
    _rhythmStavePanel->setActive(true);
    _rhythmIndexArr.assign(measureIndexArr.begin(), measureIndexArr.end());
    const float maxWidth = RhythmUtil::LINE_RHYTHM_MAX_WIDTH;
    const std::vector<float>& widths = RhythmUtil::Instance().RhyrhmWidthArr();
    float w = 0, plainSum = 0;
    Node* line = nullptr;
    for (int i = 0; i < measureIndexArr.size(); ++i) {
        const int m = measureIndexArr[i];
        const float wi = i < static_cast<int>(widths.size())
                             ? widths[i]
                             : RhythmUtil::Instance().getMusicScoreRenderWidth(rhythmType, m);
        if (i == 0 || w + wi * _rhythmPreviewScale > maxWidth) {
            line = &createRhythmLineObj(static_cast<int>(_lineObjArr.size()));
            w = 0;
        }
        RhythmStavePlayer& stave = createRhythmStavePlayer(rhythmType, i, m, wi);
        stave.node().setParent(*line);
        _rhythmStavePlayerArr.emplace_back(stave);
        _rhythmStavePlayerDict.emplace_back(m, stave);
        w += wi * _rhythmPreviewScale + stavePadding;
        plainSum += wi;
    }
    if (_lineObjArr.size() == 1 && maxWidth > plainSum)
        centreLine(*_lineObjArr.front());
    // Drawn over the staves.
    if (_rhythm3dImage)
        _rhythm3dImage->setSiblingIndex(_rhythmStavePanel->childCount() - 1);
}

Node& AITrainerScene::createRhythmLineObj(int lineIndex) {
    Node& line = Node::create("lineObj-" + std::to_string(lineIndex), _rhythmStavePanel);
    line.setSizeDelta({RhythmUtil::LINE_RHYTHM_MAX_WIDTH, staveHeight});
    line.setPivot({0, 1});
    line.addComponent<HorizontalLayoutGroup>().spacing = stavePadding;
    spreadLine(line);
    _lineObjArr.emplace_back(line);
    return line;
}

void AITrainerScene::spreadLine(Node& line) {
    line.setLocalScale(Vec3(_rhythmPreviewScale, _rhythmPreviewScale, 1));
    if (const Ref<HorizontalLayoutGroup> layout = line.component<HorizontalLayoutGroup>()) {
        layout->childAlignment = TextAnchor::MiddleLeft;
        layout->padding.left = 0;
    }
}

void AITrainerScene::centreLine(Node& line) {
    line.setLocalScale(Vec3(1, 1, 1));
    if (const Ref<HorizontalLayoutGroup> layout = line.component<HorizontalLayoutGroup>()) {
        layout->childAlignment = TextAnchor::MiddleCenter;
        layout->padding.left = 0;
    }
}

void AITrainerScene::layoutStaveAlone() {
    if (!_staveAlone || !_rhythmStavePanel || !_rhythmStavePanel->activeInHierarchy())
        return;
    Node* line = _staveAlone->node().parent();
    const Ref<HorizontalLayoutGroup> layout = line ? line->component<HorizontalLayoutGroup>() : nullptr;
    if (!layout)
        return;
    // The lesson changes the stave's width as it goes: a chord change or a change of patterns is wider.
    const float room = line->size().x, width = _staveAlone->node().size().x;
    // A stave wider than the room between the picker list and the frame menu's button, as a change between two
    // measures can be, is set smaller to show whole, rather than run off the screen's edge. The line scales from its
    // left edge, so its padding is counted in its own units.
    const float fitted = room - staveAloneLeft - menuButtonWidth;
    const float scale = width > fitted ? fitted / width : 1;
    line->setLocalScale(Vec3(scale, scale, 1));
    const bool handShown = _rhythm3dImage && _rhythm3dImage->activeSelf();
    const float handRoom = room - menuButtonWidth - staveAloneLeft - width - handGap;
    const bool handFits = handShown && handRoom >= handNarrowestShown;
    const float handWidth = handFits ? std::min(handRoom, handWidestShown) : 0;
    const float together = width + (handFits ? handGap + handWidth : 0);
    const float left = scale < 1 ? staveAloneLeft / scale : std::max((room - together) / 2, staveAloneLeft);
    layout->childAlignment = TextAnchor::MiddleLeft;
    layout->padding.left = left;
    if (handShown) {
        _rhythm3dImage->setSizeDelta({handWidth, handWidth * rightHandImageSize.y / rightHandImageSize.x});
        _rhythm3dImage->setAnchoredPosition({left + width + handGap + handWidth / 2 - room / 2, 0});
    }
}

RhythmStavePlayer& AITrainerScene::createRhythmStavePlayer(int rhythmType, int rsIndex, int measureIndex, float width) {
    Node& stave = Node::create("rhytmStave-" + std::to_string(measureIndex), _rhythmStavePanel);
    stave.setSizeDelta({width, staveHeight});
    if (!_rhythm3dImage) {
        _rhythm3dImage = Node::create("rawImage3D", _rhythmStavePanel);
        _rhythm3dImage->setSizeDelta(rightHandImageSize);
        // Beside the column of staves, not in it.
        _rhythm3dImage->addComponent<LayoutElement>().ignoreLayout = true;
        RawImage& image = _rhythm3dImage->addComponent<RawImage>();
        // The hands' texture is shaped for the left view's card, not this frame: cut to fit, not pulled out of shape.
        image.setFit(ImageFit::Cover);
        image.setRadii(CornerRadii(handCornerRadius));
        if (image3dHandCtrl)
            image.setTexture(image3dHandCtrl->GetRightHandTexture().texture());
        _rhythm3dImage->setActive(false);
    }
    RhythmStavePlayer& player = stave.addComponent<RhythmStavePlayer>();
    const RhythmStavePlayer::LessonParts parts{.image3dObj = _rhythm3dImage,
                                               .image3dHandCtrl = image3dHandCtrl,
                                               .staveUparrow = staveUparrow,
                                               .staveUpDown = staveUpDown,
                                               .staveStrings = staveStrings,
                                               .completeIconSprite = completeIcon,
                                               .simpleProgressNode = simpleProgressNode};
    if (_rhythmStaveManager)
        player.SetData(rhythmType, rsIndex, *_rhythmStaveManager, parts, measureIndex, studyTrackIndex);
    player.setLessonHost(this);
    return player;
}

void AITrainerScene::showStudyedStaves(int index, const List<int>& rhythmIndexArr, int rsType) {
    _staveAlone = nullptr;
    if (!_rhythmStavePlayerDict.empty() && _rhythmStavePanel)
        _rhythmStavePanel->setActive(true);
    else
        showRhythmStaves(rsType, rhythmIndexArr);
    if (_multiScorePractice)
        _multiScorePractice->node().setActive(false);
    for (size_t i = 0; i < _rhythmStavePlayerArr.size(); ++i) {
        const Ref<RhythmStavePlayer>& stave = _rhythmStavePlayerArr[i];
        if (!stave)
            continue;
        stave->node().setActive(false);
        stave->node().setActive(true);
        stave->ResetRhythmData(_rhythmIndexArr[i], studyTrackIndex);
        if (static_cast<int>(i) < index)
            stave->showCompleteIcon();
    }
    if (_rhythm3dImage)
        _rhythm3dImage->setActive(false);
    float plainSum = 0;
    for (const float width : RhythmUtil::Instance().RhyrhmWidthArr())
        plainSum += width;
    if (_lineObjArr.size() == 1 && RhythmUtil::LINE_RHYTHM_MAX_WIDTH > plainSum) {
        centreLine(*_lineObjArr.front());
        _lineObjArr.front()->setActive(true);
        return;
    }
    for (const Ref<Node>& line : _lineObjArr) {
        if (!line)
            continue;
        line->setActive(true);
        spreadLine(*line);
    }
}

RhythmStavePlayer* AITrainerScene::showStaveAlone(int rhythmIndex, const List<int>& rhythmIndexArr, int rsType) {
    const auto has = [&] {
        return std::ranges::find(_rhythmStavePlayerDict, rhythmIndex, &std::pair<int, Ref<RhythmStavePlayer>>::first);
    };
    if (has() != _rhythmStavePlayerDict.end() && _rhythmStavePanel)
        _rhythmStavePanel->setActive(true);
    else
        showRhythmStaves(rsType, rhythmIndexArr);
    const auto found = has();
    if (found == _rhythmStavePlayerDict.end() || !found->second) {
        logError("no rhythm stave for measure {}", rhythmIndex);
        return nullptr;
    }
    if (_multiScorePractice)
        _multiScorePractice->node().setActive(false);
    for (const Ref<RhythmStavePlayer>& stave : _rhythmStavePlayerArr)
        if (stave)
            stave->node().setActive(false);
    for (const Ref<Node>& line : _lineObjArr)
        if (line)
            line->setActive(false);
    RhythmStavePlayer& chosen = *found->second;
    chosen.node().setActive(true);
    if (Node* line = chosen.node().parent()) {
        line->setActive(true);
        centreLine(*line);
    }
    if (const Ref<VerticalLayoutGroup> column = _rhythmStavePanel->component<VerticalLayoutGroup>())
        column->childAlignment = TextAnchor::MiddleCenter;
    _staveAlone = chosen;
    layoutStaveAlone();
    return &chosen;
}

void AITrainerScene::startRhythmStaveSpeek(int rhythmIndex, Action callback, const List<int>& rhythmIndexArr,
                                           int rsType, int playType, int playIndex) {
    RhythmStavePlayer* stave = showStaveAlone(rhythmIndex, rhythmIndexArr, rsType);
    if (!stave)
        return;
    if (image3dHandCtrl && _rhythm3dImage) {
        // The hands render the right hand from now on; the stave's image shows what they render.
        const RenderTexture texture = image3dHandCtrl->GetRightHandTexture();
        if (const Ref<RawImage> image = _rhythm3dImage->component<RawImage>())
            image->setTexture(texture.texture());
    }
    hidden3dImage();
    stave->Play(rhythmIndex, std::move(callback), playType, playIndex);
}

void AITrainerScene::SetRSTypeChangeData(int rsType, int typeIndex1, int typeIndex2, const List<int>& rhythmIndexArr,
                                         int rhythmIndex) {
    RhythmStavePlayer* stave = showStaveAlone(rhythmIndex, rhythmIndexArr, rsType);
    if (stave && _rhythmStaveManager)
        stave->SetRSTypeChangeData(*_rhythmStaveManager, rsType, typeIndex1, typeIndex2, studyTrackIndex);
}

void AITrainerScene::startRSTypeChangePractice(Action callback, bool isPractice) {
    if (RhythmStavePlayer* stave = getCurRhythmStavePlayer())
        stave->PlayRSTypeChange(std::move(callback), isPractice);
    else
        logWarning("startRSTypeChangePractice without a stave shown");
}

RhythmStavePlayer* AITrainerScene::getCurRhythmStavePlayer() const {
    RhythmStavePlayer* current = nullptr;
    for (const auto& [measure, stave] : _rhythmStavePlayerDict)
        if (stave && stave->node().activeInHierarchy())
            current = stave.get();
    return current;
}

void AITrainerScene::showScoreSplit(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr, BgtRenderHandle bgtRenderPtr,
                                    bool isGrammerPtr) {
    if (_rhythmStavePanel)
        _rhythmStavePanel->setActive(false);
    if (!_multiScorePractice) {
        logError("the trainer scene has no MultiScoreLayer");
        return;
    }
    _multiScorePractice->node().setActive(true);
    MultiScore::MultiScoreLayer& view = _multiScorePractice->msLayer();
    view.EnableSelectBeat = false;
    if (!bgtRenderPtr)
        layOutStoredRender(view, msRenderPtr);
    view.setBgtRenderPtr(std::move(bgtRenderPtr));
    // A score the app wrote has the one track.
    view.setBgtInfor(bgtInfor, msRenderPtr, isGrammerPtr ? 0 : studyTrackIndex);
    _multiScorePractice->initUI(MultiScore::ShowMode::Horizontal, MultiScore::ScoreType::AITrainer, -1, true, true,
                                false);
    _multiScorePractice->Reset();
    view.setEnableScroll(false);
    _multiScorePractice->startAudioProcess();
    _multiScorePractice->initMIDIPlayer(true, false, false);
}

void AITrainerScene::showScore(const BgtInfor& bgtInfor, MSRenderPtr msRenderPtr) {
    if (_rhythmStavePanel)
        _rhythmStavePanel->setActive(false);
    if (!_multiScorePractice)
        return;
    _multiScorePractice->node().setActive(true);
    MultiScore::MultiScoreLayer& view = _multiScorePractice->msLayer();
    // The whole score is the shared one: a practice written for a chord leaves its own handle in the view.
    view.setBgtRenderPtr(nullptr);
    layOutStoredRender(view, msRenderPtr);
    view.setBgtInfor(bgtInfor, msRenderPtr, studyTrackIndex);
    _multiScorePractice->initUI(MultiScore::ShowMode::Vertical, MultiScore::ScoreType::AITrainer, -1, true, true,
                                false);
    _multiScorePractice->startAudioProcess();
    _multiScorePractice->initMIDIPlayer(true, true, false);
}

void AITrainerScene::playMusicScore(int tempo, TrainerView::GameOverDelegate gameOverDelegate) {
    if (!_multiScorePractice)
        return;
    _multiScorePractice->onGameOverDelegate = std::move(gameOverDelegate);
    _multiScorePractice->SetTempo(tempo);
    _multiScorePractice->Reset();
    _multiScorePractice->Play();
}

void AITrainerScene::hiddenMusicScore() {
    if (!_multiScorePractice)
        return;
    _multiScorePractice->Pause();
    _multiScorePractice->node().setActive(false);
}

void AITrainerScene::shoRhythmStaveManager() {
    if (_multiScorePractice)
        _multiScorePractice->node().setActive(false);
    if (_rhythmStavePanel)
        _rhythmStavePanel->setActive(true);
}

void AITrainerScene::completeCurrentFrame(bool isPass) {
    if (AITrainerFrameController* frames = frameController())
        frames->completeCurrentFrame(isPass);
}

void AITrainerScene::enterLessonFrame(RhythmLessonFrame frame, std::optional<int> item) {
    AITrainerFrameController* frames = frameController();
    if (!frames || !_aiTrainerEngine)
        return;
    const auto entry =
        std::ranges::find(lessonFrameTypes, frame, &std::pair<RhythmLessonFrame, AITrainerFrameType>::first);
    if (entry == std::end(lessonFrameTypes)) {
        logError("the rhythm lesson entered a step without a frame: {}", static_cast<int>(frame));
        return;
    }
    frames->enterFrame(entry->second, _aiTrainerEngine->_curRhythmIndex, item,
                       rhythmModuleOf(_aiTrainerEngine->_curRhythmType));
}

void AITrainerScene::selectPickerItem(int index) {
    setPickerIndex(index, Templates::color("accent"));
}

} // namespace app
