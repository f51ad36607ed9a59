// Fills a closed polygon on a horizontal plane with triangles: its turning direction, non-crossing diagonals chosen
// greedily, shortest first, the triangles that diagonals and sides enclose, and the mesh that holds them.
#pragma once

#include "base/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Mesh;
}

namespace app::ToolkitUtils {

/// A side or a diagonal between two vertices of the polygon. Lines are equal when they join the same two vertices,
/// whichever way round; that is how a list is searched for one.
struct C_LineNode {
    int o_index1 = 0;
    int o_index2 = 0;
    /// The length, filled for diagonals.
    float o_distance = 0;
    /// Chosen as a diagonal; never so for a side.
    bool o_isComfirm = false;

    bool Equals(int index1, int index2) const {
        return (o_index1 == index1 && o_index2 == index2) || (o_index1 == index2 && o_index2 == index1);
    }
    bool Equals(const C_LineNode& other) const { return Equals(other.o_index1, other.o_index2); }
};

/// Three vertices; equal to another with the same three in any order.
struct C_Triangle : C_LineNode {
    int o_index3 = 0;

    bool Equals(const C_Triangle& other) const;
};

/// All on the x–z plane, seen from above with x to the right and z up the view.
struct C_PointArrCreatePolaygon {
    /// Fills the mesh for three points or more; fewer leave it as it is.
    static void S_CreatePolygon(std::span<const base::Vec3> polygon, engine::Mesh& mesh);
    /// Whether the polygon runs clockwise; false for fewer than three points.
    static bool S_多边形否顺时针旋转(std::span<const base::Vec3> polygon);
    /// None for fewer than three points.
    static std::optional<std::vector<C_Triangle>> S_CreateTriangle(std::span<const base::Vec3> polygon,
                                                                   bool _是否顺时针);
    /// The chosen diagonals; none for fewer than three points.
    static std::optional<std::vector<C_LineNode>> S_获取多边形的三角形填充线(std::span<const base::Vec3> polygon,
                                                                             bool isClockwise);
    /// Chooses the shortest line left, drops the lines that cross it, and so on until every line is chosen.
    static void S_递归给多边形添加最近的连线直到全部填充成三角形(std::span<const base::Vec3> polygon,
                                                                 std::vector<C_LineNode>& lines);
    /// Adds the triangle unless two of its vertices are one, it is there already, or (with lines given) one of its
    /// sides is not among them.
    static void S_CheckAddTriangle(const std::vector<C_LineNode>* lines, int i1, int i2, int i3,
                                   std::vector<C_Triangle>& triangles);
    /// The points become the vertices; each triangle's indices are written so that five points or more run clockwise
    /// from above.
    static void S_CreateMesh(std::span<const base::Vec3> polygon, std::span<const C_Triangle> triangles,
                             engine::Mesh& mesh, bool isClockwise);
};

} // namespace app::ToolkitUtils
