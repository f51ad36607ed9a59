/*
 * Gives every mesh an identity and a change count, by which caches such as `PerMesh` tell whether
 * what they derived still holds. Each constructor takes a new id and enters it among the living
 * ones, and the destructor removes it. Code that edits the arrays calls `markChanged` afterwards,
 * or `bounds` goes on returning the old box; `assign` and `recalculateNormals` see to it
 * themselves.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include <cmath>
#include <span>
#include <unordered_set>

namespace engine {

namespace {

uint64_t lastId = 0;

// Allocated once and never freed, so that a mesh with static storage can still remove its id while
// the program exits.
std::unordered_set<uint64_t>& living() {
    static auto& all = *new std::unordered_set<uint64_t>;
    return all;
}

uint64_t newId() {
    living().insert(++lastId);
    return lastId;
}

} // namespace

Mesh::Mesh() : _id(newId()) {}

// Declaring the copy leaves the class without a move constructor, so `std::move` on a mesh still
// copies its arrays here; `assign` is what moves them.
Mesh::Mesh(const Mesh& other)
    : positions(other.positions), normals(other.normals), uvs(other.uvs), colors(other.colors),
      boneWeights(other.boneWeights), indices(other.indices), detail(other.detail), _id(newId()) {}

// Keeps this mesh's own id, and goes through `assign` so that copying equal geometry counts no
// change.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) {
        Mesh copy(other);
        assign(std::move(copy));
    }
    return *this;
}

Mesh::~Mesh() {
    living().erase(_id);
}

bool Mesh::isLiving(uint64_t id) {
    return living().contains(id);
}

bool Mesh::sameGeometry(const Mesh& other) const {
    return positions == other.positions && normals == other.normals && uvs == other.uvs && colors == other.colors &&
           boneWeights == other.boneWeights && indices == other.indices;
}

uint64_t Mesh::fingerprint() const {
    // FNV-1a over the bytes of every array, each led by its length.
    uint64_t hash = 0xcbf29ce484222325;
    const auto add = [&](const auto& values) {
        const size_t count = values.size();
        const auto mix = [&](const void* data, size_t size) {
            for (const auto byte : std::span(static_cast<const unsigned char*>(data), size))
                hash = (hash ^ byte) * 0x100000001b3;
        };
        // Without the lengths, moving the last position to the front of the normals would give the
        // same hash.
        mix(&count, sizeof count);
        mix(values.data(), values.size() * sizeof(values[0]));
    };
    add(positions);
    add(normals);
    add(uvs);
    add(colors);
    add(boneWeights);
    add(indices);
    return hash;
}

// Hashes every array at each call, which takes time in proportion to the mesh.
std::shared_ptr<const MeshDetail> Mesh::currentDetail() const {
    return detail && detail->fingerprint == fingerprint() ? detail : nullptr;
}

void Mesh::assign(Mesh&& other) {
    // Taken even when the arrays are equal, since `sameGeometry` leaves `detail` out.
    detail = std::move(other.detail);
    if (sameGeometry(other))
        return;
    positions = std::move(other.positions);
    normals = std::move(other.normals);
    uvs = std::move(other.uvs);
    colors = std::move(other.colors);
    boneWeights = std::move(other.boneWeights);
    indices = std::move(other.indices);
    markChanged();
}

std::pair<Vec3, Vec3> Mesh::bounds() const {
    if (_boundsFound == _generation + 1)
        return _bounds;
    _boundsFound = _generation + 1;
    _bounds = {Vec3(0), Vec3(0)};
    if (!positions.empty()) {
        Vec3 low = positions.front(), high = low;
        for (const Vec3& position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        _bounds = {low, high};
    }
    return _bounds;
}

void Mesh::recalculateNormals() {
    normals.assign(positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size())
            continue;
        // The cross product's length is twice the area, which weights the mean.
        const Vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vec3& normal : normals) {
        const float length = glm::length(normal);
        // A sum of zero, as for a vertex in no triangle, cannot be normalised and becomes straight
        // up.
        normal = length > 0 ? normal / length : Vec3(0, 1, 0);
    }
    markChanged();
}

// Stops at the first fault, and returns nothing when there is none. The check of the indices also
// catches a mesh that has indices but no positions.
std::optional<std::string> Mesh::fault() const {
    if (indices.empty() || indices.size() % 3 != 0)
        return fmt::format("{} indices, which make no whole triangles", indices.size());
    const auto wrongLength = [&](size_t size) { return size != 0 && size != positions.size(); };
    if (wrongLength(normals.size()) || wrongLength(uvs.size()) || wrongLength(colors.size()) ||
        wrongLength(boneWeights.size()))
        return fmt::format("an array whose length is not that of the {} positions", positions.size());
    for (const uint32_t index : indices)
        if (index >= positions.size())
            return fmt::format("the index {} beyond its {} positions", index, positions.size());
    for (const Vec3& position : positions)
        if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
            return std::string("a position that is no number");
    return {};
}

} // namespace engine
