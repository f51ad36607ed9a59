// Pages side by side that are turned by a drag or by their tabs, and always settle on one.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace app {

/// The content holds a page, as wide as the view, for each tab.
class TabPager : public engine::ScrollRect {
public:
    static void describe(engine::Schema<TabPager> schema);

    void SwitchCurView(int viewType, float duration);

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    bool acceptsWheel(const engine::PointerEvent&) const override { return false; }
    void onScroll(const engine::PointerEvent&) override {}

private:
    void onCreate() override;
    void onTab(bool isOn, engine::Node& tab);

    std::vector<engine::Ref<engine::Toggle>> _tabs;
    bool _flicks = false; ///< A short drag turns the page however little it moves.
    float _turnSeconds = 0.2f;
    int _index = 0;
    double _dragStart = 0;
    engine::Tween _turn;
};

} // namespace app
