// Conversions between 2-vectors and small arrays, with a scale ratio for the narrow integer kinds.
#pragma once

#include "base/Math.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace app::ToolkitUtils {

using base::Vec2;
using Vec2i = glm::ivec2;

/// A missing array, or one of fewer than two values, gives the zero vector.
struct CVector2_Extend {
    static Vec2 S_ToVector2(std::optional<std::span<const float>> a);
    /// Each to two decimals, as decimal numbers of at most seven digits rounded with halves to even.
    static std::array<float, 2> S_ToArray(Vec2 v);
    static Vec2i S_ToVector2(std::optional<std::span<const int>> a);
    static std::array<int, 2> S_ToArray(Vec2i v);
    static Vec2 S_ToVector2(std::span<const int16_t> a, int16_t ratio);
    /// Each times `ratio`, truncated, in its low 16 bits.
    static std::array<int16_t, 2> S_ToArray(Vec2 originPosi, int16_t ratio);
    static Vec2 S_ToVector2(std::span<const uint8_t> a, uint8_t ratio);
    static std::array<uint8_t, 2> S_ToArray(Vec2 originPosi, uint8_t ratio);
    /// Empties the list, then adds x and y.
    static void S_SetVector2(std::vector<float>& list, Vec2 v);
    /// Component by component; a zero divisor gives an infinity or a NaN.
    static Vec2 S_除(Vec2 a, Vec2 d) { return {a.x / d.x, a.y / d.y}; }
};

} // namespace app::ToolkitUtils
