// A scroll view of equally high rows that always settles with one of them in its middle.
#pragma once

#include "engine/ui/ScrollRect.h"

namespace engine {

/// The rows are the content's children, laid out from its top.
class PickerWheel : public ScrollRect {
public:
    /// The row nearest to the middle.
    int index() const;
    /// Clamped to the rows.
    void snapTo(int index);

    ScrollRange range(int axis) const override;
    void onScroll(const PointerEvent& event) override;

private:
    void lateUpdate() override;
    float rowHeight() const { return content->childCount() > 0 ? content->child(0).size().y : 1; }
    float positionOf(int index) const;
};

} // namespace engine
