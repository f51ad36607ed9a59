// Two titles at the top of a tab, which switch between its two pages.
#pragma once

#include "engine/ui/Toggle.h"

namespace app {

/// Its toggles are the children "0" and "1". It lies over the pages' own headers, of which one is dark.
class SegmentSwitch : public engine::Component {
public:
    static void describe(engine::Schema<SegmentSwitch> schema);

    /// Goes back to the left page. Without the right one, its title stands alone in the middle.
    void reset(bool offersRight);
    void showRight() { toggle(1).setIsOn(true); }

private:
    void onCreate() override;
    engine::Toggle& toggle(int side) const { return node().child(side).require<engine::Toggle>(); }
    void show(int side);

    std::vector<engine::Ref<engine::Node>> _pages;
    int _darkSide = 0;
};

} // namespace app
