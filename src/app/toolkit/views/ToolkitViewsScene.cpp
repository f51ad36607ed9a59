// The developer scene "ToolkitViews", which nothing in the app opens: a panel that pops out of its button and back, a
// loop of emoticons, a fade and the frame-rate counter.
#include "app/toolkit/device/PlatformUtil.h"
#include "app/toolkit/views/ShowFPS.h"
#include "app/toolkit/views/UIMainExtend.h"
#include "engine/render/Screen.h"

namespace app::ToolkitUtils {
namespace {

class ToolkitViewsScene : public Component {
public:
    static constexpr float animationSeconds = 0.4f;

    static void describe(Schema<ToolkitViewsScene> schema) {
        schema.field("statusText", &ToolkitViewsScene::_statusText)
            .field("openButton", &ToolkitViewsScene::_openButton)
            .field("emoticon", &ToolkitViewsScene::_emoticon)
            .field("fadeBox", &ToolkitViewsScene::_fadeBox)
            .field("fpsText", &ToolkitViewsScene::_fpsText)
            .field("platformText", &ToolkitViewsScene::_platformText)
            .handler("onOpen", &ToolkitViewsScene::onOpen)
            .handler("onOpenFromButton", &ToolkitViewsScene::onOpenFromButton)
            .handler("onClose", &ToolkitViewsScene::onClose)
            .handler("onCloseToButton", &ToolkitViewsScene::onCloseToButton)
            .handler("onEmoticons", &ToolkitViewsScene::onEmoticons)
            .handler("onFade", &ToolkitViewsScene::onFade)
            .handler("onRestartFps", &ToolkitViewsScene::onRestartFps);
    }

    void onCreate() override {
        onRestartFps();
        _platformText->setText(fmt::format("{} · {}×{} · {}", PlatformUtil::PlatformName(), Screen::width(),
                                           Screen::height(), PlatformUtil::isiPhoneX() ? "全面屏" : "普通屏"));
    }

private:
    Node* panel() { return node().find("panel").get(); }

    void onOpen() { report(UIMainExtend::AnimtionOpenView(panel(), nullptr, animationSeconds), "打开"); }
    void onOpenFromButton() {
        report(UIMainExtend::AnimtionOpenView(panel(), _openButton.get(), animationSeconds), "打开");
    }
    void onClose() { report(UIMainExtend::AnimtionCloseView(panel(), nullptr, animationSeconds), "关闭"); }
    void onCloseToButton() {
        report(UIMainExtend::AnimtionCloseView(panel(), _openButton.get(), animationSeconds), "关闭");
    }

    void report(const std::shared_ptr<UIMainExtend::CEvent>& event, std::string what) {
        event->onEndEvent = bind([this, what = std::move(what)] {
            _statusText->setText(fmt::format("{}完成，共 {} 次动画", what, ++_ended));
        });
    }

    void onEmoticons() {
        auto& loop =
            UIMainExtend::Play(*_emoticon,
                               {Sprite::load("icon:sentiment_very_satisfied"), Sprite::load("icon:sentiment_neutral"),
                                Sprite::load("icon:sentiment_dissatisfied")},
                               1.2f);
        loop.onEndEvent = bind([this](int index) { _statusText->setText(fmt::format("表情 {} 播完", index + 1)); });
    }

    void onFade() { UIMainExtend::FDoFado(_fadeBox.get(), _fadeBox->alpha() > 0.5f ? 0 : 1, 1); }

    /// A new counter starts again from 100.
    void onRestartFps() {
        if (_counter)
            _counter->destroy();
        tools::ShowFPS& counter = node().addComponent<tools::ShowFPS>();
        counter.text = _fpsText;
        counter.S_SetIsShow(true);
        _counter = &counter;
    }

    Ref<Text> _statusText, _fpsText, _platformText;
    Ref<Node> _openButton;
    Ref<Image> _emoticon, _fadeBox;
    Ref<tools::ShowFPS> _counter;
    int _ended = 0;
};
REGISTER_COMPONENT(ToolkitViewsScene);

} // namespace
} // namespace app::ToolkitUtils
