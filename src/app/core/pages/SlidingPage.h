// A page that slides out again on its back button or the back key.
#pragma once

#include "app/core/pages/BasePanel.h"
#include "app/core/pages/PanelManager.h"

namespace app {

class SlidingPage : public BasePanel {
public:
    static void describe(engine::Schema<SlidingPage> schema) { schema.handler("close", &SlidingPage::close); }

    virtual void close() { PanelManager::Instance().closePage(node(), true); }

    void update() override {
        if (takeBackKey(*this))
            close();
    }
};

} // namespace app
