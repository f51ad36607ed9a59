// A 3D view of the size that the app shows: 40 lit meshes of about 30,000 triangles seen by two cameras into one
// texture with four samples a pixel, composed with a 2D screen of 750 x 1334, on the software renderer with four threads.
#include "bench/World3D.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "bench/Process.h"
#include "bench/Table.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Frame.h"
#include "engine/window/GlSurface.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <fmt/format.h>

#include <cstdio>

namespace engine {
namespace {

constexpr PixelSize screen{750, 1334};

struct WorldScene {
    WorldScene() {
        Screen::setResolution(screen.x, screen.y);
        Node& canvas = Node::create("Canvas").addComponent<Canvas>().node();
        RawImage& shown = Node::create("View", canvas).addComponent<RawImage>();
        shown.node().setSize({690, 374});
        shown.setTexture(texture.texture());
        Node::create("Light", {}, NodeKind::Plain).addComponent<Light>().node().setLocalEulerAngles({40, 30, 0});
        for (int i = 0; i < 2; ++i) {
            Camera& camera = Node::create("Camera", {}, NodeKind::Plain).addComponent<Camera>();
            camera.isMain = false;
            camera.orthographic = false;
            camera.targetTexture = texture;
            camera.depth = float(i);
            camera.clearFlags = i == 0 ? ClearMode::ColorAndDepth : ClearMode::DepthOnly;
            camera.viewportRect = i == 0 ? Rect{{0, 0}, {1, 1}} : Rect{{0.6f, 0.6f}, {1, 1}};
            camera.node().setLocalPosition({0, 0, i == 0 ? -12.0f : -6.0f});
        }
        rig = &Node::create("Rig", {}, NodeKind::Plain);
        const std::shared_ptr<const Mesh> ball = std::make_shared<const Mesh>(MeshBuilder::sphere(0.45f, 28));
        for (int i = 0; i < 40; ++i) {
            MeshRenderer& renderer = Node::create("Ball", *rig, NodeKind::Plain).addComponent<MeshRenderer>();
            renderer.setSharedMesh(ball);
            renderer.material().setColor(Color{0.3f + 0.015f * i, 0.5f, 0.9f - 0.015f * i, 1});
            renderer.node().setLocalPosition({float(i % 8) - 3.5f, float(i / 8) - 2, float(i % 3)});
        }
    }
    ~WorldScene() {
        Frame::shutDown();
        Screen::reset();
    }

    size_t draw() {
        renderer.draw(screen);
        glFinish();
        return renderer.device().world().drawCalls();
    }

    GlSurface surface{GlSurface::Kind::Offscreen, "", 100};
    Renderer renderer;
    RenderTexture texture{{1200, 650}};
    Node* rig = nullptr;
};

/// The driver reads its thread count once, as it starts; the scene is drawn in a process of its own, which prints how
/// long each frame took.
void world3D(benchmark::State& state, bool moving) {
    auto environment = bench::softwareGl;
    environment["LP_NUM_THREADS"] = std::to_string(bench::world3DRasteriserThreads);
    bench::Process scene(base::executablePath(), {bench::world3DArgument, moving ? "moving" : "still"}, environment);
    double draws = 0;
    for (auto _ : state) {
        constexpr double longest = 60;
        const std::optional<std::string> line = scene.readLine(longest);
        const std::vector<std::string> words = line ? base::split(*line, ' ') : std::vector<std::string>();
        if (words.size() != 2) {
            state.SkipWithError("the 3D scene stopped drawing");
            break;
        }
        state.SetIterationTime(base::parseDouble(words[0]).value_or(0) / 1000);
        draws = std::max(draws, base::parseDouble(words[1]).value_or(0));
    }
    state.counters["GL draws"] = draws;
}

void world3DFrame(benchmark::State& state) {
    world3D(state, true);
}
BENCHMARK(world3DFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void world3DStill(benchmark::State& state) {
    world3D(state, false);
}
BENCHMARK(world3DStill)->UseManualTime()->Unit(benchmark::kMillisecond);

using bench::Goal;
const bench::RowNames names{
    {"world3DFrame/manual_time", "", "World3D/frame, ms with the driver", {{.goal = Goal::AtMost, .limit = 4}}},
    {"world3DFrame/manual_time", "GL draws", "World3D/frame, GL draws of the 3D pass", {}},
    {"world3DStill/manual_time", "", "World3D/still, ms with the driver", {{.goal = Goal::AtMost, .limit = 0.3}}},
    {"world3DStill/manual_time",
     "GL draws",
     "World3D/still, GL draws of the 3D pass",
     {{.goal = Goal::AtMost, .limit = 0}}},
};

} // namespace
} // namespace engine

int bench::runWorld3D(bool moving) {
    engine::WorldScene scene;
    // Not timed: the first frame compiles the driver's programs and finds how large the screen shows the view, the
    // second makes the buffers of that size.
    scene.draw();
    scene.draw();
    for (float turn = 0;; turn += 0.5f) {
        const double start = bench::steadyNow();
        if (moving)
            scene.rig->setLocalEulerAngles({0, turn, 0});
        const size_t draws = scene.draw();
        fmt::print("{} {}\n", (bench::steadyNow() - start) * 1000, draws);
        if (std::fflush(stdout) != 0)
            return 0;
    }
}
