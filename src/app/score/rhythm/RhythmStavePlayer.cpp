#include "app/score/rhythm/RhythmStavePlayer.h"

#include "app/core/ApplicationData.h"
#include "app/hands/HandCtr.h"
#include "app/native/audio/AudioProcess.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "app/score/rhythm/PracticeScoreText.h"
#include "app/score/rhythm/explain/GroupExplanation.h"
#include "app/score/rhythm/explain/ResolveExplanation.h"
#include "app/score/rhythm/explain/Sentence.h"
#include "app/score/services/MusicScorePlayer.h"
#include "app/score/services/RhythmUtil.h"
#include "app/sounds/BeatMarks.h"
#include "app/sounds/MidiUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/tween/Tween.h"

namespace app {

REGISTER_COMPONENT(RhythmStavePlayer);

using AITTS::AITTSPlayer;
using com::brisolt::Audio::AudioProcess;

Ref<RhythmStavePlayer> RhythmStavePlayer::staticInstance;

namespace {

constexpr float staveHeight = 130;

MusicScorePlayer& playhead() {
    return MusicScorePlayer::Instance();
}

} // namespace

void RhythmStavePlayer::onCreate() {
    staticInstance = *this;
}

void RhythmStavePlayer::onDestroy() {
    if (staticInstance.get() == this)
        staticInstance = nullptr;
    _practiceScore.reset();
}

void RhythmStavePlayer::SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, int measureIndex,
                                int trackIndex) {
    SetData(rhythmType, rsIndex, manager, LessonParts{}, measureIndex, trackIndex);
}

void RhythmStavePlayer::SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, const LessonParts& parts,
                                int measureIndex, int trackIndex) {
    base::logInfo("RhythmStavePlayer SetData measureIndex={}", measureIndex);
    _rsType = static_cast<RSType>(rhythmType);
    _rsStep = RSStep::Rhythm;
    _rsTypeString = rhythmType != 0 ? "分解" : "扫弦";
    _rsIndex = rsIndex;
    _staveManager = manager;
    _parts = parts;
    _measureIndex = measureIndex;
    _trackIndex = trackIndex;
    _rsTypeChords = RhythmUtil::Instance().getRSTypeChords(rhythmType, measureIndex);
    _msRender = RhythmUtil::Instance().getMusicScoreRender(measureIndex);
    draw(_msRender, true);
}

void RhythmStavePlayer::draw(const MusicScoreRender& render, bool hideChord) {
    // Made here and not at creation, which waits for as long as the stave is hidden.
    if (!_contentObj)
        _contentObj = Node::create("contentObj", node(), NodeKind::Plain);
    if (_staveManager)
        _staveManager->ShowRhytmStave(node(), render, _trackIndex, hideChord);
}

void RhythmStavePlayer::ResetRhythmData(int measureIndex, int trackIndex) {
    node().setWidth(RhythmUtil::Instance().getMusicScoreRenderWidth(static_cast<int>(_rsType), measureIndex));
    _msRender = RhythmUtil::Instance().getMusicScoreRender(measureIndex);
    if (!_contentObj)
        _contentObj = Node::create("contentObj", node(), NodeKind::Plain);
    if (_staveManager)
        _staveManager->ShowRhytmStave(node(), _msRender, trackIndex, true);
}

void RhythmStavePlayer::showCompleteIcon() {
    if (!completeIconImage) {
        completeIconImage = Node::create("completeIconImage", node());
        completeIconImage->setAnchors({1, 1}, {1, 1});
        completeIconImage->setPivot({1, 1});
        completeIconImage->setSizeDelta({40, 40});
        completeIconImage->setAnchoredPosition({20, 20});
        completeIconImage->addComponent<Image>().setSprite(_parts.completeIconSprite);
    }
    completeIconImage->setActive(true);
}

std::string RhythmStavePlayer::_dealData(int measureIndex) {
    RhythmUtil& rhythms = RhythmUtil::Instance();
    node().setWidth(rhythms.getMusicScoreRenderWidth(static_cast<int>(_rsType), measureIndex));
    std::string chordName;
    if (_rsStep == RSStep::Type && !_chords._rsTypeChordDict.empty() &&
        _curChordIndex < static_cast<int>(_chords._rsTypeChordList.size())) {
        const int chordBeatIndex = _chords._rsTypeChordDict.begin()->first;
        const ChordNodeInfor& chord = _chords._rsTypeChordList[_curChordIndex];
        prefectMeasureIndex = -1;
        _msRender = rhythms.getMusicScoreRenderWithChord(static_cast<int>(_rsType), measureIndex, chord, chordBeatIndex,
                                                         prefectMeasureIndex);
        draw(_msRender, false);
        chordName = chord.name;
    } else {
        if (_rsStep == RSStep::Type)
            base::logWarning("RhythmStavePlayer: no chord {} to teach on measure {}", _curChordIndex, measureIndex);
        _msRender = rhythms.getMusicScoreRender(measureIndex);
        draw(_msRender, true);
    }

    const TrackRender* track = _msRender.trackRenderArr.find(_trackIndex);
    curTrackRender = track ? *track : TrackRender{};
    const MeasureRender* first = curTrackRender.measureRenderArr.find(0);
    _measureRender = first ? *first : MeasureRender{};
    numerator = _measureRender.numerator;
    denominator = _measureRender.denominator;
    _staveTempo = _measureRender.tempo;

    _measure = rhythm::Measure::of(_measureRender, rhythms.StringNum(), _rsType == RSType::Resolve);
    _measure.beatRenderArr = curTrackRender.beatRenderArr;
    rhythm::MeasureAnalysis analysis = rhythm::analyseMeasure(_measure);
    if (_rsType != RSType::Resolve) {
        // A strummed pattern is not searched for arpeggios; what an earlier one found stays.
        analysis._arpeggioGroupsArrArr = std::move(_analysis._arpeggioGroupsArrArr);
        analysis._continuousArpeggioGroupsArrArrArr = std::move(_analysis._continuousArpeggioGroupsArrArrArr);
        analysis._uncontinuousArpeggioGroupsArrArrArr = std::move(_analysis._uncontinuousArpeggioGroupsArrArrArr);
        analysis._alternateGroupsArrArr = std::move(_analysis._alternateGroupsArrArr);
    }
    _analysis = std::move(analysis);
    initMusicScorePlayerData();
    return chordName.empty() ? "" : AITTS::ChordNameUtils::calChordSpeakName(chordName);
}

void RhythmStavePlayer::initMusicScorePlayerData() {
    // The chord sheet binds the same playhead to itself; bound to us it follows this stave until it is bound again.
    MusicScorePlayer& player = playhead();
    player.onBallUpdateCallback = bind(&RhythmStavePlayer::_update_moveBall);
    player.onBeatCollisionCallback = bind(&RhythmStavePlayer::OnBeatCollisionCallback);
    player.onTempoCallback = bind(&RhythmStavePlayer::OnTempoCallback);
    player.onGameOverCallback = bind(&RhythmStavePlayer::OnPlayOverCallback);
    player.SetData(_msRender, _trackIndex, RhythmUtil::Instance().getMusicRenderPtr(_measureIndex));
}

void RhythmStavePlayer::_setBallActive(bool active) {
    if (!active) {
        if (ballObj)
            ballObj->setActive(false);
        return;
    }
    if (!ballObj) {
        ballObj = Node::create("ballObj", node());
        ballObj->setAnchors({0, 0}, {0, 0});
        ballObj->setSizeDelta({StavePlayback::ballSize, StavePlayback::ballSize});
        Image& image = ballObj->addComponent<Image>();
        image.setSprite(CCStaveSpriteSet::Instance().ball);
        image.setColor(Color::white());
    }
    ballObj->setAnchoredPosition({0, StavePlayback::ballLineY});
    ballObj->setActive(true);
}

void RhythmStavePlayer::_update_moveBall(float x, int curBeatIndex, float /*beatSpeed*/) {
    const float* width = curTrackRender.beatWidthArr.find(curBeatIndex);
    const float* offset = curTrackRender.beatWidthOffsetArr.find(curBeatIndex);
    if (!ballObj || !width || !offset)
        return;
    ballObj->setAnchoredPosition({x, StavePlayback::ballY(x, *offset, *width)});
}

void RhythmStavePlayer::_doBallEffect(int status) {
    if (!ballObj)
        return;
    if (!gameBallCloned) {
        gameBallCloned = Node::create("gameBallCloned", ballObj);
        gameBallCloned->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        gameBallCloned->setPivot({0.5f, 0.5f});
        gameBallCloned->setSizeDelta({StavePlayback::ballSize, StavePlayback::ballSize});
        gameBallCloned->setAnchoredPosition({0, 0});
        gameBallCloned->addComponent<Image>().setSprite(CCStaveSpriteSet::Instance().ball);
    }
    Image& image = gameBallCloned->require<Image>();
    // A new hit cuts the last one short.
    killTweens(*gameBallCloned);
    killTweens(image);
    image.setColor(progressColorsArr[0]);
    gameBallCloned->setLocalScale({1, 1, 0});
    tween(*gameBallCloned)
        .scale(Vec3(StavePlayback::hitEffectScale), StavePlayback::hitEffectSeconds)
        .ease(Ease::OutCirc);
    tween(image)
        .color(progressColorsArr[status > 0 ? 1 : 0].withAlpha(0), StavePlayback::hitEffectSeconds)
        .ease(Ease::OutCirc)
        .onComplete([image = Ref<Image>(image)] {
            if (image)
                image->setColor(image->color().withAlpha(0));
        });
}

void RhythmStavePlayer::_do3dAction(const BeatRender& beat) {
    if (!_parts.image3dHandCtrl)
        return;
    const RightHandMove move = StavePlayback::rightHandMove(beat);
    if (BeatMarks::isStrokeOrArpeggio(beat) && move.strings.size() == 2) {
        std::vector<int> lines;
        for (int s = std::min(move.strings[0], move.strings[1]); s <= std::max(move.strings[0], move.strings[1]); ++s)
            lines.push_back(s);
        _parts.image3dHandCtrl->ShowHighlightLines(lines, true);
    }
    _parts.image3dHandCtrl->SetRightHandData(move.fingers, move.strings, move.signal, StavePlayback::handMoveSeconds);
}

void RhythmStavePlayer::_dispatchAudioEvent(const BeatRender& beat) {
    StavePlayback::fillAudioEvent(audioEvent, beat, curTrackRender, std::exchange(_isFirst, false));
    AudioProcess::audioDispatch(audioEvent);
}

void RhythmStavePlayer::OnBeatCollisionCallback(int beatIndex) {
    const BeatRender* found = curTrackRender.beatRenderArr.find(beatIndex);
    if (!found)
        return;
    const BeatRender& beat = *found;
    const bool played = StavePlayback::isPlayedBeat(beat);
    if (isGradedMode(playMode) && played)
        _dispatchAudioEvent(beat);
    if ((playMode == MSPlayMode::Demo || playMode == MSPlayMode::RSTypeChangeDemo) && played)
        _do3dAction(beat);
    MidiUtil& midi = MidiUtil::Instance();
    if (readMode & MIDI) {
        if (isChordRoaming && _rsTypeChords.length1 > 0) {
            const List<int>* frets = _rsTypeChords.fretArrArr1.find(playedTimes % _rsTypeChords.length1);
            midi.PlayMidiBeat(frets ? RhythmUtil::changeBeatChord(beat, *frets) : beat);
        } else {
            midi.PlayMidiBeat(beat);
        }
    }
    if (readMode & TTS)
        midi.PlayTTSBeat(beat);
    if (readMode & Rhythm)
        midi.PlayRhythmBeat(beat);
}

void RhythmStavePlayer::OnTempoCallback(int tempoIndex) {
    if ((readMode & Metronome) && _measureRender.numerator > 0)
        MidiUtil::Instance().PlayTempo(tempoIndex % _measureRender.numerator);
}

void RhythmStavePlayer::initAudioCallback() {
    AudioProcess::audioCallBackWith(com::brisolt::Audio::CallBackDelegate(&RhythmStavePlayer::audioCallBack),
                                    AudioProcess::StaveRecognizer);
    AudioProcess::enableRecognize(1);
}

void RhythmStavePlayer::audioCallBack(int status, int /*index*/, int /*isExistEndPoint*/, int offsetTime,
                                      int /*packageLength*/, int /*collisionIndex*/) {
    const int newStatus = AudioProcess::getNewStatus(status, offsetTime);
    if (staticInstance)
        staticInstance->dealAudioCallback(0, newStatus);
}

void RhythmStavePlayer::dealAudioCallback(int /*beatIndex*/, int status) {
    if (status < 1)
        ++result_wrong_count;
    else
        ++result_right_count;
    _doBallEffect(status > 0 ? 1 : 0);
}

void RhythmStavePlayer::stopMusicScore() {
    if (const auto player = MusicScorePlayer::existing())
        player->Pause();
}

// The lesson sequence.

void RhythmStavePlayer::speakThen(const std::vector<std::string>& keys, Action then) {
    if (keys.empty()) {
        // An empty request would never call back.
        then();
        return;
    }
    if (keys.size() == 1)
        AITTSPlayer::Instance().speak(keys[0], bind(std::move(then)), false, AITTS::SpeakType::MP3);
    else
        AITTSPlayer::Instance().speakGroup(keys, bind(std::move(then)), false);
}

void RhythmStavePlayer::completeFrame(bool isPass) {
    if (_aiTrainerScene)
        _aiTrainerScene->completeCurrentFrame(isPass);
}

void RhythmStavePlayer::Play(int rhythmIndex, Action callback, int playType, int playIndex) {
    base::logInfo("RhythmStavePlayer Play {}", _measureIndex);
    staticInstance = *this;
    doneCallback = std::move(callback);
    _curChordIndex = 0;
    _chords = PatternChords::_dealChordsData(_rsTypeChords, _rsIndex);
    initAudioCallback();
    clearAllBeatHighlight();
    if (_aiTrainerScene)
        _aiTrainerScene->hidePickerList();
    _rsStep = RSStep::Rhythm;
    _dealData(rhythmIndex);
    switch (playType) {
    case 0:
        RhythmUtil::Instance().logStudyedTypeIndex(static_cast<int>(_rsType), rhythmIndex);
        AITTSPlayer::Instance().speakGroup(
            {_rsTypeString == "扫弦" ? "play_rhythm_stroke_connection8" : "play_rhythm_stroke_connection9"},
            bind(&RhythmStavePlayer::speekRhythmGroup));
        break;
    case 1: speekStrokeTypeDone(false); break;
    case 2: playMusicScore(MSPlayMode::HandByHand, std::min(_staveTempo, 60), false); break;
    case 3: speekRhythmStepDone(false); break;
    case 4:
        if (_aiTrainerScene) {
            std::vector<std::string> names;
            for (const ChordNodeInfor& chord : _chords._rsTypeChordList)
                names.push_back(chord.name);
            _aiTrainerScene->showPickerList(names);
        }
        onMusicScorePracticeDone(playIndex);
        break;
    default: base::logInfo("RhythmStavePlayer Play: entry {} only prepares the pattern", playType); break;
    }
}

void RhythmStavePlayer::playMusicScore(MSPlayMode mode, int tempo, bool playAgain) {
    _isFirst = true;
    playMode = mode;
    result_right_count = result_wrong_count = 0;
    playedTimes = 0;
    isChordRoaming = false;
    PLAY_MAX_TIME = 3;
    curPlayTempo = tempo;
    PLAY_MIN_TEMPO = StavePlayback::minTempoFor(_staveTempo);

    playhead().Reset();
    clearAllBeatHighlight();
    _setBallActive(true);
    if (_parts.image3dHandCtrl) {
        _parts.image3dHandCtrl->ShowHighlightLines({}, true);
        _parts.image3dHandCtrl->SetRightHandData({2}, {0, 0}, 3, 0);
    }
    if (isGradedMode(mode))
        showRSTypeScore(mode);

    isChordRoaming = _rsStep == RSStep::Rhythm && _rsTypeChords.length1 > 1 && mode == MSPlayMode::Demo;
    const PlayStepSettings settings = playStepSettings({.mode = mode,
                                                        .tempo = tempo,
                                                        .playAgain = playAgain,
                                                        .isStroke = _rsTypeString == "扫弦",
                                                        .isChordRoaming = isChordRoaming,
                                                        .chordCount = _rsTypeChords.length1,
                                                        .staveTempo = _staveTempo});
    // Roaming shows only in the pattern's own tempo.
    isChordRoaming = isChordRoaming && playAgain && tempo == 80;
    PLAY_MAX_TIME = settings.maxTimes;
    if (settings.readMode)
        readMode = *settings.readMode;
    curPlayTempo = settings.tempo;

    if ((mode == MSPlayMode::Demo || mode == MSPlayMode::HandByHand) && _rsStep == RSStep::Rhythm)
        showTab(0, curTrackRender.beatRenderArr.size(), explain::NoteSpan, explain::StringTag);
    if (const Ref<Node>& image = _parts.image3dObj) {
        image->setActive(!settings.handShown);
        image->setActive(settings.handShown);
    }
    playhead().setTempo(static_cast<float>(curPlayTempo));
    base::logInfo("playMode={}, playTempo={}, readMode={},  PLAY_MAX_TIME={}", static_cast<int>(playMode), curPlayTempo,
                  readMode, PLAY_MAX_TIME);

    speakThen(settings.speech, [this, tempo] {
        if (isGradedMode(playMode)) {
            if (_aiTrainerScene)
                _aiTrainerScene->playMusicScore(tempo, bind(&RhythmStavePlayer::onScorePractiveGameOver));
        } else {
            playhead().Play();
        }
    });
}

void RhythmStavePlayer::showRSTypeScore(MSPlayMode mode) {
    if (mode != MSPlayMode::Practice) {
        base::logWarning("RhythmStavePlayer: no practice score written for mode {}", static_cast<int>(mode));
        return;
    }
    RhythmUtil& rhythms = RhythmUtil::Instance();
    const ChordNodeInfor* chord = _curChordIndex < static_cast<int>(_chords._rsTypeChordList.size())
                                      ? &_chords._rsTypeChordList[_curChordIndex]
                                      : nullptr;
    if (!chord || !_aiTrainerScene) {
        base::logWarning("RhythmStavePlayer: no chord {} to practise", _curChordIndex);
        return;
    }
    const std::string model = prefectMeasureIndex != -1 ? rhythms.getPrefectRSModelStr(prefectMeasureIndex)
                                                        : rhythms.getRSModelStr(_measureIndex);
    const PracticeScoreText writer{.stringNum = rhythms.StringNum(), .capo = rhythms.Capo()};
    const std::string text = writer._generateGrammer(5, model, *chord);
    base::logInfo("parseStrWithNewBgtRender = {}", text);
    // One native score a player: the one it replaces goes.
    _practiceScore = BGTParse::newBgtRender();
    const BgtInfor summary = BGTParse::parseStrWithNewBgtRender(text, _practiceScore);
    MSRenderPtr render = nullptr;
    BGTParse::_render(render, _practiceScore, {.spaceHeight = 26, .baseNoteWidth = 44});
    _aiTrainerScene->showScoreSplit(summary, render, _practiceScore, true);
}

void RhythmStavePlayer::OnPlayOverCallback() {
    ++playedTimes;
    if (playedTimes < PLAY_MAX_TIME) {
        playhead().Reset();
        playhead().Play();
        return;
    }
    AITTSPlayer::Instance().speakGroup({"empty100"}, bind(&RhythmStavePlayer::onStavePassesDone), true);
}

void RhythmStavePlayer::onStavePassesDone() {
    switch (playMode) {
    case MSPlayMode::Demo:
        if (curPlayTempo != _staveTempo) {
            playMusicScore(MSPlayMode::Demo, curPlayTempo, true);
        } else if (_rsStep == RSStep::Type) {
            _passes = {};
            playMusicScore(MSPlayMode::Practice, std::min(curPlayTempo, 60), false);
            completeFrame(true);
        } else {
            playMusicScore(MSPlayMode::HandByHand, std::min(curPlayTempo, 60), false);
            completeFrame(true);
        }
        break;
    case MSPlayMode::HandByHand:
        base::logInfo("手把手结束，更换数据为扫弦类型数据");
        speekRhythmStepDone(true);
        break;
    case MSPlayMode::Practice:
    case MSPlayMode::RSTypeChangePractice:
    case MSPlayMode::ChordChangePractice: onPracticeModeOver(8); break;
    case MSPlayMode::RSTypeChangeDemo:
        _passes = {};
        playMusicScore(MSPlayMode::RSTypeChangePractice, _staveTempo, false);
        completeFrame(true);
        break;
    case MSPlayMode::BeatRange: break;
    }
}

void RhythmStavePlayer::speekStrokeTypeDone(bool waitEmpty) {
    if (!waitEmpty) {
        playMusicScore(MSPlayMode::Demo, 60, false);
        return;
    }
    AITTSPlayer::Instance().speak("empty600", bind([this] {
                                      completeFrame(true);
                                      playMusicScore(MSPlayMode::Demo, 60, false);
                                  }),
                                  false, AITTS::SpeakType::MP3);
}

void RhythmStavePlayer::speekRhythmStepDone(bool waitEmpty) {
    _curChordIndex = 0;
    _rsStep = RSStep::Type;
    _dealData(_measureIndex);
    if (const Ref<Node>& image = _parts.image3dObj) {
        image->setActive(true);
        image->setActive(false);
    }
    if (_aiTrainerScene) {
        std::vector<std::string> names;
        for (const ChordNodeInfor& chord : _chords._rsTypeChordList)
            names.push_back(chord.name);
        _aiTrainerScene->showPickerList(names);
        _aiTrainerScene->selectPickerItem(0);
    }
    const char* words = _rsType == RSType::Stroke ? "stroke_module_connect1" : "resolve_module_connect1";
    speakThen({words}, [this, waitEmpty] { speekStrokeTypeDone(waitEmpty); });
}

void RhythmStavePlayer::onMusicScorePracticeDone(int chordIndex) {
    _curChordIndex = chordIndex;
    if (chordIndex < static_cast<int>(_chords._rsTypeChordList.size())) {
        _rsStep = RSStep::Type;
        const std::string chordName = _dealData(_measureIndex);
        if (const Ref<Node>& image = _parts.image3dObj) {
            image->setActive(true);
            image->setActive(false);
        }
        if (_aiTrainerScene)
            _aiTrainerScene->selectPickerItem(_curChordIndex);
        std::vector<std::string> keys{"stroke_rhythm_done_connection5"};
        for (const std::string& key : AITTSPlayer::calChordNamePathArr(chordName))
            keys.push_back(key);
        keys.push_back("stroke_rhythm_done_connection6");
        speakThen(keys, [this] {
            _passes = {};
            playMusicScore(MSPlayMode::Practice, _staveTempo, true);
        });
        return;
    }
    if (_aiTrainerScene)
        _aiTrainerScene->selectPickerItem(chordIndex);
    // The chord-change exercises come next; until they are here the lesson hands back.
    base::logInfo("RhythmStavePlayer: the pattern's chords are practised");
    if (doneCallback)
        doneCallback();
}

void RhythmStavePlayer::onScorePractiveGameOver(const GameScore& gameScore) {
    const PassGrade grade = StavePlayback::grade(gameScore);
    result_right_count = grade.right;
    result_wrong_count = grade.wrong;
    if (!isGradedMode(playMode)) {
        base::logInfo("onScorePractiveGameOver  playMode={}", static_cast<int>(playMode));
        return;
    }
    ++playedTimes;
    AITTSPlayer::Instance().speakGroup({"empty100"},
                                       bind([this, level = grade.levelIndex] { onPracticeModeOver(level); }), true);
}

void RhythmStavePlayer::onPracticeModeOver(int levelIndex) {
    const GameRules rules = GameRules::from(ApplicationData::Instance().gameRuleDict);
    const PassVerdict verdict = StavePlayback::judgePass(levelIndex, rules, _passes, curPlayTempo, PLAY_MIN_TEMPO);
    if (verdict.stepDone) {
        onPracticeDone(verdict.passed);
        return;
    }
    speakThen({verdict.passed ? "engine_text5" : "engine_text6"},
              [this, tempo = verdict.tempo] { playMusicScore(playMode, tempo, true); });
}

void RhythmStavePlayer::onPracticeDone(bool playNice) {
    if (_aiTrainerScene) {
        _aiTrainerScene->hiddenMusicScore();
        _aiTrainerScene->shoRhythmStaveManager();
    }
    _setBallActive(false);
    const auto next = [this, playNice] {
        if (playMode == MSPlayMode::RSTypeChangePractice || playMode == MSPlayMode::ChordChangePractice) {
            if (doneCallback)
                doneCallback();
            return;
        }
        completeFrame(playNice);
        onMusicScorePracticeDone(_curChordIndex + 1);
    };
    if (playNice)
        AITTSPlayer::Instance().speakGroup({"resolve_play_nice"}, bind(next));
    else
        AITTSPlayer::Instance().speak("learn_chord_connect14", bind(next));
}

void RhythmStavePlayer::speekRhythmGroup() {
    AITTSPlayer::Instance().speakGroup(explain::timeSignatureSentence(numerator, denominator), bind([this] {
                                           _groupExplanation = std::make_unique<explain::GroupExplanation>(
                                               explainContext(&RhythmStavePlayer::speekRhythmGroupDone));
                                           _groupExplanation->start();
                                       }));
}

explain::ExplainContext RhythmStavePlayer::explainContext(void (RhythmStavePlayer::*done)()) {
    // Every continuation goes through the player, so that none outlives it.
    return {
        .measure = &_measure,
        .analysis = &_analysis,
        .render = &_measureRender,
        .speak =
            [this](const std::string& sentence, std::function<void()> then) {
                explain::calLocalMp3ClipAndSpeak(sentence, then ? Action(bind(std::move(then))) : Action());
            },
        .pause =
            [this](std::function<void()> then) {
                AITTSPlayer::Instance().speak("empty400", bind(then), false, AITTS::SpeakType::MP3, "empty100");
            },
        .showBeatHighlight = [this](int beat, int length, int type) { showBeatHighlight(beat, length, type); },
        .showTab = [this](int beat, int length, int rhyType, int tabType) { showTab(beat, length, rhyType, tabType); },
        .clearTag = [this](bool onlyArrow) { clearTag(onlyArrow); },
        .clearAllBeatHighlight = [this] { clearAllBeatHighlight(); },
        .playBeatRange = [this](int beat, int length,
                                std::function<void()> then) { playBeatRange(beat, length, bind(then)); },
        .done = [this, done] { (this->*done)(); }};
}

void RhythmStavePlayer::speekRhythmGroupDone() {
    speakStrokeOrAnalyzeWords();
}

void RhythmStavePlayer::speakStrokeOrAnalyzeWords() {
    if (_rsType == RSType::Stroke) {
        // The strum explanation is still to come: the lesson goes on to the demonstrations.
        speekStrokeTypeDone(true);
        return;
    }
    _resolveExplanation =
        std::make_unique<explain::ResolveExplanation>(explainContext(&RhythmStavePlayer::speekResolveTypeDone));
    _resolveExplanation->start();
}

void RhythmStavePlayer::speekResolveTypeDone() {
    speekStrokeTypeDone(true);
}

void RhythmStavePlayer::showBeatHighlight(int beatIndex, int Length, int type) {
    _highlights.showBeatHighlight(node(), curTrackRender, beatIndex, Length, type);
}

void RhythmStavePlayer::showTab(int beatIndex, int Length, int rhyType, int tabType) {
    _highlights.showTab(node(), curTrackRender, {_parts.staveUparrow, _parts.staveUpDown, _parts.staveStrings},
                        beatIndex, Length, rhyType, tabType);
}

void RhythmStavePlayer::playBeatRange(int beatIndex, int beatLength, Action callback) {
    readMode = TTS;
    playMode = MSPlayMode::BeatRange;
    curPlayTempo = 60;
    PLAY_MAX_TIME = 1;
    playhead().setTempo(60);
    playhead().Reset();
    playhead().PlayRange(beatIndex, beatLength, std::move(callback));
}

void RhythmStavePlayer::skipRhythmSpeek() {
    AITTSPlayer::Instance().cancelSpeak();
    _rsType = RSType::Stroke;
    speekRhythmGroupDone();
}

void RhythmStavePlayer::skipStrokeType() {
    AITTSPlayer::Instance().cancelSpeak();
    _rsType = RSType::Stroke;
    speekStrokeTypeDone(true);
    AITTSPlayer::Instance().speekDoneAndInvokeCallback();
}

void RhythmStavePlayer::skipResolveType() {
    AITTSPlayer::Instance().cancelSpeak();
    _rsType = RSType::Resolve;
    speekResolveTypeDone();
}

void RhythmStavePlayer::skipRhythmPlay() {
    AITTSPlayer::Instance().cancelSpeak();
    playhead().Pause();
    playhead().Reset();
    result_right_count = 10;
    result_wrong_count = 0;
    playedTimes = PLAY_MAX_TIME;
    curPlayTempo = _staveTempo;
    OnPlayOverCallback();
}

} // namespace app
