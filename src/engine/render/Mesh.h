// Triangles for the 3D pass: positions with normals, texture coordinates, colours and, for skinning, bone weights.
#pragma once

#include "engine/render/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// Up to four bones move a vertex, by weights that sum to 1; others are taken as shares of their sum, and a vertex
/// whose weights sum to no positive number follows the first bone.
struct BoneWeights {
    glm::u8vec4 bones{0};
    Vec4 weights{1, 0, 0, 0};

    bool operator==(const BoneWeights&) const = default;
};

class Mesh;

/// How to make a round mesh again with fewer segments, for where it is seen so small that the ones it has would not
/// show: the 3D pass then sets up fewer triangles for the same picture.
struct MeshDetail {
    /// The mesh made with `share` of its segments, from 0 to 1.
    std::function<Mesh(float share)> make;
    /// How far, in the mesh's units, the surface made with `share` of the segments may lie from the round shape.
    std::function<float(float share)> error;
    /// Of the arrays that this was made for: a mesh changed since then is not made again.
    uint64_t fingerprint = 0;
};

/// A plain value: the arrays are public, and whoever changes them calls `markChanged`, by which the device knows to
/// upload them again. The optional arrays are empty or as long as `positions`.
class Mesh {
public:
    Mesh();
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    ~Mesh();

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeights> boneWeights;
    std::vector<uint32_t> indices;
    /// Set by the builder for shapes that it can make with fewer segments; shared by copies.
    std::shared_ptr<const MeshDetail> detail;

    /// Above 0, never used again; a copy has its own.
    uint64_t id() const { return _id; }
    /// Counts the changes, so that the device uploads each once.
    uint64_t generation() const { return _generation; }
    void markChanged() { ++_generation; }
    /// Takes the arrays of `other`, and counts a change only when they differ: geometry built afresh each frame costs
    /// no upload while it stays the same.
    void assign(Mesh&& other);
    static bool isLiving(uint64_t id);

    /// Whether the indices fit in 16 bits, as they are then uploaded.
    bool hasShortIndices() const { return positions.size() <= 0x10000; }
    size_t triangleCount() const { return indices.size() / 3; }
    /// The box around the positions; empty at the origin for none. Found once a generation.
    std::pair<Vec3, Vec3> bounds() const;

    /// Smooth normals: each vertex takes the mean of its triangles' normals, weighted by their area.
    void recalculateNormals();
    /// Why the device cannot draw it: no triangles, an index out of range, a position that is no number, an array
    /// of the wrong length. Checked once a generation.
    std::optional<std::string> fault() const;

    bool sameGeometry(const Mesh& other) const;
    /// A hash of the arrays, which tells whether they are still those that `detail` was made for.
    uint64_t fingerprint() const;
    /// `detail`, where the arrays are still those that it describes.
    std::shared_ptr<const MeshDetail> currentDetail() const;

private:
    uint64_t _id;
    uint64_t _generation = 0;
    /// One more than the generation that `_bounds` was found for; 0 before.
    mutable uint64_t _boundsFound = 0;
    mutable std::pair<Vec3, Vec3> _bounds;
};

/// What was found of each mesh, kept while the mesh neither changes nor goes: for what is worth finding once a
/// generation rather than once a frame.
template <class T>
class PerMesh {
public:
    /// The value for the mesh as it is: made by `make(mesh)` for a mesh new here or changed since.
    template <class Make>
    T& at(const Mesh& mesh, Make&& make) {
        Entry& entry = _entries[mesh.id()];
        if (entry.generation != mesh.generation()) {
            entry.value = make(mesh);
            entry.generation = mesh.generation();
        }
        return entry.value;
    }
    /// Lets go of the values of the meshes that went.
    void forgetGone() {
        std::erase_if(_entries, [](const auto& entry) { return !Mesh::isLiving(entry.first); });
    }

private:
    struct Entry {
        std::optional<uint64_t> generation;
        T value{};
    };
    std::unordered_map<uint64_t, Entry> _entries;
};

} // namespace engine
