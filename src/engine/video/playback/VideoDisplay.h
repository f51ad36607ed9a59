// Shows a video player's picture in a node's rectangle.
#pragma once

#include "engine/graphics/RawImage.h"
#include "engine/video/playback/VideoPlayer.h"

namespace engine {

/// It draws nothing without a picture, and keeps its player going while that player's own node is hidden. In a
/// template it is `<video player="PATH"/>`.
class VideoDisplay : public RawImage {
public:
    static void describe(Schema<VideoDisplay> schema);

    void update() override;
    void draw(Painter& painter) const override;

    Ref<VideoPlayer> player;
};

} // namespace engine
