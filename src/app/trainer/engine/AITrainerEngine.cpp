/*
 * Sets a lesson up from a score file or a record and manages the audio processing it needs. Init
 * parses the score, has the library analyse and lay it out, then hands the results to the rhythm
 * service, MIDI, the recorder and lastly the frame controller. The steps communicate through the
 * engine's fields and through the score library's current result, so their order matters: each
 * excavation or render replaces msRender, while excavateTrackRender keeps the last analysis of the
 * chosen track.
 */
#include "app/trainer/engine/AITrainerEngine.h"

#include "app/core/nodes/ColorUtil.h"
#include "app/core/util/SoundUtil.h"
#include "app/native/audio/AudioProcess.h"
#include "app/net/UserHelper.h"
#include "app/records/ChordTools.h"
#include "app/records/RSChordMapUtil.h"
#include "app/score/services/RhythmUtil.h"
#include "app/sounds/MidiUtil.h"
#include "app/trainer/engine/AITrainerFrameController.h"
#include "app/trainer/engine/AITrainerRecorder.h"
#include "app/trainer/engine/LessonFlows.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"

#include <string>

namespace app {

using com::brisolt::Audio::AudioProcess;

AITrainerEngine::AITrainerEngine()
    : chordLightColor(ColorUtil::hexToColor("0x0064FF")), _flows(std::make_unique<LessonFlows>(*this)),
      _steps(_flows.get()) {}

// Defined here because the header merely forward-declares LessonFlows, and unique_ptr needs the
// complete type to delete it.
AITrainerEngine::~AITrainerEngine() = default;

void AITrainerEngine::Init(const std::string& scoreId, const std::string& scoreVersion, const std::string& bgtPath,
                           int trackIndex, int isTieLyrics, bool isKnowledgeMode,
                           std::shared_ptr<app::OrvescoScoreData> orvescoScoreData, const std::string& bgtMapGrammar) {
    _scoreId = scoreId;
    _scoreVersion = scoreVersion;
    curTrackIndex = trackIndex;
    _isKnowledgeMode = isKnowledgeMode;

    // A file path wins when both a path and a record are given.
    if (!bgtPath.empty()) {
        _parseBgt(bgtPath, trackIndex, isTieLyrics, bgtMapGrammar);
        _excavateChord(trackIndex);
        _mapRSChord(scoreId, trackIndex, _scoreVersion);
        // The re-map may have changed the library's current score, so the track is analysed again;
        // without this, excavateTrackRender would describe the score before the map.
        _excavateChord(trackIndex);
        _renderBgt();
        _filterExcavateData(trackIndex);
    } else if (orvescoScoreData) {
        _parseStr(orvescoScoreData->grammar);
        _excavateChord(trackIndex);
        _renderBgt();
        _dealOrvescoScoreData(*orvescoScoreData);
        _orvescoScoreData = orvescoScoreData;
    } else {
        // Set-up goes on after the warning, so the services and the frame controller are still
        // initialised, with the fields as they stand.
        base::logWarning("AITrainerEngine::Init without a score");
    }

    initAudioProcess();
    // The rhythm service keeps the library's results up to the whole score's layout and frees those after it. That
    // is the newest result of the set-up, which a map of the rhythms moves on even when no chord grade applied.
    const int wholeScore = std::max(BGTParse::getMusicScoreRenderCount() - 1, 0);
    RhythmUtil::Instance().Init(bgtInfor, curTrackIndex, msRender, excavateTrackRender, 26, 44, orvescoScoreData,
                                wholeScore > 0 ? std::to_string(wholeScore) : std::string());
    MidiUtil::Instance().InitMidi(tuneArr, curCapo, msRender.tempo);
    // Knowledge mode leaves the shared recorder untouched.
    if (!_isKnowledgeMode) {
        AITrainerRecorder& recorder = AITrainerRecorder::Instance();
        recorder.Init(_scoreId, curTrackIndex, msRender, excavateTrackRender);
        recorder.SetChordInforArr(_chordInfoArr);
        recorder.SetRSIndexList(strokeTypeIndexList, resolveTypeIndexList);
    }
    _aiTrainerFrameController = &AITrainerFrameController::Instance();
    // Frames come last because they are made from the chord list and score level that the steps
    // above fill in.
    _aiTrainerFrameController->initFrames(*this, _scoreId, currentScoreLevel, "", _chordInfoArr,
                                          bind(&AITrainerEngine::onFrameChanged));
}

void AITrainerEngine::setStudyTime(float studyTime) {
    // Before Init there is no controller, and the study time is dropped.
    if (_aiTrainerFrameController)
        _aiTrainerFrameController->saveLogs(studyTime);
}

void AITrainerEngine::_parseBgt(const std::string& bgtPath, int trackIndex, int isTieLyrics,
                                const std::string& bgtMapGrammar) {
    // A missing file leaves bgtInfor and the track facts unchanged, and Init carries on with its
    // next step.
    if (!base::fileExists(bgtPath)) {
        base::logError("no score at {}", bgtPath);
        return;
    }
    bgtInfor = BGTParse::parse(bgtPath, BgtConfig(0, isTieLyrics));
    if (!bgtMapGrammar.empty()) {
        const int index = BGTParse::map(trackIndex, {bgtMapGrammar});
        base::logError("处理太监曲谱 map bgtIndex={0} rsStr = {1}", index, bgtMapGrammar);
        // Mapping adds a result without the engine relying on it being selected: the returned
        // score index and the newest render are both made current here. With three renders, that
        // is index 2.
        BGTParse::setBGTIndex(index);
        BGTParse::setMusicScoreRenderIndex(BGTParse::getMusicScoreRenderCount() - 1);
    }
    takeTrackFacts(trackIndex);
}

void AITrainerEngine::_parseStr(const std::string& grammar) {
    if (grammar.empty())
        return;
    bgtInfor = BGTParse::parseStr(grammar);
    takeTrackFacts(0);
}

void AITrainerEngine::takeTrackFacts(int trackIndex) {
    // A track out of range leaves the earlier string count, capo and tuning in place.
    if (!bgtInfor.stringNumArr.hasIndex(trackIndex)) {
        base::logError("the score has no track {}", trackIndex);
        return;
    }
    curStringNum = bgtInfor.stringNumArr[trackIndex];
    curCapo = bgtInfor.capoArr.hasIndex(trackIndex) ? bgtInfor.capoArr[trackIndex] : 0;
    curTuneArr = bgtInfor.tuneArrArr.hasIndex(trackIndex) ? bgtInfor.tuneArrArr[trackIndex] : List<int>::ofSize(0);
    // The list has one entry per string whatever the score supplies: six strings with four pitches
    // give those four and then two zeros.
    tuneArr = List<uint8_t>::made(curStringNum, [&](uint8_t& pitch, int i) {
        pitch = static_cast<uint8_t>(curTuneArr.hasIndex(i) ? curTuneArr[i] : 0);
    });
}

List<uint8_t> AITrainerEngine::soundingTuneArr() const {
    // Worked out at each call, so a later change to curCapo or tuneArr shows, and tuneArr itself
    // stays without the capo.
    return com::brisolt::common::SoundUtil::withCapo(tuneArr, curCapo);
}

void AITrainerEngine::_excavateChord(int trackIndex) {
    msRender = BGTParse::excavete(trackIndex);
    // When the track is missing, msRender is already the new analysis but excavateTrackRender
    // still holds the previous one.
    if (msRender.trackRenderArr.hasIndex(trackIndex))
        excavateTrackRender = msRender.trackRenderArr[trackIndex];
    else
        base::logError("the analysis has no track {}", trackIndex);
}

void AITrainerEngine::_mapRSChord(const std::string& score_id, int trackIndex, const std::string& scoreVersion) {
    // Only digits make a grade, and no more of them than a grade can hold.
    const int grade = ChordTools::IsInteger(scoreVersion) ? base::parseInt(scoreVersion).value_or(0) : 0;
    const std::string stored = UserHelper::Instance().GetCustomOpernData(score_id);
    const RSChordData data = RSChordMapUtil::dealRSChordData(stored, grade);
    // Incomplete data means no re-map: the level keeps its value, and the score stays as it was
    // parsed.
    if (!data.isComplete()) {
        lastRenderIndex = 0;
        return;
    }
    currentScoreLevel = grade;
    lastRenderIndex = RSChordMapUtil::arrange(trackIndex, data);
}

void AITrainerEngine::_renderBgt() {
    // Cleared first so that no setting from an earlier render carries over.
    renderInfor = {};
    renderInfor.spaceHeight = 20;
    renderInfor.baseNoteWidth = 40;
    renderInfor.type = 1;
    msRender = BGTParse::render(renderInfor, {curTrackIndex}, {}, -1, 1);
    // Fetched after render, because it points to the library's current result, which render has
    // just replaced.
    msPtr = BGTParse::currentMSRenderPtr();
    curTempo = msRender.tempo;
}

void AITrainerEngine::initAudioProcess() {
    AudioProcess::resetAudioSession(12);
    // The processor is created and initialised before its switches are set and it is started.
    AudioProcess::create(32000, 19, 0);
    AudioProcess::audioInit();
    AudioProcess::enableChordCal(0);
    AudioProcess::enableTuneCal(0);
    AudioProcess::enableCal(1);
    AudioProcess::start();
    AudioProcess::startChordTune();
    AudioProcess::startTune();
    AudioProcess::debugFree(1);
    AudioProcess::enableAPTrackPlay(1);
}

void AITrainerEngine::freeAudioProcess() {
    // Track playback, recognition and calculation are switched off first; free comes last, after
    // the pause, as the other calls still need the processor.
    AudioProcess::enableAPTrackPlay(0);
    AudioProcess::stopTrack(0);
    AudioProcess::enableRecognize(0);
    AudioProcess::enableCal(0);
    AudioProcess::pause();
    AudioProcess::free();
}

} // namespace app
