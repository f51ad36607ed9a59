// The earlier, simpler tuner view: a cursor with three digits, and no guidance.
#pragma once

#include "app/tools/tuner/TunerView.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace app {

class GuitarTuner : public TunerView {
public:
    /// A hidden view.
    static GuitarTuner& Create();

    void startTune() override;
    void setRecognizeEnable(bool enable) override;
    /// Loads the six reference notes and the sound of success.
    void nouserInit();

    std::vector<engine::AudioClipPtr> audioClips;

    /// The sprite of one digit of the offset, in the tablature's own letters; the launch connects it.
    static inline engine::Callback<engine::Sprite(std::string_view digit)> digitSprite;

private:
    void tuneCallBack(float frequency) override;
    engine::Node& createModel() override;
    void onStringClick(int index, bool check) override;
    void showOffset(float offset, float pixels) override;
    void fadeCursor(float share) override;
    void resetCursor() override;
    void showCursorTextByImg(float offset);
};

} // namespace app
