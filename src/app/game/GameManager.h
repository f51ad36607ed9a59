// The controller of the ball game's scene: it loads the score, lays out the track being played, fills the board from
// the scene's pools, moves the playhead every frame, tells the audio engine what each reached beat should sound like
// and shows its verdicts, and at the end of a scored run shows and posts the result. The rules live in the small
// classes beside it, the HUD in `UIManager`; this one only connects them to the scene's nodes.
#pragma once

#include "app/game/BallPath.h"
#include "app/game/BeatFeedback.h"
#include "app/game/BoardNodes.h"
#include "app/game/BoardWindows.h"
#include "app/game/GameAudio.h"
#include "app/game/GameRecords.h"
#include "app/game/GameScoring.h"
#include "app/game/LyricsLine.h"
#include "app/game/NodeObjectPool.h"
#include "app/game/PathLine.h"
#include "app/game/TrackLayout.h"
#include "app/net/APIReply.h"
#include "base/OrderedMap.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/world/MeshRenderer.h"

namespace app {

enum class ModelType { Lianxi = 0, Pingfen = 1 };

class UIManager;

class GameManager : public engine::Component {
public:
    static void describe(engine::Schema<GameManager> schema);
    /// The live controller; null while no game scene is open.
    static GameManager* Instance;

    /// Switches the game to track `index` of `render`; the same track again does nothing.
    void StartGame(int index, const MusicScoreRender& render, const std::vector<std::string>& accompaniment,
                   int64_t handle);
    /// The play-type switch: lays track `index` out and starts it again.
    void ChangeTrack(int index);
    /// Whether track `index` can be laid out and played.
    bool canPlayTrack(int index) const;
    /// Back to the start; paused or playing stays as it is.
    void Restart();
    /// Toggles practice and scoring, each in its own theme, and starts again.
    void ChangeModel();
    void InitSprite(int theme);
    /// The progress slider seeks to `value` of the way through the song; the HUD lets it in practice, stopped.
    void OnSliderDragHandler(float value);
    void OnSliderEndDragHandler();
    /// Play time from the track's position.
    float GetCurTime() const;

    void PlayBgMusicAtTime(float time);
    /// Registers the accompaniment that a list names with the audio engine.
    void AddAudioTrackFileName(const std::vector<std::string>& list);
    void StopBgMusic();
    void enableES(bool on);
    void _PlayMIDI(float time);
    void _stopMIDI();
    void _setMidiSpeed(float speed);
    void turnOnMetronome();
    void turnOffMetronome();
    /// One track of the render, the click being `trackNum`, one past the score's, sounds or not.
    void _turnOnTrack(int track);
    void _turnOffTrack(int track);
    /// Every track of the score, the click left as it is.
    void _turnOnAllTrack();
    void _turnOffAllTrack();
    /// The click starts only before the last beat of the final measure.
    bool metronomeMayPlay(float time) const;
    /// Starts the synthesiser at play time `time` when it has something to play there: the click while the metronome
    /// is on, or the track played along.
    void startMidiAt(float time);
    /// The game makes no recording; a scored run only notes where one would pause or stop.
    void PauseRecord();
    void StopRecord();
    void StartRecord() {}
    void createAudioRecorder();
    /// Always 0: there is no recording to time.
    float getAudioRecordTime() const { return 0; }
    void encodeAudioWavToMp3();
    void Mp3EncodeSuccess();
    void freeAudioRecorder();
    /// Removes a recording that a run left, when there is one; `Restart` asks it of a path that no run ever sets.
    void deleteAudioRecordFile(const std::string& path);
    void OnSubmitWorkClick() {}
    void StopControl() {}
    void ShowOrHidePath(bool stopped);

    /// The engine's verdict on a beat.
    void audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int packageLength,
                       int collisionIndex);
    /// A verdict as the host sends it: the status and the beat index joined by "-".
    void callFromJava(const std::string& text);
    void _resetGameScore();
    const GameScore& gameScore() const { return _scoring.gameScore(); }
    int totalScore() const { return _scoring.totalScore(); }

    /// For `drive`: the synthesiser plays the track being played, as a flawless player would.
    void playAlong();
    bool playsAlong() const { return _audio.playsAlong(); }
    bool isPlaying() const;
    void setPlaying(bool playing);
    /// The result's 再来一次: the game plays again from the start it went back to at the end of the run.
    void OnGameResultPlayAgainClick();
    void OnGameResultCloseClick();
    /// The result of a scored run is on screen.
    bool showsResult() const { return _resultPanel && _resultPanel->activeSelf(); }

    int trackindex = -1;
    ModelType modelType = ModelType::Pingfen;
    float m_curtimeFloat = 0;
    bool isDragSlider = false;
    bool isEnd = false;
    float speedValue() const;
    const TrackLayout* layout() const { return _layout; }
    const BallPath& ballPath() const { return _path; }
    const PathLine& pathLine() const { return _pathLine; }
    /// The next beat to be reached: one past the ball after every restart and seek, so beat 0 never is.
    int lyricsRenderOfBeatRenderIndex = 1;
    /// The beat reached last, and the ball's path point in that frame; -1 before any.
    int lastReachedBeat = -1;
    glm::vec3 ballPointAtReach{0};
    /// Every block that stands for beat `index` in the window; empty outside it.
    std::span<const Ref<Node>> blocksOf(int index) const { return _windows.beatObjects(index); }

private:
    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;
    void onDestroy() override;
    void onApplicationPause(bool paused) override;

    void createPools();
    /// Says why the game cannot be played, and leaves it.
    void giveUp(const std::string& reason);
    bool loadScore();
    /// Maps the parsed score onto the player's own arrangement of it at the level it was opened at, when there is
    /// one, and returns the render that the game lays out: the arranged one, or the score as published.
    int arrange() const;
    /// The background motes, drifting from the first frame.
    void startMotes(int tempo);
    bool _ChangeTrack(int index);
    void returnAllNodes();
    /// Moves the game on by one frame's time while it plays.
    void step(float seconds);
    /// Shows the beats, bars and diagrams of the windows that lie on screen, and hides the others.
    void SetBeatActive();
    void placeBall(float x);
    void showBallAt(int sample);
    /// Reaches the next beat once the playhead has come to its time: at most one a frame.
    void collision();
    /// The blocks of a reached beat give under the ball and spark.
    void strike(const BeatRender& beat, std::span<const Ref<Node>> blocks);
    void _audioCallBack(int status, int index);
    void OnGameScoreUpdate(const GameScore& snapshot);
    void showClock();
    /// Moves the track, its nodes and the ball to `value` of the way through the song.
    void seekTo(float value);
    void showTuning();
    void showFirstLyrics();
    void reachLyrics(int beat);
    /// A tap on a chord diagram while the game stands still: the game notes that its tip has been seen.
    void onChordTap(base::Vec2 point);
    void SendEnd();
    /// Starts the accompaniment as the playhead passes the lead-in.
    void followAccompaniment();
    void postPlayResultCallback(const APIReply& reply);
    float ballX() const;

    Ref<engine::Camera> _gameCamera;
    Ref<Node> _trackRoot, _beatRoot, _measureRoot, _chordRoot, _particleRoot, _poolNode, _canvas;
    Ref<Node> _stringnum6Go, _stringnum4Go;
    Ref<Node> _beatTemplate, _nodeTemplate, _lineTemplate, _hpsTemplate, _measureTemplate, _chordTemplate,
        _effectTemplate;
    Ref<engine::MeshRenderer> _ball;
    std::vector<Ref<engine::MeshRenderer>> _lanes;
    Ref<engine::TextMesh> _tuneTxt;
    Ref<Node> _resultPanel;

    NodeObjectPool _pool;
    GameAudio _audio;
    GameScoring _scoring;
    BeatFeedback _feedback{_pool};
    BoardNodes _board{_pool, _feedback};
    BoardWindows _windows{_pool, _board};
    PathLine _pathLine;
    com::brisolt::BGT::MSRenderPtr _renderPtr = nullptr;
    DataInfo _data;
    /// Every track's layout, made once; none for a track that cannot be played. The vector never changes after
    /// the score is loaded, so the track being played points into it.
    std::vector<std::optional<TrackLayout>> _playable;
    const TrackLayout* _layout = nullptr;
    BallPath _path;
    LyricsLine _lyrics;
    int _ballIndex = 0, _shownBallIndex = 0;
    /// The first beat to be reached since the last restart or seek: the engine's verdicts count from it on.
    int _passStart = 1;
    base::StringMap _sceneParams;
    int _theme = 1;
    int _androidEnableCount = 0;
    std::vector<std::string> _musicurls;
    bool _hasMusic = false, _isheadtime = false;
    bool _loaded = false;
    /// Where a recording and its mp3 would go; no run sets them.
    std::string _recordFolder, _recordName, _audioRecordPath;
};

} // namespace app
