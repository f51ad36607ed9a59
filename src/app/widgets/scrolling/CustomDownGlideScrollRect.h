// One of two nested vertical scroll views, of which the inner hands its drags to the outer once it is scrolled.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace app {

using namespace engine;

class CustomDownGlideScrollRect : public ScrollRect {
public:
    static void describe(Schema<CustomDownGlideScrollRect> schema);

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

    /// Whether this is the outer view.
    bool isParent = false;
    /// By default the nearest such view above.
    Ref<CustomDownGlideScrollRect> m_parent;
    /// The outer view calls it once: when it first finds its content at the top, or pulled down a little.
    Callback<void(float height)> downGlideAction;

protected:
    void onCreate() override;

private:
    bool handsOver() const;
    void onMoved();

    bool _hasGlided = false;
};

} // namespace app
