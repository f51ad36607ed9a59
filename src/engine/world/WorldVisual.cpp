#include "engine/world/WorldVisual.h"

#include "base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/world/Light.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace engine {

namespace {

std::vector<WorldVisual*> living;

/// Whether each mesh can be drawn, so that each is checked and reported once a generation.
PerMesh<bool>& checkedMeshes() {
    static auto& checked = *new PerMesh<bool>;
    return checked;
}

Mat4 toFloat(const DMat4& matrix) {
    return Mat4(matrix);
}

/// The picture is kept top row first, as pictures are, so the view is drawn upside down.
Mat4 upsideDown(const Mat4& projection) {
    return glm::scale(Mat4(1), Vec3(1, -1, 1)) * projection;
}

/// A mesh seen this small is drawn with fewer segments when its surface moves by no more than this many pixels.
constexpr float mostPixelsCoarser = 0.25f;
/// The shares of its segments that a coarser version of a mesh has, from the fewest.
constexpr std::array<float, 4> coarserShares{0.25f, 0.375f, 0.5f, 0.75f};

/// What the coarser versions of a mesh are made from, and those made so far.
struct Coarser {
    std::shared_ptr<const MeshDetail> detail;
    std::array<std::shared_ptr<const Mesh>, coarserShares.size()> made;
};

PerMesh<Coarser>& coarserMeshes() {
    static auto& coarser = *new PerMesh<Coarser>;
    return coarser;
}

/// Where the cameras without a target draw, in the order of their depth, to lie under the 2D screen. None while no
/// such camera is on, for its buffers are the size of the screen.
RenderTexture& screenTexture() {
    static RenderTexture texture;
    return texture;
}

} // namespace

void paintWorld(WorldList& list, PixelSize screen) {
    std::vector<Camera*> cameras(Camera::enabledCameras().begin(), Camera::enabledCameras().end());
    if (std::ranges::none_of(cameras, [](const Camera* camera) { return !camera->targetTexture; }))
        screenTexture() = {};
    else if (screen.x > 0 && screen.y > 0 && screenTexture().size() != screen)
        screenTexture() = RenderTexture(screen);
    const auto targetOf = [](const Camera* camera) {
        return camera->targetTexture ? camera->targetTexture : screenTexture();
    };
    std::ranges::stable_sort(cameras, [&](const Camera* a, const Camera* b) {
        const int first = targetOf(a).texture().id(), second = targetOf(b).texture().id();
        return first != second ? first < second : a->depth < b->depth;
    });
    const Light* light = Light::current();
    for (Camera* camera : cameras) {
        const RenderTexture target = targetOf(camera);
        if (!target)
            continue;
        WorldView& view = list.views.emplace_back();
        view.target = target;
        view.onScreen = !camera->targetTexture;
        view.viewport = camera->viewportRect;
        view.clear = camera->clearFlags;
        view.depthBits = camera->depthBits;
        view.background = camera->backgroundColor;
        view.projection = upsideDown(camera->projection(camera->aspect()));
        WorldCanvas canvas(view, *camera);
        if (light) {
            // Towards the light, in the camera's space.
            const Vec3 towards = -light->node().forward();
            view.light = {glm::normalize(Vec3(canvas.view() * glm::dvec4(towards, 0))),
                          light->color * Color{light->intensity, light->intensity, light->intensity, 1},
                          light->ambient};
        }
        // One visual that fails leaves the others drawn, and the frame goes on.
        for (WorldVisual* visual : WorldVisual::enabledVisuals())
            if (visual->visible && camera->cullingMask.contains(visual->layer))
                guarded([&] { visual->paint(canvas); });
        canvas.finish();
        // A camera of the screen that sees nothing of the world, as one that shows only 2D pages, costs nothing.
        if (view.onScreen && view.draws.empty())
            list.views.pop_back();
    }
    coarserMeshes().forgetGone();
    checkedMeshes().forgetGone();
}

namespace {

[[maybe_unused]] const bool registered = (setWorldPainter(&paintWorld), true);

} // namespace

WorldCanvas::WorldCanvas(WorldView& view, const Camera& camera) : _drawing(view), _camera(camera) {
    DMat4 place = camera.node().preciseWorldMatrix();
    for (int axis = 0; axis < 3; ++axis)
        place[axis] = glm::normalize(place[axis]);
    _view = glm::inverse(place);
    _eye = DVec3(place[3]);
    _right = Vec3(place[0]);
    _up = Vec3(place[1]);
    _forward = Vec3(place[2]);
    if (view.target && view.target.height() > 0)
        _drawnScale = float(drawnSizeOf(view.target).y) / float(view.target.height());
    const Mat4 rows = glm::transpose(view.projection);
    _sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool WorldCanvas::inSight(Vec3 centre, float radius) const {
    return std::ranges::all_of(_sides, [&](const Vec4& side) {
        return glm::dot(Vec3(side), centre) + side.w >= -radius * glm::length(Vec3(side));
    });
}

float WorldCanvas::unitsPerPixel(float distance) const {
    const float height = float(_drawing.target.height()) * _drawing.viewport.height();
    if (height <= 0)
        return 0;
    if (_camera.orthographic)
        return 2 * _camera.orthographicSize / height;
    return 2 * distance * std::tan(glm::radians(_camera.fieldOfView) / 2) / height;
}

bool WorldCanvas::drawable(const Mesh& mesh) {
    return checkedMeshes().at(mesh, [](const Mesh& changed) {
        const std::optional<std::string> fault = changed.fault();
        if (fault)
            logError("A mesh is left undrawn: it has {}", *fault);
        return !fault;
    });
}

std::shared_ptr<const Mesh> WorldCanvas::asSeen(const std::shared_ptr<const Mesh>& mesh, float pixelsPerUnit) {
    Coarser& coarser = coarserMeshes().at(*mesh, [](const Mesh& changed) {
        return Coarser{changed.currentDetail(), {}};
    });
    if (!coarser.detail || !(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit))
        return mesh;
    const float own = coarser.detail->error(1);
    for (size_t i = 0; i < coarserShares.size(); ++i) {
        if ((coarser.detail->error(coarserShares[i]) - own) * pixelsPerUnit > mostPixelsCoarser)
            continue;
        if (!coarser.made[i]) {
            auto made = std::make_shared<Mesh>(coarser.detail->make(coarserShares[i]));
            // One that turns out no smaller is of no use.
            coarser.made[i] = made->triangleCount() < mesh->triangleCount() ? std::move(made) : mesh;
        }
        return coarser.made[i];
    }
    return mesh;
}

WorldDraw& WorldCanvas::add(const std::shared_ptr<const Mesh>& mesh, const Material& material) {
    WorldDraw& draw = _drawing.draws.emplace_back();
    draw.mesh = mesh;
    draw.generation = mesh->generation();
    draw.material = material;
    draw.textureRevision = material.texture.revision();
    return draw;
}

void WorldCanvas::draw(const std::shared_ptr<const Mesh>& given, const Material& material, const DMat4& world) {
    if (!given || !drawable(*given))
        return;
    const DMat4 modelView = _view * world;
    const auto [low, high] = given->bounds();
    const Vec3 centre(modelView * glm::dvec4((DVec3(low) + DVec3(high)) / 2.0, 1));
    const glm::dmat3 turn(modelView);
    const double scale = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
    const float radius = float(glm::length(DVec3(high) - DVec3(low)) / 2 * scale);
    if (!inSight(centre, radius))
        return;
    // Seen from its nearest point; one that reaches the camera's plane keeps all its detail.
    const float nearest = _camera.orthographic ? 1.0f : centre.z - radius;
    const float perUnit = nearest > 0 ? float(scale) * _drawnScale / unitsPerPixel(nearest) : 0;
    const std::shared_ptr<const Mesh> mesh = asSeen(given, perUnit);
    if (mesh != given && !drawable(*mesh))
        return;
    WorldDraw& draw = add(mesh, material);
    draw.modelView = toFloat(modelView);
    draw.mirrored = glm::determinant(turn) < 0;
    draw.distance = glm::length(centre);
}

void WorldCanvas::drawSkinned(const std::shared_ptr<const Mesh>& mesh, const Material& material,
                              std::span<const DMat4> skin) {
    if (!mesh || !drawable(*mesh))
        return;
    if (skin.empty() || skin.size() > WorldDevice::mostBones) {
        logError("A skinned mesh with {} bones is left undrawn: it may have 1 to {}", skin.size(),
                 WorldDevice::mostBones);
        return;
    }
    for (const BoneWeights& weights : mesh->boneWeights)
        for (int i = 0; i < 4; ++i)
            if (weights.weights[i] != 0 && weights.bones[i] >= skin.size()) {
                logError("A skinned mesh is left undrawn: a vertex names the bone {} of {}", weights.bones[i],
                         skin.size());
                return;
            }
    WorldDraw& draw = add(mesh, material);
    for (const DMat4& bone : skin)
        draw.bones.push_back(toFloat(_view * bone));
    draw.mirrored = glm::determinant(glm::dmat3(_view * skin.front())) < 0;
    draw.distance = float(glm::length(DVec3((_view * skin.front())[3])));
}

void WorldCanvas::finish() {
    std::vector<WorldDraw>& draws = _drawing.draws;
    const auto blended =
        std::ranges::stable_partition(draws, [](const WorldDraw& draw) { return !draw.material.isBlended(); });
    // What is opaque goes nearest first, so that the depth test turns away the fragments that it hides before they
    // are shaded; what is blended goes farthest first, over it.
    std::stable_sort(draws.begin(), blended.begin(),
                     [](const WorldDraw& a, const WorldDraw& b) { return a.distance < b.distance; });
    std::stable_sort(blended.begin(), blended.end(),
                     [](const WorldDraw& a, const WorldDraw& b) { return a.distance > b.distance; });
}

const std::shared_ptr<Mesh>& CameraMeshes::take(const WorldCanvas& canvas, Mesh built) {
    std::erase_if(_meshes, [](const auto& entry) { return !entry.first; });
    auto found = std::ranges::find(_meshes, &canvas.camera(), [](const auto& entry) { return entry.first.get(); });
    if (found == _meshes.end()) {
        _meshes.emplace_back(const_cast<Camera*>(&canvas.camera()), std::make_shared<Mesh>());
        found = _meshes.end() - 1;
    }
    found->second->assign(std::move(built));
    return found->second;
}

void WorldVisual::describe(Schema<WorldVisual> schema) {
    schema.field("layer", &WorldVisual::layer).field("visible", &WorldVisual::visible);
}

std::span<WorldVisual* const> WorldVisual::enabledVisuals() {
    return living;
}

void WorldVisual::onEnable() {
    living.push_back(this);
}

void WorldVisual::onDisable() {
    std::erase(living, this);
}

} // namespace engine
