// The developer's screen behind the about page's logo, which switches on diagnostics until the app ends.
#include "app/core/ApplicationData.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/AISceneManager.h"
#include "app/net/APIRequest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

using namespace engine;

namespace app {

class DebugScene : public Component {
public:
    static void describe(Schema<DebugScene> schema) {
        schema.field("toggle", &DebugScene::toggle)
            .field("inputF", &DebugScene::inputF)
            .handler("OnBackButtonClick", &DebugScene::OnBackButtonClick)
            .handler("OnARFaceButtonClick", &DebugScene::OnARFaceButtonClick)
            .handler("onToggleValueChange", &DebugScene::onToggleValueChange);
    }

    // Each enabling loads the widgets from the static settings, so the screen opens on the values
    // in force rather than on those of its template. Merely opening it turns on test mode and the
    // log filter, and leaving it does not turn them back.
    void onEnable() override {
        ApplicationData::isTestMode = true;
        setLogFilter(LogLevel::Info);
        inputF->setText(APIRequest::testUrl);
        toggle->setIsOn(ApplicationData::useLocalBGTData);
    }

    void update() override {
        if (takeKey(*this, Key::Escape))
            OnBackButtonClick();
    }

private:
    void OnBackButtonClick() {
        // The typed address is stored on the way out, before the scene is left; until then testUrl
        // keeps its old value. The toggle differs, as its handler applies a change at once.
        APIRequest::testUrl = inputF->text();
        AISceneManager::Instance().BackScene();
    }

    void OnARFaceButtonClick() { AISceneManager::Instance().Open("ARFaceFilter", ScreenOrientation::LandscapeLeft); }
    void onToggleValueChange(bool isOn) { ApplicationData::useLocalBGTData = isOn; }

    Ref<Toggle> toggle;
    Ref<InputField> inputF;
};
REGISTER_COMPONENT(DebugScene);

} // namespace app
