/*
 * Adds pull-to-refresh, load-more and nesting to a scroll view. Each move of a vertical view runs
 * `ScrollValueChanged`, which sorts the offset into past the end, pulled down or idle. Past the
 * end it asks for more at once, while a pull-down is only armed and starts in `onEndDrag`. During
 * a refresh, `range` and `lateUpdate` hold the content open below the header until
 * `HttpRequestComplateCallback` clears the state. A drag that runs across the view goes to
 * `m_Parent` from beginning to end.
 */
#include "app/widgets/scrolling/CustomScrollRect.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"

using namespace engine;

namespace app {
namespace {

constexpr const char* pullDownNormalStr = "↓ 下拉刷新";
constexpr const char* pullDownReleaseStr = "↑ 释放更新";
constexpr const char* pullUpRefStr = "加载中...";

/// Ten degrees clockwise in each step, for ever.
Tween spin(Node& spinner, float stepSeconds) {
    // Incremental loops add each step to the last. A turn takes 36 steps: 1.8 seconds at 0.05 a
    // step, 0.72 at 0.02.
    return tween(spinner)
        .rotation({0, 0, -10}, stepSeconds)
        .ease(Ease::Linear)
        .loops(Tween::endless, Loop::Incremental);
}

} // namespace

void CustomScrollRect::describe(Schema<CustomScrollRect> schema) {
    ScrollRect::describe(schema);
    schema.field("m_Parent", &CustomScrollRect::m_Parent)
        .field("pullUpOffset", &CustomScrollRect::pullUpOffset)
        .field("pullDownOffset", &CustomScrollRect::PullDownOffset)
        .field("topRefMargin", &CustomScrollRect::topRefMargin)
        .field("topLoadingMargin", &CustomScrollRect::topLoaidngMargin)
        .field("topRefObj", &CustomScrollRect::_header)
        .field("bottomRefObj", &CustomScrollRect::_footer);
}
REGISTER_COMPONENT(CustomScrollRect);

void CustomScrollRect::onCreate() {
    resetDecelerationRate();
    if (!m_Parent && node().parent())
        m_Parent = node().parent()->componentInParents<CustomScrollRect>();
    // Horizontal wins if both axes are on, and the view then never refreshes.
    _direction = horizontal ? Direction::Horizontal : vertical ? Direction::Vertical : Direction::None;
    if (_direction == Direction::Vertical)
        onValueChanged.add(bind(&CustomScrollRect::ScrollValueChanged));
}

Node& CustomScrollRect::attach(std::string_view path) {
    // A sibling of the content doesn't move with it, which is why `placeHeader` has to set the
    // header's place at each move.
    Node& part = Templates::instantiate(path, content->parent());
    part.setActive(false);
    return part;
}

void CustomScrollRect::SetTopRefresh(Color color) {
    if (_header)
        return;
    _header = attach("Refresh/TopRefresh");
    spin(_header->at("Panel/Image"), 0.05f);
    if (color != Color::clear())
        _header->at<Text>("Text").setColor(color);
}

void CustomScrollRect::SetBottomRefresh() {
    if (_footer)
        return;
    _footer = attach("Refresh/BottomRefresh");
    _footer->setAnchoredY(-topLoaidngMargin);
    _footerSpin = spin(_footer->at("Panel/Image"), 0.02f);
}

void CustomScrollRect::StartBottomRefresh() {
    if (!_footer)
        return;
    // Keeps the idle branch of `ScrollValueChanged` from hiding the footer while the request runs.
    _isLoadingMore = true;
    _footer->setActive(true);
    _footer->setAnchoredY(0);
    _footer->at("Panel").setActive(true);
    _footer->at<Text>("Panel/Text").setText(pullUpRefStr);
    // This runs again at each move past the end, and a restart each time would make the spinner
    // jerk.
    if (!_footerSpin.isPlaying())
        _footerSpin.restart();
}

void CustomScrollRect::StopBottomRefresh() {
    ResetBottomRefresh();
    _footerSpin.pause();
}

// Unlike `StopBottomRefresh`, leaves the footer's node active with its panel hidden; the next idle
// move switches the node off.
void CustomScrollRect::EndBottomRefresh() {
    parkFooter();
    _footerSpin.pause();
}

void CustomScrollRect::ResetBottomRefresh() {
    parkFooter();
    if (_footer)
        _footer->setActive(false);
}

void CustomScrollRect::parkFooter() {
    if (!_footer)
        return;
    _isLoadingMore = false;
    _footer->at("Panel").setActive(false);
    _footer->setAnchoredY(-topLoaidngMargin);
}

void CustomScrollRect::HttpRequestComplateCallback(int refreshType) {
    // Without a header, -1 is handled like the end of a load-more.
    const bool endsPull = refreshType == -1 && _header;
    if (endsPull) {
        _header->setActive(false);
        showHeaderLoading(false);
    } else if (refreshType != 0) {
        StopBottomRefresh();
    }
    // Gives `range` its normal top end back, so the content can spring up from where it was held.
    _isRefreshing = _isHeld = false;
    stopMovement();
    if (endsPull) {
        constexpr float returnSeconds = 0.25f;
        _headerReturn.kill();
        _headerReturn = tween(*_header).anchoredY(0, returnSeconds);
    }
}

// A content shorter than the view ends where it starts, so that a page of rows that fits can still be pulled up for
// the next.
bool CustomScrollRect::isPastEnd() const {
    // With the default offset of 5, a content of 1000 in a view of 600 ends at 400 and is past it
    // above 405. A content of 300 is past its end above 5.
    return offset() - std::max(0.0f, content->size().y - node().size().y) > pullUpOffset;
}

void CustomScrollRect::ScrollValueChanged(Vec2 position) {
    onScrollValueChanged(position);
    if (!content)
        return;
    if (_header)
        placeHeader();

    if (isPastEnd()) {
        // Set even if nobody listens to `doRefresh`. The footer then stays as it is until it is
        // parked.
        _isArmed = _isLoadingMore = true;
        _isPullDown = false;
        showLoading(true, LoadMore);
        if (doRefresh) {
            StartBottomRefresh();
            doRefresh(false);
        }
    } else if (-offset() > PullDownOffset) {
        // Only a finger arms a refresh. A content that swings this far by itself changes nothing.
        if (!isDragging())
            return;
        _isArmed = _isPullDown = true;
        showLoading(true, PullDown);
        if (_header) {
            _header->setActive(true);
            _header->at<Text>("Text").setText(pullDownReleaseStr);
        }
    } else {
        // Pulling back before the release cancels the refresh. `_isPullDown` stays, as `onEndDrag`
        // still reports the kind that was armed last.
        _isArmed = false;
        showLoading(false, Idle);
        if (_header) {
            _header->setActive(offset() < 0);
            _header->at<Text>("Text").setText(pullDownNormalStr);
        }
        if (_footer && !_isLoadingMore)
            _footer->setActive(false);
    }
}

// With the default margins, a pull to -130 puts the header at -70. During a refresh it stays at
// -80 while the content is at -80 or lower, and reaches 0 when the content is back at 0. Needs a
// header.
void CustomScrollRect::placeHeader() {
    // Following the content wins over the way back to rest.
    _headerReturn.kill();
    // During a refresh it stays in the gap above the content, and leaves with it if the user scrolls on.
    _header->setAnchoredY(_isRefreshing ? std::max(offset() + holdDepth(), 0.0f) - topLoaidngMargin
                                        : offset() + topRefMargin);
}

void CustomScrollRect::showHeaderLoading(bool loading) {
    _header->at("Text").setActive(!loading);
    _header->at("Panel").setActive(loading);
}

float CustomScrollRect::holdDepth() const {
    constexpr float detailListExtra = 60;
    const Node* owner = content->parent() ? content->parent()->parent() : nullptr;
    // With the default margin this is 80, or 140 inside a `DetailListPanel`.
    return topLoaidngMargin + (owner && owner->name() == "DetailListPanel" ? detailListExtra : 0);
}

// A refresh moves the top end down, so that the content's own spring brings it to rest there.
ScrollRange CustomScrollRect::range(int axis) const {
    ScrollRange limits = ScrollRect::range(axis);
    // Only the vertical axis gets the gap: a top end of 0 becomes -80 with the default margin.
    if (axis == 1 && _isRefreshing)
        limits.min -= holdDepth();
    return limits;
}

// A content that the user scrolled on into the list before it came to rest stays where it was let go.
void CustomScrollRect::lateUpdate() {
    // Runs once in each refresh, after the finger has let go. The half unit of tolerance ends the
    // spring's slow last stretch, so -80.4 is set to -80.
    if (_isRefreshing && !_isHeld && !isDragging() && offset() > -holdDepth() - 0.5f) {
        _isHeld = true;
        if (offset() < 0) {
            stopMovement();
            content->setAnchoredY(-holdDepth());
        }
    }
    ScrollRect::lateUpdate();
}

bool CustomScrollRect::acceptsDrag(const PointerEvent& event) const {
    // With a parent, drags in either direction must be accepted here, or those meant for the
    // parent could not be passed on.
    return m_Parent || ScrollRect::acceptsDrag(event);
}

void CustomScrollRect::onBeginDrag(const PointerEvent& event) {
    // Decided once for the whole drag, so a finger that changes direction midway doesn't switch
    // views.
    _parentHasDrag = m_Parent && _direction != (event.movedSideways() ? Direction::Horizontal : Direction::Vertical);
    if (_parentHasDrag)
        return sendEvent(m_Parent->node(), &DragHandler::onBeginDrag, event);
    ScrollRect::onBeginDrag(event);
    onScrollBeginDrag();
}

void CustomScrollRect::onDrag(const PointerEvent& event) {
    if (_parentHasDrag && m_Parent)
        sendEvent(m_Parent->node(), &DragHandler::onDrag, event);
    else
        ScrollRect::onDrag(event);
}

void CustomScrollRect::onEndDrag(const PointerEvent& event) {
    if (_parentHasDrag && m_Parent)
        return sendEvent(m_Parent->node(), &DragHandler::onEndDrag, event);

    onScrollEndDrag();
    ScrollRect::onEndDrag(event);
    showLoading(false, _isPullDown ? PullDown : LoadMore);
    // The exchange comes first, so the arming is cleared for a load-more too, which has already
    // sent its request. The callbacks above may have destroyed this view, hence `alive`.
    if (std::exchange(_isArmed, false) && _isPullDown && alive())
        beginRefresh();
}

void CustomScrollRect::beginRefresh() {
    ResetBottomRefresh();
    if (_header) {
        // Both flags come before `placeHeader`, which picks its formula by `_isRefreshing`, and
        // before `doRefresh`, so that an answer given inside that call can clear them again.
        _isRefreshing = true;
        _isHeld = false;
        stopMovement();
        placeHeader();
        showHeaderLoading(true);
    }
    doRefresh(true);
}

void CustomScrollRect::onScroll(const PointerEvent& event) {
    // A sideways view is a pager that settles when a drag ends; the wheel would leave it between two pages.
    if (_direction != Direction::Vertical || event.delta.y == 0 || !content)
        return;
    ScrollRect::onScroll(event);

    // The wheel stops at the end, so a little bounce has to ask for more.
    constexpr float bounce = 24;
    const bool fits = content->size().y <= node().size().y;
    // With the default offset, a content resting at 400 is set to 429. That is past the end, so
    // the next value change asks for more.
    if (vertical && !isDragging() && event.delta.y < 0 && (offset() > 0 || fits) && offset() >= range(1).max)
        content->setAnchoredY(offset() + pullUpOffset + bounce);
}

} // namespace app
