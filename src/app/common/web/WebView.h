// What the web page needs of an embedded browser.
#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

namespace app {

/// What a page sends by following a link with a scheme of its own: "app://qupu_detail?id=7".
struct WebMessage {
    std::string rawMessage;
    std::string scheme;
    std::string path;
    base::StringMap args;
};

class WebView : public engine::Component {
public:
    struct Options {
        bool showsSpinner = false; ///< While a page loads.
        std::string spinnerText;
        std::string doneButtonText;
        bool navigatesBack = false; ///< Whether the back key goes to the page before, while there is one.
        base::Vec2 frameSize{0};    ///< The most that it may cover of its node.
    };

    virtual void load(const std::string& url) = 0;
    virtual void reload() = 0;
    virtual void setShown(bool shown) = 0;
    virtual void setToolbarShown(bool shown) = 0;

    Options options;
    engine::Callback<void(const std::string& url)> onPageStarted;
    /// The status is the HTTP one, or -1.
    engine::Callback<void(int status, const std::string& url)> onPageFinished;
    engine::Callback<void(const WebMessage&)> onMessageReceived;
    /// Asked when the user wants to leave; true hides the view.
    engine::Callback<bool()> onShouldClose;
};

} // namespace app
