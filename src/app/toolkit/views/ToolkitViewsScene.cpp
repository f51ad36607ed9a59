// The developer scene "ToolkitViews", which nothing in the app opens: a panel that pops out of its button and back, a
// loop of emoticons, a fade, the frame-rate counter, the push-to-talk recorder and the position fetch.
#include "app/toolkit/device/C106GPS.h"
#include "app/toolkit/device/CMicroPhone.h"
#include "app/toolkit/device/PlatformUtil.h"
#include "app/toolkit/views/ShowFPS.h"
#include "app/toolkit/views/UIMainExtend.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace app::ToolkitUtils {
namespace {

// Ties the scene's buttons to the toolkit's helpers and writes the outcomes into texts. Animations
// report to `_statusText`, the recorder and the position fetch to `_deviceText`. The recorder and
// the frame-rate counter are made at run time, so they are held here but not described as fields.
// The callbacks capture `this` and write when the work ends, not when the button is pressed.
class ToolkitViewsScene : public Component {
public:
    static constexpr float animationSeconds = 0.4f;

    // The scene data finds fields and handlers by these strings, so renaming one here cuts its
    // link there.
    static void describe(Schema<ToolkitViewsScene> schema) {
        schema.field("statusText", &ToolkitViewsScene::_statusText)
            .field("openButton", &ToolkitViewsScene::_openButton)
            .field("emoticon", &ToolkitViewsScene::_emoticon)
            .field("fadeBox", &ToolkitViewsScene::_fadeBox)
            .field("fpsText", &ToolkitViewsScene::_fpsText)
            .field("platformText", &ToolkitViewsScene::_platformText)
            .field("deviceText", &ToolkitViewsScene::_deviceText)
            .field("talkButton", &ToolkitViewsScene::_talkButton)
            .handler("onPlayRecording", &ToolkitViewsScene::onPlayRecording)
            .handler("onSaveRecording", &ToolkitViewsScene::onSaveRecording)
            .handler("onLocate", &ToolkitViewsScene::onLocate)
            .handler("onOpen", &ToolkitViewsScene::onOpen)
            .handler("onOpenFromButton", &ToolkitViewsScene::onOpenFromButton)
            .handler("onClose", &ToolkitViewsScene::onClose)
            .handler("onCloseToButton", &ToolkitViewsScene::onCloseToButton)
            .handler("onEmoticons", &ToolkitViewsScene::onEmoticons)
            .handler("onFade", &ToolkitViewsScene::onFade)
            .handler("onRestartFps", &ToolkitViewsScene::onRestartFps)
            .handler("onBack", &ToolkitViewsScene::onBack);
    }

    void onCreate() override {
        onRestartFps();
        // The recorder gets two callbacks, one that announces the recording and one that shows its
        // length; the reference is kept because playing and saving need it later.
        _microphone = &CC_Module::CMicroPhone::Get(_talkButton.get(), bind([this] { _deviceText->setText("录音中…"); }),
                                                   bind([this] { showRecording(); }));
        _platformText->setText(fmt::format("{} · {}×{} · {}", PlatformUtil::PlatformName(), Screen::width(),
                                           Screen::height(), PlatformUtil::isiPhoneX() ? "全面屏" : "普通屏"));
    }

private:
    // Looked up by name on each use, so the node must keep the name "panel".
    Node* panel() { return node().find("panel").get(); }

    void onOpen() { report(UIMainExtend::AnimtionOpenView(panel(), nullptr, animationSeconds), "打开"); }
    void onOpenFromButton() {
        report(UIMainExtend::AnimtionOpenView(panel(), _openButton.get(), animationSeconds), "打开");
    }
    void onClose() { report(UIMainExtend::AnimtionCloseView(panel(), nullptr, animationSeconds), "关闭"); }
    void onCloseToButton() {
        report(UIMainExtend::AnimtionCloseView(panel(), _openButton.get(), animationSeconds), "关闭");
    }

    // Hooks the end of an animation that has already been started. `what` is moved into the
    // callback, which outlives this call. `_ended` counts openings and closings together: an
    // opening and then a closing show 1 and 2.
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
        // The loop's index starts at 0, the number shown at 1.
        loop.onEndEvent = bind([this](int index) { _statusText->setText(fmt::format("表情 {} 播完", index + 1)); });
    }

    // Heads for the far end from the current alpha: at 0.8 it fades to 0, at 0.3 to 1, also when
    // pressed in the middle of a fade.
    void onFade() { UIMainExtend::FDoFado(_fadeBox.get(), _fadeBox->alpha() > 0.5f ? 0 : 1, 1); }

    void showRecording() {
        const auto& clip = _microphone->clip();
        _deviceText->setText(
            clip ? fmt::format("录下 {:.2f} 秒", static_cast<double>(clip->samplesPerChannel()) / clip->frequency)
                 : "没有录到声音");
    }

    void onPlayRecording() {
        if (_microphone)
            _microphone->S_PlayRecord播放录音();
    }

    void onSaveRecording() {
        // Saving needs a finished clip, so without one the text says so and nothing is written.
        if (!_microphone || !_microphone->clip())
            return _deviceText->setText("还没有录音");
        const base::Saved saved = _microphone->S_PrintRecord保存();
        // A lack of storage gets its own message, apart from other failures.
        _deviceText->setText(saved ? "已保存为 GGD.wav" : saved.lackedRoom() ? "存储空间不足，保存失败" : "保存失败");
    }

    void onLocate() {
        _deviceText->setText("定位中…");
        // The answer comes through the callback, so the waiting text stays until then. A latitude
        // and longitude that are both exactly 0 are taken as no position; a single 0 is still
        // shown as a coordinate.
        CC_Module::C106GPS::S_GetUserPosi(*this, bind([this](float latitude, float longitude) {
            _deviceText->setText(latitude == 0 && longitude == 0
                                     ? "无法定位：位置服务不可用"
                                     : fmt::format("纬度 {:.4f}，经度 {:.4f}", latitude, longitude));
        }));
    }

    /// The bar's arrow goes back as the back key does, which the scene stack answers.
    void onBack() {
        // The release follows at once, so that the key does not stay held down.
        Input::feed(input::KeyPressed{Key::Escape});
        Input::feed(input::KeyReleased{Key::Escape});
    }

    /// A new counter starts again from 100.
    void onRestartFps() {
        // The old counter goes first, or two of them would write into the same text.
        if (_counter)
            _counter->destroy();
        tools::ShowFPS& counter = node().addComponent<tools::ShowFPS>();
        counter.text = _fpsText;
        // Comes after `text` is set, because it also switches on the text's node; a new counter
        // starts switched off and would not count without it.
        counter.S_SetIsShow(true);
        _counter = &counter;
    }

    Ref<Text> _statusText, _fpsText, _platformText, _deviceText;
    Ref<Node> _talkButton;
    Ref<CC_Module::CMicroPhone> _microphone;
    Ref<Node> _openButton;
    Ref<Image> _emoticon, _fadeBox;
    // The counter in use, replaced on each restart.
    Ref<tools::ShowFPS> _counter;
    int _ended = 0;
};
REGISTER_COMPONENT(ToolkitViewsScene);

} // namespace
} // namespace app::ToolkitUtils
