#include "app/game/GameManager.h"

#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/game/GameThemes.h"
#include "app/game/NodeWindow.h"
#include "app/game/NoteLook.h"
#include "app/game/PlayTime.h"
#include "app/native/score/BGTParse.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "engine/graphics/TextMesh.h"
#include "engine/tween/Tween.h"

namespace app {

using com::brisolt::BGT::BGTParse;

namespace {

// How many objects each pool keeps: the windows of beats, measures and chords, with a few notes to a beat.
struct PoolSize {
    const char* name;
    int size;
};
constexpr PoolSize poolSizes[] = {
    {"beatRenderPrefab", NodeWindow::beatPrefabCount},
    {"nodeRenderPrefab", NodeWindow::beatPrefabCount * 5},
    {"measureRenderPrefab", NodeWindow::measurePrefabCount},
    {"chordRenderPrefab", NodeWindow::chordPrefabCount * 3},
};

constexpr float hudHeight = 750;
// Chord symbols stand behind the board, facing the camera.
constexpr float chordY = 1, chordZ = 12;

bool isStrum(const BeatRender& beat) {
    return beat.upStroke || beat.downStroke;
}

} // namespace

GameManager* GameManager::Instance = nullptr;

void GameManager::describe(Schema<GameManager> schema) {
    schema.field("gameCamera", &GameManager::_gameCamera)
        .field("trackRoot", &GameManager::_trackRoot)
        .field("beatRoot", &GameManager::_beatRoot)
        .field("measureRoot", &GameManager::_measureRoot)
        .field("chordRoot", &GameManager::_chordRoot)
        .field("particleRoot", &GameManager::_particleRoot)
        .field("poolNode", &GameManager::_poolNode)
        .field("stringnum6Go", &GameManager::_stringnum6Go)
        .field("stringnum4Go", &GameManager::_stringnum4Go)
        .field("beatTemplate", &GameManager::_beatTemplate)
        .field("nodeTemplate", &GameManager::_nodeTemplate)
        .field("measureTemplate", &GameManager::_measureTemplate)
        .field("chordTemplate", &GameManager::_chordTemplate)
        .field("ball", &GameManager::_ball)
        .field("tuneTxt", &GameManager::_tuneTxt)
        .field("lyricsBox", &GameManager::_lyricsBox)
        .field("modeText", &GameManager::_modeText)
        .field("scoreText", &GameManager::_scoreText)
        .field("timeText", &GameManager::_timeText)
        .field("lyricsTxt", &GameManager::_lyricsTxt)
        .field("startIcon", &GameManager::_startIcon)
        .field("progressSlider", &GameManager::_progressSlider)
        .field("speedControlSlider", &GameManager::_speedControlSlider)
        .field("curSpeedText", &GameManager::_curSpeedText)
        .field("speedPart", &GameManager::_speedPart)
        .field("metronomeText", &GameManager::_metronomeText)
        .handler("onMetronome", &GameManager::onMetronome)
        .handler("ChangeModel", &GameManager::ChangeModel)
        .handler("OnSpeedControlSliderValueChanged", &GameManager::OnSpeedControlSliderValueChanged)
        .handler("OnSliderDragHandler", &GameManager::OnSliderDragHandler)
        .handler("OnSliderBeginDragHandler", &GameManager::OnSliderBeginDragHandler)
        .handler("OnSliderEndDragHandler", &GameManager::OnSliderEndDragHandler)
        .handler("onBack", &GameManager::onBack)
        .handler("onPlayStop", &GameManager::onPlayStop);
}
REGISTER_COMPONENT(GameManager);

void GameManager::onCreate() {
    Instance = this;
    const std::pair<const char*, Ref<Node>> templates[] = {
        {"beatRenderPrefab", _beatTemplate},
        {"nodeRenderPrefab", _nodeTemplate},
        {"measureRenderPrefab", _measureTemplate},
        {"chordRenderPrefab", _chordTemplate},
    };
    for (const auto& [name, original] : templates) {
        const auto size = std::ranges::find(poolSizes, std::string_view(name), &PoolSize::name);
        if (original)
            _pool.createPool(name, size->size, *original, _poolNode);
        else
            base::logError("the game scene has no template {}", name);
    }
    _loaded = loadScore();
}

bool GameManager::loadScore() {
    const AISceneManager& scenes = AISceneManager::Instance();
    const std::optional<std::string> path = scenes.GetParams("bgtPath");
    if (!path || path->empty()) {
        base::logError("the game scene was opened without a score");
        return false;
    }
    const BgtInfor info = BGTParse::parse(*path, BgtConfig(1));
    if (info.trackNum <= 0) {
        base::logError("the game could not read the score {}", *path);
        return false;
    }
    // Every track is laid out, so that the play-type switch can offer any of them at its true width.
    List<int> tracks = List<int>::ofSize(info.trackNum);
    for (int i = 0; i < info.trackNum; ++i)
        tracks[i] = i;
    const MusicScoreRender render = BGTParse::render({.spaceHeight = 32, .baseNoteWidth = 60}, tracks);
    _renderPtr = BGTParse::currentMSRenderPtr();
    MusicData& music = MusicData::Instance();
    music.SetData(render, {"", ""}, 0);
    return true;
}

void GameManager::onStart() {
    InitSprite(GameThemes::scoring);
    if (!_loaded)
        return showToast("曲谱加载失败");
    const MusicData& music = MusicData::Instance();
    const int chordTrack =
        base::parseInt(AISceneManager::Instance().GetParams("chordTrackIndex").value_or("0")).value_or(0);
    StartGame(std::max(chordTrack, 0), music.msRender, music.musicurlArr, music.intptr);
    if (!_layout) {
        // The chord track may have nothing to play; the first track that has takes its place.
        for (int i = 0; i < static_cast<int>(music.msRender.trackRenderArr.size()) && !_layout; ++i)
            StartGame(i, music.msRender, music.musicurlArr, music.intptr);
    }
    if (!_layout)
        showToast("曲谱加载失败");
    _audio.create(_renderPtr, music.msRender.trackNum);
    setPlaying(false);
    showMode();
}

void GameManager::ChangeModel() {
    // The click starts again from the restarted playhead.
    const bool playing = _playing;
    setPlaying(false);
    modelType = modelType == ModelType::Pingfen ? ModelType::Lianxi : ModelType::Pingfen;
    InitSprite(modelType == ModelType::Pingfen ? GameThemes::scoring : GameThemes::practice);
    showMode();
    if (_layout)
        Restart();
    setPlaying(playing);
}

void GameManager::showMode() {
    const bool practice = modelType == ModelType::Lianxi;
    _modeText->setText(practice ? "练习模式" : "评分模式");
    // A scored run goes at the song's own pace from its start to its end.
    _speedControlSlider->setInteractable(practice);
    _speedPart->setAlpha(practice ? 1 : 0.5f);
    _progressSlider->setInteractable(practice);
    if (!practice) {
        _speedControlSlider->setValueWithoutNotify(10);
        speedValue = 1;
        _curSpeedText->setText(base::toText(speedValue));
    }
}

void GameManager::StartGame(int index, const MusicScoreRender& render, const std::vector<std::string>&, int64_t) {
    if (index == trackindex)
        return;
    _data.GetMusic(render, hudHeight);
    _ChangeTrack(index);
}

bool GameManager::_ChangeTrack(int index) {
    returnAllNodes();
    if (!_data.GetRenderInfo(index))
        return false;
    std::string error;
    _layout = TrackLayout::of(_data.mTrackRender, &error);
    if (!_layout) {
        base::logWarning("track {} cannot be played: {}", index, error);
        return false;
    }
    trackindex = index;
    _path = BallPath::of(_layout->ballJumpToBeatPosList, _layout->speed, _layout->middleZ());
    _stringnum6Go->setActive(_layout->stringNum != 4);
    _stringnum4Go->setActive(_layout->stringNum == 4);
    // The lyric line measures nothing here: the HUD shows it as one text, without the sliding mask.
    _lyrics = LyricsLine(_data.beatRenderArr, [](std::string_view) { return 0.0f; });
    _lyricBeat = -1;
    showTuning();
    Restart();
    return true;
}

void GameManager::Restart() {
    seekTo(0);
    _progressSlider->setValueWithoutNotify(0);
}

void GameManager::OnSliderDragHandler(float value) {
    if (modelType == ModelType::Lianxi && !_playing)
        seekTo(value);
}

void GameManager::OnSpeedControlSliderValueChanged(float value) {
    if (modelType != ModelType::Lianxi)
        return;
    speedValue = value / 10;
    _curSpeedText->setText(base::toText(speedValue));
}

void GameManager::seekTo(float value) {
    if (!_layout)
        return;
    m_curtimeFloat = _layout->sumTime * std::clamp(value, 0.0f, 1.0f);
    const float x = m_curtimeFloat * _layout->speed;
    _trackRoot->setLocalPosition({-x, 0, 0});
    returnAllNodes();
    fillWindows(NodeWindow::firstBeatIndex(_data.beatWidthOffsetArr, x),
                NodeWindow::firstMeasureIndex(_data.measureRenderArr, x),
                NodeWindow::firstChordIndex(_data.chordRenderArr, x));
    _ballIndex = std::max(_path.place(x), 0);
    placeBall(x);
    lyricsRenderOfBeatRenderIndex = NodeWindow::beatAt(_data.beatWidthOffsetArr, x, _layout->beatCount - 1) + 1;
    showLyrics(x);
    showClock();
}

void GameManager::collision() {
    const int beat = lyricsRenderOfBeatRenderIndex;
    if (beat >= _layout->beatCount || m_curtimeFloat < _data.beatTimeOffsetArr[beat])
        return;
    lastReachedBeat = beat;
    ballPointAtReach = _path.points.empty() ? glm::vec3(0) : _path.points[_ballIndex];
    ++lyricsRenderOfBeatRenderIndex;
    // The blocks the ball lands on give under it; a held note goes on from the beat before and is not struck again.
    const BeatRender& reached = _data.beatRenderArr[beat];
    const int slot = beat - _beats.first;
    if (reached.noteRenderArr.empty() || startsTied(reached) || slot < 0 || slot >= std::ssize(_beats.objects))
        return;
    for (const Ref<Node>& object : _beats.objects[slot]) {
        if (object)
            tween(*object).punchPosition({0, -0.2f, 0}, 0.3f, 0, 1);
    }
}

void GameManager::showTuning() {
    const TrackRender& track = _data.mTrackRender;
    _tuneTxt->setText(GameTuning::tuningLabel(track.capo, track.tuneArr, track.instrument, track.stringNum));
}

void GameManager::showLyrics(float x) {
    const int beat = NodeWindow::beatAt(_data.beatWidthOffsetArr, x, _layout->beatCount - 1);
    if (beat == _lyricBeat)
        return;
    _lyricBeat = beat;
    // A song without words shows no empty line.
    const bool hasWords = !_lyrics.text(_lyrics.lineOf(beat)).empty();
    _lyricsBox->setActive(hasWords);
    _lyricsTxt->setText(hasWords ? _lyrics.seek(beat) : "");
}

void GameManager::give(std::vector<Ref<Node>>& objects) {
    for (const Ref<Node>& object : objects) {
        if (object)
            _pool.give(object->name(), *object);
    }
    objects.clear();
}

void GameManager::returnAllNodes() {
    for (Window* window : {&_beats, &_measures, &_chords}) {
        for (auto& objects : window->objects)
            give(objects);
        *window = {};
    }
}

void GameManager::fillWindows(int firstBeat, int firstMeasure, int firstChord) {
    const auto fill = [](Window& window, int first, int window_size, int count, auto make) {
        window.first = window.next = std::max(first, 0);
        while (window.next < std::min(window.first + window_size, count))
            window.objects.push_back(make(window.next++));
    };
    fill(_beats, firstBeat, NodeWindow::beatPrefabCount, _layout->beatCount, [this](int i) { return fillBeat(i); });
    fill(_measures, firstMeasure, NodeWindow::measurePrefabCount, _data.measureRenderArr.size(),
         [this](int i) { return fillMeasure(i); });
    fill(_chords, firstChord, NodeWindow::chordPrefabCount, _data.chordRenderArr.size(),
         [this](int i) { return fillChord(i); });
}

void GameManager::scroll(float x) {
    const float behind = x - NodeWindow::recycleMargin;
    const auto step = [&](Window& window, float end, int count, auto make) {
        if (window.objects.empty() || end >= behind)
            return;
        give(window.objects.front());
        window.objects.pop_front();
        ++window.first;
        if (window.next < count)
            window.objects.push_back(make(window.next++));
    };
    const auto beatEnd = [this](int i) { return _data.beatWidthOffsetArr[i] + _data.beatWidthArr[i]; };
    if (_beats.first < _layout->beatCount)
        step(_beats, beatEnd(_beats.first), _layout->beatCount, [this](int i) { return fillBeat(i); });
    const auto& measures = _data.measureRenderArr;
    if (_measures.first < static_cast<int>(measures.size()))
        step(_measures, measures[_measures.first].measureOffsetWidth + measures[_measures.first].measureWidth,
             measures.size(), [this](int i) { return fillMeasure(i); });
    const auto& chords = _data.chordRenderArr;
    if (_chords.first < static_cast<int>(chords.size()))
        step(_chords, chords[_chords.first].chordOffsetWidth + chords[_chords.first].chordWidth, chords.size(),
             [this](int i) { return fillChord(i); });
}

std::vector<Ref<Node>> GameManager::fillBeat(int i) {
    std::vector<Ref<Node>> shown;
    BeatRender& beat = _data.beatRenderArr[i];
    if (beat.noteRenderArr.empty())
        return shown;
    const TrackLayout& layout = *_layout;
    const float width = _data.beatWidthArr[i] * 0.92f;
    const auto place = [&](glm::vec3 base, float depth, base::Color colour, std::string digits) {
        Ref<Node> object = _pool.take("nodeRenderPrefab");
        if (!object)
            return;
        object->setParent(_beatRoot);
        const glm::vec3 size(width, TrackLayout::nodeHeight, depth - 0.06f);
        object->setLocalPosition(base + glm::vec3(0, 0, 0.03f));
        if (const NodeObjectPool::Parts* parts = _pool.parts(*object); parts && parts->mesh) {
            parts->mesh->node().setLocalPosition(size * 0.5f);
            parts->mesh->node().setLocalScale(size);
            parts->mesh->material().setColor(colour);
        }
        if (Ref<Node> number = object->find("num")) {
            number->setLocalPosition({std::min(0.35f, size.x * 0.5f), TrackLayout::nodeHeight + 0.12f, 0.1f});
            number->component<TextMesh>()->setText(std::move(digits));
        }
        shown.push_back(object);
    };
    if (isStrum(beat) && !layout.nodeRenderposzList[i].empty()) {
        const int strings =
            TrackLayout::maxNodeIndex(beat.noteRenderArr) - TrackLayout::minNodeIndex(beat.noteRenderArr) + 1;
        place(layout.nodeRenderposzList[i][0], layout.spaceHeight * strings, NoteLook::chordColorArr[0], beat.markName);
        return shown;
    }
    for (int k = 0; k < static_cast<int>(beat.noteRenderArr.size()); ++k) {
        const NoteRender& note = beat.noteRenderArr[k];
        const bool tone =
            NoteLook::isChordTone(_data.beatRenderArr, i, note.index, note.fret, layout.chordFretMeasureList);
        const base::Color colour = NoteLook::noteColour(beat, k, tone, _random);
        place(layout.nodeRenderpossList[i][k], layout.spaceHeight, colour,
              note.fret >= 0 ? base::toText(int(note.fret)) : "");
    }
    return shown;
}

std::vector<Ref<Node>> GameManager::fillMeasure(int i) {
    Ref<Node> bar = _pool.take("measureRenderPrefab");
    if (!bar)
        return {};
    bar->setParent(_measureRoot);
    bar->setLocalPosition({_data.measureRenderArr[i].measureOffsetWidth, 0, 0});
    if (Ref<Node> number = bar->find("MeasureRenderPrefabNum"))
        number->component<TextMesh>()->setText(base::toText(i));
    return {bar};
}

std::vector<Ref<Node>> GameManager::fillChord(int i) {
    const ChordRender& chord = _data.chordRenderArr[i];
    if (chord.markName.empty())
        return {};
    Ref<Node> card = _pool.take("chordRenderPrefab");
    if (!card)
        return {};
    card->setParent(_chordRoot);
    card->setLocalPosition({chord.chordOffsetWidth, chordY, chordZ});
    card->setWorldRotation(_gameCamera->node().worldRotation());
    if (Ref<Node> name = card->find("markName"))
        name->component<TextMesh>()->setText(chord.markName);
    return {card};
}

void GameManager::placeBall(float x) {
    if (_path.points.empty())
        return;
    _ballIndex = _path.step(_ballIndex, x);
    glm::vec3 point = _path.points[_ballIndex];
    point.y += _ball->node().localScale().y * 0.3f;
    _ball->node().setLocalPosition(point);
}

float GameManager::GetCurTime() const {
    return _layout ? PlayTime::curTime(_trackRoot->localPosition().x, _layout->sumLength, _layout->sumTime) : 0;
}

void GameManager::showClock() {
    _timeText->setText(PlayTime::GetTime(GetCurTime()) + " / " + PlayTime::GetTime(_data.msRender.totalTime));
}

void GameManager::InitSprite(int index) {
    const GameTheme& theme = GameThemes::at(index);
    _gameCamera->backgroundColor = theme.background;
    _ball->material().setColor(theme.ball);
    _startIcon->setColor(theme.accent);
}

void GameManager::setPlaying(bool playing) {
    _playing = playing && _layout;
    if (_playing) {
        _audio.setSpeed(speedValue);
        const MeasureRender* last = _data.measureRenderArr.find(_data.measureRenderArr.size() - 1);
        const float time = GetCurTime();
        if (last &&
            PlayTime::metronomeMayPlay(time, last->measureOffsetTime, _data.msRender.totalTime, last->numerator))
            _audio.play(time);
    } else {
        _audio.stop();
    }
    _startIcon->setSprite(Sprite::load(_playing ? "icon:pause" : "icon:play_arrow"));
}

void GameManager::update() {
    if (takeBackKey(*this))
        return onBack();
    if (!_layout || !_playing || isDragSlider)
        return;
    if (_layout->sumLength < -_trackRoot->localPosition().x) {
        setPlaying(false);
        Restart();
        return;
    }
    // The playhead follows frame time alone, so that the ball reaches each beat on its own time.
    m_curtimeFloat += Time::delta() * speedValue;
    _trackRoot->setLocalPosition({-m_curtimeFloat * _layout->speed, 0, 0});
    const float x = -_trackRoot->localPosition().x;
    scroll(x);
    placeBall(x);
    collision();
    showLyrics(x);
    _progressSlider->setValueWithoutNotify(m_curtimeFloat / _layout->sumTime);
    showClock();
}

void GameManager::onPlayStop() {
    setPlaying(!_playing);
}

void GameManager::onMetronome() {
    _audio.setMetronome(!_audio.metronome());
    _metronomeText->setText(_audio.metronome() ? "节拍器 开" : "节拍器 关");
    if (_playing && _audio.metronome())
        _audio.play(GetCurTime());
}

void GameManager::onBack() {
    AIGameEntrance::ExitGameScene();
}

void GameManager::onDestroy() {
    _audio.free();
    returnAllNodes();
    _pool.clear();
    BGTParse::bgt_freeRender();
    BGTParse::bgt_freeBgtInfor();
    if (Instance == this)
        Instance = nullptr;
}

} // namespace app
