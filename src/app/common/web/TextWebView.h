// The desktop's web view: shows a page's headings, paragraphs and links, and runs no scripts.
#pragma once

#include "app/common/web/WebView.h"

namespace app {

class TextWebView : public WebView {
public:
    static void describe(engine::Schema<TextWebView> schema);

    void load(const std::string& url) override;
    void reload() override;
    void setShown(bool shown) override;
    void setToolbarShown(bool shown) override { _toolbar->setActive(shown); }

    void update() override;

private:
    engine::Task fetch(std::string url);
    void present(std::string_view html);
    void follow(engine::Node& link);
    void close();

    engine::Ref<engine::Node> _body;
    engine::Ref<engine::Node> _content;
    engine::Ref<engine::Node> _toolbar;
    engine::Ref<engine::Node> _heading;
    engine::Ref<engine::Node> _paragraph;
    engine::Ref<engine::Node> _link;
    std::vector<std::string> _history; ///< The page that is shown comes last.
    std::vector<std::string> _links;   ///< By the place of their node in the content.
};

} // namespace app
