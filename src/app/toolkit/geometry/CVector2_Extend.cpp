/*
 * Copies, rounds or scales pairs of numbers between 2-vectors and arrays. Reading uses the first
 * two values and ignores further ones. The integer kinds hold fixed-point numbers: writing
 * multiplies by the ratio and reading divides by it, so both sides must use the same ratio.
 */
#include "app/toolkit/geometry/CVector2_Extend.h"

#include "app/toolkit/geometry/Decimals.h"

namespace app::ToolkitUtils {

Vec2 CVector2_Extend::S_ToVector2(std::optional<std::span<const float>> a) {
    return a && a->size() >= 2 ? Vec2((*a)[0], (*a)[1]) : Vec2(0);
}

std::array<float, 2> CVector2_Extend::S_ToArray(Vec2 v) {
    return {Decimals::hundredths(v.x), Decimals::hundredths(v.y)};
}

Vec2i CVector2_Extend::S_ToVector2(std::optional<std::span<const int>> a) {
    return a && a->size() >= 2 ? Vec2i((*a)[0], (*a)[1]) : Vec2i(0);
}

std::array<int, 2> CVector2_Extend::S_ToArray(Vec2i v) {
    return {v.x, v.y};
}

// The elements become floats before the division, so fractions survive: {250, -50} with ratio 100
// gives (2.5, -0.5).
Vec2 CVector2_Extend::S_ToVector2(std::span<const int16_t> a, int16_t ratio) {
    return a.size() >= 2 ? Vec2(a[0], a[1]) / static_cast<float>(ratio) : Vec2(0);
}

std::array<int16_t, 2> CVector2_Extend::S_ToArray(Vec2 originPosi, int16_t ratio) {
    return {static_cast<int16_t>(Decimals::truncated(originPosi.x * ratio)),
            static_cast<int16_t>(Decimals::truncated(originPosi.y * ratio))};
}

Vec2 CVector2_Extend::S_ToVector2(std::span<const uint8_t> a, uint8_t ratio) {
    return a.size() >= 2 ? Vec2(a[0], a[1]) / static_cast<float>(ratio) : Vec2(0);
}

// Products above 255 wrap: 3.0 with ratio 100 makes 300, which is stored as 44.
std::array<uint8_t, 2> CVector2_Extend::S_ToArray(Vec2 originPosi, uint8_t ratio) {
    return {static_cast<uint8_t>(Decimals::truncated(originPosi.x * ratio)),
            static_cast<uint8_t>(Decimals::truncated(originPosi.y * ratio))};
}

void CVector2_Extend::S_SetVector2(std::vector<float>& list, Vec2 v) {
    list.clear();
    list.push_back(v.x);
    list.push_back(v.y);
}

} // namespace app::ToolkitUtils
