#include "app/game/GameManager.h"

#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/entrance/AIGameEntrance.h"
#include "app/game/GameThemes.h"
#include "app/game/NodeWindow.h"
#include "app/game/PlayTime.h"
#include "app/game/UIManager.h"
#include "app/native/audio/AudioProcess.h"
#include "app/native/score/BGTParse.h"
#include "app/net/APIRequest.h"
#include "app/net/FileUtil.h"
#include "app/net/UsageStatistics.h"
#include "app/net/UserHelper.h"
#include "app/records/RSChordMapUtil.h"
#include "app/results/RunPanels.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/storage/Settings.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/world/ParticleSystem.h"
#include "engine/world/Physics.h"

using namespace engine;

namespace app {

using com::brisolt::Audio::AudioProcess;
using com::brisolt::BGT::BGTParse;

namespace {

/// The HUD's height in pixels, which the render's layout request is reckoned from.
constexpr float hudHeight = 750;
/// How much lighter than the background the lanes are.
constexpr float laneLightening = 0.35f;
constexpr float lyricMaskHeight = LyricsLine::maskHeight;

/// The ball's drawn path: a deep shade of the background, which reads over the lanes and over the sky above the
/// board's far edge, where the ball flies over the far strings; the scoring theme's ball is the colour of its sky.
Color pathColour(const GameTheme& theme) {
    return mix(theme.background, Color::black(), 0.4f);
}

UIManager* hud() {
    return UIManager::Instance;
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
        .field("canvas", &GameManager::_canvas)
        .field("stringnum6Go", &GameManager::_stringnum6Go)
        .field("stringnum4Go", &GameManager::_stringnum4Go)
        .field("beatTemplate", &GameManager::_beatTemplate)
        .field("nodeTemplate", &GameManager::_nodeTemplate)
        .field("lineTemplate", &GameManager::_lineTemplate)
        .field("hpsTemplate", &GameManager::_hpsTemplate)
        .field("measureTemplate", &GameManager::_measureTemplate)
        .field("chordTemplate", &GameManager::_chordTemplate)
        .field("effectTemplate", &GameManager::_effectTemplate)
        .field("ball", &GameManager::_ball)
        .field("lanes", &GameManager::_lanes)
        .field("tuneTxt", &GameManager::_tuneTxt)
        .handler("ChangeBackgroundColor", &GameManager::InitSprite);
}
REGISTER_COMPONENT(GameManager);

void GameManager::onCreate() {
    Instance = this;
    createPools();
    _feedback.setEffectRoot(_particleRoot);
    _board.setRoots({_beatRoot, _measureRoot, _chordRoot, _gameCamera, _measureTemplate});
    _loaded = loadScore();
}

void GameManager::createPools() {
    // Each pool holds enough for its window, with a few notes to a beat, and the sparks of the last landings. The
    // sparks wait under the track's particle root, the rest under the inactive pool node.
    struct Stock {
        const char* name;
        Ref<Node> GameManager::*original;
        int size;
        bool sparks = false;
    };
    const Stock stocks[] = {
        {"beatRenderPrefab", &GameManager::_beatTemplate, NodeWindow::beatPrefabCount},
        {"nodeRenderPrefab", &GameManager::_nodeTemplate, NodeWindow::beatPrefabCount * 5},
        {"linePrefab", &GameManager::_lineTemplate, NodeWindow::measurePrefabCount * 50},
        {"measureRenderPrefab", &GameManager::_measureTemplate, NodeWindow::measurePrefabCount},
        {"chordRenderPrefab", &GameManager::_chordTemplate, NodeWindow::chordPrefabCount * 3},
        {"nodeEffectParticlePrefab", &GameManager::_effectTemplate, 30, true},
        {"HpsPrefab", &GameManager::_hpsTemplate, NodeWindow::beatPrefabCount},
    };
    for (const Stock& stock : stocks) {
        if (const Ref<Node>& original = this->*stock.original)
            _pool.createPool(stock.name, stock.size, *original, stock.sparks ? _particleRoot : _poolNode);
        else
            base::logError("the game scene has no template {}", stock.name);
    }
}

bool GameManager::loadScore() {
    const AISceneManager& scenes = AISceneManager::Instance();
    const std::optional<std::string> path = scenes.GetParams("bgtPath");
    if (!path || path->empty()) {
        base::logError("the game scene was opened without a score");
        return false;
    }
    _sceneParams = scenes.currentParamsDict();
    const BgtInfor info = BGTParse::parse(*path, BgtConfig(1));
    if (info.trackNum <= 0) {
        base::logError("the game could not read the score {}", *path);
        FileUtil::forgetUnreadableScore(*path);
        return false;
    }
    BGTParse::setMusicScoreRenderIndex(arrange());
    // Every track is laid out, so that the play-type switch can offer any of them at its true width.
    List<int> tracks = List<int>::ofSize(info.trackNum);
    for (int i = 0; i < info.trackNum; ++i)
        tracks[i] = i;
    const MusicScoreRender render = BGTParse::render(boardRequest(), tracks);
    _renderPtr = BGTParse::currentMSRenderPtr();
    MusicData& music = MusicData::Instance();
    music.SetData(render, {"", ""}, 0);
    for (const TrackRender& track : music.msRender.trackRenderArr)
        _playable.push_back(TrackLayout::of(track));
    return true;
}

int GameManager::arrange() const {
    const std::string scoreId = _sceneParams.get("score_id");
    if (scoreId.empty())
        return 0;
    const int version = base::parseInt(_sceneParams.get("score_version")).value_or(0);
    const RSChordData data =
        RSChordMapUtil::dealRSChordData(UserHelper::Instance().GetCustomOpernData(scoreId), version);
    if (!data.isComplete())
        return 0;
    // The arrangement maps the chords and rhythms of the first track, whichever track the game opens on.
    const int arranged = RSChordMapUtil::arrange(0, data);
    BGTParse::excavete(0);
    return arranged;
}

void GameManager::onStart() {
    InitSprite(GameThemes::scoring);
    if (!_loaded)
        return giveUp("曲谱加载失败");
    _scoring.start(com::brisolt::Audio::CallBackDelegate(bind(&GameManager::audioCallBack)),
                   bind(&GameManager::OnGameScoreUpdate));
    const MusicData& music = MusicData::Instance();
    const int chordTrack =
        base::parseInt(AISceneManager::Instance().GetParams("chordTrackIndex").value_or("0")).value_or(0);
    StartGame(std::max(chordTrack, 0), music.msRender, music.musicurlArr, music.intptr);
    // The chord track may have nothing to play; the first track that has takes its place.
    for (int i = 0; i < std::ssize(_playable) && !_layout; ++i)
        StartGame(i, music.msRender, music.musicurlArr, music.intptr);
    if (!_layout)
        return giveUp("这首曲谱没有可以弹奏的音轨");
    _audio.create(_renderPtr, music.msRender.trackNum);
    enableES(_hasMusic);
    startMotes(music.msRender.tempo);
    hud()->InitPlayTypeViewStatus();
    hud()->SetModelType(static_cast<int>(modelType));
    // The game opens stopped, with its controls shown.
    hud()->OnClickStopButtonHandler();
}

void GameManager::giveUp(const std::string& reason) {
    // A game with nothing to play would only stand still under its controls; the page it was opened from says why.
    callAfter(0, [reason] {
        AIGameEntrance::ExitGameScene();
        showToast(reason);
    });
}

void GameManager::startMotes(int tempo) {
    const Ref<Node> motes = node().find("BgParticleSystem");
    const Ref<ParticleSystem> drift = motes ? motes->component<ParticleSystem>() : Ref<ParticleSystem>();
    if (!drift)
        return;
    // The motes drift with the song's tempo, and fill the sky from the first frame.
    drift->simulationSpeed = TrackLayout::calBackgroundParticleSpeed(tempo) * 2.5f;
    drift->play();
    for (float age = 0; age < drift->startLifetime; age += 0.25f)
        drift->simulate(0.25f);
}

void GameManager::onEnable() {
    // The first enabling is the scene's own start; later ones follow another scene, such as the tuner, that had
    // the engine's results meanwhile.
    if (++_androidEnableCount > 1 && _layout)
        _scoring.listenAgain(com::brisolt::Audio::CallBackDelegate(bind(&GameManager::audioCallBack)));
}

void GameManager::onDisable() {
    _scoring.stopListening();
}

void GameManager::onApplicationPause(bool paused) {
    base::logInfo("the ball game's app paused={}", paused);
    if (paused)
        _scoring.pauseEngine();
    else
        _scoring.resumeEngine();
}

bool GameManager::canPlayTrack(int index) const {
    return index >= 0 && index < std::ssize(_playable) && _playable[index].has_value();
}

void GameManager::ChangeModel() {
    const bool practice = modelType == ModelType::Pingfen;
    modelType = practice ? ModelType::Lianxi : ModelType::Pingfen;
    InitSprite(practice ? GameThemes::practice : GameThemes::scoring);
    UsageStatistics::event(practice ? "game-202" : "game-201", "游戏页");
    hud()->SetModelType(static_cast<int>(modelType));
    Restart();
    StopBgMusic();
}

void GameManager::StartGame(int index, const MusicScoreRender& render, const std::vector<std::string>& accompaniment,
                            int64_t) {
    if (index == trackindex)
        return;
    _data.GetMusic(render, hudHeight);
    if (!_ChangeTrack(index))
        return;
    if (accompaniment != _musicurls) {
        AddAudioTrackFileName(accompaniment);
        _musicurls = accompaniment;
    }
    isEnd = false;
    if (hud())
        hud()->startgame();
}

void GameManager::ChangeTrack(int index) {
    if (index == trackindex || !canPlayTrack(index))
        return showToast("只有一个轨道");
    const MusicData& music = MusicData::Instance();
    Restart();
    StartGame(index, music.msRender, music.musicurlArr, music.intptr);
}

bool GameManager::_ChangeTrack(int index) {
    if (!canPlayTrack(index) || !_data.GetRenderInfo(index)) {
        base::logWarning("track {} cannot be played", index);
        return false;
    }
    returnAllNodes();
    _layout = &*_playable[index];
    _board.setTrack(_data, *_layout);
    _windows.setTrack(_data);
    trackindex = index;
    _path = BallPath::of(_layout->ballJumpToBeatPosList, _layout->speed, _layout->middleZ());
    _pathLine.build(_path.drawnSegments(_layout->speed), _trackRoot, pathColour(GameThemes::at(_theme)));
    _stringnum6Go->setActive(_layout->stringNum != 4);
    _stringnum4Go->setActive(_layout->stringNum == 4);
    if (hud()) {
        hud()->ClearLyricsOnChangeMusic();
        _lyrics = LyricsLine(_data.beatRenderArr,
                             [](std::string_view text) { return hud() ? hud()->lyricWidth(text) : 0.0f; });
    }
    showTuning();
    _board.SetFinalMeasure();
    Restart();
    showFirstLyrics();
    return true;
}

void GameManager::Restart() {
    if (!_layout)
        return;
    m_curtimeFloat = 0;
    isDragSlider = true;
    seekTo(0);
    isEnd = false;
    if (hud())
        hud()->SetSliderValueHander(0);
    OnSliderEndDragHandler();
    if (modelType == ModelType::Pingfen)
        _resetGameScore();
    // A restart while the song plays, as a change of mode makes, takes the synthesiser back to the start with the
    // ball: it would go on from where the ball was, the click out of step and the song ending early.
    if (isPlaying()) {
        _stopMIDI();
        startMidiAt(0);
    }
    _pathLine.drawpathindex = 0;
    _pathLine.SetDrawPathForIndex(0, ballX(), !isPlaying());
    deleteAudioRecordFile(_audioRecordPath);
}

void GameManager::OnSliderDragHandler(float value) {
    isDragSlider = true;
    seekTo(value);
    isEnd = false;
}

void GameManager::OnSliderEndDragHandler() {
    isDragSlider = false;
    if (!_layout || !hud())
        return;
    // A seek puts the ball on its beat; the lyrics and the mask settle there.
    if (_lyrics.lineCount() > 0) {
        const float width = _lyrics.restoredMaskWidth();
        hud()->SetHightLightLyricsMaskImgSizeDeltaHandler(false, width, lyricMaskHeight, 0);
    }
    _pathLine.GetBallPathListIndex(ballX());
}

void GameManager::seekTo(float value) {
    if (!_layout)
        return;
    m_curtimeFloat = _layout->sumTime * std::clamp(value, 0.0f, 1.0f);
    const float x = m_curtimeFloat * _layout->speed;
    _trackRoot->setLocalPosition({-x, 0, 0});
    returnAllNodes();
    _windows.fillAt(x);
    SetBeatActive();
    _ballIndex = std::max(_path.place(x), 0);
    placeBall(x);
    const int beat = NodeWindow::beatAt(_data.beatWidthOffsetArr, x, _layout->beatCount - 1);
    lyricsRenderOfBeatRenderIndex = beat + 1;
    _passStart = lyricsRenderOfBeatRenderIndex;
    if (hud() && _lyrics.lineCount() > 0) {
        const std::string dragging = _lyrics.seek(beat);
        hud()->SetLyricsTextOnSliderDragHandler(dragging);
        // The line keeps its next line below it: the ball goes on from here without switching lines.
        const LyricsLine::Texts line = _lyrics.lineTexts(_lyrics.lyricsRenderIndex);
        hud()->SetLyricsTextOnSliderDragHandler(line.highlighted, line.plain, line.next);
    }
    _pathLine.GetBallPathListIndex(ballX());
    showClock();
}

void GameManager::collision() {
    const int beat = lyricsRenderOfBeatRenderIndex;
    if (beat >= _layout->beatCount || m_curtimeFloat < _data.beatTimeOffsetArr[beat])
        return;
    lastReachedBeat = beat;
    // The frame that reaches a beat shows the ball on its landing, though the playhead has gone up to a frame past.
    if (const int landing = _layout->landingOfBeat[beat]; landing >= 0) {
        const int sample =
            _path.place(_layout->ballJumpToBeatPosList[landing].x + BallPath::pathDetTime * 0.5f * _layout->speed);
        if (sample >= 0 && sample <= _ballIndex + 1)
            showBallAt(sample);
    }
    ballPointAtReach = _path.points.empty() ? glm::vec3(0) : _path.points[_shownBallIndex];
    reachLyrics(beat);
    ++lyricsRenderOfBeatRenderIndex;
    // A held note goes on from the beat before: it is neither heard for again nor struck.
    const BeatRender& reached = _data.beatRenderArr[beat];
    const std::span<const Ref<Node>> blocks = blocksOf(beat);
    if (reached.noteRenderArr.empty() || startsTied(reached) || blocks.empty())
        return;
    _scoring.send(_data.mTrackRender, beat, speedValue(),
                  (m_curtimeFloat - _data.beatTimeOffsetArr[beat]) / std::max(speedValue(), 0.01f));
    strike(reached, blocks);
}

void GameManager::strike(const BeatRender& beat, std::span<const Ref<Node>> blocks) {
    for (const Ref<Node>& object : blocks) {
        if (!object)
            continue;
        tween(*object).punchPosition({0, -0.2f, 0}, 0.3f, 0, 1);
        const NodeObjectPool::Parts* parts = _pool.parts(*object);
        if (!parts || !parts->mesh)
            continue;
        // A strum sparks where the ball lands on it, a note on top of its own block.
        const glm::vec3 at = isStrum(beat) ? glm::vec3(_ball->node().worldPosition())
                                           : glm::vec3(parts->mesh->node().worldPosition()) +
                                                 glm::vec3(0, TrackLayout::nodeHeight * 0.5f, 0);
        _feedback.sparks(at, parts->mesh->material().color());
    }
}

void GameManager::audioCallBack(int status, int index, int isExistEndPoint, int offsetTime, int, int) {
    base::logInfo("audioCallBack status={} index={} isExistEndPoint={} offsetTime={}", status, index, isExistEndPoint,
                  offsetTime);
    _audioCallBack(GameScoring::gradedStatus(status, offsetTime, ApplicationData::Instance().sfftFlag), index);
}

void GameManager::callFromJava(const std::string& text) {
    if (text.empty())
        return;
    base::logInfo("CallFromJava__________________{}", text);
    if (const std::optional<BeatEvents::Verdict> verdict = BeatEvents::parseHostMessage(text))
        _audioCallBack(verdict->status, verdict->beatIndex);
}

void GameManager::_audioCallBack(int status, int index) {
    // The engine answers a beat after it has sounded. Once the ball has gone back, an answer on a beat that it
    // reached before is not the player's in this pass, and would judge and count a beat still to come.
    if (index < _passStart || index >= lyricsRenderOfBeatRenderIndex)
        return base::logInfo("the verdict on beat {} belongs to a pass before the last restart or seek", index);
    if (modelType == ModelType::Pingfen)
        _scoring.score(status);
    const std::span<const Ref<Node>> blocks = blocksOf(index);
    if (blocks.empty())
        return base::logInfo("beat == null");
    if (status != BeatFeedback::missed)
        _feedback.succeed(blocks, status);
    else
        _feedback.error(blocks);
}

void GameManager::OnGameScoreUpdate(const GameScore& snapshot) {
    _scoring.onUpdate(snapshot);
    if (hud())
        hud()->SetScore(_scoring.totalScore());
}

void GameManager::_resetGameScore() {
    _scoring.reset();
    if (hud())
        hud()->SetScore(0);
}

void GameManager::showTuning() {
    const TrackRender& track = _data.mTrackRender;
    _tuneTxt->setText(GameTuning::tuningLabel(track.capo, track.tuneArr, track.instrument, track.stringNum));
}

void GameManager::showFirstLyrics() {
    if (!hud())
        return;
    if (const std::optional<LyricsLine::Texts> first = _lyrics.firstTexts()) {
        hud()->SetLyricsTextOnSliderDragHandler(first->highlighted, first->plain, first->next);
        hud()->SetHightLightLyricsMaskImgSizeDeltaHandler(false, LyricsLine::fullMaskWidth, lyricMaskHeight, 0);
    }
}

void GameManager::reachLyrics(int beat) {
    if (!hud() || _lyrics.lineCount() == 0)
        return;
    const LyricsLine::Reach reach = _lyrics.reach(beat);
    if (reach.line) {
        hud()->SetLyricsTextOnSliderDragHandler(reach.line->highlighted, reach.line->plain, reach.line->next);
        hud()->SetHightLightLyricsMaskImgSizeDeltaHandler(false, reach.maskWidth, lyricMaskHeight, 0);
    }
    // The syllable is uncovered over its beat as the player hears it, at any pace.
    if (reach.moveTo)
        hud()->SetHightLightLyricsMaskImgSizeDeltaHandler(true, *reach.moveTo, lyricMaskHeight,
                                                          reach.seconds / std::max(speedValue(), 0.01f));
}

void GameManager::returnAllNodes() {
    _windows.clear();
    _feedback.clear();
}

void GameManager::SetBeatActive() {
    _windows.showOnScreen(_trackRoot->localPosition().x, static_cast<float>(_gameCamera->node().worldPosition().x));
}

void GameManager::placeBall(float x) {
    if (_path.points.empty())
        return;
    _ballIndex = _path.step(_ballIndex, x);
    showBallAt(_ballIndex);
}

void GameManager::showBallAt(int sample) {
    _shownBallIndex = sample;
    glm::vec3 point = _path.points[sample];
    point.y += _ball->node().localScale().y * 0.3f;
    _ball->node().setLocalPosition(point);
}

float GameManager::ballX() const {
    return _path.points.empty() ? 0 : _path.points[std::clamp<size_t>(_ballIndex, 0, _path.points.size() - 1)].x;
}

float GameManager::GetCurTime() const {
    return _layout ? PlayTime::curTime(_trackRoot->localPosition().x, _layout->sumLength, _layout->sumTime) : 0;
}

float GameManager::speedValue() const {
    return hud() ? hud()->speedValue : 1;
}

void GameManager::showClock() {
    if (hud())
        hud()->SetTime(PlayTime::GetTime(GetCurTime()) + " / " + PlayTime::GetTime(_data.msRender.totalTime));
}

void GameManager::InitSprite(int index) {
    _theme = index;
    const GameTheme& theme = GameThemes::at(index);
    killTweens(*_gameCamera);
    // The lanes are the background lightened, drawn solid: a see-through board the width of the screen costs more
    // than anything else on it.
    tween(*_gameCamera)
        .to([](Camera& camera) { return camera.backgroundColor; },
            [lanes = _lanes](Camera& camera, Color colour) {
                camera.backgroundColor = colour;
                for (const Ref<MeshRenderer>& lane : lanes) {
                    if (lane)
                        lane->material().setColor(mix(colour, Color::white(), laneLightening));
                }
            },
            theme.background, 2)
        .ease(Ease::OutCirc);
    _ball->material().setColor(theme.ball);
    _pathLine.setColour(pathColour(theme));
    if (hud())
        hud()->setTheme(theme);
}

bool GameManager::metronomeMayPlay(float time) const {
    const MeasureRender* last = _data.measureRenderArr.find(_data.measureRenderArr.size() - 1);
    return last && PlayTime::metronomeMayPlay(time, last->measureOffsetTime, _data.msRender.totalTime, last->numerator);
}

void GameManager::AddAudioTrackFileName(const std::vector<std::string>& list) {
    // The file is the second entry, or the only one; the game opens with two empty entries, and so stays silent.
    _hasMusic = false;
    if (list.empty())
        return;
    const std::string& file = list.size() == 1 ? list[0] : list[1];
    if (file.empty())
        return;
    _hasMusic = true;
    AudioProcess::addAudioTrackFileName(file, base::truncateToInt(_data.msRender.totalTime), {});
}

void GameManager::followAccompaniment() {
    if (!_hasMusic)
        return;
    // The accompaniment starts with the song, after the lead-in measure.
    const float head = BGTParse::getHeadMeasureTime(_data.msRender, 1);
    if (GetCurTime() < head) {
        _isheadtime = false;
    } else if (!_isheadtime && isPlaying()) {
        if (hud()->isBackgroundMusic == 1)
            PlayBgMusicAtTime(GetCurTime());
        _isheadtime = true;
    }
}

void GameManager::PlayBgMusicAtTime(float time) {
    const float head = BGTParse::getHeadMeasureTime(_data.msRender, 1);
    if (!_hasMusic || !PlayTime::accompanimentMayPlay(time, head, speedValue()))
        return;
    AudioProcess::setTrackStartTime(0, time - head);
    AudioProcess::playAllTracks();
}

void GameManager::StopBgMusic() {
    AudioProcess::stopAllTracks();
}

void GameManager::enableES(bool on) {
    AudioProcess::enableES(on ? 1 : 0);
}

void GameManager::_PlayMIDI(float time) {
    _audio.setSpeed(speedValue());
    _audio.play(time);
}

void GameManager::_stopMIDI() {
    _audio.stop();
}

void GameManager::_setMidiSpeed(float speed) {
    _audio.setSpeed(speed);
}

void GameManager::startMidiAt(float time) {
    const bool clicks = hud() && hud()->isTempo == 1 && metronomeMayPlay(time);
    if (clicks || playsAlong())
        _PlayMIDI(time);
}

void GameManager::turnOnMetronome() {
    _audio.setMetronome(true);
    if (isPlaying())
        startMidiAt(GetCurTime());
}

void GameManager::turnOffMetronome() {
    _audio.setMetronome(false);
}

void GameManager::_turnOnTrack(int track) {
    _audio.setTrack(track, true);
}

void GameManager::_turnOffTrack(int track) {
    _audio.setTrack(track, false);
}

void GameManager::_turnOnAllTrack() {
    _audio.setScoreTracks(true);
}

void GameManager::_turnOffAllTrack() {
    _audio.setScoreTracks(false);
}

void GameManager::PauseRecord() {
    if (modelType == ModelType::Pingfen)
        base::logInfo("pauseAudioRecorder");
}

void GameManager::StopRecord() {
    if (modelType == ModelType::Pingfen)
        base::logInfo("stopAudioRecorder");
}

void GameManager::createAudioRecorder() {
    base::logInfo("createAudioRecorder");
}

void GameManager::encodeAudioWavToMp3() {
    base::logInfo("encodeAudioWavToMp3: {}/{}.mp3", _recordFolder, _recordName);
}

void GameManager::Mp3EncodeSuccess() {
    base::logInfo("Mp3EncodeSuccess");
}

void GameManager::freeAudioRecorder() {
    base::logInfo("freeAudioRecorder");
}

void GameManager::deleteAudioRecordFile(const std::string& path) {
    base::logInfo("deleteAudioRecordFile: {}", path);
    if (!path.empty() && base::fileExists(path))
        base::removePath(path);
}

void GameManager::ShowOrHidePath(bool stopped) {
    _pathLine.ShowOrHidePath(stopped, ballX());
}

void GameManager::playAlong() {
    _audio.playAlong(trackindex);
}

bool GameManager::isPlaying() const {
    return hud() && !hud()->isGameStop && _layout != nullptr;
}

void GameManager::setPlaying(bool playing) {
    if (hud() && playing != isPlaying())
        hud()->OnClickStopButtonHandler();
}

void GameManager::update() {
    if (!_layout)
        return;
    if (!isPlaying() && Input::touchCount() > 0 && Input::touch(0).phase == TouchPhase::Began &&
        !EventSystem::selected())
        onChordTap(Input::touch(0).position);
    showClock();
    if (!isPlaying() || isDragSlider)
        return;
    hud()->SetSliderValueHander(m_curtimeFloat / _layout->sumTime);
    followAccompaniment();
    if (_layout->sumLength >= -_trackRoot->localPosition().x) {
        step(Time::delta());
    } else if (!isEnd) {
        isEnd = true;
        SendEnd();
    }
}

void GameManager::onChordTap(Vec2 point) {
    const std::optional<RaycastHit> hit = Physics::raycast(_gameCamera->screenPointToRay(point));
    const Node* card = hit && hit->node ? hit->node->parent() : nullptr;
    if (card && card->name() != "chordRenderPrefab")
        card = card->parent();
    if (!card || card->name() != "chordRenderPrefab")
        return;
    // A diagram stands where its chord starts on the track.
    const float x = card->localPosition().x;
    const auto& chords = _data.chordRenderArr;
    const auto tapped = std::ranges::find_if(
        chords, [x](const ChordRender& chord) { return std::abs(chord.chordOffsetWidth - x) < 1e-3f; });
    if (tapped == chords.end())
        return;
    base::logInfo("click chord {}", tapped->markName);
    settings().setInt("GameSceneTipShow", 1);
}

void GameManager::step(float seconds) {
    // The playhead follows frame time alone, so that the ball reaches each beat on its own time.
    m_curtimeFloat += seconds * speedValue();
    _trackRoot->setLocalPosition({-m_curtimeFloat * _layout->speed, 0, 0});
    const float x = -_trackRoot->localPosition().x;
    _windows.scroll(x);
    SetBeatActive();
    placeBall(x);
    collision();
    _pathLine.SetBallLine(ballX(), !isPlaying(), isDragSlider);
}

void GameManager::SendEnd() {
    if (modelType == ModelType::Pingfen) {
        base::logError("SendEnd");
        if (!_resultPanel)
            _resultPanel = &Templates::instantiate(GameResultView::templatePath, _canvas);
        _resultPanel->setActive(true);
        _resultPanel->setAsLastSibling();
        GameResultView& result = _resultPanel->require<GameResultView>();
        result.onClose = bind(&GameManager::OnGameResultCloseClick);
        const Action playAgain = bind(&GameManager::OnGameResultPlayAgainClick);
        // The demo score has no record to post a result for: its run is shown, and goes nowhere.
        if (_sceneParams.get("score_id").empty()) {
            result.showUnposted(_sceneParams, _scoring.gameScore(), playAgain);
        } else {
            showSpinner("正在提交成绩！", result.noticePlace());
            _sceneParams.set("duration", base::toText(_data.msRender.totalTime));
            result.showPanel(_sceneParams, _scoring.gameScore(), playAgain, GameResultView::soundFile,
                             GameResultView::tablatureScore);
            APIRequest::Create()->Send(Post, "score/playresult", {}, bind(&GameManager::postPlayResultCallback));
        }
    }
    hud()->isGameStop = false;
    hud()->OnClickStopButtonHandler();
    Restart();
}

void GameManager::OnGameResultPlayAgainClick() {
    if (hud()) {
        hud()->isGameStop = true;
        hud()->OnClickStopButtonHandler();
    }
    UsageStatistics::event("game-211", "游戏页");
}

void GameManager::OnGameResultCloseClick() {
    UsageStatistics::event("game-212", "游戏页");
}

void GameManager::postPlayResultCallback(const APIReply& reply) {
    hideToast();
    // Over the result, where it covers none of it, while that is shown.
    const GameResultView* result = _resultPanel ? _resultPanel->findComponent<GameResultView>() : nullptr;
    const Ref<Node> place = result ? result->noticePlace() : Ref<Node>();
    if (!reply.isSuccess) {
        base::logError("请求报错 ,msg={}", reply.responseText);
        return showToast("请求报错 ", place);
    }
    if (reply.json["errorcode"].asInt() != 0)
        showToast(
            fmt::format("请求报错 error={},message={}", reply.json["error"].asText(), reply.json["message"].asText()),
            place);
}

void GameManager::onDestroy() {
    _audio.free();
    returnAllNodes();
    _pathLine.destroy();
    _pool.clear();
    _scoring.free();
    BGTParse::bgt_freeRender();
    BGTParse::bgt_freeBgtInfor();
    if (Instance == this)
        Instance = nullptr;
}

} // namespace app
