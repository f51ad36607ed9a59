/*
 * Steps a sprite index through a list on the node's Image. Enabling shows the first sprite and
 * starts a task that waits one interval before each further step. When looping is off, the step
 * past the last sprite ends the task.
 */
#include "app/toolkit/picture/CImageSequence.h"

using namespace engine;

namespace app::ToolkitUtils {

REGISTER_COMPONENT(CImageSequence);

void CImageSequence::describe(Schema<CImageSequence> schema) {
    schema.field("sprites", &CImageSequence::sprites)
        .field("intervalTime", &CImageSequence::intervalTime)
        .field("isLoop", &CImageSequence::isLoop);
}

void CImageSequence::onCreate() {
    image = node().ensureComponent<Image>();
}

void CImageSequence::onEnable() {
    if (sprites.empty() || !image)
        return;
    spriteIndex = 0;
    image->setSprite(sprites.front());
    startTask(refresh());
}

Task CImageSequence::refresh() {
    while (true) {
        co_await seconds(intervalTime);
        // With three sprites the index runs 0, 1, 2; the step to 3 wraps to 0 or ends the run.
        if (++spriteIndex >= static_cast<int>(sprites.size())) {
            if (!isLoop) {
                // The node is already inactive when the event's handlers run.
                node().setActive(false);
                d_PlayEndEvent();
                co_return;
            }
            spriteIndex %= static_cast<int>(sprites.size());
        }
        image->setSprite(sprites[size_t(spriteIndex)]);
    }
}

void CImageSequence::S_SetRadius(float radius) {
    node().setSize({2 * radius, 2 * radius});
}

} // namespace app::ToolkitUtils
