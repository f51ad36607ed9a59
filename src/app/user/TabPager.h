// Pages side by side that are turned by a drag or by their tabs, and always settle on one.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"

namespace app {

using namespace engine;

/// The content holds a page, as wide as the view, for each tab.
class TabPager : public ScrollRect {
public:
    static void describe(Schema<TabPager> schema);

    void SwitchCurView(int viewType, float duration);

    void onBeginDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    bool acceptsWheel(const PointerEvent&) const override { return false; }
    void onScroll(const PointerEvent&) override {}

private:
    void onCreate() override;
    void onTab(bool isOn, Node& tab);

    std::vector<Ref<Toggle>> _tabs;
    bool _flicks = false; ///< A short drag turns the page however little it moves.
    float _turnSeconds = 0.2f;
    int _index = 0;
    double _dragStart = 0;
    Tween _turn;
};

} // namespace app
