// The tuner screen. As a tool it owns the audio engine; over a practice screen it borrows that screen's, and tells it
// on leaving whether every string is in tune.
#include "app/core/ApplicationData.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/native/audio/AudioProcess.h"
#include "app/net/HostServices.h"
#include "app/tools/tuner/TunerLand.h"
#include "app/voice/AudioManager.h"
#include "base/Numbers.h"
#include "engine/graphics/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"

using namespace engine;

namespace app {

using com::brisolt::Audio::AudioProcess;

class TunerScene : public Component {
public:
    static void describe(Schema<TunerScene> schema) {
        schema.field("tuner", &TunerScene::_tuner)
            .field("choosers", &TunerScene::_choosers)
            .field("titles", &TunerScene::_titles)
            .handler("onValueChanged", &TunerScene::onValueChanged)
            .handler("onBackClick", &TunerScene::onBackClick)
            .handler("onTipsClick", &TunerScene::onTipsClick)
            .handler("onToggle", &TunerScene::onToggle)
            .handler("onSW", &TunerScene::onSW)
            .handler("onTest", &TunerScene::onTest)
            .handler("startTune", &TunerScene::startTune);
    }

private:
    void onCreate() override {
        const AISceneManager& scenes = AISceneManager::Instance();
        instrument = scenes.GetParams("instrument_type").value_or("guitar") == "guitar" ? guitarIndex : ukuleleIndex;
        alone = scenes.GetParams("alone").has_value();

        const bool isLandscape = Screen::isLandscape();
        node().componentInParents<CanvasScaler>()->setReferenceResolution(isLandscape ? Vec2(1334, 750)
                                                                                      : Vec2(750, 1334));
        node().at("TitleBar").setActive(!isLandscape);
        node().at("Back").setActive(isLandscape);
        node().at("LeftArea").setActive(isLandscape);
        node().at("LeftArea/TestArea").setActive(ApplicationData::isTestMode);
    }

    void onStart() override {
        setInstrument(instrument);
        UpdateSpecialTuner();
        if (alone) {
            _tuner->guide().playGuide();
            AudioProcess::create(32000, AudioProcess::TunerRecognizer, 0);
            AudioProcess::start();
        }
        _tuner->isInTunerScene = true;
        startTune();
    }

    void update() override {
        if (takeBackKey(*this))
            onBackClick();
        // At a keyboard, Up and Down step through the tunings of the chooser on screen, as picking one from its list.
        for (const auto& [key, step] : {std::pair{Key::Up, -1}, std::pair{Key::Down, 1}})
            if (takeKey(*this, key))
                for (const Ref<Dropdown>& chooser : _choosers)
                    if (chooser->node().activeInHierarchy() && chooser->isInteractable())
                        chooser->setValue(std::clamp(chooser->value() + step, 0,
                                                     static_cast<int>(std::ssize(chooser->options())) - 1));
    }

    void onApplicationPause(bool paused) override {
        if (alone)
            paused ? AudioProcess::pause() : AudioProcess::start();
    }

    void onDestroy() override {
        _tuner->stopTune();
        if (alone) {
            AudioProcess::pause();
            AudioProcess::free();
        }
    }

    void setInstrument(int type) {
        instrument = type;
        infoList = loadTunings(type);
        std::vector<std::string> names;
        for (const TunerInfo& info : infoList)
            names.push_back(info.name);
        for (const Ref<Dropdown>& chooser : _choosers)
            chooser->setOptions(names.empty() ? std::vector<std::string>{"标准调弦"} : names);
        for (const Ref<Text>& title : _titles)
            title->setText(type == ukuleleIndex ? "尤克里里调音器" : "吉他调音器");
        _tuner->setInstument(type);
    }

    // The tuning of the score, when the opener gives one.
    void UpdateSpecialTuner() {
        std::vector<int> pitches;
        for (int string = 0; string < _tuner->stringCount(); ++string)
            if (const auto pitch =
                    parseInt(AISceneManager::Instance().GetParams(fmt::format("tune_{}", string)).value_or("")))
                pitches.push_back(*pitch);
        if (pitches.empty())
            return;

        const TunerInfo info = GetTunerInfo(infoList, pitches);
        // The reference notes are those of the first tuning, and a practice screen mostly asks for just that one.
        applyTuning(info, !infoList.empty() && info.values != infoList.front().values);

        // Each chooser names the tuning in force, so that any other entry is a change. One that the list lacks is
        // added at its end, from where it can be chosen again.
        const auto listed = std::ranges::find(infoList, info.values, &TunerInfo::values);
        for (const Ref<Dropdown>& chooser : _choosers) {
            if (listed == infoList.end() && !info.name.empty()) {
                unlistedTuning = info;
                std::vector<std::string> options = chooser->options();
                options.push_back(info.name);
                chooser->setOptions(std::move(options));
            }
            chooser->setValueWithoutNotify(static_cast<int>(listed - infoList.begin()));
        }
        // Only the portrait chooser still lets the user take another tuning.
        Dropdown& chooser = node().at<Dropdown>("LeftArea/Dropdown");
        chooser.setInteractable(false);
        chooser.node().at("Arrow").setActive(false);
    }

    void onValueChanged(int index) {
        if (index < std::ssize(infoList))
            applyTuning(infoList[index], index != 0);
        else if (unlistedTuning)
            applyTuning(*unlistedTuning, true);
    }

    void applyTuning(const TunerInfo& info, bool isSpecial) {
        _tuner->guide().isSpecialTunerMode = isSpecial;
        _tuner->setTunerInfo(info);
        _tuner->setAutoMode(true);
    }

    void onBackClick() { AISceneManager::Instance().BackScene({_tuner->isAllRight()}); }

    void onTipsClick() {
        AudioManager::Instance().PlayOpenSound();
        hostServices.openUrl(ApplicationData::tunerHelpUrl() + ApplicationData::Instance().instrumentTypeString());
    }

    void onToggle(bool isOn) { _tuner->guide().needAudio = isOn; }

    // The test area.
    void startTune() { _tuner->startTune(); }
    void onSW() { setInstrument(test0++ % 2); }
    void onTest() {
        _tuner->testChange(parseFloat(node().at<InputField>("LeftArea/TestArea/InputField").text()).value_or(0));
    }

    Ref<TunerLand> _tuner;
    std::vector<Ref<Dropdown>> _choosers; ///< One for each orientation, as are the titles.
    std::vector<Ref<Text>> _titles;
    std::vector<TunerInfo> infoList;
    std::optional<TunerInfo> unlistedTuning; ///< The practice screen's, when the list lacks it.
    int instrument = guitarIndex;
    bool alone = false;
    int test0 = 0;
};
REGISTER_COMPONENT(TunerScene);

} // namespace app
