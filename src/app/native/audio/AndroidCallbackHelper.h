// Receives the audio engine's results and the host's volume and headset events, and hands them to their listeners.
#pragma once

#include "app/native/audio/AudioTypes.h"
#include "engine/scene/Component.h"

namespace app::com::brisolt::Audio {

/// Messages are addressed to its node, "AndroidCallbackHelper". One that is empty or malformed is dropped.
class AndroidCallbackHelper : public engine::Component {
public:
    using OnVolumeChange = engine::Callback<void(int volume)>;
    using OnHeadStatusCallback = engine::Callback<void(int status)>;

    /// Which kind of recognition result is passed on.
    enum AudioMode { NoneMode = -1, TunerMode, StaveMode, ChordMode };

    static void describe(engine::Schema<AndroidCallbackHelper> schema);
    /// Made at first use; it survives scene changes.
    static AndroidCallbackHelper& instance();
    void init();

    void setAudioMode(AudioMode mode) { _audioMode = mode; }
    void setTunerCallback(TuneCallBackDelegate listener) { _tunerCallback = std::move(listener); }
    void setStaveCallback(CallBackDelegate listener) { _staveCallback = std::move(listener); }
    void setChordCallback(ChordCallBackDelegateLocal listener) { _chordCallback = std::move(listener); }
    void setVolumeCallback(RecordVolumeDelegate listener) { _volumeCallback = std::move(listener); }
    void setPlayOverCallback(PlayEndCallbackDelegate listener) { _playOverCallback = std::move(listener); }

    void playCallFromJava(std::string_view payload);
    void staveCallFromJava(std::string_view payload);
    void tunerCallFromJava(std::string_view payload);
    void chordCallFromJava(std::string_view payload);
    void volumeCallFromJava(std::string_view payload);
    void audioDelayCallFromJava(std::string_view payload);
    void volumeChangeFromJava(std::string_view payload);
    void headsetStatusCallFromJava(std::string_view payload);

    /// Fetches the engine's results.
    void update() override;
    /// Looks for results while the audio engine that sends them lives.
    std::optional<double> updateDueIn() const override;

    TuneCallBackDelegate delayTimeCallback; ///< Its second argument is the latency.
    OnVolumeChange onVolumeChange;
    OnHeadStatusCallback onHeadStatusCallback;

private:
    AudioMode _audioMode = NoneMode;
    TuneCallBackDelegate _tunerCallback;
    CallBackDelegate _staveCallback;
    ChordCallBackDelegateLocal _chordCallback;
    RecordVolumeDelegate _volumeCallback;
    PlayEndCallbackDelegate _playOverCallback;
};

} // namespace app::com::brisolt::Audio
