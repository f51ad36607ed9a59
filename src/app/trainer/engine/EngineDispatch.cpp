// The engine's run control: starting the lesson, the dispatch that starts the step of a frame, play and pause, the
// skips, the lesson's end and the tear-down.
#include "app/native/audio/AudioProcess.h"
#include "app/score/services/RhythmUtil.h"
#include "app/sounds/MidiUtil.h"
#include "app/trainer/engine/AITrainerEngine.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/engine/AITrainerRecorder.h"
#include "app/trainer/engine/LessonDelays.h"
#include "app/voice/AICountDownUtil.h"
#include "app/voice/AITTSPlayer.h"
#include "base/Log.h"

using namespace engine;

namespace app {

using enum AITrainerFrameType;
using AITTS::AITTSPlayer;
using com::brisolt::Audio::AudioProcess;

// Controls the lesson around the step chains. When a frame is chosen, onFrameChanged clears what
// the former step left on screen, restores the state the new step reads, such as the current
// chord, the pair list or the rhythm type, and calls the matching entry of LessonSteps. Chains
// that finish a chord or pattern come back through learnOneChordDone or rhythmPracticeDone, which
// start the next one; the skips use the same two methods. This accessor logs and gives null when
// no chain is set, so callers test it.
LessonSteps* AITrainerEngine::steps() const {
    if (!_steps)
        base::logError("the lesson has no step chains to run");
    return _steps;
}

void AITrainerEngine::startEngine() {
    _isPlaying = true;
    startStaveExplainSpeek();
}

// The chord list follows from the scene's callback, so without a scene the lesson does not get
// past this point.
void AITrainerEngine::startStaveExplainSpeek() {
    if (!aiTrainerScene)
        return;
    aiTrainerScene->showStaveBrief(bgtInfor, msRender, bind([this] {
                                       if (_aiTrainerFrameController)
                                           _aiTrainerFrameController->completeCurrentFrame(true);
                                       if (LessonSteps* chain = steps())
                                           chain->showChordList();
                                   }));
}

void AITrainerEngine::onFrameChanged(int frameIndex, AITrainerFrame frame) {
    // A countdown belongs to the step being left and would otherwise run on into the new one.
    if (const Ref<AICountDownUtil> countDown = AICountDownUtil::existing())
        countDown->Cancel();
    if (aiTrainerScene)
        aiTrainerScene->hiddenTitlePanel();
    // Title and picker are cleared before the dispatch because the steps set their own; clearing
    // afterwards would wipe those.
    setTitle("");
    hiddenPanelList();

    switch (frame.module) {
    case AITrainerFrameModule::StaveBrief:
        if (frame.type == StaveBrief)
            startStaveExplainSpeek();
        else if (frame.type == LessonEnd)
            allTrainerDone();
        break;
    case AITrainerFrameModule::Chord: dispatchChordFrame(frame); break;
    // Both rhythm modules share one dispatcher, which works out the rhythm type from the module.
    case AITrainerFrameModule::StrokeRhythm:
    case AITrainerFrameModule::ResolveRhythm: dispatchRhythmFrame(frame); break;
    default: base::logWarning("frame {} has no step: {}", frameIndex, frame.ToString()); break;
    }

    // Listeners are told after the step has been started. Calling a local copy keeps the callback
    // object alive even if a handler replaces the member.
    const auto changed = onAITrainerFrameChanged;
    changed(frameIndex, frame);
}

void AITrainerEngine::dispatchChordFrame(const AITrainerFrame& frame) {
    LessonSteps* chain = steps();
    if (!chain)
        return;
    // These three steps take their chord from _curLearnChordIndex rather than from a parameter, so
    // the index is set from the frame first. ChordExplain does not need this, as startLearnChord
    // stores its own index.
    const bool isChordStep = frame.type == ChordPlay || frame.type == ChordPress || frame.type == ChordPractice;
    if (isChordStep) {
        _curLearnChordIndex = frame.dataIndex;
        showChordListPanel();
        setPanelListIndex(frame.dataIndex);
    }
    const ChordNodeInfor* chord = _chordInfoArr.find(_curLearnChordIndex);
    // ChordPractice may pass without a chord because startChordNullPractice looks it up and checks
    // it again. The other two use the pointer directly below.
    if (isChordStep && frame.type != ChordPractice && !chord) {
        base::logError("frame {} names chord {}, which the lesson lacks", frame.frameIndex, _curLearnChordIndex);
        return;
    }
    switch (frame.type) {
    case ChordList: chain->showChordList(); break;
    // True leaves out the encouragement, which belongs to moving on from the chord before.
    case ChordExplain: chain->startLearnChord(frame.dataIndex, true); break;
    case ChordPlay:
        if (aiTrainerScene)
            aiTrainerScene->showChord(*chord, false, -1);
        chain->startChordRecognizePractice();
        break;
    case ChordPress:
        if (aiTrainerScene) {
            aiTrainerScene->showChord(*chord, false, -1);
            aiTrainerScene->show3dImage(*chord, 0.1f);
        }
        chain->startChordPressPractice();
        break;
    case ChordPractice: chain->startChordNullPractice(); break;
    case ChordChangeExplain:
    case ChordChangePractice:
        // For a change frame, dataIndex is the chord and dataAsInt the pair within its list. The
        // list is rebuilt first because startChordChangePractice checks the pair index against it;
        // one left from another chord would give the wrong pairs.
        _curLearnChordIndex = frame.dataIndex;
        _calChordChangeWithChordIndex(frame.dataIndex);
        showChordChangeListPanel();
        chain->startChordChangePractice(frame.dataAsInt(), frame.type == ChordChangePractice);
        break;
    case ChordDone:
        if (aiTrainerScene)
            aiTrainerScene->showChords(_chordInfoArr, _handModelArr, {}, false);
        // An index equal to the chord count makes startLearnChord take its closing branch,
        // endChordModule.
        chain->startLearnChord(_chordInfoArr.size(), true);
        break;
    default: base::logWarning("chord frame without a step: {}", frame.ToString()); break;
    }
}

void AITrainerEngine::dispatchRhythmFrame(const AITrainerFrame& frame) {
    // Set before the chain is called, since the patterns, the title and the frames of the rhythm
    // steps depend on it.
    _curRhythmType = rhythmTypeOf(frame.module);
    LessonSteps* chain = steps();
    if (!chain)
        return;
    if (frame.type == ScoreSplit) {
        const List<List<int>> sections = sectionsOfType(_curRhythmType);
        // If nothing is found, the sections from before stay in place.
        if (!sections.empty())
            _curSectionArrList = sections;
        chain->startScoreSection(frame.dataIndex);
        return;
    }
    if (frame.type == RhythmBrief) {
        chain->startRhythmSpeek(_curRhythmType, true);
        return;
    }

    setTitle(_curRhythmType == 0 ? "扫弦节奏型" : "分解节奏型");
    const List<int> patterns = patternsOfType(_curRhythmType);
    // dataIndex is a position in the pattern list, not a measure. With patterns {3, 7}, dataIndex
    // 1 stands for measure 7, and dataIndex 2 is refused.
    if (!patterns.hasIndex(frame.dataIndex)) {
        base::logError("frame {} names pattern {} of {}", frame.frameIndex, frame.dataIndex, patterns.size());
        return;
    }
    const int measure = patterns[frame.dataIndex];
    _curRhythmIndex = frame.dataIndex;
    RhythmUtil::Instance().sliceMusicScoresIfNeeded(patterns);

    // The rhythm lesson's entry points, by frame type: its play type and whether it starts at the frame's position.
    struct StaveEntry {
        AITrainerFrameType type;
        int playType;
        // When false, the stave starts at 0 whatever the frame carries.
        bool fromData;
    };
    static constexpr StaveEntry staveEntries[] = {
        {RhythmListen, 1, false},
        {RhythmTry, 2, false},
        {RhythmChordListen, 3, false},
        {RhythmChordPractice, 4, true},
        {RhythmChordChangePractice, 5, true},
    };
    // Types found in the table differ only in their arguments and are handled here; the rest go on
    // to the switch below.
    const auto entry = std::ranges::find(staveEntries, frame.type, &StaveEntry::type);
    if (entry != std::end(staveEntries)) {
        if (aiTrainerScene)
            aiTrainerScene->startRhythmStaveSpeek(measure, bind([this] {
                                                      if (LessonSteps* next = steps())
                                                          next->startRSTypeChange();
                                                  }),
                                                  patterns, _curRhythmType, entry->playType,
                                                  entry->fromData ? frame.dataAsInt() : 0);
        return;
    }
    switch (frame.type) {
    case RhythmExplain: chain->startRhythmPractice(patterns, frame.dataIndex); break;
    case RhythmChangeListen:
    case RhythmChangePractice:
        if (aiTrainerScene)
            aiTrainerScene->hidden3dImage();
        // The former change list is dropped and the position taken from the frame before the step
        // runs.
        _curRSChangeArrList = {};
        _curRSChangeIndex = frame.dataAsInt();
        chain->startRSTypeChangeStep(frame.type == RhythmChangePractice);
        break;
    default: base::logWarning("rhythm frame without a step: {}", frame.ToString()); break;
    }
}

// Any type other than 1 gives the stroke patterns. The clone keeps callers from altering the
// engine's own list.
List<int> AITrainerEngine::patternsOfType(int rhythmType) const {
    return (rhythmType == 1 ? resolveTypeIndexList : strokeTypeIndexList).clone();
}

List<List<int>> AITrainerEngine::sectionsOfType(int rhythmType) const {
    const List<int> patterns = patternsOfType(rhythmType);
    // Without patterns the result is an empty list and RhythmUtil is not asked.
    if (patterns.empty())
        return List<List<int>>::ofSize(0);
    return RhythmUtil::Instance().calFilterRSSection(rhythmType, patterns);
}

void AITrainerEngine::Play() {
    _isPlaying = true;
    AudioProcess::enableAPTrackPlay(1);
    LessonDelays::resume();
}

// The delays are paused along with the audio tracks, because a delay that ran out during the pause
// would start the next part of a step. Play reverses both.
void AITrainerEngine::Pause() {
    _isPlaying = false;
    AudioProcess::enableAPTrackPlay(0);
    LessonDelays::pause();
}

void AITrainerEngine::setTitle(const std::string& title) {
    if (aiTrainerScene)
        aiTrainerScene->setHeadTitle(title);
}

void AITrainerEngine::hiddenPanelList() {
    if (aiTrainerScene)
        aiTrainerScene->hidePickerList();
}

// The names keep the order of _chordInfoArr, so a chord's index is also its picker index.
void AITrainerEngine::showChordListPanel() {
    if (!aiTrainerScene)
        return;
    std::vector<std::string> names;
    for (const ChordNodeInfor& chord : _chordInfoArr)
        names.push_back(chord.name);
    aiTrainerScene->showPickerList(std::move(names));
}

void AITrainerEngine::setPanelListIndex(int index) {
    if (aiTrainerScene)
        aiTrainerScene->setPickerIndex(index, chordLightColor);
}

// The frame is completed while it is still the current one, before the next chord enters its own.
// With four chords, finishing index 3 passes 4 on, which ends the chord module.
void AITrainerEngine::learnOneChordDone() {
    if (_aiTrainerFrameController)
        _aiTrainerFrameController->completeCurrentFrame(true);
    ++_curLearnChordIndex;
    if (LessonSteps* chain = steps())
        chain->startLearnChord(_curLearnChordIndex, false);
}

// _curRhythmIndex is not changed here; the following position is only passed on to the chain.
void AITrainerEngine::rhythmPracticeDone() {
    if (LessonSteps* chain = steps())
        chain->startRhythmPractice(patternsOfType(_curRhythmType), _curRhythmIndex + 1);
}

// Speech and delays are stopped first because their callbacks carry the chain on, and one firing
// later would start a second step beside the next chord. A skip can come during different games,
// so the panels of all of them are hidden.
void AITrainerEngine::skipChord() {
    AITTSPlayer::Instance().cancelSpeak();
    LessonDelays::clear();
    if (aiTrainerScene) {
        aiTrainerScene->hiddenChordRecognize();
        aiTrainerScene->hiddenChordMoveGame();
        aiTrainerScene->hiddenChordPlayGame();
        aiTrainerScene->hiddenChordSwitch();
    }
    learnOneChordDone();
}

void AITrainerEngine::skipRhythm() {
    AITTSPlayer::Instance().cancelSpeak();
    rhythmPracticeDone();
}

void AITrainerEngine::allTrainerDone() {
    if (aiTrainerScene)
        aiTrainerScene->showTitlePanel("结束");
    AITTSPlayer::Instance().speakGroup({"engine_Section_text11"});
}

void AITrainerEngine::startScoreAll() {
    if (aiTrainerScene)
        aiTrainerScene->showScore(bgtInfor, BGTParse::getMusicScoreRenderPtr(0));
}

void AITrainerEngine::Dispose() {
    // The exchange sets the flag and returns its old value, so a repeated call leaves before
    // anything is freed a second time.
    if (std::exchange(_disposed, true))
        return;
    base::logError("Engine Dispose");
    BGTParse::bgt_freeBgtInfor();
    BGTParse::bgt_freeRender();
    freeAudioProcess();
    RhythmUtil::Instance().Release();
    MidiUtil::Instance().Release();
    AITrainerRecorder::Instance().Release();
}

} // namespace app
