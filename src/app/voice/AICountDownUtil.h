// The count-in: one bar of counts, shown, clicked and perhaps spoken, before a run starts.
#pragma once

#include "app/core/Singleton.h"

namespace engine {
class Text;
}

namespace app {

/// A scene gets its view with `<include src="Prefabs/AICountDownUtil"/>`. The clicks need `MidiUtil::InitMidi`.
class AICountDownUtil : public SceneNormalSingleton<AICountDownUtil> {
public:
    using CountDownDelegate = engine::Callback<void(int count, float tempoTime)>;

    static void describe(engine::Schema<AICountDownUtil> schema);

    /// Replaces a count that is running. At the end the view is hidden and `doneCallback` runs; without one it stays.
    /// Spoken counts are clicked too.
    void Begin(int tempo, int numerator, int denominator, engine::Action doneCallback,
               CountDownDelegate updateCallback = {}, bool isSpeak = true, bool isMidi = true);
    /// Hides the view, and never calls back.
    void Cancel();
    void Pause();
    /// Counts again from the top.
    void Resume();
    bool IsCounting() const { return _isCounting; }

    void onDisable() override { _isCounting = false; }

private:
    engine::Task beginCountDown();
    void sound(int count) const;

    engine::Ref<engine::Text> _countDownText;
    int _countDownTimes = 6;
    float _perTempoTime = 0;
    engine::Action _doneCallback;
    CountDownDelegate _updateCallback;
    bool _isSpeak = true;
    bool _isMidi = true;
    bool _isCounting = false;
};

} // namespace app
