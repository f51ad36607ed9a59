/*
 * Fetches a page, reduces it with outlineOfHtml and clones one row per block from three templates.
 * A tapped row leads through follow either to another load or, for an address that is not http, to
 * onMessageReceived. The history's last entry is the current page: reload fetches it, links are
 * resolved against it, and Escape removes it to go back.
 */
#include "app/common/web/TextWebView.h"

#include "app/common/web/HtmlOutline.h"
#include "app/core/pages/Alerts.h"
#include "app/core/pages/PanelManager.h"
#include "base/Text.h"
#include "base/Url.h"
#include "engine/graphics/Text.h"
#include "engine/http/HttpCall.h"

using namespace engine;

namespace app {

namespace {

constexpr const char* fetchTask = "fetch";

WebMessage messageOf(const std::string& link) {
    const size_t schemeEnd = link.find("://");
    const size_t pathStart = schemeEnd + 3;
    const size_t pathEnd = std::min(link.find('?', pathStart), link.size());
    return {.rawMessage = link,
            .scheme = link.substr(0, schemeEnd),
            .path = link.substr(pathStart, pathEnd - pathStart),
            .args = parseQuery(link.substr(std::min(pathEnd + 1, link.size())))};
}

} // namespace

void TextWebView::describe(Schema<TextWebView> schema) {
    schema.field("body", &TextWebView::_body)
        .field("page", &TextWebView::_content)
        .field("toolbar", &TextWebView::_toolbar)
        .field("heading", &TextWebView::_heading)
        .field("paragraph", &TextWebView::_paragraph)
        .field("link", &TextWebView::_link)
        .handler("follow", &TextWebView::follow)
        .handler("close", &TextWebView::close);
}
REGISTER_COMPONENT(TextWebView);

void TextWebView::load(const std::string& url) {
    // Loading the current address again adds no entry, so going back never lands on the same page
    // twice in a row.
    if (_history.empty() || _history.back() != url)
        _history.push_back(url);
    reload();
}

void TextWebView::reload() {
    // A fetch still under way is stopped, or its late reply could replace the newer page.
    stopTask(fetchTask);
    if (!_history.empty())
        startTask(fetch(_history.back()), fetchTask);
}

Task TextWebView::fetch(std::string url) {
    onPageStarted(url);
    const std::shared_ptr<HttpCall> call = isHttpUrl(url) ? HttpCall::read(url) : nullptr;
    // The options are read a frame later, so those set right after load, as UIWebView::ShowUrl
    // does, still count.
    co_await nextFrame();
    if (options.showsSpinner)
        showSpinner(options.spinnerText);
    while (call && !call->isDone())
        co_await nextFrame();

    // An address that is not http makes no call and ends like an unanswered one, with an empty
    // page and status -1. An error reply also shows an empty page but reports its own status.
    const bool wasAnswered = call && call->response().state == HttpState::Finished;
    present(wasAnswered && call->response().hasSuccessStatus() ? call->response().body : "");
    onPageFinished(wasAnswered ? call->response().status : -1, url);
}

void TextWebView::present(std::string_view html) {
    _content->destroyChildren();
    _content->setAnchoredY(0);
    _links.clear();
    for (const HtmlBlock& block : outlineOfHtml(html)) {
        const Ref<Node>& original = !block.link.empty() ? _link : block.isHeading ? _heading : _paragraph;
        Node& row = original->clone(_content);
        row.setActive(true);
        row.componentInChildren<Text>()->setText(escapeMarkup(block.text));
        // Headings and paragraphs add an empty entry too, which keeps _links in step with the
        // sibling index that follow looks up.
        _links.push_back(block.link);
    }
}

void TextWebView::setShown(bool shown) {
    _body->setActive(shown);
    _body->setSize(glm::min(node().size(), options.frameSize));
    _toolbar->componentInChildren<Text>()->setText(options.doneButtonText);
}

void TextWebView::follow(Node& link) {
    const std::string address = resolveLink(_history.back(), _links.at(link.siblingIndex()));
    if (isHttpUrl(address))
        load(address);
    else
        onMessageReceived(messageOf(address));
}

void TextWebView::close() {
    // A handler that returns false keeps the view open; without a handler it closes.
    if (!onShouldClose || onShouldClose())
        setShown(false);
}

void TextWebView::update() {
    // Visibility is tested first, so a hidden view leaves Escape to others.
    if (!_body->activeSelf() || !takeKey(*this, Key::Escape))
        return;
    if (!options.navigatesBack || _history.size() < 2)
        return close();
    _history.pop_back();
    reload();
}

} // namespace app
