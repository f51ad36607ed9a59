// The developers' test screen of the earlier tuner view.
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/native/audio/AudioProcess.h"
#include "app/tools/tuner/GuitarTuner.h"
#include "base/Numbers.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace app {

using com::brisolt::Audio::AudioProcess;

class TunerLayer : public Component {
public:
    static void describe(Schema<TunerLayer> schema) {
        schema.field("tuner", &TunerLayer::tuner)
            .field("fre", &TunerLayer::fre)
            .handler("listen", &TunerLayer::listen)
            .handler("test", &TunerLayer::test)
            .handler("switchInstrument", &TunerLayer::switchInstrument);
    }

private:
    void onStart() override {
        // The readings come from the audio engine, and no screen that opens this one leaves an engine running:
        // without one of its own 开始 would never move the dial.
        ownsEngine = !AudioProcess::hasEngine();
        if (ownsEngine) {
            AudioProcess::create(32000, AudioProcess::TunerRecognizer, 0);
            AudioProcess::start();
        }
        tuner->setPracticeRuleArr(practiceRuleArr);
    }

    void onDestroy() override {
        tuner->stopTune();
        if (ownsEngine) {
            AudioProcess::pause();
            AudioProcess::free();
        }
    }

    void update() override {
        if (takeBackKey(*this))
            AISceneManager::Instance().BackScene();
    }

    void listen(bool enable) { tuner->setRecognizeEnable(enable); }
    void test() { tuner->testChange(parseFloat(fre->text()).value_or(0)); }

    void switchInstrument() {
        tuner->setInstument(instrument % 2);
        tuner->setPracticeRuleArr(instrument == 0 || instrument == 2 ? practiceRuleArr : PracticeRules());
        ++instrument;
    }

    const PracticeRules practiceRuleArr{1, 0, 0, 0, 0, 0};
    Ref<GuitarTuner> tuner;
    Ref<InputField> fre;
    int instrument = 0;
    bool ownsEngine = false;
};
REGISTER_COMPONENT(TunerLayer);

} // namespace app
