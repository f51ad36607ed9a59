// Plays single MP3 files outside the audio engine's track player, and stores the clips that the clip writer makes.
#pragma once

#include "app/core/Singleton.h"
#include "engine/sound/AudioSource.h"

namespace app {

/// A callback runs when its clip's length has passed, even if another clip has cut that one off. It does not run when
/// the file cannot be read or written.
class AITTSAudioPlayer : public SceneSingleton<AITTSAudioPlayer> {
public:
    void onCreate() override;

    void playMp3(const std::string& filePath, engine::Action callback);
    /// These two also drop every pending callback.
    void playData(const base::Bytes& mp3data, engine::Action callback);
    /// `name` must be a plain file name; the clip goes into the packaged base-course folder.
    void writeLocalMp3(const std::string& name, const base::Bytes& mp3data, engine::Action callback);
    void StopMp3();

    // To be started on this component.

    engine::Task loadPlayLocalAudio(std::string mp3Url, engine::Action callback);
    engine::Task AudioPlayFinished(float time, engine::Action callback);
    engine::Task LoadAndPlayOneShotMusic(std::string filepath);

private:
    void storeAndPlay(const std::string& path, const base::Bytes& mp3data, engine::Action callback);

    engine::Ref<engine::AudioSource> _audioSource;
};

} // namespace app
