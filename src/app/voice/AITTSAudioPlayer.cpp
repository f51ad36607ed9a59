/*
 * Plays one MP3 at a time on an audio source that it adds to its own node, and runs the caller's
 * callback once the clip's length has passed. Clips given as bytes are first written to a file and
 * then take the same path as a clip that is already on disk. Loading and waiting run as tasks of
 * this component, so stopping its tasks also drops the callbacks still waiting.
 */
#include "app/voice/AITTSAudioPlayer.h"

#include "app/voice/ClipLoad.h"
#include "app/voice/prompts/AITLocalizationConfig.h"
#include "base/Log.h"
#include "base/Paths.h"

using namespace engine;

namespace app {

void AITTSAudioPlayer::onCreate() {
    _audioSource = node().addComponent<AudioSource>();
}

void AITTSAudioPlayer::playMp3(const std::string& filePath, Action callback) {
    startTask(loadPlayLocalAudio(filePath, std::move(callback)));
}

void AITTSAudioPlayer::playData(const Bytes& mp3data, Action callback) {
    storeAndPlay(dataFolder() / "temp.mp3", mp3data, std::move(callback));
}

void AITTSAudioPlayer::writeLocalMp3(const std::string& name, const Bytes& mp3data, Action callback) {
    if (plainFileName(name) != name) {
        logError("\"{}\" cannot be the name of a clip", name);
        return;
    }
    storeAndPlay(AITLocalizationConfig::baseCoursePath() + name + ".mp3", mp3data, std::move(callback));
}

void AITTSAudioPlayer::StopMp3() {
    if (_audioSource->isPlaying()) {
        _audioSource->setClip(nullptr);
    }
    // Ends a load in progress too, which would otherwise begin to play after the stop.
    stopAllTasks();
}

Task AITTSAudioPlayer::loadPlayLocalAudio(std::string mp3Url, Action callback) {
    const ClipLoad load(mp3Url);
    co_await load.finished();
    const AudioClipPtr clip = load.clip();
    if (!clip) {
        logInfo("loadPlayLocalAudio failed");
        co_return;
    }
    _audioSource->setClip(clip);
    _audioSource->play();
    co_await AudioPlayFinished(clip->length(), callback);
}

Task AITTSAudioPlayer::AudioPlayFinished(float time, Action callback) {
    co_await seconds(time);
    callback();
}

Task AITTSAudioPlayer::LoadAndPlayOneShotMusic(std::string filepath) {
    return loadAndPlayOneShot(std::move(filepath), *_audioSource);
}

void AITTSAudioPlayer::storeAndPlay(const std::string& path, const Bytes& mp3data, Action callback) {
    if (writeFile(path, mp3data)) {
        // Comes after the write, so a failed write leaves the waiting callbacks in place.
        stopAllTasks();
        playMp3(path, std::move(callback));
    }
}

} // namespace app
