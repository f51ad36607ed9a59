// Two titles at the top of a tab, which switch between its two pages.
#pragma once

#include "engine/ui/Toggle.h"

namespace app {

using namespace engine;

/// Its toggles are the children "0" and "1". It lies over the pages' own headers, of which one is dark.
class SegmentSwitch : public Component {
public:
    static void describe(Schema<SegmentSwitch> schema);

    /// Goes back to the left page. Without the right one, its title stands alone in the middle.
    void reset(bool offersRight);
    void showRight() { toggle(1).setIsOn(true); }

private:
    void onCreate() override;
    Toggle& toggle(int side) const { return node().child(side).require<Toggle>(); }
    void show(int side);

    std::vector<Ref<Node>> _pages;
    int _darkSide = 0;
};

} // namespace app
