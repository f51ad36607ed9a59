// The tuner: a dial with tails over the instrument's head, choosing the string by itself or by hand.
#pragma once

#include "app/tools/tuner/TunerGuide.h"
#include "app/tools/tuner/TunerView.h"
#include "app/widgets/controls/StateButtons.h"
#include "engine/graphics/Text.h"

namespace app {

class TunerLand : public TunerView {
public:
    static void describe(engine::Schema<TunerLand> schema);

    /// The string count of the track that is being practised, or 0; the launch connects it.
    static inline engine::Callback<int()> practiceStringCount;

    /// A hidden tuner, for a lesson screen to embed.
    static TunerLand& Create();

    void setTunerInfo(const TunerInfo& info) override;
    void setPracticeRuleArr(PracticeRules rules) override;
    void setAutoMode(bool isAuto) { setAutoMode(isAuto, currentIndex); }
    void setAutoMode(bool isAuto, int index);
    /// Takes the choice of the string away from the user, for a guide.
    void leadTo(int index);
    /// The last string that is asked for; -1 when none is.
    int getMaxStringIndex() const;

    void startTune() override;
    void stopTune() override;
    void setRecognizeEnable(bool enable) override;
    void holdUpClick(bool hold) { coverObj->setActive(hold); }
    void Hidden() override;

    bool isAllRight() const;
    TunerGuide& guide() const { return *_guide; }

    bool isInTunerScene = false;
    bool isDoTunering = false;

private:
    void onCreate() override;
    void onCoverClick();

    void tuneCallBack(float frequency) override;
    engine::Node& createModel() override;
    void onStringClick(int index, bool check) override;
    void showOffset(float offset, float pixels) override;
    void fadeCursor(float share) override;
    void resetCursor() override;
    void onReading(bool isInTune) override;
    void onInTune() override { _guide->playMatchVoice(currentIndex); }
    void onAllInTune() override;
    void onMatchShown(int index) override;

    engine::Ref<TunerGuide> _guide;
    engine::Ref<ToggleSwitch> toggle;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Node> coverObj, instrumentModelContainerObj, leftTailObj, rightTailObj;
};

} // namespace app
