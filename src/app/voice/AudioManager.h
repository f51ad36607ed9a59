// The app's one player for whole MP3 files, local or downloaded, and for sound effects.
#pragma once

#include "app/core/Singleton.h"
#include "engine/sound/AudioSource.h"

#include <map>

namespace app {

/// It plays one clip at a time: every play but `PlayOneShot` replaces the clip before it, loaded or still loading, and
/// drops that clip's callbacks. Progress is reported every frame, and the end once, the first time the clip plays out.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    enum class SoundEffect { Open, Close, Right, Wrong };

    using OnMp3PlayProcess = engine::Callback<void(float time, float totalTime)>;
    using OnMp3PlayLoaded = engine::Callback<void(float totalTime)>;
    using OnMp3PlayDel = engine::Callback<void(const engine::AudioClipPtr& clip)>;

    void onCreate() override;
    void update() override;

    /// A local file, or else as `PlayUrl`.
    void PlayMp3(const std::string& mp3Path, OnMp3PlayProcess playProcess = {}, engine::Action playEnd = {});
    /// The cached copy, or else it is downloaded and cached.
    void PlayUrl(const std::string& mp3Url, OnMp3PlayProcess playProcess = {}, engine::Action playEnd = {});
    /// Downloads even what is cached. Without `autoPlay` the clip waits, paused, for `PlayOrPause`.
    void PlayAnswerMdMp3(const std::string& mp3Url, bool autoPlay, OnMp3PlayProcess playProcess, engine::Action playEnd,
                         OnMp3PlayLoaded playLoad);
    void Play(const engine::AudioClipPtr& clip, engine::Action playEnd = {});
    void PlaySoundEffect(SoundEffect effectType);
    void PlayOpenSound() { PlaySoundEffect(SoundEffect::Open); }
    /// Only stops what is playing.
    void PlayRightSound() { UnloadAudioData(); }
    /// Over whatever is playing.
    void PlayOneShot(const std::string& path);

    /// A clip that has ended begins again.
    void PlayOrPause();
    void Pause();
    void Seek(float time);
    bool isPlaying() const;
    void StopMp3() { UnloadAudioData(); }
    void UnloadAudioData();

    /// Gets the next clip that finishes loading, and is then cleared.
    OnMp3PlayDel OnMp3PlayCall;
    /// Set it after starting a play, to hear that the load failed.
    engine::Action onMp3PlayErr;

private:
    struct Request {
        std::string address;
        bool isDownload = false;
        bool autoPlay = true;
        OnMp3PlayProcess playProcess;
        engine::Action playEnd;
        OnMp3PlayLoaded playLoad;
    };

    void startLoad(Request request);
    engine::Task loadAndPlay(Request request);
    engine::Task playAndCacheSoundEffect(SoundEffect effect);

    engine::Ref<engine::AudioSource> _audioSource;
    std::map<SoundEffect, engine::AudioClipPtr> _cachedAudioClip;
    OnMp3PlayProcess _onProgress;
    engine::Action _onEnd;
    bool _isPause = false;
};

} // namespace app
