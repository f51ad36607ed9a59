/*
 * Drives the player from the display's own update and takes over its texture each time, so a
 * closed or removed player leaves nothing to draw.
 */
#include "engine/video/playback/VideoDisplay.h"

namespace engine {

REGISTER_COMPONENT(VideoDisplay);

void VideoDisplay::describe(Schema<VideoDisplay> schema) {
    RawImage::describe(schema);
    schema.field("player", &VideoDisplay::player);
}

void VideoDisplay::update() {
    if (player)
        player->update();
    setTexture(player ? player->texture() : Texture());
}

void VideoDisplay::draw(Painter& painter) const {
    if (texture())
        RawImage::draw(painter);
}

} // namespace engine
