// A self-contained player for one mp3 at a time and four short effects. It shares nothing with the app's main player.
#pragma once

#include "app/core/Singleton.h"
#include "engine/audio/ClipPlayer.h"

#include <map>

namespace app::com::brisolt::common {

enum class SoundEffect { Open, Close, Right, Wrong };

/// Starting or stopping anything drops the callbacks of what played before.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    using OnMp3PlayProcess = engine::Callback<void(float time, float totalTime)>;
    using OnMp3PlayEnd = engine::Callback<void()>;
    using OnMp3PlayDelegate = engine::Callback<void(const engine::AudioClipPtr& clip)>;

    static std::string getLastPath(std::string_view url);

    /// Plays the file or, when there is none, takes the path for an address. Progress is reported only together with
    /// an end callback.
    void PlayLocalMp3(const std::string& mp3Path, OnMp3PlayProcess progress = {}, OnMp3PlayEnd end = {});
    /// From the cache folder, or else from the network into it.
    void PlayUrl(const std::string& mp3Url, OnMp3PlayProcess progress = {}, OnMp3PlayEnd end = {});
    void StopMp3();
    bool isPlaying() const { return _audioSource.isPlaying(); }

    /// The first play of an effect takes over the player; later ones sound over whatever plays.
    void PlaySoundEffect(SoundEffect effect);
    void PlayOpenSound() { PlaySoundEffect(SoundEffect::Open); }
    void PlayRightSound() { PlaySoundEffect(SoundEffect::Right); }
    void PlayAudioClip(const engine::AudioClipPtr& clip);

    void update() override;

    /// Gets the next clip that is loaded for playing, once.
    OnMp3PlayDelegate OnMp3PlayCall;
    engine::Action onMp3PlayErr;

private:
    struct Listeners {
        OnMp3PlayProcess progress;
        OnMp3PlayEnd end;
    };

    void startLoading(std::string address, std::optional<base::Path> cacheFile, Listeners listeners);
    engine::Task loadAndPlay(std::string address, std::optional<base::Path> cacheFile, Listeners listeners);

    engine::ClipPlayer _audioSource;
    std::map<SoundEffect, engine::AudioClipPtr> cachedAudioClip;
    Listeners _listeners;
};

} // namespace app::com::brisolt::common
