// The script of the developer scene that shows the 3D layer: two cameras into one texture, shown in halves by two
// pictures on a page, a bending skinned bar and a burst of particles that starts again once it is over.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/RawImage.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

class World3DTest : public Component {
public:
    static void describe(Schema<World3DTest> schema);

    static constexpr PixelSize textureSize{1200, 650};

    void onCreate() override;
    void update() override;

private:
    void makeBar();

    Ref<Camera> _mainCamera;
    Ref<Camera> _sideCamera;
    Ref<RawImage> _mainView;
    Ref<RawImage> _sideView;
    Ref<SkinnedMeshRenderer> _bar;
    Ref<ParticleSystem> _burst;
    RenderTexture _texture;
};

} // namespace engine
