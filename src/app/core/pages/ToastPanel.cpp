/*
 * Shows one page as either a text toast or a spinner, chosen by the mode in its arguments. Layout
 * is tried both on enabling and on start, because the arguments arrive between the two. A text
 * closes itself when its tween ends, while taps are counted towards closing early.
 */
#include "app/core/pages/ToastPanel.h"

#include "app/core/pages/PanelManager.h"

using namespace engine;

namespace app {

namespace {

constexpr float textSeconds = 1.5f;
constexpr Vec2 textPadding{20, 25};
constexpr float widestText = 600;
constexpr Vec2 spinnerBox{300, 200};
constexpr float spinnerTextWidth = 200;
constexpr int tapsToClose = 3;
constexpr float tapWindowSeconds = 2;

} // namespace

void ToastPanel::describe(Schema<ToastPanel> schema) {
    schema.field("toastBg", &ToastPanel::toastBg)
        .field("objBg", &ToastPanel::objBg)
        .field("loadingImg", &ToastPanel::loadingImg)
        .field("contentText", &ToastPanel::contentText)
        .handler("onBackgroundTap", &ToastPanel::onBackgroundTap);
}
REGISTER_COMPONENT(ToastPanel);

void ToastPanel::onCreate() {
    _canvasGroup = node().ensureComponent<CanvasGroup>();
    // Each loop turns the image a further 10 degrees in 0.02 s, so a full turn takes 36 loops, or
    // 0.72 s.
    _tweener =
        tween(loadingImg).rotation({0, 0, -10}, 0.02f).ease(Ease::Linear).loops(Tween::endless, Loop::Incremental);
}

void ToastPanel::onEnable() {
    _tweener.play();
    layOut();
}

void ToastPanel::onDisable() {
    // Without arguments, the `layOut` of a later `onEnable` returns early instead of showing the
    // old message again.
    parameter = {};
    _tweener.pause();
}

void ToastPanel::layOut() {
    // Holds on the first `onEnable`, before `setActiveParameter` has run; `onStart` then lays the
    // page out.
    if (parameter[0].asText().empty())
        return;
    if (parameter[0].asInt() == spinnerMode)
        layOutSpinner(parameter[1].asText());
    else if (parameter[0].asInt() == textMode)
        layOutText(parameter[1].asText());
}

void ToastPanel::layOutSpinner(const std::string& text) {
    for (const Ref<Node>& part : {objBg, loadingImg, toastBg})
        part->setActive(true);
    contentText->setText(text.empty() ? "正在加载..." : text);

    const float neededWidth = contentText->preferredWidth() + textPadding.x;
    const bool isWide = neededWidth > spinnerTextWidth;
    toastBg->setSize({isWide ? neededWidth : spinnerBox.x, spinnerBox.y});
    contentText->node().setWidth(isWide ? neededWidth : spinnerTextWidth);
    contentText->node().setAnchoredY(-30);
}

void ToastPanel::layOutText(const std::string& text) {
    toastBg->setActive(true);
    contentText->setText(text);

    // A text 700 wide is capped at 600 and gets a box of 620; the height is then measured for that
    // width.
    const float width = std::min(contentText->preferredWidth(), widestText) + textPadding.x;
    toastBg->setSize({width, contentText->preferredHeight(width) + textPadding.y});
    contentText->node().setSize(toastBg->size());
    contentText->node().setAnchoredY(0);
    // The tween doubles as the timer: its end closes the toast.
    tween(_canvasGroup).alpha(1, textSeconds).onComplete(bind(&ToastPanel::close));
}

void ToastPanel::onBackgroundTap() {
    // Taps at 0, 0.5 and 1 s reach three before the first reset at 2 s, and close the page.
    callAfter(tapWindowSeconds, [this] { clickCount = 0; });
    if (++clickCount >= tapsToClose)
        close();
}

void ToastPanel::close() {
    PanelManager::Instance().closePage(node());
}

} // namespace app
