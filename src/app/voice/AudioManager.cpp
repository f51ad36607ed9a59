/*
 * Plays whole clips on one audio source and watches that source every frame to report progress and
 * the end. The play methods for files and addresses only decide where to read from; `startLoad`
 * then clears the old clip and starts `loadAndPlay`, which installs the new clip with its
 * callbacks. Loads that will replace the clip share one task name, so `UnloadAudioData` can stop
 * whichever is under way. `_isPause` tells a paused clip from one that has ended, as the source is
 * silent in both cases.
 */
#include "app/voice/AudioManager.h"

#include "app/voice/ClipLoad.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Url.h"

using namespace engine;

namespace app {
namespace {

constexpr char LoadTask[] = "load";
// Indexed by `SoundEffect`, so the order must be that of the enum: `Right` is 2 and gives
// "/mp3/effect/Right.mp3".
constexpr std::array EffectNames{"Open", "Close", "Right", "Wrong"};

/// None for an address whose last segment is no plain file name.
std::optional<Path> cachedCopyOf(std::string_view url) {
    const std::string name = lastUrlSegment(url);
    return isPlainFileName(name) ? std::optional(cacheFolder() / "audios" / name) : std::nullopt;
}

} // namespace

void AudioManager::onCreate() {
    _audioSource = node().addComponent<AudioSource>();
}

void AudioManager::update() {
    if (!_audioSource->clip()) {
        return;
    }
    if (_audioSource->isPlaying()) {
        _onProgress(_audioSource->time(), _audioSource->clip()->length());
    } else if (!_isPause) {
        // The clip stays set after its end, so this line is reached again on later frames.
        // Emptying the callback first makes it run once, and lets it start another play whose own
        // callback is not wiped.
        std::exchange(_onEnd, {})();
    }
}

void AudioManager::PlayMp3(const std::string& mp3Path, OnMp3PlayProcess playProcess, Action playEnd) {
    if (fileExists(mp3Path)) {
        startLoad({.address = mp3Path, .playProcess = playProcess, .playEnd = playEnd});
    } else {
        PlayUrl(mp3Path, playProcess, playEnd);
    }
}

void AudioManager::PlayUrl(const std::string& mp3Url, OnMp3PlayProcess playProcess, Action playEnd) {
    const auto copy = cachedCopyOf(mp3Url);
    const bool isCached = copy && fileExists(*copy);
    // An address that gives no plain file name is downloaded on every play, since it has no place
    // in the cache.
    startLoad({.address = isCached ? copy->string() : mp3Url,
               .isDownload = !isCached,
               .playProcess = playProcess,
               .playEnd = playEnd});
}

void AudioManager::PlayAnswerMdMp3(const std::string& mp3Url, bool autoPlay, OnMp3PlayProcess playProcess,
                                   Action playEnd, OnMp3PlayLoaded playLoad) {
    logInfo("PlayMp3_________Filepath____{}", mp3Url);
    startLoad({mp3Url, !fileExists(mp3Url), autoPlay, playProcess, playEnd, playLoad});
}

void AudioManager::Play(const AudioClipPtr& clip, Action playEnd) {
    // Playing the loaded clip again keeps its progress callback; another clip, or null, clears
    // everything first.
    if (!clip || clip != _audioSource->clip()) {
        UnloadAudioData();
    }
    if (clip) {
        _isPause = false;
        _onEnd = std::move(playEnd);
        _audioSource->setClip(clip);
        _audioSource->play();
    }
}

void AudioManager::PlaySoundEffect(SoundEffect effectType) {
    UnloadAudioData();
    if (_cachedAudioClip.contains(effectType)) {
        // No clip is set at this point, so `update` reports neither progress nor an end for the
        // effect.
        _audioSource->playOneShot(_cachedAudioClip.at(effectType));
    } else {
        startTask(playAndCacheSoundEffect(effectType), LoadTask);
    }
}

void AudioManager::PlayOneShot(const std::string& path) {
    // Started without the load name, so a later play does not stop it.
    startTask(loadAndPlayOneShot(path, *_audioSource));
}

void AudioManager::PlayOrPause() {
    if (isPlaying()) {
        Pause();
    } else {
        _isPause = false;
        _audioSource->play();
    }
}

void AudioManager::Pause() {
    // A clip that has ended must not be marked as paused, or `update` would hold back its end
    // callback.
    if (isPlaying()) {
        _isPause = true;
        _audioSource->pause();
    }
}

void AudioManager::Seek(float time) {
    _audioSource->setTime(time);
}

bool AudioManager::isPlaying() const {
    return _audioSource->isPlaying();
}

void AudioManager::UnloadAudioData() {
    stopTask(LoadTask);
    _audioSource->stop();
    _audioSource->setClip(nullptr);
    _isPause = false;
    _onProgress = {};
    _onEnd = {};
    // `OnMp3PlayCall` is left alone, as it waits for a clip still to come.
    onMp3PlayErr = {};
}

void AudioManager::startLoad(Request request) {
    UnloadAudioData();
    startTask(loadAndPlay(std::move(request)), LoadTask);
}

Task AudioManager::loadAndPlay(Request request) {
    const ClipLoad load(request.address);
    co_await load.finished();
    const AudioClipPtr clip = load.clip();
    if (!clip) {
        if (request.isDownload) {
            logError("loadPlayLocalAudio failed{}", load.error());
        } else {
            logInfo("playLocalAudio________playLocalAudio failed{}", load.error());
        }
        onMp3PlayErr();
        co_return;
    }

    // Written only after the bytes have become a clip, so a download that does not decode never
    // enters the cache.
    if (const auto copy = request.isDownload ? cachedCopyOf(request.address) : std::nullopt) {
        logInfo("loadPlayLocalAudio____toFilepath____{}", copy->string());
        writeFile(*copy, load.bytes());
    }
    logInfo("{}", request.isDownload ? "loadPlayLocalAudio Play and save" : "playLocalAudio Play");
    _audioSource->setClip(clip);
    // A clip that waits for `PlayOrPause` counts as paused; otherwise `update` would take its
    // silence for the end.
    _isPause = !request.autoPlay;
    _onProgress = request.playProcess;
    _onEnd = request.playEnd;
    if (request.autoPlay) {
        _audioSource->play();
    }
    request.playLoad(clip->length());
    // Cleared before it runs, so the handler can set itself up again for the clip after this one.
    std::exchange(OnMp3PlayCall, {})(clip);
}

Task AudioManager::playAndCacheSoundEffect(SoundEffect effect) {
    const std::string path =
        packagedFile(fmt::format("/mp3/effect/{}.mp3", EffectNames.at(static_cast<size_t>(effect))));
    logInfo("playAndCacheSoundEffect________mp3Path{}", path);
    const ClipLoad load(path);
    co_await load.finished();
    if (const AudioClipPtr clip = load.clip()) {
        _cachedAudioClip[effect] = clip;
        _audioSource->setClip(clip);
        _audioSource->play();
    } else {
        logInfo("playAndCacheSoundEffect________playLocalAudio failed{}", load.error());
    }
}

} // namespace app
