/*
 * Publishes its node's raw image in a static and clears both shared textures, so the instance
 * created last is the one in use.
 */
#include "app/native/host/CameraImage.h"

namespace app {

void CameraImage::onCreate() {
    img = node().component<engine::RawImage>();
    texture2d = texture = {};
}
REGISTER_COMPONENT(CameraImage);

} // namespace app
