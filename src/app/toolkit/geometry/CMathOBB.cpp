#include "app/toolkit/geometry/CMathOBB.h"

#include <cmath>

namespace app::CC_Math {

using base::Vec3;

bool CMathOBB::IntersectBoxBox(const Box& box0, const Box& box1) {
    const Vec3 t = box1.center - box0.center;
    const Vec3 axesA[3] = {box0.rotation * Vec3(1, 0, 0), box0.rotation * Vec3(0, 1, 0), box0.rotation * Vec3(0, 0, 1)};
    const Vec3 axesB[3] = {box1.rotation * Vec3(1, 0, 0), box1.rotation * Vec3(0, 1, 0), box1.rotation * Vec3(0, 0, 1)};
    const Vec3 a = box0.extents, b = box1.extents;
    const Vec3 T(glm::dot(t, axesA[0]), glm::dot(t, axesA[1]), glm::dot(t, axesA[2]));

    // The epsilon keeps an edge axis of two parallel edges, whose cross product vanishes, from separating them.
    float R[3][3], E[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = glm::dot(axesA[i], axesB[j]);
            E[i][j] = std::abs(R[i][j]) + 0.000001f;
        }

    for (int i = 0; i < 3; ++i)
        if (std::abs(T[i]) > a[i] + (b[0] * E[i][0] + b[1] * E[i][1] + b[2] * E[i][2]))
            return false;
    for (int j = 0; j < 3; ++j)
        if (std::abs(T[0] * R[0][j] + T[1] * R[1][j] + T[2] * R[2][j]) >
            (a[0] * E[0][j] + a[1] * E[1][j] + a[2] * E[2][j]) + b[j])
            return false;

    // Axis Ai × Bj: the projection takes the other two of box0's axes (i1, i2) and the radii the other two of each box.
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = j == 0 ? 1 : 0, j2 = j == 2 ? 1 : 2;
            const float projection = T[i2] * R[i1][j] - T[i1] * R[i2][j];
            const float radius0 = a[i1] * E[i2][j] + a[i2] * E[i1][j];
            const float radius1 = b[j1] * E[i][j2] + b[j2] * E[i][j1];
            if (std::abs(projection) > radius0 + radius1)
                return false;
        }
    }
    return true;
}

} // namespace app::CC_Math
