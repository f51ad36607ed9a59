/*
 * Keeps a table from names to functions that build meshes, and fills it with the basic shapes
 * while static variables are initialised. Each of those functions adapts a recipe to one builder
 * call, passing on just the fields that its shape reads. A request finds the recipe's generator by
 * name and runs it.
 */
#include "engine/world/MeshGenerators.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace engine {

namespace {

std::map<std::string, MeshGenerator, std::less<>>& generators() {
    // Made on the first call, so registrations in other source files can run before this file's
    // own. It is never deleted, so it can still be used while static objects are destroyed.
    static auto& all = *new std::map<std::string, MeshGenerator, std::less<>>;
    return all;
}

Mesh box(const MeshRecipe& r) {
    return MeshBuilder::box(r.dimensions);
}
Mesh roundedBox(const MeshRecipe& r) {
    return MeshBuilder::roundedBox(r.dimensions, r.radius, r.segments, r.normals());
}
Mesh sphere(const MeshRecipe& r) {
    return MeshBuilder::sphere(r.radius, r.segments, r.normals());
}
Mesh capsule(const MeshRecipe& r) {
    return MeshBuilder::capsule(r.radius, r.height, r.segments, r.normals());
}
Mesh taperedCapsule(const MeshRecipe& r) {
    return MeshBuilder::taperedCapsule(r.radius, r.radius2, r.height, r.segments, r.normals());
}
Mesh cylinder(const MeshRecipe& r) {
    return MeshBuilder::cylinder(r.radius, r.height, r.segments, r.normals());
}
Mesh tube(const MeshRecipe& r) {
    return MeshBuilder::tube(r.radius, r.radius2, r.height, r.segments, r.normals());
}
Mesh cone(const MeshRecipe& r) {
    return MeshBuilder::cone(r.radius, r.height, r.segments, r.normals());
}
Mesh lathe(const MeshRecipe& r) {
    // The profile is taken as open: a recipe has no field that asks for a ring.
    return MeshBuilder::lathe(r.points, r.segments, false, r.normals());
}
Mesh extrude(const MeshRecipe& r) {
    // Here `height` is the depth, so the mesh runs from z = 0 to z = height.
    return MeshBuilder::extrude(r.points, r.height, r.bevel, r.normals());
}
Mesh sweep(const MeshRecipe& r) {
    return MeshBuilder::sweep(r.points, r.path, false, r.normals());
}

REGISTER_MESH_GENERATOR("box", box);
REGISTER_MESH_GENERATOR("rounded-box", roundedBox);
REGISTER_MESH_GENERATOR("sphere", sphere);
REGISTER_MESH_GENERATOR("capsule", capsule);
REGISTER_MESH_GENERATOR("tapered-capsule", taperedCapsule);
REGISTER_MESH_GENERATOR("cylinder", cylinder);
REGISTER_MESH_GENERATOR("tube", tube);
REGISTER_MESH_GENERATOR("cone", cone);
REGISTER_MESH_GENERATOR("lathe", lathe);
REGISTER_MESH_GENERATOR("extrude", extrude);
REGISTER_MESH_GENERATOR("sweep", sweep);

} // namespace

void MeshGenerators::add(std::string name, MeshGenerator generator) {
    // A name that is already there gets the new generator in place of the old.
    generators()[std::move(name)] = std::move(generator);
}

Mesh MeshGenerators::make(const MeshRecipe& recipe) {
    const auto found = generators().find(recipe.generator);
    if (found == generators().end())
        throw std::invalid_argument(fmt::format("There is no mesh generator \"{}\"", recipe.generator));
    try {
        return found->second(recipe);
    } catch (const std::invalid_argument& error) {
        // Other kinds of exception pass through without the generator's name.
        throw std::invalid_argument(
            fmt::format("The mesh generator \"{}\" failed: {}", recipe.generator, error.what()));
    }
}

} // namespace engine
