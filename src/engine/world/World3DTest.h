// The script of the developer scene that shows the 3D layer: two cameras into one texture, shown in halves by two
// pictures on a page, a bending skinned bar, a burst of particles that starts again once it is over, and a box that
// turns green when a ray from the pointer, through the main view, hits it. A developer overlay below replays the burst
// and edits the 3D text.
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/TextMesh.h"
#include "engine/ui/DebugGui.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

class World3DTest : public DebugGui, public PressHandler {
public:
    static void describe(Schema<World3DTest> schema);

    void onCreate() override;
    void update() override;
    void onPointerClick(const PointerEvent& event) override;

protected:
    void onGui() override;

private:
    void makeBar();

    Ref<Camera> _mainCamera;
    Ref<RawImage> _mainView;
    Ref<SkinnedMeshRenderer> _bar;
    Ref<ParticleSystem> _burst;
    Ref<MeshRenderer> _clickBox;
    Ref<TextMesh> _label;
    std::string _labelText;
};

} // namespace engine
