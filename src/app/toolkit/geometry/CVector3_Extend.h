// Conversions between 3-vectors, 2-vectors and small arrays, with a fixed-point ratio for compact storage in the
// narrow integer kinds.
#pragma once

#include "base/Math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace app::ToolkitUtils {

/// A missing array, or one of fewer than three values, gives the zero vector.
struct CVector3_Extend {
    /// The ground-plane part (x, z).
    static base::Vec2 S_ToVector2D(base::Vec3 vv) { return {vv.x, vv.z}; }
    /// Onto the ground plane: (x, 0, y).
    static base::Vec3 S_ToVector3D(base::Vec2 vv) { return {vv.x, 0, vv.y}; }
    /// As the 2-vector form, of the vector's x and y; `z` is not used, as the callers expect.
    static base::Vec3 S_ToVector3D(base::Vec3 vv, float z);

    static base::Vec3 S_ToVector3(std::optional<std::span<const float>> a);
    /// Each to two decimals, as decimal numbers of seven significant digits rounded with halves to even.
    static std::array<float, 3> S_ToArray(base::Vec3 fff);
    static base::Vec3i S_ToVector3(std::optional<std::span<const int>> a);
    static std::array<int, 3> S_ToArray(base::Vec3i fff);
    /// Each over `ratio`, which must not be 0.
    static base::Vec3 S_ToVector3(std::optional<std::span<const int16_t>> a, int16_t ratio);
    /// Each times `ratio`, truncated, in its low 16 bits: the caller keeps the products in range.
    static std::array<int16_t, 3> S_ToArray(base::Vec3 originPosi, int16_t ratio);
    /// The bytes read from 0 to 255.
    static base::Vec3 S_ToVector3(std::optional<std::span<const uint8_t>> a, uint8_t ratio);
    static std::array<uint8_t, 3> S_ToArray(base::Vec3 originPosi, uint8_t ratio);

    /// Empties the list, then adds x, y and z.
    static void S_SetVector3(std::vector<float>& list, base::Vec3 array);
    /// Component by component; a zero divisor gives an infinity or a NaN.
    static base::Vec3 S_除(base::Vec3 a, base::Vec3 d) { return a / d; }
};

} // namespace app::ToolkitUtils
