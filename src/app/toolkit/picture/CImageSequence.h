// Plays a list of sprites on the node's image at a fixed interval, looping or once.
#pragma once

#include "engine/graphics/Image.h"

namespace app::ToolkitUtils {

using namespace engine;

class CImageSequence : public Component {
public:
    static void describe(Schema<CImageSequence> schema);

    void onCreate() override;
    /// Starts again from the first frame each time the node is shown.
    void onEnable() override;
    /// The own rectangle becomes a square of that radius.
    void S_SetRadius(float radius);

    std::vector<Sprite> sprites;
    float intervalTime = 0.1f;
    /// Played once, the sequence hides its node at the end.
    bool isLoop = true;
    Action d_PlayEndEvent;
    Ref<Image> image;
    int spriteIndex = 0;

private:
    Task refresh();
};

} // namespace app::ToolkitUtils
