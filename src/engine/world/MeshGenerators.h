// Mesh generators by name, for `<mesh generator="NAME">` in templates. A feature registers its own as components are
// registered: REGISTER_MESH_GENERATOR("lane", makeLane).
#pragma once

#include "engine/world/MeshBuilder.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

/// What a template says of the mesh that it wants; each generator reads what it needs and leaves the rest.
struct MeshRecipe {
    std::string generator;
    Vec3 dimensions{1};
    float radius = 0.5f;
    /// The second radius: a tapered capsule's top, a tube's inner one.
    float radius2 = 0.25f;
    float height = 1;
    float bevel = 0;
    int segments = MeshBuilder::defaultSegments;
    bool flat = false;
    /// A profile, outline or section.
    std::vector<Vec2> points;
    std::vector<Vec3> path;

    Normals normals() const { return flat ? Normals::Flat : Normals::Smooth; }
};

using MeshGenerator = std::function<Mesh(const MeshRecipe& recipe)>;

namespace MeshGenerators {

void add(std::string name, MeshGenerator generator);
/// Raises an error that names the generator when there is none of that name, or it cannot make the mesh asked for.
Mesh make(const MeshRecipe& recipe);

} // namespace MeshGenerators

#define REGISTER_MESH_GENERATOR(name, function)                                                                        \
    [[maybe_unused]] static const bool meshGenerator##function = (::engine::MeshGenerators::add(name, function), true)

} // namespace engine
