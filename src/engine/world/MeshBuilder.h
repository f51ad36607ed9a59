// Meshes made in code: primitives, lathes, extrusions and sweeps. Every one is closed and wound outwards, so that its
// signed volume is positive, and is centred on its node unless said otherwise. A point of an outline, section or path
// that repeats the one before it is passed over, as is a last point that closes a ring on its first.
#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace engine {

enum class Normals { Smooth, Flat };

namespace MeshBuilder {

/// How many edges a full turn has, unless a shape is given its own.
constexpr int defaultSegments = 32;

Mesh box(Vec3 size);
Mesh roundedBox(Vec3 size, float radius, int segments = defaultSegments, Normals normals = Normals::Smooth);
Mesh sphere(float radius, int segments = defaultSegments, Normals normals = Normals::Smooth);
/// Upright along y; `height` counts the round ends.
Mesh capsule(float radius, float height, int segments = defaultSegments, Normals normals = Normals::Smooth);
/// Whether a tapered capsule's bottom end is round, or cut flat through the centre of its round end: for a part whose
/// bottom lies within the round end of another, as a finger's bone starts inside the joint of the bone before it,
/// where a round end would cost its triangles and never show.
enum class Bottom { Round, Flat };
/// With a round end of `bottomRadius` at -height/2 and one of `topRadius` at +height/2, joined by a cone that
/// touches both.
Mesh taperedCapsule(float bottomRadius, float topRadius, float height, int segments = defaultSegments,
                    Normals normals = Normals::Smooth, Bottom bottom = Bottom::Round);
Mesh cylinder(float radius, float height, int segments = defaultSegments, Normals normals = Normals::Smooth);
Mesh tube(float outerRadius, float innerRadius, float height, int segments = defaultSegments,
          Normals normals = Normals::Smooth);
/// Its base at -height/2, its tip at +height/2.
Mesh cone(float radius, float height, int segments = defaultSegments, Normals normals = Normals::Smooth);
/// Turns a profile of (radius, height) points about the y axis. An open profile is closed with flat caps where its
/// ends are off the axis; a closed one makes a ring.
Mesh lathe(std::span<const Vec2> profile, int segments = defaultSegments, bool closed = false,
           Normals normals = Normals::Smooth);
/// Extrudes an outline in the xy plane, in either winding, from z = 0 to z = depth, with its edges cut off by
/// `bevel`.
Mesh extrude(std::span<const Vec2> outline, float depth, float bevel = 0, Normals normals = Normals::Smooth);
/// Moves a section in the plane across the path along each point of `path`; the ends are capped unless the path is
/// closed.
Mesh sweep(std::span<const Vec2> section, std::span<const Vec3> path, bool closedPath = false,
           Normals normals = Normals::Smooth);

/// Adds `part`, moved by `transform`, to `into`.
void merge(Mesh& into, const Mesh& part, const Mat4& transform = Mat4(1));

/// Triangles that fill a simple polygon, by clipping its ears; indices into `polygon`, wound as it is.
std::vector<uint32_t> triangulate(std::span<const Vec2> polygon);
/// Positive for a closed mesh wound outwards.
double signedVolume(const Mesh& mesh);
/// Gives every corner its triangle's normal, or the mean over the triangles that meet it within `creaseDegrees`, and
/// shares the vertices that end up alike.
void shadeNormals(Mesh& mesh, float creaseDegrees);

} // namespace MeshBuilder

} // namespace engine
