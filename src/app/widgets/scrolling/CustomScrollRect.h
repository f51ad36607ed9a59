// The scroll view of server-fed lists: pull down to refresh, scroll past the end for more, and nest inside a pager.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"

namespace app {

/// `PagedList` speaks the whole protocol for a page. By hand: attach header and footer, set `doRefresh`, and answer
/// each of its calls with `HttpRequestComplateCallback`. Only a vertical view refreshes.
class CustomScrollRect : public engine::ScrollRect {
public:
    enum class Direction { Horizontal, Vertical, None };
    /// What `showLoading` is told.
    enum LoadingType { LoadMore = 0, PullDown = 1, Idle = 2 };

    static void describe(engine::Schema<CustomScrollRect> schema);

    /// Attaches the header, once. A colour other than clear tints its text.
    void SetTopRefresh(base::Color color = base::Color::clear());
    bool hasTopRefresh() const { return bool(_header); }
    /// Attaches the footer, once. Without it the four below do nothing.
    void SetBottomRefresh();
    void StartBottomRefresh();
    void StopBottomRefresh();
    void EndBottomRefresh();
    void ResetBottomRefresh();

    /// A request has ended: -1 a refresh, 0 one that showed nothing here, anything else a load-more.
    void HttpRequestComplateCallback(int refreshType);
    void ScrollValueChanged(base::Vec2 position);
    void resetDecelerationRate() { decelerationRate = ori_decelerationRate; }
    bool IsDrag() const { return isDragging(); }
    /// Whether the content is far enough past its end to ask for more.
    bool isPastEnd() const;

    engine::ScrollRange range(int axis) const override;
    bool acceptsDrag(const engine::PointerEvent& event) const override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onScroll(const engine::PointerEvent& event) override;

    /// Takes the drags that run across this view; by default the nearest such view above.
    engine::Ref<CustomScrollRect> m_Parent;
    float pullUpOffset = 5;
    float PullDownOffset = 120;
    /// How far above the content the header follows it.
    float topRefMargin = 60;
    /// How far down the content is held during a refresh.
    float topLoaidngMargin = 80;
    float ori_decelerationRate = 0.3f;

    /// True at the release of a pull-down; false at every move while the content is past its end.
    engine::Callback<void(bool isPullDown)> doRefresh;
    engine::Callback<void(bool isShow, int loadingType)> showLoading;
    engine::Callback<void(base::Vec2 position)> onScrollValueChanged;
    engine::Action onScrollBeginDrag;
    engine::Action onScrollEndDrag;

protected:
    void onCreate() override;
    void lateUpdate() override;

private:
    float offset() const { return content->anchoredPosition().y; }
    float holdDepth() const;
    engine::Node& attach(std::string_view path);
    void beginRefresh();
    void placeHeader();
    void showHeaderLoading(bool loading);
    void parkFooter();

    Direction _direction = Direction::None;
    bool _parentHasDrag = false;
    engine::Ref<engine::Node> _header;
    engine::Ref<engine::Node> _footer;
    engine::Tween _footerSpin;
    engine::Tween _headerReturn;
    bool _isArmed = false;      ///< A refresh or a load-more is armed in this gesture.
    bool _isPullDown = false;   ///< Which of the two was armed last.
    bool _isRefreshing = false; ///< The content is held open.
    bool _isHeld = false;       ///< It has reached the place where it is held.
    bool _isLoadingMore = false;
};

} // namespace app
