// The ball game's listening and scoring: the audio engine that hears the microphone, the expected notes that each
// reached beat hands it, and the native game score that its verdicts feed in a scored run.
#pragma once

#include "app/game/BeatEvents.h"
#include "app/native/audio/AudioTypes.h"
#include "app/native/score/GameScoreClass.h"

namespace app {

using com::brisolt::BGT::GameScore;

class GameScoring {
public:
    GameScoring() = default;
    GameScoring(const GameScoring&) = delete;
    GameScoring& operator=(const GameScoring&) = delete;
    ~GameScoring() { free(); }

    /// Makes the engine, gives it `listener` for the verdicts, and sets the game score up with `onScore` as its
    /// update event. Both must be bound to their owner.
    void start(com::brisolt::Audio::CallBackDelegate listener, com::brisolt::BGT::GameScoreUpdateEvent onScore);
    /// Takes the verdicts back after another scene, such as the tuner, had them.
    void listenAgain(com::brisolt::Audio::CallBackDelegate listener);
    void stopListening();
    /// The app went to the background, or came back.
    void pauseEngine();
    void resumeEngine();
    void free();

    /// Tells the engine what beat `beatIndex` of `track` should sound like; `lateBy` seconds of the player's time have
    /// passed since the beat's own time, so that its event is stamped with the moment the beat fell on.
    void send(const TrackRender& track, int beatIndex, float speedFactor, double lateBy);
    /// The status that a raw verdict of the engine stands for, as the game grades it.
    static int gradedStatus(int status, int offsetTime, bool frequencyMode);

    /// A verdict of a scored run: its points go to the game score, which then raises its update event.
    void score(int status);
    void onUpdate(const GameScore& snapshot);
    /// Forgets the run: no points, and no snapshot left for the result of the next one.
    void reset();

    const GameScore& gameScore() const { return _gameScore; }
    int totalScore() const { return _totalScore; }
    bool hasVerdicts() const { return _gameScore.involveCount > 0; }

private:
    BeatEvents _events;
    GameScore _gameScore;
    int _totalScore = 0;
    bool _started = false;
};

} // namespace app
