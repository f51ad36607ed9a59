// The scroll view of a score, which also reports taps and can turn pages.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace app::MultiScore {

class ScoreScrollView : public engine::ScrollRect, public engine::PressHandler {
public:
    static void describe(engine::Schema<ScoreScrollView> schema) { engine::ScrollRect::describe(schema); }

    /// The point is in the content's space.
    engine::Callback<void(base::Vec2 point)> onTap;
    /// While it is set, a swipe or a turn of the wheel asks for the page before (-1) or after (1).
    engine::Callback<void(int step)> onPageTurn;
    /// How far into the content a sideways scroll can go back: a strip comes to rest no earlier than its first beat.
    float leadIn = 0;

    engine::ScrollRange range(int axis) const override;

    void onPointerClick(const engine::PointerEvent& event) override;
    void onBeginDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onScroll(const engine::PointerEvent& event) override;

private:
    float _contentBeginDragX = 0;
};

} // namespace app::MultiScore
