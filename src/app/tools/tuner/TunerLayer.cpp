// The developers' test screen of the earlier tuner view.
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/tools/tuner/GuitarTuner.h"
#include "base/Numbers.h"
#include "engine/ui/InputField.h"

namespace app {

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
    void onStart() override { tuner->setPracticeRuleArr(practiceRuleArr); }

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
};
REGISTER_COMPONENT(TunerLayer);

} // namespace app
