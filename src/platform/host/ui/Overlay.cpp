/*
 * Keeps one layer, built from a template on first use, that shows two kinds of banner and one
 * sheet at a time. Both banners run the same slide-in, wait and slide-out as named tasks, so a new
 * text restarts its own banner without touching the other. The code of the last text message is
 * kept for the tap that copies it.
 */
#include "platform/host/ui/Overlay.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/tween/Tween.h"

namespace platform::host {

using namespace engine;

namespace {

constexpr float noticeSeconds = 3;
constexpr float messageSeconds = 60;

} // namespace

void Overlay::describe(Schema<Overlay> schema) {
    schema.field("torch", &Overlay::_torch)
        .field("sheets", &Overlay::_sheets)
        .field("notice", &Overlay::_notice)
        .field("message", &Overlay::_message)
        .handler("copyCode", &Overlay::copyCode);
}
REGISTER_COMPONENT_AS(Overlay, "HostOverlay");

Overlay& Overlay::instance() {
    if (!_instance)
        _instance = Templates::instantiate("Host/Overlay", Scenes::lasting().holder()).require<Overlay>();
    return *_instance;
}

void Overlay::notify(std::string_view icon, std::string title, std::string text) {
    _notice->at<Image>("Badge/Icon").setSprite(Sprite::load(icon));
    _notice->at<Text>("Heading").setText(std::move(title));
    _notice->at<Text>("Body").setText(std::move(text));
    // The old task would hide the new text too early: after a first notice at 0 s and a second at
    // 2 s, it would slide out at 3.25 s.
    stopTask("notice");
    startTask(slideThrough(_notice, noticeSeconds), "notice");
}

void Overlay::showTextMessage(std::string text, std::string code) {
    _code = std::move(code);
    _message->at<Text>("Body").setText(std::move(text));
    stopTask("message");
    startTask(slideThrough(_message, messageSeconds), "message");
}

void Overlay::dismissTextMessage() {
    // Checks the reference instead of calling instance(), so dismissing never builds the layer.
    if (_instance)
        _instance->_message->setActive(false);
}

void Overlay::copyCode() {
    // The code stays in _code after the banner is hidden, so the notice can still quote it.
    Input::setClipboard(_code);
    dismissTextMessage();
    notify("icon:content_copy", "已复制 " + _code, "在输入框中按 Ctrl+V 粘贴");
}

// Runs on the real clock, so a paused or slowed scene doesn't hold a banner up. One 100 high goes
// from 140 to -16 and back.
Task Overlay::slideThrough(Ref<Node> banner, float staySeconds) {
    constexpr float slideSeconds = 0.25f;
    constexpr float restingY = -16;
    const float hiddenY = banner->size().y + 40;

    // A tween left by a stopped run would pull against the new one.
    killTweens(*banner);
    banner->setAnchoredY(hiddenY);
    banner->setActive(true);
    co_await tween(banner).anchoredY(restingY, slideSeconds).clock(Clock::Real);
    co_await seconds(staySeconds, Clock::Real);
    co_await tween(banner).anchoredY(hiddenY, slideSeconds).clock(Clock::Real);
    banner->setActive(false);
}

Node& Overlay::openSheet(std::string_view name) {
    // Clears the old sheet first, so two are never up together.
    _sheets->destroyChildren();
    return Templates::instantiate(fmt::format("Host/{}", name), _sheets);
}

} // namespace platform::host
