#include "app/score/practice/MultiScorePractice.h"

#include "app/native/audio/AudioProcess.h"
#include "app/native/midi/MidiPlayer.h"
#include "app/native/midi/SoundFont.h"

#include <fmt/ranges.h>

using namespace engine;

namespace app {

using com::brisolt::Audio::AudioProcess;
using com::brisolt::Midi::MidiPlayer;

namespace {

constexpr float sampleRate = 32000;
constexpr int audioSessionMode = 12;

constexpr float earlyPoints = 20, latePoints = 40, perfectPoints = 60;

float pointsFor(int status) {
    constexpr std::array points{0.0f, earlyPoints, perfectPoints, perfectPoints, latePoints, perfectPoints};
    return status >= 0 && status < std::ssize(points) ? points[status] : 0;
}

/// A melody that is written for a flute or its kin is played on the piano.
void replaceFluteMelody(const List<int>& instruments) {
    constexpr int melodyTrack = 1, piccolo = 72, panFlute = 75, piano = 0;
    const int* melody = instruments.find(melodyTrack);
    if (!melody || *melody < piccolo || *melody > panFlute)
        return logWarning("instrumentArr = {}", fmt::join(instruments, ","));
    MidiPlayer::midi_changeTrackInstrument(melodyTrack, piano, 0);
    logWarning("midi_changeTrackInstrument track={}  instrument={} -> {}", melodyTrack, *melody, piano);
}

} // namespace

REGISTER_COMPONENT(MultiScorePractice);

void MultiScorePractice::describe(Schema<MultiScorePractice> schema) {
    schema.field("needInitAudioProcess", &MultiScorePractice::needInitAudioProcess)
        .field("enableMIDIPlay", &MultiScorePractice::enableMIDIPlay);
}

void MultiScorePractice::onCreate() {
    msPractice = this;
    msLayer().onGamePausedDelegate = bind(&MultiScorePractice::OnGamePaused);
    msLayer().onGameOverDelegate = bind(&MultiScorePractice::OnGameOver);
    msLayer().onMicroBeatCollisionDelegate = bind(&MultiScorePractice::OnMicroBeatCollisionDelegate);
    msLayer().onLoopPassDelegate = bind(&MultiScorePractice::OnLoopPass);
    if (needInitAudioProcess)
        initAudioProcess();
}

void MultiScorePractice::onStart() {
    GameScoreClass::init({earlyPoints, latePoints, perfectPoints});
    GameScoreClass::addRule({{1, 5, 30, 40, 70}, {1, 10, 35, 45, 70}}, 0);
    GameScoreClass::OnGameScoreUpdate = bind(&MultiScorePractice::OnGameScoreUpdate);
}

void MultiScorePractice::onDestroy() {
    freeMidiPlayer();
    if (needInitAudioProcess)
        freeAudioProcess();
    GameScoreClass::free();
}

bool MultiScorePractice::initData(const std::string& bgtPath, const std::string& audioPath, int isTieLyrics,
                                  bool isStaves, int headNum, int excavateChordIndex) {
    const bool loaded = msLayer().initData(bgtPath, audioPath, isTieLyrics, isStaves, headNum, excavateChordIndex);
    clearAllTracks();
    if (loaded && !audioPath.empty())
        addAudioTrackName(audioPath);
    return loaded;
}

void MultiScorePractice::initUI(MultiScore::ShowMode showMode, MultiScore::ScoreType scoreType, int mainTrackIndex,
                                bool showJianpu, bool showLyrics, bool courseMode) {
    msLayer().initUI(showMode, scoreType, mainTrackIndex, showJianpu, showLyrics, courseMode);
}

void MultiScorePractice::Play() {
    // A scene that was opened over this one, such as the tuner, may have taken the engine or its results.
    if (needInitAudioProcess && !AudioProcess::hasEngine())
        initAudioProcess();
    else if (needInitAudioProcess)
        startAudioProcess();
    msLayer().Play();
    _playMIDI(-1);
    _backingTrack.playFrom(msLayer().CurPlayTime());
    _isPause = false;
}

// The engine would go on listening for a beat whose result it still owes across the pause, while nothing sounds, and
// grade it on the silence or the count-in. It is withdrawn instead, and the cursor goes back to its start: it is asked
// for again when the cursor reaches it after the resume, and graded once, on what is played then.
void MultiScorePractice::Pause() {
    msLayer().Pause();
    stopSound();
    if (const std::optional<int> unheard = _expectedNotes.withdraw())
        msLayer().replayFrom(*unheard);
}

void MultiScorePractice::setPause() {
    if (!msLayer().IsRun())
        return;
    _isPause = true;
    Pause();
}

void MultiScorePractice::Resume() {
    if (_isPause)
        Play();
}

void MultiScorePractice::Reset() {
    _expectedNotes.beginRun();
    _isPause = false;
    _curGameScore = {};
    GameScoreClass::resetData();
    msLayer().Reset();
}

void MultiScorePractice::SetSpeed(float value) {
    msLayer().setSpeed(value);
    MidiPlayer::setSpeed(value);
    _backingTrack.setSpeed(value);
}

float MultiScorePractice::speedOf(int tempo) const {
    const int written = msLayer().musicScoreRender().tempo;
    return written > 0 ? static_cast<float>(tempo) / static_cast<float>(written) : 1;
}

void MultiScorePractice::stopSound() {
    _stopMIDI();
    _backingTrack.stop();
}

void MultiScorePractice::OnGamePaused() {
    stopSound();
    onGamePausedDelegate();
}

// The backing track waits out the count-in between the passes of a loop, and then plays the loop's bars again.
void MultiScorePractice::OnLoopPass() {
    _expectedNotes.beginPass();
    if (msLayer().isCountingIn())
        _backingTrack.stop();
    else
        _backingTrack.playFrom(msLayer().CurPlayTime());
}

void MultiScorePractice::initMIDIPlayer(bool metronomeOn, bool curTrackOn, bool tuneAllOn) {
    const MultiScore::MultiScoreLayer& view = msLayer();
    if (!view.MusicScoreRenderPtr())
        return logError("initMidiPlayer Error");
    MidiPlayer::createWithMSRender(view.MusicScoreRenderPtr(), com::brisolt::Midi::soundFontPath());
    // A player made anew, as for another arrangement, keeps the speed that the cursor moves at.
    MidiPlayer::setSpeed(view.speed());
    _turnMetronomeOn(metronomeOn);

    std::vector<int> sounding;
    for (int track = 0; track < view.TrackNum(); ++track) {
        const bool isShown = std::ranges::count(view.ShowTrackList(), track, &MultiScore::TrackInfor::trackIndex) > 0;
        if (tuneAllOn || (curTrackOn && isShown))
            sounding.push_back(track);
    }
    playOnlyTracks(sounding);
    replaceFluteMelody(view.bgtInfor().instrumentArr);
}

void MultiScorePractice::freeMidiPlayer() {
    MidiPlayer::free();
}

void MultiScorePractice::_playMIDI(float startTime) {
    if (enableMIDIPlay)
        MidiPlayer::startAtTime(startTime < 0 ? msLayer().CurPlayTime() : startTime);
}

void MultiScorePractice::_stopMIDI() {
    MidiPlayer::stop();
}

void MultiScorePractice::_setMidiTempo(int tempo) {
    MidiPlayer::setSpeed(speedOf(tempo));
}

void MultiScorePractice::playOnlyTracks(std::span<const int> trackIndexes) {
    for (int track = 0; track < msLayer().TrackNum(); ++track)
        MidiPlayer::turnOffTrack(track);
    for (const int track : trackIndexes)
        MidiPlayer::turnOnTrack(track);
}

void MultiScorePractice::_turnMetronomeOn(bool flag) {
    _isMetronomeOn = flag;
    MidiPlayer::setTrackOn(msLayer().TrackNum(), flag);
}

void MultiScorePractice::initAudioProcess() {
    AudioProcess::resetAudioSession(audioSessionMode);
    AudioProcess::create(
        sampleRate, AudioProcess::StaveRecognizer | AudioProcess::TunerRecognizer | AudioProcess::ChordRecognizer, 0);
    AudioProcess::audioInit();
    AudioProcess::enableChordCal(0);
    AudioProcess::enableTuneCal(0);
    AudioProcess::start();
    AudioProcess::startChordTune();
    AudioProcess::startTune();
    AudioProcess::debugFree(1);
    _expectedNotes.forgetOwed();
    startAudioProcess();
}

void MultiScorePractice::startAudioProcess() {
    AudioProcess::audioCallBackWith(com::brisolt::Audio::CallBackDelegate(bind(&MultiScorePractice::audioCallBack)),
                                    AudioProcess::StaveRecognizer);
    AudioProcess::enableRecognize(1);
    AudioProcess::enableCal(1);
    _backingTrack.applyEchoSuppression();
}

void MultiScorePractice::stopAudioProcess() {
    AudioProcess::setAndroidCallbackNone();
    AudioProcess::enableRecognize(0);
}

void MultiScorePractice::freeAudioProcess() {
    AudioProcess::stopTrack(BackingTrack::trackIndex);
    AudioProcess::pause();
    AudioProcess::free();
}

void MultiScorePractice::setBackAudioEnable(bool enable) {
    _backingTrack.enabled = enable;
    _backingTrack.applyEchoSuppression();
}

void MultiScorePractice::turnAudioTrackOn(int trackIndex, bool isOn) {
    if (isOn)
        AudioProcess::resumeSilentTrack(trackIndex);
    else
        AudioProcess::silentTrack(trackIndex);
}

void MultiScorePractice::OnMicroBeatCollisionDelegate(int microBeatIndex, const List<int>&) {
    const MultiScore::MultiScoreLayer& view = msLayer();
    if (view.ShowTrackList().empty())
        return;
    const MultiScore::TrackInfor& row = view.ShowTrackList().front();
    const MultiScore::MicroBeatParts parts = view.getBeatIndexWithMicroBeatIndex(microBeatIndex);
    std::vector<int> beats;
    for (int i = 0; i < parts.size(); ++i) {
        if (parts.trackIndexArr[i] == row.trackIndex)
            beats.push_back(parts.beatIndexArr[i]);
    }

    const bool isTablature = row.trackType == MultiScore::TrackType::GuitarTabs;
    auto event = _expectedNotes.next(view.getTrackRender(row.trackIndex), isTablature, microBeatIndex, beats);
    if (!event || !EnableAudioProcess)
        return;
    event->timeStamp = AudioProcess::getTimeStamp();
    AudioProcess::audioDispatch(*event);
    _expectedNotes.sent(microBeatIndex);
    onExpectedBeatDelegate(*event);
}

void MultiScorePractice::audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int, int) {
    logInfo("audioCallBack status={} index={} isExistEndPoint={} offsetTime={}", status, index, isExistEndPoint,
            offsetTime);
    // A result that comes while a loop counts in again is left over from the pass before, whose colours are gone.
    if (msLayer().isActiveAndEnabled() && !msLayer().isCountingIn() && _expectedNotes.takeResult(index))
        dealAudioCallBack(AudioProcess::getNewStatus(status, offsetTime), index);
}

// The engine tells a missed beat once a stroke could no longer be heard in its place, which for a short last beat is
// after the cursor has passed the end. The run's grade counts every beat that it asked for: one still unanswered was
// not heard in time.
void MultiScorePractice::OnGameOver() {
    constexpr int missed = 0;
    for (const int index : _expectedNotes.takeUnanswered())
        dealAudioCallBack(missed, index);
    onGameOverDelegate(GameScore(_curGameScore));
}

void MultiScorePractice::dealAudioCallBack(int status, int index) {
    logInfo("dealAudioCallBack beatIndex={} status={}", index, status);
    onAudioCallbackDelegate(index, status);
    GameScoreClass::update(pointsFor(status));
    const MultiScore::MicroBeatParts parts = msLayer().getBeatIndexWithMicroBeatIndex(index);
    for (int i = 0; i < parts.size(); ++i)
        msLayer().changeBeatNodeColor(status, parts.trackIndexArr[i], parts.beatIndexArr[i], true);
}

void MultiScorePractice::OnGameScoreUpdate(const GameScore& gameScore) {
    _curGameScore = gameScore;
    onGameScoreUpdateDelegate(gameScore);
}

} // namespace app
