// One of two nested vertical scroll views, of which the inner hands its drags to the outer once it is scrolled.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace app {

class CustomDownGlideScrollRect : public engine::ScrollRect {
public:
    static void describe(engine::Schema<CustomDownGlideScrollRect> schema);

    void onBeginDrag(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;
    void onScroll(const engine::PointerEvent& event) override;

    /// Whether this is the outer view.
    bool isParent = false;
    /// By default the nearest such view above.
    engine::Ref<CustomDownGlideScrollRect> m_parent;
    /// The outer view calls it once: when it first finds its content at the top, or pulled down a little.
    engine::Callback<void(float height)> downGlideAction;

protected:
    void onCreate() override;

private:
    bool handsOver() const;
    void onMoved();

    bool _hasGlided = false;
};

} // namespace app
