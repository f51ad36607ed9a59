// A page that slides out at its back button or at Escape.
#pragma once

#include "app/catalogue/Links.h"
#include "app/core/pages/PanelManager.h"

namespace app {

class SlidingPanel : public BasePanel {
public:
    static void describe(Schema<SlidingPanel> schema) { schema.handler("back", &SlidingPanel::back); }

protected:
    void update() override {
        if (takeKey(*this, Key::Escape))
            back();
    }

    virtual void back() { slideOut(*this); }
};

} // namespace app
