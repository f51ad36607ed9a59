#include "engine/graphics/Camera.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Renderer.h"
#include "engine/window/GlSurface.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"
#include "tests/engine/graphics/Stage.h"

namespace engine {
namespace {

/// A 3D view drawn into a texture that fills a screen of 200 x 100.
class WorldRenderTest : public Stage {
protected:
    WorldRenderTest() {
        Screen::setResolution(200, 100);
        fitCanvases();
        shown = &add<RawImage>(canvas, {{0, 0}, {200, 100}});
        shown->setTexture(texture.texture());
        Node& eye = Node::create("Camera", {}, NodeKind::Plain);
        eye.setLocalPosition({0, 0, -5});
        camera = &eye.addComponent<Camera>();
        camera->isMain = false;
        camera->orthographic = false;
        camera->targetTexture = texture;
        camera->backgroundColor = Color::rgb(0x202830);
        Node::create("Light", {}, NodeKind::Plain).addComponent<Light>().node().setLocalEulerAngles({50, 30, 0});
    }

    MeshRenderer& addMesh(Mesh mesh, Vec3 position, Color color) {
        Node& node = Node::create("Mesh", {}, NodeKind::Plain);
        node.setLocalPosition(position);
        MeshRenderer& renderer = node.addComponent<MeshRenderer>();
        renderer.setMesh(std::move(mesh));
        renderer.material().setColor(color);
        return renderer;
    }

    GlSurface surface{GlSurface::Kind::Offscreen, "", 100};
    Renderer renderer;
    RenderTexture texture{{400, 200}};
    RawImage* shown = nullptr;
    Camera* camera = nullptr;
};

TEST_F(WorldRenderTest, DrawsLitMeshes) {
    addMesh(MeshBuilder::sphere(1), {-1.5f, 0, 0}, Color::rgb(0xFF871B));
    addMesh(MeshBuilder::roundedBox({1.5f, 1.5f, 1.5f}, 0.3f), {1.5f, 0, 0}, Color::rgb(0x4A90D9));
    const Picture picture = captureScreen({400, 200});
    const auto near = [](Color seen, Color expected, float within) {
        return std::abs(seen.r - expected.r) < within && std::abs(seen.g - expected.g) < within &&
               std::abs(seen.b - expected.b) < within;
    };
    EXPECT_TRUE(near(picture.color(5, 5), Color::rgb(0x202830), 0.01f));
    // Lit from the upper left: brighter there than on the lower right, and the colour's hue either way.
    const Color sphereLit = picture.color(130, 80), sphereDark = picture.color(165, 120);
    EXPECT_GT(sphereLit.r + sphereLit.g, sphereDark.r + sphereDark.g);
    EXPECT_GT(sphereDark.r, sphereDark.b * 2);
    const Color box = picture.color(256, 100);
    EXPECT_GT(box.b, box.r * 1.5f);
}

} // namespace
} // namespace engine
