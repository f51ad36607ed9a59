/*
 * Plays one clip at a time through a single audio source, loading it in a named task from a file,
 * the cache folder or the network. Both public ways to play an mp3 end in `startLoading`, which
 * stops what went before and starts `loadAndPlay`; that hands the clip to the source and then
 * installs the listeners. From there `update` polls the source and reports progress and the end.
 */
#include "app/core/resources/CommonAudioManager.h"

#include "app/core/util/UtilTools.h"
#include "base/Paths.h"
#include "engine/http/HttpCall.h"

using namespace engine;

namespace app::com::brisolt::common {

namespace {

constexpr const char* loadingTask = "load";

Path fileOf(SoundEffect effect) {
    // In the order of `SoundEffect`, whose value is the index: Right is 2 and gives
    // "/mp3/Right.mp3". An effect added there needs its name here, or `at` throws.
    constexpr std::array names{"Open", "Close", "Right", "Wrong"};
    return packagedFile(fmt::format("/mp3/{}.mp3", names.at(static_cast<size_t>(effect))));
}

} // namespace

std::string AudioManager::getLastPath(std::string_view url) {
    return UtilTools::getLastPath(url);
}

void AudioManager::PlayLocalMp3(const std::string& mp3Path, OnMp3PlayProcess progress, OnMp3PlayEnd end) {
    if (fileExists(mp3Path))
        startLoading(mp3Path, std::nullopt, {progress, end});
    else
        PlayUrl(mp3Path, progress, end);
}

void AudioManager::PlayUrl(const std::string& mp3Url, OnMp3PlayProcess progress, OnMp3PlayEnd end) {
    const Path cached = cacheFolder() / "audios" / getLastPath(mp3Url);
    if (fileExists(cached))
        startLoading(cached, std::nullopt, {progress, end});
    else
        startLoading(mp3Url, cached, {progress, end});
}

void AudioManager::startLoading(std::string address, std::optional<Path> cacheFile, Listeners listeners) {
    // Ends an earlier load as well, so two loads cannot compete for the source.
    StopMp3();
    startTask(loadAndPlay(std::move(address), std::move(cacheFile), std::move(listeners)), loadingTask);
}

Task AudioManager::loadAndPlay(std::string address, std::optional<Path> cacheFile, Listeners listeners) {
    const std::shared_ptr<HttpCall> call = HttpCall::read(address);
    co_await endOf(call);

    const HttpResponse& response = call->response();
    const AudioClipPtr clip =
        response.isSuccess() ? AudioClip::fromBytes(Bytes(response.body.begin(), response.body.end())) : nullptr;
    // Covers a failed request and content that gives no clip. The listeners passed in are dropped
    // here, so a failure reaches `onMp3PlayErr` and not the end callback.
    if (!clip) {
        if (cacheFile)
            logError("loadPlayLocalAudio failed{}", response.error);
        else
            logInfo("playLocalAudio________playLocalAudio failed{}", response.error);
        onMp3PlayErr();
        co_return;
    }

    PlayAudioClip(clip);
    // Must follow `PlayAudioClip`, which clears the listeners.
    _listeners = std::move(listeners);
    // Saved only once the bytes have given a clip, so an error page sent in place of an mp3 does
    // not stay in the cache.
    if (cacheFile) {
        logInfo("loadPlayLocalAudio____toFilepath____{}", cacheFile->string());
        writeFile(*cacheFile, response.body);
    }
    logInfo("{}", cacheFile ? "loadPlayLocalAudio Play and save" : "playLocalAudio Play");
    // Emptied before the call, so the callback may set itself up again for the next clip.
    std::exchange(OnMp3PlayCall, nullptr)(clip);
}

void AudioManager::StopMp3() {
    stopTask(loadingTask);
    _listeners = {};
    _audioSource.setClip(nullptr);
}

void AudioManager::PlaySoundEffect(SoundEffect effect) {
    _listeners = {};
    AudioClipPtr& clip = cachedAudioClip[effect];
    if (clip)
        return _audioSource.playOneShot(clip);

    logInfo("playAndCacheSoundEffect________mp3Path{}", fileOf(effect).string());
    // A failed load leaves the slot null, so the next play of this effect tries the file again.
    clip = AudioClip::fromFile(fileOf(effect));
    if (!clip)
        logInfo("playAndCacheSoundEffect________playLocalAudio failed");
    PlayAudioClip(clip);
}

void AudioManager::PlayAudioClip(const AudioClipPtr& clip) {
    _listeners = {};
    if (!clip)
        return;
    _audioSource.setClip(clip);
    _audioSource.play();
}

void AudioManager::update() {
    if (!_listeners.end || !_audioSource.clip())
        return;
    if (isPlaying())
        return _listeners.progress(_audioSource.time(), _audioSource.clip()->length());
    logInfo("mp3 play end");
    // Cleared before the call: the end is reported once, and listeners of a clip that the callback
    // itself starts are not wiped afterwards.
    std::exchange(_listeners, {}).end();
}

} // namespace app::com::brisolt::common
