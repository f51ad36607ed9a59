/*
 * Converts between 3-vectors and three-element arrays, where the narrow integer kinds hold
 * components multiplied by a ratio. Both narrow kinds go through one pair of templates, so they
 * share the same checks and wrapping. Reading and writing must use the same ratio, and truncation
 * loses whatever is finer than one step of it.
 */
#include "app/toolkit/geometry/CVector3_Extend.h"

#include "app/toolkit/geometry/Decimals.h"
#include "base/Log.h"

namespace app::ToolkitUtils {

using base::Vec3;

namespace {

// Tests presence before size, so a missing array is never dereferenced. Values after the third are
// ignored.
template <typename T>
bool holdsThree(const std::optional<std::span<const T>>& a) {
    return a && a->size() >= 3;
}

/// Each component times the ratio in float arithmetic, truncated into the element's low bits.
template <typename T>
std::array<T, 3> scaled(Vec3 v, T ratio) {
    // With ratio 100, a component of 400 makes 40000, which an int16_t element stores as -25536.
    const float r = static_cast<float>(ratio);
    return {static_cast<T>(Decimals::truncated(v.x * r)), static_cast<T>(Decimals::truncated(v.y * r)),
            static_cast<T>(Decimals::truncated(v.z * r))};
}

template <typename T>
Vec3 unscaled(const std::optional<std::span<const T>>& a, T ratio) {
    if (!holdsThree(a))
        return Vec3(0);
    // Checked after the array, so a missing or short one gives zero without a log entry even when
    // the ratio is 0.
    if (ratio == 0) {
        base::logError("CVector3_Extend.S_ToVector3: a ratio of 0 divides nothing");
        return Vec3(0);
    }
    const float r = static_cast<float>(ratio);
    return {static_cast<float>((*a)[0]) / r, static_cast<float>((*a)[1]) / r, static_cast<float>((*a)[2]) / r};
}

} // namespace

// Lays a vector from the X–Y plane on the ground: (3, 5, 7) becomes (3, 0, 5).
Vec3 CVector3_Extend::S_ToVector3D(Vec3 vv, float /*z*/) {
    return {vv.x, 0, vv.y};
}

Vec3 CVector3_Extend::S_ToVector3(std::optional<std::span<const float>> a) {
    return holdsThree(a) ? Vec3((*a)[0], (*a)[1], (*a)[2]) : Vec3(0);
}

std::array<float, 3> CVector3_Extend::S_ToArray(Vec3 fff) {
    return {Decimals::hundredths(fff.x), Decimals::hundredths(fff.y), Decimals::hundredths(fff.z)};
}

base::Vec3i CVector3_Extend::S_ToVector3(std::optional<std::span<const int>> a) {
    return holdsThree(a) ? base::Vec3i((*a)[0], (*a)[1], (*a)[2]) : base::Vec3i(0);
}

std::array<int, 3> CVector3_Extend::S_ToArray(base::Vec3i fff) {
    return {fff.x, fff.y, fff.z};
}

Vec3 CVector3_Extend::S_ToVector3(std::optional<std::span<const int16_t>> a, int16_t ratio) {
    return unscaled(a, ratio);
}

std::array<int16_t, 3> CVector3_Extend::S_ToArray(Vec3 originPosi, int16_t ratio) {
    return scaled(originPosi, ratio);
}

Vec3 CVector3_Extend::S_ToVector3(std::optional<std::span<const uint8_t>> a, uint8_t ratio) {
    return unscaled(a, ratio);
}

std::array<uint8_t, 3> CVector3_Extend::S_ToArray(Vec3 originPosi, uint8_t ratio) {
    return scaled(originPosi, ratio);
}

// Replaces whatever the list held, so it ends with exactly three values, unrounded unlike those of
// `S_ToArray`.
void CVector3_Extend::S_SetVector3(std::vector<float>& list, Vec3 array) {
    list.assign({array.x, array.y, array.z});
}

} // namespace app::ToolkitUtils
