// The controller of the ball game's scene: it loads the score, lays out the track being played, fills the board from
// the scene's pools and moves the playhead every frame. The rules live in the small classes beside it; this one only
// connects them to the scene's nodes.
#pragma once

#include "app/game/BallPath.h"
#include "app/game/GameAudio.h"
#include "app/game/GameRecords.h"
#include "app/game/LyricsLine.h"
#include "app/game/NodeObjectPool.h"
#include "app/game/TrackLayout.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/CanvasGroup.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/ui/Slider.h"
#include "engine/world/MeshRenderer.h"

#include <deque>
#include <random>

namespace app {

using namespace engine;

enum class ModelType { Lianxi = 0, Pingfen = 1 };

class GameManager : public Component {
public:
    static void describe(Schema<GameManager> schema);
    /// The live controller; null while no game scene is open.
    static GameManager* Instance;

    /// Switches the game to track `index` of `render`; the same track again does nothing.
    void StartGame(int index, const MusicScoreRender& render, const std::vector<std::string>& accompaniment,
                   int64_t handle);
    /// Back to the start; paused or playing stays as it is.
    void Restart();
    /// Toggles practice and scoring, each in its own theme, and starts again.
    void ChangeModel();
    void InitSprite(int theme);
    /// The progress slider seeks to `value` of the way through the song, in practice and while stopped only.
    void OnSliderDragHandler(float value);
    /// The speed slider, in practice only: 10 is the song's own pace.
    void OnSpeedControlSliderValueChanged(float value);
    /// The playhead's pace, 1 being the song's own.
    float speedValue = 1;
    void OnSliderBeginDragHandler() { isDragSlider = true; }
    void OnSliderEndDragHandler() { isDragSlider = false; }
    /// The slider is being dragged: the playhead stands still meanwhile.
    bool isDragSlider = false;
    /// Play time from the track's position.
    float GetCurTime() const;

    bool isPlaying() const { return _playing; }
    void setPlaying(bool playing);
    int trackindex = -1;
    ModelType modelType = ModelType::Pingfen;
    float m_curtimeFloat = 0;
    const TrackLayout* layout() const { return _layout ? &*_layout : nullptr; }
    const BallPath& ballPath() const { return _path; }
    /// The next beat to be reached: one past the ball after every restart and seek, so beat 0 never is.
    int lyricsRenderOfBeatRenderIndex = 1;
    /// The beat reached last, and the ball's path point in that frame; -1 before any.
    int lastReachedBeat = -1;
    glm::vec3 ballPointAtReach{0};
    Node& ball() { return _ball->node(); }
    Node& trackRoot() { return *_trackRoot; }

private:
    void onCreate() override;
    void onStart() override;
    void update() override;
    void onDestroy() override;

    bool loadScore();
    /// Lays track `index` out afresh and fills the board from the start.
    bool _ChangeTrack(int index);
    void returnAllNodes();
    /// Fills the windows from their first items after a restart or a seek.
    void fillWindows(int firstBeat, int firstMeasure, int firstChord);
    std::vector<Ref<Node>> fillBeat(int beat);
    std::vector<Ref<Node>> fillMeasure(int measure);
    std::vector<Ref<Node>> fillChord(int chord);
    /// Gives back the first item of each window once it lies this far behind the ball, and fills the item after the
    /// window's last in its place: at most one of each a frame.
    void scroll(float x);
    void placeBall(float x);
    /// Reaches the next beat once the playhead has come to its time: at most one a frame.
    void collision();
    void showClock();
    /// Moves the track, its nodes and the ball to `value` of the way through the song.
    void seekTo(float value);
    /// The capo and any tuning that differs from the instrument's usual one, at the head of the track.
    void showTuning();
    /// The lyric line at the ball's beat, its sung part grey.
    void showLyrics(float x);
    void showMode();

    void onBack();
    /// The metronome toggle: the click plays along from the playhead while it is on.
    void onMetronome();
    void onPlayStop();

    Ref<Camera> _gameCamera;
    Ref<Node> _trackRoot, _beatRoot, _measureRoot, _chordRoot, _particleRoot, _poolNode;
    Ref<Node> _stringnum6Go, _stringnum4Go;
    Ref<Node> _beatTemplate, _nodeTemplate, _measureTemplate, _chordTemplate;
    Ref<MeshRenderer> _ball;
    Ref<TextMesh> _tuneTxt;
    Ref<Node> _lyricsBox;
    Ref<Text> _modeText, _scoreText, _timeText, _lyricsTxt;
    Ref<Image> _startIcon;
    Ref<Slider> _progressSlider, _speedControlSlider;
    Ref<Text> _curSpeedText, _metronomeText;
    Ref<CanvasGroup> _speedPart;

    NodeObjectPool _pool;
    GameAudio _audio;
    com::brisolt::BGT::MSRenderPtr _renderPtr = nullptr;
    DataInfo _data;
    std::optional<TrackLayout> _layout;
    BallPath _path;
    LyricsLine _lyrics;
    int _lyricBeat = -1;
    int _ballIndex = 0;
    /// A window of consecutive items, each with the pooled objects that show it.
    struct Window {
        int first = 0, next = 0;
        std::deque<std::vector<Ref<Node>>> objects;
    };
    void give(std::vector<Ref<Node>>& objects);
    Window _beats, _measures, _chords;
    std::mt19937 _random{7};
    bool _playing = false;
    bool _loaded = false;
};

} // namespace app
