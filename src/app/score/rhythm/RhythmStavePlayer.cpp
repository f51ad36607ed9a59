/*
 * Runs a rhythm lesson on one stave: the pattern is explained, demonstrated and played along with,
 * then practised for a grade on its chords and chord changes. SetData loads and draws a pattern,
 * Play enters the lesson at a chosen point, and from there each step starts the next from a speech
 * or playback callback. playMusicScore sets up the played steps; playMode and _rsStep then decide
 * what follows a finished one. The playhead, the speech player and the recogniser are shared, so
 * the stave binds its own callbacks to them before it plays.
 */
#include "app/score/rhythm/RhythmStavePlayer.h"

#include "app/core/ApplicationData.h"
#include "app/hands/HandCtr.h"
#include "app/native/audio/AudioProcess.h"
#include "app/score/layout/drawing/tab/CCStaveSpriteSet.h"
#include "app/score/rhythm/PracticeScoreText.h"
#include "app/score/rhythm/TrainerSimpleProgress.h"
#include "app/score/rhythm/explain/GroupExplanation.h"
#include "app/score/rhythm/explain/ResolveExplanation.h"
#include "app/score/rhythm/explain/Sentence.h"
#include "app/score/rhythm/explain/StrumExplanation.h"
#include "app/score/rhythm/explain/StrumWords.h"
#include "app/score/services/MusicScorePlayer.h"
#include "app/score/services/RhythmUtil.h"
#include "app/sounds/BeatMarks.h"
#include "app/sounds/MidiUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "app/voice/prompts/ChordNameUtils.h"
#include "base/Log.h"
#include "engine/graphics/Image.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace app {

REGISTER_COMPONENT(RhythmStavePlayer);

using AITTS::AITTSPlayer;
using com::brisolt::Audio::AudioProcess;

// The stave that recogniser results go to, since the audio callback carries no object of its own.
// The newest stave takes it on creation, and Play and PlayRSTypeChange claim it again.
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
    // Another stave may have claimed the slot since; clearing it regardless would cut that one off
    // from its audio results.
    if (staticInstance.get() == this)
        staticInstance = nullptr;
    _practiceScore.reset();
}

// For a stave without lesson parts. The hand view, the hand image and the progress template are
// each tested before use, so the steps that want them just do without.
void RhythmStavePlayer::SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, int measureIndex,
                                int trackIndex) {
    SetData(rhythmType, rsIndex, manager, LessonParts{}, measureIndex, trackIndex);
}

// Loads the pattern and draws it with its chords hidden, but does not touch the playhead or the
// analysis: those are filled by _dealData once Play is called.
void RhythmStavePlayer::SetData(int rhythmType, int rsIndex, RhythmStaveManager& manager, const LessonParts& parts,
                                int measureIndex, int trackIndex) {
    base::logInfo("RhythmStavePlayer SetData measureIndex={}", measureIndex);
    _rsType = static_cast<RSType>(rhythmType);
    _rsStep = RSStep::Rhythm;
    // More than a label: Play and playMusicScore compare this string to choose prompts and
    // settings. Type 0 gets the first wording tested there, and every other value gets the second
    // one.
    _rsTypeString = rhythmType != 0 ? "分解" : "扫弦";
    _rsIndex = rsIndex;
    _staveManager = manager;
    _parts = parts;
    _measureIndex = measureIndex;
    _trackIndex = trackIndex;
    _rsTypeChords = RhythmUtil::Instance().getRSTypeChords(rhythmType, measureIndex);
    _msRender = RhythmUtil::Instance().getMusicScoreRender(measureIndex);
    draw(true);
}

// Draws whatever _msRender holds, so that must be set first. The track given here serves this
// drawing only and leaves _trackIndex as it was.
void RhythmStavePlayer::draw(bool hideChord, int trackIndex) {
    // Made here and not at creation, which waits for as long as the stave is hidden.
    if (!_contentObj)
        _contentObj = Node::create("contentObj", node(), NodeKind::Plain);
    if (_staveManager)
        _staveManager->ShowRhytmStave(node(), _msRender, trackIndex, hideChord);
}

void RhythmStavePlayer::draw(bool hideChord) {
    draw(hideChord, _trackIndex);
}

// Changes what is drawn and nothing else: _measureIndex, curTrackRender and the playhead stay with
// the pattern they had. The width is set before drawing because the stave manager reads the node's
// size to lay out the strings.
void RhythmStavePlayer::ResetRhythmData(int measureIndex, int trackIndex) {
    node().setWidth(RhythmUtil::Instance().getMusicScoreRenderWidth(static_cast<int>(_rsType), measureIndex));
    _msRender = RhythmUtil::Instance().getMusicScoreRender(measureIndex);
    draw(true, trackIndex);
}

void RhythmStavePlayer::showCompleteIcon() {
    // Built on the first call and only switched on again by later ones.
    if (!completeIconImage) {
        completeIconImage = Node::create("completeIconImage", node());
        completeIconImage->setAnchors({1, 1}, {1, 1});
        completeIconImage->setPivot({1, 1});
        completeIconImage->setSizeDelta({40, 40});
        // Anchor and pivot are both the top-right corner, so an offset of 20 pushes half of the
        // 40-wide icon past the right edge and half of its height above the top.
        completeIconImage->setAnchoredPosition({20, 20});
        Image& image = completeIconImage->addComponent<Image>();
        image.setSprite(_parts.completeIconSprite);
        image.setColor(Color::rgb(0x4CAF50));
    }
    completeIconImage->setActive(true);
}

// Reloads the stave for the current step, then brings everything derived from it up to date: the
// track and measure copies, the playhead's data and the analysis. Callers must set _rsStep and
// _curChordIndex first, since these choose between the pattern with a chord and the bare one.
// Returns the chord's name in speakable form, or an empty string if no chord was drawn.
std::string RhythmStavePlayer::_dealData(int measureIndex) {
    RhythmUtil& rhythms = RhythmUtil::Instance();
    node().setWidth(rhythms.getMusicScoreRenderWidth(static_cast<int>(_rsType), measureIndex));
    std::string chordName;
    if (_rsStep == RSStep::Type && !_chords._rsTypeChordDict.empty() &&
        _curChordIndex < static_cast<int>(_chords._rsTypeChordList.size())) {
        // Every chord of the pattern is drawn at this same beat, the first key of the dictionary,
        // and only the chord itself changes with _curChordIndex.
        const int chordBeatIndex = _chords._rsTypeChordDict.begin()->first;
        const ChordNodeInfor& chord = _chords._rsTypeChordList[_curChordIndex];
        // Back to -1 so that the value of an earlier chord cannot linger. practiceScoreText reads
        // -1 as "use the pattern's own model".
        prefectMeasureIndex = -1;
        _msRender = rhythms.getMusicScoreRenderWithChord(static_cast<int>(_rsType), measureIndex, chord, chordBeatIndex,
                                                         prefectMeasureIndex);
        draw(false);
        chordName = chord.name;
    } else {
        if (_rsStep == RSStep::Type)
            base::logWarning("RhythmStavePlayer: no chord {} to teach on measure {}", _curChordIndex, measureIndex);
        _msRender = rhythms.getMusicScoreRender(measureIndex);
        draw(true);
    }

    takeStaveRender();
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
    // Must stay after the moves above, which take the arpeggio lists out of the old analysis
    // before it is overwritten.
    _analysis = std::move(analysis);
    return chordName.empty() ? "" : AITTS::ChordNameUtils::calChordSpeakName(chordName);
}

// Copies the track and its first measure out of _msRender and binds the playhead to them. It has
// to run after each change of _msRender that is going to be played. A missing track or measure
// becomes an empty one, so that beat lookups find nothing and the playback callbacks return early.
void RhythmStavePlayer::takeStaveRender() {
    const TrackRender* track = _msRender.trackRenderArr.find(_trackIndex);
    curTrackRender = track ? *track : TrackRender{};
    const MeasureRender* first = curTrackRender.measureRenderArr.find(0);
    _measureRender = first ? *first : MeasureRender{};
    // The first measure's tempo counts as the tempo of the whole stave. It is the goal of the
    // demonstrations and the starting tempo of the graded steps.
    _staveTempo = _measureRender.tempo;
    initMusicScorePlayerData();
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

// The ball is made when it is first shown, so hiding it before that does nothing.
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
    // Where the playhead rests: on the first beat, clear of the time signature before it.
    ballObj->setAnchoredPosition({playhead().currentX, StavePlayback::ballLineY});
    ballObj->setActive(true);
}

// Follows the playhead in x, while the height comes from where x lies within the current beat,
// given by the beat's offset and width. A beat without those entries leaves the ball where it was.
void RhythmStavePlayer::_update_moveBall(float x, int curBeatIndex, float /*beatSpeed*/) {
    const float* width = curTrackRender.beatWidthArr.find(curBeatIndex);
    const float* offset = curTrackRender.beatWidthOffsetArr.find(curBeatIndex);
    if (!ballObj || !width || !offset)
        return;
    ballObj->setAnchoredPosition({x, StavePlayback::ballY(x, *offset, *width)});
}

// Flashes a copy of the ball that grows and fades. The copy is a child of the ball, so it travels
// along with it, and the ball's own scale and colour are never touched.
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
    // Colour and scale go back to their start values because a tween that was cut short leaves
    // them halfway. The fade then runs towards the second colour for a hit and stays on the first
    // for a miss.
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
    // The two strings of a sweep are its ends, in either order, and the lines between them light
    // up too: 5 and 2 give 2, 3, 4, 5.
    if (BeatMarks::isStrokeOrArpeggio(beat) && move.strings.size() == 2) {
        std::vector<int> lines;
        for (int s = std::min(move.strings[0], move.strings[1]); s <= std::max(move.strings[0], move.strings[1]); ++s)
            lines.push_back(s);
        _parts.image3dHandCtrl->ShowHighlightLines(lines, true);
    }
    _parts.image3dHandCtrl->SetRightHandData(move.fingers, move.strings, move.signal, StavePlayback::handMoveSeconds);
}

void RhythmStavePlayer::_dispatchAudioEvent(const BeatRender& beat) {
    // The exchange lets only the first event after playMusicScore carry the "first" flag; later
    // ones are sent with false.
    StavePlayback::fillAudioEvent(audioEvent, beat, curTrackRender, std::exchange(_isFirst, false));
    AudioProcess::audioDispatch(audioEvent);
}

// Runs as the playhead reaches a beat and does up to three things: reports the beat to the
// recogniser in graded modes, moves the hand in demonstrations, and makes the sounds that readMode
// asks for. An index the track does not have is ignored.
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
    // readMode is a set of bits, so one pass may combine notes, spoken beats and rhythm clicks.
    // Each bit is tested on its own.
    if (readMode & MIDI) {
        if (isChordRoaming && _rsTypeChords.length1 > 0) {
            // A roaming demonstration changes chord with each pass: with three chords, passes 0,
            // 1, 2 and 3 sound on chords 0, 1, 2 and 0. If the frets are not found, the beat is
            // played as written.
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
    // Ticks count on through the measures, and the remainder brings them back to a place in the
    // bar: with a numerator of 4, tick 5 sounds as tick 1. The test for a positive numerator also
    // keeps an empty measure from causing a division by zero.
    if ((readMode & Metronome) && _measureRender.numerator > 0)
        MidiUtil::Instance().PlayTempo(tempoIndex % _measureRender.numerator);
}

// Registers the callback before recognition is switched on, so that a handler is in place when
// results start to come.
void RhythmStavePlayer::initAudioCallback() {
    AudioProcess::audioCallBackWith(com::brisolt::Audio::CallBackDelegate(&RhythmStavePlayer::audioCallBack),
                                    AudioProcess::StaveRecognizer);
    AudioProcess::enableRecognize(1);
}

void RhythmStavePlayer::audioCallBack(int status, int /*index*/, int /*isExistEndPoint*/, int offsetTime,
                                      int /*packageLength*/, int /*collisionIndex*/) {
    // The raw status is first corrected for its time offset, and only the corrected one is
    // counted. With no current stave the result is dropped.
    const int newStatus = AudioProcess::getNewStatus(status, offsetTime);
    if (staticInstance)
        staticInstance->dealAudioCallback(0, newStatus);
}

// Any status below 1 counts as wrong. These are running counts: when the trainer reports a graded
// score, onScorePractiveGameOver replaces both with the totals of the grade.
void RhythmStavePlayer::dealAudioCallback(int /*beatIndex*/, int status) {
    if (status < 1)
        ++result_wrong_count;
    else
        ++result_right_count;
    _doBallEffect(status > 0 ? 1 : 0);
}

void RhythmStavePlayer::stopMusicScore() {
    // With no playhead there is nothing to pause, which is why this asks for an existing one and
    // tests it.
    if (const auto player = MusicScorePlayer::existing())
        player->Pause();
}

// The lesson sequence.

void RhythmStavePlayer::speakThen(const std::vector<std::string>& keys, Action then) {
    // A group of no prompts calls back at once.
    if (keys.size() == 1)
        AITTSPlayer::Instance().speak(keys[0], bind(std::move(then)), false, AITTS::SpeakType::MP3);
    else
        AITTSPlayer::Instance().speakGroup(keys, bind(std::move(then)), false);
}

void RhythmStavePlayer::completeFrame(bool isPass) {
    if (_aiTrainerScene)
        _aiTrainerScene->completeCurrentFrame(isPass);
}

// playType chooses the point of the lesson to start from, and playIndex the chord or chord change
// for the two practice entries. The callback is kept until the lesson reaches its end, after the
// chord changes.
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
    // Set before _dealData so that the bare pattern is loaded, along with its tempo and analysis.
    // Entries that need a chord switch to the chord step themselves and load again.
    _rsStep = RSStep::Rhythm;
    _dealData(rhythmIndex);
    // The entry points are numbered as the lesson's frames, each starting the frame of its name.
    using enum RhythmLessonFrame;
    switch (static_cast<RhythmLessonFrame>(playType)) {
    case Explain:
        enterFrame(Explain);
        RhythmUtil::Instance().logStudyedTypeIndex(static_cast<int>(_rsType), rhythmIndex);
        AITTSPlayer::Instance().speakGroup(
            {_rsTypeString == "扫弦" ? "play_rhythm_stroke_connection8" : "play_rhythm_stroke_connection9"},
            bind(&RhythmStavePlayer::speekRhythmGroup));
        return;
    // False because no earlier frame ran in this session: there is nothing to pause after and
    // nothing to mark as completed.
    case Listen: speekStrokeTypeDone(false); return;
    // Capped at 60: a pattern at 90 is played along with at 60, one at 50 stays at 50. _staveTempo
    // is fresh here, since _dealData has just read it.
    case Try: playMusicScore(MSPlayMode::HandByHand, std::min(_staveTempo, 60), false); return;
    case ChordListen: speekRhythmStepDone(false); return;
    case ChordPractice:
        // The list goes up first, because the next call selects an item in it.
        showRSChordList();
        onMusicScorePracticeDone(playIndex);
        return;
    case ChordChangePractice: startChordChangePractice(playIndex, true); return;
    }
    // Any other playType lands here: the pattern is loaded and bound, nothing starts, and the
    // callback stays stored.
    base::logInfo("RhythmStavePlayer Play: entry {} only prepares the pattern", playType);
}

// Sets up a played step and starts it once its prompts are spoken. playAgain marks a further pass
// of the same step, which stays in the lesson frame it already has. The counters restart on each
// call, but _passes does not: callers clear it when a new graded step begins, so that the judging
// can look back over repeated attempts.
void RhythmStavePlayer::playMusicScore(MSPlayMode mode, int tempo, bool playAgain) {
    _isFirst = true;
    playMode = mode;
    result_right_count = result_wrong_count = 0;
    playedTimes = 0;
    isChordRoaming = false;
    PLAY_MAX_TIME = 3;
    curPlayTempo = tempo;
    PLAY_MIN_TEMPO = StavePlayback::minTempoFor(_staveTempo);

    // Comes before the ball is shown, since _setBallActive places the ball at the playhead's
    // current x.
    playhead().Reset();
    clearAllBeatHighlight();
    _setBallActive(true);
    if (_parts.image3dHandCtrl) {
        _parts.image3dHandCtrl->ShowHighlightLines({}, true);
        _parts.image3dHandCtrl->SetRightHandData({2}, {0, 0}, 3, 0);
    }
    enterStepFrame(mode, playAgain);
    if (isGradedMode(mode))
        showRSTypeScore(mode);

    // Roaming is possible for a demonstration of the bare pattern when it has more than one chord.
    // The settings are chosen with this broad answer; only afterwards is it narrowed to the repeat
    // at 80, so the two assignments cannot be merged.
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
    // Settings without a readMode leave the sounds of the step before in force.
    if (settings.readMode)
        readMode = *settings.readMode;
    // The settings may answer with a tempo other than the one asked for. This is the one the
    // playhead runs at, and the one onStavePassesDone compares with the stave's tempo.
    curPlayTempo = settings.tempo;

    if ((mode == MSPlayMode::Demo || mode == MSPlayMode::HandByHand) && _rsStep == RSStep::Rhythm)
        showTab(0, curTrackRender.beatRenderArr.size(), explain::NoteSpan, explain::StringTag);
    setHandImage(settings.handShown);
    // The hand and the progress bar take turns: whichever the settings leave out makes room for
    // the other.
    _showSimpleProgress(!settings.handShown, PLAY_MAX_TIME);
    playhead().setTempo(static_cast<float>(curPlayTempo));
    base::logInfo("playMode={}, playTempo={}, readMode={},  PLAY_MAX_TIME={}", static_cast<int>(playMode), curPlayTempo,
                  readMode, PLAY_MAX_TIME);

    // Playback waits for the prompts. In graded modes the trainer plays its own score and reports
    // to onScorePractiveGameOver; otherwise the playhead runs on this stave and each pass ends in
    // OnPlayOverCallback.
    speakThen(settings.speech, [this, tempo] {
        if (isGradedMode(playMode)) {
            if (_aiTrainerScene)
                _aiTrainerScene->playMusicScore(tempo, bind(&RhythmStavePlayer::onScorePractiveGameOver));
        } else {
            playhead().Play();
        }
    });
}

void RhythmStavePlayer::enterStepFrame(MSPlayMode mode, bool playAgain) {
    // Each step is a frame of the trainer's lesson: the one it completes is the one that ran. A later pass of a step
    // stays in its frame; the trainer enters the frames of the rhythm-type changes itself, and a range of beats that
    // the explanation plays is no step.
    switch (mode) {
    case MSPlayMode::Demo:
        if (playAgain)
            return;
        // One mode serves two frames: the demonstration of the bare pattern and the one with the
        // first chord, told apart by _rsStep.
        if (_rsStep == RSStep::Rhythm)
            enterFrame(RhythmLessonFrame::Listen);
        else
            enterFrame(RhythmLessonFrame::ChordListen, 0);
        return;
    case MSPlayMode::HandByHand: enterFrame(RhythmLessonFrame::Try); return;
    case MSPlayMode::Practice:
        if (!playAgain)
            enterFrame(RhythmLessonFrame::ChordPractice, _curChordIndex);
        return;
    case MSPlayMode::ChordChangePractice:
        if (!playAgain)
            enterFrame(RhythmLessonFrame::ChordChangePractice, _curChordChangeIndex);
        return;
    case MSPlayMode::RSTypeChangeDemo:
    case MSPlayMode::RSTypeChangePractice:
    case MSPlayMode::BeatRange: return;
    }
}

// Gives the trainer the score for a graded step. A change of rhythm type is cut from the library's
// own score, while the other practices are written as text and parsed. When no text can be made,
// the trainer is not given a new score.
void RhythmStavePlayer::showRSTypeScore(MSPlayMode mode) {
    if (!_aiTrainerScene)
        return;
    if (mode == MSPlayMode::RSTypeChangePractice)
        return showTypeChangeScore();
    if (const std::optional<std::string> text = practiceScoreText(mode))
        showPracticeScore(*text);
}

void RhythmStavePlayer::showTypeChangeScore() {
    RhythmUtil& rhythms = RhythmUtil::Instance();
    const auto [first, second] = _curRSTppeChangeArr;
    // One slice a player: the one it cut before goes first, while it is still the library's newest.
    if (_typeChangeRender >= 0 && _typeChangeRender == BGTParse::getMusicScoreRenderCount() - 1)
        BGTParse::removeMusicScoreRender(_typeChangeRender);
    // The two patterns alternate three times: indexes 2 and 5 are cut as 2, 5, 2, 5, 2, 5.
    BGTParse::slice(
        1, rhythms.convertMeasureRenderIndexArrToInforIndexArr(List<int>{first, second, first, second, first, second}));
    BGTParse::render(rhythms.SliceRenderInfor(), {_trackIndex});
    // The render just made is the newest, so it has the last index. The next call uses this number
    // to find and remove it, and leaves it alone if something newer has been added since.
    _typeChangeRender = BGTParse::getMusicScoreRenderCount() - 1;
    _aiTrainerScene->showScoreSplit(rhythms.BgtInfor(), BGTParse::getMusicScoreRenderPtr(_typeChangeRender), nullptr,
                                    false);
}

// Writes the score text for practising one chord or one change between two. Returns nothing, with
// a log line, when the index is past the end of its list or the mode has no text of this kind.
std::optional<std::string> RhythmStavePlayer::practiceScoreText(MSPlayMode mode) const {
    RhythmUtil& rhythms = RhythmUtil::Instance();
    // Takes the special model when the chord came with one, and the pattern's own model when the
    // index is -1.
    const auto modelOf = [&](int prefect) {
        return prefect != -1 ? rhythms.getPrefectRSModelStr(prefect) : rhythms.getRSModelStr(_measureIndex);
    };
    const PracticeScoreText writer{.stringNum = rhythms.StringNum(), .capo = rhythms.Capo()};
    if (mode == MSPlayMode::ChordChangePractice) {
        if (_curChordChangeIndex >= static_cast<int>(_rsTypeChordChangeList.size())) {
            base::logError("RhythmStavePlayer: no chord change {} to practise", _curChordChangeIndex);
            return std::nullopt;
        }
        const ChordChangeExercise& exercise = _rsTypeChordChangeList[_curChordChangeIndex];
        // A change needs a model, a chord and a beat for each of its two halves; the single-chord
        // call further down needs one model and one chord.
        return writer._generateGrammer(5, modelOf(prefectChordChangedMeasureIndex1),
                                       modelOf(prefectChordChangedMeasureIndex2), exercise.chords[0],
                                       exercise.chords[1], exercise.beats[0], exercise.beats[1]);
    }
    if (mode != MSPlayMode::Practice) {
        base::logError("mode={} 不应该走这里！", static_cast<int>(mode));
        return std::nullopt;
    }
    if (_curChordIndex >= static_cast<int>(_chords._rsTypeChordList.size())) {
        base::logWarning("RhythmStavePlayer: no chord {} to practise", _curChordIndex);
        return std::nullopt;
    }
    return writer._generateGrammer(5, modelOf(prefectMeasureIndex), _chords._rsTypeChordList[_curChordIndex]);
}

void RhythmStavePlayer::showPracticeScore(const std::string& text) {
    base::logInfo("parseStrWithNewBgtRender = {}", text);
    // One native score a player: the one it replaces goes.
    _practiceScore = BGTParse::newBgtRender();
    const BgtInfor summary = BGTParse::parseStrWithNewBgtRender(text, _practiceScore);
    MSRenderPtr render = nullptr;
    BGTParse::_render(render, _practiceScore, {.spaceHeight = 26, .baseNoteWidth = 44});
    _aiTrainerScene->showScoreSplit(summary, render, _practiceScore, true);
}

// Ends one pass of the playhead. With PLAY_MAX_TIME at 3, the first and second pass start over,
// and the third goes on to the next step. The playhead is reset before each replay so that it runs
// from the beginning.
void RhythmStavePlayer::OnPlayOverCallback() {
    ++playedTimes;
    setMusicScoreProgress(playedTimes);
    if (playedTimes < PLAY_MAX_TIME) {
        playhead().Reset();
        playhead().Play();
        return;
    }
    // The next step starts from the speech callback after this short clip and not from inside the
    // playhead's own callback, as that step will reset and retune the playhead.
    AITTSPlayer::Instance().speakGroup({"empty100"}, bind(&RhythmStavePlayer::onStavePassesDone), true);
}

// Chooses what follows the last pass of a step. A demonstration leads to playing along or, with a
// chord, to graded practice; playing along leads to the chords; practice leads to its judgement.
void RhythmStavePlayer::onStavePassesDone() {
    switch (playMode) {
    case MSPlayMode::Demo:
        // A demonstration repeats until the settings bring it to the stave's own tempo, and only
        // then moves on.
        if (curPlayTempo != _staveTempo) {
            playMusicScore(MSPlayMode::Demo, curPlayTempo, true);
        } else if (_rsStep == RSStep::Type) {
            // The frame that ran is done before the next step makes its own current.
            completeFrame(true);
            // A new graded step starts with no history, or the attempts of the one before would
            // count in its judgement.
            _passes = {};
            playMusicScore(MSPlayMode::Practice, std::min(curPlayTempo, 60), false);
        } else {
            completeFrame(true);
            playMusicScore(MSPlayMode::HandByHand, std::min(curPlayTempo, 60), false);
        }
        break;
    case MSPlayMode::HandByHand:
        base::logInfo("手把手结束，更换数据为扫弦类型数据");
        speekRhythmStepDone(true);
        break;
    case MSPlayMode::Practice:
    case MSPlayMode::RSTypeChangePractice:
    // A practice that ends through this path, as it does from skipRhythmPlay, has no GameScore, so
    // a fixed level index is judged in its place.
    case MSPlayMode::ChordChangePractice: onPracticeModeOver(8); break;
    case MSPlayMode::RSTypeChangeDemo:
        completeFrame(true);
        _passes = {};
        playMusicScore(MSPlayMode::RSTypeChangePractice, _staveTempo, false);
        break;
    // Nothing to choose: a beat range has its continuation already, handed to the playhead in
    // playBeatRange.
    case MSPlayMode::BeatRange: break;
    }
}

// Starts the demonstration at 60. With waitEmpty a short clip comes first and the frame that was
// running is completed; without it the lesson was entered right here and there is no frame to
// complete.
void RhythmStavePlayer::speekStrokeTypeDone(bool waitEmpty) {
    if (!waitEmpty) {
        playMusicScore(MSPlayMode::Demo, 60, false);
        return;
    }
    speakThen({"empty600"}, [this] {
        completeFrame(true);
        playMusicScore(MSPlayMode::Demo, 60, false);
    });
}

// Passes from the bare pattern to the first chord. The chord index and the step are set before
// _dealData, which reads both to decide what to draw.
void RhythmStavePlayer::speekRhythmStepDone(bool waitEmpty) {
    _curChordIndex = 0;
    _rsStep = RSStep::Type;
    // The string tags of the hand-by-hand passes would cover the chord now drawn over the stave.
    clearAllBeatHighlight();
    _dealData(_measureIndex);
    setHandImage(false);
    showRSChordList();
    setPanelListIndex(0);
    const char* words = _rsType == RSType::Stroke ? "stroke_module_connect1" : "resolve_module_connect1";
    // waitEmpty is passed on, so the frame of the play-along step is completed after this prompt
    // and one more pause, just before the chord demonstration enters its own.
    speakThen({words}, [this, waitEmpty] { speekStrokeTypeDone(waitEmpty); });
}

// Practises the given chord or, once they are used up, moves on to the chord changes: with three
// chords, index 3 starts change 0. The stave is redrawn with the chord before its name is spoken.
void RhythmStavePlayer::onMusicScorePracticeDone(int chordIndex) {
    _curChordIndex = chordIndex;
    if (chordIndex < static_cast<int>(_chords._rsTypeChordList.size())) {
        _rsStep = RSStep::Type;
        const std::string chordName = _dealData(_measureIndex);
        setHandImage(false);
        setPanelListIndex(_curChordIndex);
        std::vector<std::string> keys{"stroke_rhythm_done_connection5"};
        // The name may take several clips. They are placed between the opening and closing
        // prompts, so that the whole is heard as one sentence.
        for (const std::string& key : AITTSPlayer::calChordNamePathArr(chordName))
            keys.push_back(key);
        keys.push_back("stroke_rhythm_done_connection6");
        speakThen(keys, [this] {
            _passes = {};
            playMusicScore(MSPlayMode::Practice, _staveTempo, true);
        });
        return;
    }
    setPanelListIndex(chordIndex);
    startChordChangePractice(0, false);
}

// Receives the trainer's result for a graded score, takes the counts from it and passes the level
// on to be judged. Should the mode no longer be a graded one, the counts are kept but the lesson
// does not move.
void RhythmStavePlayer::onScorePractiveGameOver(const GameScore& gameScore) {
    const PassGrade grade = StavePlayback::grade(gameScore);
    result_right_count = grade.right;
    result_wrong_count = grade.wrong;
    if (!isGradedMode(playMode)) {
        base::logInfo("onScorePractiveGameOver  playMode={}", static_cast<int>(playMode));
        return;
    }
    ++playedTimes;
    setMusicScoreProgress(playedTimes);
    AITTSPlayer::Instance().speakGroup({"empty100"},
                                       bind([this, level = grade.levelIndex] { onPracticeModeOver(level); }), true);
}

// Judges an attempt against the game rules, the earlier attempts in _passes, and the current and
// lowest tempo. If the step is not finished, it is played again at the tempo of the verdict, with
// playAgain set so that the frame stays and the history goes on growing.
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

// Puts the trainer back from the practice score to this stave, then speaks praise or encouragement
// before moving on. A failed step moves on as well; playNice only changes the prompt and the grade
// of the frame.
void RhythmStavePlayer::onPracticeDone(bool playNice) {
    if (_aiTrainerScene) {
        _aiTrainerScene->hiddenMusicScore();
        _aiTrainerScene->shoRhythmStaveManager();
    }
    _setBallActive(false);
    const auto next = [this, playNice] {
        switch (playMode) {
        case MSPlayMode::RSTypeChangePractice:
            // The change's practice frame, with its real grade.
            completeFrame(playNice);
            onRSTypeChangePracticeDone();
            break;
        // Completes no frame here, because the last change has its frame completed later, at the
        // end of all of them.
        case MSPlayMode::ChordChangePractice: onChordChangePracticeDone(playNice); break;
        default:
            completeFrame(playNice);
            onMusicScorePracticeDone(_curChordIndex + 1);
            break;
        }
    };
    if (playNice)
        AITTSPlayer::Instance().speakGroup({"resolve_play_nice"}, bind(next));
    else
        speakThen({"learn_chord_connect14"}, next);
}

void RhythmStavePlayer::speekRhythmGroup() {
    AITTSPlayer::Instance().speakGroup(
        explain::timeSignatureSentence(_measure.numerator, _measure.denominator), bind([this] {
            // Kept in a member because its sentences go on by callback long after this function
            // has returned.
            _groupExplanation =
                std::make_unique<explain::GroupExplanation>(explainContext(&RhythmStavePlayer::speekRhythmGroupDone));
            _groupExplanation->start();
        }));
}

// Connects an explanation to this stave: it can speak, pause, mark beats and play a range without
// knowing the player. The pointers lead to the player's own members, so a context must not be used
// after the player is gone, and it sees the new contents when _dealData refills them. done runs
// when the explanation has finished.
explain::ExplainContext RhythmStavePlayer::explainContext(void (RhythmStavePlayer::*done)()) {
    // Every continuation goes through the player, so that none outlives it.
    return {
        .measure = &_measure,
        .analysis = &_analysis,
        .render = &_measureRender,
        .speak =
            [this](const std::string& sentence, std::function<void()> then) {
                // An empty continuation is passed on as an empty Action. Binding it would give a
                // callable that looks valid but fails once it is called.
                explain::calLocalMp3ClipAndSpeak(sentence, then ? Action(bind(std::move(then))) : Action());
            },
        .pause =
            [this](std::function<void()> then) {
                AITTSPlayer::Instance().speak("empty400", bind(then), false, AITTS::SpeakType::MP3, "empty100");
            },
        .pause300 =
            [this](std::function<void()> then) {
                AITTSPlayer::Instance().speak("empty300", bind(then), false, AITTS::SpeakType::MP3, "empty0");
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

// Picks the explanation by the kind of pattern. Both kinds end in speekResolveTypeDone, so the
// demonstrations follow in either case.
void RhythmStavePlayer::speakStrokeOrAnalyzeWords() {
    if (_rsType == RSType::Stroke) {
        // It ends as a broken chord's explanation does: a pause, then the demonstrations.
        const explain::ExplainContext context = explainContext(&RhythmStavePlayer::speekResolveTypeDone);
        _strumGroups = std::make_unique<explain::GroupExplanation>(context);
        _strumExplanation = std::make_unique<explain::StrumExplanation>(context, *_strumGroups);
        _strumExplanation->start();
        return;
    }
    _resolveExplanation =
        std::make_unique<explain::ResolveExplanation>(explainContext(&RhythmStavePlayer::speekResolveTypeDone));
    _resolveExplanation->start();
}

// Stops the current speech before it replaces the explanation objects, then tells the strummed
// areas from the first one on, either those that want attention or one after another.
void RhythmStavePlayer::speakStrokeAreas(bool attention) {
    AITTSPlayer::Instance().cancelSpeak();
    const explain::ExplainContext context = explainContext(&RhythmStavePlayer::speekStrokeAreaDone);
    _areaGroups = std::make_unique<explain::GroupExplanation>(context);
    _areaExplanation = std::make_unique<explain::AreaExplanation>(context, *_areaGroups);
    if (attention)
        _areaExplanation->recursionSpeakAttentionStrokeAreaWords(0);
    else
        _areaExplanation->recursionSpeakStrokeAreaWordsOneByOne(0);
}

void RhythmStavePlayer::speekStrokeAreaDone() {
    // With no beats that need a word of their own, the demonstrations start at once; otherwise
    // they start after those have been told.
    if (_analysis._specialAnalyzeArrArr.empty()) {
        speekStrokeTypeDone(true);
        return;
    }
    // The beats played alike that want a word of their own, as the chords of a broken chord are told.
    _resolveExplanation =
        std::make_unique<explain::ResolveExplanation>(explainContext(&RhythmStavePlayer::speekResolveTypeDone));
    _resolveExplanation->recursionSpeakAnalyzePolychordWords(0, 2);
}

// Collects the sentences for the beats from start up to but not including end: one for the whole
// range, one direction per beat, then those for the areas. A range of 0 to 4 has directions for
// beats 0, 1, 2 and 3.
std::vector<std::string> RhythmStavePlayer::strokeWords(int start, int end) const {
    std::vector<std::string> lines{explain::getStrokeWordsWithRange(_measure, start, end)};
    for (int beat = start; beat < end; ++beat)
        lines.push_back(explain::getStrokeDirection(_measure, beat));
    for (const std::string& sentence : explain::disposeStrokeGroupAreaWords(_measure, start, end))
        lines.push_back(sentence);
    return lines;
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

// Plays a few beats as an example inside an explanation, once, at 60 and with spoken beats only.
// It overwrites the mode, tempo and number of passes of the last step; playMusicScore sets these
// again before the next one.
void RhythmStavePlayer::playBeatRange(int beatIndex, int beatLength, Action callback) {
    readMode = TTS;
    playMode = MSPlayMode::BeatRange;
    curPlayTempo = 60;
    PLAY_MAX_TIME = 1;
    playhead().setTempo(60);
    playhead().Reset();
    playhead().PlayRange(beatIndex, beatLength, std::move(callback));
}

void RhythmStavePlayer::setHandImage(bool shown) {
    if (const Ref<Node>& image = _parts.image3dObj) {
        // Switched to the opposite state first, so that the node goes through a real change even
        // if it is already as asked.
        image->setActive(!shown);
        image->setActive(shown);
    }
}

void RhythmStavePlayer::enterFrame(RhythmLessonFrame frame, std::optional<int> item) {
    if (_aiTrainerScene)
        _aiTrainerScene->enterLessonFrame(frame, item);
}

void RhythmStavePlayer::showRSChordList() {
    if (!_aiTrainerScene)
        return;
    // Listed in the order of the chords, so that an item's place equals its _curChordIndex and
    // setPanelListIndex can take that index directly.
    std::vector<std::string> names;
    for (const ChordNodeInfor& chord : _chords._rsTypeChordList)
        names.push_back(chord.name);
    _aiTrainerScene->showPickerList(std::move(names));
}

void RhythmStavePlayer::setPanelListIndex(int index) {
    if (_aiTrainerScene)
        _aiTrainerScene->selectPickerItem(index);
}

// Clones the bar from its template the first time and reuses the clone after that. Without a
// template nothing is shown, and later progress updates are dropped too.
void RhythmStavePlayer::_showSimpleProgress(bool show, int count) {
    if (!_simpleProgressObj) {
        if (!_parts.simpleProgressNode)
            return;
        _simpleProgressObj = _parts.simpleProgressNode->clone(node());
        _trainerSimpleProgress = _simpleProgressObj->component<TrainerSimpleProgress>();
        _simpleProgressObj->setActive(false);
    }
    if (!show) {
        _simpleProgressObj->setActive(false);
        return;
    }
    _simpleProgressObj->setParent(node());
    _simpleProgressObj->setActive(true);
    if (_trainerSimpleProgress)
        _trainerSimpleProgress->showItems(count);
}

void RhythmStavePlayer::setMusicScoreProgress(int progress) {
    // Updates a bar that is in view only. During steps that show the hand it is switched off, and
    // the count of passes goes on without it.
    if (_trainerSimpleProgress && _simpleProgressObj && _simpleProgressObj->activeInHierarchy() &&
        _trainerSimpleProgress->enabled())
        _trainerSimpleProgress->setProgress(progress);
}

// The chord changes and the rhythm-type changes.

int RhythmStavePlayer::_dealChordChangeData() {
    _rsTypeChordChangeList = ChangeExercises::_dealChordChangeData(_rsTypeChords, _measureIndex, _trackIndex);
    _chordChangesBuilt = true;
    return static_cast<int>(_rsTypeChordChangeList.size());
}

// Starts the chord change with the given index. A pattern with no changes is congratulated and
// ends the lesson, and so does an index past the last change, which first completes the last
// frame. skipSpeak is for entering the lesson here, without the introduction.
void RhythmStavePlayer::startChordChangePractice(int changeIndex, bool skipSpeak) {
    _curChordChangeIndex = changeIndex;
    if (_rsTypeChords.chordChangeSortedIndex.empty()) {
        // A pattern on one chord: nothing to change to.
        speakThen({"resolve_congratulation_single"}, [this] {
            if (doneCallback)
                doneCallback();
        });
        return;
    }
    // Built when first needed, and tried again as long as the list is empty.
    if (!_chordChangesBuilt || _rsTypeChordChangeList.empty())
        _dealChordChangeData();
    // In the normal run the list goes up with change 0. A lesson entered at change 2 would never
    // pass there, so it is shown here.
    if (skipSpeak)
        showRSChordChangeListPanel();
    if (changeIndex >= 0 && changeIndex < static_cast<int>(_rsTypeChordChangeList.size())) {
        const ChordChangeExercise& exercise = _rsTypeChordChangeList[changeIndex];
        _playChordChange(exercise.chords[0], exercise.chords[1], exercise.beats[0], exercise.beats[1], skipSpeak);
        return;
    }
    setPanelListIndex(changeIndex);
    speakThen({"stroke_end_congratulation_group"}, [this] {
        completeFrame(_lastChangePassed);
        if (doneCallback)
            doneCallback();
    });
}

void RhythmStavePlayer::showRSChordChangeListPanel() {
    if (!_aiTrainerScene)
        return;
    std::vector<std::string> items;
    for (const ChordChangeExercise& exercise : _rsTypeChordChangeList)
        items.push_back(exercise.chords[0].name + " - " + exercise.chords[1].name);
    _aiTrainerScene->showPickerList(std::move(items));
}

// Loads a stave that holds both chords, names them aloud and then starts the graded practice of
// the change.
void RhythmStavePlayer::_playChordChange(const ChordNodeInfor& chord1, const ChordNodeInfor& chord2,
                                         int chordBeatIndex1, int chordBeatIndex2, bool skipSpeak) {
    base::logInfo("和弦切换 {0}-{1}----{2}-{3}", chordBeatIndex1, chord1.name, chordBeatIndex2, chord2.name);
    RhythmUtil& rhythms = RhythmUtil::Instance();
    // Cleared for the same reason as for a single chord: -1 makes practiceScoreText use the
    // pattern's own model for that half.
    prefectChordChangedMeasureIndex1 = prefectChordChangedMeasureIndex2 = -1;
    float width = 0;
    _msRender = rhythms.getChordChangeRender(static_cast<int>(_rsType), _measureIndex, chord1, chord2, chordBeatIndex1,
                                             chordBeatIndex2, width, prefectChordChangedMeasureIndex1,
                                             prefectChordChangedMeasureIndex2);
    // Kept as a step because the first change waits for its introduction before the stave is
    // redrawn, while later ones redraw at once. width is captured by value, as the local is gone
    // by the time the speech ends.
    const auto staveStep = [this, width] {
        node().setWidth(width);
        setHandImage(false);
        if (_curChordChangeIndex == 0)
            showRSChordChangeListPanel();
        setPanelListIndex(_curChordChangeIndex);
        draw(false);
    };
    if (_curChordChangeIndex != 0 || skipSpeak)
        staveStep();
    else
        speakThen({_rsType != RSType::Stroke ? "resolve_module_connect2" : "stroke_module_connect2"}, staveStep);
    // Reads _msRender and not the drawing, so it need not wait for the step above. It also sets
    // the _staveTempo that the practice starts with.
    takeStaveRender();

    std::vector<std::string> keys{"play_chord_change_connection1"};
    // For C and G the clips run: opening, C, "with", G, closing. One more prompt is added when
    // both chords have the same beat index.
    for (const ChordNodeInfor* chord : {&chord1, &chord2}) {
        if (chord == &chord2)
            keys.push_back("with");
        for (const std::string& key :
             AITTSPlayer::calChordNamePathArr(AITTS::ChordNameUtils::calChordSpeakName(chord->name)))
            keys.push_back(key);
    }
    keys.push_back("play_chord_change_connection2");
    if (chordBeatIndex1 == chordBeatIndex2)
        keys.push_back("play_chord_change_connection3");
    speakThen(keys, [this] {
        _passes = {};
        playMusicScore(MSPlayMode::ChordChangePractice, _staveTempo, false);
    });
}

void RhythmStavePlayer::onChordChangePracticeDone(bool isPass) {
    // The last exercise's frame is completed by the end of the chord changes, with this grade.
    _lastChangePassed = isPass;
    // With three changes, 0 and 1 complete their frames here and 2 does not. The size is made an
    // int before the subtraction, so an empty list gives -1 and not a huge unsigned number.
    if (_curChordChangeIndex < static_cast<int>(_rsTypeChordChangeList.size()) - 1)
        completeFrame(isPass);
    startChordChangePractice(_curChordChangeIndex + 1, false);
}

void RhythmStavePlayer::onRSTypeChangePracticeDone() {
    if (doneCallback)
        doneCallback();
}

// Prepares a stave that joins two patterns; PlayRSTypeChange then plays the render taken here, so
// this must come first. The pair of indexes is kept for showTypeChangeScore, which cuts the
// practice score from it.
void RhythmStavePlayer::SetRSTypeChangeData(RhythmStaveManager& manager, int rhythmType, int index1, int index2,
                                            int trackIndex) {
    _rsType = static_cast<RSType>(rhythmType);
    _staveManager = manager;
    _trackIndex = trackIndex;
    _curRSTppeChangeArr = {index1, index2};
    float width = 0;
    _msRender = RhythmUtil::Instance().getRSTypeChangeRender(rhythmType, index1, index2, width);
    node().setWidth(width);
    setHandImage(true);
    draw(false);
    takeStaveRender();
}

// Plays the change prepared before, either straight as graded practice at the stave's tempo or as
// a demonstration at 80, which goes on to the practice by itself.
void RhythmStavePlayer::PlayRSTypeChange(Action callback, bool isPractice) {
    staticInstance = *this;
    doneCallback = std::move(callback);
    _passes = {};
    initAudioCallback();
    clearAllBeatHighlight();
    if (isPractice)
        playMusicScore(MSPlayMode::RSTypeChangePractice, _staveTempo, false);
    else
        playMusicScore(MSPlayMode::RSTypeChangeDemo, 80, false);
}

// Cuts the rhythm explanation short and goes on to the next one. With the type set to strumming,
// speakStrokeOrAnalyzeWords takes its strummed branch.
void RhythmStavePlayer::skipRhythmSpeek() {
    AITTSPlayer::Instance().cancelSpeak();
    _rsType = RSType::Stroke;
    speekRhythmGroupDone();
}

void RhythmStavePlayer::skipStrokeType() {
    // Cancelled first, so that this ends the old explanation and not the clip that
    // speekStrokeTypeDone is about to start.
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

// Ends the running step as though all its passes were done, by setting the state that the normal
// ending looks at and then calling it.
void RhythmStavePlayer::skipRhythmPlay() {
    AITTSPlayer::Instance().cancelSpeak();
    playhead().Pause();
    playhead().Reset();
    result_right_count = 10;
    result_wrong_count = 0;
    // OnPlayOverCallback adds one more, so a limit of 3 gives 4, which is not below the limit, and
    // no pass is replayed.
    playedTimes = PLAY_MAX_TIME;
    // Makes a demonstration count as already at full tempo; otherwise onStavePassesDone would
    // repeat it instead of moving on.
    curPlayTempo = _staveTempo;
    OnPlayOverCallback();
}

} // namespace app
