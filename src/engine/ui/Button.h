// A node that can be tapped.
#pragma once

#include "engine/ui/Control.h"

namespace engine {

class Button : public Control {
public:
    static void describe(Schema<Button> schema);

    void onPointerClick(const PointerEvent&) override;

    Signal<> onClick;
};

} // namespace engine
