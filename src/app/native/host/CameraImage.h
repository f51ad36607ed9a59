// Marks the raw image on its node as the one that shows the camera.
#pragma once

#include "engine/graphics/RawImage.h"

namespace app {

class CameraImage : public engine::Component {
public:
    static constexpr int pictureSizeX = 1334;
    static constexpr int pictureSizeY = 750;

    static inline engine::Ref<engine::RawImage> img;
    static inline engine::Texture texture2d, texture;

    void onCreate() override;

    int isFront = 1;
};

} // namespace app
