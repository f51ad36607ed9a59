// A frame-rate counter, smoothed, shown in a text element twice a second while it is switched on.
#pragma once

#include "engine/graphics/Text.h"

namespace app::tools {

class ShowFPS : public engine::Component {
public:
    static void describe(engine::Schema<ShowFPS> schema);

    /// The last counter made.
    static ShowFPS* instance();

    /// Also shows or hides the text's node.
    void S_SetIsShow(bool on);

    void onCreate() override;
    void update() override;

    /// None shows nothing; the counter runs all the same.
    engine::Ref<engine::Text> text;
    float updateInterval = 0.5f;
    double lastTime = 0;
    int frameNumber = 0;
    float lastFps = 100;
    bool isShow = false;

private:
    int64_t _createdInFrame = -1;
};

} // namespace app::tools
