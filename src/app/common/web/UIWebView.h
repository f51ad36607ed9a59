// The page that shows a web page under a title bar. Its arguments are [address, title], and optionally whether to show
// the toolbar.
#pragma once

#include "app/common/web/WebView.h"
#include "app/core/pages/BasePanel.h"
#include "engine/graphics/Text.h"

namespace app::Common {

class UIWebView : public BasePanel {
public:
    using MessageHandler = engine::Callback<void(const WebMessage&)>;
    using ShouldCloseHandler = engine::Callback<bool()>;

    /// The page created last.
    static inline engine::Ref<UIWebView> Instance;

    static void describe(engine::Schema<UIWebView> schema);

    void onCreate() override { Instance = this; }
    void onStart() override;
    /// The view is let go while the app is paused, and loads its page again afterwards.
    void onApplicationPause(bool paused) override;

    /// Set up at first use.
    WebView& webView();
    void ShowUrl(const std::string& url, MessageHandler onMessage, ShouldCloseHandler onShouldClose);
    /// With the pairs that have both key and value as its query.
    void ShowUrl(const std::string& url, const base::StringMap& paramDic, MessageHandler onMessage,
                 ShouldCloseHandler onShouldClose);
    void Show() { webView().setShown(true); }
    void Reload() { webView().reload(); }
    void Close();
    void ClearWebView();

    bool backButtonEnable = false;
    /// For an empty address or a failed load.
    engine::Action errorCallBack;
    bool isShow = false;

private:
    struct H5Data {
        std::string _url;
        MessageHandler OnReceivedMessage;
        ShouldCloseHandler OnWebViewShouldClose;
    };

    void onWebMessageReceive(const WebMessage& message);
    bool onWebShouldClose();
    bool OnWebViewShouldCloseDelegate();
    void OnLoadComplete(int status, const std::string& url);

    engine::Ref<engine::Text> title;
    engine::Ref<WebView> _webView;
    std::optional<H5Data> data;
};

} // namespace app::Common
