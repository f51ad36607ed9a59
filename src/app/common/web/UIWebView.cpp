/*
 * Runs a WebView inside a panel: onStart reads the arguments, ShowUrl wires up the handlers and
 * loads, and OnLoadComplete shows the view or reports the failure. The view is fetched lazily by
 * webView and let go by ClearWebView, while data outlives it, so that a page can be loaded again
 * after a pause. Close drops both.
 */
#include "app/common/web/UIWebView.h"

#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "app/core/scenes/ScreenResolution.h"
#include "base/Text.h"
#include "base/Url.h"

using namespace engine;

namespace app::Common {

void UIWebView::describe(Schema<UIWebView> schema) {
    schema.field("title", &UIWebView::title).handler("onBack", &UIWebView::onWebShouldClose);
}
REGISTER_COMPONENT(UIWebView);

void UIWebView::onStart() {
    webView();
    // Without arguments the page waits for a caller to use ShowUrl.
    if (parameter.empty())
        return;
    data = {parameter[0].asText(), bind(&UIWebView::onWebMessageReceive), bind(&UIWebView::onWebShouldClose)};
    title->setText(escapeMarkup(parameter[1].asText()));
    if (parameter.size() == 3)
        webView().setToolbarShown(parameter[2].asBool());
    if (!data->_url.empty())
        ShowUrl(data->_url, data->OnReceivedMessage, data->OnWebViewShouldClose);
}

WebView& UIWebView::webView() {
    // After ClearWebView this finds the node's view again and resets its options, so ShowUrl has
    // to apply its own afterwards.
    if (!_webView) {
        _webView = node().at<WebView>("WebView");
        logInfo("width: {0}, height: {1}, resolution: {0} x {1}", Screen::width(), Screen::height());
        _webView->options = {.showsSpinner = true,
                             .spinnerText = "正在加载...",
                             .doneButtonText = "关闭",
                             .navigatesBack = true,
                             .frameSize = {ScreenResolution::originalWidth, ScreenResolution::originalHeight}};
        _webView->onPageFinished = bind(&UIWebView::OnLoadComplete);
    }
    return *_webView;
}

void UIWebView::ShowUrl(const std::string& url, MessageHandler onMessage, ShouldCloseHandler onShouldClose) {
    if (url.empty())
        return errorCallBack();
    isShow = true;
    // Data already held is kept until Close; onStart and onApplicationPause pass in its own
    // fields.
    if (!data)
        data = {url, onMessage, onShouldClose};

    WebView& view = webView();
    view.load(url);
    view.options.navigatesBack = backButtonEnable;
    view.options.showsSpinner = false;
    if (onMessage)
        view.onMessageReceived = onMessage;
    // The view gets the delegate rather than the handler itself, so that it is let go before the
    // handler runs.
    if (onShouldClose)
        view.onShouldClose = bind(&UIWebView::OnWebViewShouldCloseDelegate);
    Show();
}

void UIWebView::ShowUrl(const std::string& url, const StringMap& paramDic, MessageHandler onMessage,
                        ShouldCloseHandler onShouldClose) {
    if (url.empty())
        return errorCallBack();
    StringMap query;
    for (const auto& [key, value] : paramDic) {
        if (!key.empty() && !value.empty())
            query.set(key, value);
    }
    // Spaces are removed from the address before the query is added, so those within the values
    // are not touched by this.
    ShowUrl(withQuery(replaceAll(url, " ", ""), query), std::move(onMessage), std::move(onShouldClose));
}

void UIWebView::Close() {
    ClearWebView();
    data.reset();
    isShow = false;
}

void UIWebView::ClearWebView() {
    backButtonEnable = false;
    // The reference is emptied before the view is hidden, so a second call does nothing to the
    // view.
    if (const Ref<WebView> view = std::exchange(_webView, nullptr))
        view->setShown(false);
}

void UIWebView::onApplicationPause(bool paused) {
    if (!isShow || !data)
        return;
    // Pausing leaves isShow and data as they are, which is what lets the resume load the page
    // again. After Close both are cleared and nothing comes back.
    if (paused)
        ClearWebView();
    else
        ShowUrl(data->_url, data->OnReceivedMessage, data->OnWebViewShouldClose);
}

void UIWebView::onWebMessageReceive(const WebMessage& message) {
    logInfo("{}, path: {}, scheme: {}, args{}", message.rawMessage, message.path, message.scheme,
            buildQuery(message.args));
    logInfo("_________showurl");
    const std::string* scoreId = message.args.find("id");
    // Other messages are only logged: it takes an id argument and "qupu_detail" somewhere in the
    // raw link.
    if (!scoreId || !contains(message.rawMessage, "qupu_detail"))
        return;
    // The view stays hidden while the score page covers it, and shows again when that page closes.
    const Ref<Node> view = webView().node();
    // The view is hidden only if the score page did open; otherwise nothing would bring it back.
    if (PanelManager::Instance().ShowPanleWithAnimDisableObj(UIName::SingleDetailPanel, {}, view,
                                                             {*scoreId, "1", view}))
        view->setActive(false);
}

bool UIWebView::onWebShouldClose() {
    PanelManager::Instance().ClosePanelWidthAnim(UIName::UIWebView);
    return true;
}

bool UIWebView::OnWebViewShouldCloseDelegate() {
    if (!data)
        return true;
    // The view goes first because the handler may close the whole panel, as onWebShouldClose does.
    // Its answer is passed on to the view.
    ClearWebView();
    return data->OnWebViewShouldClose();
}

void UIWebView::OnLoadComplete(int status, const std::string&) {
    hideToast();
    // Status 0 counts as loaded. Anything else but 200 is a failure, such as 404, or the -1 that
    // TextWebView reports when no answer came.
    if (status == 0 || status == 200)
        return Show();
    errorCallBack();
    logInfo("加载页面失败！！！！！！！{}", status);
    showToast("加载失败, 点击底部商城按钮可重新加载");
}

} // namespace app::Common
