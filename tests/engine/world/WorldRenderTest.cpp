#include "base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Renderer.h"
#include "engine/render/GlObjects.h"
#include "engine/window/GlSurface.h"
#include "engine/world/Light.h"
#include "engine/world/LineRenderer3D.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/WorldVisual.h"
#include "tests/engine/graphics/Stage.h"

#include <epoxy/gl.h>

#include <glm/gtc/constants.hpp>

#include <array>

#include <optional>
#include <stdexcept>

namespace engine {
namespace {

const Color background = Color::rgb(0x202830);

bool near(Color seen, Color expected, float within) {
    return std::abs(seen.r - expected.r) < within && std::abs(seen.g - expected.g) < within &&
           std::abs(seen.b - expected.b) < within;
}

/// The largest difference of a channel between two pictures of one size, from 0 to 1, over all of them or over the
/// pixels from `from` to before `to`.
float difference(const Picture& a, const Picture& b, PixelSize from = {0, 0}, std::optional<PixelSize> to = {}) {
    const PixelSize end = to.value_or(a.size());
    float most = 0;
    for (int y = from.y; y < end.y; ++y)
        for (int x = from.x; x < end.x; ++x) {
            const Vec4 d = glm::abs(Vec4(a.row(y)[x]) - Vec4(b.row(y)[x]));
            most = std::max({most, d.r, d.g, d.b});
        }
    return most / 255;
}

/// 3D views drawn into a texture of 1200 x 650 that fills a screen of that size, a pixel to a pixel.
class WorldRenderTest : public Stage {
protected:
    static constexpr PixelSize size{1200, 650};

    WorldRenderTest() {
        Screen::setResolution(size.x, size.y);
        fitCanvases();
        shown = &add<RawImage>(canvas, {{0, 0}, Vec2(size)});
        shown->setTexture(texture.texture());
        camera = &addCamera("Camera", 0);
        Node::create("Light", {}, NodeKind::Plain).addComponent<Light>().node().setLocalEulerAngles({50, 30, 0});
    }

    Camera& addCamera(const char* name, float depth, const Ref<Node>& parent = {}) {
        Node& eye = Node::create(name, parent, NodeKind::Plain);
        eye.setLocalPosition({0, 0, -5});
        Camera& added = eye.addComponent<Camera>();
        added.isMain = false;
        added.orthographic = false;
        added.targetTexture = texture;
        added.backgroundColor = background;
        added.depth = depth;
        return added;
    }

    /// A view of 160 x 90 that the camera draws into in place of the whole one, shown twice: upright, a texel a pixel,
    /// from (100, 400), and turned by `turn` degrees from (600, 300).
    static constexpr PixelSize smallView{160, 90};
    RenderTexture showSmallViewTwice(float turn) {
        const RenderTexture view(smallView);
        camera->targetTexture = view;
        shown->node().setActive(false);
        RawImage& upright = add<RawImage>(canvas, {{100, 400}, Vec2(100, 400) + Vec2(smallView)});
        upright.setTexture(view.texture());
        RawImage& turned = add<RawImage>(canvas, {{600, 300}, Vec2(600, 300) + Vec2(smallView)});
        turned.setTexture(view.texture());
        turned.node().setLocalEulerAngles({0, 0, turn});
        return view;
    }

    MeshRenderer& addMesh(Mesh mesh, Vec3 position, Color color, const Ref<Node>& parent = {}) {
        Node& node = Node::create("Mesh", parent, NodeKind::Plain);
        node.setLocalPosition(position);
        MeshRenderer& renderer = node.addComponent<MeshRenderer>();
        renderer.setMesh(std::move(mesh));
        renderer.material().setColor(color);
        return renderer;
    }

    /// A bar from y = -1 to 1 at x = 1, skinned to two bones under it by the weights that `weigh` gives each corner.
    struct SkinnedBar {
        Mesh mesh;
        Node& node;
        Node& first;
        Node& second;
        SkinnedMeshRenderer& renderer;
    };
    SkinnedBar addSkinnedBar(const std::function<BoneWeights(Vec3)>& weigh, bool secondUnderFirst) {
        Mesh bar = MeshBuilder::box({0.4f, 2, 0.4f});
        bar.boneWeights.resize(bar.positions.size());
        for (size_t i = 0; i < bar.positions.size(); ++i)
            bar.boneWeights[i] = weigh(bar.positions[i]);
        Node& node = Node::create("Bar", {}, NodeKind::Plain);
        node.setLocalPosition({1, 0, 0});
        Node& first = Node::create("Root", node, NodeKind::Plain);
        Node& second = Node::create("Bend", secondUnderFirst ? first : node, NodeKind::Plain);
        SkinnedMeshRenderer& skinned = node.addComponent<SkinnedMeshRenderer>();
        skinned.setMesh(bar);
        skinned.material().setColor(Color::rgb(0x4A90D9));
        skinned.setBones({first, second});
        return {std::move(bar), node, first, second, skinned};
    }

    Picture shot() { return captureScreen(size); }
    /// What the window shows, rows from the bottom; for comparing two of them.
    Picture windowPixels() const {
        Picture picture(size);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.row(0).data());
        return picture;
    }
    size_t worldDraws() const { return renderer.device().world().drawCalls(); }

    // Large enough to hold the screen, whose pixels a test may read from the window.
    GlSurface surface{GlSurface::Kind::Offscreen, "", size.x};
    Renderer renderer;
    RenderTexture texture{size};
    RawImage* shown = nullptr;
    Camera* camera = nullptr;
};

TEST_F(WorldRenderTest, DrawsLitMeshesInDepth) {
    addMesh(MeshBuilder::sphere(1), {-1.5f, 0, 0}, Color::rgb(0xFF871B));
    addMesh(MeshBuilder::roundedBox({1.5f, 1.5f, 1.5f}, 0.3f), {1.5f, 0, 0}, Color::rgb(0x4A90D9));
    // In front of the sphere's lower half, though drawn first.
    addMesh(MeshBuilder::box({0.6f, 0.6f, 0.6f}), {-1.5f, -0.6f, -1.5f}, Color::rgb(0x33CC33));
    const Picture picture = shot();
    EXPECT_TRUE(near(picture.color(5, 5), background, 0.01f));
    // Lit from the upper left: brighter there than on the lower right, and of its hue either way.
    const Color lit = picture.color(390, 280), dark = picture.color(480, 370);
    EXPECT_GT(lit.r + lit.g, dark.r + dark.g);
    EXPECT_GT(dark.r, dark.b * 2);
    const Color box = picture.color(769, 325);
    EXPECT_GT(box.b, box.r * 1.5f);
    const Color front = picture.color(359, 421);
    EXPECT_GT(front.g, front.r * 1.5f);
}

TEST_F(WorldRenderTest, ARenderedTextureReadsBackAsTheScreenShowsIt) {
    addMesh(MeshBuilder::sphere(1), {-1.5f, 0, 0}, Color::rgb(0xFF871B));
    const Picture screen = shot();
    const Picture read = captureTexture(texture.texture());
    ASSERT_EQ(read.size(), size);
    EXPECT_LT(difference(read, screen), 0.02f);
    EXPECT_TRUE(near(read.color(450, 325), Color::rgb(0xFF871B), 0.35f));
}

TEST_F(WorldRenderTest, AViewShownPixelForPixelIsReadFromItsSamplesAndLooksAsIfAveragedFirst) {
    // The same small view shown twice: upright, a texel a pixel, and turned a quarter round, where its pixels are
    // read from the texture that its samples were averaged into.
    constexpr PixelSize small = smallView;
    const RenderTexture view = showSmallViewTwice(90);
    addMesh(MeshBuilder::sphere(1.2f), {-1, 0, 0}, Color::rgb(0xFF871B));
    addMesh(MeshBuilder::box({1.2f, 1.2f, 1.2f}), {1.2f, 0.3f, 0}, Color::rgb(0x4A90D9))
        .node()
        .setLocalEulerAngles({20, 35, 0});
    renderer.draw(size);
    if (!renderer.device().world().readsSamples())
        GTEST_SKIP() << "The graphics driver cannot read the samples of a texture";
    // The two triangles of the upright one.
    EXPECT_EQ(renderer.device().trianglesReadFromSamples(), 2u);
    const Picture picture = shot();
    // Rows count from the top: the upright view spans columns 100 to 260 and rows 160 to 250; the turned one
    // columns 635 to 725 and rows 225 to 385, turned one way or the other.
    int clockwise = 0, anticlockwise = 0, edges = 0;
    for (int y = 0; y < small.y; ++y)
        for (int x = 0; x < small.x; ++x) {
            const Pixel straight = picture.row(160 + y)[100 + x];
            clockwise += straight != picture.row(225 + x)[724 - y];
            anticlockwise += straight != picture.row(384 - x)[635 + y];
            edges += straight != picture.row(160 + y)[std::min(100 + x + 1, 259)];
        }
    EXPECT_EQ(std::min(clockwise, anticlockwise), 0);
    // Smooth edges are what the samples give: the picture is not one colour.
    EXPECT_GT(edges, 100);
}

TEST_F(WorldRenderTest, AViewThatChangedInLittleOfItIsCopiedAsItsSamplesShowIt) {
    // Shown a texel a pixel upright, and turned half round, which mirrors it on both axes.
    constexpr PixelSize small = smallView;
    const RenderTexture view = showSmallViewTwice(180);
    addMesh(MeshBuilder::sphere(1.2f), {-1, 0, 0}, Color::rgb(0xFF871B));
    MeshRenderer& box = addMesh(MeshBuilder::box({0.5f, 0.5f, 0.5f}), {1.6f, 0.3f, 0}, Color::rgb(0x4A90D9));
    box.node().setLocalEulerAngles({20, 35, 0});
    const auto drawWhole = [&] {
        renderer.invalidate();
        renderer.draw(size);
        return windowPixels();
    };
    // Drawn afresh whole, each reads its samples where the driver can.
    const Picture fresh = drawWhole();
    EXPECT_EQ(renderer.device().viewsCopied(), renderer.device().world().readsSamples() ? 0u : 2u);
    EXPECT_EQ(difference(drawWhole(), fresh), 0);
    EXPECT_EQ(renderer.device().viewsCopied(), 2u);

    // Only what changed is averaged afresh; the window shows the picture whole, the right way round.
    box.node().setLocalPosition({1.5f, 0.35f, 0});
    const Picture moved = drawWhole();
    EXPECT_EQ(renderer.device().viewsCopied(), 2u);
    const Picture averaged = captureTexture(view.texture());
    EXPECT_GT(difference(moved, fresh), 0.1f);
    int differing = 0;
    for (int y = 0; y < small.y; ++y)
        for (int x = 0; x < small.x; ++x) {
            // The window's rows count from the bottom, the picture's from the top.
            const Pixel texel = averaged.row(small.y - 1 - y)[x];
            differing += moved.row(400 + y)[100 + x] != texel;
            differing += moved.row(300 + small.y - 1 - y)[600 + small.x - 1 - x] != texel;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(WorldRenderTest, ARenderedTextureIsOpaqueOnlyWhereItsFirstCameraFillsItOpaque) {
    // Such a texture hides the page under it and is drawn over it without blending; any other shows the page where
    // the cameras draw nothing.
    Mesh speckled = MeshBuilder::box({1, 1, 1});
    speckled.colors.assign(speckled.positions.size(), Color{1, 1, 1, 0.5f});
    struct Case {
        const char* name;
        Color background;
        Rect viewport;
        bool translucentMesh;
        bool opaque;
    };
    const Case cases[] = {
        {"opaque", background, {{0, 0}, {1, 1}}, false, true},
        {"clear background", Color::clear(), {{0, 0}, {1, 1}}, false, false},
        {"part of the texture", background, {{0, 0}, {0.5f, 1}}, false, false},
        {"a mesh of translucent colours", background, {{0, 0}, {1, 1}}, true, false},
    };
    MeshRenderer& box = addMesh(speckled, {1.5f, 0, 0}, Color::rgb(0x4A90D9));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->backgroundColor = c.background;
        camera->viewportRect = c.viewport;
        box.node().setActive(c.translucentMesh);
        const Picture picture = shot();
        EXPECT_EQ(texture.texture().isOpaque(), c.opaque);
        if (c.background.a == 0) {
            EXPECT_TRUE(near(picture.color(5, 5), Color::white(), 0.01f));
        }
    }
}

TEST_F(WorldRenderTest, ACameraSeesItsLayersAndAMirroredMeshStaysOutward) {
    MeshRenderer& hidden = addMesh(MeshBuilder::sphere(1), {-1.5f, 0, 0}, Color::rgb(0xFF871B));
    hidden.layer = Layer::named("Unseen");
    camera->cullingMask = LayerMask::of({Layer{}});
    // A box seen from its side mirrors into itself: only culling that did not turn round with it would change that.
    MeshRenderer& box = addMesh(MeshBuilder::box({1, 1, 1}), {1.5f, 0, 0}, Color::rgb(0x4A90D9));
    const Picture plain = shot();
    EXPECT_TRUE(near(plain.color(431, 325), background, 0.01f));
    box.node().setLocalScale({-1, 1, 1});
    EXPECT_LT(difference(plain, shot()), 0.02f);
    camera->cullingMask = LayerMask::everything();
    EXPECT_GT(shot().color(431, 325).r, 0.5f);

    // What lies behind the camera, or beside what it sees, is left out and changes nothing.
    renderer.draw(size);
    addMesh(MeshBuilder::sphere(1), {0, 0, -8}, Color::rgb(0xFF871B));
    addMesh(MeshBuilder::sphere(1), {9, 0, 0}, Color::rgb(0xFF871B));
    EXPECT_FALSE(renderer.draw(size));
    EXPECT_EQ(renderer.world().views.at(0).draws.size(), 2u);
}

TEST_F(WorldRenderTest, ACameraWithoutATargetDrawsUnderTheScreen) {
    camera->setEnabled(false);
    shown->node().setActive(false);
    renderer.draw(size);
    const int64_t framebuffers = gl::liveCount(gl::Kind::Framebuffer);
    Camera& onScreen = addCamera("Screen", 0);
    onScreen.targetTexture = {};
    MeshRenderer& ball = addMesh(MeshBuilder::sphere(1), {0, 0, 0}, Color::rgb(0xFF871B));
    const Picture picture = shot();
    EXPECT_GT(picture.color(600, 325).r, 0.5f);
    EXPECT_TRUE(near(picture.color(5, 5), background, 0.02f));
    // Seeing nothing of the world, it leaves the screen to the 2D pages, white where they show nothing.
    ball.node().setActive(false);
    const Picture empty = shot();
    EXPECT_TRUE(renderer.world().views.empty());
    EXPECT_TRUE(near(empty.color(600, 325), Color::white(), 0.01f));
    // Switched off, it gives back the screen-sized buffers that it drew into.
    onScreen.setEnabled(false);
    renderer.draw(size);
    EXPECT_EQ(gl::liveCount(gl::Kind::Framebuffer), framebuffers);
}

TEST_F(WorldRenderTest, AFinelyDividedMeshSmallOnTheScreenIsLitAsAtEachSample) {
    // About two pixels a triangle: lit at its vertices. Drawn double-sided it is lit at each sample instead, and no
    // more of it shows within its outline, since its far side lies behind its near one. It is kept as finely divided
    // as it was made.
    Mesh fine = MeshBuilder::sphere(0.3f, 48);
    fine.detail.reset();
    MeshRenderer& ball = addMesh(fine, {0, 0, 0}, Color::rgb(0xFF871B));
    const Picture atVertices = shot();
    ball.material().doubleSided = true;
    const Picture atSamples = shot();
    const float apart = difference(atVertices, atSamples, {570, 295}, PixelSize{630, 355});
    EXPECT_GT(apart, 0.0f);
    EXPECT_LT(apart, 0.04f);
    const Color lit = atVertices.color(590, 315), dark = atVertices.color(612, 337);
    EXPECT_GT(lit.r + lit.g, dark.r + dark.g);
    EXPECT_GT(dark.r, dark.b * 2);
}

TEST_F(WorldRenderTest, ARoundMeshSeenSmallIsDrawnWithFewerSegmentsAndLooksTheSame) {
    struct Case {
        float radius, z;
        int segments;
        bool coarser;
    };
    // 225 pixels across at the first, where fewer segments would show; 11 at the second, where a quarter of them
    // moves no edge by a quarter of a pixel.
    const Case cases[] = {{1, 0, 32, false}, {0.3f, 25, 64, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const Mesh made = MeshBuilder::sphere(c.radius, c.segments);
        Mesh whole = made;
        whole.detail.reset();
        MeshRenderer& ball = addMesh(made, {0, 0, c.z}, Color::rgb(0xFF871B));
        const Picture seen = shot();
        const size_t drawn = renderer.world().views.at(0).draws.at(0).mesh->triangleCount();
        if (c.coarser)
            EXPECT_LE(drawn, made.triangleCount() / 4);
        else
            EXPECT_EQ(drawn, made.triangleCount());
        ball.setMesh(whole);
        const Picture exact = shot();
        // The area between the two outlines, over the outline's length: how far the edge moved on the whole, which
        // stays a fraction of a pixel.
        double moved = 0;
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                moved += std::abs(seen.color(x, y).g - exact.color(x, y).g);
        const double across = c.radius * size.y / ((c.z + 5) * std::tan(glm::radians(30.0)));
        EXPECT_LT(moved / (0.53 - background.g) / (glm::pi<double>() * across), 0.15);
        ball.node().destroy();
    }
}

TEST_F(WorldRenderTest, EachRendererHasItsOwnMaterialUnlessOneIsShared) {
    MeshRenderer& first = addMesh(MeshBuilder::box({1, 1, 1}), {-1.5f, 0, 0}, Color::white());
    first.material().setColor("_LineColor2", Color::white());
    first.material().shownColorName = "_LineColor2";
    Node& copy = first.node().clone();
    copy.setLocalPosition({1.5f, 0, 0});
    MeshRenderer& second = copy.require<MeshRenderer>();
    first.material().setColor("_LineColor2", Color::rgb(0x00FF00));
    EXPECT_EQ(second.material().color("_LineColor2"), Color::white());
    Picture picture = shot();
    EXPECT_GT(picture.color(431, 325).g, picture.color(431, 325).r * 2);
    // The copy stays white: grey where lit, as much red as green.
    EXPECT_LT(std::abs(picture.color(769, 325).g - picture.color(769, 325).r), 0.05f);

    const auto shared = std::make_shared<Material>(MaterialKind::Lit, Color::rgb(0xFF0000));
    first.setSharedMaterial(shared);
    second.setSharedMaterial(shared);
    shared->setColor(Color::rgb(0x0000FF));
    picture = shot();
    EXPECT_GT(picture.color(431, 325).b, picture.color(431, 325).r * 2);
    EXPECT_GT(picture.color(769, 325).b, picture.color(769, 325).r * 2);
}

TEST_F(WorldRenderTest, ASkinnedMeshFollowsItsBonesFromItsBindPose) {
    // The top corners follow a second bone at the bar's middle.
    SkinnedBar bar = addSkinnedBar(
        [](Vec3 corner) {
            return corner.y > 0 ? BoneWeights{{1, 0, 0, 0}, {1, 0, 0, 0}} : BoneWeights{};
        },
        true);
    SkinnedMeshRenderer& skinned = bar.renderer;
    Node& bend = bar.second;
    // At rest it looks as the same mesh drawn plainly would.
    const Picture atRest = shot();
    skinned.setEnabled(false);
    addMesh(bar.mesh, {1, 0, 0}, Color::rgb(0x4A90D9));
    EXPECT_LT(difference(atRest, shot()), 0.02f);
    for (WorldVisual* visual : WorldVisual::enabledVisuals())
        visual->visible = false;
    skinned.visible = true;
    skinned.setEnabled(true);
    bend.setLocalEulerAngles({0, 0, 90});
    const Picture bent = shot();
    // Turned by a quarter about z, the top corners swing to x = 0 at the middle, leaning the box over; where its
    // top was lies bare.
    EXPECT_TRUE(near(bent.color(712, 260), background, 0.01f));
    EXPECT_GT(bent.color(611, 325).b, 0.5f);
}

// Weights that do not sum to 1 are taken as shares of their sum; a vertex with none, or with weights that are no
// number, follows the first of the renderer's bones. Either way the bar at rest looks as the same mesh drawn plainly
// would.
TEST_F(WorldRenderTest, ASkinnedVertexWithoutSoundWeightsFollowsItsFirstBone) {
    SkinnedBar bar = addSkinnedBar(
        [](Vec3 corner) {
            return corner.y > 0   ? BoneWeights{{0, 200, 0, 0}, {0, 0, 0, 0}}
                   : corner.z > 0 ? BoneWeights{{0, 0, 0, 0}, {NAN, 0, 0, 0}}
                                  : BoneWeights{{0, 1, 0, 0}, {0.25f, 0.5f, 0, 0}};
        },
        false);
    bar.node.setLocalEulerAngles({20, 30, 0});
    const Picture skinnedShot = shot();
    bar.renderer.setEnabled(false);
    addMesh(bar.mesh, {}, Color::rgb(0x4A90D9), bar.node);
    EXPECT_LT(difference(skinnedShot, shot()), 0.02f);
}

TEST_F(WorldRenderTest, AStillViewCostsNoDrawAndAMovingOneIsDrawnEachFrame) {
    MeshRenderer& mesh = addMesh(MeshBuilder::sphere(1), {0, 0, 0}, Color::rgb(0xFF871B));
    EXPECT_TRUE(renderer.draw(size));
    EXPECT_EQ(worldDraws(), 1u);
    EXPECT_FALSE(renderer.draw(size));
    EXPECT_EQ(worldDraws(), 0u);
    // The texture keeps its handle; the screen that shows it must still be drawn again.
    for (int frame = 0; frame < 3; ++frame) {
        mesh.node().setLocalPosition({0.1f * frame + 0.1f, 0, 0});
        EXPECT_TRUE(renderer.draw(size));
        EXPECT_EQ(worldDraws(), 1u);
    }
    mesh.material().setColor(Color::rgb(0x4A90D9));
    EXPECT_TRUE(renderer.draw(size));
    EXPECT_FALSE(renderer.draw(size));
    // Switched off, a camera costs nothing, and its texture keeps the last picture.
    camera->setEnabled(false);
    mesh.node().setLocalPosition({-1, 0, 0});
    EXPECT_FALSE(renderer.draw(size));
    EXPECT_EQ(worldDraws(), 0u);
}

TEST_F(WorldRenderTest, AViewThatGoesGivesBackItsBuffersInTheDrawThatStopsShowingIt) {
    MeshRenderer& mesh = addMesh(MeshBuilder::sphere(1), {0, 0, 0}, Color::rgb(0xFF871B));
    renderer.draw(size);
    // A screen drawn again in part keeps its picture in buffers of its own.
    mesh.node().setLocalPosition({0.1f, 0, 0});
    renderer.draw(size);
    const auto held = [] {
        return std::array{gl::liveCount(gl::Kind::Framebuffer), gl::liveCount(gl::Kind::Renderbuffer),
                          gl::liveCount(gl::Kind::Texture)};
    };
    const auto before = held();
    Node* eye = nullptr;
    RawImage* image = nullptr;
    {
        const RenderTexture view(PixelSize{400, 300});
        Camera& second = addCamera("Second", 1);
        second.targetTexture = view;
        eye = &second.node();
        image = &add<RawImage>(canvas, {{0, 0}, {400, 300}});
        image->setTexture(view.texture());
    }
    renderer.draw(size);
    EXPECT_NE(held(), before);
    // Nothing changes on the screen after this, so no later draw comes to give them back.
    eye->destroy();
    image->node().destroy();
    Frame::end();
    renderer.draw(size);
    EXPECT_EQ(held(), before);
}

TEST_F(WorldRenderTest, ATexturedMeshIsDrawnAgainWhenItsPictureChanges) {
    MeshRenderer& mesh = addMesh(MeshBuilder::box({3, 3, 3}), {0, 0, 0}, Color::white());
    mesh.material().kind = MaterialKind::Unlit;
    mesh.material().texture = Texture(Picture({4, 4}, Color::rgb(0xFF0000)));
    EXPECT_TRUE(near(shot().color(600, 325), Color::rgb(0xFF0000), 0.05f));
    // The texture keeps its handle, as a video's or a picture loaded late does.
    mesh.material().texture.setPicture(Picture({4, 4}, Color::rgb(0x0000FF)));
    EXPECT_TRUE(renderer.draw(size));
    EXPECT_EQ(worldDraws(), 1u);
    EXPECT_TRUE(near(shot().color(600, 325), Color::rgb(0x0000FF), 0.05f));
}

TEST_F(WorldRenderTest, AViewIsDrawnAgainOnlyWhereItChangedAndLooksAsIfDrawnWhole) {
    MeshRenderer& moving = addMesh(MeshBuilder::sphere(0.5f), {-2.5f, -1, 0}, Color::rgb(0xFF871B));
    MeshRenderer& recoloured = addMesh(MeshBuilder::roundedBox({1, 1, 1}, 0.2f), {0.5f, 0.5f, 0.5f}, Color::white());
    addMesh(MeshBuilder::box({0.8f, 0.8f, 0.8f}), {2.5f, -1, 0}, Color::rgb(0x4A90D9));
    Camera& front = addCamera("Front", 1, camera->node());
    front.clearFlags = ClearMode::DepthOnly;
    front.node().setLocalPosition({2, 0.5f, 2});
    front.viewportRect = {{0.6f, 0.6f}, {1, 1}};
    renderer.draw(size, BackBuffer::Kept);
    // Only the sphere is drawn again, away from the others and from what the front camera sees, and the screen
    // shows again only that part of the view; the window looks as if drawn whole.
    moving.node().setLocalPosition({-2.4f, -0.9f, 0});
    const std::optional<Rect> drawn = renderer.draw(size, BackBuffer::Kept);
    EXPECT_EQ(worldDraws(), 1u);
    ASSERT_TRUE(drawn);
    EXPECT_LT(drawn->width() * drawn->height(), float(size.x * size.y) / 10);
    const Picture partly = windowPixels();
    renderer.invalidate();
    renderer.draw(size, BackBuffer::Kept);
    EXPECT_EQ(difference(partly, windowPixels()), 0.0f);
    // Into the rounded box, and the parts of both cameras.
    moving.node().setLocalPosition({0.4f, 0.4f, 0});
    recoloured.material().setColor(Color::rgb(0x33CC33));
    const Picture inPart = shot();

    // A camera switched off and on again has both views drawn whole.
    front.setEnabled(false);
    renderer.draw(size);
    front.setEnabled(true);
    EXPECT_EQ(difference(inPart, shot()), 0.0f);
}

// Frame after frame of motion, only the part that changed is drawn again, and it looks as if the view were drawn
// whole: what moved leaves nothing where it was, and what lies behind it or under a blended surface over it shows
// again there.
TEST_F(WorldRenderTest, WhatMovesLeavesNoTrailAndWhatItUncoversIsDrawnAgain) {
    addMesh(MeshBuilder::box({6, 4, 0.2f}), {0, 0, 2}, Color::rgb(0x4A90D9));
    MeshRenderer& ball = addMesh(MeshBuilder::sphere(0.4f), {-2.5f, 0.5f, 0}, Color::rgb(0xFF871B));
    addMesh(MeshBuilder::box({0.8f, 0.8f, 0.8f}), {1, -0.8f, 0.5f}, Color::white());
    MeshRenderer& glass = addMesh(MeshBuilder::box({1, 1, 1}), {1.5f, -0.8f, -0.5f}, Color{0.2f, 0.8f, 0.3f, 0.5f});
    glass.material().kind = MaterialKind::Transparent;
    LineRenderer3D& line = Node::create("Line", {}, NodeKind::Plain).addComponent<LineRenderer3D>();
    line.width = 4;
    Camera& front = addCamera("Front", 1);
    front.clearFlags = ClearMode::DepthOnly;
    front.viewportRect = {{0.6f, 0.6f}, {1, 1}};
    const auto drawnWhole = [&] {
        // A camera switched off and on again has the target drawn whole.
        camera->setEnabled(false);
        renderer.draw(size);
        camera->setEnabled(true);
        renderer.draw(size, BackBuffer::Kept);
        return windowPixels();
    };
    drawnWhole();
    for (int frame = 1; frame <= 6; ++frame) {
        const float step = 0.35f * float(frame);
        ball.node().setLocalPosition({-2.5f + step, 0.5f - 0.2f * step, 0});
        glass.node().setLocalPosition({1.5f - 0.5f * step, -0.8f, -0.5f});
        line.points = {{-2, 1.2f - 0.1f * step, 0.5f}, {0, 1 - 0.1f * step, 0.5f}, {2, 1.2f, 0.5f}};
        renderer.draw(size, BackBuffer::Kept);
        EXPECT_GT(worldDraws(), 0u) << frame;
        const Picture partly = windowPixels();
        EXPECT_EQ(difference(partly, drawnWhole()), 0.0f) << "frame " << frame;
    }
}

TEST_F(WorldRenderTest, AViewIsDrawnAtAboutTheSizeThatTheScreenShowsIt) {
    struct Case {
        std::optional<Vec2> shown;
        PixelSize drawn;
        PixelSize buffers;
    };
    // The picture takes the pixels shown, within one of the texture's shape, never more than whole; its buffers step
    // by sixteenths of the texture's scale, rounded up, and never by less than a sixteenth.
    const Case cases[] = {{std::nullopt, {1200, 650}, {1200, 650}},
                          {Vec2(600, 325), {600, 325}, {600, 325}},
                          {Vec2(690, 374), {690, 374}, {750, 407}},
                          {Vec2(300, 600), {1108, 600}, {1125, 610}},
                          {Vec2(10, 5), {10, 5}, {75, 41}},
                          {Vec2(2400, 1300), {1200, 650}, {1200, 650}},
                          {Vec2(690.4f, 373.6f), {691, 374}, {750, 407}}};
    for (const Case& c : cases) {
        const PixelSize drawn = WorldDevice::drawnSizeFor({1200, 650}, c.shown);
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(WorldDevice::bufferSizeFor({1200, 650}, drawn), c.buffers);
    }

    addMesh(MeshBuilder::sphere(1), {0, 0, 0}, Color::rgb(0xFF871B));
    const auto drawn = [&] { return renderer.device().world().drawnSize(texture.texture()); };
    // The first frame finds how large the screen shows the view, and the next draws it at that size.
    shown->node().setSize({600, 325});
    renderer.draw(size);
    EXPECT_EQ(drawn(), PixelSize(1200, 650));
    EXPECT_TRUE(renderer.draw(size));
    EXPECT_EQ(drawn(), PixelSize(600, 325));
    EXPECT_EQ(worldDraws(), 1u);
    EXPECT_FALSE(renderer.draw(size));
    // Hidden, it keeps its size; shown whole again, it is drawn whole.
    shown->node().setActive(false);
    renderer.draw(size);
    renderer.draw(size);
    EXPECT_EQ(drawn(), PixelSize(600, 325));
    shown->node().setActive(true);
    shown->node().setSize(Vec2(size));
    renderer.draw(size);
    renderer.draw(size);
    EXPECT_EQ(drawn(), size);
    // Covering a rounded card of 384 x 380, it is shown 380 high, and its smooth corners do not make it count as more.
    shown->node().setSize({384, 380});
    shown->setFit(ImageFit::Cover);
    shown->setRadii(CornerRadii(16));
    renderer.draw(size);
    renderer.draw(size);
    EXPECT_EQ(drawn(), PixelSize(702, 380));
}

TEST_F(WorldRenderTest, AStillViewShownSmallerSettlesOnItsSecondFrame) {
    // Seen at half the texture's size, the ball needs fewer segments than at its whole size: the frame that first
    // draws it at that size draws it with those, and the next one draws nothing.
    addMesh(MeshBuilder::sphere(0.3f, 64), {0, 0, 5}, Color::rgb(0xFF871B));
    shown->node().setSize({600, 325});
    renderer.draw(size);
    const size_t whole = renderer.world().views.at(0).draws.at(0).mesh->triangleCount();
    EXPECT_TRUE(renderer.draw(size));
    EXPECT_LT(renderer.world().views.at(0).draws.at(0).mesh->triangleCount(), whole);
    EXPECT_FALSE(renderer.draw(size));
    EXPECT_EQ(worldDraws(), 0u);
}

TEST_F(WorldRenderTest, FarFromTheOriginTheViewKeepsItsDetail) {
    // A thin bar at 0.3 in front of the camera, with a sphere behind it, under a rig at the origin or far below,
    // where a float's step is 0.00006: a tenth of a pixel here.
    Node& rig = Node::create("Rig", {}, NodeKind::Plain);
    camera->node().setParent(rig);
    camera->node().setLocalPosition({0, 0, 0});
    camera->fieldOfView = 60;
    camera->nearClipPlane = 0.01f;
    MeshRenderer& bar = addMesh(MeshBuilder::box({0.1f, 0.0008f, 0.0008f}), {0, 0, 0.3f}, Color::white(), rig);
    addMesh(MeshBuilder::sphere(0.5f), {0.8f, 0.2f, 3}, Color::rgb(0xFF871B), rig);
    const auto barCentre = [&](const Picture& picture) {
        double weight = 0, sum = 0;
        for (int y = 285; y < 365; ++y) {
            const double bright = std::max(0.0, double(picture.color(600, y).g) - background.g);
            weight += bright;
            sum += bright * y;
        }
        return sum / weight;
    };
    const Picture atOrigin = shot();
    rig.setLocalPosition({0, -1000, 0});
    const Picture farBelow = shot();
    EXPECT_LT(difference(atOrigin, farBelow), 0.02f);

    bar.node().setLocalPosition({0, 0.001f, 0.3f});
    const Picture moved = shot();

    // 650 rows span 2 x 0.3 x tan(30 degrees) at that distance. Four samples a pixel tell a quarter of one.
    const double expected = 0.001 * size.y / (2 * 0.3 * std::tan(glm::radians(30.0)));
    EXPECT_NEAR(barCentre(farBelow) - barCentre(moved), expected, 0.26);
    // Finer than the pixels show: the bar's place relative to the camera has lost nothing to the rig's.
    const std::vector<WorldDraw>& draws = renderer.world().views.at(0).draws;
    const auto drawn = std::ranges::find(draws, bar.mesh(), &WorldDraw::mesh);
    ASSERT_NE(drawn, draws.end());
    EXPECT_NEAR(drawn->modelView[3].y, 0.001f, 1e-7f);
}

TEST_F(WorldRenderTest, TwoCamerasShareATextureInTheOrderOfTheirDepth) {
    // The later camera keeps the earlier one's picture and draws over it, nearer and in a part of the texture.
    addMesh(MeshBuilder::sphere(1), {0, 0, 0}, Color::rgb(0xFF871B));
    Camera& front = addCamera("Front", 1, camera->node());
    front.clearFlags = ClearMode::DepthOnly;
    front.node().setLocalPosition({0, 0, 3});
    front.viewportRect = {{0.5f, 0}, {1, 0.5f}};
    camera->depth = 0;
    const Picture both = shot();
    EXPECT_TRUE(near(both.color(100, 100), background, 0.01f));
    // The front camera, 2 from the sphere and close to it, sees it fill its part.
    const Color closeUp = both.color(900, 487);
    EXPECT_GT(closeUp.r, 0.5f);
    const Color whole = both.color(600, 325);
    EXPECT_GT(whole.r, 0.5f);
    // Its depth is its own where it draws, though the earlier camera drew something far nearer to itself there.
    MeshRenderer& blocking =
        addMesh(MeshBuilder::box({0.3f, 0.3f, 0.05f}), {0.32f, -0.17f, -4.4f}, Color::rgb(0x4A90D9));
    EXPECT_GT(shot().color(900, 487).r, 0.5f);
    front.setEnabled(false);
    EXPECT_GT(shot().color(900, 487).b, 0.4f);
    blocking.node().setActive(false);
    const Picture alone = shot();
    EXPECT_TRUE(near(alone.color(900, 487), background, 0.01f));
    front.setEnabled(true);
    camera->setEnabled(false);
    const Picture frontAlone = shot();
    EXPECT_GT(frontAlone.color(900, 487).r, 0.5f);
}

TEST_F(WorldRenderTest, ATargetsDepthHasTheMostBitsThatItsCamerasAskAndStillHidesWhatLiesBehind) {
    addMesh(MeshBuilder::sphere(1), {-1.5f, 0, 0}, Color::rgb(0xFF871B));
    addMesh(MeshBuilder::box({0.6f, 0.6f, 0.6f}), {-1.5f, -0.6f, -1.5f}, Color::rgb(0x33CC33));
    const auto bits = [&] { return renderer.device().world().depthBits(texture.texture()); };
    const Picture deep = shot();
    EXPECT_GE(bits(), 24);
    camera->depthBits = 16;
    const Picture shallow = shot();
    EXPECT_EQ(bits(), 16);
    EXPECT_LT(difference(shallow, deep), 0.02f);
    EXPECT_GT(shallow.color(359, 421).g, shallow.color(359, 421).r * 1.5f);
    Camera& other = addCamera("Other", 1);
    other.clearFlags = ClearMode::DepthOnly;
    shot();
    EXPECT_GE(bits(), 24);
}

TEST_F(WorldRenderTest, AMeshThatCannotBeDrawnIsReportedOnceAndLeftOut) {
    std::vector<std::string> errors;
    const LogSubscription log([&](const LogLine& line) {
        if (line.level == LogLevel::Error)
            errors.push_back(line.text);
    });
    Mesh beyond = MeshBuilder::box({1, 1, 1});
    beyond.indices[4] = 999;
    addMesh(beyond, {-1.5f, 0, 0}, Color::rgb(0xFF871B));
    Mesh none;
    addMesh(none, {0, 0, 0}, Color::rgb(0xFF871B));
    // A template's recipe that no generator makes, or that its generator refuses, is a mesh that cannot be drawn.
    for (const char* generator : {"no-such-shape", "tapered-capsule"}) {
        MeshRenderer& made = Node::create("Made", {}, NodeKind::Plain).addComponent<MeshRenderer>();
        made.recipe.generator = generator;
        made.recipe.height = 0;
    }
    addMesh(MeshBuilder::box({1, 1, 1}), {1.5f, 0, 0}, Color::rgb(0x4A90D9));
    const Picture picture = shot();
    shot();
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_TRUE(near(picture.color(431, 325), background, 0.01f));
    EXPECT_GT(picture.color(769, 325).b, 0.5f);
}

class Failing : public WorldVisual {
public:
    void paint(WorldCanvas&) override { throw std::runtime_error("cannot paint"); }
};
REGISTER_COMPONENT(Failing);

TEST_F(WorldRenderTest, AVisualThatFailsToPaintLeavesTheOthersDrawn) {
    std::vector<std::string> errors;
    const LogSubscription log([&](const LogLine& line) { errors.push_back(line.text); });
    addMesh(MeshBuilder::box({1, 1, 1}), {1.5f, 0, 0}, Color::rgb(0x4A90D9));
    Node::create("Failing", {}, NodeKind::Plain).addComponent<Failing>();
    EXPECT_GT(shot().color(769, 325).b, 0.5f);
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("cannot paint")));
}

TEST_F(WorldRenderTest, ALineKeepsItsWidthInPixelsNearAndFar) {
    // Two upright lines, one four times as far as the other.
    const auto addLine = [](float x, float z) {
        LineRenderer3D& line = Node::create("Line", {}, NodeKind::Plain).addComponent<LineRenderer3D>();
        line.points = {{x, -1, z}, {x, 0, z}, {x + 0.001f, 1, z}};
        line.width = 6;
        return &line;
    };
    addLine(-1, 0);
    addLine(4, 15);
    const Picture picture = shot();
    const auto widthAt = [&](int from, int to, int row) {
        float covered = 0;
        for (int x = from; x < to; ++x)
            covered += (picture.color(x, row).g - background.g) / (1 - background.g);
        return covered;
    };
    EXPECT_NEAR(widthAt(450, 530, 300), 6, 0.5);
    EXPECT_NEAR(widthAt(640, 720, 320), 6, 0.5);
}

TEST_F(WorldRenderTest, ALineFillsTheOuterCornerOfABendRound) {
    LineRenderer3D& line = Node::create("Line", {}, NodeKind::Plain).addComponent<LineRenderer3D>();
    line.points = {{-1, -0.5f, 0}, {0, 0.5f, 0}, {1, -0.5f, 0}};
    line.width = 16;
    const Picture picture = shot();
    // Straight above the bend the two segments leave a gap, which only the round join fills, out to its radius.
    // Past its first point, the end is round all the same.
    const auto seen = [&](Vec3 point, Vec2 away) {
        const Vec3 at = camera->worldToScreenPoint(point);
        return picture.color(int(std::round(at.x + away.x)), int(std::round(float(size.y) - at.y - away.y)));
    };
    const Vec3 bend{0, 0.5f, 0}, start{-1, -0.5f, 0};
    EXPECT_TRUE(near(seen(bend, {0, 0}), Color::white(), 0.02f));
    EXPECT_TRUE(near(seen(bend, {0, 5}), Color::white(), 0.02f));
    EXPECT_TRUE(near(seen(bend, {0, 11}), background, 0.02f));
    EXPECT_TRUE(near(seen(start, {-4, -4}), Color::white(), 0.02f));
    EXPECT_TRUE(near(seen(start, {-8, -8}), background, 0.02f));
}

TEST_F(WorldRenderTest, ALineAlongACurveLeavesNoGapAtTheOuterCornersOfItsSlightBends) {
    // An arc of a circle facing the camera, bending by 15 degrees at each point: too little for a round join to
    // show, enough for the wedge between two segments to show the background.
    const Vec3 centre{0, -1, 0};
    constexpr float radius = 2, step = glm::radians(15.0f);
    LineRenderer3D& line = Node::create("Line", {}, NodeKind::Plain).addComponent<LineRenderer3D>();
    for (int i = -4; i <= 4; ++i)
        line.points.push_back(centre + Vec3(std::sin(float(i) * step), std::cos(float(i) * step), 0) * radius);
    line.width = 16;
    const Picture picture = shot();
    const Vec3 middle = camera->worldToScreenPoint(centre);
    for (size_t i = 1; i + 1 < line.points.size(); ++i) {
        const Vec3 at = camera->worldToScreenPoint(line.points[i]);
        const Vec2 outwards = glm::normalize(Vec2(at - middle));
        const Vec2 corner = Vec2(at) + outwards * (line.width / 2 * 0.8f);
        EXPECT_TRUE(near(picture.color(int(std::round(corner.x)), int(std::round(float(size.y) - corner.y))),
                         Color::white(), 0.02f))
            << "join " << i;
    }
    // Two triangles a segment and two a slight bend, where a round join takes eight; the ends stay round.
    EXPECT_LT(renderer.world().views.at(0).draws.at(0).mesh->triangleCount(), line.points.size() * 6);
}

TEST_F(WorldRenderTest, ALineThatRunsOnPastTheViewIsBuiltOnlyWhereItIsSeen) {
    std::vector<std::string> errors;
    const LogSubscription log([&](const LogLine& line) {
        if (line.level == LogLevel::Error)
            errors.push_back(line.text);
    });
    // A wavy line from far left to far right, of which the camera sees a tenth; and the same line cut a little
    // beyond both edges of the view.
    const auto wave = [](float from, float to) {
        std::vector<Vec3> points;
        for (float x = from; x <= to; x += 0.1f)
            points.push_back({x, 0.3f * std::sin(x * 3), 0});
        return points;
    };
    LineRenderer3D& line = Node::create("Line", {}, NodeKind::Plain).addComponent<LineRenderer3D>();
    line.points = wave(-50, 50);
    line.width = 6;
    const Picture culled = shot();
    const size_t drawn = renderer.world().views.at(0).draws.at(0).mesh->triangleCount();
    // Two triangles a segment and eight a join, of which a fifth at most are built.
    EXPECT_LT(drawn, line.points.size() * 10 / 5);
    line.points = wave(-7, 7);
    // Built from another first point, the cut line may move an edge by a sample of the four in a pixel; a piece left
    // out would leave whole pixels of the background.
    EXPECT_LT(difference(culled, shot()), 0.3f);
    // Where it leaves the view, it is drawn out to the edge.
    const auto rowAt = [&](float x) {
        return int(std::round(float(size.y) - camera->worldToScreenPoint({x, 0.3f * std::sin(x * 3), 0}).y));
    };
    EXPECT_TRUE(near(culled.color(0, rowAt(-5.33f)), Color::white(), 0.2f));
    EXPECT_TRUE(near(culled.color(size.x - 1, rowAt(5.33f)), Color::white(), 0.2f));
    // A line wholly out of sight draws nothing and is no fault.
    line.points = {{-1, 20, 0}, {1, 20, 0}};
    shot();
    EXPECT_TRUE(renderer.world().views.at(0).draws.empty());
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace engine
