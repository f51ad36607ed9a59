// A column of blocks that scrolls with a recycling list, above its first row.
#pragma once

#include "app/widgets/lists/UIWarpContent.h"

namespace app {

/// Its node is a child of the list's in the template.
class ListHeader : public engine::Component {
public:
    /// Has `fill` build the blocks anew, and moves the rows below them. For before the list's `Init`.
    void rebuild(const std::function<void(engine::Node& column)>& fill);

private:
    void lateUpdate() override;
};

} // namespace app
