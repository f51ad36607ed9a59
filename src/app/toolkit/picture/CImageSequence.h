// Plays a list of sprites on the node's image at a fixed interval, looping or once.
#pragma once

#include "engine/graphics/Image.h"

namespace app::ToolkitUtils {

class CImageSequence : public engine::Component {
public:
    static void describe(engine::Schema<CImageSequence> schema);

    void onCreate() override;
    /// Starts again from the first frame each time the node is shown.
    void onEnable() override;
    /// The own rectangle becomes a square of that radius.
    void S_SetRadius(float radius);

    std::vector<engine::Sprite> sprites;
    float intervalTime = 0.1f;
    /// Played once, the sequence hides its node at the end.
    bool isLoop = true;
    engine::Action d_PlayEndEvent;
    engine::Ref<engine::Image> image;
    int spriteIndex = 0;

private:
    engine::Task refresh();
};

} // namespace app::ToolkitUtils
