// The choice between guitar and ukulele. Without arguments it is the first run, which also asks for consent.
#include "app/catalogue/HomeTabs.h"
#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/EventManager.h"
#include "app/core/PlatformUtil.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/net/ApiManager.h"
#include "app/net/UsageStatistics.h"
#include "engine/graphics/Text.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {

// A choice takes effect at once: choose stores it, saves it and tells the other pages. What is
// left for confirm is to check that an instrument is chosen and, in the first run, that consent is
// given, before it closes the page. Leaving by back therefore does not undo a choice.
class InstrumentPanel : public BasePanel {
public:
    static void describe(Schema<InstrumentPanel> schema) {
        schema.field("togglesArr", &InstrumentPanel::togglesArr)
            .field("agreeToggle", &InstrumentPanel::agreeToggle)
            .field("titleBar", &InstrumentPanel::_titleBar)
            .field("enterAppObj", &InstrumentPanel::enterAppObj)
            .handler("choose", &InstrumentPanel::choose)
            .handler("confirm", &InstrumentPanel::confirm)
            .handler("back", &InstrumentPanel::back)
            .handler("openTerms", &InstrumentPanel::openTerms)
            .handler("openPrivacyPolicy", &InstrumentPanel::openPrivacyPolicy);
    }

private:
    bool isFirstRun() const { return parameter.empty(); }
    // The parent of the box, so that whatever stands beside the box is hidden and shaken along
    // with it.
    Node& consentLine() const { return *agreeToggle->node().parent(); }

    void onStart() override {
        const ApplicationData& data = ApplicationData::Instance();
        if (PlatformUtil::isAndroid() && data.android_mobile_agreement == -1)
            PanelManager::Instance().ShowPanle(UIName::MobileAgreementPanel, node());
        // Set silently, because choose would otherwise save the instrument and announce a change
        // that nobody made. If the stored number matches no toggle, all stay off and confirm asks
        // for a choice.
        for (int instrument = 0; instrument < std::ssize(togglesArr); ++instrument)
            togglesArr[instrument]->setIsOnWithoutNotify(instrument == data.instrumentTypeInt());
        if (!isFirstRun()) {
            _titleBar->setActive(true);
            consentLine().setActive(false);
            enterAppObj->at<Text>("Text").setText("确定");
        }
    }

    void update() override {
        // The first run cannot be left with Escape, only through confirm with its checks.
        if (!isFirstRun() && takeKey(*this, Key::Escape))
            back();
        // At a keyboard: the arrows choose the instrument, Space ticks the consent box and Enter starts.
        for (const auto& [key, step] : {std::pair{Key::Left, -1}, std::pair{Key::Right, 1}})
            if (takeKey(*this, key))
                chooseNext(step);
        if (isFirstRun() && takeKey(*this, Key::Space))
            agreeToggle->setIsOn(!agreeToggle->isOn());
        if (takeKey(*this, Key::Enter))
            confirm();
        // The consent page above this one asks for the same terms: its answer ticks the box, once.
        if (isFirstRun() && !_consentCarried && ApplicationData::Instance().android_mobile_agreement == 1) {
            agreeToggle->setIsOnWithoutNotify(true);
            // Without this flag the box would be ticked again on every frame, and the user could
            // not clear it.
            _consentCarried = true;
        }
    }

    void choose(bool isOn, Node& toggle) {
        // The toggle being turned off reports here too, and only the one turned on names the new
        // instrument.
        if (!isOn)
            return;
        ApplicationData& data = ApplicationData::Instance();
        // The node's name decides: any name but "Guitar" selects the ukulele. The data must be set
        // before the event below is sent, since HomeScene reads the instrument from it in its
        // handler.
        data.setInstrumentType(toggle.name() == "Guitar" ? InstrumentType::guitar : InstrumentType::ukulele);
        settings().setInt("instrumentTypeInt", data.instrumentTypeInt());
        EventManager::Instance().Send(HomeEvent::instrumentChanged);
    }

    /// Turns on the instrument `step` places from the chosen one, or the first or last when none is chosen.
    void chooseNext(int step) {
        const int count = int(std::ssize(togglesArr));
        const auto chosen = std::ranges::find_if(togglesArr, [](const Ref<Toggle>& toggle) { return toggle->isOn(); });
        // With two toggles and none chosen, a step of 1 starts from -1 and lands on 0, and a step
        // of -1 starts from 2 and lands on 1. From toggle 1, a further step of 1 gives 2, which
        // the clamp brings back to 1, so the choice does not wrap round.
        const int from = chosen == togglesArr.end() ? (step > 0 ? -1 : count) : int(chosen - togglesArr.begin());
        togglesArr[std::clamp(from + step, 0, count - 1)]->setIsOn(true);
    }

    void confirm() {
        if (std::ranges::none_of(togglesArr, [](const Ref<Toggle>& toggle) { return toggle->isOn(); }))
            return showToast("请先选择乐器品类哦!");
        if (isFirstRun() && !agreeToggle->isOn()) {
            // Finishes a shake that is still running, so that a quick second refusal does not
            // start from a displaced line.
            _shake.complete();
            _shake = tween(consentLine()).shake(0.15f, Vec2(10)).loops(2, Loop::Yoyo);
            return showToast("请先阅读并勾选同意《用户使用条款》和《隐私政策》");
        }
        // The saved key decides here, not isFirstRun(), so these steps run once and later
        // confirmations only close the page. In the first run the consent check above has passed
        // by now, so the usage statistics start only after consent.
        if (!settings().has("firstLaunch")) {
            settings().setString("firstLaunch", "true");
            ApiManager::StatisticsData("首次登陆品类选择", "", ApplicationData::Instance().instrumentTypeString());
            EventManager::Instance().Send(HomeEvent::reloadCourses);
            UsageStatistics::start();
        }
        PanelManager::Instance().closePage(node());
    }

    // Goes without the checks in confirm, which is why update() offers it only outside the first
    // run.
    void back() { slideOut(*this); }
    void openTerms() { openLink(ApplicationData::Instance().user_agreement_url); }
    void openPrivacyPolicy() { openLink(ApplicationData::Instance().privacy_agreement); }

    /// By instrument number.
    std::vector<Ref<Toggle>> togglesArr;
    Ref<Toggle> agreeToggle;
    Ref<Node> _titleBar, enterAppObj;
    // Kept so that the next refusal can complete it before starting another.
    Tween _shake;
    bool _consentCarried = false;
};
REGISTER_COMPONENT(InstrumentPanel);

} // namespace app
