// The agreements and the update check; a long press on the logo is the developers' entrance.
#include "app/catalogue/Links.h"
#include "app/core/ApplicationData.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/SlidingPage.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/net/UserHelper.h"
#include "app/widgets/clicks/UIEventListener.h"
#include "base/Config.h"
#include "engine/graphics/Text.h"

using namespace engine;

namespace app {

// Fills in the product name and version when it is created and otherwise only reacts to taps. The
// addresses of the agreements are read from the application data at the tap, not when the page
// opens.
class AboutPanel : public SlidingPage {
public:
    static void describe(Schema<AboutPanel> schema) {
        SlidingPage::describe(schema);
        schema.handler("openPrivacyPolicy", &AboutPanel::openPrivacyPolicy)
            .handler("openTerms", &AboutPanel::openTerms)
            .handler("checkForUpdate", &AboutPanel::checkForUpdate);
    }

private:
    void onCreate() override {
        node().at<Text>("bg/name").setText(config().productName);
        node().at<Text>("bg/version").setText("v" + config().version);
        UIEventListener::Get(node().at("bg/logo")).onLongClick = bind(&AboutPanel::enterTestMode);
    }

    void openPrivacyPolicy() { openLink(ApplicationData::Instance().privacy_agreement); }

    void openTerms() {
        // An empty address opens nothing and the user sees no message; only the log tells of it.
        const std::string& url = ApplicationData::Instance().user_agreement_url;
        if (url.empty())
            logError("协议地址不存在");
        else
            openLink(url);
    }

    void checkForUpdate() {
        // For a guest the tap ends here with the sign-in page open. Nothing resumes after the
        // login, so the user has to tap again.
        if (!UserHelper::checkLoginForAction())
            return;
        showToast("未提供检查更新接口");
        logError("未提供检查更新接口");
    }

    void enterTestMode() {
        // Set before the scene opens, so that the scene finds it on. Nothing in this page turns it
        // off again.
        ApplicationData::isTestMode = true;
        AISceneManager::Instance().Open("DebugScene", ScreenOrientation::Portrait);
    }
};
REGISTER_COMPONENT(AboutPanel);

} // namespace app
