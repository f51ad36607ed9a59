#include "app/toolkit/geometry/CVector2_Extend.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace app::ToolkitUtils {

namespace {

/// The float as a decimal of seven significant digits, rounded to hundredths with halves to even.
float hundredths(float value) {
    if (!std::isfinite(value) || value == 0)
        return value;
    // "d.dddddde±X": seven digits and the power of ten of the first.
    const std::string text = fmt::format("{:.6e}", std::abs(value));
    const int64_t digits = std::stoll(text.substr(0, 1) + text.substr(2, 6));
    const int exponent = std::stoi(text.substr(9));
    // The value is digits × 10^(exponent − 6); in hundredths that is digits × 10^(exponent − 4).
    const int shift = exponent - 4;
    double rounded;
    if (shift >= 0) {
        rounded = static_cast<double>(digits) * std::pow(10.0, shift);
    } else if (shift < -7) {
        rounded = 0;
    } else {
        int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        int64_t quotient = digits / divisor;
        const int64_t remainder = digits % divisor;
        if (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 == 1))
            ++quotient;
        rounded = static_cast<double>(quotient);
    }
    return static_cast<float>(std::copysign(rounded / 100, static_cast<double>(value)));
}

/// Truncated towards zero, from a range wide enough for any ratio.
int64_t truncated(float value) {
    return std::isfinite(value) ? static_cast<int64_t>(std::clamp(value, -9.2e18f, 9.2e18f)) : 0;
}

} // namespace

Vec2 CVector2_Extend::S_ToVector2(std::optional<std::span<const float>> a) {
    return a && a->size() >= 2 ? Vec2((*a)[0], (*a)[1]) : Vec2(0);
}

std::array<float, 2> CVector2_Extend::S_ToArray(Vec2 v) {
    return {hundredths(v.x), hundredths(v.y)};
}

Vec2i CVector2_Extend::S_ToVector2(std::optional<std::span<const int>> a) {
    return a && a->size() >= 2 ? Vec2i((*a)[0], (*a)[1]) : Vec2i(0);
}

std::array<int, 2> CVector2_Extend::S_ToArray(Vec2i v) {
    return {v.x, v.y};
}

Vec2 CVector2_Extend::S_ToVector2(std::span<const int16_t> a, int16_t ratio) {
    return a.size() >= 2 ? Vec2(a[0], a[1]) / static_cast<float>(ratio) : Vec2(0);
}

std::array<int16_t, 2> CVector2_Extend::S_ToArray(Vec2 originPosi, int16_t ratio) {
    return {static_cast<int16_t>(truncated(originPosi.x * ratio)),
            static_cast<int16_t>(truncated(originPosi.y * ratio))};
}

Vec2 CVector2_Extend::S_ToVector2(std::span<const uint8_t> a, uint8_t ratio) {
    return a.size() >= 2 ? Vec2(a[0], a[1]) / static_cast<float>(ratio) : Vec2(0);
}

std::array<uint8_t, 2> CVector2_Extend::S_ToArray(Vec2 originPosi, uint8_t ratio) {
    return {static_cast<uint8_t>(truncated(originPosi.x * ratio)),
            static_cast<uint8_t>(truncated(originPosi.y * ratio))};
}

void CVector2_Extend::S_SetVector2(std::vector<float>& list, Vec2 v) {
    list.clear();
    list.push_back(v.x);
    list.push_back(v.y);
}

} // namespace app::ToolkitUtils
