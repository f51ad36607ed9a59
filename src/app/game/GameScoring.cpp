/*
 * Runs the process-wide audio engine and the native score class through one lifecycle, with
 * _started telling whether they are up. During a run, send() turns a reached beat into an event
 * for the engine, while score() turns a verdict's status into points and onUpdate() stores the
 * resulting snapshot for the getters. start() has to come before the listening calls, and free()
 * ends the run.
 */
#include "app/game/GameScoring.h"

#include "app/core/ApplicationData.h"
#include "app/native/audio/AudioProcess.h"
#include "base/Log.h"

#include <cmath>

namespace app {

using com::brisolt::Audio::AudioProcess;
using com::brisolt::BGT::GameScoreClass;

namespace {

constexpr float sampleRate = 32000;
constexpr int audioSessionMode = 12;
constexpr int engineMode = AudioProcess::BallGame | AudioProcess::TunerRecognizer | AudioProcess::StaveRecognizer;
constexpr double stampsPerSecond = 1e6;

} // namespace

void GameScoring::start(com::brisolt::Audio::CallBackDelegate listener,
                        com::brisolt::BGT::GameScoreUpdateEvent onScore) {
    AudioProcess::resetAudioSession(audioSessionMode);
    AudioProcess::create(sampleRate, engineMode, 0);
    AudioProcess::audioInit();
    AudioProcess::audioCallBackWith(std::move(listener), AudioProcess::StaveRecognizer);
    AudioProcess::enableCal(1);
    AudioProcess::setPlayType(1);
    AudioProcess::start();
    AudioProcess::startTune();
    AudioProcess::debugFree(1);
    AudioProcess::enableRecognize(1);

    GameScoreClass::init({40, 50, 60});
    GameScoreClass::addRule({{1, 5, 40, 50, 60}, {1, 10, 40, 50, 60}}, 0);
    GameScoreClass::OnGameScoreUpdate = std::move(onScore);
    _events.beginRun();
    _started = true;
    // Comes after _started is set, because reset() clears the native score only while that flag is
    // true.
    reset();
}

void GameScoring::listenAgain(com::brisolt::Audio::CallBackDelegate listener) {
    AudioProcess::audioCallBackWith(std::move(listener), AudioProcess::StaveRecognizer);
    AudioProcess::setRecognizeType(0);
    AudioProcess::enableRecognize(1);
}

// Turns off recognition alone; the engine and its listener stay, so listenAgain() can switch it on
// again without a new start().
void GameScoring::stopListening() {
    AudioProcess::enableRecognize(0);
}

void GameScoring::pauseEngine() {
    AudioProcess::pause();
}

void GameScoring::resumeEngine() {
    AudioProcess::start();
}

void GameScoring::free() {
    // The exchange lets the teardown run once per start(), so the destructor may follow an
    // explicit free() or a run that was never started.
    if (!std::exchange(_started, false))
        return;
    AudioProcess::stopAllTracks();
    // Dropped before the score is freed, so that no update can call into an owner that is itself
    // being torn down.
    GameScoreClass::OnGameScoreUpdate = nullptr;
    GameScoreClass::free();
    AudioProcess::pause();
    AudioProcess::free();
}

void GameScoring::send(const TrackRender& track, int beatIndex, float speedFactor, double lateBy) {
    // A frame reaches a beat up to a frame after its time; the engine compares what it hears with the beat's own.
    const double late = std::isfinite(lateBy) ? std::max(lateBy, 0.0) : 0.0;
    const uint64_t now = AudioProcess::getTimeStamp();
    // Stamps count microseconds: a beat reached 0.02 s late is stamped 20000 before now. Both
    // values are unsigned, hence the comparison in the next call, which gives 0 instead of
    // wrapping round.
    const auto back = static_cast<uint64_t>(std::llround(late * stampsPerSecond));
    std::optional<BeatEvents::AudioEvent> event =
        _events.next(track, beatIndex, speedFactor, ApplicationData::Instance().sfftFlag, now > back ? now - back : 0);
    if (event)
        AudioProcess::audioDispatch(*event);
}

int GameScoring::gradedStatus(int status, int offsetTime, bool frequencyMode) {
    return frequencyMode ? AudioProcess::getNewStatus(status, offsetTime) : status;
}

void GameScoring::score(int status) {
    GameScoreClass::update(static_cast<float>(BeatEvents::pointsFor(status)));
}

void GameScoring::onUpdate(const GameScore& snapshot) {
    _gameScore = snapshot;
    _totalScore = static_cast<int>(snapshot.curTotalScore);
}

void GameScoring::reset() {
    _totalScore = 0;
    _gameScore = {};
    if (_started)
        GameScoreClass::resetData();
}

} // namespace app
