// The component at the root of every page, which receives the page's arguments.
#pragma once

#include "app/core/Args.h"

namespace app {

class BasePanel : public engine::Component {
public:
    /// Called after `onCreate` and the first `onEnable`, before `onStart`, and only when there are arguments.
    virtual void setActiveParameter(const Args& param) { parameter = param; }

    Args parameter;
};

} // namespace app
